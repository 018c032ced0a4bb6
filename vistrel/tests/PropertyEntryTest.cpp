// The property dialog's text as a typed value: every type index, numbers as the C library reads
// them but never clamped, wrapped or cut to fit their type, "false" false; and the property stored
// at its index.
#include <gtest/gtest.h>

#include <cmath>

#include <CosLwLog.hh>
#include <LogService.hh>

#include "LoopbackOrb.h"
#include "PropertyCommands.h"
#include "PropertyEntry.h"
#include "PropertyValueText.h"
#include "ScriptedOperator.h"

namespace {

// Values are built in Anys, which need the ORB's type support.
class PropertyEntryTest : public ::testing::Test {
 protected:
  // Called for its side effect: the first use of instance() brings the ORB up once for the suite,
  // before a test body builds an Any.
  static void SetUpTestSuite() { LoopbackOrb::instance(); }
};

struct Row {
  int type;
  const char* text;
  const char* shown;  // what the value reads as, or the refusal's caption
};

// The text goes through Value and the resulting Any through FormatPropertyValue, so a row checks
// both the stored type and the number. Kinds that the formatter shows by name alone, such as
// ulonglong, have just their type checked here; the next test reads the 64-bit numbers themselves.
TEST_F(PropertyEntryTest, TextBecomesAValueOfTheChosenType) {
  using P = PropertyEntry;
  // Numbers follow C prefixes and stop at the first character that doesn't belong: "010" is octal
  // 8, "-12abc" is -12, "abc" is 0. Out-of-range rows sit where a plain cast would mislead: 65537
  // would wrap to ushort 1, and 321 is 256 + 65, which as an octet would look like the valid "A".
  // For unsigned types "-1" is refused but "-0" is zero. An empty boolean is true, since it is
  // none of the false words.
  const Row rows[] = {
      {P::kULongLong, "1234567890123", "ulonglong"},
      {P::kULong, "-1", "Invalid Value"},
      {P::kULong, "0x10", "ulong = 16"},
      {P::kULong, "4294967295", "ulong = 4294967295"},
      {P::kULong, "4294967296", "Invalid Value"},
      {P::kULong, "99999999999", "Invalid Value"},
      {P::kLong, "010", "long = 8"},
      {P::kLong, "0x10", "long = 16"},
      {P::kLong, "-12abc", "long = -12"},
      {P::kLong, "abc", "long = 0"},
      {P::kLong, "-2147483648", "long = -2147483648"},
      {P::kLong, "3000000000", "Invalid Value"},
      {P::kLong, "-2147483649", "Invalid Value"},
      {P::kUShort, "65535", "ushort = 65535"},
      {P::kUShort, "65537", "Invalid Value"},
      {P::kUShort, "-1", "Invalid Value"},
      {P::kUShort, "-0", "ushort = 0"},
      {P::kShort, "-32768", "short = -32768"},
      {P::kShort, "32768", "Invalid Value"},
      {P::kOctet, "0x41", "octet = A"},
      {P::kOctet, "321", "Invalid Value"},
      {P::kBoolean, "0", "boolean = false"},
      {P::kBoolean, "false", "boolean = false"},
      {P::kBoolean, "FALSE", "boolean = false"},
      {P::kBoolean, " No ", "boolean = false"},
      {P::kBoolean, "", "boolean = true"},
      {P::kBoolean, "yes", "boolean = true"},
      {P::kBoolean, "1", "boolean = true"},
      {P::kString, " spaced text ", "string =  spaced text "},
      {P::kWString, "w", "wstring"},
      {P::kChar, "AB", "char = 65"},
      {P::kChar, "", "char = 0"},
      {P::kWChar, "A", "wchar"},
      {P::kFloat, "1.5", "float = 1.500000"},
      {P::kFloat, "x", "float = 0.000000"},
      {P::kDouble, "-2.25e1", "double = -22.500000"},
      {P::kNone, "42", "NULL"},
  };
  ScriptedOperator op;
  for (const Row& row : rows) {
    // Declared inside the loop so that a refusal from one row can't be taken for the result of the
    // next.
    std::optional<PropertyEntry::Refusal> refusal;
    CF::DataType property;
    property.value = PropertyEntry::Value(row.text, row.type, refusal);
    if (std::string(row.shown) == "Invalid Value") {
      // ASSERT rather than EXPECT: the next line dereferences the optional, which must not happen
      // when it is empty.
      ASSERT_TRUE(refusal) << row.type << " " << row.text;
      EXPECT_EQ(refusal->caption, row.shown);
      continue;
    }
    EXPECT_FALSE(refusal) << row.type << " " << row.text;
    EXPECT_EQ(PropertyValueText::FormatPropertyValue(property, op), row.shown)
        << row.type << " " << row.text;
  }
}

// Extracts the numbers from the Any, because the formatted text of a 64-bit value holds no digits
// to compare.
TEST_F(PropertyEntryTest, SixtyFourBitNumbersAreReadWholeAndNeverClamped) {
  struct Number {
    int type;
    const char* text;
    bool fits;
    // One unsigned field serves both types; a negative number is held modulo 2^64, so -0x10 is
    // expected as 18446744073709551600.
    unsigned long long value;  // as its 64 bits
  };
  // The refused rows lie one step outside the ranges: 18446744073709551616 is 2^64,
  // 9223372036854775808 is 2^63, and -9223372036854775809 is one below the smallest long long.
  // 0xFFFFFFFF must stay 4294967295 and not become a sign-extended -1.
  const Number rows[] = {
      {PropertyEntry::kULongLong, "0xFFFFFFFF", true, 4294967295ull},
      {PropertyEntry::kULongLong, "0xFFFFFFFFFFFFFFFF", true, 18446744073709551615ull},
      {PropertyEntry::kULongLong, "0x123456789ABCDEF0", true, 0x123456789ABCDEF0ull},
      {PropertyEntry::kULongLong, " 1234567890123 ", true, 1234567890123ull},
      {PropertyEntry::kULongLong, "18446744073709551616", false, 0},
      {PropertyEntry::kULongLong, "-1", false, 0},
      {PropertyEntry::kLongLong, "-0x10", true, static_cast<unsigned long long>(-16ll)},
      {PropertyEntry::kLongLong, "9223372036854775807", true, 9223372036854775807ull},
      {PropertyEntry::kLongLong, "9223372036854775808", false, 0},
      {PropertyEntry::kLongLong, "-9223372036854775809", false, 0},
  };
  for (const Number& row : rows) {
    std::optional<PropertyEntry::Refusal> refusal;
    const CORBA::Any value = PropertyEntry::Value(row.text, row.type, refusal);
    EXPECT_EQ(!refusal, row.fits) << row.text;
    if (!row.fits) {
      EXPECT_EQ(refusal->caption, "Invalid Value");
      continue;
    }
    unsigned long long bits = 0;
    // An Any gives up its value just to the matching C++ type, so the extraction also proves that
    // the chosen type index was stored.
    if (row.type == PropertyEntry::kULongLong) {
      CORBA::ULongLong v = 0;
      ASSERT_TRUE(value >>= v) << row.text;
      bits = v;
    } else {
      CORBA::LongLong v = 0;
      ASSERT_TRUE(value >>= v) << row.text;
      bits = static_cast<unsigned long long>(v);
    }
    EXPECT_EQ(bits, row.value) << row.text;
  }
}

TEST_F(PropertyEntryTest, TheDialogsPropertyIsStoredAtItsIndex) {
  ScriptedOperator op;
  CF::Properties properties;
  // The scripted answers are used up in order, one per EnterProperty call; the fourth call finds
  // none left, which counts as Cancel.
  op.properties = {{"first", "7", PropertyEntry::kLong},
                   {"", "x", PropertyEntry::kNone},
                   {"big", "99999999999999999999", PropertyEntry::kULongLong}};
  // Index 2 lies past the end of the empty sequence, so storing there grows it to three, with
  // default entries at 0 and 1.
  ASSERT_TRUE(PropertyEntry::EnterProperty(properties, 2, op));
  ASSERT_EQ(properties.length(), 3u);
  EXPECT_STREQ(properties[2].id.in(), "first");
  EXPECT_STREQ(properties[0].id.in(), "");
  // Index 0 exists already: it is overwritten and the length stays 3. With kNone the text "x" is
  // dropped and the value is an empty Any.
  ASSERT_TRUE(PropertyEntry::EnterProperty(properties, 0, op));
  // type() hands over a reference that the caller must release; the _var does so.
  CORBA::TypeCode_var type = properties[0].value.type();
  EXPECT_EQ(type->kind(), CORBA::tk_null);
  // A refused value is shown and stores nothing.
  EXPECT_FALSE(PropertyEntry::EnterProperty(properties, 3, op));
  EXPECT_EQ(op.lastCaption(), "Invalid Value");
  // A property stored at index 3 would have made the length 4.
  EXPECT_EQ(properties.length(), 3u);
  // Cancelled: nothing changes.
  EXPECT_FALSE(PropertyEntry::EnterProperty(properties, 5, op));
  EXPECT_EQ(properties.length(), 3u);
}

// LevelNames tells the two logs apart by the sequence type inside the Any. It gives one name per
// element in the same order, with "Undefined" holding the place of a number that has no name.
TEST_F(PropertyEntryTest, ProducerLogLevelsReadEitherLogsLevels) {
  LogService::LogLevelSequenceType sca;
  sca.length(3);
  sca[0] = LogService::PROGRAMMER_DEBUG1;
  sca[1] = LogService::PROGRAMMER_DEBUG16;
  sca[2] = LogService::LogLevelType(30);
  CORBA::Any scaValue;
  scaValue <<= sca;
  EXPECT_EQ(PropertyCommands::LevelNames(scaValue),
            (std::vector<std::string>{"PROGRAMMER_DEBUG1", "PROGRAMMER_DEBUG16", "Undefined"}));
  // The lightweight log counts from SECURITY_ALARM = 1.
  CosLwLog::LogLevelSequence lightweight;
  lightweight.length(3);
  // Counting from 1, the number 2 is the second name, FAILURE_ALARM, while 0 falls before the
  // first.
  lightweight[0] = 2;
  lightweight[1] = 8;
  lightweight[2] = 0;
  CORBA::Any lightweightValue;
  lightweightValue <<= lightweight;
  EXPECT_EQ(PropertyCommands::LevelNames(lightweightValue),
            (std::vector<std::string>{"FAILURE_ALARM", "ADMINISTRATIVE_EVENT", "Undefined"}));
  CORBA::Any other;
  // The content is a valid level name, but a string is neither log's sequence type, so the result
  // is an empty list.
  other <<= "FAILURE_ALARM";
  EXPECT_TRUE(PropertyCommands::LevelNames(other).empty());
}

// A run of separators counts as one, and runs at either end produce no empty ids: the comma and
// blank after "a" split once, and " ,, x ," yields just "x".
TEST_F(PropertyEntryTest, QueryTextSplitsAtRunsOfCommasAndBlanks) {
  EXPECT_EQ(PropertyCommands::QueryIds("a, b,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(PropertyCommands::QueryIds(" ,, x ,"), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(PropertyCommands::QueryIds("").empty());
}

}  // namespace
