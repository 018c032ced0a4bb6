#pragma once
// What every device of the radio is given by the device manager that starts
// it: where it lives (its POA), where its state changes go (the incoming
// domain channel, "IDM_Channel") and where its records go (the radio's log).
#include <memory>

#include <omniORB4/CORBA.h>

#include "events/EventPublisher.h"
#include "log/LogRecordStore.h"

namespace simradio {

struct DeviceContext {
  PortableServer::POA_var poa;
  std::shared_ptr<EventPublisher> incoming;  // null: a radio without event channels
  std::shared_ptr<LogRecordStore> log;
};

}  // namespace simradio
