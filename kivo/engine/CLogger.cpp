/*
 * Builds the log's event lines and turns shown text into RTF. Event methods hand a plain line to
 * the callback given at construction, while AppendText writes text to log.txt, keeps it both as
 * plain text and as RTF, and passes it to the display. The RTF names colours by number, so the
 * table built by SetColours decides how they look. summaryHeadingDue_ ties the end of a run to the
 * next summary line, which prints the heading first.
 */
#include "CLogger.h"

#include <cstdio>
#include <fstream>

#include "AtomicFile.h"
#include "CLogMsgs.h"
#include "CRtfText.h"

const char* const CLogger::kClearLogQuestion =
    "You have chosen to Clear the Log Window.  Do you want to proceed with the clear?";
const char* const CLogger::kClearLogCaption = "Clear Log Window?";
const char* const CLogger::kRunCompleteCaption = "Tests Completed";
const char* const CLogger::kFailurePauseBox =
    "Pause on Failure Selected: FAILURE FOUND - Test Set Paused";
const char* const CLogger::kFailurePauseCaption = "Pause on Failure";
const char* const CLogger::kNotFoundCaption = "Not Found";

namespace {
// Colour numbers of the table, chosen by the first word found anywhere in a line. The upper-case
// "\CF" of the rich-edit control is written in the lower case that RTF readers require.
const struct {
  // Table order decides, not the position in the line: a line holding both "ERR:" and "FAILED"
  // matches "ERR:" first and is coloured as a whole.
  const char* word;
  // The number counts the entries of the table that SetColours builds, so both must change
  // together. The blank ends the RTF control word and is not shown.
  const char* code;
  size_t head;  // characters shown in the colour before the default colour takes over; 0: the whole
                // line
} kLineColours[] = {
    {"FSD:", "\\cf2 ", 0},
    {"DBG:", "\\cf3 ", 0},
    {"INF:", "\\cf4 ", 0},
    {"WRN:", "\\cf5 ", 0},
    {"EXP:", "\\cf6 ", 0},
    {"ERR:", "\\cf7 ", 0},
    {"PRIMARY_REQUIREMENT", "\\cf8 ", 0},
    {"SECONDARY_REQUIREMENT", "\\cf4 ", 0},
    {"PASSED", "\\cf9 ", 6},
    {"FAILED", "\\cf10 ", 6},
    {"UNTESTED", "\\cf11 ", 8},
    {"INCOMPLETE", "\\cf12 ", 12},
};
const char* const kDefaultCode = "\\cf1 ";

// The one "%s" of fmt replaced by a; a value may hold any text, "%" included.
std::string format(const char* fmt, const std::string& a) {
  // fmt must contain "%s": without it find gives npos and replace throws std::out_of_range. The
  // inserted value is not scanned again.
  std::string out = fmt;
  return out.replace(out.find("%s"), 2, a);
}

std::string dashes(size_t n) { return std::string(n, '-'); }

std::string versionOrUnknown(const std::string& v) { return v.empty() ? "Unknown Version" : v; }

std::tm hostLocalTime(std::time_t at) {
  std::tm local{};
  // The reentrant form fills the caller's struct, so threads do not share a static result.
  localtime_r(&at, &local);
  return local;
}
}  // namespace

CLogger::CLogger(const std::string& fsDirectory, AddLogText addLogText)
    : logFilePath_(fsDirectory + "/log.txt"),
      addLogText_(std::move(addLogText)),
      localTime_(hostLocalTime) {
  // Opening with trunc empties or creates the file, and the temporary stream closes it again at
  // once.
  std::ofstream(logFilePath_, std::ios::out | std::ios::trunc | std::ios::binary);
  // Gives ToRtf and RtfDocument a valid table before any colours are set; RtfDocument's substr(1)
  // relies on it not being empty.
  SetColours(CMessageColors());
}

void CLogger::Add(const std::string& text) const {
  // Without a callback the event lines are dropped.
  if (addLogText_) addLogText_(text);
}

