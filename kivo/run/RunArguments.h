#pragma once
// The command line of the headless run:
//   kivo-run [TESTSET.tfx] (--gix FILE | --naming REFERENCE --domain NAME)
//            [--tests REGEX] [--exclude REGEX] [--set VARIABLE=VALUE]... [--report-dir DIRECTORY]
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
  // Of the tests the set selects, those whose names the first matches (anywhere in the name)
  // and the second does not; empty: no such condition. Checked to be regular expressions.
  std::string tests;
  std::string exclude;
  bool help = false;

  static const char* const kUsage;

  // Empty when the arguments make a run; else what is wrong, in one line.
  static std::string Parse(const std::vector<std::string>& arguments, RunArguments& parsed);
};
