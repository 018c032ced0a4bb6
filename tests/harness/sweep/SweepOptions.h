#pragma once
// The sweep's command line:
//   call_sweep [--workers N] [--table FILE] [--work DIR] [--slice] [--no-variations]
//              [--variation-scale F] [--known-breaks FILE] [TEST...]
//   call_sweep --report DIR [--table FILE] [--known-breaks FILE]
//     the table and totals of what the sweep whose work directory DIR is made so far
//   call_sweep --census LIST [--workers N] [--table FILE] [--work DIR] [TEST...]
//     the plain runs only, and what each verdict rests on counted (VerdictCensus); LIST names the
//     requirements about what the station works out itself, which may rest on nothing
//   call_sweep --answers [--slice] [--decisions FILE] [--workers N] [--table FILE] [--work DIR]
//              [--known-breaks FILE] [TEST...]
//     the answer sweep: each call a verdict rests on, answered with each change in turn
//   call_sweep --recheck DIR [--workers N] [--table FILE] [--known-breaks FILE]
//     the same, once each run of it that broke a rule is made again on a radio reset and
//     prepared anew (a sweep made before its workers did so themselves)
// and the worker's, which the sweep starts itself: call_sweep --worker DIR N [--waiting].
#include <optional>
#include <string>
#include <vector>

struct SweepOptions {
  unsigned workers = 4;
  std::string table = "sweep-table.tsv";
  std::string work;  // empty: a directory of its own, removed at the end
  bool slice = false;
  bool variations = true;
  // The fraction of their periods the radio's periodic variations run at: 1, the radio's own
  // (another producer's record every 0.3 s, as on a busy radio at an operator's pace).
  double variationScale = 1;
  std::string knownBreaks;  // empty: none known
  bool answers = false;
  std::string decisions;  // the answer changes decided compliant; empty: none
  std::vector<std::string> tests;  // empty: every test the default set selects
  std::string report;              // a work directory to make the table of, running nothing
  // A work directory whose runs that broke a rule are made again, each alone on a radio reset
  // and prepared anew, before the table is made.
  std::string recheck;
  // The list of requirements that may rest on nothing: a census instead of a sweep.
  std::string census;

  // Set for a worker.
  std::string workerDirectory;
  unsigned workerIndex = 0;
  // The worker takes only the jobs that mostly wait for the radio.
  bool workerWaiting = false;

  // Nothing, with the usage on standard error, when the line is not one.
  static std::optional<SweepOptions> parse(int argc, char** argv);
};
