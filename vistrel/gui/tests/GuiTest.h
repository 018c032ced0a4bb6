#pragma once
// What the widget tests share: one QApplication (offscreen under ctest), and a way to answer the
// modal dialog that a call is about to open.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

inline QApplication& guiApp() {
  static int argc = 1;
  static char program[] = "vistrel-gui-test";
  static char* argv[] = {program, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs `answer` on the next modal dialog once it is shown (as soon as the event loop of its
// exec() runs).
template <class Dialog>
void whenShown(const std::function<void(Dialog&)>& answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog) {
      answer(*dialog);
    } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      other->reject();
    }
  });
}
