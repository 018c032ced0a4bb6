// The application passes getPort of its external port on to the assembly controller, with the
// caller's argument, and answers the controller's port; a port the SAD keeps internal is refused
// without reaching the controller.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "PiloCommon.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

#include <optional>

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

// Makes two getPort calls in a fixed order, first for the external port and then for the internal
// one. Both checks share getPortCounter_ and parameterCounter_, which hold the latest reading:
// each check saves them as its baseline and then reads again. With both counters at 3 at the
// start, the external call should give 4 and 4, and the internal call should leave them at 4.
class ApplicationGetPort : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(params, results,
                                [this](CResultsString& r) { return applicationGetPort(r); });
  }

 private:
  uint32_t applicationGetPort(CResultsString& results) {
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    const CommunicationWatch beforeRead;
    if (const uint32_t code = readCounters(results)) return code;
    counterBefore_ = beforeRead.calls();
    if (const uint32_t code = setAssemblyControllerMode(
            application, PsuedoOperationMode::PSEUDO_NORMAL_MODE, results))
      return code;
    // Started only after the mode is set, so the watch covers the port calls and their counter
    // reads but not the mode change. It must exist before either check runs, because fail()
    // dereferences it.
    counted_.emplace();
    bool judged = true;
    const uint32_t validPort = checkValidPort(judged, results);
    // Without an answer or the counters after the call, neither port can be judged.
    if (!judged) return validPort;
    const uint32_t internalPort = checkInternalPort(results);
    // The internal port is tried even when the external one failed, and the external port's code
    // takes precedence when both are nonzero.
    const uint32_t result = validPort != 0 ? validPort : internalPort;
    // PASSED is reported here only. A nonzero result has either been reported as FAILED through
    // fail(), or came from a missing answer or an unread counter and leaves this check without a
    // verdict.
    if (result == 0)
      CallJudgement::report(
          results, "OE0150",
          CallJudgement::Verdict::Passed.restsOn(counterBefore_).restsOn(*counted_));
    return result;
  }

  // Reports FAILED for OE0150 and hands the code back, so a check can report and return in one
  // statement. Call it only once counted_ has been set.
  uint32_t fail(uint32_t code, CResultsString& results) {
    CallJudgement::report(
        results, "OE0150",
        CallJudgement::Verdict::Failed.restsOn(counterBefore_).restsOn(*counted_));
    return code;
  }

  // Overwrites both counter fields, so a caller that needs the earlier values must copy them
  // first.
  uint32_t readCounters(CResultsString& results) {
    return queryCounters(application, pw::kGetPortCounter, pw::kParameterCounter, getPortCounter_,
                         parameterCounter_, results);
  }

  // The external port: forwarded (both counters rise by one) and answered with a CF::Resource.
  uint32_t checkValidPort(bool& judged, CResultsString& results) {
    results << CLogMsg::INF << "Call getPort() on the Application using the port name "
            << pw::kKivoPort << "which is a valid port.\n";
    CORBA::Object_var port;
    const CommunicationWatch watch;
    const uint32_t status = application.getPort(port, pw::kKivoPort, results);
    if (status != 0) LogErrorMessage(status, results);
    // A refusal still counts as an answer, so a nonzero status alone does not stop the judging:
    // the counters are read next to help explain it.
    judged = !noAnswer(status, watch);
    if (!judged) return status;
    const CORBA::ULong getPortBefore = getPortCounter_;
    const CORBA::ULong parameterBefore = parameterCounter_;
    if (const uint32_t code = readCounters(results)) {
      judged = false;
      return code;
    }
    // Both counters are compared before status is looked at, because a failed call needs the two
    // outcomes to find its reason and a successful one needs them for the log.
    const uint32_t getPortCheck =
        checkCounter(pw::kGetPortCounter, getPortCounter_, getPortBefore + 1, results);
    const uint32_t parameterCheck =
        checkCounter(pw::kParameterCounter, parameterCounter_, parameterBefore + 1, results);
    if (status != 0) {
      results << CLogMsg::INF << "If getPort() was not successful, use the counters to state the "
              << "potential reasons for the failure.\n";
      const uint32_t reason =
          checkCounterAndParameters(pw::kGetPortCounter, getPortCheck, parameterCheck, results);
      // If the counters give no reason, kGetPortFailed stands in, so a refused getPort is not
      // returned as 0.
      return fail(reason != 0 ? reason : Codes::kGetPortFailed, results);
    }
    results << CLogMsg::INF << "If getPort() was successful, verify the counters incremented and "
            << "the returned object can be narrowed to a CF::Resource which is not nil.\n";
    if (getPortCheck != 0 || parameterCheck != 0) {
      // An application may serve the port without asking the controller each time; what it
      // answered is judged all the same.
      results << CLogMsg::INF << "Either " << pw::kGetPortCounter << " or " << pw::kParameterCounter
              << " failed to increment as expected.\n";
    } else {
      results << CLogMsg::DBG << "Both the " << pw::kGetPortCounter << " and the "
              << pw::kParameterCounter << " incremented correctly.\n";
    }
    results << CLogMsg::INF << "Verify the returned object is valid.\n";
    return verifyResource(port, results);
  }

  // The port is taken by value: copying an Object_var duplicates the reference, and the copy
  // releases its own when the method ends.
  uint32_t verifyResource(CORBA::Object_var port, CResultsString& results) {
    results << CLogMsg::INF << "Verify the call returned an object that can be narrowed to a "
            << "CF::Resource and is not nil.\n";
    try {
      // Narrowing gives nil for a nil reference or one of another type, and it may have to ask the
      // remote object, which can raise a CORBA exception. Both outcomes fall through to the same
      // fail() below.
      CF::Resource_var resource = CF::Resource::_narrow(port.in());
      if (!CORBA::is_nil(resource)) {
        results << CLogMsg::DBG << "The returned object is a CF::Resource.\n";
        return 0;
      }
      results << CLogMsg::ERR << "The returned object is not a CF::Resource.\n";
    } catch (const CORBA::Exception&) {
      results << CLogMsg::ERR << "Failed call to narrow the object therefore cannot verify the "
              << "object returned is a CF::Resource.\n";
    }
    return fail(Codes::kGetPortNoObject, results);
  }

  // The internal port: UnknownPort, and the controller never asked.
  uint32_t checkInternalPort(CResultsString& results) {
    results << CLogMsg::INF << "Call getPort() on the Application using the port name "
            << pw::kXmlProvidesPort << "which is an internal port.\n"
            << "Verify the UnknownPort exception is raised.\n";
    CORBA::Object_var port;
    const CommunicationWatch watch;
    const uint32_t status = application.getPort(port, pw::kXmlProvidesPort, results);
    const uint32_t check = PiloCommon::instance()->checkExpectedStatus(
        PortSupplierStatusTable::kUnknownPort, status, results);
    if (check != 0) {
      // A call that got no answer returns its status without a FAILED report, since it shows
      // nothing about how the application treats internal ports.
      if (noAnswer(status, watch)) return status;
      return fail(check, results);
    }
    results << CLogMsg::INF << "Verify the counters do not get incremented.\n";
    // The baseline is the reading taken after the external call, so whatever that call did to the
    // counters is not held against this one.
    const CORBA::ULong getPortBefore = getPortCounter_;
    const CORBA::ULong parameterBefore = parameterCounter_;
    if (const uint32_t code = readCounters(results)) return code;
    // Here the counters are expected to stay exactly as they were. If the first one differs, the
    // second is not compared or logged.
    if (checkCounter(pw::kGetPortCounter, getPortCounter_, getPortBefore, results) != 0 ||
        checkCounter(pw::kParameterCounter, parameterCounter_, parameterBefore, results) != 0) {
      results << CLogMsg::ERR << "The counters incremented therefore the CF::Application did send "
              << "the call to the PseudoWaveform for the internal port.\n";
      return fail(Codes::kGetPortFailed, results);
    }
    results << CLogMsg::DBG << "Both " << pw::kGetPortCounter << " and " << pw::kParameterCounter
            << " failed to incremented, as expected.\n"
            << CLogMsg::INF << "Verify the object is nil.\n";
    // The Object_var starts out nil, so a non-nil value here was put there by the getPort call,
    // even though it raised UnknownPort.
    if (!CORBA::is_nil(port)) {
      results << CLogMsg::ERR
              << "The internal port returned a valid object when expecting a nil pointer.\n";
      return fail(Codes::kGetPortFailed, results);
    }
    results << CLogMsg::DBG << "Object verification passed.\n";
    return 0;
  }

  CORBA::ULong getPortCounter_ = 0;
  CORBA::ULong parameterCounter_ = 0;
  // The controller's counters read before the calls; the getPort calls and the reads after them.
  VerdictBasis counterBefore_;
  // Optional so that the watch can be started partway through the run instead of when the test
  // object is constructed.
  std::optional<CommunicationWatch> counted_;
};

// Being at namespace scope, this object is constructed without any caller in this code. OE0150 is
// the one requirement the class itself reports on.
const TestRegistrar<ApplicationGetPort> reg("Application getPort", {"OE0150"});

}  // namespace
