/*
 * Hands the device manager references it has to refuse, then judges the exception and, where a log
 * service is present, the alarm. RunTest reads the parameters and frames body with banners; body
 * finds the objects, prepares the log and has refuse try a nil reference first, then an
 * unregistered servant for the unregister operations. For each try refuse marks the log, lets call
 * pick the operation and judges the answer. Log trouble gathers in stepStatus and logged, the
 * exception's outcome in refusal_ and refusals_, and body turns these into reports and one result.
 */
#include "DeviceManager/DeviceMgrInvalidObjectReference.h"

#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/LogStatusTable.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestStatus.h"
#include "idl/Kivo_Device_i.h"
#include "idl/Kivo_Service_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

const DeviceManagerTestBase::LogParameterTexts kTexts = {
    "Error retrieving DeviceManager Id parameter\n",
    "Error retrieving LogService Present parameter.\n",
    "Error retrieving Log Service Delay parameter.\n",
    "Unexpected parameters in list\n",
    false,
};

const char* const kNotRaised = "An exception was not thrown when one was expected.\n";
const char* const kRaised = "InvalidObjectReference exception expected.\n";
const char* const kNotTestingUnknown =
    "NOT testing unregisterService with a non-registered object.\n";

}  // namespace

// Only a reference to the Member is kept, so the object passed in must outlive the test; a
// temporary would leave member_ dangling.
TestDeviceMgrInvalidObjectReference::TestDeviceMgrInvalidObjectReference(const Member& member)
    : member_(member) {}

// When the parameters cannot be read, body is skipped, but the end banner and the closing trace
// are still written.
uint32_t TestDeviceMgrInvalidObjectReference::RunTest(char* params, CResultsString& results) {
  const std::string operation = std::string(member_.className) + "::RunTest";
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  ZelUtils::printTestBanner("Start", member_.testName, "1.0.0", "Jan 2008", results);
  LogTestParameters log;
  uint32_t status = readLogTestParameters(params, log, kTexts, results);
  if (status == 0) status = body(log, results);
  ZelUtils::printTestBanner("End", member_.testName, "1.0.0", "Jan 2008", results);
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return status;
}

uint32_t TestDeviceMgrInvalidObjectReference::body(const LogTestParameters& log,
                                                   CResultsString& results) {
  const std::string operation = std::string(member_.className) + "::body";
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  const bool unregister = member_.operation == Member::kUnregisterDevice ||
                          member_.operation == Member::kUnregisterService;
  const bool service = member_.operation == Member::kRegisterService ||
                       member_.operation == Member::kUnregisterService;
  TestStatus stepStatus;
  uint32_t result = 0;
  results << CLogMsg::INF << "Finding DeviceManager '" << log.deviceManagerId << "'.\n";
  // Without the device manager nothing can be judged, so the test aborts before any requirement is
  // reported.
  if (findDeviceManagerTestObjects(log.deviceManagerId, results) != 0) {
    results << CLogMsg::ERR << "Unable to find DeviceManager '" << log.deviceManagerId << "'.\n";
    if (member_.operation == Member::kUnregisterService)
      results << CLogMsg::WRN << kNotTestingUnknown;
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return Codes::kTestAborted;
  }
  // A log service that fails to start does not end the test. Its code stays in stepStatus and
  // turns the log check off, while the exceptions are still tested.
  if (log.logServicePresent)
    stepStatus.push(initializeTestLogService(log.logName, log.logAdminName, log.logProducerName,
                                             log.logConsumerName, log.logServiceDelay, results));
  const bool checkLog = log.logServicePresent && 0 == stepStatus;

  RequirementVerdict logged;
  results << CLogMsg::INF << member_.announcement << "\n";
  // The device operations take no name, and call ignores it for them, hence the null.
  const char* const nilName = member_.operation == Member::kRegisterService     ? "NilService"
                              : member_.operation == Member::kUnregisterService ? "NIL_OBJECT"
                                                                                : nullptr;
  uint32_t code = refuse(CORBA::Object::_nil(), nilName, checkLog, logged, stepStatus, results);
  bool refused = code == Codes::kInvalidObjectReference;
  bool secondCall = false;
  // A reference of the station's that the device manager never registered; its servant goes with
  // the test.
  station::Active<Kivo_Device_i> device;
  // Both holders are declared outside the branch that fills one of them, so the servant is still
  // held when refuse passes its reference on.
  station::Active<Kivo_Service_i> serviceServant;
  // The second try is made only after nil was refused, since a missing first refusal already
  // decides the result.
  if (refused && unregister) {
    secondCall = true;
    CORBA::Object_var unknown;
    if (service) {
      serviceServant = station::activate(new Kivo_Service_i());
      unknown = serviceServant.reference();
      results << CLogMsg::INF << "Testing unregisterService with a non-registered object.\n";
    } else {
      results << CLogMsg::INF << "Testing unregisterDevice with a non-registered object.\n";
      device = station::activate(new Kivo_Device_i());
      unknown = device.reference();
    }
    code = refuse(unknown.in(), service ? "NON-OBJECT" : nullptr, checkLog, logged, stepStatus,
                  results);
    // The second answer replaces the first: nil refused but the unknown reference accepted leaves
    // refused false, and the test ends with kInvalidObjectReferenceNotThrown.
    refused = code == Codes::kInvalidObjectReference;
  }
  // A pass rests on the calls of each refusal made, gathered in refusals_. The failing branch uses
  // refusal_, which holds the verdict of the latest try, the one that was not refused.
  if (refused) {
    CallJudgement::report(results, member_.exceptionRequirement,
                          CallJudgement::Verdict::Passed.restsOn(refusals_));
    // The exception requirement has passed, yet the result can still be non-zero: it comes from
    // the log steps.
    result = static_cast<uint32_t>(stepStatus.top());
  } else {
    results << CLogMsg::ERR << kNotRaised;
    CallJudgement::report(results, member_.exceptionRequirement, refusal_);
    if (member_.operation == Member::kUnregisterService && !secondCall)
      results << CLogMsg::WRN << kNotTestingUnknown;
    result = Codes::kInvalidObjectReferenceNotThrown;
  }
  // The log requirement passes once every refusal was logged; a refusal not logged fails it.
  if (refused || logged.isFailed()) logged.report(results, member_.logRequirement);
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return result;
}

