/*
 * Asks for a test id and a parameter count. The spin boxes hold the answers in range, so -1 is the
 * only negative count that can be entered; both start at 0.
 */
#include "CRunTest.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <climits>

CRunTest::CRunTest(QWidget* parent)
    : QDialog(parent), testId_(new QSpinBox(this)), count_(new QSpinBox(this)) {
  setWindowTitle("runTest");
  testId_->setRange(0, INT_MAX);
  count_->setRange(-1, 100);
  auto* form = new QFormLayout;
  form->addRow("Test ID", testId_);
  form->addRow("Number of Test Parameters", count_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}
