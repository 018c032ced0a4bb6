/*
 * Gives the domain manager tests their shared steps: connecting to the domain manager, marking and
 * searching its log, judging refusals, and installing and creating an application. A test first
 * calls initializeDomainManager, then prepares and marks the log, makes its call under a
 * CommunicationWatch, and searches from the mark. The producer id, the calls that read it and the
 * calls of the last search are kept in members between these steps, so the order matters: a
 * search's verdict rests on what the latest search left there. Codes use 0 for success, and an
 * unanswered call is kept apart from a wrong answer.
 */
#include "DomainManager/TestDomainManager.h"

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/LogStatusTable.h"
#include "PiloCommon.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/PrimaryVerdict.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/NamingServiceStatusTable.h"
#include "support/EventChannelChecker.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

}  // namespace

// The naming test charges the naming service's own faults with that family's codes, and a run may
// start with it before any naming-service test is built.
TestDomainManager::TestDomainManager() {
  // This runs for each test object built, so registering the rows must bear being repeated within
  // a run.
  DomainManagerStatusTable::family.registerRows();
  NamingServiceStatusTable::family.registerRows();
}

TestDomainManager::~TestDomainManager() = default;

// Clearing the producer id makes the next mark read it afresh, so an id from an earlier connection
// is not carried over. The interface is handed on with setDomainManagerInterface only once it has
// been initialized.
uint32_t TestDomainManager::initializeDomainManager(CResultsString& results) {
  logProducerId_.clear();
  const uint32_t code = domainManager.initializeInterface(results);
  if (code == 0) setDomainManagerInterface(domainManager);
  return code;
}

uint32_t TestDomainManager::prepareLogService(
    const std::string& logName, const std::string& logAdminName, const std::string& logProducerName,
    const std::string& logConsumerName, unsigned long logServiceDelay, CResultsString& results) {
  return prepareLogServiceFor(domainManager, logName, logAdminName, logProducerName,
                              logConsumerName, logServiceDelay, results);
}

uint32_t TestDomainManager::prepareLogService(const LogServiceParameters& log,
                                              CResultsString& results) {
  return prepareLogService(log.logName, log.logAdminName, log.logProducerName, log.logConsumerName,
                           log.delay, results);
}

uint32_t TestDomainManager::findNextLogRecord(CosLwLog::RecordId& nextRecordId,
                                              CResultsString& results) {
  // Read once a test, before its first mark: a read before each mark would be a call to the
  // domain manager that every mark must first give its whole delay.
  if (logProducerId_.empty()) {
    // The id goes into a local first, so a failed read leaves logProducerId_ empty and the next
    // mark tries again. The failure also ends this call before a mark is taken, and nextRecordId
    // is then not set here.
    std::string identifier;
    if (const uint32_t code = readProducerId(identifier, results)) return code;
    logProducerId_ = identifier;
  }
  return NewLogBase::findNextLogRecord(nextRecordId, results);
}

