/*
 * Checks the lookup from status codes to texts, for codes Core owns, codes nobody registered and
 * codes added twice, and the helpers that log such a text. The lookups and additions work on one
 * table shared through CStatus::instance(), so a row added by a test stays for the rest of the
 * process. A test that adds a row therefore needs a code that no other test expects to be unknown.
 */
#include <gtest/gtest.h>

#include "Core.h"
#include "MessageCapture.h"

namespace {
// These rows are codes without an entry, for which the lookup builds a text from the number.
struct TextCase {
  uint32_t code;
  const char* text;
};

// Prints the code in hex, the form the tables use: 65562 shows as 1001a.
void PrintTo(const TextCase& c, std::ostream* out) { *out << std::hex << c.code; }

class StatusText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatusText, OfCode) {
  // getStatusString may be the first use of the table: Core's rows must be there already.
  EXPECT_EQ(getStatusString(GetParam().code), GetParam().text);
  // The second overload fills the caller's string and must agree with the one that returns the
  // text.
  std::string out;
  getStatusString(GetParam().code, out);
  EXPECT_EQ(out, GetParam().text);
}

// 0x1001A is one past the last code Core owns. The fallback shows the number as signed 32-bit
// decimal, so 0x80000001, which is 2147483649 unsigned, becomes 2147483649 - 4294967296 =
// -2147483647.
INSTANTIATE_TEST_SUITE_P(Codes, StatusText,
                         ::testing::Values(TextCase{0x1001A, "Invalid Error Number: 65562"},
                                           TextCase{0x80000001u,
                                                    "Invalid Error Number: -2147483647"}));

// Every code Core owns, by the name the code uses, its number and its text.
struct NamedCode {
  // The constant and its literal number are kept apart so that renumbering a constant fails here,
  // even if its text moves along with it. A new Core code needs a row of its own.
  uint32_t named;
  uint32_t number;
  const char* text;
};

TEST(Status, EveryNamedCodeHasItsNumberAndText) {
  const NamedCode codes[] = {
      {kCoreSuccess, 0x0, "SUCCESS"},
      {kCoreUnknownError, 0x1, "UNKNOWN ERROR"},
      {kCoreStartMiscErrors, 0x10000, "Start Misc Errors"},
      {kCoreOrbInitFailed, 0x10001, "An exception was thrown by TAO's ORB_init."},
      {kCoreRootPoaFailed, 0x10002, "An exception was thrown while setting up TAO's Root POA."},
      {kCoreNamingServiceFailed, 0x10003,
       "An exception was thrown while resolving the Naming Service."},
      {kCoreNilNamingContext, 0x10004, "The Naming Service object could not be resolved."},
      {kCoreOrbAlreadyInitialized, 0x10005,
       "The ORB has already been initialize and will not be reinitialized."},
      {kCoreCorbaException, 0x10006, "Caught CORBA exception."},
      {kCoreSystemException, 0x10007, "Caught CORBA system exception."},
      {kCoreUserException, 0x10008, "Caught CORBA user exception."},
      {kCoreMissingParameter, 0x10009,
       "An expected test parameter was missing from the test tree."},
      {kCoreNullTestName, 0x1000A,
       "Attempted to run a test with a NULL test name in the test tree."},
      {kCoreTooManyParameters, 0x1000B,
       "More parameters than expected where passed to the test.  Verify the parameters are "
       "correct for the test."},
      {kCoreOutOfMemory, 0x1000C, "Memory allocation failed. Free some system memory."},
      {kCoreUnknownTest, 0x1000D,
       "The test name used in the test tree was not registered with the factory.  Verify test "
       "names are correct."},
      {kCoreTestThrew, 0x1000E, "An exception that occured during test execution was not caught."},
      {kCoreStdException, 0x1000F, "Caught an exception that contained an exception description."},
      {kCoreUnknownException, 0x10010, "Caught an exception of an unknown type."},
      {kCoreNoExceptionThrown, 0x10011, "Did not throw an exception when expecting one."},
      {kCoreWrongException, 0x10012, "Caught the wrong exception."},
      {kCoreNotAnException, 0x10013, "Status received is not an exception."},
      {kCoreTestDeleteThrew, 0x10014, "An exception occurred while deleting the test."},
      {kCoreKindsNotMatched, 0x10015, "The kinds of the two values are not matched."},
      {kCoreAnyExtractionFailed, 0x10016, "Unable to extract data from CORBA::Any."},
      {kCoreValuesNotEqual, 0x10017, "The two values are not equal."},
      {kCoreInvalidKind, 0x10018, "Found a invalid kind, unable to compare."},
      {kCoreProfileFileMissing, 0x10019,
       "The filename identified in the profile attribute does not exist."},
  };
  for (const NamedCode& c : codes) {
    // Names the row in a failure message; the checks below do not stop the loop, so one run shows
    // every row that differs.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.named, c.number);
    EXPECT_EQ(getStatusString(c.named), c.text);
  }
}

TEST(Status, DuplicateKeepsTheFirstTextAndSaysSo) {
  ::testing::internal::CaptureStdout();
  // The code already has a row, so this add changes nothing and prints the first of the two
  // expected lines. Output capture has to start before it.
  CStatus::instance()->add(kCoreMissingParameter, "another text");
  // This code must be new to the table: the add succeeds silently, and only the repeat below
  // prints. Its high bit also shows that the number is written as eight unsigned hex digits.
  CStatus::instance()->add(0x80000403u, "high module");
  CStatus::instance()->add(0x80000403u, "high module again");
  // Ends the capture and returns the text; the lookups after it show that the first texts
  // survived.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Invalid number 0x00010009\nInvalid number 0x80000403\n");
  EXPECT_EQ(CStatus::instance()->getText(kCoreMissingParameter),
            "An expected test parameter was missing from the test tree.");
  EXPECT_EQ(getStatusString(0x80000403u), "high module");
  // The public pointer and the accessor must lead to the same object.
  EXPECT_EQ(CStatus::m_pInstance, CStatus::instance());
}

// Each helper looks up the text for its code and writes it as a line at its own level; an
// unregistered code is logged with the fallback text. The results object is still alive at the
// comparison, so the last line must have been completed by the helper, not by the destructor.
TEST(Status, LogLinesAtErrorAndWarning) {
  MessageCapture capture;
  CResultsString results;
  LogErrorMessage(kCoreNoExceptionThrown, results);
  LogWarningMessage(0x1001A, results);
  const std::vector<MessageCapture::Line> expected = {
      {CLogMsg::ERR, "Did not throw an exception when expecting one."},
      {CLogMsg::WRN, "Invalid Error Number: 65562"},
  };
  EXPECT_EQ(capture.lines(), expected);
}
}  // namespace
