#pragma once
// "About Kivo": the program's version, the versions of the libraries it runs with, and three
// pages of notices.

#include <QDialog>

class QPlainTextEdit;
class QLabel;
class QTabWidget;

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  CAboutDlg(const std::string& versionText, QWidget* parent = nullptr);
  QLabel* programVersion;
  QPlainTextEdit* versions;
  QTabWidget* tabs;
};
