#pragma once
// What a headless run keeps of each test, from what the worker tells the view: its section, name
// and parameters, its status, its primary verdicts and the secondary requirements it FAILED, its ERR
// lines and the line naming what got no verdict, every line it logged (at every level, as the whole
// log holds it), and its time. It decides each test's outcome and the run's exit status.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CLogMsg.h"

class RunRecord {
 public:
  using Clock = std::chrono::steady_clock;

  enum class Outcome {
    Passed,     // status 0 and no requirement FAILED
    Failed,     // a requirement FAILED, primary or secondary
    NoVerdict,  // a status other than 0 and no requirement FAILED
    NotRun,     // the run ended before it
  };

  struct Test {
    std::string section;  // outermost first, joined by "/"
    std::string name;
    std::string parameters;
    bool ended = false;
    uint32_t status = 0;
    // Each requirement once, in the order first judged: FAILED over PASSED over UNTESTED.
    std::vector<std::pair<std::string, CLogMsg::EReqStatus>> verdicts;
    // A secondary FAILED is the radio failing that requirement on the way, though the test's own
    // requirements may get no verdict: each once, in the order first failed.
    std::vector<std::string> secondaryFailed;
    std::vector<std::string> errors;
    std::string noVerdictLine;
    std::vector<std::string> lines;
    Clock::duration took{};

    Outcome outcome() const;
    int count(CLogMsg::EReqStatus status) const;
    std::vector<std::string> requirementsAt(CLogMsg::EReqStatus status) const;
  };

  // Exit statuses; 3 is the start's, which the record never sees.
  enum ExitStatus { kAllPassed = 0, kRequirementFailed = 1, kNoVerdict = 2, kNotStarted = 3 };

  void Started(std::string section, std::string name, std::string parameters, Clock::time_point at);
  void Line(CLogMsg::ELevel level, const std::string& text);
  // A line of the test as the log shows it (its time and level, or its verdict), whatever its level.
  void Logged(const std::string& line);
  // requirements: one id, or a list as a test may give it.
  void Verdict(CLogMsg::EReqType type, const std::string& requirements, CLogMsg::EReqStatus status);
  void Ended(uint32_t status, Clock::time_point at);
  void NotRun(std::string section, std::string name, std::string parameters);

  const std::vector<Test>& Tests() const { return tests_; }
  ExitStatus Exit() const;
  // One line for the end of the run, saying what the exit status means for this run.
  std::string ExitLine() const;
  // "[k/n] section: name: status 0x..., P PASSED, F FAILED, U UNTESTED, 4.2 s", with
  // ", S secondary FAILED" before the time when there are any.
  static std::string TestLine(const Test& test, std::size_t number, std::size_t total);

 private:
  Test* Current();

  std::vector<Test> tests_;
  Clock::time_point started_{};
};
