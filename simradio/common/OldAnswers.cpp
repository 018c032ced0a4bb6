/*
 * Replays an object's previous answer to an operation in place of its current one. A list ordered
 * by age and a map from object and operation into that list form one store behind a mutex, which
 * is held for each lookup or update but not while a call runs.
 */
#include "common/OldAnswers.h"

#include "common/ServedCall.h"

namespace simradio {

std::mutex& OldAnswers::lock() {
  static std::mutex m;
  return m;
}

OldAnswers::Store& OldAnswers::store() {
  static Store s;
  return s;
}

void OldAnswers::Store::drop(const Key& key) {
  const auto found = byKey.find(key);
  if (found == byKey.end()) return;
  // The size and the list position are both read through the map entry, so that entry goes last.
  total -= found->second->second.size();
  answers.erase(found->second);
  byKey.erase(found);
}

void OldAnswers::carryOut(ServedCall& call) {
  // Fetched before the new answer is kept, which replaces it. On a first call, or when both
  // answers match, the current answer stands and the call is not marked as acted.
  const std::optional<MarshalledValues> old = latest(call.object(), call.operation());
  call.run();
  const MarshalledValues now = call.results();
  keep(call.object(), call.operation(), now);
  if (!old || *old == now) return;
  call.answer(*old);
  call.markActed();
}

void OldAnswers::keepAnswerOf(ServedCall& call) {
  call.run();
  keep(call.object(), call.operation(), call.results());
}

std::optional<MarshalledValues> OldAnswers::latest(const std::string& object,
                                                   const std::string& operation) {
  std::lock_guard<std::mutex> guard(lock());
  const auto found = store().byKey.find({object, operation});
  if (found == store().byKey.end()) return std::nullopt;
  return found->second->second;
}

void OldAnswers::keep(const std::string& object, const std::string& operation,
                      const MarshalledValues& answer) {
  std::lock_guard<std::mutex> guard(lock());
  Store& s = store();
  const Key key{object, operation};
  s.drop(key);
  if (answer.size() > kLargest) return;
  s.answers.emplace_back(key, answer);
  s.byKey[key] = std::prev(s.answers.end());
  s.total += answer.size();
  // With 16,777,000 octets kept, adding 1,000 passes the limit of 16,777,216, so answers go from
  // the front until the total fits. The new one, at the back and at most 1 MiB, always survives.
  while (s.total > kTotal) {
    const Key oldest = s.answers.front().first;
    s.drop(oldest);
  }
}

void OldAnswers::clear() {
  std::lock_guard<std::mutex> guard(lock());
  store() = Store();
}

}  // namespace simradio
