#pragma once
#include <Vyr.hh>

#include <mutex>

// The browser's consumer on one event channel of one domain: it keeps every event pushed to it.
// Pushes arrive on the ORB's threads while the user-interface thread copies the list, so the
// list sits behind a mutex; nothing is dropped.
class Vyr_EventMonitor_i : public POA_Vyr::EventMonitor {
 public:
  void push(const CORBA::Any& data) override;
  void disconnect_push_consumer() override {}

  // A copy of the events received so far, oldest first.
  Vyr::anySequence* GetEvents();

 private:
  std::mutex mutex_;
  Vyr::anySequence events_;
};
