#include "RadioCalls.h"

#include <omniORB4/CORBA.h>
#include <omniORB4/omniInterceptors.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>

namespace {

// Clock ticks of the last call that may write; kNone until one is made.
constexpr RadioCalls::Clock::rep kNone = std::numeric_limits<RadioCalls::Clock::rep>::min();
std::atomic<RadioCalls::Clock::rep> lastCall{kNone};
std::atomic<bool> watching{false};

// The CosLwLog reads; a log's writes and settings, and every call on another object, may write.
const char* const kLogReads[] = {
    "get_max_size",         "get_current_size",          "get_n_records",
    "get_log_full_action",  "get_administrative_state",  "get_availability_status",
    "get_operational_state", "get_record_id_from_time",  "retrieve_records",
    "retrieve_records_by_level", "retrieve_records_by_producer_id",
    "retrieve_records_by_producer_name"};

// The ORB's own questions (_is_a, _non_existent, _interface...); attribute calls (_get_x, _set_x)
// reach the object's implementation.
bool orbQuestion(const char* operation) {
  return operation[0] == '_' && std::strncmp(operation, "_get_", 5) != 0 &&
         std::strncmp(operation, "_set_", 5) != 0;
}

template <class Info>
CORBA::Boolean stamp(Info& info) {
  RadioCalls::noteCall(info.operation());
  return true;
}

}  // namespace

namespace RadioCalls {

void start() {
  // omniORB drops its interceptors with the ORB they were added to: each new ORB gets them again.
  static std::mutex adding;
  const std::lock_guard<std::mutex> lock(adding);
  omni::omniInterceptors* interceptors = omniORB::getInterceptors();
  const auto onSend = stamp<omni::omniInterceptors::clientSendRequest_T::info_T>;
  // A record may be written while the call runs: its end counts too.
  const auto onReply = stamp<omni::omniInterceptors::clientReceiveReply_T::info_T>;
  interceptors->clientSendRequest.remove(onSend);
  interceptors->clientReceiveReply.remove(onReply);
  interceptors->clientSendRequest.add(onSend);
  interceptors->clientReceiveReply.add(onReply);
  watching = true;
}

bool started() { return watching; }

std::optional<Clock::time_point> lastThatMayWrite() {
  const Clock::rep ticks = lastCall.load();
  if (ticks == kNone) return std::nullopt;
  return Clock::time_point(Clock::duration(ticks));
}

bool onlyReads(const char* operation) {
  if (operation == nullptr) return false;
  if (orbQuestion(operation)) return true;
  return std::any_of(std::begin(kLogReads), std::end(kLogReads),
                     [&](const char* read) { return std::strcmp(read, operation) == 0; });
}

Clock::duration leftOf(Clock::duration whole) {
  if (!started()) return whole;
  const std::optional<Clock::time_point> last = lastThatMayWrite();
  if (!last) return Clock::duration::zero();
  const Clock::duration since = Clock::now() - *last;
  return std::clamp(whole - since, Clock::duration::zero(), whole);
}

void noteCall(const char* operation) {
  if (onlyReads(operation)) return;
  // Calls end on several threads: a later stamp is never replaced by an earlier one.
  const Clock::rep now = Clock::now().time_since_epoch().count();
  Clock::rep last = lastCall.load();
  while (last < now && !lastCall.compare_exchange_weak(last, now)) {
  }
}

}  // namespace RadioCalls
