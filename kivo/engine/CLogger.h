#pragma once

#include <chrono>
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CDocGeneralInfo.h"
#include "CMessageColors.h"

class CLogMsgs;

// What the log window shows, without the widget: turns plain text into coloured RTF, keeps log.txt,
// keeps the window's content as one RTF document for Save Log Results, and writes the event lines
// of the log view. Event lines go through the document's AddLogText (stored, filtered and shown
// like any entry); the operations marked "direct" append to the window and log.txt at once.
class CLogger {
 public:
  using AddLogText = std::function<void(const std::string& text)>;
  // The local calendar time of an instant.
  using LocalTime = std::function<std::tm(std::time_t)>;

  // How a widget follows the window's content.
  struct Display {
    std::function<void(const std::string& plain, const std::string& rtf)> appended;
    std::function<void()> emptied;
  };

  // Versions for the header's versioning block; an empty text shows as "Unknown Version".
  struct Versions {
    std::string kivo;
    std::vector<std::pair<std::string, std::string>> libraries;  // test library name, version
    std::string core;
    std::string xerces;
    std::string tao;
  };

  static const char* const kClearLogQuestion;
  static const char* const kClearLogCaption;
  static const char* const kRunCompleteCaption;
  static const char* const kFailurePauseBox;
  static const char* const kFailurePauseCaption;
  static const char* const kNotFoundCaption;

  // Empties log.txt in the installation directory. addLogText is the document's AddLogText.
  CLogger(const std::string& fsDirectory, AddLogText addLogText);

  void SetDisplay(Display display) { display_ = std::move(display); }
  // Tests fix the calendar; the default is the host's local time.
  void SetLocalTime(LocalTime localTime) { localTime_ = std::move(localTime); }
  const std::string& LogFilePath() const { return logFilePath_; }

  // Direct: appends the text to log.txt and to the window (nothing for an empty text).
  void AppendText(const std::string& text);
  // Empties the window (not the store, not log.txt).
  void EmptyWindow();
  // Empties the window and log.txt, before the store is shown again from its start: log.txt is what
  // the window shows, once.
  void EmptyWindowAndFile();
  void SetColours(const CMessageColors& colors);
  // Remembers the level; direct: "Filter Level set to %s\n\n".
  void ShowFilterLevel(const std::string& level);
  const std::string& FilterLevel() const { return filterLevel_; }
  // The operator's answer to kClearLogQuestion. Only Yes empties the store and the window and
  // appends "Log Window Cleared\n\n" directly; returns whether it cleared.
  bool ClearLog(bool answerYes, CLogMsgs& store);

  // The stamp of now, or of an instant the worker took.
  std::string TimeStamp() const;
  std::string TimeStamp(std::chrono::system_clock::time_point at) const;
  void WriteGeneralInfoHeader(const CDocGeneralInfo& info, const Versions& versions);
  // `at`: when the worker started or ended the test, so that the line stands among the test's
  // own lines however far the window is behind; without it, now.
  void WriteTestStart(const std::string& testName, const std::string& parameters);
  void WriteTestStart(const std::string& testName, const std::string& parameters,
                      std::chrono::system_clock::time_point at);
  void WriteTestStatus(bool passed);
  void WriteTestStatus(bool passed, std::chrono::system_clock::time_point at);
  void WriteRunComplete(bool failed);
  // The text of the "Tests Completed" box.
  std::string RunCompleteBoxText(bool failed) const;
  // The line; the widget then shows kFailurePauseBox.
  void WriteFailurePause();
  void WritePromptValue(const std::string& variable, const std::string& value);
  void WritePauseNode();
  void WriteButton(const std::string& buttonName);
  void WriteUndefinedVariable(const std::string& testName, const std::string& parameters);
  void WriteTestLooping(const std::string& testName, unsigned long pass, unsigned long passes);
  void WriteSectionLooping(const std::string& text);
  void WriteSummaryLine(const std::string& name, const std::string& statusText, bool blankLine);
  void WritePromptCancelled(const std::string& variable, const std::string& testName);
  void WriteRunAborted();
  void WriteSummaryTotals(int testsInTree, int executed, int passed, int failed);
  bool SummaryHeadingDue() const { return summaryHeadingDue_; }

  // The offset in WindowText() of the last "START: " + testName, or npos; the not-found box text.
  size_t FindLastTestStart(const std::string& testName) const;
  static std::string TestNotFoundText(const std::string& testName);

  // One append as an RTF fragment: the colour table, the coloured lines, the closing brace.
  std::string ToRtf(const std::string& text) const;
  const std::string& ColourTableHeader() const { return colourTableHeader_; }
  // The window's plain text and the window as one RTF document.
  const std::string& WindowText() const { return windowText_; }
  std::string RtfDocument() const;
  // Writes RtfDocument() through AtomicFile; throws KivoError when the file cannot be written.
  void SaveLog(const std::string& path) const;

 private:
  std::string RtfBody(const std::string& text) const;
  void Add(const std::string& text) const;

  std::string logFilePath_;
  std::string filterLevel_;
  bool summaryHeadingDue_ = true;
  std::string colourTableHeader_;
  AddLogText addLogText_;
  LocalTime localTime_;
  Display display_;
  std::string windowText_;
  std::string windowRtf_;
};
