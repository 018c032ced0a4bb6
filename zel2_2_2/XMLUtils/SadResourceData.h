/*
 * Gathers one component's file names, property definitions and property references, and the
 * CF::Properties built from them. It is plain data with no methods, and it also serves as the base
 * of the resource factory record.
 */
#pragma once
#include <string>
#include <vector>

#include <CF.hh>

#include "XMLUtils/SimpleData.h"
#include "XMLUtils/SimpleRefData.h"
#include "XMLUtils/SimpleSeqData.h"
#include "XMLUtils/SimpleSeqRefData.h"
#include "XMLUtils/StructData.h"
#include "XMLUtils/StructRefData.h"
#include "XMLUtils/StructSeqData.h"
#include "XMLUtils/StructSeqRefData.h"

// Everything the SAD property pipeline learns of one component instantiation (a resource, or a
// resource factory itself), ending in five property sequences.
struct SadResourceData {
  std::string id;
  std::string componentFileId;
  bool hasSpdFile = false;
  std::string spdFile;
  std::string implPrfFile;
  bool hasImplPrf = false;
  std::string spdPrfFile;
  std::string scdFile;
  bool hasScdPrf = false;
  std::string scdPrfFile;
  std::vector<SimpleData> simples;
  std::vector<SimpleSeqData> simpleSeqs;
  std::vector<StructData> structs;
  std::vector<StructSeqData> structSeqs;
  // Each reference carries its own copy of the datatype, so it doesn't point into the definition
  // vectors above.
  std::vector<SimpleRefData> simpleRefs;
  std::vector<SimpleSeqRefData> simpleSeqRefs;
  std::vector<StructRefData> structRefs;
  std::vector<StructSeqRefData> structSeqRefs;
  // A property with several kinds can stand in more than one of these sequences.
  CF::Properties configurableProps;
  CF::Properties queriableProps;
  CF::Properties allocateProps;
  CF::Properties execparamProps;
  CF::Properties factoryparamProps;
};
