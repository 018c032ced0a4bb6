#pragma once
// The station's string port: keeps the properties of every message pushed to it, so that a test
// can wait for the shutdown reports a waveform sends as it goes down.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "PushPorts.hh"

namespace simradio::test {

class ReportReceiver : public POA_PushPorts::StringSeqConsumer {
 public:
  // How many times waitFor looks, 10 ms apart, before it gives up: a radio in its own process
  // answers slower than one in the test's.
  explicit ReportReceiver(int checks = 200) : checks_(checks) {}

  void processStringMsg(const CF::StringSequence&, const CF::Properties& properties) override {
    std::lock_guard<std::mutex> guard(mutex_);
    received_.push_back(properties);
  }
  std::vector<CF::Properties> waitFor(std::size_t count) {
    for (int i = 0; i < checks_; ++i) {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        if (received_.size() >= count) return received_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard<std::mutex> guard(mutex_);
    return received_;
  }

 private:
  const int checks_;
  std::mutex mutex_;
  std::vector<CF::Properties> received_;
};

}  // namespace simradio::test
