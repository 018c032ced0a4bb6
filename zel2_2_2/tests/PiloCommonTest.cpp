// The checks every test group shares, where they need no radio: the expected-exception check, the
// UUID form, the comparison of two CORBA values and the integer comparison of an any.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "CosLwLog.hh"
#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "PiloCommon.h"
#include "QuietPushConsumer.h"
#include "ServantLifetime.h"

namespace {

// Anys and references need the ORB, whichever test runs first or alone.
class PiloCommonTest : public ::testing::Test {
 protected:
  void SetUp() override { LoopbackOrb::instance(); }
};

// Drops the level of each captured line and keeps the order, so a row can state the texts it
// expects as a plain list.
std::vector<std::string> textsOf(MessageCapture& capture) {
  std::vector<std::string> texts;
  for (const auto& line : capture.lines()) texts.push_back(line.text);
  return texts;
}

// Each row gives the expected code, the received code, the status wanted and the log texts wanted.
// An expected code of 0 is turned down before the "Verify" line is logged, while an unusable
// received code such as 0x90001 is turned down after it. The exceptions are matched by name and
// not by number: 0x40005 and 0x110003 both stand for InvalidFileName, so that pair gives 0.
TEST_F(PiloCommonTest, CheckExpectedStatusAcceptsOnlyTheExpectedException) {
  const struct {
    unsigned long expected, received;
    uint32_t status;
    std::vector<std::string> lines;
  } rows[] = {
      {0x10007,
       0x10007,
       0,
       {"Verify the CORBA::SystemException is received.", "Received CORBA::SystemException"}},
      {0x20017,
       0,
       kCoreNoExceptionThrown,
       {"Verify the MountPointAlreadyExists Exception is received.",
        "MountPointAlreadyExists Exception not received."}},
      {0x40006,
       0x40013,
       kCoreWrongException,
       {"Verify the InvalidProfile Exception is received.",
        "Received InvalidObjectReference Exception when expecting InvalidProfile Exception."}},
      {0, 0x40013, kCoreNotAnException, {"Expected status is not an exception."}},
      {0x20017,
       0x90001,
       kCoreNotAnException,
       {"Verify the MountPointAlreadyExists Exception is received.",
        "Received status is not an exception."}},
      // The same exception raised through another family's wrapper.
      {0x40005,
       0x110003,
       0,
       {"Verify the InvalidFileName Exception is received.", "Received InvalidFileName Exception"}},
      {0xB0006,
       0xF000D,
       0,
       {"Verify the UnknownProperties Exception is received.",
        "Received UnknownProperties Exception"}},
      // A communication failure is no refusal.
      {0xB0006,
       0x10007,
       kCoreWrongException,
       {"Verify the UnknownProperties Exception is received.",
        "Received CORBA::SystemException when expecting UnknownProperties Exception."}},
  };
  for (const auto& row : rows) {
    // std::to_string writes decimal, so a failing row with 0x10007 shows up in the trace as 65543.
    SCOPED_TRACE(std::to_string(row.expected) + " / " + std::to_string(row.received));
    // A new capture for each row, made before the call, so that the lines compared below are those
    // of this row alone.
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(PiloCommon::instance()->checkExpectedStatus(row.expected, row.received, results),
              row.status);
    // The whole lists are compared, so a missing, an additional or a reordered line fails the row
    // as a wrong text does.
    EXPECT_EQ(textsOf(capture), row.lines);
  }
}

// The same string goes into both calls. The second expectation therefore also shows that a code
// that is no exception replaces the earlier "IOException" with the error text instead of leaving
// it or adding to it.
TEST_F(PiloCommonTest, ExceptionNamesOfCodes) {
  std::string name;
  EXPECT_EQ(PiloCommon::instance()->getExceptionName(0x120003, name), 0u);
  EXPECT_EQ(name, "IOException");
  EXPECT_EQ(PiloCommon::instance()->getExceptionName(0, name), kCoreNotAnException);
  EXPECT_EQ(name, "\nInternal Test Error - Not an exception status\n");
}

// The accepted form is "DCE:" in either case, hex digits in groups of 8-4-4-4-12, then optionally
// a colon and decimal digits, of which there may be none. The refused rows each break one part:
// the row cut to 39 characters lacks the last of the 40, and "1234567-83001" keeps the length but
// moves a hyphen by one place.
TEST_F(PiloCommonTest, UuidForm) {
  const std::string uuid = "DCE:12345678-3001-1000-8000-00A0C9E780D8";
  const struct {
    std::string identifier;
    bool isUuid;
  } rows[] = {
      {uuid, true},
      {"dce:12345678-3001-1000-8000-00a0c9e780d8", true},
      {uuid + ":1", true},
      {uuid + ":", true},
      {uuid + ":12", true},
      {uuid.substr(0, 39), false},
      {"DCE;12345678-3001-1000-8000-00A0C9E780D8", false},
      {"DCE:1234567g-3001-1000-8000-00A0C9E780D8", false},
      {"DCE:1234567-83001-1000-8000-00A0C9E780D8", false},
      {"DCE:12345678-3001-1000-8000-00A0C9E780D8-", false},
      {uuid + ":1a", false},
      {uuid + "1", false},
      {"UID:12345678-3001-1000-8000-00A0C9E780D8", false},
      {"", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.identifier);
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(PiloCommon::instance()->checkUUIDFormat(row.identifier.c_str(), results), row.isUuid);
    const auto lines = capture.lines();
    // An ASSERT and not an EXPECT, because lines[0] below would read past the end of an empty
    // list. It leaves the test at once, so the rows after a silent one are not tried.
    ASSERT_FALSE(lines.empty());
    // The level is part of the check: an accepted identifier is noted at DBG, a refused one at WRN
    // with its text quoted, which for the empty row gives two quotes with nothing between them.
    if (row.isUuid) {
      EXPECT_EQ(lines[0], (MessageCapture::Line{CLogMsg::DBG, "Identifier is in UUID format."}));
    } else {
      EXPECT_EQ(lines[0], (MessageCapture::Line{CLogMsg::WRN, "The identifier '" + row.identifier +
                                                                  "' is not a UUID."}));
    }
  }
  // Null has its check outside the table because the rows hold std::string, which cannot be built
  // from a null pointer.
  CResultsString results;
  EXPECT_FALSE(PiloCommon::instance()->checkUUIDFormat(nullptr, results));
}

// The type of the argument decides which insertion operator runs and so the kind the any gets,
// which is why callers write CORBA::Short(5) and not a bare 5. Taking the argument by value turns
// a literal such as "abc" into a const char*, which goes in as a string.
template <class Value>
CORBA::Any anyOf(Value value) {
  CORBA::Any any;
  any <<= value;
  return any;
}
// The CORBA mapping lets boolean, char and octet share a C++ type, so a plain insertion could not
// tell them apart. The from_boolean wrapper names the kind, as from_char and from_octet do in the
// next two helpers.
CORBA::Any anyOfBoolean(bool value) {
  CORBA::Any any;
  any <<= CORBA::Any::from_boolean(value);
  return any;
}
CORBA::Any anyOfChar(char value) {
  CORBA::Any any;
  any <<= CORBA::Any::from_char(value);
  return any;
}
CORBA::Any anyOfOctet(unsigned char value) {
  CORBA::Any any;
  any <<= CORBA::Any::from_octet(value);
  return any;
}
// Inserting an Object_ptr by value copies the reference into the any, so the caller still owns its
// own and can use it for several rows. A nil reference is accepted too.
CORBA::Any anyOfObject(CORBA::Object_ptr object) {
  CORBA::Any any;
  any <<= object;
  return any;
}

// A sequence of log levels as a radio answers it: typed by the alias, not by the plain sequence.
CORBA::Any anyOfLevels(std::vector<CORBA::UShort> levels) {
  CosLwLog::LogLevelSequence sequence;
  // The length has to be set before the elements are assigned, since indexing at or beyond the
  // length is not allowed. For an empty list it is 0 and the loop does nothing.
  sequence.length(static_cast<CORBA::ULong>(levels.size()));
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) sequence[i] = levels[i];
  CORBA::Any any;
  any <<= sequence;
  return any;
}
// The caller names both types: Seq appears in no parameter, and Element cannot be deduced from a
// braced list. For strings Element is const char*, because a string sequence copies from a const
// pointer but takes ownership of a non-const one.
template <class Seq, class Element>
CORBA::Any anyOfSequence(std::vector<Element> elements) {
  Seq sequence;
  sequence.length(static_cast<CORBA::ULong>(elements.size()));
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) sequence[i] = elements[i];
  CORBA::Any any;
  any <<= sequence;
  return any;
}

