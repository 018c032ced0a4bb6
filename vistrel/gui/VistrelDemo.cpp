/*
 * Drives the main window from environment variables and saves a picture of it. run() shows the
 * window, expands the root, works through the steps in order and then grabs the window. An item
 * that isn't found sets exit status 1 but the picture is still taken; a failed save returns 1 at
 * once.
 */
#include "VistrelDemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "CQuorlaneDlg.h"

namespace {

// An unset variable gives a null QString, which splits into no steps.
QString env(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

// Keeps handling events while it waits, so that timers and repaints go on; a plain sleep would
// freeze the window.
void pause(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Expands the item at the path (texts below the root) and makes it the current one.
bool expandPath(CNamingTreeCtrl* tree, const QString& path) {
  QTreeWidgetItem* item = tree->topLevelItem(0);
  if (!item) return false;
  // "A/B" looks for A among the root's children, then B among A's. The text must match exactly,
  // and the first match wins.
  for (const QString& text : path.split('/', Qt::SkipEmptyParts)) {
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < item->childCount() && !next; ++i)
      if (item->child(i)->text(0) == text) next = item->child(i);
    if (!next) {
      std::fprintf(stderr, "Vistrel demo: no item \"%s\" under \"%s\"\n", qPrintable(text),
                   qPrintable(item->text(0)));
      return false;
    }
    item = next;
  }
  tree->setCurrentItem(item);
  // Expanding an open item signals nothing, so it is closed first to make sure it gets listed
  // anew.
  item->setExpanded(false);
  item->setExpanded(true);
  QApplication::processEvents();
  return true;
}

}  // namespace

bool VistrelDemo::requested() { return std::getenv("VISTREL_DEMO_SCREENSHOT") != nullptr; }

int VistrelDemo::run(CQuorlaneDlg& dialog) {
  dialog.resize(900, 760);
  dialog.show();
  QApplication::processEvents();
  CNamingTreeCtrl* tree = dialog.tree();
  if (QTreeWidgetItem* root = tree->topLevelItem(0)) root->setExpanded(true);
  int status = 0;
  for (const QString& step : env("VISTREL_DEMO_EXPAND").split(';', Qt::SkipEmptyParts)) {
    if (step.startsWith("wait:")) {
      // Text that is no number converts to 0, so the step doesn't wait.
      pause(step.mid(5).toInt());
      continue;
    }
    if (!expandPath(tree, step)) status = 1;
  }
  pause(300);
  const QString png = env("VISTREL_DEMO_SCREENSHOT");
  if (!dialog.grab().save(png)) {
    std::fprintf(stderr, "Vistrel demo: cannot save %s\n", qPrintable(png));
    return 1;
  }
  std::fprintf(stderr, "Saved %s\n", qPrintable(png));
  return status;
}
