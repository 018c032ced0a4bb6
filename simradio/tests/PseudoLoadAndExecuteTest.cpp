// The load-and-execute module run by one of the radio's ExecutableDevices the
// way the station's load and execute test runs it: loaded from a file system,
// executed by name with the naming parameters, found where it bound itself,
// queried for its verdicts and its process id, terminated and gone.
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "DeviceTestSupport.h"
#include "LoopbackNaming.h"
#include "PropertyValues.h"
#include "devices/ExecutableDevice_i.h"
#include "devices/LoadAndExecuteProgram.h"
#include "devices/LoadAndExecute_i.h"
#include "naming/NamingService.h"

namespace simradio::test {
namespace {

// The module the device starts is this test binary under the module's name.
const char* const kModule = "KivoLoadAndExecute";
// A device executes and unloads a file by the name it was loaded by.
const char* const kLoadedName = "/target2_2_2/KivoLoadAndExecute/KivoLoadAndExecute";

const bool kRunsAsModule = [] {
  std::ifstream in("/proc/self/cmdline");
  std::vector<std::string> words;
  for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
  if (words.empty() || words[0].substr(words[0].find_last_of('/') + 1) != kModule) return false;
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::_Exit(LoadAndExecuteProgram::run(static_cast<int>(words.size()), argv.data()));
}();

NamingService& naming() { return loopbackNaming(); }

CosNaming::Name name(std::initializer_list<const char*> ids) {
  CosNaming::Name n;
  n.length(static_cast<CORBA::ULong>(ids.size()));
  CORBA::ULong i = 0;
  for (const char* id : ids) n[i++].id = id;
  return n;
}

class PseudoLoadAndExecuteTest : public DeviceDomain {
 protected:
  void SetUp() override {
    installTestProgram(kModule);
    DeviceDomain::SetUp();
    naming().reset();
    kivo_ = naming().root()->bind_new_context(name({"KIVO"}));
    CORBA::String_var ior = LoopbackOrb::instance().orb()->object_to_string(kivo_);
    kivoIor_ = ior.in();
    station_ = sca::activate(devicePoa(),
                             new FileSystem_i(devicePoa(), state_.path() + "/station", 1 << 20));
    stationRef_ = station_.reference<CF::FileSystem>();
    stationRef_->mkdir("/target2_2_2/KivoLoadAndExecute");
    putFile(stationRef_, "/target2_2_2/KivoLoadAndExecute/KivoLoadAndExecute",
            std::string(ExecutableDevice_i::kMarker) + kModule + "\n");
    gpp_ = CF::ExecutableDevice::_narrow(CF::Device_var(device(*exec_, "GPP")));
  }
  void TearDown() override {
    station_.deactivate();
    DeviceDomain::TearDown();
  }

