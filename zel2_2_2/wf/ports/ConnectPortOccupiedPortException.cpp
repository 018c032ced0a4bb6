// A uses port takes connections up to the number the operator states, and refuses the one that
// reaches it with OccupiedPort. The test connects the same provides port under new ids, one after
// another, and takes down every connection it made (checking disconnectPort each time).
#include <cstdlib>

#include "CResultsString.h"
#include "PiloCommon.h"
#include "Port/PortStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/PortUtils.h"
#include "wf/Utils/TraceScope.h"
#include "wf/Utils/UserParamStatusTable.h"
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
    for (const std::string& id : connectedIds) {
      const uint32_t restored = PortUtils::disconnectAndVerify(
          portBase.getUsesPort(), id, portBase.getWaitTime(), true, results);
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
    for (connectionNumber = 1; connectionNumber <= maximum; ++connectionNumber) {
      const std::string id = base + "_" + std::to_string(connectionNumber);
      results << CLogMsg::INF << "Calling connectPort() with connection ID: " << id << "\n";
      const CommunicationWatch watch;
      const uint32_t status = usesPort.connectPort(portBase.getProvidesPortObject(), id, results);
      if (watch.unanswered()) {
        PortUtils::disconnectLeftover(usesPort, id, results);
        return status;
      }
      results << CLogMsg::INF << "Check if InvalidPort exception is thrown before checking for "
              << "OccupiedPort exception...\n";
      if (common.checkExpectedStatus(Codes::kInvalidPort, status, results) == 0) {
        results << CLogMsg::ERR
                << "Unexpected InvalidPort exception thrown on connection ID: " << id << ".\n";
        return Codes::kInvalidPort;
      }
      results << CLogMsg::INF << "Verify if OccupiedPort exception is thrown...\n";
      const bool occupied = common.checkExpectedStatus(Codes::kOccupiedPort, status, results) == 0;
      const bool last = connectionNumber == maximum;
      if (occupied) {
        results << (last ? CLogMsg::INF : CLogMsg::ERR)
                << "Received OccupiedPort exception on connection #" << connectionNumber
                << ".\nMaximum number of connections to test before "
                << "OccupiedPort exception is expected: " << maximum << "\n";
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, kRequirement,
                          last ? CLogMsg::PASSED : CLogMsg::FAILED);
        return last ? 0 : Codes::kOccupiedPortTooEarly;
      }
      // Counted as made, and so taken down again, unless the port refused it.
      connectedIds.push_back(id);
      if (last) {
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, kRequirement, CLogMsg::FAILED);
        return Codes::kOccupiedPortNotRaised;
      }
      results << CLogMsg::ERR << "Successful connect on connection ID: " << id << ".\n"
              << "Maximum number of connections to test: " << maximum << "\n"
              << "Continuing test up to the user specified maximum connections...\n";
    }
    return 0;
  }

  std::vector<std::string> connectedIds;
};

const TestRegistrar<ConnectPortOccupiedPortException> reg("ConnectPort OccupiedPort Exception",
                                                          {"AP0071"});

}  // namespace
