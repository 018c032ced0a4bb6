// kivo-run: a test set run without a window, for automation (see RunArguments.h).
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "KivoPaths.h"
#include "RunRecord.h"

int main(int argc, char** argv) {
  KivoPaths::PublishFsDirectory();
  RunArguments arguments;
  const std::string wrong =
      RunArguments::Parse(std::vector<std::string>(argv + 1, argv + argc), arguments);
  if (arguments.help) {
    std::cout << RunArguments::kUsage;
    return 0;
  }
  if (!wrong.empty()) {
    std::cerr << "exit 3: the run could not start: " << wrong << "\n" << RunArguments::kUsage;
    return RunRecord::kNotStarted;
  }
  struct sigaction stop = {};
  stop.sa_handler = HeadlessRun::RequestStop;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  HeadlessRun run(arguments, std::cout, std::cerr);
  return run.Execute();
}
