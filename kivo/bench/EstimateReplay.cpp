// Replays a recorded run through the run's estimate and prints, at each tenth of the run, the
// time the estimate gave as left against the time that really was left, and its error. The
// estimate knows what a first run on a station knows: the times the station ships, no time of
// its own. Arithmetic on recorded times, not a measurement: its figures are the same on any
// machine.
//   kivo_estimate_replay [--bound PERCENT] SHIPPED.times RECORDED.times
// SHIPPED: the times the estimate starts from (zel2_2_2/XML/SCA_2_2_2.times); RECORDED: a run's
// times in run order, in the same form (the harness's KIVO_TIMES_FILE writes both). With --bound,
// the exit status is 1 when the error at a tenth from the first on is beyond PERCENT.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "RunProgress.h"
#include "TestTimes.h"

namespace {

using Clock = RunProgress::Clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

int usage() {
  std::fprintf(stderr, "usage: kivo_estimate_replay [--bound PERCENT] SHIPPED.times RECORDED.times\n");
  return 2;
}

// A test node whose key is the recorded one: "LIBRARY - NAME PARAMETERS" split at its last space.
CTestNode* NodeFor(CTestSession& session, CSectionNode* root, const std::string& key) {
  const std::size_t dash = key.find(" - ");
  const std::string library = dash == std::string::npos ? std::string() : key.substr(0, dash);
  const std::string rest = dash == std::string::npos ? key : key.substr(dash + 3);
  const std::size_t space = rest.rfind(' ');
  const std::string name = space == std::string::npos ? rest : rest.substr(0, space);
  const std::string parameters = space == std::string::npos ? "" : rest.substr(space + 1);
  return session.AddChildTest(root, nullptr, name, library, "", parameters, "", 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  double bound = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--bound" && i + 1 < argc)
      bound = std::atof(argv[++i]);
    else if (argument.compare(0, 2, "--") == 0)
      return usage();
    else
      files.push_back(argument);
  }
  if (files.size() != 2) return usage();
  std::ifstream shippedFile(files[0]);
  std::ifstream recordedFile(files[1]);
  if (!shippedFile || !recordedFile) {
    std::fprintf(stderr, "kivo_estimate_replay: cannot read %s\n",
                 (shippedFile ? files[1] : files[0]).c_str());
    return 2;
  }
  TestTimes shipped;
  shipped.AddShipped(TestTimes::ReadLines(shippedFile));
  const std::vector<TestTimes::Timed> recorded = TestTimes::ReadLines(recordedFile);
  if (recorded.empty()) {
    std::fprintf(stderr, "kivo_estimate_replay: no test in %s\n", files[1].c_str());
    return 2;
  }

  CTestSession& session = *CTestSession::GetInstance();
  session.DeleteRoot();
  CSectionNode* root = session.AddRootSection("Recorded run", "", 1);
  std::vector<CTestNode*> nodes;
  Clock::duration whole{};
  for (const auto& [key, took] : recorded) {
    nodes.push_back(NodeFor(session, root, key));
    whole += took;
  }

  RunProgress progress;
  progress.SetTimes(shipped);
  const Clock::time_point start{};
  progress.Plan(root, start);
  std::printf("%zu tests, %.0f s in all; the estimate from the times of %s\n", recorded.size(),
              seconds(whole), files[0].c_str());
  std::printf("tenth  elapsed s  left s  estimate s  error\n");
  int tenth = 1;
  bool beyond = false;
  Clock::time_point at = start;
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const Clock::time_point end = at + recorded[i].second;
    progress.TestStarted(*nodes[i], at);
    for (; tenth <= 9 && start + whole * tenth / 10 <= end; ++tenth) {
      const Clock::time_point now = start + whole * tenth / 10;
      const RunProgress::Snapshot snapshot = progress.Take(now);
      const Clock::duration left = whole - (now - start);
      if (!snapshot.left) {
        std::printf("%5d  %9.0f  %6.0f  (none)\n", tenth, seconds(now - start), seconds(left));
        beyond = true;
        continue;
      }
      const double error = (seconds(*snapshot.left) - seconds(left)) / seconds(left) * 100;
      beyond = beyond || (bound >= 0 && std::fabs(error) > bound);
      std::printf("%5d  %9.0f  %6.0f  %10.0f  %+5.1f %%%s\n", tenth, seconds(now - start),
                  seconds(left), seconds(*snapshot.left), error, snapshot.rough() ? " (rough)" : "");
    }
    progress.TestEnded(*nodes[i], end);
    at = end;
  }
  session.DeleteRoot();
  if (bound >= 0)
    std::printf(beyond ? "the estimate is beyond %.0f %% at some tenth\n"
                       : "the estimate is within %.0f %% at every tenth\n",
                bound);
  return beyond && bound >= 0 ? 1 : 0;
}