// The read is itself judged, under OE0213, each time it is made. Its calls are kept in
// producerIdRead_ because a later log search may find the answer wrong, and that verdict must rest
// on this read as well.
uint32_t TestDomainManager::readProducerId(std::string& identifier, CResultsString& results) {
  const CommunicationWatch watch;
  const uint32_t code = domainManager.identifier(identifier, results);
  CallJudgement::report(results, "OE0213", CallJudgement::returnVerdict(code, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  producerIdRead_ = watch.calls();
  return code;
}

// Searches the log from startId for a record with the keywords, the level, and the domain
// manager's name and id as its producer. Suppose the identifier attribute answered A while the DMD
// and the record carry B: the first search meets the record under another id, the DMD is read,
// OE0214 is reported as failed, and a second search under B gives the code returned. Later
// searches then start with B.
uint32_t TestDomainManager::validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                                           const std::vector<std::string>& keywords,
                                                           CosLwLog::LogLevel level) {
  CResultsString results;
  results << CLogMsg::INF
          << "Using DomainManager's name registered in the NameService as the producerName for "
             "the Log Record.\n";
  const std::string expectedProducerName = domainManager.getDomainManagerName();
  results << CLogMsg::INF
          << "Using DomainManager's identifier attribute as the producerId for the Log Record.\n";
  std::string expectedProducerId = logProducerId_;
  // The id is normally there from the mark; it is read here only for a search made without one.
  if (expectedProducerId.empty())
    if (const uint32_t code = readProducerId(expectedProducerId, results)) return code;
  const CommunicationWatch searching;
  // startId goes to the search by reference and may come back changed, so the mark is saved for
  // the second search to start from the same record.
  const CosLwLog::RecordId from = startId;
  uint32_t code = unlessRetrievalAlters(validateLogRecordGeneric(
      startId, keywords, expectedProducerId, expectedProducerName, level, false, 0.0));
  // The records carry the id of the domain's DMD, which the identifier's own test judges the
  // identifier against: a record met under another producerId is looked for again under the DMD's
  // id when the identifier answered another, and that id is the producerId of the later searches.
  std::string dmdIdentifier;
  const CommunicationWatch dmdRead;
  // The order of the conditions spares the radio a call: the DMD is read only after a record was
  // met under another producer id. If that read fails, or gives an empty id or the one already
  // used, the first search's code stands.
  if (recordUnderOtherProducerId() &&
      domainManager.getDMDIdentifier(dmdIdentifier, results) == 0 &&
      !dmdIdentifier.empty() && dmdIdentifier != expectedProducerId) {
    // The DMD and the records agree on the domain's id: the identifier's answer is wrong.
    results << CLogMsg::ERR << "The DomainManager's identifier attribute answered "
            << expectedProducerId << ", not the id " << dmdIdentifier
            << " of its DMD, which its log records carry: its records are looked for under the "
               "DMD's id.\n";
    // The verdict compares two answers, so it rests on the calls behind both: the earlier read of
    // the identifier and the read of the DMD just made.
    VerdictBasis identifierJudged = producerIdRead_;
    identifierJudged.add(dmdRead.calls());
    // The identifier against the DMD's id, as the identifier's own test judges it.
    CallJudgement::report(results, "OE0214",
                          CallJudgement::Verdict::Failed.restsOn(identifierJudged),
                          CLogMsg::SECONDARY_REQUIREMENT);
    logProducerId_ = dmdIdentifier;
    startId = from;
    code = unlessRetrievalAlters(validateLogRecordGeneric(
        startId, keywords, dmdIdentifier, expectedProducerName, level, false, 0.0));
  }
  // The watch was started before the first search, so it spans the second one and the DMD read
  // too. reportLogSearch and reportOtherProducerId take their basis from this member, so it must
  // be set before they run.
  lastLogSearch_ = judgedCalls(searching);
  return code;
}

uint32_t TestDomainManager::validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                                           const std::string& keyword) {
  return validateDomainManagerLogRecord(startId, keyword, kAdministrativeEvent);
}

uint32_t TestDomainManager::validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                                           const std::string& keyword,
                                                           CosLwLog::LogLevel level) {
  return validateDomainManagerLogRecord(startId, std::vector<std::string>{keyword}, level);
}

// Checks one attribute from connection to log record: the log is marked, access.readAndCheck reads
// and judges the value, and the record is searched for only if the value was right. Log failures
// gather in logStatus and are merged last, so they cannot turn the attribute's own verdict into a
// failure.
uint32_t TestDomainManager::checkAttributeAccess(const LogServiceParameters& log,
                                                 const AttributeAccess& access,
                                                 CResultsString& results) {
  TestStatus status;
  TestStatus logStatus;
  if (status.push(initializeDomainManager(results)) != 0) {
    status.push(access.unresolved);
    return status.top();
  }
  CosLwLog::RecordId nextRecord = 0;
  const bool checkLog = startLogCheck(log, logStatus, nextRecord, results);
  results << CLogMsg::INF << access.accessMessage;
  const CommunicationWatch watch;
  access.readAndCheck(status, results);
  // A test that names its own judged calls is measured by those alone, otherwise by what the watch
  // saw during the read. Without an answer neither requirement gets a verdict, and only the codes
  // are returned.
  if (access.judged != nullptr ? access.judged->unanswered : watch.unanswered()) {
    status += logStatus;
    return static_cast<uint32_t>(status.top());
  }
  const VerdictBasis read = access.judged != nullptr ? access.judged->calls : watch.calls();
  reportPrimary(results, access.attributeRequirement, static_cast<uint32_t>(status.top()), read);
  if (0 == status && checkLog) {
    results << CLogMsg::INF << "Verify that an ADMINISTRATIVE_EVENT was logged.\n";
    // The search is an argument, so it has finished before reportLogSearch begins and reads
    // lastLogSearch_; the verdict therefore rests on this search and not on an earlier one.
    logStatus.push(reportLogSearch(results, access.logRequirement,
                                   validateDomainManagerLogRecord(nextRecord, access.logKeyword),
                                   read));
  }
  if (access.describe) access.describe(results);
  status += logStatus;
  return static_cast<uint32_t>(status.top());
}

