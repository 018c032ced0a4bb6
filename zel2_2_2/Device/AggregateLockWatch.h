#pragma once
// Watches an aggregate device, from a thread of its own, while it is set to LOCKED: the moment it
// is seen LOCKED (its StateChangeEvent to LOCKED came, or its adminState attribute reads LOCKED),
// each of its members' adminState is read at once. An aggregate goes to LOCKED only once its
// members are: a member read later proves nothing, since the aggregate may lock it after it showed
// LOCKED, even before the set returns. The watch makes raw calls and writes no line: the test
// judges what it saw.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CF.hh"
#include "idl/KivoEvent_PushConsumer_i.h"

class AggregateLockWatch {
 public:
  struct Member {
    CF::Device_var device;
    std::string identifier;
    // What the read made the moment the aggregate was seen LOCKED gave: a state, the name of the
    // exception it raised, or nothing when it was not made.
    bool answered = false;
    CF::Device::AdminType state = CF::Device::UNLOCKED;
    std::string raised;
    bool unanswered = false;
    // Its own StateChangeEvent to LOCKED had come by then: the attribute may lag behind it.
    bool sentLocked = false;
  };

  // members: the aggregate's own devices, as it listed them before the change.
  AggregateLockWatch(CF::Device_ptr aggregate, std::string aggregateId, std::vector<Member> members,
                     KivoEvent_PushConsumer_i& events);
  ~AggregateLockWatch();
  AggregateLockWatch(const AggregateLockWatch&) = delete;
  AggregateLockWatch& operator=(const AggregateLockWatch&) = delete;

  // Waits at most `limit` for the aggregate to be seen LOCKED, then ends the watch. Whether it was
  // seen; seenBy() then says how, and members() what each read.
  bool finish(std::chrono::steady_clock::duration limit);
  const std::string& seenBy() const { return seenBy_; }
  const std::string& aggregateId() const { return aggregateId_; }
  const std::vector<Member>& members() const { return members_; }
  // The member of that identifier; nullptr when the aggregate did not list it before the change.
  const Member* member(const std::string& identifier) const;

 private:
  void run();
  bool seenLocked();
  void readMembers();

  CF::Device_var aggregate_;
  const std::string aggregateId_;
  std::vector<Member> members_;
  KivoEvent_PushConsumer_i& events_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool seen_ = false;
  std::string seenBy_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
