#pragma once
// The preparation the getPort tests share: the named application found in the domain, every port
// its SAD's connections give a component, kept for the SCA-compliant components, and paired with
// the components the application's naming contexts report. Each step writes its entry and exit
// trace; a caller stops at the first non-zero status.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "wf/ports/ComponentPortRecord.h"

class ApplicationInterface;
class CResultsString;

class GetPortBase {
 public:
  GetPortBase();

  // Not found: the domain's applications are listed and the search's code returned.
  uint32_t locateApplication(std::string requirementId, ApplicationInterface& application,
                             std::string applicationName, CResultsString& results);
  // {port identifier, refid} of every SAD connection's ports of SCA-compliant components.
  uint32_t getCompliantPortList(ApplicationInterface& application, CF::Properties& ports,
                                std::string requirementId, std::string applicationName,
                                CResultsString& results);
  // A record per naming-context component and port of it; 0xC0039 when none.
  uint32_t getComponentPortRecords(CF::Properties ports, ApplicationInterface application,
                                   std::vector<ComponentPortRecord>& records,
                                   std::string requirementId, CResultsString& results);

 private:
  void filterCompliantPorts(CF::Properties all, CF::Properties& kept, std::string sadFile,
                            CResultsString& results);
  void printPortList(CF::Properties ports, CResultsString& results);
};