// True means that the log is ready and marked, so a search from nextRecord makes sense. False
// covers both a radio without a log service, which leaves logStatus untouched, and a failed
// preparation or mark, whose code is in logStatus.
bool TestDomainManager::startLogCheck(const LogServiceParameters& log, TestStatus& logStatus,
                                      CosLwLog::RecordId& nextRecord, CResultsString& results) {
  if (!log.present) return false;
  if (logStatus.push(prepareLogService(log.logName, log.logAdminName, log.logProducerName,
                                       log.logConsumerName, log.delay, results)) != 0)
    return false;
  return logStatus.push(findNextLogRecord(nextRecord, results)) == 0;
}

uint32_t TestDomainManager::runWithoutParameters(
    const char* className, const char* testName, char* params, CResultsString& results,
    const std::function<uint32_t(CResultsString&)>& body) {
  // The parameter check lies inside the frame, so a run turned away for a leftover parameter still
  // has both its banners and its trace lines.
  return framed(std::string(className) + "::RunTest", testName, "1.1.0", "Nov, 2007", results,
                [&]() -> uint32_t {
                  if (checkParameterEnd(params)) return body(results);
                  results << "Unexpected parameters in list\n";
                  return kCoreTooManyParameters;
                });
}

uint32_t TestDomainManager::framed(const std::string& operation, const char* testName,
                                   const char* version, const char* date, CResultsString& results,
                                   const std::function<uint32_t()>& body) {
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  ZelUtils::printTestBanner("Start", testName, version, date, results);
  const uint32_t code = body();
  ZelUtils::printTestBanner("End", testName, version, date, results);
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return code;
}

// Turns the answer to a call that should be refused into a verdict and a code. The expected
// exception passes with 0; a normal return, received as 0, fails with notRaised; another exception
// fails with otherException. When no verdict can be given, received itself is returned, so the
// caller still sees why the call went unanswered.
TestDomainManager::Refusal TestDomainManager::refusalOf(uint32_t expected, uint32_t received,
                                                        const CommunicationWatch& watch,
                                                        uint32_t notRaised, uint32_t otherException,
                                                        CResultsString& results) {
  // Writes what came back; a code of the same exception under another name counts as it.
  const bool sameException =
      PiloCommon::instance()->checkExpectedStatus(expected, received, results) == 0;
  using Verdict = CallJudgement::Verdict;
  // A matching code alone is not enough: if the watch saw an unanswered call, the decision is left
  // to refusalVerdict.
  if (sameException && !watch.unanswered()) return {Verdict::Passed.restsOn(watch), 0};
  const Verdict verdict = CallJudgement::refusalVerdict(expected, received, watch, results);
  switch (verdict.kind()) {
    case Verdict::Kind::Passed:
      return {verdict, 0};
    case Verdict::Kind::Failed:
      return {verdict, received == 0 ? notRaised : otherException};
    case Verdict::Kind::None:
      break;
  }
  return {verdict, received};
}

// The call is judged once and the same verdict is written under each requirement, so they cannot
// disagree. The returned code is 0 only for a passed refusal.
uint32_t TestDomainManager::judgeRefusal(const std::vector<const char*>& requirements,
                                         uint32_t expected, uint32_t received,
                                         const CommunicationWatch& watch, uint32_t notRaised,
                                         uint32_t otherException, CResultsString& results) {
  const Refusal refusal = refusalOf(expected, received, watch, notRaised, otherException, results);
  for (const char* requirement : requirements)
    CallJudgement::report(results, requirement, refusal.verdict);
  return refusal.code;
}

// Returns true when the message is empty, which callers use to avoid a second warning. An empty
// message brings a warning and no error code, so it does not fail the refusal. Without an
// emptyWarning the text comes from the status table.
bool TestDomainManager::checkExceptionMessage(const char* announcement, const std::string& message,
                                              CResultsString& results, const char* emptyWarning) {
  results << CLogMsg::INF << announcement;
  if (!message.empty()) {
    results << CLogMsg::DBG
            << "Additional message from the InvalidObjectReference exception is:  " << message
            << "\n";
    return false;
  }
  if (emptyWarning)
    results << CLogMsg::WRN << emptyWarning;
  else
    LogWarningMessage(DomainManagerStatusTable::kEmptyExceptionMessage, results);
  return true;
}