  // The module binds itself a moment after execute returns.
  CF::PropertySet_ptr awaitModule() {
    for (int i = 0; i < 200; ++i) {
      try {
        CORBA::Object_var object = kivo_->resolve(name({"LaE_host"}));
        return CF::PropertySet::_narrow(object);
      } catch (const CosNaming::NamingContext::NotFound&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return CF::PropertySet::_nil();
  }

  CosNaming::NamingContext_var kivo_;
  std::string kivoIor_;
  sca::ActiveServant<FileSystem_i> station_;
  CF::FileSystem_var stationRef_;
  CF::ExecutableDevice_var gpp_;
};

TEST_F(PseudoLoadAndExecuteTest,
       ExecutedModuleBindsReportsItsVerdictsAndProcessAndGoesWithTerminate) {
  gpp_->load(stationRef_, kLoadedName, CF::LoadableDevice::EXECUTABLE);
  const CF::ExecutableDevice::ProcessID_Type pid = gpp_->execute(
      kLoadedName, props({{"PRIORITY", ulong(70)}, {"STACK_SIZE", ulong(250000)}}),
      props({{LoadAndExecuteProgram::kNameBinding, anyString("LaE_host")},
             {LoadAndExecuteProgram::kNamingContextIor, anyString(kivoIor_.c_str())}}));
  ASSERT_GT(pid, 0);
  CF::PropertySet_var module = awaitModule();
  ASSERT_FALSE(CORBA::is_nil(module));

  CF::Properties all;
  module->query(all);
  ASSERT_EQ(all.length(), 2u);
  EXPECT_STREQ(all[0].id.in(), LoadAndExecute_i::kRequirements);
  const LoadAndExecute::ReqReportSeq* report = nullptr;
  ASSERT_TRUE(all[0].value >>= report);
  std::vector<std::string> passed;
  for (CORBA::ULong i = 0; i < report->length(); ++i) {
    EXPECT_EQ((*report)[i].state, LoadAndExecute::PASSED_REQ) << (*report)[i].req.in();
    passed.emplace_back((*report)[i].req.in());
  }
  EXPECT_EQ(passed, (std::vector<std::string>{"OE0442", "OE0443", "OE0446", "OE0447", "OE0448"}));
  EXPECT_STREQ(all[1].id.in(), LoadAndExecute_i::kProcessId);
  CORBA::ULong processId = 0;
  ASSERT_TRUE(all[1].value >>= processId);
  EXPECT_EQ(processId, static_cast<CORBA::ULong>(pid));

  CF::Properties unknown = props({{"KIVO_INVALID_PROPERTY", ulong(1)}});
  EXPECT_THROW(module->query(unknown), CF::UnknownProperties);
  EXPECT_THROW(module->configure(props({{LoadAndExecute_i::kProcessId, ulong(1)}})),
               CF::PropertySet::InvalidConfiguration);

  gpp_->terminate(pid);
  EXPECT_NE(::kill(pid, 0), 0);
  EXPECT_THROW(kivo_->resolve(name({"LaE_host"})), CosNaming::NamingContext::NotFound);
  CF::Properties again;
  EXPECT_THROW(module->query(again), CORBA::SystemException);
  gpp_->unload(kLoadedName);
}

// What the module makes of its arguments, judged without starting it.
TEST(PseudoLoadAndExecuteVerdicts, EachCheckFailsOnItsOwnMissingPiece) {
  const std::vector<std::string> complete = {"LAE_NAME_BINDING", "LaE_host",
                                             "LAE_NAMING_CONTEXT_IOR", "IOR:00"};
  const struct Case {
    const char* what;
    std::vector<std::string> arguments;
    bool contextNarrows;
    bool bound;
    const char* failed;  // "" none
    bool startedByDevice = true;
  } cases[] = {
      {"everything", complete, true, true, ""},
      {"an argument without its value",
       {"LAE_NAME_BINDING", "LaE_host", "LAE_NAMING_CONTEXT_IOR"},
       true,
       true,
       "OE0443"},
      {"no binding name", {"LAE_NAMING_CONTEXT_IOR", "IOR:00"}, true, true, "OE0446"},
      {"a context that is none", complete, false, true, "OE0447"},
      {"not bound", complete, true, false, "OE0448"},
      {"not started by a device", complete, true, true, "OE0442", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto report = LoadAndExecuteProgram::requirements(c.arguments, c.contextNarrows, c.bound,
                                                            c.startedByDevice);
    ASSERT_EQ(report.length(), 5u);
    std::string failed;
    for (CORBA::ULong i = 0; i < report.length(); ++i)
      if (report[i].state != LoadAndExecute::PASSED_REQ) failed += report[i].req.in();
    EXPECT_EQ(failed, c.failed);
  }
}

// Whether the module runs as a process its device started, from its parent's process id (when it
// started and when asked) and the one its device announced, if any.
TEST(PseudoLoadAndExecuteVerdicts, AModuleIsItsDevicesWhenItsParentIsTheDeviceItWasToldOf) {
  const struct {
    const char* what;
    long startParent;
    long parent;
    const char* announced;
    bool startedByDevice;
  } cases[] = {
      {"a device's child", 4242, 4242, "4242", true},
      {"the child of a device that is process 1, in a container", 1, 1, "1", true},
      {"orphaned: its device ended", 4242, 1, "4242", false},
      {"handed on to another parent", 4242, 4300, "4242", false},
      {"an empty announcement", 4242, 4242, "", false},
      {"an announcement that is no number", 4242, 4242, "4242x", false},
      {"on another radio: a device's child", 4242, 4242, nullptr, true},
      {"on another radio: orphaned", 4242, 1, nullptr, false},
      {"on another radio: started detached, init's child from the start", 1, 1, nullptr, false},
      {"on another radio: taken in by another process", 4242, 4300, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.startedByDevice,
              LoadAndExecuteProgram::startedByDevice(c.startParent, c.parent, c.announced));
  }
}

// Told which device it runs for, the module knows its device's process by the socket it serves
// the device on: a process that took it in since it started, or from the start, is none.
TEST(PseudoLoadAndExecuteVerdicts, AModuleIsItsDevicesWhenItsParentServesTheDevice) {
  using Serves = LoadAndExecuteProgram::ParentServesDevice;
  const struct {
    const char* what;
    long startParent;
    long parent;
    const char* announced;
    Serves serves;
    bool startedByDevice;
  } cases[] = {
      {"a device's child", 4242, 4242, nullptr, Serves::Yes, true},
      {"the child of a device that is process 1, in a container", 1, 1, nullptr, Serves::Yes,
       true},
      {"started detached, a subreaper's child from the start", 4300, 4300, nullptr, Serves::No,
       false},
      {"orphaned", 4242, 1, nullptr, Serves::No, false},
      {"the device's announcement decides", 4242, 4242, "4242", Serves::No, true},
      {"the device's socket not seen: its parent as it started", 4242, 4242, nullptr,
       Serves::Unknown, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.startedByDevice, LoadAndExecuteProgram::startedByDevice(
                                     c.startParent, c.parent, c.announced, c.serves));
  }
}

}  // namespace
}  // namespace simradio::test
