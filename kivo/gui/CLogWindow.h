#pragma once
// The log window on screen: a read-only rich text that shows what the engine's CLogger
// appends, line by line in the colours of the log's colour table. The saved log is the
// engine's RTF, not this widget's content.

#include <QTextEdit>

#include "CMessageColors.h"

class CLogWindow : public QTextEdit {
  Q_OBJECT
 public:
  explicit CLogWindow(QWidget* parent = nullptr);

  void setColours(const CMessageColors& colours);
  // Appends plain text; keeps the end in view only when it was in view.
  void appendPlain(const std::string& text);
  void emptyWindow();
  void goTop();
  void goEnd();
  // Scrolls so that the character at offset is on the third visible line.
  void showOffset(int offset);
  // Selects the match; false when there is none (without wrapping).
  bool findFrom(const QString& text, bool backward, bool matchCase);

  QColor colour(int number) const;

 private:
  CMessageColors colours_;
};
