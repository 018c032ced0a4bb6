// The headless run's command line: what makes a run, and the one line that says what does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunArguments.h"

namespace {

// One command line, without the program's name, and the exact message Parse must return for it.
struct ArgumentsCase {
  std::vector<std::string> arguments;
  std::string wrong;  // empty: a run
};

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

// Only the message is compared here; the values that end up in parsed are checked in
// KeepsEveryValueGiven.
TEST_P(Arguments, MakeARunOrSayWhyNot) {
  RunArguments parsed;
  EXPECT_EQ(RunArguments::Parse(GetParam().arguments, parsed), GetParam().wrong);
}

// The first three rows are runs: the test set may be left out, and it may come after the options.
// Each other row breaks one rule, and its message must match to the letter. "VAR_X" has no "=",
// and "=1" has one but no variable before it; both are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, Arguments,
    ::testing::Values(
        ArgumentsCase{{"set.tfx", "--gix", "radio.gix"}, ""},
        ArgumentsCase{{"--gix", "radio.gix"}, ""},
        ArgumentsCase{{"--naming", "corbaloc::h:1/NameService", "--domain", "D", "set.tfx"}, ""},
        ArgumentsCase{{"set.tfx"},
                      "no general information: give --gix FILE, or --naming REFERENCE and "
                      "--domain NAME"},
        ArgumentsCase{{"set.tfx", "--naming", "corbaloc::h:1/NameService"},
                      "--naming and --domain go together"},
        ArgumentsCase{{"--gix", "a.gix", "--domain", "D"},
                      "give the general information either as --gix or as --naming and --domain"},
        ArgumentsCase{{"--gix", "a.gix", "--set", "VAR_X"},
                      "--set takes VARIABLE=VALUE, not \"VAR_X\""},
        ArgumentsCase{{"--gix", "a.gix", "--set", "=1"}, "--set takes VARIABLE=VALUE, not \"=1\""},
        ArgumentsCase{{"--gix"}, "--gix needs a value"},
        ArgumentsCase{{"--gix", "a.gix", "--fast"}, "unknown option --fast"},
        ArgumentsCase{{"a.tfx", "b.tfx", "--gix", "a.gix"},
                      "one test set only; \"b.tfx\" is a second"}));

// Gives each kind of value once, and --set twice, in a single accepted command line.
TEST(RunArgumentsTest, KeepsEveryValueGiven) {
  RunArguments parsed;
  // An assertion that stops the test, since the fields say nothing once the arguments are refused.
  ASSERT_EQ(RunArguments::Parse({"set.tfx", "--naming", "n", "--domain", "D", "--set", "VAR_A=x=y",
                                 "--set", "VAR_B=", "--report-dir", "out", "--tests",
                                 "^Log (Clear|Write)", "--exclude", "Records$"},
                                parsed),
            "");
  // The expression must arrive as typed, with its anchor, parentheses and bar.
  EXPECT_EQ(parsed.tests, "^Log (Clear|Write)");
  EXPECT_EQ(parsed.exclude, "Records$");
  EXPECT_EQ(parsed.testSet, "set.tfx");
  EXPECT_EQ(parsed.naming, "n");
  EXPECT_EQ(parsed.domain, "D");
  EXPECT_EQ(parsed.reportDirectory, "out");
  // The value is everything after the first "=", an empty one included.
  const std::vector<std::pair<std::string, std::string>> answers = {{"VAR_A", "x=y"},
                                                                    {"VAR_B", ""}};
  // Comparing whole vectors checks the order of the answers as well as their contents.
  EXPECT_EQ(parsed.answers, answers);
}

TEST(RunArgumentsTest, ANameConditionMustBeARegularExpression) {
  RunArguments parsed;
  // Both options must refuse the same text, whose parenthesis is never closed, and each must name
  // itself in the message.
  for (const char* option : {"--tests", "--exclude"}) {
    const std::string wrong = RunArguments::Parse({"--gix", "a.gix", option, "Log (Clear"}, parsed);
    // rfind from position 0 can match only at the start, so this is a prefix check; whatever
    // follows "is none" is left open and shown on failure.
    EXPECT_EQ(wrong.rfind(std::string(option) + " takes a regular expression; \"Log (Clear\" is none", 0),
              0u)
        << wrong;
  }
}

}  // namespace
