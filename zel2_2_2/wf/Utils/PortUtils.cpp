/*
 * Leads a test from a component id and a port name to a usable port, and judges how the port
 * answers disconnects. findComponent gives the resource, getPortObject the port's reference and
 * getPortInterface the narrowed port, which the disconnect and restore functions then work on.
 * AP0089 can fail in getPortObject or at the narrow, but passes only after the narrow. A
 * CommunicationWatch set up just before a getPort, narrow, connect or disconnect tells a refusal
 * from silence. The SCD and SAD checks compare a user's port name or connection id with the
 * profile and call no port.
 */
#include "wf/Utils/PortUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "wrappers/ApplicationInterface.h"
#include "CResultsString.h"
#include "CoreStatusCodes.h"
#include "PiloCommon.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/FileHelper.h"
#include "wf/Utils/ObjectExistence.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"

namespace PortUtils {

namespace {

using Codes = PortStatusTable;

// Anything above this is a mistyped wait, not a pause an operator wants.
constexpr long long kLongestWaitSeconds = 60;

// The same disconnect calls judge both requirements, so AP0072 and AP0073 share one verdict.
void reportDisconnect(CResultsString& results, CallJudgement::Verdict verdict) {
  CallJudgement::report(results, "AP0072", verdict, CLogMsg::SECONDARY_REQUIREMENT);
  CallJudgement::report(results, "AP0073", verdict, CLogMsg::SECONDARY_REQUIREMENT);
}

// On the getPort that answered the port and the questions asked of what it answered.
void reportGetPort(CResultsString& results, CallJudgement::Verdict verdict,
                   const VerdictBasis& getPort) {
  CallJudgement::report(results, "AP0089", verdict.restsOn(getPort),
                        CLogMsg::SECONDARY_REQUIREMENT);
}
void reportGetPort(CResultsString& results, CallJudgement::Verdict verdict,
                   const CommunicationWatch& getPort) {
  reportGetPort(results, verdict, getPort.calls());
}

// 0 when the object still exists; 0x90010 when it is gone (AP0089 secondary FAILED); the code of
// a system exception when the question went unanswered (no verdict).
uint32_t checkPortExists(CORBA::Object_ptr object, const std::string& portName,
                         const CommunicationWatch& getPort, CResultsString& results) {
  const TraceScope trace("PortUtils::checkPortExists", __FILE__, __LINE__, results);
  switch (ObjectExistence::ask(object, results)) {
    case ObjectExistence::Existence::Exists:
      return 0;
    case ObjectExistence::Existence::Gone:
      results << CLogMsg::ERR << "The object returned for port: " << portName
              << " no longer exists.\n";
      reportGetPort(results, CallJudgement::Verdict::Failed, getPort);
      return ResourceStatusTable::kObjectNotExist;
    case ObjectExistence::Existence::Unanswered:
      break;
  }
  return kCoreSystemException;
}

// Shared by the two connection id checks below, so that both compare against the same list of ids.
uint32_t readConnectionIds(const std::string& sadFile, std::vector<std::string>& ids,
                           CResultsString& results) {
  XMLUtilsInterface xml;
  return xml.getSoftwareAssemblyConnectInterfaceIds(sadFile, ids, results);
}

}  // namespace

// The names must have been read from the SCD beforehand: the file is not opened here, its path
// only serves the messages. A mismatch is an INF line, as it is the user's input that is off and
// not the radio.
uint32_t checkPortName(std::string scdFile, std::string portName,
                       const std::vector<std::string>& scdPortNames, CResultsString& results) {
  const TraceScope trace("PortUtils::checkPortName", __FILE__, __LINE__, results);
  if (std::find(scdPortNames.begin(), scdPortNames.end(), portName) != scdPortNames.end()) return 0;
  results << CLogMsg::INF << "User specified port: " << portName
          << "\ndoes not match any port names found in SCD file: \n"
          << scdFile << "\n";
  FileHelper().printNameList("All port usesnames found in: ", scdFile, scdPortNames, results);
  return kXmlPortNameNotInScd;
}

uint32_t checkPortObject(CORBA::Object_var object, std::string portName, CResultsString& results) {
  const TraceScope trace("PortUtils::checkPortObject", __FILE__, __LINE__, results);
  try {
    if (!CORBA::is_nil(object.in())) {
      results << CLogMsg::INF << "Returned object for port: " << portName << " is not nil. \n";
      return 0;
    }
    results << CLogMsg::ERR << "Error msg from this file: " << __FILE__
            << "\nat this line: " << __LINE__ << "\n"
            << "Returned object for port: " << portName << " is nil.\n";
    return Codes::kPortObjectNil;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
}

uint32_t narrowToPort(PortInterface& port, CORBA::Object_var object, CResultsString& results) {
  const TraceScope trace("PortUtils::narrowToPort", __FILE__, __LINE__, results);
  try {
    // _narrow may have to ask the remote object for its type and so can raise, hence the try; a
    // nil result means the object is no CF::Port.
    CF::Port_var narrowed = CF::Port::_narrow(object.in());
    if (CORBA::is_nil(narrowed.in())) {
      results << CLogMsg::ERR << "Failed to narrow to a Port object\n";
      return Codes::kNarrowToPortFailed;
    }
    results << CLogMsg::DBG << "Successfully narrowed to a Port object.\n"
            << "Initializing Port interface...\n";
    // narrowed releases its own reference on return, so the interface is given a duplicate.
    const uint32_t status = port.initializeInterface(CF::Port::_duplicate(narrowed.in()), results);
    if (status != 0)
      results << CLogMsg::ERR << "Error msg from this file: " << __FILE__
              << "\nat this line: " << __LINE__ << "\n"
              << "Failed to initialize Port interface\n";
    return status;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
}

// Gives AP0089 its final verdict for a port getPortObject accepted. A narrow that succeeds passes
// it. One that was answered but failed fails it, marks requirementId UNTESTED because the test
// cannot go on without a port, and returns kNarrowToPortFailed whatever the cause was.
uint32_t getPortInterface(CORBA::Object_var object, std::string requirementId, PortInterface& port,
                          const VerdictBasis& getPort, CResultsString& results) {
  const TraceScope trace("PortUtils::getPortInterface", __FILE__, __LINE__, results);
  const CommunicationWatch watch;
  const uint32_t status = narrowToPort(port, object, results);
  // The verdict rests on the caller's getPort and on the narrow together, so the narrow's calls
  // are added to a copy of the caller's basis.
  VerdictBasis answered = getPort;
  answered.add(watch.calls());
  if (status == 0) {
    reportGetPort(results, CallJudgement::Verdict::Passed, answered);
    return 0;
  }
  // A narrow the radio never answered says nothing of its port.
  if (watch.unanswered()) return status;
  reportGetPort(results, CallJudgement::Verdict::Failed, answered);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirementId, CLogMsg::UNTESTED);
  return Codes::kNarrowToPortFailed;
}

// Reports AP0089 only where it fails: an unknown port, another refusal, a nil reference or an
// object that is gone. Success writes no verdict here, because the reference has yet to prove to
// be a port; getPortInterface settles that. A getPort that went unanswered returns its status
// without a verdict.
uint32_t getPortObject(std::string portName, CORBA::Object_var& portObject,
                       ResourceInterface component, CResultsString& results) {
  const TraceScope trace("PortUtils::getPortObject", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Calling getPort() with port name: " << portName << "...\n";
  const CommunicationWatch watch;
  const uint32_t status = component.getPort(portObject, portName.c_str(), results);
  results << CLogMsg::INF << "Returned from getPort(), check if an "
          << " UnknownPort Exception was thrown...\n";
  if (PiloCommon::instance()->checkExpectedStatus(PortSupplierStatusTable::kUnknownPort, status,
                                                  results) == 0) {
    results << CLogMsg::ERR << "Return from getPort().\nUnknownPort Exception thrown.\n";
    reportGetPort(results, CallJudgement::Verdict::Failed, watch);
    return PortSupplierStatusTable::kUnknownPort;
  }
  if (status != 0) {
    // The port is one its component declares: any answer but a port refuses it.
    if (CallJudgement::answered(status, watch)) {
      results << CLogMsg::ERR << "getPort() raised an exception for port: " << portName << "\n";
      reportGetPort(results, CallJudgement::Verdict::Failed, watch);
    }
    return status;
  }
  results << CLogMsg::INF
          << "Succesfully returned from getPort(), UnknownPort Exception was not thrown.\n"
          << "Verify that a Port object reference is returned...\n";
  // checkPortObject takes an Object_var by value, and one built from a plain pointer releases it
  // at its end. Without the duplicate, portObject's own reference would be released under it. A
  // code other than kPortObjectNil comes from an exception during the check and gives no verdict.
  if (const uint32_t nil =
          checkPortObject(CORBA::Object::_duplicate(portObject.in()), portName, results)) {
    if (nil == Codes::kPortObjectNil)
      reportGetPort(results, CallJudgement::Verdict::Failed, watch);
    return nil;
  }
  return checkPortExists(portObject.in(), portName, watch, results);
}

uint32_t findComponent(CORBA::Object_var& componentObject, std::string componentId,
                       ApplicationInterface application, ResourceInterface& resource,
                       CResultsString& results) {
  const TraceScope trace("PortUtils::findComponent", __FILE__, __LINE__, results);
  results << CLogMsg::DBG
          << "Find component object from NamingContext with componentID: " << componentId << "\n";
  if (const uint32_t status =
          application.findApplicationComponentElementObject(componentId, componentObject, results))
    return status;
  // The duplicate leaves componentObject with a reference of its own for the caller.
  return ZelUtils::initResourceInterface(resource, CORBA::Object::_duplicate(componentObject.in()),
                                         results);
}

// Reads the leading whole number and ignores what follows: " 5s" gives 5000, "2.5" gives 2000,
// while "abc" and "-5" stop at their first character and give 0, no pause.
uint32_t waitMilliseconds(const std::string& waitSeconds) {
  std::size_t start = 0;
  while (start < waitSeconds.size() && std::isspace(static_cast<unsigned char>(waitSeconds[start])))
    ++start;
  long long seconds = 0;
  for (std::size_t i = start; i < waitSeconds.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(waitSeconds[i]))) break;
    // The limit is applied at each digit and not at the end, so a long run of digits cannot
    // overflow: "905" goes 9, then 90 cut to 60, then 605 cut to 60, which gives 60000.
    seconds = std::min(seconds * 10 + (waitSeconds[i] - '0'), kLongestWaitSeconds);
  }
  return static_cast<uint32_t>(seconds * 1000);
}

// Expects the first disconnect to succeed and the second, after the pause, to be refused with
// InvalidPort. madeBy is the basis of the connectPort that made the connection, or null for a
// connection taken from the SAD; it decides whether an id the port does not know counts against
// it.
uint32_t disconnectAndVerify(PortInterface port, std::string connectionId, std::string waitSeconds,
                             const VerdictBasis* madeBy, CResultsString& results) {
  const TraceScope trace("PortUtils::disconnectAndVerify", __FILE__, __LINE__, results);
  PiloCommon& common = *PiloCommon::instance();
  results << CLogMsg::INF << "Calling disconnectPort() with connection ID: " << connectionId
          << "...\n";
  const CommunicationWatch firstWatch;
  const uint32_t first = port.disconnectPort(connectionId, results);
  results << CLogMsg::INF << "Check if InvalidPort Exception is thrown...\n";
  if (first != 0) {
    // A port may not hold a connection of the SAD under the id its profile gives; one this test
    // made a moment before it must know. Any other answer refuses a disconnect the port owes.
    const bool unknownId = common.checkExpectedStatus(Codes::kInvalidPort, first, results) == 0;
    CallJudgement::Verdict verdict = CallJudgement::returnVerdict(first, firstWatch, results);
    if (unknownId && madeBy == nullptr) verdict = CallJudgement::Verdict::None;
    // The port that answered connectPort as made and now does not know the id: a connection made
    // elsewhere or not at all fails as surely as a refused disconnect, and the station cannot
    // tell the two apart.
    if (unknownId && verdict == CallJudgement::Verdict::Failed) {
      results << CLogMsg::ERR << "disconnectPort() refused the connection ID " << connectionId
              << ", which connectPort() answered as made: the port holds no such connection, "
              << "or refuses to take it down.\n";
      // madeBy cannot be null here: without it an unknown id was turned into None above and never
      // reaches this branch as Failed.
      verdict = verdict.restsOn(*madeBy);
    } else if (verdict == CallJudgement::Verdict::Failed) {
      results << CLogMsg::ERR << "disconnectPort() refused the connection ID " << connectionId
              << ".\n";
    }
    reportDisconnect(results, verdict);
    return first;
  }
  const uint32_t milliseconds = waitMilliseconds(waitSeconds);
  results << CLogMsg::INF << "Pausing for " << milliseconds
          << " milliseconds before making second call"
          << " to disconnectPort()...\n";
  common.sleep(milliseconds);
  results << CLogMsg::INF << "Calling disconnectPort() a second time...\n";
  // The second call gets a watch of its own, apart from the one that covered the first disconnect.
  const CommunicationWatch watch;
  const uint32_t second = port.disconnectPort(connectionId, results);
  results << CLogMsg::INF << "Verify that InvalidPort exception is thrown on second "
          << "call to disconnectPort()...\n";
  const uint32_t check = common.checkExpectedStatus(Codes::kInvalidPort, second, results);
  const CallJudgement::Verdict verdict =
      CallJudgement::refusalVerdict(Codes::kInvalidPort, second, watch, results);
  reportDisconnect(results, verdict);
  if (verdict == CallJudgement::Verdict::Passed) return 0;
  // A second disconnect the port accepted has status 0, which would read as success, so a failed
  // verdict returns the mismatch from checkExpectedStatus instead. Without a verdict the call's
  // own status says more and is returned.
  return verdict == CallJudgement::Verdict::None ? second : check;
}

// Cleans up after a connectPort whose outcome is in doubt, so that no connection stays behind on
// the port. It reports no verdict and returns no status: what it finds shows in the log only. how
// is set into the message as an adjective before "connectPort()".
void disconnectLeftover(PortInterface port, const std::string& connectionId,
                        CResultsString& results, const char* how) {
  const TraceScope trace("PortUtils::disconnectLeftover", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Calling disconnectPort() with connection ID: " << connectionId
          << ", which the " << how << " connectPort() may have made...\n";
  const CommunicationWatch watch;
  const uint32_t status = port.disconnectPort(connectionId, results);
  if (status == 0) {
    results << CLogMsg::INF << "The connection " << connectionId << " was made; it is "
            << "disconnected.\n";
  } else if (!watch.unanswered() &&
             PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidPort, status, results) ==
                 0) {
    results << CLogMsg::INF << "The port holds no connection " << connectionId << ".\n";
  } else {
    results << CLogMsg::WRN << "The connection " << connectionId << " may be left on the uses "
            << "port: disconnectPort() "
            << (watch.unanswered() ? "went unanswered" : "refused it") << ".\n";
  }
}

// Puts back a connection of the SAD that a test took down, under its old id, so that the
// application is left as it was found. A failure is a WRN line only and changes no verdict; the
// caller is not told of it.
void restoreConnection(PortInterface port, CORBA::Object_var providesPort,
                       const std::string& connectionId, CResultsString& results) {
  const TraceScope trace("PortUtils::restoreConnection", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Reconnecting port back on the same connection ID "
          << "with a VALID Port object...\n";
  const CommunicationWatch watch;
  if (port.connectPort(providesPort, connectionId, results) == 0) {
    results << CLogMsg::INF << "SUCCESS reconnecting port with a connection ID of: "
            << connectionId << " and a VALID port object.\n";
    return;
  }
  results << CLogMsg::WRN << "The SAD's connection " << connectionId << " may be left down on the "
          << "uses port: connectPort() " << (watch.unanswered() ? "went unanswered" : "refused it")
          << ".\n";
}

uint32_t checkConnectionIdInSAD(std::string sadFile, std::string connectionId,
                                CResultsString& results) {
  const TraceScope trace("PortUtils::checkConnectionIdInSAD", __FILE__, __LINE__, results);
  std::vector<std::string> ids;
  // A SAD that cannot be read returns the reader's code, so it is not mistaken for one that lacks
  // the id.
  if (const uint32_t status = readConnectionIds(sadFile, ids, results)) return status;
  if (std::find(ids.begin(), ids.end(), connectionId) != ids.end()) return 0;
  results << CLogMsg::ERR << "User specified connection ID:\n"
          << connectionId << "\nwas not found in SAD file: " << sadFile << "\n";
  return Codes::kConnectionIdNotInSad;
}

// The reverse of checkConnectionIdInSAD, for a test that makes a connection of its own: an id the
// SAD already uses would collide with the application's connection. A SAD without connections
// therefore passes here and fails there.
uint32_t checkConnectionIdUnique(std::string sadFile, std::string connectionId,
                                 CResultsString& results) {
  const TraceScope trace("PortUtils::checkConnectionIdUnique", __FILE__, __LINE__, results);
  std::vector<std::string> ids;
  if (const uint32_t status = readConnectionIds(sadFile, ids, results)) return status;
  // Each id is logged before it is compared, so the log shows the ids up to and including the one
  // that collided.
  for (const std::string& id : ids) {
    results << CLogMsg::INF << "User specified connection ID:\n"
            << connectionId << "\n"
            << "SAD File connection id: " << id << "\n";
    if (id != connectionId) continue;
    results << CLogMsg::ERR << "User specified connection ID matches a SAD <connectinterface id>.\n"
            << "connection ID MUST be unique to execute this test.\n";
    return Codes::kConnectionIdInSad;
  }
  return 0;
}

}  // namespace PortUtils
