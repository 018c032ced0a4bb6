#include "wf/ComponentRunTest/ApplicationDump.h"

#include "wf/Utils/ZelUtils.h"

uint32_t ApplicationDump::RunTest(char* params, CResultsString& results) {
  std::string name;
  if (const uint32_t status = getStringParameter(name, params)) return status;
  if (const uint32_t status = checkNoMoreParameters("Unexpected parameters provided.\n", results))
    return status;
  std::vector<ComponentInfo> components;
  if (const uint32_t status = ZelUtils::findApplicationComponents(name, components, results)) {
    results << CLogMsg::ERR << "Unable to obtain application components.\n";
    return status;
  }
  printListing(components, results);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement(), CLogMsg::PASSED);
  return 0;
}
