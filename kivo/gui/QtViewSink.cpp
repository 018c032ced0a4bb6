/*
 * Carries calls from other threads to the thread this object lives on. Post queues the message and
 * returns at once, while the two boxes go through onGuiThread, which waits for the operator.
 */
#include "QtViewSink.h"

#include <QCoreApplication>
#include <QThread>

#include "Prompter.h"

QtViewSink::QtViewSink(Prompter& prompter, Handler handler, QObject* parent)
    : QObject(parent), prompter_(prompter), handler_(std::move(handler)) {}

void QtViewSink::Post(ViewMessage message) {
  QMetaObject::invokeMethod(
      this, [this, message = std::move(message)] { handler_(message); }, Qt::QueuedConnection);
}

void QtViewSink::onGuiThread(const std::function<void()>& call) {
  if (shutDown_) return;
  // A blocking queued call to one's own thread would deadlock.
  if (QThread::currentThread() == thread()) {
    call();
    return;
  }
  QMetaObject::invokeMethod(
      this,
      [this, &call] {
        // Checked again because shutDown() may have come while the call was queued.
        if (!shutDown_) call();
      },
      Qt::BlockingQueuedConnection);
}

void QtViewSink::ShowErrorBox(const std::string& text) {
  onGuiThread([this, &text] { prompter_.tell(Prompter::Icon::Error, "Kivo", text); });
}

void QtViewSink::ShowDialog(const std::string& caption, const std::string& text) {
  onGuiThread([this, &caption, &text] { prompter_.tell(Prompter::Icon::None, caption, text); });
}