// An alias must not matter, while the element kind must: levels {1, 3} equal a plain ushort
// sequence {1, 3}, but a ulong sequence with the same numbers gives kCoreKindsNotMatched. So does
// a single ushort 1 against the sequence {1}. Sequences of 3 and 2 elements are of matching kind
// and count as unequal values.
TEST_F(PiloCommonTest, CompareValuesOfSequencesThroughAliases) {
  const struct {
    const char* name;
    CORBA::Any a, b;
    uint32_t status;
  } rows[] = {
      {"levels and the same plain ushorts", anyOfSequence<CORBA::UShortSeq, CORBA::UShort>({1, 3}),
       anyOfLevels({1, 3}), 0},
      {"levels that differ in one element", anyOfLevels({1, 3, 4}), anyOfLevels({1, 2, 4}),
       kCoreValuesNotEqual},
      {"levels with one left out", anyOfLevels({1, 3, 4}), anyOfLevels({1, 3}),
       kCoreValuesNotEqual},
      {"two empty level sequences", anyOfLevels({}), anyOfLevels({}), 0},
      {"ushorts and ulongs", anyOfSequence<CORBA::ULongSeq, CORBA::ULong>({1, 3}),
       anyOfLevels({1, 3}), kCoreKindsNotMatched},
      {"levels and a single ushort", anyOf(CORBA::UShort(1)), anyOfLevels({1}),
       kCoreKindsNotMatched},
      {"equal strings", anyOfSequence<CORBA::StringSeq, const char*>({"a", "b"}),
       anyOfSequence<CORBA::StringSeq, const char*>({"a", "b"}), 0},
      {"different strings", anyOfSequence<CORBA::StringSeq, const char*>({"a", "b"}),
       anyOfSequence<CORBA::StringSeq, const char*>({"a", "c"}), kCoreValuesNotEqual},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CResultsString results;
    EXPECT_EQ(PiloCommon::instance()->compareValues(row.a, row.b, results), row.status);
  }
}

