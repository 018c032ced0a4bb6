/*
 * Shows local help pages in one window that can be reused: showPage loads the page, then shows the
 * window and brings it to the front.
 */
#include "CHelpViewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CHelpViewer::CHelpViewer(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Kivo Help");
  browser = new QTextBrowser;
  // Links stay inside the station's pages; nothing is handed to another program.
  browser->setOpenExternalLinks(false);
  browser->setOpenLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  resize(760, 620);
}

void CHelpViewer::showPage(const QString& page) {
  QString path = page.section('#', 0, 0);
  // For "guide.html#runs" the path is "guide.html" and the anchor "runs"; without a # the anchor
  // is empty.
  QString anchor = page.section('#', 1);
  browser->setSearchPaths({QFileInfo(path).absolutePath()});
  QUrl url = QUrl::fromLocalFile(path);
  // Set separately because fromLocalFile would take a # as part of the file name.
  if (!anchor.isEmpty()) url.setFragment(anchor);
  browser->setSource(url);
  show();
  raise();
}