uint32_t TestDomainManager::runBody(char* params, CResultsString& results,
                                    const std::function<uint32_t(CResultsString&)>& body) {
  if (checkParameterEnd(params)) return body(results);
  results << CLogMsg::ERR << "Unexpected parameters in list.\n";
  return kCoreTooManyParameters;
}

// Works on the inherited status instead of a local one, so the outcome is also left there for the
// test. A failed connection is reported as kNotInitialized whatever code it gave, and no
// requirement is then judged.
uint32_t TestDomainManager::refusedUnregistration(const std::string& id, const std::string& channel,
                                                  const char* announcement, uint32_t expected,
                                                  const char* requirement,
                                                  CResultsString& results) {
  if (initializeDomainManager(results) != 0) {
    status = DomainManagerStatusTable::kNotInitialized;
  } else {
    results << CLogMsg::INF << announcement;
    const CommunicationWatch watch;
    const uint32_t received = domainManager.unregisterFromEventChannel(id, channel, results);
    status = judgeRefusal({requirement}, expected, received, watch, kCoreNoExceptionThrown,
                          kCoreWrongException, results);
  }
  if (status != 0) LogErrorMessage(status, results);
  return status;
}

// For a registration whose outcome is in doubt, the unregistration serves as the probe: 0 shows
// that the radio held it and now no longer does, while kInvalidObjectReference or kUnregisterError
// shows that it held none. Another code settles nothing, so a warning says that the registration
// may remain.
void TestDomainManager::undoRegistrationIfMade(
    CallJudgement::Answer answer, const std::string& what,
    const std::function<uint32_t(CResultsString&)>& unregister, CResultsString& results) {
  // A call that returned, or was never made, leaves no doubt to clear up, so nothing is sent to
  // the radio.
  if (answer == CallJudgement::Answer::Returned || answer == CallJudgement::Answer::NotMade) return;
  results << CLogMsg::INF << "Undoing the registration of " << what
          << " in case the radio made it before it failed to answer.\n";
  const uint32_t code = unregister(results);
  if (code == 0)
    results << CLogMsg::INF << "The radio held the registration of " << what
            << "; it is undone.\n";
  else if (code == Codes::kInvalidObjectReference || code == Codes::kUnregisterError)
    results << CLogMsg::DBG << "The radio holds no registration of " << what << ".\n";
  else
    results << CLogMsg::WRN << "The registration of " << what
            << " may be left on the radio: its unregistration did not succeed.\n";
}

uint32_t TestDomainManager::installAndCreateApplication(const std::string& sadFile,
                                                        const std::string& applicationName,
                                                        std::string& assemblyId,
                                                        ApplicationInterface& application,
                                                        CResultsString& results) {
  CallJudgement::Answer createAnswer = CallJudgement::Answer::NotMade;
  return installAndCreateApplication(sadFile, applicationName, assemblyId, application,
                                     createAnswer, results);
}

uint32_t TestDomainManager::installAndCreateApplication(const std::string& sadFile,
                                                        const std::string& applicationName,
                                                        std::string& assemblyId,
                                                        ApplicationInterface& application,
                                                        CallJudgement::Answer& createAnswer,
                                                        CResultsString& results) {
  // Both are reset before the first step that can fail, so after an early return the caller sees
  // NotMade and an empty basis, not the outcome of an earlier creation.
  createAnswer = CallJudgement::Answer::NotMade;
  lastCreation_ = VerdictBasis();
  XMLUtilsInterface xml;
  // The id is read from the SAD before the installation, so assemblyId is already set when a later
  // step fails, and the factory can be looked up by it.
  if (const uint32_t code = xml.getSoftwareAssemblyId(sadFile, assemblyId, results)) return code;
  if (const uint32_t code = domainManager.installApplication(sadFile, results, true)) return code;
  ApplicationFactoryInterface factory;
  if (const uint32_t code = domainManager.findApplicationFactoryById(assemblyId, factory, results))
    return code;
  const CommunicationWatch creating;
  const uint32_t code = factory.create(applicationName, CF::Properties(),
                                       CF::DeviceAssignmentSequence(), application, results);
  createAnswer = CallJudgement::answerOf(code, creating);
  // The create's wrapper reads the new application's identifier only to name it in its lines (a
  // read it warns of when it fails): nothing judged of the create rests on it.
  lastCreation_ = creating.calls().without("_get_identifier");
  return code;
}

