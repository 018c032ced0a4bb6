#pragma once
#include <QDialog>
#include <QSpinBox>

// runTest: the test id and the number of test parameters (a negative number asks for
// parameters until the operator cancels). Only OK closes it with an answer; Escape cancels.
class CRunTest : public QDialog {
  Q_OBJECT

 public:
  explicit CRunTest(QWidget* parent = nullptr);
  QSpinBox* testId() const { return testId_; }
  QSpinBox* parameterCount() const { return count_; }

 private:
  QSpinBox* testId_;
  QSpinBox* count_;
};
