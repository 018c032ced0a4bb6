/*
 * Appends each pushed event to one sequence and returns copies the caller owns, both under the
 * mutex.
 */
#include "Vyr_EventMonitor_i.h"

void Vyr_EventMonitor_i::push(const CORBA::Any& data) {
  std::lock_guard<std::mutex> guard(mutex_);
  const CORBA::ULong length = events_.length();
  events_.length(length + 1);
  events_[length] = data;
}

Vyr::anySequence* Vyr_EventMonitor_i::GetEvents() {
  std::lock_guard<std::mutex> guard(mutex_);
  return new Vyr::anySequence(events_);
}
