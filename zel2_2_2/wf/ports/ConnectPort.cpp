// A uses port of the application takes connectPort with a provides port of another component and a
// fresh connection id. With the operator's pair the test connects and then takes the connection
// down again; with the SAD's own connection it takes that down first, makes it again, takes it
// down once more to see the port holds it, and puts it back, so the application keeps its
// connections either way. Taking a connection down checks disconnectPort on the way.
#include "CResultsString.h"
#include "wrappers/PortStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/PortUtils.h"
#include "Utils/TraceScope.h"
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
    bool unanswered = false;
    bool mayBeMade = false;
    VerdictBasis connect;
    if (const uint32_t status = testConnectPort(results, unanswered, mayBeMade, connect)) {
      // A connectPort refused with an exception raised after it ran may have made the connection.
      if (mayBeMade)
        PortUtils::disconnectLeftover(portBase.getUsesPort(), portBase.getConnectionId(), results,
                                      unanswered ? "unanswered" : "refused");
      return status;
    }
    return PortUtils::disconnectAndVerify(portBase.getUsesPort(), portBase.getConnectionId(),
                                          portBase.getWaitTime(), &connect, results);
  }

  uint32_t disconnectThenConnect(CResultsString& results) {
    const TraceScope trace("ConnectPort::disconnectThenConnect", __FILE__, __LINE__, results);
    if (const uint32_t status = PortUtils::disconnectAndVerify(
            portBase.getUsesPort(), portBase.getConnectionId(), portBase.getWaitTime(), nullptr,
            results))
      return status;
    bool unanswered = false;
    bool mayBeMade = false;
    VerdictBasis connect;
    if (const uint32_t status = testConnectPort(results, unanswered, mayBeMade, connect))
      return status;
    // A port that answered the connectPort without holding the connection shows it only to the
    // disconnect that follows: the connection is taken down once more, then put back.
    const uint32_t status =
        PortUtils::disconnectAndVerify(portBase.getUsesPort(), portBase.getConnectionId(),
                                       portBase.getWaitTime(), &connect, results);
    PortUtils::restoreConnection(portBase.getUsesPort(), portBase.getProvidesPortObject(),
                                 portBase.getConnectionId(), results);
    return status;
  }

  // connect: the connectPort call, on which a later check of the connection also rests.
  uint32_t testConnectPort(CResultsString& results, bool& unanswered, bool& mayBeMade,
                           VerdictBasis& connect) {
    const TraceScope trace("ConnectPort::testConnectPort", __FILE__, __LINE__, results);
    results << CLogMsg::INF
            << "Calling connectPort() on provides port name: " << portBase.getProvidesPortName()
            << " with connection ID: " << portBase.getConnectionId() << "\n";
    const CommunicationWatch watch;
    const uint32_t status = portBase.getUsesPort().connectPort(portBase.getProvidesPortObject(),
                                                               portBase.getConnectionId(), results);
    connect = watch.calls();
    unanswered = watch.unanswered();
    mayBeMade = status != 0 && CallJudgement::mayHaveRun(status, watch);
    results << CLogMsg::INF << "Check if OccupiedPort exception is thrown for provides port...\n";
    const bool portRefusal =
        !watch.unanswered() && (status == Codes::kOccupiedPort || status == Codes::kInvalidPort);
    if (portRefusal && portBase.isSearchSAD()) {
      // The SAD's connection was freed by this test a moment ago: a port that will not take it
      // back refuses a connection it must take.
      results << CLogMsg::ERR << "The uses port refused the connection ID "
              << portBase.getConnectionId() << " this test has just disconnected.\n";
    } else if (portRefusal) {
      // The operator's pair may meet a port that is full, or a pair it does not take, by right.
      if (status == Codes::kOccupiedPort)
        results << CLogMsg::ERR << "OccupiedPort Exception is thrown on call to "
                << "connectPort(), test status set to UNTESTED.\n";
      else
        results << CLogMsg::ERR << "InvalidPort Exception is thrown on call to "
                << "connectPort(), test status set to UNTESTED.\n";
      return status;
    } else if (status != 0 && CallJudgement::answered(status, watch)) {
      results << CLogMsg::ERR << "connectPort() raised an exception that is no refusal of a "
              << "port, test status set to FAILED.\n";
    }
    const CallJudgement::Verdict verdict = CallJudgement::returnVerdict(status, watch, results);
    if (verdict != CallJudgement::Verdict::None) portBase.setReportUntested(false);
    CallJudgement::report(results, kRequirement, verdict);
    return status;
  }
};

const TestRegistrar<ConnectPort> reg("ConnectPort", {"AP0069"});

}  // namespace