void CLogger::SetColours(const CMessageColors& c) {
  char buf[512];
  const auto rgb = [](uint32_t v, int& r, int& g, int& b) {
    r = CMessageColors::Red(v), g = CMessageColors::Green(v), b = CMessageColors::Blue(v);
  };
  int r[8], g[8], b[8];
  // The order here is that of the colour numbers, not of the struct: the warning colour comes
  // fifth for "\cf5" and the expected colour sixth for "\cf6".
  const uint32_t values[8] = {c.defaultColor, c.fileSystemDebugColor, c.debugColor, c.infoColor,
                              c.warningColor, c.expectedColor,        c.errorColor, c.reqColor};
  for (int i = 0; i < 8; ++i) rgb(values[i], r[i], g[i], b[i]);
  // The lone semicolon after \colortbl leaves entry 0 as the reader's automatic colour, so
  // values[0] becomes entry 1. Entries 9 to 12 are fixed and serve PASSED, FAILED, UNTESTED and
  // INCOMPLETE. The first of the two opening braces stays open for the caller to close. Twelve
  // entries of at most 25 characters fit the buffer.
  std::snprintf(
      buf, sizeof buf,
      "{{\\colortbl;\\red%d\\green%d\\blue%d;\\red%d\\green%d\\blue%d;\\red%d\\green%d\\blue%d;"
      "\\red%d\\green%d\\blue%d;\\red%d\\green%d\\blue%d;\\red%d\\green%d\\blue%d;"
      "\\red%d\\green%d\\blue%d;\\red%d\\green%d\\blue%d;\\red0\\green136\\blue0;"
      "\\red255\\green0\\blue0;\\red255\\green128\\blue64;\\red0\\green0\\blue255;}",
      r[0], g[0], b[0], r[1], g[1], b[1], r[2], g[2], b[2], r[3], g[3], b[3], r[4], g[4], b[4],
      r[5], g[5], b[5], r[6], g[6], b[6], r[7], g[7], b[7]);
  colourTableHeader_ = buf;
}

// Writes one paragraph per line. A final newline adds no empty paragraph, so "a" and "a\n" give
// the same result, and an empty text gives an empty body.
std::string CLogger::RtfBody(const std::string& text) const {
  std::string out;
  std::string inForce;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;

    const char* code = kDefaultCode;
    size_t head = 0;
    for (const auto& rule : kLineColours) {
      if (line.find(rule.word) != std::string::npos) {
        code = rule.code;
        head = rule.head;
        break;
      }
    }
    // A colour code is written only on a change: two "INF:" lines in a row carry one "\cf4 ".
    // inForce starts empty, so the first line gets its code in any case.
    if (inForce != code) {
      out += code;
      inForce = code;
    }
    // The head is taken from the start of the line, wherever the word stood: "PASSED  T1" becomes
    // "\cf9 PASSED\cf1   T1". Splitting before escaping keeps an escape sequence from being cut in
    // two.
    if (head > 0) {
      const std::string first = CRtfText::Head(line, head);
      out += CRtfText::Escape(first);
      out += kDefaultCode;
      // Records the switch back, so that a following PASSED line writes its own colour again.
      inForce = kDefaultCode;
      line.erase(0, first.size());
    }
    out += CRtfText::Escape(line);
    out += "\\par ";
  }
  return out;
}

std::string CLogger::ToRtf(const std::string& text) const {
  // The added brace closes the group that the colour table header left open.
  return colourTableHeader_ + RtfBody(text) + "}";
}

void CLogger::AppendText(const std::string& text) {
  if (text.empty()) return;
  {
    // A log.txt that cannot be opened is skipped; the window still shows the text.
    std::ofstream file(logFilePath_, std::ios::out | std::ios::app | std::ios::binary);
    if (file) file << text;
  }
  // The body is built once and used twice: stored without a colour table, and sent to the display
  // with the current one. A later SetColours therefore recolours RtfDocument, but not the
  // fragments already sent.
  const std::string body = RtfBody(text);
  windowText_ += text;
  // The braces confine a fragment's last colour to that fragment.
  windowRtf_ += "{" + body + "}";
  if (display_.appended) display_.appended(text, colourTableHeader_ + body + "}");
}

void CLogger::EmptyWindow() {
  windowText_.clear();
  windowRtf_.clear();
  if (display_.emptied) display_.emptied();
}

void CLogger::EmptyWindowAndFile() {
  // The file is emptied before the display is told, so text appended from the emptied callback
  // would survive in log.txt.
  std::ofstream(logFilePath_, std::ios::out | std::ios::trunc | std::ios::binary);
  EmptyWindow();
}

