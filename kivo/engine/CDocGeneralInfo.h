#pragma once

#include <string>

// The general information about the unit under test as the document holds it: what the dialog
// edits, what the settings keep under "General Info" and what the ORB option string and the log
// header are made from.
struct CDocGeneralInfo {
  std::string additionalParam;
  std::string comments;
  std::string context;
  std::string endpoint;
  // Kept with the blank that ends each entry of the local endpoint list.
  std::string localEndpoint;
  std::string testSetFilename;
  std::string operatorName;
  std::string orb;
  std::string organization;
  std::string operSystem;
  std::string processor;
  std::string scaVersion;
  std::string serialNo;
  bool useAdditionalParam = false;
  bool useEndPoint = false;

  bool operator==(const CDocGeneralInfo& other) const;
  bool operator!=(const CDocGeneralInfo& other) const { return !(*this == other); }
};
