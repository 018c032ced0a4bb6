#pragma once
// The sweep's workers: processes of this program (Core and its ORB are one per process), each with
// its own radio, that claim the jobs in turn until none is left. They share a directory: the
// tests and jobs the sweep wrote, a claim file per job taken, and a file of runs and a log per
// worker.
#include <string>
#include <vector>

#include "EngineRun.h"
#include "SweepJob.h"
#include "SweepRun.h"

class SweepPool {
 public:
  // Starts the workers as `program --worker DIRECTORY N`, waits for them, and answers every run
  // they made. Prints how far they are every so often. The jobs that mostly wait for the radio
  // (every answer late) get as many workers again of their own, which take no other job: the
  // machine's cores stay with the others meanwhile.
  static std::vector<SweepRun> run(const std::string& program,
                                   const std::vector<EngineRun::SelectedTest>& tests,
                                   const std::vector<SweepJob>& jobs, unsigned workers,
                                   const std::string& directory);
  // What the workers of a sweep in `directory` wrote so far: its tests and its runs; a sweep still
  // going, or one stopped, gives the runs made until then.
  static std::vector<EngineRun::SelectedTest> tests(const std::string& directory);
  static std::vector<SweepRun> runs(const std::string& directory);
  // A worker's side; its exit status.
  static int work(const std::string& directory, unsigned index, bool waitingOnly);
};
