// What a client leaves the radio's devices holding shows in the radio's holdings until it is
// undone: an adminState other than UNLOCKED, a stop, capacity in use, changed log levels, files
// loaded and processes started; and so do the names a client binds at the naming service's root.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RadioStationSupport.h"

namespace radiotest {
namespace {

// Puts one kind of holding at a time through the same cycle: a change made on the GPP device or at
// the naming root, a look at the radio's holdings, the undoing and a second look. The heldBy
// helper runs that cycle, so a case is two lambdas and the strings expected between them. SetUp
// finds the GPP through its device manager and narrows it, since loading and executing need more
// than the plain device interface. Cases within a test share the device, so each undo has to be
// complete before the next case begins.
const char* const kModuleFile = "/target2_2_2/KivoLoadAndExecute/KivoLoadAndExecute";
const char* const kGppMemory = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0002";

class RadioDeviceHoldingsTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    CF::DomainManager_var dm = domainManager();
    CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
    ASSERT_FALSE(CORBA::is_nil(exec));
    CF::Device_var device = registeredDevice(exec, "GPP");
    gpp_ = CF::ExecutableDevice::_narrow(device);
    ASSERT_FALSE(CORBA::is_nil(gpp_));
  }

  // The holdings while `hold` is in effect, with the start's taken out; and back at the start
  // once `undo` ran.
  std::vector<std::string> heldBy(const std::function<void()>& hold,
                                  const std::function<void()>& undo) {
    // Taken before the change, so a case needs no knowledge of what the radio already holds.
    const std::vector<std::string> atStart = radio().holdings();
    hold();
    std::vector<std::string> held = radio().holdings();
    // Entries are compared as whole strings: one that was there at the start drops out, while one
    // whose text changed, such as a higher count, stays in as new.
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const std::string& item) {
                                return std::count(atStart.begin(), atStart.end(), item) != 0;
                              }),
               held.end());
    undo();
    EXPECT_EQ(atStart, radio().holdings());
    return held;
  }

  StationFiles station_;
  CF::ExecutableDevice_var gpp_;
};

TEST_F(RadioDeviceHoldingsTest, ADeviceHoldsItsStateCapacityAndLevelsUntilTheyArePutBack) {
  EXPECT_EQ(heldBy([&] { gpp_->adminState(CF::Device::LOCKED); },
                   [&] { gpp_->adminState(CF::Device::UNLOCKED); }),
            (std::vector<std::string>{"adminState=GPP:LOCKED"}));
  EXPECT_EQ(heldBy([&] { gpp_->stop(); }, [&] { gpp_->start(); }),
            (std::vector<std::string>{"stopped=GPP:"}));
  const CF::Properties memory = props({{kGppMemory, any(CORBA::ULong(1024))}});
  EXPECT_EQ(
      heldBy([&] { gpp_->allocateCapacity(memory); }, [&] { gpp_->deallocateCapacity(memory); }),
      (std::vector<std::string>{"capacity=GPP:allocated"}));
  CF::Properties levels;
  gpp_->query(levels);
  // Despite its name this keeps the log level property as the device reported it, for the undo to
  // configure again. It stays empty if the query returned no such id, which the length check
  // catches before changed[0] is touched.
  CF::Properties two;
  for (CORBA::ULong i = 0; i < levels.length(); ++i)
    if (std::string(levels[i].id.in()) == "PRODUCER_LOG_LEVEL")
      two = props({{levels[i].id.in(), levels[i].value}});
  ASSERT_EQ(two.length(), 1u);
  CosLwLog::LogLevelSequence fewer;
  fewer.length(2);
  fewer[0] = 1;
  fewer[1] = 2;
  CF::Properties changed = two;
  changed[0].value <<= fewer;
  EXPECT_EQ(heldBy([&] { gpp_->configure(changed); }, [&] { gpp_->configure(two); }),
            (std::vector<std::string>{"logLevels=GPP:1,2"}));
}

TEST_F(RadioDeviceHoldingsTest, ADeviceHoldsWhatItLoadedAndStartedUntilItIsUnloadedAndTerminated) {
  EXPECT_EQ(heldBy(
                [&] {
                  // Loading the same file twice gives one entry with a count, "x2", rather than
                  // two entries, and it takes two unloads to clear it.
                  gpp_->load(station_.reference(), kModuleFile, CF::LoadableDevice::EXECUTABLE);
                  gpp_->load(station_.reference(), kModuleFile, CF::LoadableDevice::EXECUTABLE);
                },
                [&] {
                  gpp_->unload(kModuleFile);
                  gpp_->unload(kModuleFile);
                }),
            (std::vector<std::string>{std::string("load=GPP:") + kModuleFile + "x2"}));
  // Loaded outside heldBy, so its load entry is already in the starting list and is filtered out.
  // What remains is "processes=GPP:1".
  gpp_->load(station_.reference(), kModuleFile, CF::LoadableDevice::EXECUTABLE);
  // Shared by both lambdas: the hold stores the process id that the undo then terminates, so it
  // must be captured by reference.
  CF::ExecutableDevice::ProcessID_Type pid = 0;
  EXPECT_EQ(heldBy([&] { pid = gpp_->execute(kModuleFile, CF::Properties(), CF::Properties()); },
                   [&] { gpp_->terminate(pid); }),
            (std::vector<std::string>{"processes=GPP:1"}));
  gpp_->unload(kModuleFile);
}

TEST_F(RadioDeviceHoldingsTest, ANameBoundAtTheRootIsHeldUntilItIsUnbound) {
  CosNaming::NamingContext_var root = naming();
  CosNaming::NamingContext_var made;
  EXPECT_EQ(heldBy([&] { made = root->bind_new_context(nameOf("KIVO")); },
                   [&] {
                     // Unbinding removes just the name. The context that bind_new_context created
                     // lives on until it is destroyed.
                     root->unbind(nameOf("KIVO"));
                     made->destroy();
                   }),
            (std::vector<std::string>{"binding=KIVO"}));
}

}  // namespace
}  // namespace radiotest
