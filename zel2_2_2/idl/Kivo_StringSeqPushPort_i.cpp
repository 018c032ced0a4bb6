#include "Kivo_StringSeqPushPort_i.h"

void Kivo_StringSeqPushPort_i::setCallback(Callback callback, void* context) {
  std::lock_guard<std::mutex> lock(mutex_);
  callback_ = callback;
  context_ = context;
}

void Kivo_StringSeqPushPort_i::processStringMsg(const CF::StringSequence& msg,
                                                const CF::Properties& properties) {
  // Held through the call: the test's function runs locally, and setCallback must not return
  // while it still uses the context being replaced.
  std::lock_guard<std::mutex> lock(mutex_);
  if (callback_) callback_(msg, properties, context_);
}
