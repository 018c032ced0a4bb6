// A uses port of the application takes connectPort with a provides port of another component and a
// fresh connection id. With the operator's pair the test connects and then takes the connection
// down again; with the SAD's own connection it takes that down first and makes it again, so the
// application keeps its connections either way. Taking a connection down checks disconnectPort
// on the way.
#include "CResultsString.h"
#include "PiloCommon.h"
#include "Port/PortStatusTable.h"
#include "TestRegistrar.h"
#include "wf/Utils/PortUtils.h"
#include "wf/Utils/TraceScope.h"
#include "wf/ports/ConnectPortTest.h"

namespace {

using Codes = PortStatusTable;
const char* const kRequirement = "AP0069";

class ConnectPort : public ConnectPortTest {
 public:
  ConnectPort() : ConnectPortTest(kRequirement, "Sept, 2006") {}

 private:
  void setSeventhParameter(std::string value) override { portBase.setWaitTime(std::move(value)); }

  uint32_t connectSteps(CResultsString& results) override {
    return portBase.isSearchSAD() ? disconnectThenConnect(results) : connectThenDisconnect(results);
  }

  uint32_t connectThenDisconnect(CResultsString& results) {
    const TraceScope trace("ConnectPort::connectThenDisconnect", __FILE__, __LINE__, results);
    if (const uint32_t status = testConnectPort(results)) return status;
    return PortUtils::disconnectAndVerify(portBase.getUsesPort(), portBase.getConnectionId(),
                                          portBase.getWaitTime(), results);
  }

  uint32_t disconnectThenConnect(CResultsString& results) {
    const TraceScope trace("ConnectPort::disconnectThenConnect", __FILE__, __LINE__, results);
    if (const uint32_t status = PortUtils::disconnectAndVerify(
            portBase.getUsesPort(), portBase.getConnectionId(), portBase.getWaitTime(), results))
      return status;
    return testConnectPort(results);
  }

  uint32_t testConnectPort(CResultsString& results) {
    const TraceScope trace("ConnectPort::testConnectPort", __FILE__, __LINE__, results);
    results << CLogMsg::INF
            << "Calling connectPort() on provides port name: " << portBase.getProvidesPortName()
            << " with connection ID: " << portBase.getConnectionId() << "\n";
    const uint32_t status = portBase.getUsesPort().connectPort(portBase.getProvidesPortObject(),
                                                               portBase.getConnectionId(), results);
    PiloCommon& common = *PiloCommon::instance();
    // The SAD's connection was freed by this test a moment ago: a port that will not take it
    // back refuses a connection it must take.
    if (portBase.isSearchSAD() &&
        (status == Codes::kOccupiedPort || status == Codes::kInvalidPort)) {
      results << CLogMsg::ERR << "The uses port refused the connection ID "
              << portBase.getConnectionId() << " this test has just disconnected.\n";
      portBase.setReportUntested(false);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, kRequirement, CLogMsg::FAILED);
      return status;
    }
    results << CLogMsg::INF << "Check if OccupiedPort exception is thrown for provides port...\n";
    if (common.checkExpectedStatus(Codes::kOccupiedPort, status, results) == 0) {
      results << CLogMsg::ERR << "OccupiedPort Exception is thrown on call to "
              << "connectPort(), test status set to UNTESTED.\n";
      return Codes::kOccupiedPort;
    }
    if (common.checkExpectedStatus(Codes::kInvalidPort, status, results) == 0) {
      results << CLogMsg::ERR << "InvalidPort Exception is thrown on call to "
              << "connectPort(), test status set to UNTESTED.\n";
      return Codes::kInvalidPort;
    }
    // Only a connection made shows the port took it; any other failure leaves it unknown.
    if (status != 0) return status;
    portBase.setReportUntested(false);
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, kRequirement, CLogMsg::PASSED);
    return 0;
  }
};

const TestRegistrar<ConnectPort> reg("ConnectPort", {"AP0069"});

}  // namespace
