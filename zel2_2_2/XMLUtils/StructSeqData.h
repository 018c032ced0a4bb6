#pragma once
#include <string>
#include <vector>

#include "XMLUtils/IdValuePair.h"
#include "XMLUtils/SimpleRefData.h"

// One PRF structsequence in the SAD property pipeline: its members' datatypes (one per distinct
// simpleref id) and its rows, one per structvalue, each of {simpleref refid, value} cells. It
// reaches the radio as a sequence of anys, one CF::Properties per row.
struct StructSeqData {
  std::string mode;
  std::string kindtype;
  std::vector<SimpleRefData> simpleRefs;
  std::string id;
  std::string structRefId;
  bool kindtypeRead = false;
  std::vector<std::string> kindtypes;
  std::vector<std::vector<IdValuePair>> structValues;
};
