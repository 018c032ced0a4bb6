#pragma once
// A step run on a thread of its own once every period, the n-th time with n (from 0), until the
// worker is destroyed: no step runs after the destructor returns.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace simradio {

class PeriodicWorker {
 public:
  PeriodicWorker(std::chrono::milliseconds period, std::function<void(unsigned long)> step)
      : period_(period), step_(std::move(step)), thread_([this] { run(); }) {}
  ~PeriodicWorker() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  PeriodicWorker(const PeriodicWorker&) = delete;
  PeriodicWorker& operator=(const PeriodicWorker&) = delete;

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (unsigned long n = 0; !wake_.wait_for(lock, period_, [this] { return stopping_; }); ++n) {
      lock.unlock();
      step_(n);
      lock.lock();
    }
  }

  const std::chrono::milliseconds period_;
  const std::function<void(unsigned long)> step_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace simradio
