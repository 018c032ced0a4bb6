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
    // Its own StateChangeEvent to LOCKED came ahead of the aggregate's (or the aggregate sent
    // none), as the events are stored: its attribute may lag behind it. Its event may reach the
    // station after the aggregate's attribute already reads LOCKED, so the watch keeps looking.
    bool sentLocked = false;
  };

  // members: the aggregate's own devices, as it listed them before the change.
  AggregateLockWatch(CF::Device_ptr aggregate, std::string aggregateId, std::vector<Member> members,
                     KivoEvent_PushConsumer_i& events);
  ~AggregateLockWatch();
  AggregateLockWatch(const AggregateLockWatch&) = delete;
  AggregateLockWatch& operator=(const AggregateLockWatch&) = delete;

  // Waits at most `limit` for the aggregate to be seen LOCKED: whether it was. The watch goes on
  // looking at the order of the events until it is destroyed.
  bool awaitSighting(std::chrono::steady_clock::duration limit);
  std::string seenBy();
  // What the watch saw of the member of that identifier; false when the aggregate did not list it
  // before the change, or was not seen LOCKED.
  bool member(const std::string& identifier, Member& seen);

 private:
  void run();
  bool seenLocked();
  void readMembers();
  void noteEventOrder();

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
