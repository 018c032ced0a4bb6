#pragma once
// Every call the radio received from a client, in the order they came: what the acceptance
// harness reads to learn which operations a test called. One record for the process; a radio left
// running for long keeps the latest kLimit calls.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace simradio {

class CallRecord {
 public:
  struct Call {
    double time = 0;        // seconds since the epoch, when the call arrived
    std::string interface;  // the servant's most derived interface, "CF::ExecutableDevice"
    std::string operation;  // as the ORB names it: "_get_adminState", "remove"
    std::string object;     // the object id in hexadecimal
  };

  static constexpr std::size_t kLimit = 200000;

  static void add(Call call);
  static std::vector<Call> calls();
  static void clear();
  // A call in one word: "time,interface,operation,object".
  static std::string text(const Call& call);

 private:
  static std::mutex& lock();
  static std::deque<Call>& record();
};

}  // namespace simradio
