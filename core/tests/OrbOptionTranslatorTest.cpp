/*
 * Checks the translation of an operator's ORB option string into words that omniORB accepts. The
 * table-driven test splits and translates each string and compares both the words kept and the
 * options dropped. A second test covers default values, and the last one compares the translator's
 * list of known options with the list the linked omniORB prints itself, so a library with other
 * options makes it fail.
 */
#include <gtest/gtest.h>

#include <omniORB4/CORBA.h>

#include <algorithm>
#include <regex>
#include <string>

#include "OrbOptionTranslator.h"

namespace {
// One row of the table: the operator's text, the words expected for the ORB in order, and the
// options expected to be left out, each with its value in the same string.
struct OptionCase {
  const char* options;
  std::vector<std::string> words;
  std::vector<std::string> dropped;
};

// GoogleTest finds this overload by its name and prints the option string when a case fails,
// instead of the bytes of the struct.
void PrintTo(const OptionCase& c, std::ostream* out) { *out << "\"" << c.options << "\""; }

class Translation : public ::testing::TestWithParam<OptionCase> {};

// split and translate are tested as one chain, so the expected words also cover the handling of
// blanks and tabs between the options.
TEST_P(Translation, IntoOmniOrbSyntax) {
  const OrbOptionTranslator::Translation translation =
      OrbOptionTranslator::translate(OrbOptionTranslator::split(GetParam().options));
  EXPECT_EQ(translation.words, GetParam().words);
  EXPECT_EQ(translation.dropped, GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Translation,
    ::testing::Values(
        OptionCase{"-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://127.0.0.1 -ORBInitRef "
                   "NameService=iiop://127.0.0.1:2809",
                   {"-ORBendPoint", "giop:tcp:127.0.0.1:", "-ORBInitRef",
                    "NameService=corbaloc:iiop:127.0.0.1:2809/NameService"},
                   {}},
        OptionCase{
            "-ORBEndpoint iiop://10.1.2.3:5000", {"-ORBendPoint", "giop:tcp:10.1.2.3:5000"}, {}},
        OptionCase{"-ORBInitRef NameService=radio.local:2809",
                   {"-ORBInitRef", "NameService=corbaloc:iiop:radio.local:2809/NameService"},
                   {}},
        OptionCase{"-ORBInitRef NameService=iiop://h:1/Other",
                   {"-ORBInitRef", "NameService=corbaloc:iiop:h:1/Other"},
                   {}},
        OptionCase{"-ORBInitRef NameService=corbaloc:iiop:h:1/NameService",
                   {"-ORBInitRef", "NameService=corbaloc:iiop:h:1/NameService"},
                   {}},
        OptionCase{"-ORBInitRef NameService=corbaname::h:1",
                   {"-ORBInitRef", "NameService=corbaname::h:1"},
                   {}},
        OptionCase{"-ORBInitRef NameService=IOR:0102", {"-ORBInitRef", "NameService=IOR:0102"}, {}},
        OptionCase{"-ORBInitRef Other=iiop://h:1", {"-ORBInitRef", "Other=iiop://h:1"}, {}},
        OptionCase{"-ORBendPoint giop:tcp:127.0.0.1: -ORBtraceLevel 5",
                   {"-ORBendPoint", "giop:tcp:127.0.0.1:", "-ORBtraceLevel", "5"},
                   {}},
        OptionCase{"-ORBDottedDecimalAddresses", {}, {}},
        OptionCase{"-ORBDottedDecimalAddresses -ORBtraceLevel 1", {"-ORBtraceLevel", "1"}, {}},
        // Options only the operator's other ORB knows go, each with its value when it has one.
        OptionCase{"-ORBDebugLevel 10 -ORBSvcConf svc.conf -ORBtraceLevel 1",
                   {"-ORBtraceLevel", "1"},
                   {"-ORBDebugLevel 10", "-ORBSvcConf svc.conf"}},
        OptionCase{"-ORBNoSuchWord -ORBclientCallTimeOutPeriod 500 -ORBUseSharedProfile",
                   {"-ORBclientCallTimeOutPeriod", "500"},
                   {"-ORBNoSuchWord", "-ORBUseSharedProfile"}},
        // omniORB's own words are told apart by case too.
        OptionCase{"-ORBtracelevel 5", {}, {"-ORBtracelevel 5"}},
        // Every word reaches the ORB, however many there are.
        OptionCase{"\t-a 1  -b 2 -c 3 -d 4 -e 5 -f 6\t",
                   {"-a", "1", "-b", "2", "-c", "3", "-d", "4", "-e", "5", "-f", "6"},
                   {}},
        OptionCase{"", {}, {}}));

// The option and its value are added as two words at the end. When the option is already there,
// the operator's 300 stays and nothing is added.
TEST(Translation, ADefaultIsAddedOnlyWhereTheOperatorGaveNone) {
  std::vector<std::string> words{"-ORBtraceLevel", "1"};
  OrbOptionTranslator::addDefault(words, "-ORBclientCallTimeOutPeriod", "60000");
  EXPECT_EQ(words, (std::vector<std::string>{"-ORBtraceLevel", "1", "-ORBclientCallTimeOutPeriod",
                                             "60000"}));
  words = {"-ORBclientCallTimeOutPeriod", "300"};
  OrbOptionTranslator::addDefault(words, "-ORBclientCallTimeOutPeriod", "60000");
  EXPECT_EQ(words, (std::vector<std::string>{"-ORBclientCallTimeOutPeriod", "300"}));
}

// omniORB's log function receives only the text and no context pointer, so the log has to be
// collected in a global.
std::string g_orbLog;
void keepLog(const char* text) { g_orbLog += text; }

// The table is omniORB's own answer: ORB_init with -ORBhelp lists every option it accepts.
TEST(OmniOrbOptions, AreThoseOmniOrbLists) {
  // Set before ORB_init, because the help text is written while that call runs.
  omniORB::setLogFunction(keepLog);
  int argc = 2;
  // ORB_init takes its arguments as non-const char pointers, so the words are writable arrays
  // rather than string literals.
  char name[] = "OrbOptionTranslatorTest";
  char help[] = "-ORBhelp";
  char* argv[] = {name, help, nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  orb->destroy();
  omniORB::setLogFunction(nullptr);

  std::vector<std::string> listed;
  // Only an option that begins an indented line counts; one mentioned in the middle of a
  // description is not picked up. The brackets capture the name without the line break and blanks.
  const std::regex option("\n\\s+(-ORB\\w+)");
  for (std::sregex_iterator it(g_orbLog.begin(), g_orbLog.end(), option), end; it != end; ++it)
    listed.push_back((*it)[1]);
  // The lists are compared element by element, so omniOrbOptions has to return its names in this
  // sorted order as well.
  std::sort(listed.begin(), listed.end());
  // Stops with the raw log when nothing matched, which tells a changed help format apart from a
  // changed set of options.
  ASSERT_FALSE(listed.empty()) << g_orbLog;
  EXPECT_EQ(listed, OrbOptionTranslator::omniOrbOptions());
}
}  // namespace
