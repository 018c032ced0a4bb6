#pragma once
// The command line of the headless run:
//   kivo-run [TESTSET.tfx] (--gix FILE | --naming REFERENCE --domain NAME)
//            [--set VARIABLE=VALUE]... [--report-dir DIRECTORY]
// The test set defaults to the one the .gix names.
#include <string>
#include <utility>
#include <vector>

struct RunArguments {
  std::string testSet;
  std::string gix;
  std::string naming;
  std::string domain;
  // In the order given; a variable given twice keeps its last value.
  std::vector<std::pair<std::string, std::string>> answers;
  std::string reportDirectory;
  bool help = false;

  static const char* const kUsage;

  // Empty when the arguments make a run; else what is wrong, in one line.
  static std::string Parse(const std::vector<std::string>& arguments, RunArguments& parsed);
};
