/*
 * Finds a domain's log service, prepares it for a test, writes numbered records to it, searches it
 * for the records an operation should have written, and puts its settings back afterwards. The
 * lookup sets up three wrappers, for administering, producing and consuming, whose ready flags the
 * pass-through operations test. initLogService saves a setting before changing it, and
 * resetLogToPretestConditions restores what was saved. A search starts from a next-record id taken
 * before the operation; calls that merely guide it gather in notJudged_, which judgedCalls
 * subtracts from what a verdict rests on.
 */
#include "support/NewLogBase.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "support/LogRecordRules.h"
#include "wrappers/LogStatusTable.h"
#include "wrappers/PropertySetInterface.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/Wait.h"
#include "WaitScale.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

// A service name equal to this text counts as not given: its lookup by name is skipped, and a role
// left nil by that is sought in the DMD's list instead.
const char* const kEmptyParam = "Empty Param";
const char* const kAdminNotReady = "LogAdmin Interface was not initialized.";
const char* const kProducerNotReady = "LogProducer Interface was not initialized.";
const char* const kConsumerNotReady = "LogConsumer Interface was not initialized.";

// The numbers of the test records' log data, across every test of the process.
std::atomic<int32_t> logDataCounter{0};

// The wait after each record fillLog writes, so that the log keeps up.
constexpr std::chrono::milliseconds kWaitAfterRecord(50);

// A time past every record a log holds: get_record_id_from_time answers its next record's id.
const CosLwLog::LogTime kPastEveryRecord = {2147483647, 0};

// The log wrappers' codes, for a look at the log made outside a wrapper.
const WrapperFamily& logFamily() {
  static const WrapperFamily family = logWrapperFamily(nullptr, nullptr);
  return family;
}

// "-> Entering NewLogBase::<operation>" on construction, "<- Exiting ..." when it goes.
class Traced : public TraceScope {
 public:
  // The line comes from the caller, since __LINE__ written here would name this constructor for
  // each operation traced.
  Traced(const char* operation, CResultsString& results, int line)
      : TraceScope(std::string("NewLogBase::") + operation, __FILE__, line, results) {}
};

// A narrow of a reference the radio handed over; a narrow that raises counts as no such interface.
template <class Interface>
typename Interface::_ptr_type narrowed(CORBA::Object_ptr object, CResultsString& results) {
  try {
    // _narrow answers a reference that its receiver must release; the callers assign it to a _var,
    // which does so. An object of another type gives nil without raising, so both outcomes read
    // the same to them.
    return Interface::_narrow(object);
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::INF << "The narrow raised " << e._name() << ".\n";
    return Interface::_nil();
  }
}

// The forwarding of a pass-through operation: traces, the ready flag, the wrapper's call.
template <class Call>
uint32_t forward(const char* operation, bool ready, const char* notReadyLine, uint32_t notReadyCode,
                 CResultsString& results, Call call) {
  const Traced traced(operation, results, __LINE__);
  // A wrapper that was never initialised is not called: the line and the code given name the
  // missing role, and the out parameters of the operation stay as the caller had them.
  if (!ready) {
    results << CLogMsg::ERR << notReadyLine << endl;
    return notReadyCode;
  }
  return call();
}

// The lookup of one role by the name the operator gave.
struct RoleLines {
  const char* lookup;
  const char* narrowing;
  const char* failure;
};

// Fills holder from one service name. A failure is a warning and no code, because getLogInterface
// can still find the role in the DMD: it sees the failure as a nil holder. The narrowed reference
// replaces whatever holder held, and a service that is not found leaves it untouched.
template <class Interface>
void lookUpRole(DomainManagerInterface& domainManager, const std::string& name,
                const RoleLines& lines, typename Interface::_var_type& holder,
                CResultsString& results) {
  results << CLogMsg::INF << lines.lookup << name << endl;
  CORBA::Object_var service;
  if (domainManager.findService(name, service, results) != 0) {
    results << CLogMsg::WRN << lines.failure << endl;
    return;
  }
  results << CLogMsg::INF << lines.narrowing << endl;
  holder = narrowed<Interface>(service.in(), results);
  if (CORBA::is_nil(holder))
    results << CLogMsg::WRN << lines.failure << endl;
  else
    results << CLogMsg::INF << "Narrow was successful." << endl;
}

const char* const kUsePrompts = "You should use the prompts to specify Log Service names.";

// A role still nil taken from the DMD's entry of its own kind.
template <class Interface>
void takeFromList(const std::vector<LogServiceEntry>& services,
                  typename Interface::_var_type& holder, int kind, const char* role,
                  CResultsString& results) {
  if (!CORBA::is_nil(holder)) return;
  results << CLogMsg::INF << "Finding " << role << " Service in list of services." << endl;
  // Points into the list, so it is good while services is neither changed nor destroyed. A list
  // without this kind leaves the role nil for initInterfaces to report.
  const LogServiceEntry* entry = NewLogBase::findServiceOfKind(services, kind);
  if (entry == nullptr) return;
  holder = narrowed<Interface>(entry->object.in(), results);
  results << CLogMsg::WRN << "Using " << role << " <" << entry->name << "> found in DMD." << endl;
  results << CLogMsg::WRN << kUsePrompts << endl;
}

// The count and the size one role of the log shows, each read's failure named. Read after a
// record is measured, the size comes first (see getCurrentSizeAndNumRecords).
enum class ReadOrder { CountFirst, SizeFirst };

// Works on anything with getNumRecords and getCurrentSize: NewLogBase itself, the producer's
// wrapper or the consumer's. The first read that fails ends it with that read's code, and a value
// not read by then stays as the caller set it.
template <class Status>
uint32_t countAndSize(Status& log, CORBA::ULongLong& count, CORBA::ULongLong& size,
                      CResultsString& results, ReadOrder order = ReadOrder::CountFirst) {
  const auto readCount = [&]() -> uint32_t {
    const uint32_t status = log.getNumRecords(count, results);
    if (status) results << CLogMsg::ERR << "get_n_records failed.\n";
    return status;
  };
  const auto readSize = [&]() -> uint32_t {
    const uint32_t status = log.getCurrentSize(size, results);
    if (status) results << CLogMsg::ERR << "get_current_size failed.\n";
    return status;
  };
  // A record that another producer stores between the two reads shows in whichever comes second.
  // With the size first, such a record is missing from the size and present in the count, so a
  // caller comparing counts can notice it.
  if (order == ReadOrder::SizeFirst) {
    if (const uint32_t status = readSize()) return status;
    return readCount();
  }
  if (const uint32_t status = readCount()) return status;
  return readSize();
}

// Whether `found` holds for a record the log shows from startId up to its next id, read 200 at a
// time; nothing when the ids went back (a cleared log).
std::optional<bool> anyShownSince(CosLwLog::LogConsumer_ptr consumer, CosLwLog::RecordId startId,
                                  const std::function<bool(const CosLwLog::LogRecord&)>& found) {
  // The id of the record to come, so the range looked through is startId up to but not including
  // nextId: 40 and 43 mean the ids 40, 41 and 42, and equal ids mean nothing new and a plain
  // false.
  const CosLwLog::RecordId nextId = consumer->get_record_id_from_time(kPastEveryRecord);
  if (nextId < startId) return std::nullopt;
  CosLwLog::RecordId id = startId;
  for (CosLwLog::RecordId left = nextId - startId; left > 0;) {
    // With 450 ids to go the batches ask for 200, 200 and 50. retrieve_records takes id by
    // reference and moves it on, which is what makes the next batch start where this one ended.
    CORBA::ULong howMany = static_cast<CORBA::ULong>(std::min<CosLwLog::RecordId>(left, 200));
    CosLwLog::LogRecordSequence_var records = consumer->retrieve_records(id, howMany);
    // Ids may have no record behind them, so left can stay above zero with nothing more to read;
    // without this the loop would not end.
    if (records->length() == 0) return false;
    // Records are offered in the order answered, and the predicate may keep a tally between them,
    // as waitUntilRecordsShown does with the texts still missing.
    for (CORBA::ULong i = 0; i < records->length(); ++i)
      if (found(records[i])) return true;
    // left is unsigned: a log that answers more than was asked would wrap the subtraction round to
    // a huge value, so that case ends the loop.
    left = records->length() < left ? left - records->length() : 0;
  }
  return false;
}

// A read made only to tell a search where to look, answered with an exception: the log's own
// requirement on that read fails, and the search it was for is not made. The read is set apart from
// what a check rests on: the check it stopped gets no verdict, and fails nothing more.
// A call set apart from what verdicts rest on, taken back: a search that found nothing rests on
// the read that said where the new records lie.
void judgeAgain(VerdictBasis& notJudged, const RadioCall& call) {
  notJudged.calls.erase(std::remove(notJudged.calls.begin(), notJudged.calls.end(), call),
                        notJudged.calls.end());
}

void failSearchStep(uint32_t status, const char* requirement, const CommunicationWatch& watch,
                    VerdictBasis& setApart, CResultsString& results) {
  // A call that got no answer says nothing about the log's behaviour, so no requirement fails on
  // it and it is not set apart.
  if (!CallJudgement::answered(status, watch)) return;
  CallJudgement::failRefusedStep(results, requirement, status, watch);
  // From here judgedCalls leaves the refused read out, so the check it stopped does not fail a
  // second time for it.
  setApart.add(watch.calls());
}

double secondsOf(const CosLwLog::LogTime& time) {
  // 5 s and 250000000 ns become 5.25. At present-day times a double cannot keep single nanoseconds
  // apart, which does not matter to isTimeCurrent with its tolerance in seconds.
  return static_cast<double>(time.seconds) + static_cast<double>(time.nanoseconds) / 1e9;
}


}  // namespace

NewLogBase::NewLogBase() { LogStatusTable::family.registerRows(); }

NewLogBase::~NewLogBase() = default;

// ---- Finding the log service

uint32_t NewLogBase::getLogInterface(const std::string& logName, const std::string& adminName,
                                     const std::string& producerName,
                                     const std::string& consumerName, unsigned long delaySeconds) {
  CResultsString results;
  const Traced traced("getLogInterface", results, __LINE__);
  // Starts a fresh watch with the lookup; logAnswered later asks it whether a call went
  // unanswered.
  communication_.emplace();
  DomainManagerInterface domainManager;
  CosLwLog::Log_var log;
  CosLwLog::LogAdministrator_var admin;
  CosLwLog::LogProducer_var producer;
  CosLwLog::LogConsumer_var consumer;

  results << CLogMsg::INF << "Find the Domain Manager." << endl;
  if (const uint32_t status = domainManager.initializeInterface(results)) {
    results << CLogMsg::ERR << "The DomainManager interface class has not been initialized."
            << endl;
    results << CLogMsg::ERR << "Cannot proceed without all three Log interfaces." << endl;
    return status;
  }

  bool logFound = false;
  // A single Log object is tried first, as it fills all three roles at once. A failure is a
  // warning: the lookups by role below still follow.
  if (logName != kEmptyParam) {
    results << CLogMsg::INF << "Looking up Log Service with name: " << logName << endl;
    CORBA::Object_var service;
    if (domainManager.findService(logName, service, results) != 0) {
      results << CLogMsg::WRN << "Unable to narrow to Log Service type." << endl;
    } else {
      results << CLogMsg::INF << "Attempting to narrow the returned object to a Log Service type."
              << endl;
      log = narrowed<CosLwLog::Log>(service.in(), results);
      if (CORBA::is_nil(log)) {
        results << CLogMsg::WRN << "Unable to narrow to Log Service type." << endl;
      } else {
        results << CLogMsg::INF << "Narrow was successful." << endl;
        // Log is also an administrator, a producer and a consumer. Each _var releases its
        // reference when it goes, so each needs one of its own; assigning log.in() without the
        // duplicate would release the same reference more than once.
        admin = CosLwLog::LogAdministrator::_duplicate(log.in());
        producer = CosLwLog::LogProducer::_duplicate(log.in());
        consumer = CosLwLog::LogConsumer::_duplicate(log.in());
        logFound = true;
      }
    }
  }

  if (!logFound) {
    if (adminName != kEmptyParam)
      lookUpRole<CosLwLog::LogAdministrator>(
          domainManager, adminName,
          {"Looking up LogAdmin Service with name: ",
           "Attempting to narrow the returned object to a LogAdmin Service type.",
           "Unable to narrow to LogAdmin Service type."},
          admin, results);
    if (producerName != kEmptyParam)
      lookUpRole<CosLwLog::LogProducer>(
          domainManager, producerName,
          {"Looking up LogProducer Service with name: ",
           "Attempting to narrow the returned object to a LogProducer Service type.",
           "Unable to narrow to LogProducer Service type."},
          producer, results);
    if (consumerName != kEmptyParam)
      lookUpRole<CosLwLog::LogConsumer>(
          domainManager, consumerName,
          {"Looking up LogConsumer Service with name: ",
           "Attempting to narrow the returned object to a LogConsumer Service type.",
           "Unable to narrow to LogConsumer Service type."},
          consumer, results);
  }

  // One nil role is enough to ask the DMD, and getNeededServices fills only the roles still nil,
  // so a mix of named and listed services is possible.
  if (CORBA::is_nil(admin) || CORBA::is_nil(producer) || CORBA::is_nil(consumer)) {
    results << CLogMsg::INF << "Finding DomainManager Log services." << endl;
    std::vector<LogServiceEntry> services;
    if (domainManager.findDMDLogServices(services, results) != 0) {
      results << CLogMsg::WRN << "Unable to access the DMD." << endl;
    } else {
      results << CLogMsg::INF << "Getting needed services from the list." << endl;
      getNeededServices(services, log, admin, producer, consumer);
    }
  }

  results << CLogMsg::INF << "Initializing interfaces." << endl;
  // Called even when roles are still nil: initInterfaces is what turns a missing role into its
  // code, and the roles that were found are still initialised.
  const uint32_t status = initInterfaces(admin, producer, consumer, delaySeconds);
  if (status != 0)
    results << CLogMsg::ERR << "Cannot proceed without all three Log interfaces." << endl;
  else
    results << CLogMsg::INF << "Successfully obtained all three Log services." << endl;
  return status;
}

