/*
 * Reads the command line of kivo-run into a RunArguments and reports the first mistake it meets as
 * text. Parse goes through the words once, from left to right, and checks which options belong
 * together after the last one, so the options may come in any order.
 */
#include "RunArguments.h"

#include <regex>

const char* const RunArguments::kUsage =
    "usage: kivo-run [TESTSET.tfx] (--gix FILE | --naming REFERENCE --domain NAME)\n"
    "                [--tests REGEX] [--exclude REGEX] [--set VARIABLE=VALUE]...\n"
    "                [--report-dir DIRECTORY]\n"
    "Runs the selected tests of the test set against the radio the general information names,\n"
    "without a window. --tests keeps of them those whose names REGEX matches (anywhere in the\n"
    "name, case counts), --exclude leaves out those it matches; the tests kept are listed first.\n"
    "A prompt takes the value --set gives its variable, else its default.\n"
    "log.txt is written in the station directory (KIVO_FS_DIRECTORY) at Kivo's log filter; the\n"
    "report directory (the station directory unless given) gets a copy of it, log-full.txt (every\n"
    "line, at every level), test_log.rtf, test_req.rtf, junit.xml and kivo-run-output.txt: what\n"
    "the station's servants write to standard output.\n"
    "Exit status: 0 every test passed, 1 a requirement FAILED, 2 none failed but a test ended\n"
    "without a verdict, 3 the run could not start.\n";

// An empty string means success. parsed is reset first, so nothing of an earlier call remains, but
// after an error it holds whatever was read up to then.
std::string RunArguments::Parse(const std::vector<std::string>& arguments, RunArguments& parsed) {
  parsed = RunArguments();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      parsed.help = true;
      // Help returns before the closing checks, so it works without any general information.
      return {};
    }
    const bool takesValue = argument == "--gix" || argument == "--naming" ||
                            argument == "--domain" || argument == "--set" ||
                            argument == "--report-dir" || argument == "--tests" ||
                            argument == "--exclude";
    if (takesValue) {
      if (i + 1 == arguments.size()) return argument + " needs a value";
      // The next word is taken as the value whatever it looks like, even if it starts with dashes;
      // only a missing one is an error.
      const std::string& value = arguments[++i];
      if (argument == "--gix") {
        parsed.gix = value;
      } else if (argument == "--naming") {
        parsed.naming = value;
      } else if (argument == "--domain") {
        parsed.domain = value;
      } else if (argument == "--report-dir") {
        parsed.reportDirectory = value;
      } else if (argument == "--tests" || argument == "--exclude") {
        try {
          // Compiled only to find a malformed expression now, with the option's name at hand,
          // instead of after the test set has loaded. The text is what gets stored.
          std::regex checked(value);
        } catch (const std::regex_error& error) {
          return argument + " takes a regular expression; \"" + value + "\" is none (" +
                 error.what() + ")";
        }
        (argument == "--tests" ? parsed.tests : parsed.exclude) = value;
      } else {
        // Split at the first equals sign: A=b=c gives A the value "b=c", and A= gives it an empty
        // value. A missing sign or an empty name is refused. Repeated options are all kept, in
        // order.
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos || equals == 0)
          return "--set takes VARIABLE=VALUE, not \"" + value + "\"";
        parsed.answers.emplace_back(value.substr(0, equals), value.substr(equals + 1));
      }
    } else if (argument.compare(0, 2, "--") == 0) {
      return "unknown option " + argument;
    } else if (parsed.testSet.empty()) {
      parsed.testSet = argument;
    } else {
      return "one test set only; \"" + argument + "\" is a second";
    }
  }
  // One of the two options is enough to count as the naming form, so --domain beside --gix is
  // refused, and --domain alone is told that the pair goes together. The last check catches a
  // command line with neither form.
  const bool byNaming = !parsed.naming.empty() || !parsed.domain.empty();
  if (!parsed.gix.empty() && byNaming)
    return "give the general information either as --gix or as --naming and --domain";
  if (byNaming && (parsed.naming.empty() || parsed.domain.empty()))
    return "--naming and --domain go together";
  if (parsed.gix.empty() && !byNaming)
    return "no general information: give --gix FILE, or --naming REFERENCE and --domain NAME";
  return {};
}
