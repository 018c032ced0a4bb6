// Locking the log through its administrative state makes its availability status say off duty.
#include "Core.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

// Judges OE0700-C192 by locking the log and looking for the off_duty flag in its availability
// status. The run finds and initialises the log, then checkOffDutyWhenLocked confirms that it is
// operational, clears an off_duty flag that is already set, locks the log and reads the flag
// again. Its two local helpers separate the ways out: one fails the requirement, the other leaves
// it unjudged because the state could not be set. After the verdict the log is unlocked, and
// restoreLog ends each run that found the log.
const LogParameterLines kLines = {"Error retrieving Log Service name parameter.\n",
                                  "Error retrieving LogAdmin Service name parameter.\n",
                                  "Error retrieving LogProducer Service name parameter.\n",
                                  "Error retrieving LogConsumer Service name parameter.\n",
                                  "Error retrieving logServiceDelay parameter.\n"
                                  "The retreived value for the logServiceDela is = 0\n",
                                  "Unexpected parameters in list.\n",
                                  LogParameterLines::Missing::stopAtOnce};

const char* const kRequirement = "OE0700-C192";

class LogGetAvailabilityStatus : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    results << CLogMsg::INF << "-----------------------------------------------\n\n\n"
            << "  OE_TC_008 - Get_Availability_Status test. \n"
            << "------------------------------------------------\n\n\n";
    // No banner is passed, since the test has printed its own heading just above.
    return runBody("LogGetAvailabilityStatus", params, results, kLines, nullptr,
                   [&](const LogParameters& parameters) {
                     return getSCA2_2_2AvailabilityStatus(parameters, results);
                   });
  }

  uint32_t getSCA2_2_2AvailabilityStatus(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogGetAvailabilityStatus::getSCA2_2_2AvailabilityStatus", __FILE__,
                           __LINE__, results);
    TestStatus status;
    results << CLogMsg::INF << "Attempting to retrieve the Log Service Interface...\n";
    // This exit skips restoreLog and gives no verdict: with no interface found, no setting has
    // been changed.
    if (status.push(
            static_cast<int>(getLogInterface(parameters.log, parameters.admin, parameters.producer,
                                             parameters.consumer, parameters.delay)))) {
      // A radio without the log service has no availability status to judge.
      results << CLogMsg::ERR << "ERROR-----< Log Service Interface NOT found. >----\n";
      status.push(Codes::kLogServiceNotPresent);
      return static_cast<uint32_t>(status.top());
    }
    results << CLogMsg::INF << "Found Log Service Interface.\n";
    // The checks need an initialised log, but restoreLog below is called even when the
    // initialisation failed.
    if (status.push(static_cast<int>(initLogService(results))) == 0) {
      beginCheck();
      checkOffDutyWhenLocked(status, results);
    }
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

 private:
  // PASSED when locking set off duty, on the calls made until then. Every other path pushes its
  // code and gives FAILED, unless the log no longer answers.
  bool checkOffDutyWhenLocked(TestStatus& status, CResultsString& results) {
    // Pushes the call's code before the test's own and returns false, so that a failing step can
    // report and leave in one statement. The call code is 0 when the service answered but the
    // answer was wrong.
    const auto end = [&](uint32_t call, uint32_t code) {
      status.push(static_cast<int>(call));
      status.push(static_cast<int>(code));
      reportCheck(kRequirement, false, call, results);
      return false;
    };
    // The flag is judged only on a log whose administrative state was set: a refusal of the
    // setting is the administrative state's to judge.
    const auto unset = [&](uint32_t call) {
      // The same two pushes as in end, but with a warning in place of reportCheck, so OE0700-C192
      // is not failed by a refused setting.
      status.push(static_cast<int>(call));
      status.push(static_cast<int>(Codes::kSetAdministrativeStateFailed));
      results << CLogMsg::WRN << "Without the administrative state set, the availability status "
              << "is not judged.\n";
      return false;
    };
    results << CLogMsg::INF << "Log Service is ready to use.\n"
            << "Retrieve the Log Service OPERATIONAL state...\n";
    CosLwLog::OperationalState state;
    const uint32_t readState = getOperationalState(state, results);
    // The order of the two conditions matters: state has a value only if the read returned 0. A
    // log that answers with disabled ends with call code 0 and kOperationalStateDisabled.
    if (readState != 0 || state != CosLwLog::enabled) {
      results << CLogMsg::WRN << "The OperationalState of the LOG is disabled.\n";
      return end(readState, Codes::kOperationalStateDisabled);
    }
    results << CLogMsg::INF << "The OPERATIONAL STATE of the Log Service is: " << state << ".\n";

    results << CLogMsg::INF << "Retrieve the Log Service availability status...\n";
    CosLwLog::AvailabilityStatus availability;
    // After each setting of the administrative state, the flag it brings is waited for.
    const auto onDuty = [](const CosLwLog::AvailabilityStatus& shown) { return !shown.off_duty; };
    const auto offDuty = [](const CosLwLog::AvailabilityStatus& shown) { return shown.off_duty; };
    // A plain read, without waiting for a flag: the method has not changed the administrative
    // state yet, so there is no change to wait for.
    if (const uint32_t read = getAvailabilityStatus(availability, results)) {
      // A read that failed set no flag to print.
      results << CLogMsg::ERR << "ERROR ----< Could NOT GET the AVAILABILITY STATE.\n";
      return end(read, Codes::kAvailabilityStatusFailed);
    }
    // A log that is off duty from the start would make the later check meaningless, as the flag
    // could not be put down to the lock. It is therefore unlocked first and the flag given time to
    // clear.
    if (availability.off_duty) {
      results << CLogMsg::INF
              << "Attempting to set the Log Service ADMINISTRATIVE STATE to :" << CosLwLog::unlocked
              << ".\n";
      if (const uint32_t set = setAdministrativeState(CosLwLog::unlocked, results)) {
        results << CLogMsg::ERR
                << "ERROR ----< Could NOT set the ADMINISTRATIVE STATE to :" << CosLwLog::unlocked
                << ".\n";
        return unset(set);
      }
      if (const uint32_t read = getAvailabilityStatusOnceShown(onDuty, availability, results)) {
        results << CLogMsg::ERR
                << "ERROR ----< Log Service AVAILABILITY STATUS is  :" << CosLwLog::unlocked
                << ".\n";
        return end(read, Codes::kAvailabilityStatusFailed);
      }
    }
    results << CLogMsg::DBG << "Available Log Service status is " << availability << ".\n";
    // These two flags only decide whether the line is printed. A full log goes on to the lock like
    // any other.
    if (!availability.off_duty && !availability.log_full)
      results << CLogMsg::INF << "LOG Operational state = " << state << "and OFF_DUTY flag = " << 0
              << ".\n";

    results << CLogMsg::INF
            << "Verify OFF_DUTY = TRUE by setting the Log Service administrative state to "
            << CosLwLog::locked << ".\n";
    // This is the change under test. If it is refused there is nothing to judge, so the exit is
    // unset rather than end.
    if (const uint32_t set = setAdministrativeState(CosLwLog::locked, results)) {
      results << CLogMsg::ERR
              << "ERROR ----< Could NOT set the ADMINISTRATIVE STATE to :" << CosLwLog::locked
              << ".\n";
      return unset(set);
    }
    results << CLogMsg::INF << "Retrieving the Log Service availability status...\n";
    // Waits for the flag to be set. A nonzero result means the status could not be obtained, and
    // that fails the requirement with the call's code.
    if (const uint32_t read = getAvailabilityStatusOnceShown(offDuty, availability, results)) {
      results << CLogMsg::ERR
              << "ERROR ----< Could NOT GET the AVAILABILITY STATE to :" << CosLwLog::locked
              << ".\n";
      return end(read, Codes::kAvailabilityStatusFailed);
    }
    results << CLogMsg::DBG << "Log Service availability status is " << availability
            << "Verifing OFF_DUTY == TRUE.\n";
    // A result of 0 from the read above is not taken as proof that the flag appeared, so it is
    // looked at here. If it is still clear, the requirement fails with call code 0 because the
    // calls themselves were answered.
    if (!availability.off_duty) {
      results << CLogMsg::ERR << "--------------------< ERROR >---------------------"
              << "The OFF_DUTY == FALSE, when the AdministrativeState was "
              << "set to locked. This is counterintuitive and unexpected.\n"
              << "In other words, by setting the administrative\n"
              << "state to LOCKED should set the OFF_DUTY FLAG to TRUE.\n";
      return end(0, Codes::kSetAdministrativeStateFailed);
    }

    results << CLogMsg::INF << "The flag OFF_DUTY == TRUE which was accomplished \n"
            << "by setting the AdministrativeState to locked.\n";
    // Changes only the text: a full log passes as well, since off_duty alone is judged.
    if (availability.log_full)
      results << CLogMsg::INF << "The log flag -- LOG_FULL == TRUE. \n"
              << "Therefore, the LOG is fully DISABLED.\n"
              << "AND the LOG memory is FULL. \n";
    else
      results << CLogMsg::INF << "The log flag -- LOG_FULL == FALSE. \n"
              << "Therefore, the LOG is fully DISABLED.\n";
    // Must come before the unlock below, so that the verdict rests on the calls made up to the
    // lock and not on the cleaning up.
    reportOnCheck(kRequirement, CLogMsg::PASSED, results);
    results << CLogMsg::INF << "Set the Log Service administrative state to " << CosLwLog::unlocked
            << ".\n";
    // The verdict is given: the unlock and the look after it put the log back, and a failure of
    // either is the run's status and a warning only.
    {
      // The watch is created before the call it covers, and the block ends it before the next one
      // starts, so each warning is about its own call.
      const CommunicationWatch unlock;
      const uint32_t set = setAdministrativeState(CosLwLog::unlocked, results);
      CallJudgement::warnCleanUpFailed(results, "set_administrative_state(unlocked)", set, unlock);
      status.push(static_cast<int>(set));
    }
    const CommunicationWatch look;
    // Made even if the unlock failed: both codes are pushed, and neither changes the PASSED
    // already given.
    const uint32_t read = getAvailabilityStatusOnceShown(onDuty, availability, results);
    CallJudgement::warnCleanUpFailed(results, "get_availability_status after the unlock", read,
                                     look);
    status.push(static_cast<int>(read));
    results << CLogMsg::DBG << "Log Service availability status is :" << availability << ".\n";
    results << CLogMsg::INF << "Verify Off Duty is set to true...\n";
    // The read must have succeeded for the flag to count. The variable last held the locked state,
    // with off_duty set, and a failed read could leave that old value in place.
    if (read == 0 && availability.off_duty)
      results << CLogMsg::WRN << "The off_duty flag was set when AdministrativeState was "
              << "set to unlocked.\n";
    return true;
  }
};

const TestRegistrar<LogGetAvailabilityStatus> reg("Log GetAvailabilityStatus", {kRequirement});

}  // namespace
