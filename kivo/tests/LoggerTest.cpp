/*
 * Checks the texts the logger makes and where each of them ends up. AppendText puts text into the
 * window and into log.txt, while the Write methods only hand their text to the callback given at
 * construction, which stands here for the log store. What the window holds can be turned into RTF
 * by a colour table and a coloured, escaped body, and SaveLog writes such a document to a file.
 * The local time is replaced by a fixed one, so that stamped lines can be compared as whole
 * strings.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CLogMsgs.h"
#include "KivoError.h"
#include "CLogger.h"
#include "GoldenFile.h"

namespace {

// Ignores the time it is given. In std::tm months count from 0 and years from 1900, so 2 is March
// and 126 is 2026, which the stamp shows as "26".
std::tm FixedTime(std::time_t) {
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 126;
  t.tm_hour = 9;
  t.tm_min = 7;
  t.tm_sec = 3;
  return t;
}

// FixedTime as the logger prints it, with the two spaces that part it from the text. The two must
// be changed together.
const char* const kStamp = "05 Mar 26 09:07:03  ";

// The order of the members matters: they are initialised as declared, and the logger needs the
// directory's path and a callback that fills entries. Destruction runs the other way, so the
// logger is gone before its directory is removed.
class LoggerTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::string fsDirectory = dir.path().toStdString();
  std::vector<std::string> entries;
  CLogger logger{fsDirectory, [this](const std::string& text) { entries.push_back(text); }};

  void SetUp() override { logger.SetLocalTime(FixedTime); }
};

// The body is what stands between the colour table and the closing brace of the document.
struct RtfCase {
  const char* text;
  const char* body;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time beside the one LoggerTest already derives from.
class RtfConversionTest : public LoggerTest, public ::testing::WithParamInterface<RtfCase> {};

// "\", "{" and "}" are escaped everywhere, also in the word heads coloured apart; non-ASCII text
// becomes \uN? and a byte that is not UTF-8 becomes \'hh, so no text can break the document.
INSTANTIATE_TEST_SUITE_P(
    Lines, RtfConversionTest,
    ::testing::Values(RtfCase{"a{b}\\c", "\\cf1 a\\{b\\}\\\\c\\par "},
                      RtfCase{"PASSED      OE0431\n", "\\cf9 PASSED\\cf1       OE0431\\par "},
                      RtfCase{"FAILED  {T}\n", "\\cf10 FAILED\\cf1   \\{T\\}\\par "},
                      RtfCase{"UNTESTED    X\n", "\\cf11 UNTESTED\\cf1     X\\par "},
                      RtfCase{"INCOMPLETE  X\n", "\\cf12 INCOMPLETE  \\cf1 X\\par "},
                      RtfCase{"{PASS}ED  x PASSED\n", "\\cf9 \\{PASS\\}\\cf1 ED  x PASSED\\par "},
                      RtfCase{"(t) REQ: PRIMARY_REQUIREMENT: OE1 PASSED\n",
                              "\\cf8 (t) REQ: PRIMARY_REQUIREMENT: OE1 PASSED\\par "},
                      RtfCase{"(t) REQ: SECONDARY_REQUIREMENT: OE1 FAILED\n",
                              "\\cf4 (t) REQ: SECONDARY_REQUIREMENT: OE1 FAILED\\par "},
                      RtfCase{"x FSD: a\nx DBG: b\nx WRN: c\nx EXP: d\nx ERR: e\n",
                              "\\cf2 x FSD: a\\par \\cf3 x DBG: b\\par \\cf5 x WRN: c\\par \\cf6 x "
                              "EXP: d\\par \\cf7 x ERR: e\\par "},
                      RtfCase{"x DBG: a\nx DBG: b\n", "\\cf3 x DBG: a\\par x DBG: b\\par "},
                      RtfCase{"\n\nz\n", "\\cf1 \\par \\par z\\par "},
                      RtfCase{"Gr\xC3\xBC\xC3\x9F"
                              "e \xE2\x9C\x93 \xF0\x9F\x98\x80",
                              "\\cf1 Gr\\u252?\\u223?e \\u10003? \\u-10179?\\u-8704?\\par "},
                      RtfCase{"bad \xFF byte", "\\cf1 bad \\'ff byte\\par "},
                      RtfCase{"PASS\xC3\x89S x\n", "\\cf1 PASS\\u201?S x\\par "}));

TEST_P(RtfConversionTest, ColoursAndEscapesEachLine) {
  // The header opens two groups and closes only the colour table's, so the brace added here closes
  // the document.
  EXPECT_EQ(logger.ToRtf(GetParam().text), logger.ColourTableHeader() + GetParam().body + "}");
}

TEST_F(LoggerTest, ColourTableFollowsTheMessageColours) {
  EXPECT_EQ(logger.ColourTableHeader(),
            "{{\\colortbl;\\red0\\green0\\blue0;\\red0\\green136\\blue0;\\red0\\green136\\blue0;"
            "\\red0\\green0\\blue255;\\red255\\green51\\blue204;\\red153\\green0\\blue204;"
            "\\red255\\green0\\blue0;"
            "\\red128\\green128\\blue0;\\red0\\green136\\blue0;\\red255\\green0\\blue0;"
            "\\red255\\green128\\blue64;"
            "\\red0\\green0\\blue255;}");
  CMessageColors colors;
  // The lowest byte is red: 0x010203 gives red 3, green 2, blue 1.
  colors.warningColor = 0x010203;
  logger.SetColours(colors);
  // The start of the following entry is part of the search, which ties the new colour to its
  // place, the fifth, where \cf5 of the warning lines finds it.
  EXPECT_NE(logger.ColourTableHeader().find(";\\red3\\green2\\blue1;\\red153"), std::string::npos);
}

TEST_F(LoggerTest, LogTxtGetsExactlyWhatTheWindowIsGivenAndStartsEmpty) {
  const std::string path = fsDirectory + "/log.txt";
  std::ofstream(path) << "from the last run\n";
  // Constructing a logger empties the log.txt left in the directory. It can go without a callback
  // here because no Write method is called on it.
  CLogger fresh(fsDirectory, nullptr);
  EXPECT_EQ(ReadWholeFile(path), "");

  fresh.AppendText("(1) INF: a\n");
  fresh.AppendText("");
  // Empties the window alone; the line written before stays in log.txt, which is why the file
  // holds that line twice at the end and the window once.
  fresh.EmptyWindow();
  // Remembers the level and also writes a notice with a blank line after it, to the window and the
  // file alike.
  fresh.ShowFilterLevel("Info");
  fresh.AppendText("(1) INF: a\n");  // shown again after the filter change
  EXPECT_EQ(ReadWholeFile(path), "(1) INF: a\nFilter Level set to Info\n\n(1) INF: a\n");
  EXPECT_EQ(fresh.WindowText(), "Filter Level set to Info\n\n(1) INF: a\n");
  EXPECT_EQ(fresh.FilterLevel(), "Info");
}

TEST_F(LoggerTest, ClearLogEmptiesTheStoreOnlyOnYes) {
  CLogMsgs store;
  store.Add("(1) INF: kept\n");
  logger.AppendText("(1) INF: kept\n");

  // The first argument is the operator's answer, and the result tells whether anything was
  // cleared. On no, both the store and the window keep their text.
  EXPECT_FALSE(logger.ClearLog(false, store));
  EXPECT_EQ(store.Size(), 1u);
  EXPECT_EQ(logger.WindowText(), "(1) INF: kept\n");

  EXPECT_TRUE(logger.ClearLog(true, store));
  EXPECT_EQ(store.Size(), 0u);
  // After a yes the window is not blank: it holds the notice of the clearing.
  EXPECT_EQ(logger.WindowText(), "Log Window Cleared\n\n");
}

// One call on the logger and the single entry it must hand to the callback.
struct EventCase {
  const char* name;
  std::function<void(CLogger&)> write;
  std::string entry;
};

TEST_F(LoggerTest, EventLinesGoThroughTheStoreWithTheirTexts) {
  const std::string dashes71(71, '-');
  // Not every text carries the stamp or ends in a newline: the run's completion has neither. The
  // value "50%s" must come out unchanged, so a prompt's value may not be used as a format string.
  const std::vector<EventCase> cases = {
      {"start", [](CLogger& l) { l.WriteTestStart("File Read", "(a, 1)"); },
       std::string(kStamp) + "START: File Read (a, 1)\n"},
      {"passed", [](CLogger& l) { l.WriteTestStatus(true); },
       std::string(kStamp) + "STATUS:  Passed\n" + dashes71 + "\n\n"},
      {"failed", [](CLogger& l) { l.WriteTestStatus(false); },
       std::string(kStamp) + "STATUS:  Failed\n" + dashes71 + "\n\n"},
      {"complete", [](CLogger& l) { l.WriteRunComplete(true); },
       "Current Test Selection Complete. Test(s) Failed"},
      {"failure pause", [](CLogger& l) { l.WriteFailurePause(); },
       std::string(kStamp) + "Pause on Failure Selected:  FAILURE FOUND - Test Set Paused\n\n"},
      {"prompt value", [](CLogger& l) { l.WritePromptValue("VAR_X", "50%s"); },
       std::string(kStamp) + "Prompt value set:  VAR_X = 50%s \n\n"},
      {"pause node", [](CLogger& l) { l.WritePauseNode(); },
       std::string(kStamp) + "Pause Encountered  \n\n"},
      {"button", [](CLogger& l) { l.WriteButton("Continue Button"); },
       std::string(kStamp) + "Continue Button has been selected \n\n"},
      {"undefined", [](CLogger& l) { l.WriteUndefinedVariable("T", "(VAR_Y)"); },
       "Test name:    T \nParameters:   (VAR_Y) \nUndefined variable in the parameter string.   "
       "\n\n"},
      {"test looping", [](CLogger& l) { l.WriteTestLooping("T", 2, 5); },
       "Test looping:      T 2 of 5 \n"},
      {"section looping", [](CLogger& l) { l.WriteSectionLooping("Section looping: S 1 of 3\n"); },
       "Section looping: S 1 of 3\n"},
      {"prompt cancelled", [](CLogger& l) { l.WritePromptCancelled("VAR_X", "T"); },
       "Prompt Dialog Cancelled:  VAR_X prompt value not set\nCurrent Test Set run aborted at test "
       "T\n\n"},
      {"aborted", [](CLogger& l) { l.WriteRunAborted(); }, "Current Test Set run aborted\n\n"},
      {"totals", [](CLogger& l) { l.WriteSummaryTotals(12, 3, 2, 1); },
       "Total Number of Tests in Tree:  12 \nTotal Number of Tests Executed: 3 \n"
       "Total Number of Tests Passed:   2 \nTotal Number of Tests Failed:   1 \n\n\n"},
  };
  for (const auto& c : cases) {
    entries.clear();
    c.write(logger);
    // Texts of several lines must still arrive as one entry, since the level filter shows or hides
    // an entry as a whole. The check is an ASSERT because entries[0] is read next.
    ASSERT_EQ(entries.size(), 1u) << c.name;
    EXPECT_EQ(entries[0], c.entry) << c.name;
  }
  EXPECT_EQ(logger.WindowText(), "") << "event lines reach the window only through the store";
  // The argument says whether a test failed, as for WriteRunComplete. Unlike the log entry, the
  // box text is stamped and has two spaces before "Test(s)".
  EXPECT_EQ(logger.RunCompleteBoxText(false),
            std::string(kStamp) + "Current Test Selection Complete.  Test(s) Passed.");
}

TEST_F(LoggerTest, SummaryHeadingOncePerSummaryAndDueAgainAfterARunEnds) {
  logger.WriteSummaryLine("Alpha", "PASSED", false);
  // Any status other than "PASSED" is taken as the details of a failure: the line becomes "FAILED
  // Beta" and the status text follows below it.
  logger.WriteSummaryLine("Beta", "        ErrorCode:  0x0001000A \n        Timeout", false);
  // The last argument closes the summary with a blank line. That alone does not make the heading
  // due again, as the first check in the loop below shows.
  logger.WriteSummaryLine("", "", true);
  EXPECT_EQ(entries,
            (std::vector<std::string>{
                "\nTEST RESULTS SUMMARY \n\n", "PASSED  Alpha\n",
                "FAILED  Beta\n        ErrorCode:  0x0001000A \n        Timeout\n", "\n"}));
  // Each of the three ways a run can end must make the heading due. The summary line at the end of
  // a round writes the heading and so restores the state the next round expects.
  for (const auto& end : std::vector<std::function<void()>>{
           [&] { logger.WriteRunComplete(false); }, [&] { logger.WriteRunAborted(); },
           [&] { logger.WritePromptCancelled("V", "T"); }}) {
    EXPECT_FALSE(logger.SummaryHeadingDue());
    end();
    EXPECT_TRUE(logger.SummaryHeadingDue());
    // Drops the text the run's end wrote, so that the first entry is the heading.
    entries.clear();
    logger.WriteSummaryLine("A", "PASSED", false);
    EXPECT_EQ(entries.front(), "\nTEST RESULTS SUMMARY \n\n");
  }
}

TEST_F(LoggerTest, GeneralInfoHeaderListsEndpointLinesOnlyWhenUsed) {
  CDocGeneralInfo info;
  info.organization = "Org";
  info.localEndpoint = "10.1.2.3 ";
  info.testSetFilename = "/x/SCA_2_2_2.tfx";
  // The endpoint and the extra parameters are filled in from the start, but while their use flags
  // are off neither gets a line.
  info.endpoint = "h:1";
  info.additionalParam = "-x";
  CLogger::Versions versions;
  versions.kivo = "1.0.0.0";
  // A library with an empty version is listed as "Unknown Version".
  versions.libraries = {{"Zel2_2_2", ""}};
  versions.core = "Core Version 2.3.1";
  versions.xerces = "3.2.4";
  versions.tao = "4.2.5";

  logger.WriteGeneralInfoHeader(info, versions);
  ASSERT_EQ(entries.size(), 15u);
  EXPECT_EQ(entries[0],
            "\n\n-----------------------< GENERAL INFORMATION >----------------------------\n");
  EXPECT_EQ(entries[1], "Organization:               Org \n");
  // Values are not trimmed: the space at the end of the address stays, and the line adds its own.
  EXPECT_EQ(entries[3], "Kivo Computer's IP Address: 10.1.2.3  \n");
  EXPECT_EQ(entries[5], "Test set XML filename:      /x/SCA_2_2_2.tfx\n");
  EXPECT_EQ(entries[11], "Comments:                    \n");
  EXPECT_EQ(entries[12],
            "\n\n-----------< Kivo VERSIONING INFORMATION >------------\nKivo         : 1.0.0.0\n"
            "Zel2_2_2 : Unknown Version\nCore         : Core Version 2.3.1\nXerces       : 3.2.4\n"
            "TAO          : 4.2.5");
  EXPECT_EQ(entries[13], "\n\nTEST INFORMATION \n\n");
  EXPECT_EQ(entries[14], std::string(98, '-') + "\n\n");

  // Both flags together add two entries, 15 becoming 17. They come in at index 11, where the
  // comments line stood before.
  info.useEndPoint = info.useAdditionalParam = true;
  entries.clear();
  logger.WriteGeneralInfoHeader(info, versions);
  ASSERT_EQ(entries.size(), 17u);
  EXPECT_EQ(entries[11], "End Point:                  h:1 \n");
  EXPECT_EQ(entries[12], "Additional Orb Parameters:  -x \n");
}

TEST_F(LoggerTest, LastTestStartIsFound) {
  logger.AppendText(std::string(kStamp) + "START: Read (1)\n" + kStamp + "START: Reader (1)\n" +
                    kStamp + "START: Read (2)\n");
  // The space after "Read" keeps "Reader" from matching, and of the two runs of Read the later one
  // is found. The position is that of "START:", behind the stamp, so the 16 characters from there
  // are the whole rest of the line.
  EXPECT_EQ(logger.WindowText().substr(logger.FindLastTestStart("Read "), 16), "START: Read (2)\n");
  EXPECT_EQ(logger.FindLastTestStart("Write"), std::string::npos);
  EXPECT_EQ(CLogger::TestNotFoundText("Write"), "Cannot find test \"Write\"");
}

// The saved log is one RTF document assembled from the appended fragments; the golden file holds
// "\", "{",
// "}" and non-ASCII text escaped, each fragment in its own group.
TEST_F(LoggerTest, SavedLogMatchesGoldenRtf) {
  CLogMsgs store;
  // This notice is the first fragment of the saved document.
  logger.ShowFilterLevel("Debug");
  logger.AppendText("(09:07:03:001) INF: Path C:\\radio\\{dom}\n(09:07:03:002) DBG: caf\xC3\xA9\n");
  logger.AppendText("(09:07:03:003) REQ: PRIMARY_REQUIREMENT: OE0431 PASSED\n");
  logger.AppendText(
      "\nTEST RESULTS SUMMARY \n\nPASSED  Read {1}\nFAILED  Write\n        ErrorCode:  0x00010007 "
      "\n");
  const std::string path = fsDirectory + "/test_log.rtf";
  logger.SaveLog(path);
  const std::string saved = ReadWholeFile(path);
  // With KIVO_UPDATE_GOLDEN=1 Golden first writes the saved text to the golden file, so the
  // comparison then holds by itself. The fragments come from AppendText with their times written
  // out, so the result does not depend on the clock.
  EXPECT_EQ(saved, Golden("test_log.rtf", saved));
  // A file that cannot be opened is reported by an exception, so a caller must be ready to catch
  // KivoError.
  EXPECT_THROW(logger.SaveLog(fsDirectory + "/no/such/dir/x.rtf"), KivoError);
}
}  // namespace
