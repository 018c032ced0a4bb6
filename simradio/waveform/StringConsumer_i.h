#pragma once
// The Resource's provides port: a string message consumer that only counts what it receives.
#include <atomic>

#include "PushPorts.hh"

namespace simradio::waveform {

class StringConsumer_i : public POA_PushPorts::StringSeqConsumer {
 public:
  void processStringMsg(const CF::StringSequence& msg, const CF::Properties& properties) override;
  unsigned long received() const { return received_; }

 private:
  std::atomic<unsigned long> received_{0};
};

}  // namespace simradio::waveform
