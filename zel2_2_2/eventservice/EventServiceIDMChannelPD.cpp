// "EventService IDM_Channel": inside the radio, the pseudo device pushes an event on the incoming
// channel, which must reach a consumer connected to it.
#include "Core.h"
#include "TestRegistrar.h"
#include "eventservice/EventServiceBase.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

using Codes = EventServiceStatusTable;

class EventServiceIDMChannelPD : public EventServiceBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runPseudoDeviceTest(
        params,
        {4,
         "Call the PseudoDevice runTest() operation with an test number of PD_IDM_PUSH_TEST.\n",
         {"OE0061", "OE0062"},
         [](CResultsString& r) { LogErrorMessage(Codes::kPseudoDeviceTestFailed, r); },
         Codes::kPseudoDeviceTestFailed},
        results);
  }
};

const TestRegistrar<EventServiceIDMChannelPD> reg("EventService IDM_Channel", {"OE0061", "OE0062"});

}  // namespace
