#include "RadioCalls.h"

#include <omniORB4/CORBA.h>
// The target of a request is known only to the GIOP client stream the interceptor is handed.
#include <omniORB4/internal/giopStream.h>
#include <omniORB4/internal/giopStrand.h>
#include <omniORB4/internal/giopRope.h>
#include <omniORB4/internal/GIOP_C.h>
#include <omniORB4/omniIOR.h>
#include <omniORB4/omniInterceptors.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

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

// The target's type as its reference names it; a reference made from an address alone (corbaloc)
// names none in its IOR, and then the type the station narrowed it to stands for it.
const char* targetType(omni::GIOP_C& stream) {
  const omniIOR* ior = stream.ior();
  if (ior != nullptr && ior->repositoryID() != nullptr && *ior->repositoryID() != '\0')
    return ior->repositoryID();
  omniCallDescriptor* call = stream.calldescriptor();
  if (call == nullptr || call->objref() == nullptr) return nullptr;
  omniObjRef* reference = call->objref();
  if (*reference->_mostDerivedRepoId() != '\0') return reference->_mostDerivedRepoId();
  return reference->_localServantTarget();
}

CORBA::Boolean requestSent(omni::omniInterceptors::clientSendRequest_T::info_T& info) {
  RadioCalls::noteSent(targetType(info.giop_c), info.operation());
  return stamp(info);
}

// "IDL:omg.org/CosNaming/NamingContextExt:1.0" -> "CosNaming::NamingContextExt", as the radio names
// the interfaces of the calls it receives.
std::string scopedName(const char* repositoryId) {
  std::string name = repositoryId != nullptr ? repositoryId : "";
  if (name.compare(0, 4, "IDL:") == 0) name.erase(0, 4);
  const std::size_t version = name.rfind(':');
  if (version != std::string::npos) name.erase(version);
  if (name.compare(0, 8, "omg.org/") == 0) name.erase(0, 8);
  std::string out;
  for (const char c : name) out += c == '/' ? std::string("::") : std::string(1, c);
  return out.empty() ? std::string("?") : out;
}

struct SentCall {
  RadioCall call;
  std::thread::id thread;
  bool serving;  // sent by a station servant while serving a call of the radio's
};

// How deep this thread is in calls of the radio's that a station servant serves.
thread_local unsigned servingDepth = 0;

struct TestCalls {
  std::mutex mutex;
  bool inTest = false;
  std::vector<SentCall> sent;
  std::map<std::pair<std::string, std::string>, unsigned long> counts;
};

TestCalls& testCalls() {
  static TestCalls calls;
  return calls;
}

}  // namespace

namespace RadioCalls {

void start() {
  // omniORB drops its interceptors with the ORB they were added to: each new ORB gets them again.
  static std::mutex adding;
  const std::lock_guard<std::mutex> lock(adding);
  omni::omniInterceptors* interceptors = omniORB::getInterceptors();
  const auto onSend = requestSent;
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

void beginTest() {
  TestCalls& calls = testCalls();
  const std::lock_guard<std::mutex> lock(calls.mutex);
  calls.inTest = true;
  calls.sent.clear();
  calls.counts.clear();
}

bool keptInTest() {
  TestCalls& calls = testCalls();
  const std::lock_guard<std::mutex> lock(calls.mutex);
  return calls.inTest;
}

std::size_t sentInTest() {
  TestCalls& calls = testCalls();
  const std::lock_guard<std::mutex> lock(calls.mutex);
  return calls.sent.size();
}

std::vector<RadioCall> sentSince(std::size_t mark) {
  TestCalls& calls = testCalls();
  const std::thread::id self = std::this_thread::get_id();
  std::vector<RadioCall> out;
  const std::lock_guard<std::mutex> lock(calls.mutex);
  for (std::size_t i = mark; i < calls.sent.size(); ++i)
    if (calls.sent[i].thread == self || calls.sent[i].serving) out.push_back(calls.sent[i].call);
  return out;
}

void beginServing() { ++servingDepth; }

void endServing() {
  if (servingDepth > 0) --servingDepth;
}

std::optional<RadioCall> lastSent() {
  TestCalls& calls = testCalls();
  const std::thread::id self = std::this_thread::get_id();
  const std::lock_guard<std::mutex> lock(calls.mutex);
  for (auto sent = calls.sent.rbegin(); sent != calls.sent.rend(); ++sent)
    if (sent->thread == self) return sent->call;
  return std::nullopt;
}

void forgetLastSent() {
  TestCalls& calls = testCalls();
  const std::thread::id self = std::this_thread::get_id();
  const std::lock_guard<std::mutex> lock(calls.mutex);
  for (auto sent = calls.sent.rbegin(); sent != calls.sent.rend(); ++sent) {
    if (sent->thread != self) continue;
    unsigned long& count = calls.counts[{sent->call.interface, sent->call.operation}];
    if (count != sent->call.nth) return;
    --count;
    calls.sent.erase(std::next(sent).base());
    return;
  }
}

void noteSent(const char* repositoryId, const char* operation) {
  TestCalls& calls = testCalls();
  RadioCall call{scopedName(repositoryId), operation != nullptr ? operation : "", 0};
  const std::lock_guard<std::mutex> lock(calls.mutex);
  if (!calls.inTest) return;
  call.nth = ++calls.counts[{call.interface, call.operation}];
  calls.sent.push_back({std::move(call), std::this_thread::get_id(), servingDepth > 0});
}

}  // namespace RadioCalls