void NewLogBase::getNeededServices(std::vector<LogServiceEntry>& services, CosLwLog::Log_var& log,
                                   CosLwLog::LogAdministrator_var& admin,
                                   CosLwLog::LogProducer_var& producer,
                                   CosLwLog::LogConsumer_var& consumer) {
  CResultsString results;
  const Traced traced("getNeededServices", results, __LINE__);
  if (!CORBA::is_nil(admin) && !CORBA::is_nil(producer) && !CORBA::is_nil(consumer)) return;

  // A whole Log from the list is preferred over three separate services. Its entry serves the
  // roles still nil and the search ends there; otherwise the entries by role are looked at.
  if (CORBA::is_nil(log)) {
    results << CLogMsg::INF << "Finding Log Service in list of services." << endl;
    if (const LogServiceEntry* entry = findServiceOfKind(services, LogServiceEntry::kLog)) {
      results << CLogMsg::INF << "Narrowing returned object to Log service" << endl;
      log = narrowed<CosLwLog::Log>(entry->object.in(), results);
      if (CORBA::is_nil(admin)) {
        admin = narrowed<CosLwLog::LogAdministrator>(entry->object.in(), results);
        results << CLogMsg::WRN << "Using Log <" << entry->name << "> found in DMD as LogAdmin."
                << endl;
      }
      if (CORBA::is_nil(producer)) {
        producer = narrowed<CosLwLog::LogProducer>(entry->object.in(), results);
        results << CLogMsg::WRN << "Using Log <" << entry->name << "> found in DMD as LogProducer."
                << endl;
      }
      if (CORBA::is_nil(consumer)) {
        consumer = narrowed<CosLwLog::LogConsumer>(entry->object.in(), results);
        results << CLogMsg::WRN << "Using Log <" << entry->name << "> found in DMD as LogConsumer."
                << endl;
      }
      results << CLogMsg::WRN << kUsePrompts << endl;
      return;
    }
    results << CLogMsg::INF << "Could not find Log Service in DMD." << endl;
  }

  takeFromList<CosLwLog::LogAdministrator>(services, admin, LogServiceEntry::kLogAdministrator,
                                           "LogAdmin", results);
  takeFromList<CosLwLog::LogProducer>(services, producer, LogServiceEntry::kLogProducer,
                                      "LogProducer", results);
  takeFromList<CosLwLog::LogConsumer>(services, consumer, LogServiceEntry::kLogConsumer,
                                      "LogConsumer", results);
}

