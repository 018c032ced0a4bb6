#pragma once
#include <QDialog>

// The about box of the "About Vistrel..." menu action.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
