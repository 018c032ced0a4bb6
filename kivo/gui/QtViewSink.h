#pragma once
// The worker's window messages as queued Qt calls on the user-interface thread. The error box
// and a test's dialog block the calling thread until the operator closes them.

#include <QObject>
#include <atomic>
#include <functional>

#include "ViewSink.h"

class Prompter;

class QtViewSink : public QObject, public ViewSink {
  Q_OBJECT
 public:
  using Handler = std::function<void(const ViewMessage&)>;

  QtViewSink(Prompter& prompter, Handler handler, QObject* parent = nullptr);

  void Post(ViewMessage message) override;
  void ShowErrorBox(const std::string& text) override;
  void ShowDialog(const std::string& caption, const std::string& text) override;

  // From now on a blocking box returns at once: the user-interface thread may be waiting
  // for the worker to end.
  void shutDown() { shutDown_ = true; }

 private:
  void onGuiThread(const std::function<void()>& call);

  Prompter& prompter_;
  Handler handler_;
  std::atomic<bool> shutDown_{false};
};
