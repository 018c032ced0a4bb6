// A ReleaseError the assembly controller raises while the application is released (its
// PSEUDO_RELEASE_ERROR mode) comes back from the application's releaseObject with its one
// message, and the application logs the failure as a FAILURE_ALARM. The release uses the
// PseudoWaveform up.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/LifeCycleStatusTable.h"
#include "PiloCommon.h"
#include "support/PseudoModeUtils.h"
#include "support/ReleasedApplication.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

const CosLwLog::LogLevel kFailureAlarm = 2;
const char* const kReleaseErrorMessage = "PW ReleaseError Exception";

class ApplicationReleaseObjectReleaseError : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    LogServiceParameters log;
    const uint32_t code =
        readLogTestParameters(params, log, results, "Unexpected parameters in list.\n");
    if (code != 0) return code;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t result = applicationReleaseObjectReleaseError(log, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return result;
  }

 private:
  uint32_t applicationReleaseObjectReleaseError(const LogServiceParameters& log,
                                                CResultsString& results) {
    // An early stop takes no mark: no record is then looked for.
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF << "Set up the Log Service.\n";
    TestStatus logStatus;
    if (log.present)
      logStatus.push(getLogInterface(log.logName, log.logAdminName, log.logProducerName,
                                     log.logConsumerName, log.delay));
    else
      results << CLogMsg::INF << "Log Service not available for testing.\n";
    CORBA::ULong initialCalls = 0;
    CORBA::ULong initialExceptions = 0;
    if (const uint32_t code =
            queryCounters(application, pw::kReleaseObjectCounter, pw::kExceptionCounter,
                          initialCalls, initialExceptions, results)) {
      LogErrorMessage(code, results);
      return code;
    }
    if (const uint32_t code = setAssemblyControllerMode(
            application, PsuedoOperationMode::PSEUDO_RELEASE_ERROR, results))
      return code;

    // The application's identity before the mark, the mark last before the release.
    results << CLogMsg::INF << "Determine the next Log Record that will be used, logs will not be "
            << "verified if this fails.\n";
    Producer producer;
    CosLwLog::RecordId marker = 0;
    bool marked = false;
    if (!log.present) {
      results << CLogMsg::INF << "Log Service not available for testing.\n";
    } else if (0 == logStatus &&
               logStatus.push(readProducer(application, producer, results)) == 0) {
      marked = logStatus.push(findNextLogRecord(marker, results)) == 0;
    }

    results << CLogMsg::INF << "Call releaseObject() on the Application.\n";
    CF::StringSequence_var messages;
    const CommunicationWatch releaseWatch;
    const uint32_t status = application.releaseObject(messages, results);
    const VerdictBasis released = releaseWatch.calls();
    const uint32_t check = PiloCommon::instance()->checkExpectedStatus(
        LifeCycleStatusTable::kReleaseError, status, results);
    uint32_t result = 0;
    const auto judged = [&released](bool held) {
      return CallJudgement::verdictOf(held).restsOn(released);
    };
    if (check == 0) {
      CallJudgement::report(results, "OE0128", judged(true));
      CallJudgement::report(results, "OE0149", judged(true));
      result = checkMessages(messages.in(), released, results);
      checkApplicationGone(results);
    } else if (noAnswer(status, releaseWatch)) {
      LogErrorMessage(status, results);
      result = status;
    } else {
      LogErrorMessage(check, results);
      result = check;
      CallJudgement::report(results, "OE0128", judged(false));
      CallJudgement::report(results, "OE0149", judged(false));
      CORBA::ULong finalCalls = 0;
      CORBA::ULong finalExceptions = 0;
      unsigned long verdict = 0;
      // A release refused after it ran may have taken the application with it: no counters are
      // left to read then.
      const CommunicationWatch counted;
      if (CallJudgement::mayHaveRun(status, releaseWatch) && gone(application, results))
        results << CLogMsg::INF << "The application is gone: its counters are not read.\n";
      else if (const uint32_t code =
              queryCounters(application, pw::kReleaseObjectCounter, pw::kExceptionCounter,
                            finalCalls, finalExceptions, results))
        LogErrorMessage(code, results);
      else
        analyzeAssemblyControllerCounters(application, pw::kReleaseObjectCounter,
                                          pw::kExceptionCounter, initialCalls, initialExceptions,
                                          finalCalls, finalExceptions, "OE0127", "OE0128", verdict,
                                          results, released, counted.calls());
    }

    // A release left unanswered may have been made or not: its record proves nothing either way.
    const bool releaseUnanswered = check != 0 && noAnswer(status, releaseWatch);
    // A release refused before it ran raised no ReleaseError the application could log.
    const bool releaseRefused =
        check != 0 && !releaseUnanswered && !CallJudgement::mayHaveRun(status, releaseWatch);
    if (marked && 0 == logStatus && releaseUnanswered) {
      results << CLogMsg::INF << "The release went unanswered; its FAILURE_ALARM log record is "
              << "not looked for.\n";
    } else if (marked && 0 == logStatus && releaseRefused) {
      results << CLogMsg::INF << "The release was refused before it ran; no FAILURE_ALARM log "
              << "record is looked for.\n";
    } else if (marked && 0 == logStatus) {
      results << CLogMsg::INF << "Verify a FAILURE_ALARM log was recorded.\n";
      const CommunicationWatch searching;
      const uint32_t search =
          validateLogRecordOf(producer, marker, releaseLogKeywords, kFailureAlarm);
      // The record found after the mark shows the failure logged whatever the release answered,
      // a system exception after it ran included; a record missing is the release's.
      VerdictBasis searched = judgedCalls(searching);
      if (search != 0) searched.add(released);
      logStatus.push(reportLogSearch(search, "OE0143", searched, results));
    }
    // A released application has no controller left to put back into its normal mode.
    const uint32_t restored = putBackAssemblyControllerMode(
        application, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
        PsuedoOperationMode::PSEUDO_RELEASE_ERROR,
        check == 0 || CallJudgement::mayHaveRun(status, releaseWatch), results);
    if (result == 0) result = restored;
    if (result == 0) result = static_cast<uint32_t>(logStatus.top());
    return result;
  }

  uint32_t checkMessages(const CF::StringSequence& messages, const VerdictBasis& released,
                         CResultsString& results) {
    bool expected = false;
    if (messages.length() == 1) {
      PseudoModeUtils controller(application);
      expected = controller.verifyMessage(messages[0].in(), kReleaseErrorMessage, results) == 0;
      if (!expected) results << CLogMsg::WRN << "Failed to get the expected error message.\n";
    } else {
      results << CLogMsg::WRN << "The exception message is incorrect.\n"
              << CLogMsg::DBG << "Expected string sequence length: 1.\n"
              << "Received string sequence length: " << messages.length() << ".\n";
    }
    CallJudgement::report(results, "OE0149-C006",
                          CallJudgement::verdictOf(expected).restsOn(released));
    return expected ? 0 : Codes::kMessageWrong;
  }

  // Written, not judged: "Application releaseObject" judges what a release leaves.
  void checkApplicationGone(CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that the Application object is invalid and that the PseudoWaveform "
               "application has been removed from the DomainManager's ApplicationSequence.\n";
    std::string name;
    if (application.name(name, results) == 0) {
      results << CLogMsg::WRN << "Verification failed. The Application object is still "
              << "available.\n";
      return;
    }
    results << CLogMsg::DBG << "Verification passed. The Application object is invalid.\n";
    // Looked for by its reference: a name read of an entry the domain has yet to drop would judge
    // the name attribute.
    const CF::Application_var released = application.getApplication();
    const CF::DomainManager_var domain = domainManagerInterface().getDomainManager();
    const CommunicationWatch watch;
    const bool listed = ReleasedApplication::listed(domain.in(), released.in());
    if (watch.unanswered() || watch.raised() || watch.refusedOnReceipt())
      results << CLogMsg::WRN << "The DomainManager's applications could not be read after the "
              << "release: whether it still lists the application is not known.\n";
    else if (listed)
      results << CLogMsg::INF << "The DomainManager's applications still list the released "
              << "application; it may drop it a moment later.\n";
  }
};

const TestRegistrar<ApplicationReleaseObjectReleaseError> reg(
    "Application releaseObject ReleaseError", {"OE0128", "OE0143", "OE0149", "OE0149-C006"});

}  // namespace
