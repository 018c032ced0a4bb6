// A uses port takes connections up to the number the operator states, and refuses the one that
// reaches it with OccupiedPort. The test connects the same provides port under new ids, one after
// another, and takes down every connection it made (checking disconnectPort each time); one a
// connectPort may have made before it raised an exception is taken down without that check.
#include <cstdlib>
#include <utility>
#include <vector>

#include "CResultsString.h"
#include "PiloCommon.h"
#include "wrappers/PortStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/PortUtils.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/ports/ConnectPortTest.h"

namespace {

using Codes = PortStatusTable;
const char* const kRequirement = "AP0071";
// The pause before each second disconnectPort of the restore.
const char* const kWaitSeconds = "3";
// A port that never fills up must not keep the test connecting for ever.
constexpr long kMostConnections = 1000;

class ConnectPortOccupiedPortException : public ConnectPortTest {
 public:
  ConnectPortOccupiedPortException() : ConnectPortTest(kRequirement, "Oct, 2006") {
    portBase.setWaitTime(kWaitSeconds);
  }

 private:
  void setSeventhParameter(std::string value) override {
    portBase.setMaxConnections(std::move(value));
  }

  // Every connection this run made is taken down, whatever the check found; the first failure is
  // the test's status.
  uint32_t connectSteps(CResultsString& results) override {
    const TraceScope trace("ConnectPortOccupiedPortException::connectAndRestore", __FILE__,
                           __LINE__, results);
    int connectionNumber = 1;
    uint32_t status = connectUntilOccupied(connectionNumber, results);
    for (const auto& [id, connect] : connectedIds) {
      const uint32_t restored = PortUtils::disconnectAndVerify(
          portBase.getUsesPort(), id, portBase.getWaitTime(), &connect, results);
      if (status == 0) status = restored;
    }
    return status;
  }

  uint32_t connectUntilOccupied(int& connectionNumber, CResultsString& results) {
    const TraceScope trace("ConnectPortOccupiedPortException::connectUntilOccupied", __FILE__,
                           __LINE__, results);
    const std::string base = portBase.getConnectionId();
    const long maximum = std::strtol(portBase.getMaxConnections().c_str(), nullptr, 10);
    if (maximum < 1 || maximum > kMostConnections) {
      results << CLogMsg::ERR << "The maximum number of connections to test must lie between 1 and "
              << kMostConnections << ": " << portBase.getMaxConnections() << "\n";
      return UserParamStatusTable::kInvalidParamChoice;
    }
    PiloCommon& common = *PiloCommon::instance();
    PortInterface usesPort = portBase.getUsesPort();
    // Where the port refuses is judged by every connection the test asked for up to there.
    VerdictBasis connections;
    for (connectionNumber = 1; connectionNumber <= maximum; ++connectionNumber) {
      const std::string id = base + "_" + std::to_string(connectionNumber);
      results << CLogMsg::INF << "Calling connectPort() with connection ID: " << id << "\n";
      const CommunicationWatch watch;
      const uint32_t status = usesPort.connectPort(portBase.getProvidesPortObject(), id, results);
      connections.add(watch.calls());
      if (watch.unanswered()) {
        PortUtils::disconnectLeftover(usesPort, id, results);
        return status;
      }
      if (status != 0 && !CallJudgement::answered(status, watch)) return status;
      const bool last = connectionNumber == maximum;
      results << CLogMsg::INF << "Check if InvalidPort exception is thrown before checking for "
              << "OccupiedPort exception...\n";
      if (common.checkExpectedStatus(Codes::kInvalidPort, status, results) == 0)
        return invalidPortRaised(id, connectionNumber, connections, results);
      results << CLogMsg::INF << "Verify if OccupiedPort exception is thrown...\n";
      const bool occupied = common.checkExpectedStatus(Codes::kOccupiedPort, status, results) == 0;
      if (occupied) {
        results << (last ? CLogMsg::INF : CLogMsg::ERR)
                << "Received OccupiedPort exception on connection #" << connectionNumber
                << ".\nMaximum number of connections to test before "
                << "OccupiedPort exception is expected: " << maximum << "\n";
        CallJudgement::report(results, kRequirement,
                              CallJudgement::verdictOf(last).restsOn(connections));
        return last ? 0 : Codes::kOccupiedPortTooEarly;
      }
      if (status != 0) return otherExceptionRaised(id, status, watch, last, results);
      connectedIds.emplace_back(id, watch.calls());
      if (last) {
        CallJudgement::report(results, kRequirement,
                              CallJudgement::Verdict::Failed.restsOn(connections));
        return Codes::kOccupiedPortNotRaised;
      }
      results << CLogMsg::ERR << "Successful connect on connection ID: " << id << ".\n"
              << "Maximum number of connections to test: " << maximum << "\n"
              << "Continuing test up to the user specified maximum connections...\n";
    }
    return 0;
  }

  // A port that has taken this provides port already (earlier in this run, or the SAD's own
  // connection) cannot find it invalid: InvalidPort is then a wrong answer to a connection it must
  // take or refuse with OccupiedPort. On the first connection of the operator's pair it may be a
  // pair the port does not take, and leaves the test without a verdict.
  uint32_t invalidPortRaised(const std::string& id, int connectionNumber,
                             const VerdictBasis& connections, CResultsString& results) {
    results << CLogMsg::ERR << "Unexpected InvalidPort exception thrown on connection ID: " << id
            << ".\n";
    if (connectionNumber > 1 || portBase.isSearchSAD()) {
      results << CLogMsg::ERR << "The uses port already holds a connection to this provides "
              << "port.\n";
      CallJudgement::report(results, kRequirement,
                            CallJudgement::Verdict::Failed.restsOn(connections));
    }
    return Codes::kInvalidPort;
  }

  // Any exception but the port's own refusals is a wrong answer: below the limit to a connection
  // the port must take, at it to one it must refuse with OccupiedPort. The port may have made the
  // connection before it raised; it is taken down without judging disconnectPort.
  uint32_t otherExceptionRaised(const std::string& id, uint32_t status,
                                const CommunicationWatch& watch, bool last,
                                CResultsString& results) {
    results << CLogMsg::ERR << "connectPort() on connection ID: " << id << " raised an exception "
            << (last ? "other than OccupiedPort" : "on a connection below the maximum") << ".\n";
    CallJudgement::report(results, kRequirement, CallJudgement::Verdict::Failed.restsOn(watch));
    if (CallJudgement::mayHaveRun(status, watch))
      PortUtils::disconnectLeftover(portBase.getUsesPort(), id, results, "refused");
    return status;
  }

  // Each connection the port answered as made, with the connectPort that made it.
  std::vector<std::pair<std::string, VerdictBasis>> connectedIds;
};

const TestRegistrar<ConnectPortOccupiedPortException> reg("ConnectPort OccupiedPort Exception",
                                                          {"AP0071"});

}  // namespace
