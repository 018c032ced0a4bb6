// "EventService disconnect_push_consumer CORBA::OBJECT_NOT_EXIST": inside the radio, the pseudo
// device disconnects a supplier's proxy of the incoming channel twice; the second
// disconnect_push_consumer must raise OBJECT_NOT_EXIST.
#include "TestRegistrar.h"
#include "eventservice/EventServiceBase.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

// Supplies only the data of one test; the base class does the finding, calling and judging.
class EventServiceDisconnectObjectNotExistPD : public EventServiceBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The 6 is the number handed to runTest; the call line beside it is only logged, so the two
    // must be kept in step by hand.
    return runPseudoDeviceTest(
        params,
        {6,
         "Call the PseudoDevice runTest() operation with a test number of "
         "PD_EVENT_CHANNEL_DISCONNECT_OBJECT_NOT_EXIST_TEST.\n",
         {"OE0062"},
         [](CResultsString& r) {
           // Written only when the device returned a nonzero value, not when runTest was refused
           // or its answer was unreadable.
           r << CLogMsg::WRN << "The PseudoDevice controlled test yielded unsuccessful results.\n"
             << "The event channel failed to throw the CORBA::OBJECT_NOT_EXIST exception\n"
             << "when calling disconnect_push_consumer() on an already disconnected object.\n"
             << "See the PseudoDevice log for more information.\n";
           // Callable from a lambda without captures because it is static.
           writeCosEventCommBroken(r);
         },
         EventServiceStatusTable::kSecondDisconnectAccepted},
        results);
  }
};

const TestRegistrar<EventServiceDisconnectObjectNotExistPD> reg(
    "EventService disconnect_push_consumer CORBA::OBJECT_NOT_EXIST", {"OE0062"});

}  // namespace
