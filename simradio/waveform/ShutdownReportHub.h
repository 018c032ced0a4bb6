#pragma once
// Where the three components of one pseudo waveform send their shutdown reports. The assembly
// controller owns it: its own connections (string consumers connected to the controller as a
// CF::Port) are the hub's receivers. The Resource and the ResourceFactory reach it in-process, so
// their reports still arrive after the Core Framework has disconnected their ports and after the
// controller itself was released.
#include "PushPorts.hh"
#include "waveform/PortConnections.h"

namespace simradio::waveform {

class ShutdownReportHub {
 public:
  ShutdownReportHub();

  PortConnections& receivers() { return receivers_; }
  // One message to every receiver; a receiver that is gone is skipped.
  void publish(const CF::Properties& report);

 private:
  PortConnections receivers_;
};

}  // namespace simradio::waveform
