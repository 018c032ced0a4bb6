#pragma once
// The staged form of the newer log tests. RunTest runs the stages in order: initializeTest,
// validateParams, setupLogInterface (finding and preparing the log, then the test's own
// setupLogForTest), performTests, cleanUpAfterTests and outputTestResult, between the banners. A
// failed set-up skips performTests; its verdicts are still given when it judged an entry (the set-up
// met the operation under test refused).
//
// Each paired requirement has an entry in requirementResults, in pairing order: 0 untested, 1
// passed, 2 failed. A failed check sets 2 for good; outputTestResult turns the entries into the
// PRIMARY verdicts, each resting on the calls the check had made when the entry was decided (a
// later step's calls judged nothing of it). A check that failed only because the log no longer
// answers sets nothing: a communication failure is no verdict.
#include <cstddef>
#include <string>
#include <vector>

#include "Log/LogTestFrame.h"

class StagedLogTest : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) final;

 protected:
  StagedLogTest(const char* className, LogBanner banner, std::vector<std::string> requirements);

  // Every entry back to 0, then the test's own members.
  virtual void initializeTest(CResultsString& results);
  // The common parameters; a test with further fields reads them after these.
  virtual uint32_t validateParams(char* params, CResultsString& results);
  uint32_t setupLogInterface(CResultsString& results);
  virtual uint32_t setupLogForTest(CResultsString& results);
  virtual uint32_t performTests(CResultsString& results) = 0;
  void cleanUpAfterTests(CResultsString& results);
  void outputTestResult(CResultsString& results);

  // The staged form's "Failed to get ..." lines.
  static const LogParameterLines kStagedLines;

  const std::string& requirement(std::size_t entry) const { return requirements_[entry]; }
  bool failed(std::size_t entry) const { return requirementResults[entry] == 2; }
  // Marks the check failed, unless status is a failure the log did not answer (no verdict then).
  void fail(std::size_t entry, uint32_t status = 0);
  // Marks the check passed unless it failed before.
  void pass(std::size_t entry);
  // Puts the entry back to untested: a later check decides it.
  void undecide(std::size_t entry);

  const char* const className;
  LogParameters parameters;
  std::vector<int> requirementResults;

 private:
  const LogBanner banner_;
  const std::vector<std::string> requirements_;
  // The calls each entry was decided on.
  std::vector<VerdictBasis> decidedOn_;
};
