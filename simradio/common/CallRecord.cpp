#include "common/CallRecord.h"

#include <cstdio>

namespace simradio {

std::mutex& CallRecord::lock() {
  static std::mutex m;
  return m;
}

std::deque<CallRecord::Call>& CallRecord::record() {
  static std::deque<Call> r;
  return r;
}

void CallRecord::add(Call call) {
  std::lock_guard<std::mutex> guard(lock());
  record().push_back(std::move(call));
  if (record().size() > kLimit) record().pop_front();
}

std::vector<CallRecord::Call> CallRecord::calls() {
  std::lock_guard<std::mutex> guard(lock());
  return {record().begin(), record().end()};
}

void CallRecord::clear() {
  std::lock_guard<std::mutex> guard(lock());
  record().clear();
}

std::string CallRecord::text(const Call& call) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", call.time);
  return std::string(time) + "," + call.interface + "," + call.operation + "," + call.object;
}

}  // namespace simradio
