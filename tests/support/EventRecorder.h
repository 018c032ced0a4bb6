#pragma once
// What a test hears of an event channel: every event pushed to it, in order, and the disconnects.
// The one recorder serves both sides of a channel: connected to a channel as its consumer, or
// handed to a peer's suppliers as their proxy (the radio's tests' RecordingChannel). Waits are
// bounded only so that a broken peer fails the test instead of hanging it.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>

template <class Skeleton>
class BasicEventRecorder : public Skeleton {
 public:
  void push(const CORBA::Any& event) override {
    std::lock_guard<std::mutex> guard(lock_);
    heard_.push_back(event);
    changed_.notify_all();
  }
  void disconnect_push_consumer() override {
    std::lock_guard<std::mutex> guard(lock_);
    ++disconnects_;
    changed_.notify_all();
  }

  // Every event heard so far, taken or not.
  std::vector<CORBA::Any> events() {
    std::lock_guard<std::mutex> guard(lock_);
    return heard_;
  }
  // The next event not taken yet. A short wait shows that nothing comes: an event that does come
  // arrives well within it.
  std::optional<CORBA::Any> next(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
    std::unique_lock<std::mutex> guard(lock_);
    if (!changed_.wait_for(guard, wait, [&] { return taken_ < heard_.size(); }))
      return std::nullopt;
    return heard_[taken_++];
  }
  // The events not taken yet; all of them count as taken now.
  std::vector<CORBA::Any> takeRest() {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<CORBA::Any> rest(heard_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 heard_.end());
    taken_ = heard_.size();
    return rest;
  }
  bool waitForDisconnect(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, wait, [&] { return disconnects_ > 0; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<CORBA::Any> heard_;
  std::size_t taken_ = 0;
  int disconnects_ = 0;
};

// A consumer connected to a channel.
using EventRecorder = BasicEventRecorder<POA_CosEventComm::PushConsumer>;

// A channel's proxy for its suppliers. Each side keeps its own interface: a consumer connected to
// a channel is a plain PushConsumer, as the radio's clients are.
class RecordingProxy : public BasicEventRecorder<POA_CosEventChannelAdmin::ProxyPushConsumer> {
 public:
  void connect_push_supplier(CosEventComm::PushSupplier_ptr) override {}
};
