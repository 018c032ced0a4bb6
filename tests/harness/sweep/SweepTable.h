#pragma once
// The sweep's table: a row per run (group, test and its place in the set, interface and operation,
// kind, the calls the rule acted on, the requirements resting on them and what they became, the
// plain run's verdicts, the run's verdicts, the rule held or which rule broke, status), written as
// a tab-separated file, and its totals.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "AnswerDecisions.h"
#include "EngineRun.h"
#include "KnownBreaks.h"
#include "SweepJudge.h"
#include "SweepRun.h"

class SweepTable {
 public:
  struct Row {
    std::string group;
    std::string test;
    std::size_t place = 0;  // the test's place in the set, from 1: a test may be there twice
    std::string call;  // "CF::FileSystem remove"; empty for a plain run or a variation
    std::string ruled;    // the calls the rule acted on: "CF::FileSystem remove #1"
    std::string resting;  // the requirements resting on them: "OE0544 P->F"
    std::string kind;  // "plain", "unanswered first TRANSIENT", "variation lateAnswers" ...
    // "plain", "unanswered", "refused", "variation", or an answer change's words: "value nil"
    std::string kindName;
    std::string plainVerdicts;
    std::string verdicts;
    SweepJudge::Outcome outcome;
    std::string rule;
    uint32_t status = 0;
    unsigned long matched = 0;
    double seconds = 0;
    bool known = false;  // a broken rule the known breaks list
  };

  // A test the sweep could not sweep whole: the worker on it ended before its runs did.
  struct Unswept {
    std::size_t test;
    std::string why;
  };

  SweepTable(const std::vector<EngineRun::SelectedTest>& tests, const std::vector<SweepRun>& runs,
             const KnownBreaks& known, std::vector<Unswept> unswept = {},
             const AnswerDecisions& decisions = AnswerDecisions());

  // Throws std::runtime_error when the file cannot be written.
  void write(const std::string& path) const;
  void printTotals(std::ostream& out) const;
  // Broken rules and intermittent ones the known breaks do not list, runs that could not be made,
  // and tests a worker left unswept.
  std::size_t unexpected() const;

  static std::string groupOf(const EngineRun::SelectedTest& test);
  // Each test's plain run: the first of its jobs' that was made, else the first.
  static std::map<std::size_t, const SweepRun*> plainRuns(const std::vector<SweepRun>& runs);

 private:
  std::vector<Row> rows_;
  std::vector<std::string> unswept_;
  // The (test, interface, operation) triples the passing plain runs recorded.
  std::size_t recordedPairs_ = 0;
  std::size_t onewayPairs_ = 0;
  // The (test, call) pairs the passing plain runs' verdicts rest on, and whether answer runs were
  // made at all.
  std::size_t basedCalls_ = 0;
  bool answers_ = false;
};