const LogServiceEntry* NewLogBase::findServiceOfKind(const std::vector<LogServiceEntry>& services,
                                                     int kind) {
  // The first entry of the kind wins when several are listed. The pointer answered belongs to the
  // vector.
  for (const LogServiceEntry& entry : services)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

uint32_t NewLogBase::initInterfaces(CosLwLog::LogAdministrator_var admin,
                                    CosLwLog::LogProducer_var producer,
                                    CosLwLog::LogConsumer_var consumer,
                                    unsigned long delaySeconds) {
  CResultsString results;
  const Traced traced("initInterfaces", results, __LINE__);
  // Each failure's text is written once: the one the lookup ends with by its caller, which
  // pushes it, the others here.
  std::vector<uint32_t> failures;
  // Handles one role of three different holder and wrapper types, hence the auto parameters. A
  // failure is collected, not returned, so that one missing role does not keep the others from
  // being initialised or reported.
  const auto initialize = [&](auto& holder, auto& wrapper, bool& ready, const char* role,
                              uint32_t missingCode) {
    if (CORBA::is_nil(holder)) {
      failures.push_back(missingCode);
      return;
    }
    results << CLogMsg::INF << "Initializing the " << role << " interface." << endl;
    // The ready flag goes up only after the wrapper took the reference; the pass-through
    // operations below test that flag before they touch the wrapper.
    const uint32_t code = wrapper.initializeInterface(holder, results);
    if (code == 0) {
      ready = true;
    } else {
      results << CLogMsg::ERR << "Unable to initialize " << role << "Interface." << endl;
      failures.push_back(code);
    }
  };
  initialize(admin, logAdmin, adminReady, "LogAdmin", Codes::kNoLogAdmin);
  initialize(producer, logProducer, producerReady, "LogProducer", Codes::kNoLogProducer);
  initialize(consumer, logConsumer, consumerReady, "LogConsumer", Codes::kNoLogConsumer);
  // setDelay reaches all three wrappers, so it waits until each of them is initialised.
  if (adminReady && producerReady && consumerReady) {
    // Only the warnings and the wrappers' new delay remain of this.
    TestStatus delayStatus;
    setDelay(delaySeconds, delayStatus);
  }
  if (failures.empty()) return 0;
  // With failures for the administrator and the consumer, the administrator's text is written here
  // and the consumer's code is answered. The bound is written as i + 1 < size so that nothing is
  // subtracted from an unsigned size.
  for (std::size_t i = 0; i + 1 < failures.size(); ++i) LogErrorMessage(failures[i], results);
  return failures.back();
}

void NewLogBase::setDelay(unsigned long seconds, TestStatus& status) {
  logAdmin.setDelay(seconds, status);
  logProducer.setDelay(seconds, status);
  logConsumer.setDelay(seconds, status);
}

// ---- Preparing the log and putting it back

uint32_t NewLogBase::initLogService(CResultsString& results) {
  const Traced traced("initLogService", results, __LINE__);
  if (!adminReady) {
    results << CLogMsg::ERR << kAdminNotReady << endl;
    return Codes::kLogAdminNotReady;
  }
  CosLwLog::AdministrativeState state;
  // Each setting is read and saved before it is changed, and its saved flag goes up only after a
  // read that succeeded: a failure on the way leaves resetLogToPretestConditions knowing which
  // values it may put back.
  if (const uint32_t status = logAdmin.getAdministrativeState(state, results)) return status;
  savedAdminState = state;
  adminStateSaved = true;
  if (state == testAdminState) {
    results << CLogMsg::DBG
            << "Log's Administrative State is already UNLOCKED. No need to change.\n";
  } else {
    results << CLogMsg::DBG << "Set the Log Service administrative state to UNLOCKED.\n";
    // Must precede the availability check: the off-duty status changes with the unlock, so reading
    // it first would judge the log in its locked state.
    if (const uint32_t status = logAdmin.setAdministrativeState(testAdminState, results))
      return status;
  }

  results << CLogMsg::DBG << "Retrieving the Log Service availability status.\n";
  CosLwLog::AvailabilityStatus availability;
  {
    // Off duty moves with no record; it moves with the unlock, which a log may show late.
    LogDelay::Search search = searchOfNewRecords();
    // No unlock was made, so no late change can be on its way and the delay would be lost time.
    if (state == testAdminState) search.skipWait();
    if (const uint32_t status = logAdmin.getAvailabilityStatus(availability, results))
      return status;
  }
  offDuty = availability.off_duty;
  if (offDuty) {
    results << CLogMsg::WRN << "Log Service is off duty, unable to do further testing.\n";
    return Codes::kOffDuty;
  }

  CosLwLog::LogFullAction action;
  if (const uint32_t status = logAdmin.getLogFullAction(action, results)) return status;
  savedFullAction = action;
  fullActionSaved = true;
  if (action == testFullAction) {
    results << CLogMsg::DBG << "Log already set to WRAP.  No action needed.\n";
  } else if (const uint32_t status = logAdmin.setLogFullAction(testFullAction, results)) {
    return status;
  }
  return setRequiredMaxSize(results);
}

uint32_t NewLogBase::setRequiredMaxSize(CResultsString& results) {
  const Traced traced("setRequiredMaxSize", results, __LINE__);
  if (!adminReady) {
    results << CLogMsg::ERR << kAdminNotReady << endl;
    return Codes::kLogAdminNotReady;
  }
  results << CLogMsg::DBG << "Retrieve the Log Service maximum size\n";
  CORBA::ULongLong size = 0;
  if (const uint32_t status = logAdmin.getMaxSize(size, results)) return status;
  savedMaxSize = size;
  maxSizeSaved = true;
  // The maximum is raised when it is too small and otherwise left: with a test size of 1000, a log
  // at 5000 stays at 5000 and a log at 400 goes to 1000. The old value is saved in both cases, so
  // the clean-up compares against it either way.
  if (size >= testMaxSize) {
    results << CLogMsg::DBG << "Current max size (" << size
            << ") exceeds default size for log testing.\n";
    return 0;
  }
  results << CLogMsg::DBG << "Set the Log Service maximum size to " << testMaxSize << "\n";
  return logAdmin.setMaxSize(testMaxSize, results);
}

uint32_t NewLogBase::readLogServiceNames(std::string& logName, std::string& logAdminName,
                                         std::string& logProducerName, std::string& logConsumerName,
                                         CResultsString& results) {
  // The names are read in the order of the table and the consumer's after them. A name that cannot
  // be read gets a line and the reading goes on, so that the later names are still read.
  const struct {
    std::string* value;
    const char* missing;
  } names[] = {
      {&logName, "Error retrieving Log Service name parameter."},
      {&logAdminName, "Error retrieving LogAdmin Service name parameter."},
      {&logProducerName, "Error retrieving LogProducer Service name parameter."},
  };
  for (const auto& name : names)
    if (getStringParameter(*name.value, nullptr) != 0)
      results << CLogMsg::ERR << name.missing << endl;
  // The code answered is this read's alone; a failure of the three before shows in the results.
  const uint32_t code = getStringParameter(logConsumerName, nullptr);
  if (code != 0)
    results << CLogMsg::ERR << "Error retrieving LogConsumer Service name parameter." << endl;
  return code;
}

uint32_t NewLogBase::prepareLogServiceFor(PropertySetInterface& producer,
                                          const std::string& logName,
                                          const std::string& logAdminName,
                                          const std::string& logProducerName,
                                          const std::string& logConsumerName,
                                          unsigned long logServiceDelay, CResultsString& results) {
  results << CLogMsg::INF << "Attempting to get the Log Service Interface\n";
  uint32_t code =
      getLogInterface(logName, logAdminName, logProducerName, logConsumerName, logServiceDelay);
  // Each step needs the one before: the wrappers come from the lookup, and initLogService works
  // through the administrator's. The first code other than 0 ends the preparation and is answered.
  if (code != 0) {
    results << CLogMsg::INF << "Log Service Interface not found.\n";
    return code;
  }
  results << CLogMsg::INF << "Found Log Service Interface.\n"
          << "Verify the Log Service is ready to use.\n";
  if ((code = initLogService(results)) != 0) return code;
  results << CLogMsg::INF << "Log Service is ready to use.\n";
  code = producer.addProducerLogLevel(kFailureAlarm, results);
  if (code == 0) code = producer.addProducerLogLevel(kAdministrativeEvent, results);
  return code;
}

void NewLogBase::resetLogToPretestConditions() {
  CResultsString results;
  const Traced traced("resetLogToPretestConditions", results, __LINE__);
  if (!adminReady) {
    results << CLogMsg::ERR << kAdminNotReady << endl;
    return;
  }
  if (offDuty) {
    results << CLogMsg::DBG << "Test not run.  Log Service is offDuty.\n";
    return;
  }
  // The clean-up answers no code: a failure becomes a warning and the next setting is still tried,
  // so one refusal does not leave the others as the test set them.
  const auto warn = [&results](uint32_t code, const char* line) {
    LogWarningMessage(code, results);
    results << CLogMsg::WRN << line;
  };

  // A setting that cannot be read back now is set all the same: the test changed it, and a
  // radio that cannot show it may still hold it.
  if (adminStateSaved) {
    CosLwLog::AdministrativeState state;
    const uint32_t read = logAdmin.getAdministrativeState(state, results);
    if (read != 0) warn(read, "Log getAdministrativeState failed during cleanup.\n");
    // The read's code is tested first, as state holds a value only after a read that succeeded. A
    // failed read falls through to the set, and equal values spare it.
    if (read == 0 && state == savedAdminState) {
      results << CLogMsg::DBG << "Log Admin State was not changed for this test.\n";
    } else if (const uint32_t set = logAdmin.setAdministrativeState(savedAdminState, results)) {
      warn(set, "Log setAdministrativeState failed during cleanup.\n");
    }
  }

  if (fullActionSaved) {
    CosLwLog::LogFullAction action;
    const uint32_t read = logAdmin.getLogFullAction(action, results);
    if (read != 0) warn(read, "Log getLogFullAction failed during cleanup.\n");
    if (read == 0 && action == savedFullAction) {
      results << CLogMsg::DBG << "LogFull Action was not changed for this test.\n";
    } else if (const uint32_t set = logAdmin.setLogFullAction(savedFullAction, results)) {
      warn(set, "Log setLogFullAction failed during cleanup.\n");
    }
  }

  if (maxSizeSaved) {
    CORBA::ULongLong size = 0;
    const uint32_t read = logAdmin.getMaxSize(size, results);
    if (read != 0) warn(read, "Log getMaxSize failed during cleanup.\n");
    if (read == 0 && size == savedMaxSize) {
      results << CLogMsg::DBG
              << "Restore max size and current max size are the same.  No changes needed.\n";
    } else {
      // A log that now holds more than the old maximum keeps the larger one.
      // A size that cannot be read does not keep the old maximum from being put back.
      CORBA::ULongLong current = 0;
      const CommunicationWatch sizeRead;
      const uint32_t sized = logAdmin.getCurrentSize(current, results);
      CallJudgement::warnPassedOver(results, "The log's current size", "get_current_size", sized,
                                    sizeRead);
      // With 5000 in the log and an old maximum of 4000 the larger maximum stays; with 3000 in it
      // the old one is put back, and so it is when the size could not be read.
      const bool holdsMore = sized == 0 && current > savedMaxSize;
      if (!holdsMore) {
        if (const uint32_t set = logAdmin.setMaxSize(savedMaxSize, results))
          warn(set, "Log setMaxSize failed during cleanup.\n");
      }
    }
  }
}

// ---- Pass-through operations

uint32_t NewLogBase::setMaxSize(CORBA::ULongLong size, CResultsString& results) {
  // Settings are changed through the administrator's wrapper, records written through the
  // producer's and values read through the consumer's, so each group below depends on one ready
  // flag. The lambdas capture by reference and are called before forward returns, so the
  // parameters outlive them.
  return forward("setMaxSize", adminReady, kAdminNotReady, Codes::kLogAdminNotReady, results,
                 [&] { return logAdmin.setMaxSize(size, results); });
}

uint32_t NewLogBase::setLogFullAction(CosLwLog::LogFullAction action, CResultsString& results) {
  return forward("setLogFullAction", adminReady, kAdminNotReady, Codes::kLogAdminNotReady, results,
                 [&] { return logAdmin.setLogFullAction(action, results); });
}

uint32_t NewLogBase::setAdministrativeState(CosLwLog::AdministrativeState state,
                                            CResultsString& results) {
  return forward("setAdministrativeState", adminReady, kAdminNotReady, Codes::kLogAdminNotReady,
                 results, [&] { return logAdmin.setAdministrativeState(state, results); });
}

uint32_t NewLogBase::clearLog(CResultsString& results) {
  return forward("clearLog", adminReady, kAdminNotReady, Codes::kLogAdminNotReady, results,
                 [&] { return logAdmin.clearLog(results); });
}

uint32_t NewLogBase::destroy(CResultsString& results) {
  return forward("destroy", adminReady, kAdminNotReady, Codes::kLogAdminNotReady, results,
                 [&] { return logAdmin.destroy(results); });
}

uint32_t NewLogBase::writeRecords(CosLwLog::ProducerLogRecordSequence records,
                                  CResultsString& results) {
  return forward("writeRecords", producerReady, kProducerNotReady, Codes::kLogProducerNotReady,
                 results, [&] { return logProducer.writeRecords(records, results); });
}

uint32_t NewLogBase::writeRecord(CosLwLog::ProducerLogRecord record, CResultsString& results) {
  return forward("writeRecord", producerReady, kProducerNotReady, Codes::kLogProducerNotReady,
                 results, [&] { return logProducer.writeRecord(record, results); });
}

uint32_t NewLogBase::getRecordIdFromTime(const CosLwLog::LogTime& fromTime, CosLwLog::RecordId& id,
                                         CResultsString& results) {
  return forward("getRecordIdFromTime", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results,
                 [&] { return logConsumer.getRecordIdFromTime(fromTime, id, results); });
}

uint32_t NewLogBase::retrieveRecords(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                     CosLwLog::LogRecordSequence_var& records,
                                     CResultsString& results) {
  // currentId and howMany go both ways: the wrapper moves the id to where the next retrieval
  // continues and leaves in howMany the number answered. The walks below depend on that, and set
  // howMany again before each batch.
  return forward("retrieveRecords", consumerReady, kConsumerNotReady, Codes::kLogConsumerNotReady,
                 results,
                 [&] { return logConsumer.retrieveRecords(currentId, howMany, records, results); });
}

uint32_t NewLogBase::retrieveRecordsByLevel(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                            CosLwLog::LogLevelSequence levels,
                                            CosLwLog::LogRecordSequence_var& records,
                                            CResultsString& results) {
  return forward("retrieveRecordsByLevel", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results, [&] {
                   return logConsumer.retrieveRecordsByLevel(currentId, howMany, levels, records,
                                                             results);
                 });
}

uint32_t NewLogBase::retrieveRecordsByProducerName(CosLwLog::RecordId& currentId,
                                                   CORBA::ULong& howMany, CosLwLog::StringSeq names,
                                                   CosLwLog::LogRecordSequence_var& records,
                                                   CResultsString& results) {
  return forward("retrieveRecordsByProducerName", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results, [&] {
                   return logConsumer.retrieveRecordsByProducerName(currentId, howMany, names,
                                                                    records, results);
                 });
}

uint32_t NewLogBase::retrieveRecordsByProducerId(CosLwLog::RecordId& currentId,
                                                 CORBA::ULong& howMany, CosLwLog::StringSeq ids,
                                                 CosLwLog::LogRecordSequence_var& records,
                                                 CResultsString& results) {
  return forward("retrieveRecordsByProducerId", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results, [&] {
                   return logConsumer.retrieveRecordsByProducerId(currentId, howMany, ids, records,
                                                                  results);
                 });
}

uint32_t NewLogBase::getMaxSize(CORBA::ULongLong& size, CResultsString& results) {
  return forward("getMaxSize", consumerReady, kConsumerNotReady, Codes::kLogConsumerNotReady,
                 results, [&] { return logConsumer.getMaxSize(size, results); });
}

uint32_t NewLogBase::getCurrentSize(CORBA::ULongLong& size, CResultsString& results) {
  return forward("getCurrentSize", consumerReady, kConsumerNotReady, Codes::kLogConsumerNotReady,
                 results, [&] { return logConsumer.getCurrentSize(size, results); });
}

uint32_t NewLogBase::getNumRecords(CORBA::ULongLong& count, CResultsString& results) {
  return forward("getNumRecords", consumerReady, kConsumerNotReady, Codes::kLogConsumerNotReady,
                 results, [&] { return logConsumer.getNumRecords(count, results); });
}

uint32_t NewLogBase::getLogFullAction(CosLwLog::LogFullAction& action, CResultsString& results) {
  return forward("getLogFullAction", consumerReady, kConsumerNotReady, Codes::kLogConsumerNotReady,
                 results, [&] { return logConsumer.getLogFullAction(action, results); });
}

uint32_t NewLogBase::getAvailabilityStatus(CosLwLog::AvailabilityStatus& status,
                                           CResultsString& results) {
  return forward("getAvailabilityStatus", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results,
                 [&] { return logConsumer.getAvailabilityStatus(status, results); });
}

uint32_t NewLogBase::getAvailabilityStatusOnceShown(
    const std::function<bool(const CosLwLog::AvailabilityStatus&)>& expected,
    CosLwLog::AvailabilityStatus& status, CResultsString& results) {
  // Waits for a log that shows a change late: the look ends the wait as soon as expected holds,
  // and otherwise the delay runs out. A look the log left unanswered ends it with that code, and
  // status is not filled.
  LogDelay::Search search = searchOfNewRecords();
  if (const uint32_t unanswered =
          waitUntilShown(search, results, [&](CosLwLog::LogConsumer_ptr consumer) {
            return expected(consumer->get_availability_status());
          }).unanswered)
    return unanswered;
  // Read again through the wrapper, as the look's own answer is dropped and its calls carry no
  // verdict. The status answered may still not be the expected one: that is for the caller to
  // judge.
  return getAvailabilityStatus(status, results);
}

uint32_t NewLogBase::getAdministrativeState(CosLwLog::AdministrativeState& state,
                                            CResultsString& results) {
  return forward("getAdministrativeState", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results,
                 [&] { return logConsumer.getAdministrativeState(state, results); });
}

uint32_t NewLogBase::getOperationalState(CosLwLog::OperationalState& state,
                                         CResultsString& results) {
  return forward("getOperationalState", consumerReady, kConsumerNotReady,
                 Codes::kLogConsumerNotReady, results,
                 [&] { return logConsumer.getOperationalState(state, results); });
}

// ---- Test records

void NewLogBase::buildTestRecordValues(std::string& recordProducerId,
                                       std::string& recordProducerName, CosLwLog::LogLevel& level,
                                       std::string& logData, CResultsString& /*results*/) {
  // The values test records are built from, in one place so that fillLog, buildTestRecord and
  // retrievalAlters write records that othersWrote recognises by the same id and name.
  recordProducerId = producerId;
  recordProducerName = producerName;
  level = 10;
  // Comes after the level, which the text names. Two calls give two different texts, so a record
  // can be told from the others by its text.
  buildLogData(logData, level);
}

CosLwLog::ProducerLogRecord NewLogBase::buildTestRecord(CResultsString& results) {
  std::string recordProducerId, recordProducerName, logData;
  CosLwLog::LogLevel level = 0;
  buildTestRecordValues(recordProducerId, recordProducerName, level, logData, results);
  CosLwLog::ProducerLogRecord record;
  // c_str() is const, so the record's string members take copies, which outlive the local strings
  // they come from.
  record.producerId = recordProducerId.c_str();
  record.producerName = recordProducerName.c_str();
  record.level = level;
  record.logData = logData.c_str();
  return record;
}

uint32_t NewLogBase::getNumRecordsAndCurrentSize(CORBA::ULongLong& count, CORBA::ULongLong& size,
                                                 CResultsString& results) {
  return countAndSize(*this, count, size, results);
}

uint32_t NewLogBase::getCurrentSizeAndNumRecords(CORBA::ULongLong& size, CORBA::ULongLong& count,
                                                 CResultsString& results) {
  return countAndSize(*this, count, size, results, ReadOrder::SizeFirst);
}

CORBA::ULongLong NewLogBase::getDesiredMaxSize(CORBA::ULongLong /*sizeOfOneRecord*/) {
  // A fixed size, whatever one record takes; ensureMaxSizeLargeEnough hands over its measure all
  // the same.
  return testMaxSize;
}

void NewLogBase::buildLogData(std::string& logData, CosLwLog::LogLevel level) {
  // The increment is atomic and gives the new value, so two threads cannot get the same number and
  // the first text of the process ends in <0001>. Past 9999 the number simply grows wider: 10000
  // gives <10000>, and 16 characters hold the widest 32-bit value.
  const int32_t number = ++logDataCounter;
  char counter[16];
  std::snprintf(counter, sizeof counter, "%04d", number);
  logData = "This is a test message at level " + logLevelToString(level) + "<" + counter + ">";
}

uint32_t NewLogBase::writeLogRecord(std::string recordProducerId, std::string recordProducerName,
                                    CosLwLog::LogLevel level, const std::string& logData) {
  return writeLogRecords(std::move(recordProducerId), std::move(recordProducerName), level,
                         std::vector<std::string>{logData});
}

uint32_t NewLogBase::writeLogRecords(std::string recordProducerId, std::string recordProducerName,
                                     CosLwLog::LogLevel level,
                                     const std::vector<std::string>& logData) {
  CResultsString results;
  const Traced traced("writeLogRecords", results, __LINE__);
  if (!producerReady) {
    results << CLogMsg::ERR << kProducerNotReady << endl;
    return Codes::kLogProducerNotReady;
  }
  CosLwLog::ProducerLogRecordSequence records;
  // length() makes the entries, so it must come before they are filled. An empty list of texts
  // still makes the call, with an empty sequence.
  records.length(static_cast<CORBA::ULong>(logData.size()));
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    records[i].producerId = recordProducerId.c_str();
    records[i].producerName = recordProducerName.c_str();
    records[i].level = level;
    records[i].logData = logData[i].c_str();
  }
  // The wrapper's own code is replaced by one code for a failed write; what went wrong stays in
  // the results.
  return logProducer.writeRecords(records, results) != 0 ? Codes::kWriteRecordFailed : 0;
}

