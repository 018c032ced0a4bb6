/*
 * Takes a connect-port test from start banner to end banner: reads the operator's fields into
 * portBase, prepares the ports and hands over to the derived test's connectSteps. A phase starts
 * only when the one before it returned 0, and the first non-zero status becomes the result of the
 * run. portBase is the state shared by these phases and the derived test, so the fields must be
 * read before the ports are prepared.
 */
#include "wf/ports/ConnectPortTest.h"

#include "CResultsString.h"
#include "wrappers/PortStatusTable.h"
#include "wf/Utils/StationProfileMount.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// The counts of blank optional fields that name a pair: none blank, or all five.
constexpr int kOperatorPair = 0;
constexpr int kSadPair = 5;

}  // namespace

ConnectPortTest::ConnectPortTest(const char* requirementId, const char* date)
    : requirement(requirementId), bannerDate(date) {
  UserParamStatusTable::family.registerRows();
  PortStatusTable::family.registerRows();
}

uint32_t ConnectPortTest::RunTest(char* params, CResultsString& results) {
  // readParameters adds to this count, so a second run on the same object would start from the old
  // total without the reset.
  portBase.setEmptyParamCount(0);
  portBase.setReportUntested(true);
  ZelUtils::printTestBanner("Start", requirement, "1.1.0", bannerDate, results);
  uint32_t status = readParameters(params, results);
  if (status == 0) status = prepareAndConnect(results);
  // A check that gave its verdict cleared the flag, or the UNTESTED is dropped after it.
  if (portBase.getReportUntested())
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::UNTESTED);
  ZelUtils::printTestBanner("End", requirement, "1.1.0", bannerDate, results);
  return status;
}

uint32_t ConnectPortTest::prepareAndConnect(CResultsString& results) {
  const int count = portBase.getEmptyParamCount();
  // Parameters refused for their count are refused before the radio is asked anything.
  if (count != kOperatorPair && count != kSadPair)
    return portBase.preparePorts(count, requirement, results);
  // A local object, so it lives until this method returns and spans both preparePorts and
  // connectSteps.
  StationProfileMount profiles;
  profiles.mountStation(results);
  uint32_t status = portBase.preparePorts(count, requirement, results);
  if (status == 0) status = connectSteps(results);
  return status;
}

uint32_t ConnectPortTest::readParameter(char* params, std::string& value, int mode, bool& blank,
                                        CResultsString& results) {
  const TraceScope trace("ConnectPortTest::readParameter", __FILE__, __LINE__, results);
  const uint32_t status = getStringParameter(value, params);
  ZelUtils::checkInputParameter(status != 0, "Failed on getting user input.", results);
  if (status != 0) return status;
  return ZelUtils::checkParamEmpty(value, mode, blank, results);
}

uint32_t ConnectPortTest::readParameters(char* params, CResultsString& results) {
  const TraceScope trace("ConnectPortTest::readParameters", __FILE__, __LINE__, results);
  using Setter = void (ConnectPortBase::*)(std::string);
  // The order of this table is the order of the fields in the parameter string; moving an entry
  // would store a value under the wrong setting.
  static const Setter kOptional[] = {
      &ConnectPortBase::setUsesPortName, &ConnectPortBase::setProvidesPortName,
      &ConnectPortBase::setUsesComponentId, &ConnectPortBase::setProvidesComponentId,
      &ConnectPortBase::setConnectionId};
  std::string value;
  bool blank = false;
  if (const uint32_t status = readParameter(params, value, 0, blank, results)) return status;
  portBase.setApplicationName(value);
  for (const Setter set : kOptional) {
    if (const uint32_t status = readParameter(nullptr, value, 1, blank, results)) return status;
    (portBase.*set)(value);
    // The blank value is stored as well as counted. With just the connection id left blank the
    // count is 1, neither 0 nor 5, and prepareAndConnect takes the path without a mount.
    if (blank) portBase.setEmptyParamCount(portBase.getEmptyParamCount() + 1);
  }
  const uint32_t status = readParameter(nullptr, value, 0, blank, results);
  // The setter runs on failure too, with an empty string, so a value from an earlier run cannot
  // stay behind.
  setSeventhParameter(status == 0 ? value : std::string());
  return status;
}
