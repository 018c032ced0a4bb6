// Error-number names, the invalid file and directory names the file tests try, and their summary.
#include <gtest/gtest.h>

#include "Core.h"
#include "MessageCapture.h"
#include "Utils/PosixErrorUtils.h"

namespace {

using Line = MessageCapture::Line;

// The values 0 and 43 are the two ends of the range that has names; 44 and -1 lie one step outside
// it on either side and get the error code with an empty name.
TEST(PosixErrorUtilsTest, ErrorNumbersHaveTheirNames) {
  const PosixErrorUtils posix;
  const struct {
    int value;
    uint32_t code;
    const char* name;
  } cases[] = {
      {0, 0, "CFNOTSET"},
      {1, 0, "CFE2BIG"},
      {16, 0, "CFEINVAL"},
      {25, 0, "CFENONENT"},
      {43, 0, "CFEXDEV"},
      {44, PosixErrorUtils::kNotAnErrorNumber, ""},
      {-1, PosixErrorUtils::kNotAnErrorNumber, ""},
  };
  for (const auto& c : cases) {
    // Starting from a text that is not empty shows that the call also clears the name for a value
    // it does not know.
    std::string name = "left over";
    EXPECT_EQ(posix.getErrorName(static_cast<CF::ErrorNumberType>(c.value), name), c.code)
        << c.value;
    EXPECT_EQ(name, c.name);
  }
}

TEST(PosixErrorUtilsTest, NamesHoldOneInvalidCharacterEach) {
  // An index picks one character of the list. The shorter list lacks only "*" and "?", so the tab,
  // last in both, has index 29 in one and 27 in the other.
  EXPECT_EQ(PosixErrorUtils::kInvalidCharacters.size(), 30u);
  EXPECT_EQ(PosixErrorUtils::kInvalidCharactersNoWildcards.size(), 28u);
  EXPECT_EQ(PosixErrorUtils::kInvalidCharacters.substr(0, 4), "`~!@");
  EXPECT_EQ(PosixErrorUtils::kInvalidCharactersNoWildcards.find_first_of("*?"), std::string::npos);

  MessageCapture capture;
  const PosixErrorUtils posix;
  CResultsString results;
  std::string name;
  EXPECT_EQ(posix.buildInvalidFileName(0, name, results), 0u);
  EXPECT_EQ(name, "/kivo_fileName_`");
  EXPECT_EQ(posix.buildInvalidFileName(29, name, results), 0u);
  EXPECT_EQ(name, "/kivo_fileName_\t");
  EXPECT_EQ(posix.buildInvalidFileNameNoWildcards(27, name, results), 0u);
  EXPECT_EQ(name, "/kivo_fileName_\t");
  EXPECT_EQ(posix.buildInvalidDirectoryName(9, name, results), 0u);
  EXPECT_EQ(name, "/kivo_directoryName_*");
  // Checked before the failing calls, so that the lines compared at the end come from those three
  // calls alone.
  EXPECT_TRUE(capture.lines().empty());

  // The first index refused equals the size of the list: 30 for the full one, 28 without
  // wildcards. Each refusal writes one ERR line and two DBG lines.
  EXPECT_EQ(posix.buildInvalidFileName(30, name, results), PosixErrorUtils::kIndexOutOfRange);
  EXPECT_EQ(posix.buildInvalidFileNameNoWildcards(28, name, results),
            PosixErrorUtils::kIndexOutOfRange);
  EXPECT_EQ(posix.buildInvalidDirectoryName(30, name, results), PosixErrorUtils::kIndexOutOfRange);
  EXPECT_EQ(name, "/kivo_directoryName_*");  // left as it was
  EXPECT_EQ(
      capture.lines(),
      (std::vector<Line>{
          {CLogMsg::ERR, "Failed to build an invalidFileName because the index was out of range."},
          {CLogMsg::DBG, "Index:  30"},
          {CLogMsg::DBG, "Number of invalid characters to test:  30."},
          {CLogMsg::ERR, "Failed to build an invalidFileName because the index was out of range."},
          {CLogMsg::DBG, "Index:  28"},
          {CLogMsg::DBG, "Number of invalid characters to test:  28."},
          {CLogMsg::ERR,
           "Failed to build an invalidDirectoryName because the index was out of range."},
          {CLogMsg::DBG, "Index:  30"},
          {CLogMsg::DBG, "Number of invalid characters to test:  30."}}));
}

// The first argument holds the characters that were rejected, the second those that were accepted.
// With none accepted the heading says ALL; with none rejected it says NONE. The heading for
// accepted characters is an ERR line when there are some to list, and an INF line when there are
// none.
TEST(PosixErrorUtilsTest, TheSummaryListsRejectedAndAcceptedCharacters) {
  MessageCapture capture;
  const PosixErrorUtils posix;
  CResultsString results;
  posix.printInvalidFileNameSummary("`\t", "", results);
  posix.printInvalidFileNameSummary("", "~", results);
  EXPECT_EQ(
      capture.lines(),
      (std::vector<Line>{
          {CLogMsg::INF, "InvalidFileName Character Test Summary:"},
          {CLogMsg::INF, "  ALL characters threw an InvalidFileName exception: "},
          // The code as a signed int in hex: eight digits.
          {CLogMsg::INF, "     \"`\"   0x00000060"},
          {CLogMsg::INF, "     <tab> 0x00000009"},
          {CLogMsg::INF, "  Characters that did NOT throw an InvalidFileName exception: NONE"},
          {CLogMsg::INF, "InvalidFileName Character Test Summary:"},
          {CLogMsg::INF, "  Characters that threw an InvalidFileName exception: NONE"},
          {CLogMsg::ERR, "  Characters that did NOT throw an InvalidFileName exception: "},
          {CLogMsg::INF, "     \"~\"   0x0000007e"}}));
  // The character codes are written in hex through the caller's own results, so the summary has to
  // put the base back, or the caller's next number would come out in hex too.
  EXPECT_EQ(results.IntegerBase(), CResultsString::DECIMAL_BASE);
}

}  // namespace