uint32_t NewLogBase::fillLog(CORBA::ULongLong target, CResultsString& results) {
  const Traced traced("fillLog", results, __LINE__);
  if (!consumerReady || !producerReady) {
    results << CLogMsg::ERR << "LogConsumer or LogProducer Interface was not initialized." << endl;
    return Codes::kLogConsumerNotReady;
  }
  results << CLogMsg::DBG << "Filling the log.\n";
  results << CLogMsg::DBG << "Target size is " << target << ".\n";

  // A probe writes one record to learn what it adds; until one has, at most this many passes.
  constexpr CORBA::ULongLong kPassesWithoutMeasure = 10;
  // The filling alternates between a probe, one record whose growth is measured, and a batch sized
  // by that measure. Target 10000, 20 records, size 4000: a probe brings 4100, so one record takes
  // 100; (10000 - 4100) / 100 is 59, less 2 is 57, and the size becomes 9800. A second probe gives
  // 9900, one more record 10000, and the loop ends.
  CORBA::ULongLong probeCount = 0, previousSize = 0, size = 0, passes = 0;
  // The records the pass before wrote, by their texts, and the log's next id and count before them.
  std::vector<std::string> written;
  CosLwLog::RecordId writtenFrom = 0;
  CORBA::ULongLong writtenBefore = 0;
  CORBA::ULongLong mostPasses = kPassesWithoutMeasure;
  bool measured = false;
  // The size the log shows once it holds what the pass before wrote.
  CORBA::ULongLong recordSize = 0, grownTo = 0;
  for (;;) {
    // Bounds the loop when the size stops growing, as in a log that wraps below the target or
    // whose measure is disturbed again and again.
    if (++passes > mostPasses) {
      results << CLogMsg::ERR << "The log did not reach " << target << " in " << mostPasses
              << " passes.\n";
      return Codes::kTestSetUpFailed;
    }
    CORBA::ULongLong count = 0;
    {
      // The first pass reads what the log holds once all that came before is in; each pass after
      // reads it as soon as the log shows the records the pass before wrote.
      LogDelay::Search search = searchOfNewRecords();
      if (passes > 1) {
        // Waits for three things: the texts written, a count of writtenBefore plus their number,
        // and a size of at least grownTo, asked as more than grownTo - 1. If the delay runs out
        // first, the reads below take the log as it is.
        const Shown seen = waitUntilRecordsShown(search, results, writtenFrom, written,
                                                 writtenBefore + written.size(), grownTo - 1);
        if (seen.unanswered) return seen.unanswered;
      }
      if (const uint32_t status = countAndSize(logConsumer, count, size, results)) return status;
      // The next id marks where the records of this pass will start. It is read after the count
      // and only when the target is not yet reached.
      if (size < target)
        if (const uint32_t status = getLastRecordId(writtenFrom, results)) return status;
    }
    results << CLogMsg::DBG << "Current size is " << size << ".\n";

    CORBA::ULongLong toWrite = 0;
    if (size < target) {
      // A measure counts only when exactly the probe was added: from 20 records to 21. At 22
      // somebody else wrote too, and at 20 a record was dropped or is not shown yet, so another
      // probe is made. A probe into an empty log leaves probeCount at 0 and is repeated as well.
      if (probeCount != 0 && count == probeCount + 1) {
        // The log may shrink under WRAP, so the growth is taken signed.
        const long long growth =
            static_cast<long long>(size) - static_cast<long long>(previousSize);
        // Also keeps the division by recordSize below from dividing by zero.
        if (growth <= 0) {
          results << CLogMsg::ERR << "One record changed the log's size by " << growth
                  << "; the log cannot be filled.\n";
          return Codes::kTestSetUpFailed;
        }
        recordSize = static_cast<CORBA::ULongLong>(growth);
        // The first measure sets the bound: as many passes as records would fill the log, and
        // ten more.
        if (!measured) mostPasses = std::max(passes, target / recordSize + kPassesWithoutMeasure);
        measured = true;
        // Rounded down and then shortened by a margin, 2, 10 or 100 by its size, so that a batch
        // stays short of the target and the last steps go record by record. A gap smaller than one
        // record gives 0: nothing is written, and the next pass probes and crosses the target.
        toWrite = (target - size) / recordSize;
        if (toWrite > 1000)
          toWrite -= 100;
        else if (toWrite > 100)
          toWrite -= 10;
        else if (toWrite > 2)
          toWrite -= 2;
        // Ends the measure, so the next pass starts with a new probe and a batch's growth is not
        // taken for that of one record.
        probeCount = 0;
      } else {
        toWrite = 1;
        probeCount = count;
      }
    }
    previousSize = size;
    results << CLogMsg::DBG << "Writing " << toWrite << " record" << (toWrite == 1 ? "" : "s")
            << ".\n";
    // The loop's one successful end, placed after the lines are written, which then show 0 records
    // to write. A log already at the target leaves here on the first pass.
    if (size >= target) break;
    writtenBefore = count;
    // For a batch of 57 at 100 each from 4100 the log should show 9800. For a single record the
    // bound is one more than the old size, so any growth will do, since a record's size may not be
    // known yet.
    grownTo = size + (toWrite > 1 && recordSize != 0 ? toWrite * recordSize : 1);
    written.clear();
    for (CORBA::ULongLong i = 0; i < toWrite; ++i) {
      std::string recordProducerId, recordProducerName, logData;
      CosLwLog::LogLevel level = 0;
      buildTestRecordValues(recordProducerId, recordProducerName, level, logData, results);
      if (const uint32_t status =
              writeLogRecord(recordProducerId, recordProducerName, level, logData)) {
        results << CLogMsg::ERR << "writeLogRecord failed.\n";
        return status;
      }
      written.push_back(logData);
      std::this_thread::sleep_for(scaledWait(kWaitAfterRecord));
    }
  }
  results << CLogMsg::DBG << "Final size is " << size << ".\n";
  return 0;
}

uint32_t NewLogBase::determineSizeOneRecord(CORBA::ULongLong& size, CResultsString& results,
                                            RecordMeasure measure) {
  const Traced traced("determineSizeOneRecord", results, __LINE__);
  if (!producerReady) {
    results << CLogMsg::ERR << kProducerNotReady << endl;
    return Codes::kLogProducerNotReady;
  }
  // 0 stands for no measure. Ten attempts that all fail leave it so while the status answered is
  // 0, so a caller must look at size as well.
  size = 0;
  for (int attempt = 1; attempt <= 10; ++attempt) {
    results << CLogMsg::DBG << "Determining size of one record "
            << "(attempt " << attempt << ").\n";
    const CosLwLog::ProducerLogRecord record = buildTestRecord(results);
    CORBA::ULongLong countBefore = 0, sizeBefore = 0, sizeAfter = 0, countAfter = 0;
    CosLwLog::RecordId nextId = 0;
    {
      // One look at what the log holds once all that came before is in.
      const LogDelay::Search search = searchOfNewRecords();
      // Both pairs of readings go through the producer's wrapper, so the measure can be taken
      // without a consumer.
      if (const uint32_t status = countAndSize(logProducer, countBefore, sizeBefore, results))
        return status;
      if (consumerReady)
        if (const uint32_t status = getLastRecordId(nextId, results)) return status;
    }
    if (const uint32_t status = logProducer.writeRecord(record, results)) {
      results << CLogMsg::ERR << "write_record failed.\n";
      return status;
    }
    {
      // Read as soon as the log shows the record; without a consumer to look through, after the
      // whole delay.
      LogDelay::Search search = searchOfNewRecords();
      if (consumerReady) {
        // The wait needs the text at or after nextId, one record more than before and a larger
        // size. In a log that evicts as it stores, the count may stay the same; the delay then
        // runs out and the test below turns the attempt down.
        const Shown seen =
            waitUntilRecordsShown(search, results, nextId, {std::string(record.logData.in())},
                                  countBefore + 1, sizeBefore);
        if (seen.unanswered) return seen.unanswered;
      }
      // Size first, then count: the two counts bracket the two sizes, so a record of another
      // producer stored between the readings shows in the count and the measure is not taken.
      if (const uint32_t status =
              countAndSize(logProducer, countAfter, sizeAfter, results, ReadOrder::SizeFirst))
        return status;
    }
    // Under WRAP a full log evicts as it stores, so only a record that made it grow is measured.
    const bool stored = measure == RecordMeasure::Exact ? countAfter == countBefore + 1
                                                        : countAfter > countBefore;
    // From 7 records and 700 to 8 and 800 the measure is 100 either way. From 7 and 700 to 9 and
    // 900, Exact tries again, while AtMost accepts 200 as an upper bound. A size that did not grow
    // is refused for both, which also keeps the unsigned subtraction from wrapping.
    if (!stored || sizeAfter <= sizeBefore) {
      results << CLogMsg::DBG << "Unable to determine size of a test record.  "
              << "Record(s) from outside source may also have "
              << "been written.\n";
    } else {
      size = sizeAfter - sizeBefore;
      results << CLogMsg::DBG << "Size of one record is "
              << (countAfter == countBefore + 1 ? "" : "at most ") << size << ".\n";
      return 0;
    }
  }
  results << CLogMsg::ERR << "Failed to determine size of a single record.\n";
  return 0;
}

