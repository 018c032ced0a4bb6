/*
 * Runs a callable and turns whatever it throws into one message to the operator and a false
 * result, so callers only test the outcome.
 */
#include "RemoteStep.h"

RemoteStep RemoteStep::Read(const std::string& failureText) {
  return RemoteStep(failureText, failureText, false);
}

RemoteStep RemoteStep::Command(const std::string& caption) {
  return RemoteStep(caption, caption, false);
}

RemoteStep RemoteStep::Captioned(const std::string& corbaCaption, const std::string& otherText) {
  return RemoteStep(corbaCaption, otherText, false);
}

RemoteStep RemoteStep::Fixed(const std::string& text) { return RemoteStep("", text, true); }

bool RemoteStep::Run(Operator& op, const std::function<void()>& call) const {
  try {
    call();
    return true;
  } catch (const CORBA::Exception& e) {
    // Rows are tried in the order they were added, even on a fixed step, so a row for a base
    // exception must follow those for its derived ones.
    for (const auto& row : rows_) {
      if (row.matches(e)) {
        op.Message(row.text, row.caption);
        return false;
      }
    }
    if (fixed_)
      op.Message(otherText_, "Exception");
    else
      op.Message(e._rep_id(), corbaCaption_);
  } catch (...) {
    op.Message(otherText_, "Exception");
  }
  return false;
}
