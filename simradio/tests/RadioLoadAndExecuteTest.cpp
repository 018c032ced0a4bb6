// Load, execute, terminate and unload on the running radio's ExecutableDevice, with the files
// the station keeps for its load-and-execute tests: the marked file runs the radio's own module,
// which binds itself where the station asked and reports its verdicts; plain data never runs.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoadAndExecute.hh"
#include "RadioStationSupport.h"

namespace radiotest {
namespace {

const char* const kModuleFile = "/target2_2_2/KivoLoadAndExecute/KivoLoadAndExecute";
const char* const kInvalidFile = "/target2_2_2/KivoLoadAndExecute/KivoInvalidExecutable";

class RadioLoadAndExecuteTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    CF::DomainManager_var dm = domainManager();
    CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
    ASSERT_FALSE(CORBA::is_nil(exec));
    CF::Device_var device = registeredDevice(exec, "GPP");
    gpp_ = CF::ExecutableDevice::_narrow(device);
    ASSERT_FALSE(CORBA::is_nil(gpp_));
    CosNaming::NamingContext_var root = naming();
    context_ = root->bind_new_context(nameOf("RadioLoadAndExecuteTest"));
    contextIor_ = CORBA::String_var(clientOrb()->object_to_string(context_)).in();
  }

  // The module binds itself a moment after execute returns.
  CF::PropertySet_ptr awaitModule() {
    for (int i = 0; i < 200; ++i) {
      try {
        CORBA::Object_var object = context_->resolve(nameOf("LaE_host"));
        return CF::PropertySet::_narrow(object);
      } catch (const CosNaming::NamingContext::NotFound&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return CF::PropertySet::_nil();
  }

  StationFiles station_;
  CF::ExecutableDevice_var gpp_;
  CosNaming::NamingContext_var context_;
  std::string contextIor_;
};

TEST_F(RadioLoadAndExecuteTest, TheModuleRunsReportsAndGoesWithTerminateAndUnload) {
  gpp_->load(station_.reference(), kModuleFile, CF::LoadableDevice::EXECUTABLE);
  const CF::ExecutableDevice::ProcessID_Type pid = gpp_->execute(
      kModuleFile,
      props({{"PRIORITY", any(CORBA::ULong(70))}, {"STACK_SIZE", any(CORBA::ULong(250000))}}),
      props({{"LAE_NAME_BINDING", anyString("LaE_host")},
             {"LAE_NAMING_CONTEXT_IOR", anyString(contextIor_.c_str())}}));
  ASSERT_GT(pid, 0);
  CF::PropertySet_var module = awaitModule();
  ASSERT_FALSE(CORBA::is_nil(module));

  CF::Properties all;
  module->query(all);
  ASSERT_EQ(all.length(), 2u);
  const LoadAndExecute::ReqReportSeq* report = nullptr;
  ASSERT_TRUE(all[0].value >>= report);
  EXPECT_GT(report->length(), 0u);
  for (CORBA::ULong i = 0; i < report->length(); ++i)
    EXPECT_EQ((*report)[i].state, LoadAndExecute::PASSED_REQ) << (*report)[i].req.in();
  CORBA::ULong processId = 0;
  ASSERT_TRUE(all[1].value >>= processId);
  EXPECT_EQ(processId, static_cast<CORBA::ULong>(pid));
  EXPECT_EQ(::kill(pid, 0), 0);

  gpp_->terminate(pid);
  EXPECT_NE(::kill(pid, 0), 0);
  EXPECT_THROW(context_->resolve(nameOf("LaE_host")), CosNaming::NamingContext::NotFound);
  EXPECT_THROW(gpp_->terminate(pid), CF::ExecutableDevice::InvalidProcess);

  gpp_->unload(kModuleFile);
  EXPECT_THROW(gpp_->unload(kModuleFile), CF::InvalidFileName);
  EXPECT_THROW(gpp_->execute(kModuleFile, CF::Properties(), CF::Properties()), CF::InvalidFileName);
}

// The module is a process the radio's device started: its binding and unbinding are the radio's
// own calls, which a client's rules spare and the record leaves out.
TEST_F(RadioLoadAndExecuteTest, TheModulesCallsToTheRadioMeetNoRuleAndAreNotRecorded) {
  for (const char* operation : {"rebind", "unbind"})
    radio().addRule(std::string("CosNaming::NamingContext ") + operation +
                    " every raise NO_PERMISSION COMPLETED_NO");
  gpp_->load(station_.reference(), kModuleFile, CF::LoadableDevice::EXECUTABLE);
  radio().clearRecord();
  const CF::ExecutableDevice::ProcessID_Type pid =
      gpp_->execute(kModuleFile, CF::Properties(),
                    props({{"LAE_NAME_BINDING", anyString("LaE_host")},
                           {"LAE_NAMING_CONTEXT_IOR", anyString(contextIor_.c_str())}}));
  ASSERT_GT(pid, 0);
  CF::PropertySet_var module = awaitModule();
  EXPECT_FALSE(CORBA::is_nil(module));
  gpp_->terminate(pid);
  EXPECT_THROW(context_->resolve(nameOf("LaE_host")), CosNaming::NamingContext::NotFound);
  for (const auto& call : radio().received())
    EXPECT_TRUE(call.operation != "rebind" && call.operation != "unbind") << call.operation;
  radio().clearRules();
  gpp_->unload(kModuleFile);
}

// A process left running by a client goes with the device that started it: reset and stop leave
// nothing behind.
TEST_F(RadioLoadAndExecuteTest, AResetEndsTheProcessesADeviceStillRuns) {
  gpp_->load(station_.reference(), kModuleFile, CF::LoadableDevice::EXECUTABLE);
  const CF::ExecutableDevice::ProcessID_Type pid =
      gpp_->execute(kModuleFile, CF::Properties(),
                    props({{"LAE_NAME_BINDING", anyString("LaE_host")},
                           {"LAE_NAMING_CONTEXT_IOR", anyString(contextIor_.c_str())}}));
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, 0), 0);
  radio().reset();
  EXPECT_NE(::kill(pid, 0), 0);
}

TEST_F(RadioLoadAndExecuteTest, PlainDataIsLoadedButNeverExecuted) {
  gpp_->load(station_.reference(), kInvalidFile, CF::LoadableDevice::EXECUTABLE);
  try {
    gpp_->execute(kInvalidFile, CF::Properties(), CF::Properties());
    ADD_FAILURE() << "plain data was executed";
  } catch (const CF::ExecutableDevice::ExecuteFail& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_ENOEXEC);
  }
  gpp_->unload(kInvalidFile);
}

}  // namespace
}  // namespace radiotest
