/*
 * Tells what became of a test's calls by counting: exceptions passed to note raise counters of the
 * calling thread, and a watch copies those counters when built and later compares its copy with
 * the current ones. The counters are not reset, so watches may overlap. Being per thread, they
 * require a watch to be built and asked on the thread that makes the calls. Servant calls are
 * followed apart, in an atomic count and a locked set of numbers that the threads share.
 */
#include "Utils/CommunicationWatch.h"

#include <mutex>
#include <set>

#include "RadioCalls.h"
#include "Utils/LastRaised.h"
#include "Utils/RefusedCalls.h"

struct CommunicationWatch::ServingCalls {
  std::mutex mutex;
  std::set<unsigned long> numbers;
  unsigned long next = 0;
};

CommunicationWatch::ServingCalls& CommunicationWatch::serving() {
  static ServingCalls calls;
  return calls;
}

CommunicationWatch::CommunicationWatch()
    : start_(counts()), servantUnansweredStart_(servantUnanswered().load()), servingStart_([] {
        ServingCalls& calls = serving();
        std::lock_guard<std::mutex> lock(calls.mutex);
        return calls.next;
      }()),
      sentStart_(RadioCalls::sentInTest()) {}

VerdictBasis CommunicationWatch::calls() const {
  VerdictBasis basis;
  basis.calls = RadioCalls::sentSince(sentStart_);
  return basis;
}

bool CommunicationWatch::reachedRadio() const {
  // If calls are not being kept, an empty list proves nothing, so the answer is then true.
  return !RadioCalls::keptInTest() || !calls().calls.empty();
}

bool CommunicationWatch::unanswered() const { return counts().unanswered != start_.unanswered; }

bool CommunicationWatch::refusedOnReceipt() const { return counts().refused != start_.refused; }

bool CommunicationWatch::raised() const { return counts().raised != start_.raised; }

bool CommunicationWatch::raisedBeforeRunning() const {
  const Counts& now = counts();
  // True when each exception since the start was one that left the operation unrun: two raised and
  // one unrun gives 2 against 1, hence false.
  return raised() && now.raised - start_.raised == now.raisedUnrun - start_.raisedUnrun;
}

bool CommunicationWatch::raisedSystemException() const {
  return counts().raisedSystem != start_.raisedSystem;
}

bool CommunicationWatch::servantCallUnanswered() const {
  return servantUnanswered().load() != servantUnansweredStart_;
}

bool CommunicationWatch::isUnanswered(const CORBA::Exception& raised) {
  return CORBA::COMM_FAILURE::_downcast(&raised) != nullptr ||
         CORBA::TRANSIENT::_downcast(&raised) != nullptr ||
         CORBA::TIMEOUT::_downcast(&raised) != nullptr ||
         CORBA::NO_RESPONSE::_downcast(&raised) != nullptr;
}

bool CommunicationWatch::isRefusedOnReceipt(const CORBA::Exception& raised) {
  // A MARSHAL the radio's own ORB sent back (it could not read our request) comes completed NO;
  // ours, raised while the reply was being read, completed YES.
  const CORBA::MARSHAL* marshal = CORBA::MARSHAL::_downcast(&raised);
  return marshal != nullptr && marshal->completed() == CORBA::COMPLETED_YES;
}

void CommunicationWatch::note(const CORBA::Exception& raised) {
  LastRaised::note(raised);
  Counts& seen = counts();
  // Returns early, so an exception is counted as unanswered, refused or raised, and not as two of
  // these.
  if (isUnanswered(raised)) {
    ++seen.unanswered;
    // The radio may still carry the call out: what it does counts from now.
    RadioCalls::noteCall(nullptr);
    return;
  }
  const CORBA::SystemException* system = CORBA::SystemException::_downcast(&raised);
  // An exception the interface declares is an answer, which the check that got it judges.
  if (system != nullptr || isRefusedOnReceipt(raised)) RefusedCalls::noteLastSent();
  if (isRefusedOnReceipt(raised)) {
    ++seen.refused;
  } else {
    ++seen.raised;
    // A user exception has no completion status and is counted like COMPLETED_NO.
    if (system == nullptr || system->completed() == CORBA::COMPLETED_NO) ++seen.raisedUnrun;
    if (system != nullptr) ++seen.raisedSystem;
  }
}

void CommunicationWatch::noteRaised() {
  try {
    // Rethrows the exception being handled to learn its type, so this must be called from inside a
    // catch block; elsewhere a bare throw ends the program. Exceptions foreign to CORBA are
    // dropped uncounted.
    throw;
  } catch (const CORBA::Exception& raised) {
    note(raised);
  } catch (...) {
  }
}

void CommunicationWatch::noteServantRaised() {
  try {
    throw;
  } catch (const CORBA::Exception& raised) {
    if (isUnanswered(raised)) ++servantUnanswered();
  } catch (...) {
  }
}

void CommunicationWatch::noteUnansweredThroughServant() { ++counts().unanswered; }

std::atomic<unsigned long>& CommunicationWatch::servantUnanswered() {
  static std::atomic<unsigned long> count{0};
  return count;
}

CommunicationWatch::Counts& CommunicationWatch::counts() {
  // Each test runs on one thread; a call the ORB thread makes meanwhile is no call of the test's.
  thread_local Counts seen;
  return seen;
}

CommunicationWatch::Serving::Serving() {
  RadioCalls::beginServing();
  ServingCalls& calls = serving();
  std::lock_guard<std::mutex> lock(calls.mutex);
  number_ = calls.next++;
  calls.numbers.insert(number_);
}

CommunicationWatch::Serving::~Serving() {
  RadioCalls::endServing();
  ServingCalls& calls = serving();
  std::lock_guard<std::mutex> lock(calls.mutex);
  calls.numbers.erase(number_);
}

bool CommunicationWatch::servantStillServing() const {
  ServingCalls& calls = serving();
  std::lock_guard<std::mutex> lock(calls.mutex);
  // Numbers rise with each Serving, so those from servingStart_ up began after the watch. With a
  // start of 5, {3, 6} gives true through 6, while {3} gives false: a call already being served is
  // ignored.
  return calls.numbers.lower_bound(servingStart_) != calls.numbers.end();
}