std::string CLogger::RtfDocument() const {
  // The fragments' colour table, without the group brace that each fragment opens for itself.
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
         "New;}}" +
         colourTableHeader_.substr(1) + "\\viewkind4\\uc1\\pard\\f0\\fs17 " + windowRtf_ + "}";
}

void CLogger::SaveLog(const std::string& path) const { AtomicFile::Replace(path, RtfDocument()); }

void CLogger::ShowFilterLevel(const std::string& level) {
  filterLevel_ = level;
  // Goes straight to the window, so the new level cannot filter out its own notice.
  AppendText(format("Filter Level set to %s\n\n", level));
}

bool CLogger::ClearLog(bool answerYes, CLogMsgs& store) {
  if (!answerYes) return false;
  // The notice below is appended after the emptying and bypasses the store, so it stays visible
  // now but does not return when the store is shown again. log.txt keeps its earlier content and
  // gains the notice.
  store.Clear();
  EmptyWindow();
  AppendText("Log Window Cleared\n\n");
  return true;
}

std::string CLogger::TimeStamp() const { return TimeStamp(std::chrono::system_clock::now()); }

// Gives for example "05 Mar 24 09:07:02  "; the two closing blanks separate the stamp from the
// text that callers add directly. tm_year counts from 1900, so 124 becomes 24, and the double
// modulo keeps the month index within 0 to 11 even for a negative value.
std::string CLogger::TimeStamp(std::chrono::system_clock::time_point at) const {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm t = localTime_(std::chrono::system_clock::to_time_t(at));
  char buf[64];
  // Month names stay English whatever locale the program runs under.
  std::snprintf(buf, sizeof buf, "%02d %s %02d %02d:%02d:%02d  ", t.tm_mday,
                kMonths[(t.tm_mon % 12 + 12) % 12], ((t.tm_year % 100) + 100) % 100, t.tm_hour,
                t.tm_min, t.tm_sec);
  return buf;
}

// Each Add makes an entry of its own, which the level filter judges separately; the versioning
// block is collected first and goes out as a single entry.
void CLogger::WriteGeneralInfoHeader(const CDocGeneralInfo& g, const Versions& v) {
  Add("\n\n" + dashes(23) + "< GENERAL INFORMATION >" + dashes(28) + "\n");
  Add(format("Organization:               %s \n", g.organization));
  Add(format("Operator:                   %s \n", g.operatorName));
  Add(format("Kivo Computer's IP Address: %s \n", g.localEndpoint));
  Add(format("SCA Version:                %s \n", g.scaVersion));
  Add(format("Test set XML filename:      %s\n", g.testSetFilename));
  Add(format("Operating System:           %s \n", g.operSystem));
  Add(format("Processor:                  %s \n", g.processor));
  Add(format("Serial Number:              %s\n", g.serialNo));
  Add(format("ORB:                        %s\n", g.orb));
  Add(format("UUT Context:                %s \n", g.context));
  // The endpoint and the additional parameters appear only when their check boxes are set, even if
  // the texts are filled.
  if (g.useEndPoint) Add(format("End Point:                  %s \n", g.endpoint));
  if (g.useAdditionalParam) Add(format("Additional Orb Parameters:  %s \n", g.additionalParam));
  Add(format("Comments:                   %s \n", g.comments));

  std::string block = "\n\n" + dashes(11) + "< Kivo VERSIONING INFORMATION >" + dashes(12) + "\n";
  block += "Kivo         : " + versionOrUnknown(v.kivo) + "\n";
  for (const auto& library : v.libraries)
    block += library.first + " : " + versionOrUnknown(library.second) + "\n";
  block += "Core         : " + versionOrUnknown(v.core);
  block += "\nXerces       : " + versionOrUnknown(v.xerces);
  block += "\nTAO          : " + versionOrUnknown(v.tao);
  Add(block);
  Add("\n\nTEST INFORMATION \n\n");
  Add(dashes(98) + "\n\n");
}

void CLogger::WriteTestStart(const std::string& testName, const std::string& parameters) {
  WriteTestStart(testName, parameters, std::chrono::system_clock::now());
}

void CLogger::WriteTestStart(const std::string& testName, const std::string& parameters,
                             std::chrono::system_clock::time_point at) {
  // FindLastTestStart searches for "START: " followed by the name, so this wording must change in
  // both places.
  Add(TimeStamp(at) + "START: " + testName + " " + parameters + "\n");
}

