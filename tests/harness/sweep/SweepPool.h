#pragma once
// The sweep's workers: processes of this program (Core and its ORB are one per process), each with
// its own radio, that claim the jobs in turn until none is left. They share a directory: the
// tests and jobs the sweep wrote, a claim file per job taken (the worker's number, and "done" once
// its runs are written), and a file of runs and a log per worker. A job whose claim is not done
// when the workers have ended was left by a worker that died on it: its test is not swept.
#include <string>
#include <vector>

#include "EngineRun.h"
#include "SweepJob.h"
#include "SweepRun.h"
#include "SweepTable.h"

class SweepPool {
 public:
  struct Result {
    std::vector<SweepRun> runs;
    // The tests of the jobs a worker ended on before their runs were written.
    std::vector<SweepTable::Unswept> unswept;
    // Every worker that ended otherwise than with status 0, and how: "worker 3 ended with signal 9".
    std::vector<std::string> ended;
  };
  // Starts the workers as `program --worker DIRECTORY N`, waits for them, and answers every run
  // they made. Prints how far they are every so often, and each worker that ended otherwise than
  // with status 0. The jobs that mostly wait for the radio (every answer late) get as many workers
  // again of their own, which take no other job: the machine's cores stay with the others
  // meanwhile.
  static Result run(const std::string& program, const std::vector<EngineRun::SelectedTest>& tests,
                    const std::vector<SweepJob>& jobs, unsigned workers,
                    const std::string& directory);
  // The jobs in `directory` that a worker claimed and did not finish, as tests not swept.
  static std::vector<SweepTable::Unswept> unfinished(const std::string& directory,
                                                     const std::vector<SweepJob>& jobs);
  // What the workers of a sweep in `directory` wrote so far: its tests and its runs; a sweep still
  // going, or one stopped, gives the runs made until then.
  static std::vector<EngineRun::SelectedTest> tests(const std::string& directory);
  static std::vector<SweepRun> runs(const std::string& directory);
  // A worker's side; its exit status.
  static int work(const std::string& directory, unsigned index, bool waitingOnly);
};
