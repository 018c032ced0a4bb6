#pragma once
// Shows the station's HTML help pages in the program's own window.

#include <QDialog>

class QTextBrowser;

class CHelpViewer : public QDialog {
  Q_OBJECT
 public:
  explicit CHelpViewer(QWidget* parent = nullptr);
  // page: a path, optionally followed by "#anchor".
  void showPage(const QString& page);
  QTextBrowser* browser;
};
