#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

// The one-question dialog: the caller's caption and question, the answer field preset with
// the caller's answer.
class CGeneralDialog : public QDialog {
  Q_OBJECT

 public:
  CGeneralDialog(const QString& caption, const QString& question, const QString& answer,
                 QWidget* parent = nullptr);
  QLabel* question() const { return question_; }
  QLineEdit* answer() const { return answer_; }

 private:
  QLabel* question_;
  QLineEdit* answer_;
};
