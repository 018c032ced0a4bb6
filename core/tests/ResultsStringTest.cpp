/*
 * Checks how CResultsString turns streamed text, numbers and CORBA::Any values into log lines, and
 * requirement reports into verdicts. The table cases carry a lambda that writes to a fresh results
 * object or fills an Any; the parameterised bodies run it and compare what a MessageCapture
 * recorded. A complete line is sent at its newline, and an unfinished one waits for more text, a
 * level change or the destructor. For that reason each capture is declared before the results
 * object it watches, so that it outlives it. The last tests cover usage counts and the scoped
 * holding of secondary verdicts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Core.h"
#include "HeldSecondaryVerdicts.h"
#include "MessageCapture.h"

namespace {
using Line = MessageCapture::Line;
using Write = std::function<void(CResultsString&)>;

// The expected lines are split by moment: those sent by the time the lambda returns, and those the
// destructor of the results object adds. Text without a closing newline belongs in the second
// list.
struct LineCase {
  const char* label;
  Write write;
  std::vector<Line> sentWhileAlive;
  std::vector<Line> sentAtDestruction;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.label; }

class LineSending : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSending, CompleteLinesLeaveAtOnceAndTheRestAtDestruction) {
  const LineCase& c = GetParam();
  MessageCapture capture;
  {
    // The inner block ends the life of the results object while the capture is still listening.
    CResultsString results;
    c.write(results);
    EXPECT_EQ(capture.lines(), c.sentWhileAlive);
    // Forgets the lines already compared, so the last check sees only what the destructor sends.
    capture.clear();
  }
  EXPECT_EQ(capture.lines(), c.sentAtDestruction);
}

// D is expected wherever a case streams no level, because a new object starts at DBG.
const auto D = CLogMsg::DBG;
const auto I = CLogMsg::INF;
const auto E = CLogMsg::ERR;
INSTANTIATE_TEST_SUITE_P(
    Lines, LineSending,
    ::testing::Values(LineCase{"split",
                               [](CResultsString& r) {
                                 // The pieces join across calls: the newline completes "ab", and
                                 // "c" stays pending until destruction.
                                 r << "a"
                                   << "b\nc";
                               },
                               {{D, "ab"}},
                               {{D, "c"}}},
                      LineCase{"empty line",
                               [](CResultsString& r) { r << "x\n\ny\n"; },
                               {{D, "x"}, {D, ""}, {D, "y"}},
                               {}},
                      LineCase{"endl",
                               [](CResultsString& r) { r << endl
                                                         << "z" << endl; },
                               {{D, ""}, {D, "z"}},
                               {}},
                      LineCase{"level change ends a partial line at the old level",
                               [](CResultsString& r) { r << I << "step " << E << "broke\n"; },
                               {{I, "step "}, {E, "broke"}},
                               {}},
                      LineCase{"same level keeps the partial line",
                               [](CResultsString& r) { r << I << "a" << I << "b"; },
                               {},
                               {{I, "ab"}}},
                      LineCase{"level change with nothing pending sends nothing",
                               [](CResultsString& r) { r << I << E; },
                               {},
                               {}},
                      LineCase{"assigning text drops the unfinished line",
                               [](CResultsString& r) {
                                 // No newline follows, so "lost" is still pending when the
                                 // assignment below discards it. The assigned text is then handled
                                 // like streamed text: "kept" leaves at its newline and "next"
                                 // waits.
                                 r << "lost";
                                 r = "kept\nnext";
                               },
                               {{D, "kept"}},
                               {{D, "next"}}},
                      LineCase{"+= and ci_string append",
                               [](CResultsString& r) {
                                 // Both forms feed the same pending line, so the newline in the
                                 // second sends "pQ" as one line.
                                 r += "p";
                                 r << ci_string("Q\n");
                               },
                               {{D, "pQ"}},
                               {}},
                      LineCase{"null text appends nothing",
                               [](CResultsString& r) { r << static_cast<const char*>(nullptr); },
                               {},
                               {}}));

// An object holds two separate texts: the message, set by the constructor, and the pending line,
// fed by streaming plain text. Here "line" never shows up in Message(), and the message never
// shows up among the captured lines.
TEST(ResultsString, MessageTextIsApartFromTheLines) {
  MessageCapture capture;
  CResultsString results("first");
  CResultsString other("second");
  results << "line";
  // Streaming another CResultsString appends its message to this one's message, giving
  // "firstsecond", and leaves the pending line alone.
  results << other;
  EXPECT_EQ(results.Message(), "firstsecond");
  EXPECT_TRUE(capture.lines().empty());
  // Assignment replaces the message and discards the pending "line" without sending it.
  results = "";
  EXPECT_EQ(results.Message(), "");
  EXPECT_TRUE(capture.lines().empty());
}

// Other cases lean on these defaults: the line table expects DBG where no level is streamed, and
// the Any table expects decimal numbers.
TEST(ResultsString, NewObjectDefaults) {
  CResultsString results;
  EXPECT_EQ(results.IntegerBase(), CResultsString::DECIMAL_BASE);
  EXPECT_EQ(results.LogLevel(), CLogMsg::DBG);
  EXPECT_EQ(results.StatusCode(), 0u);
  EXPECT_TRUE(results.TimeStampOn());
}

// The base is streamed before the lambda runs, and the text is the whole line expected from that
// one value.
struct NumberCase {
  const char* label;
  CResultsString::TIntegerBase base;
  Write write;
  const char* text;
};

// The base is printed too because labels repeat: "char A" appears under HEX, DEC and CHR.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.label << " base " << c.base; }

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, WrittenInTheCurrentBase) {
  const NumberCase& c = GetParam();
  MessageCapture capture;
  CResultsString results;
  results << c.base;
  c.write(results);
  // The newline sends the number; without it the text would stay pending and nothing would have
  // been captured yet.
  results << "\n";
  // Must be an ASSERT, since the next line indexes the first element.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, c.text);
}

// CHR changes plain char only: 'A' is written as "A", while unsigned char 65 and int -5 still come
// out as decimal numbers.
const auto DEC = CResultsString::DECIMAL_BASE;
const auto HEX = CResultsString::HEX_BASE;
const auto BIN = CResultsString::BINARY_BASE;
const auto CHR = CResultsString::CHAR_BASE;
// HEX pads to the operand's width, two digits a byte: unsigned short 10 gives 0x000a. The long
// types differ: 0x1000DUL and -1L get eight digits, and sixteen appear once an unsigned long needs
// more than 32 bits, as 0x100000000 does. The long long types get sixteen digits even for 1. BIN
// writes one digit a bit with no prefix, so unsigned char 5 is 00000101. Floating-point values
// ignore the base and keep six significant digits. The "long min" row needs a 64-bit long.
INSTANTIATE_TEST_SUITE_P(
    Bases, Numbers,
    ::testing::Values(
        NumberCase{"uchar 255", HEX,
                   [](CResultsString& r) { r << static_cast<unsigned char>(255); }, "0xff"},
        NumberCase{"ushort 10", HEX,
                   [](CResultsString& r) { r << static_cast<unsigned short>(10); }, "0x000a"},
        NumberCase{"uint32 0x1000D", HEX, [](CResultsString& r) { r << uint32_t{0x1000D}; },
                   "0x0001000d"},
        NumberCase{"ulong 0x1000D", HEX, [](CResultsString& r) { r << 0x1000DUL; }, "0x0001000d"},
        NumberCase{"ulong past 32 bits", HEX, [](CResultsString& r) { r << 0x100000000UL; },
                   "0x0000000100000000"},
        NumberCase{"int -1", HEX, [](CResultsString& r) { r << -1; }, "0xffffffff"},
        NumberCase{"long -1", HEX, [](CResultsString& r) { r << -1L; }, "0xffffffff"},
        NumberCase{"short -1", HEX, [](CResultsString& r) { r << static_cast<short>(-1); },
                   "0xffff"},
        NumberCase{"char A", HEX, [](CResultsString& r) { r << 'A'; }, "0x41"},
        NumberCase{"ulonglong 1", HEX, [](CResultsString& r) { r << 1ULL; }, "0x0000000000000001"},
        NumberCase{"longlong -2", HEX, [](CResultsString& r) { r << -2LL; }, "0xfffffffffffffffe"},
        NumberCase{"uchar 5", BIN, [](CResultsString& r) { r << static_cast<unsigned char>(5); },
                   "00000101"},
        NumberCase{"ushort 3", BIN, [](CResultsString& r) { r << static_cast<unsigned short>(3); },
                   "0000000000000011"},
        NumberCase{"uint 1", BIN, [](CResultsString& r) { r << 1u; },
                   "00000000000000000000000000000001"},
        NumberCase{"2^40", BIN, [](CResultsString& r) { r << (1ULL << 40); },
                   "0000000000000000000000010000000000000000000000000000000000000000"},
        NumberCase{"char A", DEC, [](CResultsString& r) { r << 'A'; }, "65"},
        NumberCase{"char A", CHR, [](CResultsString& r) { r << 'A'; }, "A"},
        NumberCase{"uchar 65", CHR, [](CResultsString& r) { r << static_cast<unsigned char>(65); },
                   "65"},
        NumberCase{"int -5", CHR, [](CResultsString& r) { r << -5; }, "-5"},
        NumberCase{"int -5", DEC, [](CResultsString& r) { r << -5; }, "-5"},
        NumberCase{"long min", DEC,
                   [](CResultsString& r) { r << std::numeric_limits<long>::min(); },
                   "-9223372036854775808"},
        NumberCase{"ulonglong max", DEC, [](CResultsString& r) { r << ~0ULL; },
                   "18446744073709551615"},
        NumberCase{"double", HEX, [](CResultsString& r) { r << 3.14159265; }, "3.14159"},
        NumberCase{"float", DEC, [](CResultsString& r) { r << 0.5f; }, "0.5"}));

// The filler receives a newly made Any; the "empty" case leaves it untouched to get the text for
// an Any without a value.
struct AnyCase {
  const char* label;
  std::function<void(CORBA::Any&)> fill;
  const char* text;
};

void PrintTo(const AnyCase& c, std::ostream* out) { *out << c.label; }

// omniORB sets up its character code sets in ORB_init; a char in an Any needs them.
class AnyValues : public ::testing::TestWithParam<AnyCase> {
 protected:
  // Runs once before the first case of the suite, so the cases share one ORB.
  static void SetUpTestSuite() {
    int argc = 1;
    // ORB_init takes a non-const argument vector that it may edit, hence a writable array instead
    // of a string literal.
    char name[] = "ResultsStringTest";
    char* argv[] = {name, nullptr};
    s_orb = CORBA::ORB_init(argc, argv);
  }
  static void TearDownTestSuite() {
    // The order matters: destroy is called through the reference that release then gives up. A
    // plain ORB_ptr does not release itself.
    s_orb->destroy();
    CORBA::release(s_orb);
  }
  static CORBA::ORB_ptr s_orb;
};
CORBA::ORB_ptr AnyValues::s_orb = CORBA::ORB::_nil();

TEST_P(AnyValues, WrittenByTheOutermostKind) {
  const AnyCase& c = GetParam();
  MessageCapture capture;
  CResultsString results;
  CORBA::Any any;
  c.fill(any);
  // The brackets make an empty result visible: the sequence case must give exactly "[]". They also
  // show that streaming goes on normally after the Any.
  results << "[" << any << "]\n";
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, std::string("[") + c.text + "]");
}

// Char, octet and boolean go in through the from_ wrappers because the C++ mapping does not
// promise them distinct types that <<= could tell apart. Kinds with no plain value, such as a
// TypeCode or an object reference, give a fixed text, and a sequence gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnyValues,
    ::testing::Values(
        AnyCase{"empty", [](CORBA::Any&) {}, "(NULL)"},
        AnyCase{"void", [](CORBA::Any& a) { a.replace(CORBA::_tc_void, nullptr); }, "(void)"},
        AnyCase{"short", [](CORBA::Any& a) { a <<= CORBA::Short(-3); }, "-3"},
        AnyCase{"long", [](CORBA::Any& a) { a <<= CORBA::Long(-70000); }, "-70000"},
        AnyCase{"ushort", [](CORBA::Any& a) { a <<= CORBA::UShort(65535); }, "65535"},
        AnyCase{"ulong", [](CORBA::Any& a) { a <<= CORBA::ULong(4000000000u); }, "4000000000"},
        AnyCase{"longlong", [](CORBA::Any& a) { a <<= CORBA::LongLong(-5000000000LL); },
                "-5000000000"},
        AnyCase{"ulonglong", [](CORBA::Any& a) { a <<= CORBA::ULongLong(1ULL << 40); },
                "1099511627776"},
        AnyCase{"float", [](CORBA::Any& a) { a <<= CORBA::Float(1.5f); }, "1.5"},
        AnyCase{"double", [](CORBA::Any& a) { a <<= CORBA::Double(2.25); }, "2.25"},
        AnyCase{"char is a number", [](CORBA::Any& a) { a <<= CORBA::Any::from_char('A'); }, "65"},
        AnyCase{"octet", [](CORBA::Any& a) { a <<= CORBA::Any::from_octet(200); }, "200"},
        AnyCase{"boolean", [](CORBA::Any& a) { a <<= CORBA::Any::from_boolean(true); }, "true"},
        AnyCase{"string", [](CORBA::Any& a) { a <<= "hello"; }, "hello"},
        AnyCase{"any", [](CORBA::Any& a) { a <<= CORBA::Any(); }, "(any) fix later"},
        AnyCase{"TypeCode", [](CORBA::Any& a) { a <<= CORBA::_tc_long; }, "(TypeCode)"},
        AnyCase{"objref", [](CORBA::Any& a) { a <<= CORBA::Object::_nil(); }, "(unprintable)"},
        AnyCase{"sequence", [](CORBA::Any& a) { a <<= CORBA::OctetSeq(); }, ""}));

// The width follows the kind held in the Any: a LongLong 1 takes sixteen digits and an octet 10
// takes two. The base stays in force across both values and the text between them.
TEST(ResultsString, AnyInHexBaseUsesTheOperandWidth) {
  MessageCapture capture;
  CResultsString results;
  CORBA::Any longlong, octet;
  longlong <<= CORBA::LongLong(1);
  octet <<= CORBA::Any::from_octet(10);
  results << CResultsString::HEX_BASE << longlong << " " << octet << "\n";
  EXPECT_EQ(capture.lines()[0].text, "0x0000000000000001 0x0a");
}

TEST(ResultsString, ReportReqSendsAndCountsOnlyWhatItShould) {
  MessageCapture capture;
  // Usage is counted per pair of test and requirement, so the pairs and the current test name are
  // set up before any report.
  addReqTestPair("AP0072", "Report Test");
  addReqTestPair("AP0073", "Report Test");
  setTestName("Report Test");
  CResultsString results;

  // A primary UNTESTED report sends no verdict and adds no usage.
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0072", CLogMsg::UNTESTED);
  EXPECT_TRUE(capture.verdicts().empty());
  results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "AP0072", CLogMsg::PASSED);
  // A list of requirements travels as one verdict with its text unchanged, yet counts once for
  // each requirement named.
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0072, AP0073", CLogMsg::FAILED);

  const std::vector<MessageCapture::Verdict> expected = {
      {CLogMsg::SECONDARY_REQUIREMENT, "AP0072", CLogMsg::PASSED},
      {CLogMsg::PRIMARY_REQUIREMENT, "AP0072, AP0073", CLogMsg::FAILED},
  };
  EXPECT_EQ(capture.verdicts(), expected);
  // Starting at -1 keeps a count the lookup failed to write from looking like a real one.
  int usage72 = -1, usage73 = -1;
  ASSERT_TRUE(testReqGetUsageByName("Report Test", "AP0072", usage72));
  ASSERT_TRUE(testReqGetUsageByName("Report Test", "AP0073", usage73));
  // One, not two: the secondary PASSED for AP0072 was sent but not counted.
  EXPECT_EQ(usage72, 1);
  EXPECT_EQ(usage73, 1);
}

// Holds nest by scope. When one ends, what it still keeps goes to the hold around it, or is sent
// if there is none.
TEST(ResultsString, HeldSecondaryVerdictsWaitForTheHoldAndCanBeDropped) {
  MessageCapture capture;
  CResultsString results;
  using V = MessageCapture::Verdict;
  const auto S = CLogMsg::SECONDARY_REQUIREMENT;
  const auto P = CLogMsg::PRIMARY_REQUIREMENT;
  {
    HeldSecondaryVerdicts kept;
    results.ReportReq(S, "AP0001", CLogMsg::FAILED);
    results.ReportReq(P, "AP0002", CLogMsg::PASSED);
    {
      HeldSecondaryVerdicts dropped;
      results.ReportReq(S, "AP0003", CLogMsg::FAILED);
      // Discards what this hold has collected; AP0001, held by the outer one, is untouched.
      dropped.drop();
    }
    {
      HeldSecondaryVerdicts inner;
      results.ReportReq(S, "AP0003", CLogMsg::PASSED);
      results.ReportReq(S, "AP0004", CLogMsg::PASSED);
      results.ReportReq(S, "AP0003", CLogMsg::PASSED);
      // Removes both AP0003 entries and leaves AP0004, which passes to the outer hold at the end
      // of this block.
      inner.drop("AP0003");
    }
    // Primary verdicts are never held; the inner hold sent its own into this one.
    EXPECT_EQ(capture.verdicts(), (std::vector<V>{{P, "AP0002", CLogMsg::PASSED}}));
  }
  // Held verdicts follow in the order they were reported, after the primary one that was sent at
  // once.
  EXPECT_EQ(capture.verdicts(), (std::vector<V>{{P, "AP0002", CLogMsg::PASSED},
                                               {S, "AP0001", CLogMsg::FAILED},
                                               {S, "AP0004", CLogMsg::PASSED}}));
  // With no hold left, a secondary verdict is sent immediately, making three plus one.
  results.ReportReq(S, "AP0005", CLogMsg::PASSED);
  EXPECT_EQ(capture.verdicts().size(), 4u);
}
}  // namespace