void CLogger::WriteTestStatus(bool passed) {
  WriteTestStatus(passed, std::chrono::system_clock::now());
}

void CLogger::WriteTestStatus(bool passed, std::chrono::system_clock::time_point at) {
  // The mixed-case words do not match the upper-case PASSED and FAILED of the colour table, so
  // they bring no colour to this line.
  Add(TimeStamp(at) + "STATUS:  " + (passed ? "Passed\n" : "Failed\n") + dashes(71) + "\n\n");
}

void CLogger::WriteRunComplete(bool failed) {
  // The line has no newline of its own; the summary heading that follows begins with one.
  Add(format("Current Test Selection Complete. Test(s) %s", failed ? "Failed" : "Passed"));
  // Makes the next WriteSummaryLine print the heading, as the two abort methods also do.
  summaryHeadingDue_ = true;
}

std::string CLogger::RunCompleteBoxText(bool failed) const {
  return TimeStamp() + "Current Test Selection Complete.  " +
         (failed ? "Test(s) Failed." : "Test(s) Passed.");
}

void CLogger::WriteFailurePause() {
  Add(TimeStamp() + "Pause on Failure Selected:  FAILURE FOUND - Test Set Paused\n\n");
}

void CLogger::WritePromptValue(const std::string& variable, const std::string& value) {
  Add(TimeStamp() + "Prompt value set:  " + variable + " = " + value + " \n\n");
}

void CLogger::WritePauseNode() { Add(TimeStamp() + "Pause Encountered  \n\n"); }

void CLogger::WriteButton(const std::string& buttonName) {
  Add(TimeStamp() + buttonName + " has been selected \n\n");
}

void CLogger::WriteUndefinedVariable(const std::string& testName, const std::string& parameters) {
  Add("Test name:    " + testName + " \nParameters:   " + parameters + " \n" +
      "Undefined variable in the parameter string.   \n\n");
}

void CLogger::WriteTestLooping(const std::string& testName, unsigned long pass,
                               unsigned long passes) {
  Add("Test looping:      " + testName + " " + std::to_string(pass) + " of " +
      std::to_string(passes) + " \n");
}

void CLogger::WriteSectionLooping(const std::string& text) { Add(text); }

void CLogger::WriteSummaryLine(const std::string& name, const std::string& statusText,
                               bool blankLine) {
  // The heading goes out once per summary, before the first line, even if that call has neither a
  // name nor a blank line to write.
  if (summaryHeadingDue_) {
    Add("\nTEST RESULTS SUMMARY \n\n");
    summaryHeadingDue_ = false;
  }
  std::string line;
  if (!name.empty()) {
    // An error text moves to a line of its own below the name: "T1" with "ErrorCode 5" gives
    // "FAILED  T1" and then "ErrorCode 5", so the first line still gets the FAILED colour.
    if (statusText.find("ErrorCode") != std::string::npos)
      line = "FAILED  " + name + "\n" + statusText + "\n";
    else
      line = statusText + "  " + name + "\n";
  }
  // With an empty name this alone makes a spacer line.
  if (blankLine) line += "\n";
  if (!line.empty()) Add(line);
}

void CLogger::WritePromptCancelled(const std::string& variable, const std::string& testName) {
  Add("Prompt Dialog Cancelled:  " + variable +
      " prompt value not set\nCurrent Test Set run aborted at test " + testName + "\n\n");
  summaryHeadingDue_ = true;
}

void CLogger::WriteRunAborted() {
  Add("Current Test Set run aborted\n\n");
  summaryHeadingDue_ = true;
}

void CLogger::WriteSummaryTotals(int testsInTree, int executed, int passed, int failed) {
  // The fixed text and four ints of at most 11 characters each stay below 256.
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "Total Number of Tests in Tree:  %d \nTotal Number of Tests Executed: %d \n"
                "Total Number of Tests Passed:   %d \nTotal Number of Tests Failed:   %d \n\n\n",
                testsInTree, executed, passed, failed);
  Add(buf);
}

size_t CLogger::FindLastTestStart(const std::string& testName) const {
  // Searching from the end finds the latest run of the test. Only text still in the window counts,
  // so entries hidden by the filter or removed by emptying are not found.
  return windowText_.rfind("START: " + testName);
}

std::string CLogger::TestNotFoundText(const std::string& testName) {
  return "Cannot find test \"" + testName + "\"";
}
