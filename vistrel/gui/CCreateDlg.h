#pragma once
#include <QSpinBox>

#include "TextFieldDialog.h"

// create: the name of the application to create. The counts of configure properties and
// device assignments are shown at 0 and cannot be changed.
class CCreateDlg : public TextFieldDialog {
  Q_OBJECT

 public:
  explicit CCreateDlg(QWidget* parent = nullptr);
  QSpinBox* propertyCount() const { return properties_; }
  QSpinBox* assignmentCount() const { return assignments_; }

 private:
  QSpinBox* properties_;
  QSpinBox* assignments_;
};
