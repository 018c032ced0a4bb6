/*
 * Holds the latest client calls in a deque behind one mutex. add() hands out numbers from a
 * counter that is never set back, and mark() uses a number to find its call again after older ones
 * have dropped off the front.
 */
#include "common/CallRecord.h"

#include <cstdio>
#include <utility>

namespace simradio {

std::mutex& CallRecord::lock() {
  static std::mutex m;
  return m;
}

CallRecord::Record& CallRecord::record() {
  static Record r;
  return r;
}

std::uint64_t CallRecord::add(Call call) {
  std::lock_guard<std::mutex> guard(lock());
  Record& r = record();
  r.calls.push_back(std::move(call));
  if (r.calls.size() > kLimit) r.calls.pop_front();
  return r.next++;
}

void CallRecord::mark(std::uint64_t number, unsigned long rule, bool acted) {
  std::lock_guard<std::mutex> guard(lock());
  Record& r = record();
  // With next at 12 and 5 calls held, first is 7: number 9 is at index 2, and number 6 has left.
  // clear() leaves next alone, so numbers given before it fall below first.
  const std::uint64_t first = r.next - r.calls.size();
  if (number < first || number >= r.next) return;
  Call& call = r.calls[number - first];
  call.rule = rule;
  call.notActed = !acted;
}

std::vector<CallRecord::Call> CallRecord::calls() {
  std::lock_guard<std::mutex> guard(lock());
  return {record().calls.begin(), record().calls.end()};
}

void CallRecord::clear() {
  std::lock_guard<std::mutex> guard(lock());
  record().calls.clear();
}

std::string CallRecord::text(const Call& call) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", call.time);
  std::string out =
      std::string(time) + "," + call.interface + "," + call.operation + "," + call.object;
  if (call.rule != 0)
    out += ",rule-" + std::to_string(call.rule) + (call.notActed ? "-not-acted" : "");
  return out;
}

}  // namespace simradio
