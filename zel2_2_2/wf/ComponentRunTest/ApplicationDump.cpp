#include "wf/ComponentRunTest/ApplicationDump.h"

#include "CoreStatusCodes.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/ZelUtils.h"

uint32_t ApplicationDump::RunTest(char* params, CResultsString& results) {
  std::string name;
  if (const uint32_t status = getStringParameter(name, params)) return status;
  if (const uint32_t status = checkNoMoreParameters("Unexpected parameters provided.\n", results))
    return status;
  if (const uint32_t status = mountStationFiles(results)) return status;
  // A listing the radio stopped answering in the middle of is not complete.
  const CommunicationWatch watch;
  std::vector<ComponentInfo> components;
  uint32_t status = ZelUtils::findApplicationComponents(name, components, results);
  if (status != 0)
    results << CLogMsg::ERR << "Unable to obtain application components.\n";
  else
    printListing(components, results);
  const uint32_t unmounted = unmountStationFiles(results);
  if (status == 0) status = unmounted;
  if (status == 0 && watch.unanswered()) status = kCoreSystemException;
  // The listing's reads of the application and its components.
  if (status == 0)
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement(), CLogMsg::PASSED, watch.calls());
  return status;
}
