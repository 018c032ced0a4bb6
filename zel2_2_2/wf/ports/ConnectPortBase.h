#pragma once
// What the connect-port tests share: their seven parameters, the choice of the uses and provides
// ports under test (the operator's pair, checked against the application's SAD and SCDs, or the
// first connection of the SAD between two SCA-compliant components, which the application has
// made), and both ports looked up on the radio. Each test holds one by value for its run.
#include <cstdint>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "CF.hh"
#include "wrappers/PortInterface.h"

class CResultsString;

class ConnectPortBase {
 public:
  ConnectPortBase();

  // By the count of blank optional fields: 0 the operator's pair, 5 the SAD's, any other refused
  // (0x80000402 for 7, else 0x80000406). The requirement ("AP0069", "AP0070" or "AP0071") chooses
  // the check of the operator's connection id. 0 with both ports resolved.
  uint32_t preparePorts(int emptyParamCount, std::string requirementId, CResultsString& results);
  uint32_t useUserPorts(std::string requirementId, CResultsString& results);
  uint32_t findSADPortPair(CResultsString& results);
  uint32_t checkPortNames(CResultsString& results);
  uint32_t getPorts(CResultsString& results);

  void setApplicationName(std::string value) { applicationName = std::move(value); }
  void setUsesPortName(std::string value) { usesPortName = std::move(value); }
  void setProvidesPortName(std::string value) { providesPortName = std::move(value); }
  void setUsesComponentId(std::string value) { usesComponentId = std::move(value); }
  void setProvidesComponentId(std::string value) { providesComponentId = std::move(value); }
  void setConnectionId(std::string value) { connectionId = std::move(value); }
  void setWaitTime(std::string value) { waitTime = std::move(value); }
  void setMaxConnections(std::string value) { maxConnections = std::move(value); }
  std::string getProvidesPortName() const { return providesPortName; }
  std::string getConnectionId() const { return connectionId; }
  std::string getWaitTime() const { return waitTime; }
  std::string getMaxConnections() const { return maxConnections; }
  PortInterface getUsesPort() const { return usesPort; }
  CORBA::Object_var getProvidesPortObject() const {
    return CORBA::Object::_duplicate(providesPortObject.in());
  }
  int getEmptyParamCount() const { return emptyParamCount; }
  void setEmptyParamCount(int count) { emptyParamCount = count; }
  bool getReportUntested() const { return reportUntested; }
  void setReportUntested(bool untested) { reportUntested = untested; }
  bool isSearchSAD() const { return searchSAD; }

 private:
  int emptyParamCount = 0;
  std::string applicationName;
  std::string usesPortName;
  std::string providesPortName;
  std::string usesComponentId;
  std::string providesComponentId;
  std::string connectionId;
  std::string waitTime;
  std::string maxConnections;
  std::string sadFile;
  std::string usesScdFile;
  std::string providesScdFile;
  std::vector<std::string> usesPortNames;
  std::vector<std::string> providesPortNames;
  PortInterface usesPort;
  CF::Properties componentFiles;
  CF::Properties componentInstantiations;
  bool reportUntested = true;
  bool searchSAD = false;
  ApplicationInterface application;
  CORBA::Object_var providesPortObject;
  CORBA::Object_var usesPortObject;
};
