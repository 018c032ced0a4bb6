// kivo-run: a test set run without a window, for automation (see RunArguments.h).
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "KivoPaths.h"
#include "RunRecord.h"
#include "StandardOutputFile.h"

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
  // The report directory holds what the station's servants write to standard output.
  if (arguments.reportDirectory.empty()) arguments.reportDirectory = KivoPaths::FsDirectory();
  std::error_code unmade;
  std::filesystem::create_directories(arguments.reportDirectory, unmade);
  StandardOutputFile output(arguments.reportDirectory + "/kivo-run-output.txt");
  struct sigaction stop = {};
  stop.sa_handler = HeadlessRun::RequestStop;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  HeadlessRun run(arguments, output.Lines(), std::cerr);
  return run.Execute();
}
