#pragma once
// Find and Find Again in the log: where a search starts from the selection or the caret,
// passing over a current match, and the one wrap-around before "Cannot find string".

#include <QString>

class LogFind {
 public:
  struct Request {
    QString pattern;
    bool backward = false;
    bool matchCase = false;
  };
  struct Result {
    int start = -1;  // -1: not found, even after wrapping
    bool wrapped = false;
  };

  // The search text and flags are remembered for the life of the program.
  Request remembered;

  // selStart == selEnd is a caret without a selection.
  static Result find(const QString& text, int selStart, int selEnd, const Request& request);
  static QString notFoundText(const QString& pattern) { return "Cannot find string " + pattern; }
  // Find Again asks for the text only while none is remembered.
  bool needsDialogForFindAgain() const { return remembered.pattern.isEmpty(); }

 private:
  static int once(const QString& text, int from, int to, const Request& request);
};
