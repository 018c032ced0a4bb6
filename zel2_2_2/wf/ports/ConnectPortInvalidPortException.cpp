// connectPort of a uses port with a nil connection must raise InvalidPort with the errorCode of an
// illegal object reference. The SAD's own connection is taken down first (checking disconnectPort)
// and made again once the nil one was refused; the operator's pair names a connection id of the
// SAD, which is taken down should the nil connection have been accepted. A reconnection that fails
// leaves a WRN line, not a verdict.
#include "CResultsString.h"
#include "PiloCommon.h"
#include "wrappers/PortStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/PortUtils.h"
#include "Utils/TraceScope.h"
#include "wf/ports/ConnectPortTest.h"

namespace {

using Codes = PortStatusTable;
const char* const kRequirement = "AP0070";
// InvalidPort's errorCode for an illegal object reference, which a nil one is; 2 would say the
// port name was not found, which the station never gave.
constexpr CORBA::UShort kIllegalReference = 1;

class ConnectPortInvalidPortException : public ConnectPortTest {
 public:
  ConnectPortInvalidPortException() : ConnectPortTest(kRequirement, "Sept, 2006") {}

 private:
  void setSeventhParameter(std::string value) override { portBase.setWaitTime(std::move(value)); }

  uint32_t connectSteps(CResultsString& results) override {
    return portBase.isSearchSAD() ? runSADPortsCase(results) : runUserPortsCase(results);
  }

  uint32_t runUserPortsCase(CResultsString& results) {
    const TraceScope trace("ConnectPortInvalidPortException::runUserPortsCase", __FILE__, __LINE__,
                           results);
    const uint32_t status = connectNilObject(results);
    // What the accepted call may have connected under the id is taken down; the check's code
    // stays the test's.
    if (status == Codes::kInvalidPortNotRaised)
      PortUtils::disconnectAndVerify(portBase.getUsesPort(), portBase.getConnectionId(),
                                     portBase.getWaitTime(), nullptr, results);
    return status;
  }

  uint32_t runSADPortsCase(CResultsString& results) {
    const TraceScope trace("ConnectPortInvalidPortException::runSADPortsCase", __FILE__, __LINE__,
                           results);
    if (const uint32_t status = PortUtils::disconnectAndVerify(
            portBase.getUsesPort(), portBase.getConnectionId(), portBase.getWaitTime(), nullptr,
            results))
      return status;
    results << CLogMsg::INF
            << "Successfully disconnected port with connection ID: " << portBase.getConnectionId()
            << ".\n";
    return connectNilObject(results);
  }

  uint32_t connectNilObject(CResultsString& results) {
    const TraceScope trace("ConnectPortInvalidPortException::connectNilObject", __FILE__, __LINE__,
                           results);
    const std::string id = portBase.getConnectionId();
    results << CLogMsg::INF << "Calling connectPort() with connection ID: " << id
            << " and a CORBA nil object (to force an InvalidPort exception)...\n";
    PortInterface usesPort = portBase.getUsesPort();
    const CommunicationWatch watch;
    CORBA::UShort errorCode = 0;
    std::string message;
    const uint32_t status =
        usesPort.connectPort(CORBA::Object::_nil(), id, errorCode, message, results);
    results << CLogMsg::INF << "Verify that an InvalidPort exception was thrown...\n";
    if (PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidPort, status, results) != 0) {
      if (watch.unanswered()) return status;
      results << CLogMsg::ERR << "InvalidPort exception not thrown as expected.\n";
      CallJudgement::report(results, kRequirement, CallJudgement::Verdict::Failed.restsOn(watch));
      return Codes::kInvalidPortNotRaised;
    }
    const bool rightCode = errorCode == kIllegalReference;
    if (!rightCode)
      results << CLogMsg::ERR << "InvalidPort was raised with errorCode " << errorCode << ", not "
              << kIllegalReference << ", the code of the illegal object reference a nil one is.\n";
    CallJudgement::report(results, kRequirement,
                          CallJudgement::verdictOf(rightCode).restsOn(watch));
    // The nil connection was refused either way: the SAD's own is free to be made again.
    if (portBase.isSearchSAD())
      PortUtils::restoreConnection(usesPort, portBase.getProvidesPortObject(), id, results);
    return rightCode ? 0 : Codes::kWrongErrorCode;
  }
};

const TestRegistrar<ConnectPortInvalidPortException> reg("ConnectPort InvalidPort Exception",
                                                         {"AP0070"});

}  // namespace
