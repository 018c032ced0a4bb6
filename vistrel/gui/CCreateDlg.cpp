/*
 * Adds two disabled spin boxes to the form of the base dialog; they stay at QSpinBox's initial
 * value, 0.
 */
#include "CCreateDlg.h"

CCreateDlg::CCreateDlg(QWidget* parent)
    : TextFieldDialog("create", "Enter the name for the created Application:", parent),
      properties_(new QSpinBox(this)),
      assignments_(new QSpinBox(this)) {
  properties_->setEnabled(false);
  assignments_->setEnabled(false);
  form()->addRow("Enter the number of configure properties:", properties_);
  form()->addRow("Enter the number of Device assignments:", assignments_);
}
