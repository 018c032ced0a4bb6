#pragma once
// Every call the radio received from a client, in the order they came: what the acceptance
// harness reads to learn which operations a test called, and which of those calls a call rule
// acted on. One record for the process; a radio left running for long keeps the latest kLimit
// calls.
#include <cstdint>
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
    // The call rule that selected the call, by its place among those in force as `rules` lists
    // them (from 1); 0 when none did.
    unsigned long rule = 0;
    // The rule, an answer change, found nothing to act on: the call ran unchanged.
    bool notActed = false;
  };

  static constexpr std::size_t kLimit = 200000;

  // Returns the call's number, by which it is marked later.
  static std::uint64_t add(Call call);
  // The rule that selected the call, and whether it acted; nothing when the call has left the
  // record meanwhile.
  static void mark(std::uint64_t number, unsigned long rule, bool acted);
  static std::vector<Call> calls();
  static void clear();
  // A call in one word: "time,interface,operation,object", and when a rule selected it
  // ",rule-N" (it acted) or ",rule-N-not-acted".
  static std::string text(const Call& call);

 private:
  struct Record {
    std::deque<Call> calls;
    std::uint64_t next = 0;  // the number of the next call added
  };
  static std::mutex& lock();
  static Record& record();
};

}  // namespace simradio
