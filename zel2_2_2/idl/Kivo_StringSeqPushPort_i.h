#pragma once
// The string push port: each string message a radio component pushes to it goes to the function
// the test registered, with the test's context, on the ORB thread.
#include <mutex>

#include "Kivo.hh"
#include "LiveServants.h"

class Kivo_StringSeqPushPort_i : public POA_Kivo::StringSeqPushPort {
 public:
  typedef void (*Callback)(const CF::StringSequence& message, const CF::Properties& properties,
                           void* context);

  Kivo_StringSeqPushPort_i() = default;

  // Replaces the function and context together. Once it returns, no call of the earlier pair is
  // running or will start, so the test may free the earlier context. The function must not call
  // setCallback itself.
  void setCallback(Callback callback, void* context);

  // Dropped while no function is registered.
  void processStringMsg(const CF::StringSequence& msg, const CF::Properties& properties) override;

 private:
  std::mutex mutex_;
  Callback callback_ = nullptr;
  void* context_ = nullptr;
  LiveServants::Mark mark_;
};