uint32_t TestDomainManager::verifyApplicationServiceName(ApplicationInterface& application,
                                                         const char* expectedServiceName,
                                                         CResultsString& results) {
  // The one element names the property asked for; the sequence needs its length before the element
  // can be written, and the value is read from the same element after the query.
  CF::Properties properties;
  properties.length(1);
  properties[0].id = "KIVO_SERVICE_NAME";
  const uint32_t code = application.query(properties, results);
  if (code != 0 || status != 0) return code;
  results << CLogMsg::DBG << "Query returned " << properties[0].value << ".\n";
  // The extracted string still belongs to the Any, so name is good only while properties lives. An
  // Any that holds no string fails the extraction and gives kAnyExtractionFailed, not a wrong
  // name.
  const char* name = nullptr;
  if (!(properties[0].value >>= name)) return DomainManagerStatusTable::kAnyExtractionFailed;
  return std::string(name) == expectedServiceName
             ? 0
             : DomainManagerStatusTable::kServiceConnectionWrong;
}

// For a search with no provoking call to name: the empty basis leaves the verdict resting on the
// search's own calls.
uint32_t TestDomainManager::reportLogSearch(CResultsString& results, const char* requirement,
                                            uint32_t code) const {
  return reportLogSearch(results, requirement, code, VerdictBasis());
}

uint32_t TestDomainManager::reportLogSearch(CResultsString& results, const char* requirement,
                                            uint32_t code, const VerdictBasis& provoked) const {
  // A missing record says something only if both the call that should have caused it and the
  // search were answered, so the two sets of calls are joined.
  VerdictBasis basis = provoked;
  basis.add(lastLogSearch_);
  return NewLogBase::reportLogSearch(code, requirement, basis, results);
}

bool TestDomainManager::reportOtherProducerId(CResultsString& results, uint32_t kept,
                                              const VerdictBasis& provoked) const {
  VerdictBasis basis = provoked;
  basis.add(lastLogSearch_);
  return NewLogBase::reportOtherProducerId(kept, basis, results);
}

void TestDomainManager::reportPrimary(CResultsString& results, const char* requirement,
                                      uint32_t code, const VerdictBasis& basis) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(code == 0).restsOn(basis));
}

// Takes a truth value where reportPrimary takes a code, so the senses are opposite: true passes
// here, while 0 passes there.
void TestDomainManager::reportHeld(CResultsString& results, const char* requirement, bool held,
                                   const VerdictBasis& basis) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(held).restsOn(basis));
}

// Without a basis the result is written directly, as passed or failed, and does not go through
// CallJudgement.
void TestDomainManager::reportPrimary(CResultsString& results, const char* requirement,
                                      uint32_t code) {
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement,
                    code == 0 ? CLogMsg::PASSED : CLogMsg::FAILED);
}

// The leading :: is needed to reach the free function. Without it the member reportPrimary would
// be chosen and held converted to a code: true would become 1 and be reported as FAILED.
void TestDomainManager::reportHeld(CResultsString& results, const char* requirement, bool held) {
  ::reportPrimary(results, requirement, held);
}

uint32_t TestDomainManager::connectToODM(EventChannelChecker& checker,
                                         KivoEvent_PushConsumer_i* consumer,
                                         CResultsString& results,
                                         const std::function<void(CResultsString&)>& leftOver) {
  return checker.reconnectToODM(consumer, results, leftOver);
}

// Returns 0 when the file system mounted at mountPoint is the station's own. The file manager's
// code for finding none becomes kFileSystemNotMounted, other lookup failures pass through
// unchanged, and a nil reference on either side counts as a different file system.
uint32_t TestDomainManager::compareMountedFileSystem(const std::string& mountPoint,
                                                     CF::FileSystem_ptr own,
                                                     CResultsString& results,
                                                     DomainManagerInterface::MountTableCheck check) {
  CF::FileSystem_var mounted;
  const uint32_t found = domainManager.findFileSystem(mountPoint, mounted, results, check);
  if (found == FileManagerStatusTable::kNoFileSystemFound) return Codes::kFileSystemNotMounted;
  if (found != 0) return found;
  try {
    if (!CORBA::is_nil(own) && !CORBA::is_nil(mounted) && own->_is_equivalent(mounted.in()))
      return 0;
  } catch (const CORBA::Exception& e) {
    // _is_equivalent may ask the objects themselves; one that does not answer tells nothing.
    results << CLogMsg::ERR << "Comparing the file systems raised " << e._name() << ".\n";
    // An unanswered comparison gets a code of its own, since it does not show which file system is
    // mounted. Another CORBA exception falls through to kOtherFileSystemAtMountPoint.
    if (CommunicationWatch::isUnanswered(e)) return kCoreSystemException;
  }
  return Codes::kOtherFileSystemAtMountPoint;
}
