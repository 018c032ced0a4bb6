#pragma once
// An operation's entry trace when the scope opens and its exit trace when it closes, naming the
// caller's file and line:
//   const TraceScope trace("LogClearLog::clearLog", __FILE__, __LINE__, results);
// Most operations name themselves ("-> Entering LogClearLog::clearLog"); some tests keep the marked
// form, "Entering >>> " and "Exiting <<< " followed by the file and line alone.
#include <string>

class CResultsString;

class TraceScope {
 public:
  enum class Form { Named, Marked };

  TraceScope(std::string operation, const char* file, int line, CResultsString& results,
             Form form = Form::Named);
  ~TraceScope();
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  std::string operation_;
  const char* file_;
  int line_;
  CResultsString& results_;
  Form form_;
};
