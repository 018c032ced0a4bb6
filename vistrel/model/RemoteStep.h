#pragma once
#include <omniORB4/CORBA.h>

#include <functional>
#include <string>
#include <vector>

#include "Operator.h"

// The one way the browser makes a remote call: run it, and when it throws show one modal box
// and report false. Each step says how its failure reads:
//   - a row for a particular exception (its own text and caption), tried first;
//   - any other CORBA::Exception: its repository id as text under `corbaCaption`;
//   - anything else: `otherText` under "Exception".
// A fixed step shows `otherText` under "Exception" for every exception.
class RemoteStep {
 public:
  // An attribute read: the caption of a CORBA failure is the read's failure text.
  static RemoteStep Read(const std::string& failureText);
  // A command: a CORBA failure shows its repository id under that caption.
  static RemoteStep Command(const std::string& caption);
  // A CORBA failure shows its repository id under `corbaCaption`, anything else `otherText`.
  static RemoteStep Captioned(const std::string& corbaCaption, const std::string& otherText);
  // Every failure shows the one text under "Exception".
  static RemoteStep Fixed(const std::string& text);

  template <class E>
  RemoteStep& on(const std::string& text, const std::string& caption) {
    rows_.push_back(
        {[](const CORBA::Exception& e) { return E::_downcast(&e) != nullptr; }, text, caption});
    return *this;
  }

  // True when the call returned.
  bool Run(Operator& op, const std::function<void()>& call) const;

 private:
  struct Row {
    std::function<bool(const CORBA::Exception&)> matches;
    std::string text;
    std::string caption;
  };
  RemoteStep(std::string corbaCaption, std::string otherText, bool fixed)
      : corbaCaption_(std::move(corbaCaption)), otherText_(std::move(otherText)), fixed_(fixed) {}

  std::string corbaCaption_;
  std::string otherText_;
  bool fixed_;
  std::vector<Row> rows_;
};
