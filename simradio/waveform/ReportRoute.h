#pragma once
// Shared by a ResourceFactory and the Resources it creates: the hub of the assembly controller
// that the Resource was connected to, once it is known.
#include <memory>
#include <mutex>

#include "waveform/ShutdownReportHub.h"

namespace simradio::waveform {

class ReportRoute {
 public:
  void attach(std::shared_ptr<ShutdownReportHub> hub);
  std::shared_ptr<ShutdownReportHub> hub() const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<ShutdownReportHub> hub_;
};

}  // namespace simradio::waveform