uint32_t NewLogBase::ensureMaxSizeLargeEnough(CResultsString& results) {
  const Traced traced("ensureMaxSizeLargeEnough", results, __LINE__);
  if (!adminReady) {
    results << CLogMsg::ERR << kAdminNotReady << endl;
    return Codes::kLogAdminNotReady;
  }
  results << CLogMsg::DBG << "Verifying max size is large enough.\n";
  CORBA::ULongLong recordSize = 0;
  // An upper bound is enough to size a log by: too large a measure can only ask for more room.
  // AtMost therefore also succeeds while other producers write.
  if (const uint32_t status = determineSizeOneRecord(recordSize, results, RecordMeasure::AtMost))
    return status;
  if (recordSize == 0) {
    results << CLogMsg::ERR << "Test set up was not successful.\n";
    return Codes::kTestSetUpFailed;
  }
  const CORBA::ULongLong desired = getDesiredMaxSize(recordSize);
  results << CLogMsg::DBG << "Desired max size is " << desired << ".\n";
  CORBA::ULongLong current = 0;
  if (const uint32_t status = logAdmin.getMaxSize(current, results)) {
    results << CLogMsg::INF << "get_max_size failed.\n";
    return status;
  }
  if (current >= desired) {
    results << CLogMsg::DBG << "Max size is large enough for this test.\n";
    return 0;
  }
  results << CLogMsg::DBG << "Increasing max size to " << desired << ".\n";
  if (const uint32_t status = logAdmin.setMaxSize(desired, results)) {
    results << CLogMsg::ERR << "set_max_size failed.\n";
    return status;
  }
  // Read back because a set that was accepted does not prove what the log now holds; the
  // comparison below rests on this reading.
  if (const uint32_t status = logAdmin.getMaxSize(current, results)) {
    results << CLogMsg::ERR << "get_max_size failed.\n";
    return status;
  }
  if (current < desired) {
    results << CLogMsg::ERR << "Unable to set max size large enough "
            << "for this test.\n";
    results << CLogMsg::DBG << "Mininum required max size = " << desired << "\n"
            << "Actual max size = " << current << "\n";
    return Codes::kTestSetUpFailed;
  }
  results << CLogMsg::DBG << "Max size is large enough for this test.\n";
  return 0;
}

uint32_t NewLogBase::getFirstRecordId(CosLwLog::RecordId& id, CResultsString& results) {
  const Traced traced("getFirstRecordId", results, __LINE__);
  if (!consumerReady) {
    results << CLogMsg::ERR << kConsumerNotReady << endl;
    return Codes::kLogConsumerNotReady;
  }
  // No record is earlier than this time, so the id answered is that of the first record the log
  // still holds.
  const CosLwLog::LogTime time = {0, 0};
  results << CLogMsg::DBG << "Get record id from time, with time " << time << "\n";
  if (getRecordIdFromTime(time, id, results) != 0) return Codes::kFirstRecordIdFailed;
  results << CLogMsg::DBG << "Returned record id is " << id << "\n";
  return 0;
}

uint32_t NewLogBase::getLastRecordId(CosLwLog::RecordId& id, CResultsString& results) {
  const Traced traced("getLastRecordId", results, __LINE__);
  if (!consumerReady) {
    results << CLogMsg::ERR << kConsumerNotReady << endl;
    return Codes::kLogConsumerNotReady;
  }
  results << CLogMsg::DBG << "Get record id from time, with time " << kPastEveryRecord << "\n";
  // Despite the method's name the id is one past the last record: with records up to 42 it is 43,
  // and what is written next starts there. markLog and the searches use it as the open end of a
  // range.
  if (getRecordIdFromTime(kPastEveryRecord, id, results) != 0) return Codes::kLastRecordIdFailed;
  results << CLogMsg::DBG << "Returned record id is " << id << "\n";
  // The check tells whether the log's searches can be made, and says so when not: no verdict
  // rests on its calls.
  const CommunicationWatch check;
  const uint32_t status = checkNextRecordId(id, results);
  notJudged_.add(check.calls());
  // An id that the log does not bear out fails the call, though id has been filled with it by
  // then.
  return status;
}

// Tests the id by asking for the record at it. With records 1 to 5: for 6 nothing comes and the id
// stays 6, which bears it out; for 5 a record comes and the log answers 5 again, so it is refused;
// for 900 nothing comes and, if the log gives the id up as 0, the records are walked to their end,
// where the log continues from 6 and not from 900.
uint32_t NewLogBase::checkNextRecordId(CosLwLog::RecordId nextId, CResultsString& results) {
  const Traced traced("checkNextRecordId", results, __LINE__);
  const auto notBorneOut = [&]() {
    results << CLogMsg::ERR << "The log's get_record_id_from_time answered " << nextId
            << " as the id of its next record, an id the log does not bear out; the records "
            << "written after it cannot be told from those before.\n";
    return Codes::kNextRecordIdNotBorneOut;
  };
  // The station walks the log until retrieve_records answers an id of 0: no record follows 0.
  if (nextId == 0) return notBorneOut();
  // A refused or unanswered retrieval tells nothing of the id: the id is taken as answered, and
  // the test's own reads meet the log as it is. The check stops at its first failed call.
  const CommunicationWatch watch;
  const auto uncheckable = [&](uint32_t status, const char* operation) {
    CallJudgement::warnPassedOver(
        results, "The check of " + std::to_string(nextId) + " as the id of the log's next record",
        operation, status, watch);
    return 0u;
  };
  CosLwLog::RecordId id = nextId;
  CORBA::ULong howMany = 1;
  CosLwLog::LogRecordSequence_var batch;
  if (const uint32_t status = logConsumer.retrieveRecords(id, howMany, batch, results))
    return uncheckable(status, "retrieve_records");
  if (batch.operator->() != nullptr && batch->length() != 0) {
    // A record at the next record's id may be one written since, and the next id is then past
    // it; a log that answers the same id again names a record it already held.
    CosLwLog::RecordId again = 0;
    if (const uint32_t status = getRecordIdFromTime(kPastEveryRecord, again, results))
      return uncheckable(status, "get_record_id_from_time");
    // A different answer is taken to mean that the record was written in between, and that the id
    // was right when it was answered.
    return again == nextId ? notBorneOut() : 0;
  }
  // An empty answer that leaves the id where it was is what a log gives at its true end.
  if (id == nextId) return 0;
  // The log gave the id up: an id it never used, or a log that answers 0 at its next id. Its
  // records, read to the end, tell which: the id retrieve_records keeps past the last record, or
  // else the id it continues from after the last one. The first id is the log's own answer too,
  // so the reading may start past the first record: its end is still the log's.
  const CosLwLog::LogTime first = {0, 0};
  if (const uint32_t status = getRecordIdFromTime(first, id, results))
    return uncheckable(status, "get_record_id_from_time");
  CosLwLog::RecordId last = 0;
  CosLwLog::RecordId after = 0;
  // Reads in batches of 200 until the log gives 0, answers nothing, or no longer moves the id
  // forward, so a log that repeats itself cannot hold the walk.
  while (id != 0) {
    const CosLwLog::RecordId before = id;
    howMany = 200;
    if (const uint32_t status = logConsumer.retrieveRecords(id, howMany, batch, results))
      return uncheckable(status, "retrieve_records");
    const CORBA::ULong got = batch.operator->() == nullptr ? 0 : batch->length();
    if (got == 0) {
      // An empty answer that keeps an id names the continuation after the last record; with 0 the
      // id left by the batch before stands.
      if (id != 0) after = id;
      break;
    }
    for (CORBA::ULong i = 0; i < got; ++i)
      if (batch[i].id == nextId) return 0;
    last = batch[got - 1].id;
    after = id;
    if (id <= before) break;
  }
  // The id is refused only on clear evidence: a continuation that differs from it. No
  // continuation, or one that repeats the last record's own id, tells nothing, and the id is then
  // accepted.
  if (after == 0 || after == last || after == nextId) return 0;
  results << CLogMsg::DBG << "The log's last record is " << last << "; retrieve_records continues "
          << "from " << after << ".\n";
  return notBorneOut();
}

uint32_t NewLogBase::recheckNextRecordId(CResultsString& results) {
  CosLwLog::RecordId id = 0;
  // A failed read is no finding about the id, so it is answered as 0; only an id not borne out is
  // passed on.
  const uint32_t status = getLastRecordId(id, results);
  return status == Codes::kNextRecordIdNotBorneOut ? status : 0;
}

uint32_t NewLogBase::markLog(Mark& mark, CResultsString& results, bool withSize) {
  const Traced traced("markLog", results, __LINE__);
  // One look at the log: the delay is waited once.
  const LogDelay::Search search = searchOfNewRecords();
  // The two readings of the id are held to each other: one answer off on its own disagrees with
  // the other and the mark is taken again, and a log whose every answer is off is found by the
  // reading from the mark (recheckNextRecordId). No verdict rests on them; a refused one stays
  // with the checks, whose stop it is.
  VerdictBasis idReads;
  const auto readId = [&](CosLwLog::RecordId& id) {
    const CommunicationWatch read;
    const uint32_t status = getLastRecordId(id, results);
    if (status == 0) idReads.add(read.calls());
    return status;
  };
  // Reads id, count and id again: an unchanged id means that nothing was stored while the count
  // was read, so both describe one moment. If all five attempts differ, the mark of the last is
  // answered with 0 and unsettled says how far the id moved: 40 and then 42 give 2.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (const uint32_t status = readId(mark.nextId)) return status;
    if (withSize) {
      if (const uint32_t status = getNumRecordsAndCurrentSize(mark.count, mark.size, results))
        return status;
    } else if (const uint32_t status = getNumRecords(mark.count, results)) {
      results << CLogMsg::ERR << "get_n_records failed.\n";
      return status;
    }
    CosLwLog::RecordId again = 0;
    if (const uint32_t status = readId(again)) return status;
    if (again == mark.nextId) {
      mark.unsettled = 0;
      notJudged_.add(idReads);
      return 0;
    }
    mark.unsettled = again > mark.nextId ? again - mark.nextId : 0;
    results << CLogMsg::DBG << "Another record was written meanwhile; the log is read again.\n";
  }
  return 0;
}

const char* NewLogBase::retrievalAnswerWrong(const CosLwLog::LogRecordSequence& records,
                                             CosLwLog::RecordId askedFrom, CORBA::ULong asked,
                                             CResultsString& results, AskedFrom from) {
  // The three tests go from the number of records to the first id and then to the order; the first
  // that fails gives its line and its requirement's id, and nullptr means that the answer holds.
  if (records.length() > asked) {
    results << CLogMsg::ERR << "retrieve_records, asked for "
            << (asked == 1 ? std::string("one record") : std::to_string(asked) + " records")
            << " from id " << askedFrom << ", answered " << records.length() << " records.\n";
    return "OE0700-C204";
  }
  // No records is not wrong here: the callers decide what an empty answer means.
  if (records.length() == 0) return nullptr;
  // Asked from 10, an answer that starts with 12 is wrong for AskedFrom::Record, and right for
  // RecordOrLater, where 10 may be gone by now. 9 is wrong for both. An asked id of 0 is not
  // compared.
  const bool firstWrong = from == AskedFrom::Record ? records[0].id != askedFrom
                                                   : records[0].id < askedFrom;
  if (askedFrom != 0 && firstWrong) {
    results << CLogMsg::ERR << "retrieve_records, asked for the record"
            << (asked == 1 ? " of id " : "s from id ") << askedFrom
            << ", answered the record of id " << records[0].id << (asked == 1 ? "" : " first")
            << ".\n";
    return "OE0700-C203";
  }
  // Strictly rising ids are asked for, so 10, 12, 11 fails at 11 and 10, 10 fails at the second.
  for (CORBA::ULong i = 1; i < records.length(); ++i)
    if (records[i].id <= records[i - 1].id) {
      results << CLogMsg::ERR << "retrieve_records answered the record of id " << records[i].id
              << " after the record of id " << records[i - 1].id
              << ": the log's records from an id are answered in the order of their ids, each "
                 "once.\n";
      return "OE0700-C203";
    }
  return nullptr;
}

