// The radio's own PseudoDevice runs its event-channel tests (runTest 4, 6 and
// 7) on the radio's incoming channel: they pass on the radio as it is, and the
// disconnect tests fail once the radio keeps a disconnected proxy alive.
#include "RadioTestSupport.h"
#include "devices/PseudoComponentIds.h"

namespace radiotest {
namespace {

namespace pseudo = simradio::pseudo;

class EventPseudoDeviceTest : public RadioTest {
 protected:
  static CF::Device_ptr pseudoDevice() {
    CF::DomainManager_var dm = domainManager();
    CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
    for (CORBA::ULong m = 0; m < managers->length(); ++m) {
      CF::DeviceSequence_var devices = managers[m]->registeredDevices();
      for (CORBA::ULong d = 0; d < devices->length(); ++d) {
        CORBA::String_var id = devices[d]->identifier();
        if (std::string(id.in()) == pseudo::kDeviceId) return CF::Device::_duplicate(devices[d]);
      }
    }
    return CF::Device::_nil();
  }

  static CORBA::ULong run(CF::Device_ptr device, CORBA::ULong test) {
    CF::Properties values;
    device->runTest(test, values);
    CORBA::ULong outcome = 0xFFFFFFFF;
    EXPECT_TRUE(values.length() == 1 && (values[0].value >>= outcome)) << "test " << test;
    return outcome;
  }
};

TEST_F(EventPseudoDeviceTest, TheEventTestsPassOnTheRadioAndTheDisconnectTestsFailUnderTheFault) {
  CF::Device_var device = pseudoDevice();
  ASSERT_FALSE(CORBA::is_nil(device));
  for (const bool fault : {false, true}) {
    radio().setFault(simradio::fault::kProxyAliveAfterDisconnect, fault);
    SCOPED_TRACE(fault ? "proxy kept alive" : "compliant radio");
    EXPECT_EQ(0u, run(device, pseudo::kIdmPushTest));
    EXPECT_EQ(fault, run(device, pseudo::kDisconnectObjectNotExistTest) != 0);
    EXPECT_EQ(fault, run(device, pseudo::kPushDisconnectedTest) != 0);
  }
}

}  // namespace
}  // namespace radiotest
