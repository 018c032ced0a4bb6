/*
 * Guards one shared hub pointer with a mutex; readers get their own shared_ptr, null until a hub
 * is attached.
 */
#include "waveform/ReportRoute.h"

namespace simradio::waveform {

void ReportRoute::attach(std::shared_ptr<ShutdownReportHub> hub) {
  std::lock_guard<std::mutex> guard(mutex_);
  hub_ = std::move(hub);
}

std::shared_ptr<ShutdownReportHub> ReportRoute::hub() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return hub_;
}

}  // namespace simradio::waveform
