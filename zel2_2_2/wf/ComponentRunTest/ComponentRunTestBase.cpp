/*
 * Reads the test parameters in sequence and turns them into the list of components to work on.
 * readApplicationName takes the parameter string and starts the sequence; readSelection and
 * checkNoMoreParameters pass null to continue it, so they have to follow in that order.
 * findSelectedComponents mounts the station's files before it looks for components, and the
 * derived test calls unmountStationFiles when it is done with their profiles. The mount in
 * stationFiles_ is the state that links those two steps.
 */
#include "wf/ComponentRunTest/ComponentRunTestBase.h"

#include <exception>

#include "Utils/CommunicationWatch.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wrappers/ComponentRunTestStatusTable.h"
#include "wf/Utils/ZelUtils.h"

ComponentRunTestBase::ComponentRunTestBase() { ComponentRunTestStatusTable::family.registerRows(); }

uint32_t ComponentRunTestBase::readApplicationName(char* params, std::string& name,
                                                   CResultsString& results) {
  return CRTUtilities::reportError(getStringParameter(name, params),
                                   "Failed to get Application Name.", results);
}

uint32_t ComponentRunTestBase::readSelection(std::string& selection, CResultsString& results) {
  // Null asks for the field after the one read last, so this depends on an earlier
  // readApplicationName call.
  return CRTUtilities::reportError(getStringParameter(selection, nullptr),
                                   "Failed to get Id selection list.", results);
}

uint32_t ComponentRunTestBase::checkNoMoreParameters(const char* text, CResultsString& results) {
  if (checkParameterEnd(nullptr)) return 0;
  results << CLogMsg::ERR << text;
  return ComponentRunTestStatusTable::kUnexpectedParameters;
}

uint32_t ComponentRunTestBase::mountStationFiles(CResultsString& results) {
  return CRTUtilities::reportError(stationFiles_.mountStation(results),
                                   "Failed to mount the station's file system.", results);
}

uint32_t ComponentRunTestBase::unmountStationFiles(CResultsString& results) {
  return CRTUtilities::reportError(stationFiles_.close(results),
                                   "Failed to unmount the station's file system.", results);
}

uint32_t ComponentRunTestBase::findSelectedComponents(uint32_t status,
                                                      const std::string& applicationName,
                                                      const std::string& selection,
                                                      std::vector<ComponentInfo>& components,
                                                      CResultsString& results) {
  // The mount has to come first, because the component search reads profiles that may lie in the
  // station's file system.
  if (status == 0) status = mountStationFiles(results);
  if (status == 0) {
    // Created after the mount and limited to this block, so it reflects the component search
    // alone. An unanswered read leads to a warning and does not change the status.
    const CommunicationWatch watch;
    status = ZelUtils::findApplicationComponents(applicationName, components, results);
    CRTUtilities::reportError(status, "Failed to get Component info.", results);
    // What a profile read left unknown is read again as each component is tested.
    if (status == 0 && watch.unanswered())
      results << CLogMsg::WRN << "A read of the components' profiles was left unanswered; each "
              << "component's profile files are read again when it is tested.\n";
  }
  // Runs after a failure too. It does not touch the status, so a selection that matches nothing
  // still returns 0 with an empty list.
  CRTUtilities::selectComponents(selection, components, results);
  return status;
}

// Catches what derives from std::exception; anything else passes on to the caller. Whatever the
// loop recorded before the exception stays recorded.
uint32_t ComponentRunTestBase::guarded(uint32_t status, const std::function<uint32_t()>& loop,
                                       CResultsString& results) {
  try {
    return loop();
  } catch (const std::exception&) {
    results << CLogMsg::ERR << "ERROR ERROR ERROR ERROR ERROR ERROR ERROR\n"
            << "Unexpected error thrown in " << __FILE__ << " caught at line " << __LINE__ << "\n"
            << "ERROR ERROR ERROR ERROR ERROR ERROR ERROR\n";
  }
  return status;
}
