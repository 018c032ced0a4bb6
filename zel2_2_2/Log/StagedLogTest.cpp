/*
 * Drives a log test through its fixed sequence and turns per-requirement outcomes into verdicts. A
 * derived test supplies performTests and reports through pass, fail and undecide, which update two
 * parallel vectors, the outcome and the calls it rests on, both indexed like the requirements. The
 * status of the first stage that fails becomes RunTest's return value, and outputTestResult reads
 * the vectors only after clean-up.
 */
#include "Log/StagedLogTest.h"

#include <algorithm>

#include "CResultsString.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

// Values are matched by position, so two lines swapped here would report the wrong parameter.
const LogParameterLines StagedLogTest::kStagedLines = {
    "Failed to get Log Service Name parameter.\n",
    "Failed to get LogAdmin Service Name parameter.\n",
    "Failed to get LogProducer Service Name parameter.\n",
    "Failed to get LogConsumer Service Name parameter.\n",
    "Failed to get Log Service Delay parameter.\n",
    "Unexpected input parameter(s).\n",
    LogParameterLines::Missing::namesFirst};

// Members initialise in declaration order: requirementResults takes its size from the argument
// before requirements_ moves it away, and decidedOn_ must size itself from the member afterwards.
StagedLogTest::StagedLogTest(const char* className, LogBanner banner,
                             std::vector<std::string> requirements)
    : className(className),
      requirementResults(requirements.size(), 0),
      banner_(banner),
      requirements_(std::move(requirements)),
      decidedOn_(requirements_.size()) {}

uint32_t StagedLogTest::RunTest(char* params, CResultsString& results) {
  const TraceScope trace(std::string(className) + "::RunTest", __FILE__, __LINE__, results);
  ZelUtils::printTestBanner("Start", banner_.name, banner_.version, banner_.date, results);
  results << CLogMsg::INF << "\nInitializing...\n";
  beginRun();
  initializeTest(results);
  // A non-zero status here skips every later stage, verdicts included; only the End banner still
  // follows.
  uint32_t status = validateParams(params, results);
  if (status == 0) {
    status = setupLogInterface(results);
    if (status == 0) {
      status = performTests(results);
      // Runs whatever performTests returned, and leaves status alone, so the test's own code is
      // what the caller gets.
      cleanUpAfterTests(results);
      outputTestResult(results);
    } else {
      // The settings initLogService changed go back whichever stage of the set-up failed.
      if (adminReady) cleanUpAfterTests(results);
      // A set-up that met the operation under test refused has judged it.
      if (std::any_of(requirementResults.begin(), requirementResults.end(),
                      [](int outcome) { return outcome != 0; }))
        outputTestResult(results);
    }
    judgeStoppingRefusal(status, results);
  }
  ZelUtils::printTestBanner("End", banner_.name, banner_.version, banner_.date, results);
  return status;
}

// Clears what an earlier RunTest on the same object left; an override that omits this base call
// would carry old verdicts over.
void StagedLogTest::initializeTest(CResultsString& /*results*/) {
  requirementResults.assign(requirements_.size(), 0);
  decidedOn_.assign(requirements_.size(), VerdictBasis());
}

uint32_t StagedLogTest::validateParams(char* params, CResultsString& results) {
  results << CLogMsg::DBG << "Validating input parameters...\n";
  const uint32_t status = readLogParameters(params, kStagedLines, parameters, results);
  if (status == 0) results << CLogMsg::DBG << "Validation of input parameters complete.\n";
  return status;
}

uint32_t StagedLogTest::setupLogInterface(CResultsString& results) {
  const TraceScope trace(std::string(className) + "::setupLogInterface", __FILE__, __LINE__,
                         results);
  results << CLogMsg::INF << "Finding Log Service...\n";
  // A set-up that meets the operation under test refused judges it on the set-up's calls.
  beginCheck();
  if (const uint32_t status = getLogInterface(parameters.log, parameters.admin, parameters.producer,
                                              parameters.consumer, parameters.delay)) {
    results << CLogMsg::ERR << "Failed to get the Log Interface.\n";
    return status;
  }
  results << CLogMsg::INF << "Checking Log Service state...\n";
  if (const uint32_t status = initLogService(results)) {
    results << CLogMsg::ERR << "Log Service is not ready to use.\n";
    return status;
  }
  const uint32_t status = setupLogForTest(results);
  if (status != 0) return status;
  results << CLogMsg::INF << "Log Service found and is ready to use.\n";
  // Starts a new check once set-up has succeeded, so verdicts from performTests don't rest on the
  // set-up's calls.
  beginCheck();
  return status;
}

uint32_t StagedLogTest::setupLogForTest(CResultsString& /*results*/) { return 0; }

void StagedLogTest::cleanUpAfterTests(CResultsString& results) {
  results << CLogMsg::INF << "\nCleaning up and restoring initial Log settings...\n";
  restoreLog();
}

void StagedLogTest::outputTestResult(CResultsString& results) {
  results << CLogMsg::INF << "\n------------\n"
          << "Test Results:\n";
  for (std::size_t entry = 0; entry < requirements_.size(); ++entry) {
    const int outcome = requirementResults[entry];
    // Entries at 0 carry no basis; of the others, 1 gives a passed verdict and 2 a failed one.
    if (outcome == 0)
      reportOnCheck(requirements_[entry].c_str(), CLogMsg::UNTESTED, results);
    else
      reportJudged(requirements_[entry].c_str(),
                   CallJudgement::verdictOf(outcome == 1).restsOn(decidedOn_[entry]), results);
  }
  results << CLogMsg::INF << "------------\n";
}

// The entry must be below the number of requirements, as nothing checks the index. For an entry at
// 1, the first failure drops the calls behind the pass and records its own; a second failure keeps
// 2 and adds to them.
void StagedLogTest::fail(std::size_t entry, uint32_t status) {
  if (!logAnswered(status)) return;
  // The first failure stands; a later one adds its calls.
  if (requirementResults[entry] != 2) decidedOn_[entry] = VerdictBasis();
  requirementResults[entry] = 2;
  decidedOn_[entry].add(checkCalls());
}

void StagedLogTest::pass(std::size_t entry) {
  if (requirementResults[entry] == 2) return;
  requirementResults[entry] = 1;
  // Replaces the basis instead of adding to it, so after two passes only the later check's calls
  // count.
  decidedOn_[entry] = checkCalls();
}

// Clears even a 2, after which pass can set the entry to 1 again.
void StagedLogTest::undecide(std::size_t entry) {
  requirementResults[entry] = 0;
  decidedOn_[entry] = VerdictBasis();
}
