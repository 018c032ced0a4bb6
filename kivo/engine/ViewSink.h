#pragma once
#include <string>

#include "ViewMessage.h"

// Where the worker's window messages go. The GUI implements it with queued Qt events; tests
// implement it with a recorder.
class ViewSink {
 public:
  virtual ~ViewSink() = default;
  // Called on the worker and on the ORB thread; must queue and return at once.
  virtual void Post(ViewMessage message) = 0;
  // The worker's error box ("ERROR:  " ... "\n Please exit KIVO."); returns when it is closed.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // A test's message box (CoreShowDialog); blocks the calling thread until it is closed.
  virtual void ShowDialog(const std::string& caption, const std::string& text) = 0;
};
