// "EventService push CosEventComm::Disconnected": inside the radio, the pseudo device pushes on a
// disconnected supplier's proxy of the incoming channel, which must raise Disconnected or
// OBJECT_NOT_EXIST.
#include "TestRegistrar.h"
#include "eventservice/EventServiceBase.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

class EventServicePushDisconnectedPD : public EventServiceBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runPseudoDeviceTest(
        params,
        {7,
         "Call the PseudoDevice runTest() operationwith an test number of "
         "PD_EVENT_CHANNEL_PUSH_DISCONNECTED_TEST.\n",
         {"OE0062"},
         [](CResultsString& r) {
           r << CLogMsg::WRN << "The PseudoDevice controlled test yielded unsuccessful results.\n"
             << "The event channel failed to throw either the CosEventComm::Disconnected or the\n"
             << "CORBA::OBJECT_NOT_EXIST exception when calling push() on a disconnected object.\n"
             << "See the PseudoDevice log for more information.\n";
           writeCosEventCommBroken(r);
         },
         EventServiceStatusTable::kPushAfterDisconnectAccepted},
        results);
  }
};

const TestRegistrar<EventServicePushDisconnectedPD> reg(
    "EventService push CosEventComm::Disconnected", {"OE0062"});

}  // namespace
