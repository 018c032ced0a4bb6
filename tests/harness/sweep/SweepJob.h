#pragma once
// One piece of the sweep's work, which one worker does on one radio: a test's plain run with the
// rule runs over the calls it made and the variations switched at run time; or the test on a
// radio started with variations that act at start.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "SweepRun.h"

struct SweepJob {
  std::size_t test = 0;
  // The radio's variations from its start; empty: the plain radio, and a plain run first.
  std::vector<std::string> startVariations;
  // After the plain run: the rule runs over the calls it made.
  bool rules = false;
  // Only the first and the last (interface, operation) the plain run recorded get rule runs; for
  // answer runs, each change only the first call it applies to.
  bool endsOnly = false;
  // Runs on the plain radio with each of these switched on alone.
  std::vector<std::string> runtimeVariations;
  // One run made again, alone, on a radio reset and prepared anew: its test, kind, rule or
  // variations. The other fields are then unused.
  std::optional<SweepRun> again;
  // After the plain run: the answer runs over the calls its verdicts rest on (AnswerPlan), with
  // the changes named (every one when none is).
  bool answers = false;
  std::vector<std::string> answerChanges;
  // The rule, variation and answer runs after the plain run are shared out among `parts` jobs of
  // the test, this one taking every `parts`-th from `part`: a test with many slow calls would
  // otherwise keep one worker busy long after the others ended. Each part makes its own plain run
  // (a fraction of a second) and plans from it.
  unsigned part = 0;
  unsigned parts = 1;

  bool takes(std::size_t index) const { return index % parts == part; }

  // On a radio that answers every call late: the run mostly waits for the radio.
  bool mostlyWaits() const;

  std::string line() const;
  static SweepJob fromLine(const std::string& line);
};
