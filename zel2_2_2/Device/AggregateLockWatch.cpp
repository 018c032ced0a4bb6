/*
 * Polls an aggregate from a background thread until it shows LOCKED, by a stored event or by its
 * attribute, then reads its members straight away and publishes the sighting. From that round
 * until destruction the thread also notes which members' events came ahead of the aggregate's. The
 * mutex guards the members, the sighting flag and its reason, which the test's thread reads
 * through the public methods.
 */
#include "Device/AggregateLockWatch.h"

#include <utility>

#include "StandardEvent.hh"
#include "Utils/CommunicationWatch.h"

namespace {

// Often enough to catch the moment, seldom enough to leave the radio its time.
const std::chrono::milliseconds kLookInterval{2};

bool lockedEventOf(const std::vector<CORBA::Any>& stored, const std::string& sourceId) {
  for (const CORBA::Any& any : stored) {
    const StandardEvent::StateChangeEventType* event = nullptr;
    if ((any >>= event) && sourceId == event->sourceId.in() &&
        event->stateChangeCategory == StandardEvent::ADMINISTRATIVE_STATE_EVENT &&
        event->stateChangeTo == StandardEvent::LOCKED)
      return true;
  }
  return false;
}

}  // namespace

// The thread starts inside the initializer list; thread_ is declared last in the class, so every
// field that run() uses is already built by then.
AggregateLockWatch::AggregateLockWatch(CF::Device_ptr aggregate, std::string aggregateId,
                                       std::vector<Member> members,
                                       KivoEvent_PushConsumer_i& events)
    : aggregate_(CF::Device::_duplicate(aggregate)),
      aggregateId_(std::move(aggregateId)),
      members_(std::move(members)),
      events_(events),
      thread_([this] { run(); }) {}

AggregateLockWatch::~AggregateLockWatch() {
  // The join keeps the fields alive until run() has left its loop, which can take as long as the
  // remote call then under way.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

bool AggregateLockWatch::awaitSighting(std::chrono::steady_clock::duration limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return seen_; });
}

std::string AggregateLockWatch::seenBy() {
  std::lock_guard<std::mutex> guard(mutex_);
  return seenBy_;
}

bool AggregateLockWatch::member(const std::string& identifier, Member& seen) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!seen_) return false;
  for (const Member& member : members_)
    if (member.identifier == identifier) {
      seen = member;
      return true;
    }
  return false;
}

void AggregateLockWatch::run() {
  bool sighted = false;
  while (!stop_) {
    if (!sighted && seenLocked()) {
      // The reads come before seen_ is set, so whoever awaitSighting wakes finds them finished.
      readMembers();
      sighted = true;
      std::lock_guard<std::mutex> guard(mutex_);
      seen_ = true;
      changed_.notify_all();
    }
    if (sighted) noteEventOrder();
    std::this_thread::sleep_for(kLookInterval);
  }
}

void AggregateLockWatch::noteEventOrder() {
  events_.holds([this](const std::vector<CORBA::Any>& stored) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (Member& member : members_) {
      if (member.sentLocked) continue;
      for (const CORBA::Any& any : stored) {
        const StandardEvent::StateChangeEventType* event = nullptr;
        if (!(any >>= event) ||
            event->stateChangeCategory != StandardEvent::ADMINISTRATIVE_STATE_EVENT ||
            event->stateChangeTo != StandardEvent::LOCKED)
          continue;
        if (member.identifier == event->sourceId.in()) {
          member.sentLocked = true;
          break;
        }
        // With events stored as member A, aggregate, member B, A is marked, while the search for B
        // stops at the aggregate's event and leaves B unmarked.
        if (aggregateId_ == event->sourceId.in()) break;
      }
    }
    return true;
  });
}

bool AggregateLockWatch::seenLocked() {
  if (events_.holds([this](const std::vector<CORBA::Any>& stored) {
        return lockedEventOf(stored, aggregateId_);
      })) {
    std::lock_guard<std::mutex> guard(mutex_);
    seenBy_ = "its StateChangeEvent to LOCKED came";
    return true;
  }
  try {
    if (aggregate_->adminState() == CF::Device::LOCKED) {
      std::lock_guard<std::mutex> guard(mutex_);
      seenBy_ = "its adminState attribute read LOCKED";
      return true;
    }
  } catch (const CORBA::Exception&) {
    // A look the aggregate refuses or leaves unanswered shows nothing; the test's own reads judge.
  }
  return false;
}

void AggregateLockWatch::readMembers() {
  std::vector<Member> read;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Working on a copy keeps the mutex free during the remote calls. The later move back loses no
    // sentLocked mark, because noteEventOrder runs on this same thread.
    read = members_;
  }
  for (Member& member : read) {
    try {
      member.state = member.device->adminState();
      member.answered = true;
    } catch (const CORBA::Exception& raised) {
      // One member's exception does not stop the reads of the others. Its state keeps the UNLOCKED
      // default, so answered must be checked before state is used.
      member.raised = raised._name();
      member.unanswered = CommunicationWatch::isUnanswered(raised);
    }
  }
  std::lock_guard<std::mutex> guard(mutex_);
  members_ = std::move(read);
}
