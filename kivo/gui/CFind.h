#pragma once
// The Find dialog of the log: the text, the direction and whether case must match.

#include <QDialog>

#include "LogFind.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CFind : public QDialog {
  Q_OBJECT
 public:
  explicit CFind(const LogFind::Request& start, QWidget* parent = nullptr);
  LogFind::Request request() const;

  QLineEdit* textEdit;
  QRadioButton* upButton;
  QRadioButton* downButton;
  QCheckBox* matchCaseBox;
};
