#include <gtest/gtest.h>

#include "OrbOptionTranslator.h"

namespace {
struct OptionCase {
  const char* options;
  std::vector<std::string> words;
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << "\"" << c.options << "\""; }

class Translation : public ::testing::TestWithParam<OptionCase> {};

TEST_P(Translation, IntoOmniOrbSyntax) {
  EXPECT_EQ(OrbOptionTranslator::translate(OrbOptionTranslator::split(GetParam().options)),
            GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Translation,
    ::testing::Values(
        OptionCase{"-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://127.0.0.1 -ORBInitRef "
                   "NameService=iiop://127.0.0.1:2809",
                   {"-ORBendPoint", "giop:tcp:127.0.0.1:", "-ORBInitRef",
                    "NameService=corbaloc:iiop:127.0.0.1:2809/NameService"}},
        OptionCase{"-ORBEndpoint iiop://10.1.2.3:5000", {"-ORBendPoint", "giop:tcp:10.1.2.3:5000"}},
        OptionCase{"-ORBInitRef NameService=radio.local:2809",
                   {"-ORBInitRef", "NameService=corbaloc:iiop:radio.local:2809/NameService"}},
        OptionCase{"-ORBInitRef NameService=iiop://h:1/Other",
                   {"-ORBInitRef", "NameService=corbaloc:iiop:h:1/Other"}},
        OptionCase{"-ORBInitRef NameService=corbaloc:iiop:h:1/NameService",
                   {"-ORBInitRef", "NameService=corbaloc:iiop:h:1/NameService"}},
        OptionCase{"-ORBInitRef NameService=corbaname::h:1",
                   {"-ORBInitRef", "NameService=corbaname::h:1"}},
        OptionCase{"-ORBInitRef NameService=IOR:0102", {"-ORBInitRef", "NameService=IOR:0102"}},
        OptionCase{"-ORBInitRef Other=iiop://h:1", {"-ORBInitRef", "Other=iiop://h:1"}},
        OptionCase{"-ORBendPoint giop:tcp:127.0.0.1: -ORBtraceLevel 5",
                   {"-ORBendPoint", "giop:tcp:127.0.0.1:", "-ORBtraceLevel", "5"}},
        OptionCase{"-ORBDottedDecimalAddresses", {}},
        OptionCase{"-ORBDottedDecimalAddresses -ORBtraceLevel 1", {"-ORBtraceLevel", "1"}},
        // Every word reaches the ORB, however many there are.
        OptionCase{"\t-a 1  -b 2 -c 3 -d 4 -e 5 -f 6\t",
                   {"-a", "1", "-b", "2", "-c", "3", "-d", "4", "-e", "5", "-f", "6"}},
        OptionCase{"", {}}));
}  // namespace
