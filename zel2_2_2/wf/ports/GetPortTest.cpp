#include "wf/ports/GetPortTest.h"

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "CResultsString.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "wf/Utils/StationProfileMount.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"

namespace {

const char* const kRule = "----------------------------------------\n";

}  // namespace

GetPortTest::GetPortTest(const char* requirementId, const char* date, const char* untestedSuffix)
    : requirement(requirementId), bannerDate(date), untestedEnd(untestedSuffix) {}

uint32_t GetPortTest::RunTest(char* params, CResultsString& results) {
  ApplicationInterface application;
  CF::Properties ports;
  std::vector<ComponentPortRecord> records;
  tally.clear();
  tally.addRequirement(requirement);
  ZelUtils::printTestBanner("Start", requirement, "1.1.2", bannerDate, results);
  uint32_t status = readParameters(params, results);
  StationProfileMount profiles;
  if (status == 0) profiles.mountStation(results);
  if (status == 0)
    status = portBase.locateApplication(requirement, application, applicationName, results);
  if (status == 0) {
    results << CLogMsg::INF << "User specified application: " << applicationName
            << " exists in the Domain Manager.\n"
            << "Retrieve and process SAD file "
            << "from the application profile...\n";
    status =
        portBase.getCompliantPortList(application, ports, requirement, applicationName, results);
  }
  if (status == 0) {
    results << CLogMsg::INF << "Retrieve all components from the naming context of application: "
            << "'" << applicationName << "'\n";
    status = portBase.getComponentPortRecords(ports, application, records, requirement, results);
  }
  if (status == 0) status = testComponents(application, records, results);
  profiles.close(results);
  tally.finalizeRequirement(requirement, results);
  tally.printSummary(requirement, results);
  ZelUtils::printTestBanner("End", requirement, "1.1.2", bannerDate, results);
  return status;
}

uint32_t GetPortTest::readParameters(char* params, CResultsString& results) {
  const TraceScope trace("GetPortTest::readParameters", __FILE__, __LINE__, results);
  const uint32_t status = getStringParameter(applicationName, params);
  ZelUtils::checkInputParameter(status != 0, "Failed to get user input application name.", results);
  if (status != 0) {
    tally.recordUntested(requirement, "Cannot get user input, UNTESTED");
    return status;
  }
  bool blank = false;
  if (const uint32_t empty = ZelUtils::checkParamEmpty(applicationName, 0, blank, results)) {
    results << CLogMsg::ERR << "User Input application name left blank! Test aborting.\n";
    tally.recordUntested(requirement, "Empty parameter, UNTESTED");
    return empty;
  }
  return 0;
}

void GetPortTest::printStep(const char* step, CResultsString& results) const {
  results << CLogMsg::INF << kRule << requirement << ": Step " << step << "\n" << kRule;
}

uint32_t GetPortTest::testComponents(ApplicationInterface application,
                                     std::vector<ComponentPortRecord> records,
                                     CResultsString& results) {
  const TraceScope trace("GetPortTest::testComponents", __FILE__, __LINE__, results);
  uint32_t firstFailure = 0;
  for (const ComponentPortRecord& record : records) {
    printStep("2a-i", results);
    results << "Get component object from Naming Context with "
            << "component ID: \n"
            << record.componentId << "\n";
    CORBA::Object_var object;
    uint32_t status =
        application.findApplicationComponentElementObject(record.componentId, object, results);
    std::string untested;
    if (status != 0) {
      untested = "Failed to get a component object from Naming Context with component ID: " +
                 record.componentId + "\n";
      status = ApplicationStatusTable::kComponentElementNotFound;
    } else {
      printStep("2a-ii", results);
      results << "Component object successfully retrieved.  Narrow "
              << "object to Resource Interface...\n";
      ResourceInterface resource;
      if (ZelUtils::initResourceInterface(resource, CORBA::Object::_duplicate(object.in()),
                                          results) != 0) {
        untested =
            "Failed to narrow component ID to a Resource Interface: " + record.componentId + "\n";
        status = ResourceStatusTable::kNotAResource;
      } else {
        status = testPort(record, resource, results);
      }
    }
    if (!untested.empty()) {
      results << CLogMsg::ERR << untested;
      tally.recordUntested(requirement, untested + requirement + untestedEnd);
    }
    if (firstFailure == 0) firstFailure = status;
  }
  return firstFailure;
}
