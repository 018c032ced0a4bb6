#pragma once
#include <QDialog>
#include <QPlainTextEdit>

// A file's content as the viewer shows it (text, or a hexadecimal dump), read-only.
class CFileViewer : public QDialog {
  Q_OBJECT

 public:
  explicit CFileViewer(const QString& text, QWidget* parent = nullptr);
  QPlainTextEdit* text() const { return text_; }

 private:
  QPlainTextEdit* text_;
};
