/*
 * Runs one create call between a log mark and a log search, leaving the arguments and the
 * judgement of the answer to the derived class. Three statuses are kept apart: main gates each
 * step, while logStatus and contents collect trouble with the log and with what the exception
 * carried, without stopping the create or each other's checks. They are added to main before the
 * clean-up, which runs whether or not the steps before it succeeded. A clean-up failure therefore
 * counts only when the test had none of its own.
 */
#include "ApplicationFactory/ApplicationFactoryCreateErrorTest.h"

#include "Core.h"

namespace {

const CosLwLog::LogLevel kFailureAlarm = 2;
const char* const kValidDeviceManager = "/kivoValidDeviceManager.dcd.xml";

}  // namespace

ApplicationFactoryCreateErrorTest::ApplicationFactoryCreateErrorTest(std::string testName,
                                                                     std::string className,
                                                                     std::string sadFile,
                                                                     bool registersDeviceManager)
    : testName_(std::move(testName)),
      className_(std::move(className)),
      sadFile_(std::move(sadFile)),
      registersDeviceManager_(registersDeviceManager) {}

uint32_t ApplicationFactoryCreateErrorTest::RunTest(char* params, CResultsString& results) {
  return runInBanners(className_, testName_, "June, 2008", results, [&](CResultsString& r) {
    LogServiceParameters log;
    // Bad parameters return here, before anything is installed or registered, so there is nothing
    // to undo.
    const uint32_t status = readLogTestParameters(
        params, log, r, "Unexpected parameters in list.\n", kLogServicePresentParameterMissing);
    return status != 0 ? status : body(log, r);
  });
}

uint32_t ApplicationFactoryCreateErrorTest::body(const LogServiceParameters& log,
                                                 CResultsString& results) {
  TestStatus main;
  TestStatus logStatus;
  TestStatus contents;
  factoryListDelay = std::chrono::seconds(log.delay);
  main.push(initializeDomainManager(results));
  // A log that cannot be reached is noted in logStatus only: create is still called and judged,
  // and just the search for its record is dropped.
  if (0 == main && log.present)
    logStatus.push(getLogInterface(log.logName, log.logAdminName, log.logProducerName,
                                   log.logConsumerName, log.delay));
  CF::DeviceManager_var deviceManager;
  if (0 == main && registersDeviceManager_)
    main.push(registerKivoTestDeviceManager(
        deviceManager, true, std::string(kSadDirectory) + kValidDeviceManager, results));
  if (0 == main)
    main.push(verifySADProfilePath(sadFile_, sadName, sadId, applicationFactory, results));

  CF::Properties initConfiguration;
  CF::DeviceAssignmentSequence deviceAssignments;
  if (0 == main) main.push(buildArguments(initConfiguration, deviceAssignments, results));
  if (0 == main) {
    // The factory's identity before the mark, the mark last before the create it judges.
    Producer producer;
    CosLwLog::RecordId marker = 0;
    // Becomes true only if both the factory's identity and the log position were read. Without
    // either, a record could not be tied to this create call, so the search is skipped.
    bool marked = false;
    if (log.present && 0 == logStatus &&
        logStatus.push(readFactoryProducer(producer, sadName, sadId, results)) == 0)
      marked = logStatus.push(findNextLogRecord(marker, results)) == 0;
    Answer answer;
    answer.status = applicationFactory.create(
        sadName, initConfiguration, deviceAssignments, answer.application, answer.invalidProperties,
        answer.invalidAssignments, answer.errorNumber, answer.message, results);
    // Taken before judge(), which may release the application: calls made for that must not become
    // part of what the verdicts on create rest on.
    answer.call = answer.watch.calls();
    judge(answer, main, contents, results);
    // Four things must hold: create was judged without a failure in main, the mark was taken, and
    // the log has given no trouble. A failure in contents does not prevent the search.
    if (0 == main && marked && 0 == logStatus) {
      if (const char* line = logCheckLine()) results << CLogMsg::INF << line;
      // A watch of its own, so that the OE0187 verdict can rest on the calls of the search as well
      // as on the create call.
      const CommunicationWatch searching;
      const uint32_t search = validateLogRecordOf(producer, marker, {"create"}, kFailureAlarm);
      // A log that could not be searched shows nothing of the refusal.
      const CallJudgement::Verdict basis =
          CallJudgement::Verdict::Passed.restsOn(answer.call).restsOn(judgedCalls(searching));
      logStatus.push(reportLogSearch(search, "OE0187", basis.basis(), results));
    }
  }

  // Added only now, because a log failure in main any earlier would have kept create from being
  // called.
  main += logStatus;
  main += contents;
  // What the test could not undo fails it when nothing else did.
  const uint32_t uninstalled = uninstallAndVerify(sadId, results);
  if (0 == main) main.push(uninstalled);
  // The manager is unregistered on both paths, and after the uninstall, so the application is gone
  // before its devices are. The two branches differ only in whether the result counts: it is kept
  // if main is still 0 and dropped otherwise.
  if (registersDeviceManager_ && 0 == main)
    main.push(unregisterKivoTestDeviceManager(deviceManager, results));
  else if (registersDeviceManager_)
    unregisterKivoTestDeviceManager(deviceManager, results);
  return static_cast<uint32_t>(main.top());
}

void ApplicationFactoryCreateErrorTest::releaseCreated(Answer& answer, CResultsString& results) {
  releaseMade(answer.application, results);
}