uint32_t NewLogBase::retrieveAllRecords(CosLwLog::LogRecordSequence_var& records,
                                        CResultsString& results) {
  const Traced traced("retrieveAllRecords", results, __LINE__);
  const LogDelay::Search search = searchOfNewRecords();
  if (!consumerReady) {
    results << CLogMsg::ERR << kConsumerNotReady << endl;
    return Codes::kLogConsumerNotReady;
  }
  results << CLogMsg::DBG << "Retrieving all records from the log.\n";
  // Drops what the caller's _var held, so an empty log, which is answered with 0 below, leaves a
  // null sequence: a caller must test for it before asking its length.
  records = nullptr;
  CosLwLog::RecordId id = 0;
  if (const uint32_t status = getFirstRecordId(id, results)) {
    results << CLogMsg::ERR << "getFirstRecordId failed.\n";
    return status;
  }
  CORBA::ULongLong count = 0;
  if (const uint32_t status = logConsumer.getNumRecords(count, results)) {
    results << CLogMsg::ERR << "get_n_records failed.\n";
    return status;
  }
  if (count == 0) {
    results << CLogMsg::DBG << "There are no records in the log.\n";
    return 0;
  }
  auto howMany = static_cast<CORBA::ULong>(count);
  if (const uint32_t status = logConsumer.retrieveRecords(id, howMany, records, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return status;
  }
  if (howMany != 0 && records.operator->() != nullptr && howMany == records->length()) {
    results << CLogMsg::DBG << "Retrieved " << howMany << " records.\n";
    return 0;
  }
  results << CLogMsg::ERR << "Incorrect number of records retrieved.\n";
  return Codes::kRetrieveRecordsFailed;
}

uint32_t NewLogBase::retrieveRecordsSince(CosLwLog::RecordId fromId,
                                          CosLwLog::LogRecordSequence& records,
                                          CResultsString& results, CosLwLog::RecordId* end) {
  const Traced traced("retrieveRecordsSince", results, __LINE__);
  const LogDelay::Search search = searchOfNewRecords();
  if (!consumerReady) {
    results << CLogMsg::ERR << kConsumerNotReady << endl;
    return Codes::kLogConsumerNotReady;
  }
  results << CLogMsg::DBG << "Retrieving the records from id " << fromId << " on.\n";
  records.length(0);
  CosLwLog::RecordId id = fromId;
  CosLwLog::RecordId next = 0;
  if (const uint32_t status = getLastRecordId(next, results)) return status;
  // Given to the caller before the walk, so it is set even when a retrieval fails. Records with an
  // id at or past it were written after this reading.
  if (end) *end = next;
  // Each batch must move the id towards the end the log named; the log may grow meanwhile, so the
  // walk ends at the end it named first.
  while (id != 0 && id < next) {
    // Set again for each batch, as the wrapper changes it. From 100 to an end of 550 the batches
    // start at 100, 300 and 500; the last may bring records past 550, which are kept.
    CORBA::ULong howMany = 200;
    const CosLwLog::RecordId before = id;
    CosLwLog::LogRecordSequence_var batch;
    const CommunicationWatch retrieval;
    if (const uint32_t status = logConsumer.retrieveRecords(id, howMany, batch, results)) {
      results << CLogMsg::ERR << "retrieve_records failed.\n";
      return status;
    }
    const CORBA::ULong got = batch.operator->() == nullptr ? 0 : batch->length();
    if (got == 0) {
      results << CLogMsg::WRN << "retrieve_records answered no record from id " << before
              << ", before the next record's id " << next
              << " that get_record_id_from_time answered: the records from there on are not "
                 "read.\n";
      break;
    }
    // Whether the id asked names a record the walk cannot tell (a record may have gone since),
    // but no record before it, nor one answered twice or out of its place, belongs to the answer.
    if (const char* wrong =
            retrievalAnswerWrong(batch.in(), before, 200, results, AskedFrom::RecordOrLater)) {
      CallJudgement::report(results, wrong,
                            CallJudgement::Verdict::Failed.restsOn(retrieval.calls()),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return Codes::kRetrieveRecordsFailed;
    }
    const CORBA::ULong held = records.length();
    records.length(held + got);
    for (CORBA::ULong i = 0; i < got; ++i) records[held + i] = batch[i];
    // An id of 0 is the log's word that nothing follows and ends the loop. Any other id not past
    // the old one would ask for the same records for ever.
    if (id != 0 && id <= before) {
      results << CLogMsg::ERR << "retrieve_records did not move past the records it returned.\n";
      return Codes::kRetrieveRecordsFailed;
    }
  }
  results << CLogMsg::DBG << "Retrieved " << records.length() << " records.\n";
  return 0;
}

uint32_t NewLogBase::retrieveWholeLog(CosLwLog::LogRecordSequence& records,
                                      CResultsString& results, int attempts,
                                      CosLwLog::RecordId* end) {
  const Traced traced("retrieveWholeLog", results, __LINE__);
  const LogDelay::Search search = searchOfNewRecords();
  for (int attempt = 1;; ++attempt) {
    CosLwLog::RecordId firstId = 0;
    // The first id is read again for each attempt, as a wrapping log may drop its first record
    // between that reading and the retrieval.
    if (const uint32_t status = getFirstRecordId(firstId, results)) {
      results << CLogMsg::ERR << "getFirstRecordId failed.\n";
      return status;
    }
    if (const uint32_t status = retrieveRecordsSince(firstId, records, results, end))
      return status;
    // An empty result is believed only when the count is 0 too. With records counted and none
    // read, the whole reading is made again, up to attempts times; after the last the empty result
    // is answered with 0 and the warning stands.
    if (records.length() != 0) return 0;
    CORBA::ULongLong count = 0;
    if (const uint32_t status = getNumRecords(count, results)) return status;
    if (count == 0) return 0;
    results << CLogMsg::WRN << "The log counts " << count << " records, and retrieve_records "
            << "answered none from its first record's id " << firstId
            << " as get_record_id_from_time answered it.\n";
    if (attempt >= attempts) return 0;
    results << CLogMsg::DBG << "The log's first record may have gone before it was read; read "
            << "again.\n";
  }
}

bool NewLogBase::othersWrote(const std::set<std::string>& texts, CResultsString& results) {
  const Traced traced("othersWrote", results, __LINE__);
  // The look only decides whether a check is made again: no verdict rests on its reads, and a
  // read the log refused or left unanswered leaves the check as it was made, with a line that
  // names the read.
  const CommunicationWatch look;
  CosLwLog::LogRecordSequence records;
  const uint32_t read = retrieveWholeLog(records, results);
  const VerdictBasis looked = look.calls();
  // Set apart before the outcome is looked at, so a failed look leaves nothing behind in a verdict
  // either.
  notJudged_.add(looked);
  if (read != 0) {
    // The reading stops at the call that failed, so the last call watched is the one to name; with
    // none watched the line falls back to the retrieval.
    const std::string operation =
        looked.calls.empty() ? std::string("retrieve_records") : looked.calls.back().operation;
    CallJudgement::warnPassedOver(results, "The look for other producers' records",
                                  operation.c_str(), read, look);
    return false;
  }
  // Has to come before the loop: a record of the test's own read back with another text fails
  // isTestOwn too, and would be named there as another producer's.
  if (ownRecordReadOtherwise(records, texts, producerId, producerName, results)) return true;
  for (CORBA::ULong i = 0; i < records.length(); ++i)
    if (!LogRecordRules::isTestOwn(records[i], producerId, producerName, texts)) {
      results << CLogMsg::WRN
              << "The log holds a record of another producer: " << records[i].info.producerName.in()
              << ", \"" << records[i].info.logData.in() << "\".\n";
      return true;
    }
  return false;
}

bool NewLogBase::ownRecordReadOtherwise(const CosLwLog::LogRecordSequence& records,
                                        const std::set<std::string>& texts,
                                        const std::string& ownProducerId,
                                        const std::string& ownProducerName,
                                        CResultsString& results) {
  const CosLwLog::LogRecord* record =
      LogRecordRules::readOtherwise(records, ownProducerId, ownProducerName, texts);
  if (record == nullptr) return false;
  results << CLogMsg::ERR << "retrieve_records answered record id " << record->id
          << " of the test's producer " << ownProducerName << " with log data \""
          << record->info.logData.in() << "\", none of the texts the test wrote: what the log holds "
          << "of the test's records cannot be seen.\n";
  ownRecordsReadOtherwise_ = true;
  return true;
}

uint32_t NewLogBase::retrieveAllRecordIds(std::vector<CosLwLog::RecordId>& ids,
                                          CResultsString& results) {
  const Traced traced("retrieveAllRecordIds", results, __LINE__);
  if (!consumerReady) {
    results << CLogMsg::ERR << kConsumerNotReady << endl;
    return Codes::kLogConsumerNotReady;
  }
  results << CLogMsg::DBG << "Retrieving all record ids from the log.\n";
  ids.clear();
  CosLwLog::LogRecordSequence records;
  if (const uint32_t status = retrieveWholeLog(records, results)) return status;
  for (CORBA::ULong i = 0; i < records.length(); ++i) ids.push_back(records[i].id);
  results << CLogMsg::DBG << "Retrieved " << static_cast<unsigned long long>(ids.size())
          << " record ids.\n";
  return 0;
}

bool NewLogBase::logAnswered(uint32_t status) const {
  // Three cases: 0 is an answer by itself, an unanswered call since the lookup rules one out, and
  // otherwise one initialised role is enough to have reached the log.
  if (status == 0) return true;
  if (communication_ && communication_->unanswered()) return false;
  // Every call on the log was answered; the status is the log's answer unless no wrapper ever
  // reached the log. A later look at whether it still exists would say nothing of the call.
  return consumerReady || adminReady || producerReady;
}

// ---- Checking a record

VerdictBasis NewLogBase::judgedCalls(const CommunicationWatch& watch) const {
  return watch.calls().without(notJudged_);
}

uint32_t NewLogBase::getNumRecordsForStep(CORBA::ULongLong& count, CResultsString& results,
                                          VerdictBasis* read) {
  const CommunicationWatch counting;
  const uint32_t status = getNumRecords(count, results);
  if (read) *read = counting.calls();
  if (status != 0) {
    // An answered refusal fails the count's own requirement, and a count that was read is set
    // apart below. Either way the step that needed the count does not rest on it.
    failSearchStep(status, "OE0700-C186", counting, notJudged_, results);
    return status;
  }
  notJudged_.add(counting.calls());
  return 0;
}

uint32_t NewLogBase::findNextLogRecord(CosLwLog::RecordId& nextId, CResultsString& results) {
  const Traced traced("findNextLogRecord", results, __LINE__);
  // One look at the log: the id and the size after the same wait.
  const LogDelay::Search search = searchOfNewRecords();
  const CommunicationWatch read;
  // Calls the read itself and not getLastRecordId, so that the read and the check of its answer
  // are watched apart: validateLogRecordGeneric takes the read back, as the first of the calls,
  // when it finds nothing.
  uint32_t status = getRecordIdFromTime(kPastEveryRecord, nextId, results);
  if (status == 0) {
    // A mark only tells a search where to look; a search that finds nothing takes it back.
    notJudged_.add(read.calls());
    results << CLogMsg::DBG << "The next record Id should be " << nextId << ".\n";
    // As getLastRecordId's: no verdict rests on the check's calls.
    const CommunicationWatch check;
    status = checkNextRecordId(nextId, results);
    notJudged_.add(check.calls());
  } else {
    results << CLogMsg::DBG << "The next record Id could not be read.\n";
    failSearchStep(status, "OE0700-C201", read, notJudged_, results);
  }
  CORBA::ULongLong size = 0;
  const CommunicationWatch sizeRead;
  const uint32_t sized = getCurrentSize(size, results);
  if (sized == 0) results << CLogMsg::DBG << "Current Size of the Log is: " << size << ".\n";
  // The size is only shown here.
  CallJudgement::warnPassedOver(results, "The log's current size", "get_current_size", sized,
                                sizeRead);
  notJudged_.add(sizeRead.calls());
  return status;
}

// Looks for one record that matches among those stored since startId, first waiting until the log
// shows it. startId moves on with each record read, so after a match a caller can go on behind it.
// The codes tell apart no new record, none that matched, a log that could not be read, and a
// record found with a wrong name or time.
uint32_t NewLogBase::validateLogRecordGeneric(CosLwLog::RecordId& startId,
                                              const std::vector<std::string>& keywords,
                                              const std::string& expectedProducerId,
                                              const std::string& expectedProducerName,
                                              CosLwLog::LogLevel level, bool exactProducerName,
                                              double timeOfAction) {
  CResultsString results;
  const Traced traced("validateLogRecordGeneric", results, __LINE__);
  // Left from an earlier search, it would explain this one's miss with a record that is not its
  // own.
  underOtherProducerId_.reset();
  soughtProducerId_ = expectedProducerId;
  LogDelay::Search search = searchOfNewRecords();
  // A wait that merely ran out is not an error: the search below reads the log anyway and says
  // what is missing.
  if (const uint32_t unanswered = waitUntilMatchingRecordShown(search, results, startId, keywords,
                                                               expectedProducerId, level)
                                      .unanswered)
    return unanswered;
  // What tells how many records are new, and the records that matched none: a record found rests
  // on the read that answered it alone, a search that found none on every read it made.
  const CommunicationWatch locating;
  CosLwLog::RecordId nextId = 0;
  if (const uint32_t status = findNextLogRecord(nextId, results)) return status;

  CORBA::ULongLong newCount = 0;
  // With startId 40 and a next id of 43 there are three to look at, 40, 41 and 42. Equal ids give
  // 0, and a smaller next id is handled apart because the unsigned subtraction would wrap.
  if (nextId >= startId) {
    newCount = nextId - startId;
  } else {
    // The ids went back: the log was cleared or its ids wrapped. Every record it holds is new.
    results << CLogMsg::WRN << "The log's next record id " << nextId << " lies before " << startId
            << "; searching the whole log.\n";
    const CommunicationWatch first;
    // startId itself is overwritten, so the loop below starts at the log's first record, and
    // newCount becomes the number of records it holds.
    if (const uint32_t status = getFirstRecordId(startId, results)) {
      failSearchStep(status, "OE0700-C201", first, notJudged_, results);
      return status;
    }
    const CommunicationWatch counting;
    if (const uint32_t status = getNumRecords(newCount, results)) {
      failSearchStep(status, "OE0700-C186", counting, notJudged_, results);
      return status;
    }
  }
  // Gathers the calls that located the new records and, in the loop, each retrieval that matched
  // nothing. After a match they are set apart, so that the verdict rests on the answer with the
  // record in it.
  VerdictBasis passedOver = locating.calls();
  const auto noneFound = [&](uint32_t code) {
    // The first of them is the next id's read, which findNextLogRecord set apart; saying that
    // nothing was found depends on it.
    if (!passedOver.calls.empty()) judgeAgain(notJudged_, passedOver.calls.front());
    return code;
  };
  if (newCount == 0) {
    results << CLogMsg::INF << "No Log Record was produced.\n";
    return noneFound(Codes::kNoLogRecordProduced);
  }
  if (newCount != 1)
    results << CLogMsg::WRN
            << "More than one new Log Record.  Searching recent records for one to validate "
               "against.\n";

  results << CLogMsg::INF
          << "Searching for a Log Record with ProducerId:         " << expectedProducerId << ".\n";
  results << CLogMsg::INF
          << "                                LogLevel:           " << logLevelToString(level)
          << " (" << static_cast<unsigned>(level) << ").\n";
  for (std::size_t i = 0; i < keywords.size(); ++i)
    results << CLogMsg::INF
            << (i == 0 ? "                                Log Data Contains:  "
                       : std::string(52, ' '))
            << keywords[i] << ".\n";

  CosLwLog::LogRecord found;
  bool matched = false;
  // Reads one record at a time, so each is judged on the calls of its own retrieval.
  for (CORBA::ULongLong examined = 0; !matched && examined < newCount;) {
    CORBA::ULong howMany = 1;
    // Kept because the retrieval moves startId, and the answer is checked against the id asked
    // for.
    const CosLwLog::RecordId askedFrom = startId;
    CosLwLog::LogRecordSequence_var records;
    // A log that cannot be read was not searched: its own code, not that nothing matched.
    const CommunicationWatch retrieval;
    if (const uint32_t status = retrieveRecords(startId, howMany, records, results)) {
      failSearchStep(status, "OE0700-C203", retrieval, notJudged_, results);
      return status;
    }
    if (records.operator->() == nullptr || records->length() == 0)
      return noneFound(Codes::kNoMatchingLogRecord);
    // What was asked for is known without the answer: one record, the one at askedFrom. Another
    // answer cannot be searched: what it shows of the producer's records is not the log's.
    if (const char* requirement = retrievalAnswerWrong(records.in(), askedFrom, 1, results)) {
      CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(retrieval),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return Codes::kRetrieveRecordsFailed;
    }
    found = records[0];
    ++examined;
    matched = validateLogRecord(found, keywords, expectedProducerId, level, retrieval.calls());
    if (!matched) passedOver.add(retrieval.calls());
    // The first new record that fits but for its producer id is remembered, not accepted: it
    // explains a miss, and unlessRetrievalAlters and keptLogSearch make use of it. A match later
    // in the loop discards it.
    if (!matched && !underOtherProducerId_ &&
        LogRecordRules::underOtherProducerId(found, expectedProducerId, expectedProducerName,
                                             level, keywords))
      underOtherProducerId_ = found;
  }
  if (!matched) return noneFound(Codes::kNoMatchingLogRecord);
  notJudged_.add(passedOver);
  underOtherProducerId_.reset();
  lastRecordFound_ = found;

  uint32_t status = 0;
  const ci_string recordName = found.info.producerName.in();
  // Compared without regard to case. A name that differs is an error when the caller asked for an
  // exact one or when it is empty, and otherwise a warning with status left at 0.
  if (recordName.compare(expectedProducerName.c_str()) != 0) {
    if (exactProducerName) {
      status = Codes::kWrongProducerName;
    } else if (recordName.empty()) {
      status = Codes::kEmptyProducerName;
    } else {
      results << CLogMsg::WRN << "Expecting ProducerName " << expectedProducerName
              << " but received "
              << "ProducerName " << found.info.producerName.in() << "\n";
    }
  } else if (recordName.empty() && !exactProducerName) {
    // An empty name that was expected to be empty still counts as empty, unless the caller asked
    // for an exact name.
    status = Codes::kEmptyProducerName;
  }
  // 0.0 means that the time is not judged. The time is looked at only when the name gave no code,
  // so a wrong name hides a wrong time.
  if (status == 0 && timeOfAction != 0.0 &&
      !isTimeCurrent(timeOfAction, found.time, 120.0, results))
    status = Codes::kRecordTimeNotCurrent;
  return status;
}

uint32_t NewLogBase::validateLogRecordGeneric(CosLwLog::RecordId& startId,
                                              const std::string& keyword,
                                              const std::string& expectedProducerId,
                                              const std::string& expectedProducerName,
                                              CosLwLog::LogLevel level, bool exactProducerName,
                                              double timeOfAction) {
  return validateLogRecordGeneric(startId, std::vector<std::string>{keyword}, expectedProducerId,
                                  expectedProducerName, level, exactProducerName, timeOfAction);
}

uint32_t NewLogBase::validateWrittenRecord(CosLwLog::RecordId& startId, const std::string& logData,
                                           const std::string& ownProducerId,
                                           const std::string& ownProducerName,
                                           CosLwLog::LogLevel level) {
  // startId is moved by the search, and the second look has to start where the first did.
  const CosLwLog::RecordId from = startId;
  const uint32_t code = validateLogRecordGeneric(startId, logData, ownProducerId, ownProducerName,
                                                 level, false, 0.0);
  // New records none of which matched: one of them may be the test's, read back otherwise.
  if (code != Codes::kNoMatchingLogRecord) return code;
  CResultsString results;
  CosLwLog::LogRecordSequence since;
  // Replaces the search's code when the log cannot be read again, since then nothing is known of
  // the records.
  if (const uint32_t read = retrieveRecordsSince(from, since, results)) return read;
  return ownRecordReadOtherwise(since, {logData}, ownProducerId, ownProducerName, results)
             ? Codes::kRecordReadOtherwise
             : code;
}

bool NewLogBase::recordFound(uint32_t code) {
  // These codes mean that a record was matched and one of its fields did not hold, so they are
  // findings about a record and not a miss.
  return code == 0 || code == Codes::kEmptyProducerName || code == Codes::kWrongProducerName ||
         code == Codes::kRecordTimeNotCurrent;
}

bool NewLogBase::noRecordFound(uint32_t code) {
  return code == Codes::kNoLogRecordProduced || code == Codes::kNoMatchingLogRecord;
}

bool NewLogBase::validateLogRecord(const CosLwLog::LogRecord& record,
                                   const std::vector<std::string>& keywords,
                                   const std::string& expectedProducerId,
                                   CosLwLog::LogLevel level, const VerdictBasis& retrieval) {
  CResultsString results;
  const Traced traced("validateLogRecord", results, __LINE__);
  results << CLogMsg::DBG << "Validating.\n" << record << endl;
  const std::string recordProducerId = record.info.producerId.in();
  // An empty id fails the requirement at once, whoever wrote the record, as no producer can be
  // told from it. It is not reported when an empty id was expected.
  if (recordProducerId.empty() && !expectedProducerId.empty()) {
    results << CLogMsg::WRN << "LogRecord found with an empty producerId field.\n";
    CallJudgement::report(results, "OE0012", CallJudgement::Verdict::Failed.restsOn(retrieval),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
  // A record with some other id is passed over with no passing verdict: it may be another
  // producer's.
  if (recordProducerId != expectedProducerId) return false;
  // The id is judged before the level and the keywords, so a record of the right producer passes
  // this requirement even when it is not the one sought.
  CallJudgement::report(results, "OE0012", CallJudgement::Verdict::Passed.restsOn(retrieval),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return LogRecordRules::countsFor(record, expectedProducerId, level, keywords);
}

NewLogBase::Shown NewLogBase::waitUntilMatchingRecordShown(LogDelay::Search& search,
                                                           CResultsString& results,
                                                           CosLwLog::RecordId startId,
                                                           const std::vector<std::string>& keywords,
                                                           const std::string& expectedProducerId,
                                                           CosLwLog::LogLevel level) {
  // Applies the same rule as validateLogRecord, without its reports, since a look may be made many
  // times during one wait.
  return waitUntilShown(search, results, [&](CosLwLog::LogConsumer_ptr consumer) {
    const std::optional<bool> found = anyShownSince(consumer, startId, [&](const auto& record) {
      return LogRecordRules::countsFor(record, expectedProducerId, level, keywords);
    });
    // Ids that went back (a cleared log) are the search's to sort out.
    return !found || *found;
  });
}

NewLogBase::Shown NewLogBase::waitUntilRecordsShown(LogDelay::Search& search,
                                                    CResultsString& results,
                                                    std::optional<CosLwLog::RecordId> fromId,
                                                    const std::vector<std::string>& texts,
                                                    CORBA::ULongLong atLeast,
                                                    std::optional<CORBA::ULongLong> sizeAbove) {
  return waitUntilShown(search, results, [&](CosLwLog::LogConsumer_ptr consumer) {
    // The reads after the wait judge the count too: a log that shows a record before it counts
    // it is read no sooner than after the whole delay would.
    if (consumer->get_n_records() < atLeast) return false;
    // Strictly more: with 700 given, 700 keeps the wait going and 701 is enough as far as the size
    // goes.
    if (sizeAbove && consumer->get_current_size() <= *sizeAbove) return false;
    // Made anew for each look, which reads from the start again. Texts are ticked off as their
    // records come by, in any order, and a text given twice counts once. With no texts the count
    // and the size have decided.
    std::set<std::string> missing(texts.begin(), texts.end());
    if (missing.empty()) return true;
    try {
      const CosLwLog::LogTime earliest = {0, 0};
      const CosLwLog::RecordId id = fromId ? *fromId : consumer->get_record_id_from_time(earliest);
      const std::optional<bool> all = anyShownSince(consumer, id, [&](const auto& record) {
        missing.erase(record.info.logData.in());
        return missing.empty();
      });
      // Ids that went back give no value, which here means not shown, unlike in
      // waitUntilMatchingRecordShown.
      return all && *all;
    } catch (const CORBA::Exception& raised) {
      // A log that refuses reading its records has shown nothing: the reads after the whole
      // delay judge it, as they would without this look.
      if (CommunicationWatch::isUnanswered(raised)) throw;
      // The exception ends here, so it is noted for the watch that watchedLook keeps around the
      // look; otherwise the refusal would go unnamed.
      CommunicationWatch::noteRaised();
      return false;
    }
  });
}

NewLogBase::Shown NewLogBase::waitUntilShown(
    LogDelay::Search& search, CResultsString& results,
    const std::function<bool(CosLwLog::LogConsumer_ptr)>& look) {
  Shown seen;
  // watchedLook writes into seen while the wait runs. It also answers true when a look went
  // unanswered, to stop the wait, so held alone does not mean that anything was shown.
  const bool held = search.waitUntil(results, watchedLook(look, seen, results));
  seen.shown = held && seen.unanswered == 0;
  return seen;
}

NewLogBase::Shown NewLogBase::waitUntilShown(
    std::chrono::milliseconds operatorWait, CResultsString& results,
    const std::function<bool(CosLwLog::LogConsumer_ptr)>& look) {
  Shown seen;
  const bool held = Wait::until(operatorWait, watchedLook(look, seen, results));
  seen.shown = held && seen.unanswered == 0;
  return seen;
}

std::function<bool()> NewLogBase::watchedLook(
    const std::function<bool(CosLwLog::LogConsumer_ptr)>& look, Shown& seen,
    CResultsString& results) {
  CosLwLog::LogConsumer_var consumer =
      consumerReady ? logConsumer.getLogConsumer() : CosLwLog::LogConsumer::_nil();
  // The consumer is captured by value and keeps its own reference; look, seen and results are
  // captured by reference, so the function must not be kept beyond the wait it was made for.
  return [this, consumer, &look, &seen, &results] {
    // Nothing can be looked at, so the wait ends instead of running through.
    if (CORBA::is_nil(consumer.in())) return true;
    // A look judges nothing: no verdict rests on its calls, and the first refusal of a wait is
    // named, so that a log refusing its reads does not pass unseen.
    const CommunicationWatch looked;
    bool shown = false;
    try {
      shown = look(consumer.in());
    } catch (const CORBA::Exception& raised) {
      // An unanswered look may have been the call that ended the log: its status is the search's.
      // A refusal ends nothing: the log may refuse for a moment, and the search's own call after
      // the whole delay judges it, as it would without the look.
      if (CommunicationWatch::isUnanswered(raised)) {
        seen.unanswered = ExceptionLadder::handleCurrentException(logFamily(), results);
        notJudged_.add(looked.calls());
        return true;
      }
      CommunicationWatch::noteRaised();
    }
    const VerdictBasis calls = looked.calls();
    notJudged_.add(calls);
    // One line per wait, for the first look that was refused and made a call to name; later
    // refusals of the same wait add nothing.
    if ((looked.raised() || looked.refusedOnReceipt()) && !seen.refusalNamed && !calls.calls.empty()) {
      seen.refusalNamed = true;
      // The wait goes on, and the reads after it judge the log.
      CallJudgement::warnPassedOver(results, "A look of the wait for the log's records",
                                    calls.calls.back().operation.c_str(),
                                    looked.refusedOnReceipt() ? CallJudgement::Answer::ValueRefused
                                                              : CallJudgement::Answer::Raised);
    }
    return shown;
  };
}

bool NewLogBase::isTimeCurrent(double now, const CosLwLog::LogTime& written, double tolerance,
                               CResultsString& results) {
  const double writtenSeconds = secondsOf(written);
  // The difference counts in both directions, as the log's clock may be ahead. Against 1000 with a
  // tolerance of 120, a record at 1119.5 is current and one at 1120 is not.
  const double difference = std::fabs(now - writtenSeconds);
  results << CLogMsg::DBG << "Current Time: " << now << ", Write Time: " << writtenSeconds
          << ", Difference: " << difference << "\n";
  return difference < tolerance;
}

uint32_t NewLogBase::readLogServiceParameters(char* params, LogServiceParameters& parameters,
                                              CResultsString& results, const char* presentMissing) {
  // params goes to the first read and the reads after it get nullptr, so they depend on the order:
  // the flag, the four names, then the delay. A flag that cannot be read gets its line and the
  // reading goes on.
  if (getBoolParameter(parameters.present, params) != 0) results << CLogMsg::ERR << presentMissing;
  uint32_t code =
      readLogServiceNames(parameters.logName, parameters.logAdminName, parameters.logProducerName,
                          parameters.logConsumerName, results);
  if (code != 0) return code;
  if ((code = getIntegerParameter(&parameters.delay, nullptr)) != 0)
    results << CLogMsg::ERR << "Error retrieving logServiceDelay parameter.\n";
  return code;
}

uint32_t NewLogBase::readLogTestParameters(char* params, LogServiceParameters& parameters,
                                           CResultsString& results, const char* extraMessage,
                                           const char* presentMissing) {
  const uint32_t code = readLogServiceParameters(params, parameters, results, presentMissing);
  if (code != 0 || checkParameterEnd(nullptr)) return code;
  if (extraMessage)
    results << CLogMsg::ERR << extraMessage;
  else
    LogErrorMessage(kCoreTooManyParameters, results);
  return kCoreTooManyParameters;
}

uint32_t NewLogBase::validateLogRecordOf(const Producer& producer, CosLwLog::RecordId& startId,
                                         const std::vector<std::string>& keywords,
                                         CosLwLog::LogLevel level) {
  // Takes a non-empty name that differs as a warning and leaves the time unjudged; the code then
  // passes through the look at the retrieval, which acts on a miss among new records.
  return unlessRetrievalAlters(validateLogRecordGeneric(startId, keywords, producer.identifier,
                                                        producer.name, level, false, 0.0));
}

uint32_t NewLogBase::reportLogSearch(uint32_t search, const char* requirement,
                                     const VerdictBasis& basis, CResultsString& results) const {
  // A code kept already had its producerId failed by whoever kept it: one fault, one verdict.
  if (search == LogStatusTable::kRecordUnderOtherProducerId) return search;
  // Order matters: a miss explained by a record under a wrong id is turned into its own code
  // first, so OE0012 fails and the requirement asked about gets no verdict.
  const uint32_t kept = keptLogSearch(search);
  if (reportOtherProducerId(kept, basis, results)) return kept;
  // A search that searchMade does not count as made gives no verdict, just its code. Of the others
  // 0 alone passes: a record found with an empty name fails the requirement.
  if (searchMade(search))
    CallJudgement::report(results, requirement,
                          CallJudgement::verdictOf(0 == search).restsOn(basis));
  return search;
}

uint32_t NewLogBase::keptLogSearch(uint32_t search) const {
  return noRecordFound(search) && recordUnderOtherProducerId()
             ? LogStatusTable::kRecordUnderOtherProducerId
             : search;
}

bool NewLogBase::reportOtherProducerId(uint32_t kept, const VerdictBasis& basis,
                                       CResultsString& results) const {
  if (kept != LogStatusTable::kRecordUnderOtherProducerId) return false;
  CallJudgement::report(results, "OE0012", CallJudgement::Verdict::Failed.restsOn(basis),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return true;
}

uint32_t NewLogBase::unlessRetrievalAlters(uint32_t code) {
  // The extra look is for one case: new records were there and none matched. With nothing new
  // there is nothing that could have been altered, and a search that succeeded needs no
  // explanation.
  if (code != Codes::kNoMatchingLogRecord) {
    underOtherProducerId_.reset();
    return code;
  }
  // The look at the log's retrieval judges nothing of the search: 0x3005A leaves it unjudged, and
  // otherwise the search's own reads stand.
  const CommunicationWatch look;
  const uint32_t checked = retrievalAlters(code);
  notJudged_.add(look.calls());
  // When the log alters records, the id it showed for the remembered one proves nothing against
  // the producer.
  if (checked != code) underOtherProducerId_.reset();
  if (!underOtherProducerId_) return checked;
  // The record is there: what did not hold is its producerId, and the line says so rather than
  // that nothing was found.
  CResultsString results;
  // Refers into the remembered record, so that must not be reset before the line is written.
  const CosLwLog::ProducerLogRecord& info = underOtherProducerId_->info;
  results << CLogMsg::ERR << "The " << logLevelToString(info.level) << " record id "
          << underOtherProducerId_->id << " of " << info.producerName.in() << " (\""
          << info.logData.in() << "\") came with the producerId " << info.producerId.in()
          << ", not the producer's identifier " << soughtProducerId_ << ".\n";
  return checked;
}

uint32_t NewLogBase::retrievalAlters(uint32_t code) {
  // The look writes a record and reads it back, so it needs both roles; without them the miss
  // stands as it was.
  if (!producerReady || !consumerReady) return code;
  CResultsString results;
  const Traced traced("unlessRetrievalAlters", results, __LINE__);
  results << CLogMsg::INF << "None of the new records is the producer's: write a record of the "
                             "test's own and read it back, to see the log's retrieval answer "
                             "records as they were written.\n";
  CosLwLog::RecordId from = 0;
  // The id has to be taken before the write, so that the record lies at or after it.
  if (findNextLogRecord(from, results) != 0) return code;
  std::string ownId, ownName, logData;
  CosLwLog::LogLevel level = 0;
  buildTestRecordValues(ownId, ownName, level, logData, results);
  const CommunicationWatch writing;
  // A step of the look that fails answers the code it was given: the look may replace a finding,
  // but a failure of its own is just a line.
  if (const uint32_t status = writeLogRecord(ownId, ownName, level, logData)) {
    CallJudgement::warnPassedOver(results, "The look at the log's retrieval", "write_records",
                                  status, writing);
    return code;
  }
  CosLwLog::LogRecordSequence since;
  const CommunicationWatch reading;
  if (const uint32_t status = retrieveRecordsSince(from, since, results)) {
    const VerdictBasis read = reading.calls();
    CallJudgement::warnPassedOver(
        results, "The look at the log's retrieval",
        read.calls.empty() ? "retrieve_records" : read.calls.back().operation.c_str(), status,
        reading);
    return code;
  }
  for (CORBA::ULong i = 0; i < since.length(); ++i) {
    const CosLwLog::ProducerLogRecord& info = since[i].info;
    // The text is unique within the process, so it picks out the test's record among what others
    // wrote meanwhile.
    if (logData != info.logData.in()) continue;
    // One record that came back as written is taken as proof that the retrieval keeps id, name and
    // level, here compared exactly and with case.
    if (ownId == info.producerId.in() && ownName == info.producerName.in() && info.level == level)
      return code;
    results << CLogMsg::ERR << "retrieve_records answered record id " << since[i].id
            << ", written by the test with producerId \"" << ownId << "\", producerName \""
            << ownName << "\" and level " << static_cast<unsigned>(level)
            << ", with producerId \"" << info.producerId.in() << "\", producerName \""
            << info.producerName.in() << "\" and level " << static_cast<unsigned>(info.level)
            << ": the log's retrieval does not answer records as written, and whether the "
               "producer's record is among them cannot be told.\n";
    return Codes::kRetrievalAltersRecords;
  }
  // A log that shows records late shows none of them yet: that says nothing of how it answers them,
  // and the search's own finding stands.
  results << CLogMsg::INF << "retrieve_records did not answer the record the test wrote (\""
          << logData << "\") among the records from id " << from << " on yet.\n";
  return code;
}