// Returns the operation's own code and nothing about the log, whose outcome reaches body through
// logged and stepStatus.
uint32_t TestDeviceMgrInvalidObjectReference::refuse(CORBA::Object_ptr reference, const char* name,
                                                     bool checkLog, RequirementVerdict& logged,
                                                     TestStatus& stepStatus,
                                                     CResultsString& results) {
  // Tested again although body did so, because the first refusal may have pushed a log failure
  // since.
  checkLog = checkLog && 0 == stepStatus;
  CosLwLog::RecordId mark = 0;
  // Without a mark the search has no starting point, so the log check is dropped, but the call is
  // still made and judged.
  if (checkLog && stepStatus.push(findNextLogRecord(mark, results)) != 0) checkLog = false;
  // Started after the mark is read, so that read does not count towards the refusal. The watch
  // keeps running: refusal_ is judged before the log search, while the later uses of the watch
  // take in the search's reads too.
  const CommunicationWatch watch;
  const uint32_t code = call(reference, name, results);
  refusal_ = CallJudgement::refusalVerdict(Codes::kInvalidObjectReference, code, watch, results);
  refusals_.add(refusal_.basis());
  if (member_.verifyLine && CORBA::is_nil(reference))
    results << CLogMsg::INF << "Verify the InvalidObjectReference exception is thrown correctly.\n";
  // Any other code, 0 included, leaves before the search, as a call that was not refused owes no
  // alarm.
  if (code != Codes::kInvalidObjectReference) return code;
  results << CLogMsg::INF << kRaised;
  if (!checkLog) return code;
  const uint32_t found = validateLogRecordGeneric(mark, member_.logKeywords, kFailureAlarm);
  // The refused call that should write the record, and the log's reads that look for it.
  logged.restsOn(judgedCalls(watch));
  // The alarm is there under another producerId (the search's line names it): the producerId
  // fails, and whether the refusal was logged is left unjudged.
  if (noRecordFound(found) && recordUnderOtherProducerId()) {
    // Pushed in place of found, so the result names the wrong producerId rather than a missing
    // record.
    stepStatus.push(LogStatusTable::kRecordUnderOtherProducerId);
    CallJudgement::report(results, "OE0012",
                          CallJudgement::Verdict::Failed.restsOn(judgedCalls(watch)),
                          CLogMsg::SECONDARY_REQUIREMENT);
    logged.unanswered();
    return code;
  }
  stepStatus.push(found);
  if (found == 0)
    logged.passed();
  else if (searchMade(found))
    logged.failed();
  else
    // The log did not answer the search: whether this refusal was logged is unknown.
    logged.unanswered();
  return code;
}

uint32_t TestDeviceMgrInvalidObjectReference::call(CORBA::Object_ptr reference, const char* name,
                                                   CResultsString& results) {
  std::string message;
  // The duplicate gives this function a reference of its own, and the caller's stays valid. The
  // service cases give that one away with _retn, while the device cases lend it through in().
  // _unchecked_narrow asks the object nothing about its type, so no extra remote call precedes the
  // one under test.
  CORBA::Object_var object = CORBA::Object::_duplicate(reference);
  switch (member_.operation) {
    case Member::kRegisterDevice:
      return deviceManager.registerDevice(CF::Device::_unchecked_narrow(object.in()), message,
                                          results);
    case Member::kUnregisterDevice:
      return deviceManager.unregisterDevice(CF::Device::_unchecked_narrow(object.in()), message,
                                            results);
    case Member::kRegisterService:
      return deviceManager.registerService(object._retn(), name, message, results);
    case Member::kUnregisterService:
      return deviceManager.unregisterService(object._retn(), name, message, results);
  }
  // Reached only if operation holds none of the four values; refuse then treats the code as a call
  // that was not refused.
  return Codes::kInvalidObjectReferenceNotThrown;
}
