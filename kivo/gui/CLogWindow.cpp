/*
 * Shows log text in a read-only text widget and moves around in it. appendPlain splits incoming
 * text into lines, has LogColouring cut each line into coloured spans, and adds them at the end of
 * the document. The span numbers become colours through colour(), which reads the table stored by
 * setColours. The remaining methods only scroll, select or clear.
 */
#include "CLogWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "LogColouring.h"

namespace {
QColor fromValue(std::uint32_t v) {
  return QColor(CMessageColors::Red(v), CMessageColors::Green(v), CMessageColors::Blue(v));
}
}  // namespace

CLogWindow::CLogWindow(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QFont f("Courier New");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(9);
  setFont(f);
  document()->setDefaultFont(f);
}

// Affects text appended from now on; text already in the document keeps the colour it was inserted
// with.
void CLogWindow::setColours(const CMessageColors& colours) { colours_ = colours; }

// Numbers 2 to 8 follow the stored table, 9 to 12 are fixed, and any other number, 1 included,
// gets the default colour.
QColor CLogWindow::colour(int n) const {
  switch (n) {
    case 2:
      return fromValue(colours_.fileSystemDebugColor);
    case 3:
      return fromValue(colours_.debugColor);
    case 4:
      return fromValue(colours_.infoColor);
    case 5:
      return fromValue(colours_.warningColor);
    case 6:
      return fromValue(colours_.expectedColor);
    case 7:
      return fromValue(colours_.errorColor);
    case 8:
      return fromValue(colours_.reqColor);
    case 9:
      return QColor(0, 136, 0);
    case 10:
      return QColor(255, 0, 0);
    case 11:
      return QColor(255, 128, 64);
    case 12:
      return QColor(0, 0, 255);
    default:
      return fromValue(colours_.defaultColor);
  }
}

void CLogWindow::appendPlain(const std::string& text) {
  if (text.empty()) return;
  QScrollBar* bar = verticalScrollBar();
  // Taken before the insertion, which raises the maximum. With a maximum of 500, a value of 498
  // still counts as the end.
  bool atEnd = bar->value() >= bar->maximum() - 2;
  int keepScroll = bar->value();
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  std::size_t start = 0;
  // "a\nb" inserts a, a line break and b. "a\n" stops after the break, so the next call starts on
  // a fresh line.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const auto& span : LogColouring::spans(line)) {
      QTextCharFormat format;
      format.setForeground(colour(span.colour));
      cursor.insertText(QString::fromStdString(span.text), format);
    }
    if (end == std::string::npos) break;
    cursor.insertText("\n");
    start = end + 1;
  }
  cursor.endEditBlock();
  if (atEnd)
    bar->setValue(bar->maximum());
  else
    bar->setValue(keepScroll);
}

void CLogWindow::emptyWindow() { clear(); }

void CLogWindow::goTop() {
  moveCursor(QTextCursor::Start);
  ensureCursorVisible();
}

void CLogWindow::goEnd() {
  moveCursor(QTextCursor::End);
  ensureCursorVisible();
}

void CLogWindow::showOffset(int offset) {
  QTextCursor cursor(document());
  cursor.setPosition(qBound(0, offset, document()->characterCount() - 1));
  int line = cursor.block().blockNumber();
  // Block 10 gives 8, which puts it third from the top; blocks 0 and 1 give themselves.
  int top = line <= 1 ? line : line - 2;
  QTextBlock first = document()->findBlockByNumber(top);
  // Setting the cursor can scroll by itself, so the scroll bar is set afterwards.
  setTextCursor(cursor);
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(static_cast<int>(document()->documentLayout()->blockBoundingRect(first).top()));
}

bool CLogWindow::findFrom(const QString& text, bool backward, bool matchCase) {
  QTextDocument::FindFlags flags;
  if (backward) flags |= QTextDocument::FindBackward;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  QTextCursor found = document()->find(text, textCursor(), flags);
  if (found.isNull()) return false;
  setTextCursor(found);
  ensureCursorVisible();
  return true;
}
