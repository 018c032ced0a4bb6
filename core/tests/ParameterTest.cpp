/*
 * Table rows and three hand-written tests drive the parameter getters of CBaseTest, turning each
 * read into a "status:value" string so that one vector comparison covers a whole sequence. The
 * first read gets the text and each later one gets null, which means "carry on after the previous
 * field", so the order of reads is part of every case. Status 0 marks a field found and 65545
 * marks none left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core.h"

namespace {
// Reads the fields of one parameter text the way a test does, and tells what each read gave.
class FieldReader : public CBaseTest {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }

  enum Kind { Integer, String, Bool, End };
  std::string read(Kind kind, char* params) {
    switch (kind) {
      case Integer: {
        // No expected result holds 99, so a getter that failed to write would show up as
        // "65545:99" instead of "65545:0".
        uint32_t value = 99;
        const uint32_t status = getIntegerParameter(&value, params);
        return std::to_string(status) + ":" + std::to_string(value);
      }
      case String: {
        // Starts non-null, so "null" in a result proves that the getter cleared the pointer
        // itself.
        char* value = &m_sentinel;
        const uint32_t status = getStringParameter(&value, params);
        // The null check has to come first, since a std::string can't be built from a null
        // pointer.
        return std::to_string(status) + ":" + (value ? "[" + std::string(value) + "]" : "null");
      }
      case Bool: {
        // Starts true, so each "false" in the table was written by the getter.
        bool value = true;
        const uint32_t status = getBoolParameter(value, params);
        return std::to_string(status) + ":" + (value ? "true" : "false");
      }
      case End:
        return checkParameterEnd(params) ? "end" : "more";
    }
    return "";
  }

 private:
  char m_sentinel = 'x';
};

// The two vectors run in parallel: results[i] is what reads[i] must give.
struct ParameterCase {
  const char* text;
  std::vector<FieldReader::Kind> reads;
  std::vector<std::string> results;  // "status:value"; 65545 is 0x10009
};

// GoogleTest finds this by argument-dependent lookup and shows the text in place of the raw bytes
// of the struct.
void PrintTo(const ParameterCase& c, std::ostream* out) { *out << "\"" << c.text << "\""; }

class Fields : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(Fields, ReadInOrder) {
  const ParameterCase& c = GetParam();
  // The getters take a mutable char*, so the text is copied. The copy outlives the loop because
  // later reads pass no text of their own. For an empty text, &buffer[0] still points at a
  // terminator.
  std::string buffer = c.text;
  FieldReader reader;
  std::vector<std::string> results;
  for (std::size_t i = 0; i < c.reads.size(); ++i)
    results.push_back(reader.read(c.reads[i], i == 0 ? &buffer[0] : nullptr));
  EXPECT_EQ(results, c.results);
}

using K = FieldReader::Kind;
// "()" holds one empty field and reads as 0, "" or false with status 0, while "" holds no field
// and gives 65545. Integers follow strtoul with base detection: 0x10 is 16, 010 is 8, 12abc stops
// at 12 and word is 0, still with status 0. -5 wraps to 4294967296 - 5 = 4294967291, but
// -4294967296 has a magnitude past 32 bits and saturates.
INSTANTIATE_TEST_SUITE_P(
    Texts, Fields,
    ::testing::Values(
        ParameterCase{"(5, abc ,TRUE)",
                      {K::Integer, K::String, K::Bool, K::End},
                      {"0:5", "0:[abc]", "0:true", "end"}},
        ParameterCase{"()", {K::Integer}, {"0:0"}}, ParameterCase{"()", {K::String}, {"0:[]"}},
        ParameterCase{"()", {K::Bool}, {"0:false"}}, ParameterCase{"", {K::Integer}, {"65545:0"}},
        ParameterCase{"", {K::String}, {"65545:null"}}, ParameterCase{"", {K::End}, {"end"}},
        ParameterCase{"(0x10, 010, 12abc, word)",
                      {K::Integer, K::Integer, K::Integer, K::Integer},
                      {"0:16", "0:8", "0:12", "0:0"}},
        // Past 32 bits the value saturates, as a 32-bit strtoul gives it; a negative one wraps.
        ParameterCase{"(4294967295, 4294967296, 99999999999999999999999, 0x100000000)",
                      {K::Integer, K::Integer, K::Integer, K::Integer},
                      {"0:4294967295", "0:4294967295", "0:4294967295", "0:4294967295"}},
        ParameterCase{"(-1, -5, -4294967296, +7, --7, - 7)",
                      {K::Integer, K::Integer, K::Integer, K::Integer, K::Integer, K::Integer},
                      {"0:4294967295", "0:4294967291", "0:4294967295", "0:7", "0:0", "0:0"}},
        ParameterCase{"(Yes , 1  )", {K::Bool, K::Bool, K::End}, {"0:true", "0:true", "end"}},
        ParameterCase{"(on)", {K::Bool}, {"0:false"}},
        ParameterCase{"(a)",
                      {K::String, K::String, K::Bool, K::Integer},
                      {"0:[a]", "65545:null", "65545:false", "65545:0"}},
        ParameterCase{"(a, b)", {K::String, K::End}, {"0:[a]", "more"}},
        ParameterCase{"(a,  ) ", {K::String, K::End}, {"0:[a]", "end"}},
        // A field that holds "(" is a field; the end check does not skip "(".
        ParameterCase{"(a, ()", {K::String, K::End}, {"0:[a]", "more"}},
        ParameterCase{"(Empty Param, x)", {K::String, K::String}, {"0:[Empty Param]", "0:[x]"}}));

// Unlike the char* form, which sets its pointer to null, the std::string form keeps the old
// content when it reports a missing field.
TEST(Fields, StringFormLeavesTheValueWhenNoFieldIsLeft) {
  class Reader : public CBaseTest {
   public:
    uint32_t RunTest(char* params, CResultsString&) override {
      std::string value = "before";
      first = getStringParameter(value, params);
      firstValue = value;
      // After "only" just the closing bracket remains, so this read fails and value must still
      // hold the first result.
      second = getStringParameter(value, nullptr);
      secondValue = value;
      return 0;
    }
    uint32_t first = 0, second = 0;
    std::string firstValue, secondValue;
  } reader;
  char text[] = "( only )";
  CResultsString results;
  reader.RunTest(text, results);
  EXPECT_EQ(reader.first, 0u);
  EXPECT_EQ(reader.firstValue, "only");
  EXPECT_EQ(reader.second, kCoreMissingParameter);
  EXPECT_EQ(reader.secondValue, "only");
}

TEST(Fields, NullTextBeforeAnyFirstCallFindsNoField) {
  FieldReader reader;
  EXPECT_EQ(reader.read(K::Integer, nullptr), "65545:0");
  EXPECT_EQ(reader.read(K::End, nullptr), "end");
}
}  // namespace