// One pair or more for each kind that is compared, with the status and, where stated, the log
// texts. The kind is looked at before the value: long 5 and short 5 do not match although the
// numbers are the same.
TEST_F(PiloCommonTest, CompareValuesByKind) {
  // NaN is unequal to everything, itself included, so the rows with two NaNs expect
  // kCoreValuesNotEqual.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float nanFloat = std::numeric_limits<float>::quiet_NaN();
  // Two servants give two distinct objects. The first is asked for its reference twice, so that
  // the row "one object twice" compares two references obtained separately and not one variable
  // with itself.
  auto first = sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
  auto second = sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
  CORBA::Object_var one = first.reference();
  CORBA::Object_var oneAgain = first.reference();
  CORBA::Object_var other = second.reference();

  const struct {
    const char* name;
    CORBA::Any a, b;
    uint32_t status;
    std::vector<std::string> lines;
  } rows[] = {
      {"long 5 and short 5",
       anyOf(CORBA::Long(5)),
       anyOf(CORBA::Short(5)),
       kCoreKindsNotMatched,
       {}},
      {"equal longs", anyOf(CORBA::Long(-7)), anyOf(CORBA::Long(-7)), 0, {}},
      {"different ulongs",
       anyOf(CORBA::ULong(1)),
       anyOf(CORBA::ULong(2)),
       kCoreValuesNotEqual,
       {"The two CORBA::ULong values are not equal.", "Compared 1 and 2"}},
      {"different strings",
       anyOf("abc"),
       anyOf("abC"),
       kCoreValuesNotEqual,
       {"The two CORBA::String values are not equal.", "Compared abc and abC"}},
      {"equal strings", anyOf("abc"), anyOf("abc"), 0, {}},
      {"booleans",
       anyOfBoolean(true),
       anyOfBoolean(false),
       kCoreValuesNotEqual,
       {"The two CORBA::Boolean values are not equal.", "Compared 1 and 0"}},
      {"chars", anyOfChar('a'), anyOfChar('a'), 0, {}},
      {"octets",
       anyOfOctet(1),
       anyOfOctet(2),
       kCoreValuesNotEqual,
       {"The two CORBA::Octet values are not equal.", "Compared 1 and 2"}},
      {"equal doubles", anyOf(CORBA::Double(0.5)), anyOf(CORBA::Double(0.5)), 0, {}},
      {"NaN and a number",
       anyOf(CORBA::Double(nan)),
       anyOf(CORBA::Double(1.0)),
       kCoreValuesNotEqual,
       {}},
      {"two NaNs", anyOf(CORBA::Double(nan)), anyOf(CORBA::Double(nan)), kCoreValuesNotEqual, {}},
      {"float NaN",
       anyOf(CORBA::Float(nanFloat)),
       anyOf(CORBA::Float(nanFloat)),
       kCoreValuesNotEqual,
       {}},
      {"one object twice", anyOfObject(one), anyOfObject(oneAgain), 0, {}},
      {"two objects",
       anyOfObject(one),
       anyOfObject(other),
       kCoreValuesNotEqual,
       {"The two CORBA::Objects are not equivalent."}},
      {"two nil objects",
       anyOfObject(CORBA::Object::_nil()),
       anyOfObject(CORBA::Object::_nil()),
       0,
       {}},
      {"nil and an object",
       anyOfObject(CORBA::Object::_nil()),
       anyOfObject(one),
       kCoreValuesNotEqual,
       {"The two CORBA::Objects are not equivalent."}},
      {"long longs",
       [] {
         // Both anys hold the same long long 1, yet kCoreInvalidKind is expected: matching kinds
         // and equal contents do not help when the comparison does not handle the kind.
         CORBA::Any a;
         a <<= CORBA::LongLong(1);
         return a;
       }(),
       [] {
         CORBA::Any a;
         a <<= CORBA::LongLong(1);
         return a;
       }(),
       kCoreInvalidKind,
       {"Unknown kinds of data in the CORBA::Any values.  Unable to compare them."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(PiloCommon::instance()->compareValues(row.a, row.b, results), row.status);
    // An empty list has two meanings. With kCoreValuesNotEqual, as in the NaN rows, it leaves the
    // log texts unchecked; with any other status, as for long 5 and short 5, it demands that
    // nothing was logged.
    if (!row.lines.empty() || row.status != kCoreValuesNotEqual) {
      EXPECT_EQ(textsOf(capture), row.lines);
    }
  }
}

// The unsigned long is compared on its 32 bits, so 0xFFFFFFFF equals -1. A char counts as signed,
// so the char -1 equals -1 and not 255, while the octet 255 equals 255. Doubles and booleans are
// not taken as integers: 1 equals neither 1.0 nor true.
TEST_F(PiloCommonTest, IntegerValueOfAnAny) {
  const struct {
    const char* name;
    int value;
    CORBA::Any any;
    bool equal;
  } rows[] = {
      {"-1 and unsigned long 0xFFFFFFFF", -1, anyOf(CORBA::ULong(0xFFFFFFFF)), true},
      {"255 and char -1", 255, anyOfChar(static_cast<char>(-1)), false},
      {"-1 and char -1", -1, anyOfChar(static_cast<char>(-1)), true},
      {"255 and octet 255", 255, anyOfOctet(255), true},
      {"-2 and short -2", -2, anyOf(CORBA::Short(-2)), true},
      {"3 and long 4", 3, anyOf(CORBA::Long(4)), false},
      {"1 and double 1", 1, anyOf(CORBA::Double(1.0)), false},
      {"1 and boolean true", 1, anyOfBoolean(true), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isAnyValueEqual(row.value, row.any), row.equal);
    // The two functions must be exact opposites, also for kinds that hold no integer: 1 and the
    // double 1.0 are different, not merely impossible to compare.
    EXPECT_EQ(isAnyValueDifferent(row.value, row.any), !row.equal);
  }
}

// The octets include 0 and 0xFF to show that the append goes by the sequence's length and does not
// stop at a zero as C string handling would.
TEST_F(PiloCommonTest, AppendOctetsKeepsWhatWasThere) {
  CF::OctetSequence octets;
  octets.length(3);
  octets[0] = 'a';
  octets[1] = 0;
  octets[2] = 0xFF;
  std::string text = "x";
  PiloCommon::instance()->appendOctets(octets, text);
  // The length 4 is given because building the string from the literal alone would end at the zero
  // and leave "xa".
  EXPECT_EQ(text, std::string("xa\0\xFF", 4));
}

}  // namespace
