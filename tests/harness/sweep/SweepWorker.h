#pragma once
// One worker of the sweep: a process of its own (Core and its ORB are one per process) with its
// station directory, its radio and the test library loaded, doing the jobs it is given.
//
// A test may leave the radio otherwise in what its holdings do not show (a port of the
// PseudoWaveform left disconnected): a run that breaks a rule is made again on a radio reset and
// prepared anew; when that one holds, both runs stand, the first marked intermittent. A run on a
// radio started with variations always starts so.
//
// Before each run the radio is prepared as the acceptance tables prepare theirs: the naming test
// sets the DomainManager's path, the PseudoWaveform is created unless an application runs, and the
// radio's own ResourceWaveform is created, as an operator's radio runs it. After a run that left
// the radio otherwise than the preparation did, the radio is reset and prepared again, so that no
// run meets another's leftovers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AcceptanceTable.h"
#include "EngineRun.h"
#include "PreparedStation.h"
#include "StationHarness.h"
#include "SweepJob.h"
#include "SweepPlan.h"
#include "SweepRun.h"

class SweepWorker {
 public:
  // The environment variable giving the fraction of their periods the radio's periodic variations
  // run at (the sweep's --variation-scale); unset or 1, the radio's own.
  static constexpr const char* kVariationScale = "KIVO_VARIATION_SCALE";

  explicit SweepWorker(std::vector<EngineRun::SelectedTest> tests);
  ~SweepWorker();
  SweepWorker(const SweepWorker&) = delete;
  SweepWorker& operator=(const SweepWorker&) = delete;

  // Each run is handed to `emit` as soon as it is made.
  void run(const SweepJob& job, const std::function<void(const SweepRun&)>& emit);
  // The log lines of each run made again are written to this file, so that whoever mends a broken
  // rule reads what the test said; empty: not kept.
  void keepLines(std::string file) { linesFile_ = std::move(file); }
  // Whether a plain run passes, so that its test is swept.
  static bool passes(const SweepRun& plain);
  // The calls of the run's record a rule acted on, each named as the station names a call: its
  // interface (the servant's most derived), operation, and which call of that pair in the record
  // it was; with the objects they were made on.
  static void takeRuled(const std::vector<simradio::RadioLauncher::ReceivedCall>& received,
                        SweepRun& run);
  // The station names a call by its reference's type, which for a reference made from an address
  // alone (the naming service's root) is the type it was narrowed to: a base of the servant's
  // interface, by which the radio's record names it. Each such call of the basis is named as the
  // record does, when one interface alone of the record implements it and received the operation.
  static void nameAsRecorded(VerdictBasis& basis,
                             const std::vector<simradio::RadioLauncher::ReceivedCall>& received);
  // The radio is reset and prepared anew before the next run.
  void startAfresh();

 private:
  void useRadio(const std::vector<std::string>& variations);
  void prepare();
  // The test's run with the rule (words after "rule") or the run-time variation in force, if any.
  SweepRun runOnce(SweepRun run, const std::string& rule, const std::string& variation);
  // The run, made again on a radio reset and prepared anew when it broke a rule against the plain
  // run or its rule acted on no call: the second run; or both, the first marked intermittent,
  // when the first broke a rule and the second held.
  std::vector<SweepRun> confirmed(const SweepRun& plain, const SweepRun& run,
                                  const std::string& rule, const std::string& variation);
  void again(const SweepRun& asked, const std::function<void(const SweepRun&)>& emit);
  // The answer runs over the calls the passing plain run's verdicts rest on.
  void answerRuns(const SweepJob& job, const SweepRun& plain,
                  const std::function<void(const SweepRun&)>& emit);
  // Whether the radio takes the change for the call's operation; asked once per operation.
  bool takesChange(const RadioCall& call, const std::string& change);

  std::vector<EngineRun::SelectedTest> tests_;
  PreparedStation station_;
  std::unique_ptr<StationHarness> harness_;
  std::vector<TestCall> preparation_;
  std::vector<std::string> variations_;  // the radio's, from its start
  std::vector<std::string> baseline_;    // its holdings once prepared
  bool prepared_ = false;
  bool fresh_ = true;  // the radio is to be started anew
  std::string linesFile_;
  std::vector<std::string> lastLines_;  // the last run's log, level and text
  std::map<std::string, bool> takenChanges_;  // by "INTERFACE OPERATION CHANGE"
  bool changesChecked_ = false;  // the radio knows the value changes the plan does
};
