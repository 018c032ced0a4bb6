// "Device load execute terminate unload" through the acceptance harness: the load-and-execute
// module's whole life passes on the compliant simulated radio with every requirement it judges
// PASSED, and under each fault gives its failure code and the FAILED verdict of the requirement
// the fault breaks; the radio holds nothing the test made: no load, process or naming binding.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "AcceptanceTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kLifeCycle = "Device load execute terminate unload";

const std::vector<std::string> kLifeCyclePairs = {
    "OE0426", "OE0427", "OE0434", "OE0442", "OE0443", "OE0445", "OE0446",
    "OE0447", "OE0448", "OE0449", "OE0456", "OE0618", "OE0731", "OE0731-C132"};

const RequirementPairs kPairs = {{kLifeCycle, kLifeCyclePairs}};

// The module's lookups wait three seconds each, scaled down by the harness: on a loaded machine a
// new process may take more than the ten shortened seconds to bind its name.
std::string lifeCycle(const char* loadType) {
  return params({kExecManager, kGpp, loadType, "KivoLoadAndExecute", "30"});
}

// The process a fault left running goes with the radio's reset.
AcceptanceRow leavingProcess(AcceptanceRow row) { return keeping(std::move(row), {"processes="}); }

const std::vector<AcceptanceRow> kCompliant = {
    {"LifeCycleCompliant", kLifeCycle, lifeCycle(kGppLoadType)},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  const std::vector<AcceptanceRow> faultRows = {
    // Device load execute terminate unload
    {"LifeCycleNoLoadTypeGiven", kLifeCycle, lifeCycle("Empty Param"), {}, 0,
     allBut(kLifeCyclePairs, {{"OE0427", UNTESTED}})},
    {"LifeCycleLoadTypeNotInPrf", kLifeCycle, lifeCycle("NO_SUCH_PROPERTY"), {}, 0x16000C,
     {{"OE0427", FAILED}, {"OE0426", UNTESTED}}},
    {"LifeCycleNoArguments", kLifeCycle, lifeCycle(kGppLoadType), {fault::kExecuteNoArguments}, 0x150010,
     {{"OE0426", FAILED}, {"OE0445", FAILED}, {"OE0427", PASSED}, {"OE0442", UNTESTED}}},
    {"LifeCycleExtraArgument", kLifeCycle, lifeCycle(kGppLoadType), {fault::kExecuteExtraArgument}, 0x15000F,
     allBut(kLifeCyclePairs, {{"OE0443", FAILED}, {"OE0445", FAILED}})},
    leavingProcess({"LifeCycleWrongProcessId", kLifeCycle, lifeCycle(kGppLoadType), {fault::kExecuteWrongProcessId}, 0x15000E,
     {{"OE0449", FAILED}, {"OE0426", PASSED}, {"OE0445", PASSED}, {"OE0456", UNTESTED}}}),
    leavingProcess({"LifeCycleTerminateLeavesProcess", kLifeCycle, lifeCycle(kGppLoadType), {fault::kTerminateLeavesProcess},
     0x15000D, {{"OE0456", FAILED}, {"OE0449", PASSED}, {"OE0731", UNTESTED}}}),
    {"LifeCycleUnloadBeyondLoads", kLifeCycle, lifeCycle(kGppLoadType), {fault::kDeviceUnloadBeyondLoads}, 0x16000F,
     {{"OE0731", FAILED}, {"OE0731-C132", FAILED}, {"OE0456", PASSED}, {"OE0434", UNTESTED}}},
    // The device keeps the file the fault let it run: the radio is reset after the row.
    resettingAfter({"LifeCycleUnloadedFileExecutes", kLifeCycle, lifeCycle(kGppLoadType), {fault::kUnloadedFileExecutes}, 0x160015,
     allBut(kLifeCyclePairs, {{"OE0434", FAILED}})}),
    // A DISABLED device refuses the module's load with InvalidState: nothing is judged.
    {"LifeCycleDisabled", kLifeCycle, lifeCycle(kGppLoadType), {fault::kDevicesDisabled}, 0x60045,
     all(kLifeCyclePairs, UNTESTED)},
    // A radio that does not tell its programs its device's process: the module knows its device by
    // its parent. Started detached from the device, it has none and fails OE0442.
    {"LifeCycleWithoutDeviceVariable", kLifeCycle, lifeCycle(kGppLoadType), {fault::kExecuteWithoutDeviceVariable}, 0,
     all(kLifeCyclePairs, PASSED)},
    {"LifeCycleDetached", kLifeCycle, lifeCycle(kGppLoadType), {fault::kExecuteWithoutDeviceVariable, fault::kExecuteDetached},
     0x15000F, allBut(kLifeCyclePairs, {{"OE0442", FAILED}, {"OE0445", FAILED}})},
    {"LifeCycleDetachedAnnounced", kLifeCycle, lifeCycle(kGppLoadType), {fault::kExecuteDetached}, 0x15000F,
     allBut(kLifeCyclePairs, {{"OE0442", FAILED}, {"OE0445", FAILED}})},
    // The naming context the test made, not destroyed at the end, is warned of.
    warningOnce(underRules({"LifeCycleContextDestroyRefused", kLifeCycle, lifeCycle(kGppLoadType), {}, 0, all(kLifeCyclePairs, PASSED)},
                           {"CosNaming::NamingContext destroy first raise NO_PERMISSION COMPLETED_YES"}),
                {"The KIVO naming context may be left in the NameService"}),
    // The file unloaded as often as it was loaded refused with a system exception: no exception of
    // the interface says it is gone. The third unload fails; the execute's refusal fails its own
    // requirements and shows nothing of the unload.
    warningOnce(underRules({"LifeCycleThirdUnloadSystemException", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x10007,
                            allBut(kLifeCyclePairs, {{"OE0731", FAILED}, {"OE0731-C132", FAILED}, {"OE0434", UNTESTED}})},
                           {"CF::ExecutableDevice unload 3 raise NO_IMPLEMENT COMPLETED_NO"}),
                {"refused the unload of a file unloaded as often as it was loaded with a CORBA system exception"}),
    withSecondary(warningOnce(underRules({"LifeCycleLastExecuteSystemException", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x10007,
                                          allBut(kLifeCyclePairs, {{"OE0434", UNTESTED}})},
                                         {"CF::ExecutableDevice execute 2 raise INV_OBJREF COMPLETED_NO"}),
                              {"refused execute of the unloaded file with a CORBA system exception"}),
                  {{"OE0451", FAILED}, {"OE0452", FAILED}}),
    // The DCD's placement of the device's SPD left unread by the radio's silence: the PRF reached
    // through the device's own softwareProfile is not known to be its own, and the load types are
    // not judged; the read it stopped at is named, and the status keeps the silence.
    warningOnce(underRules({"LifeCyclePlacementUnanswered", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x10007,
                            allBut(kLifeCyclePairs, {{"OE0427", UNTESTED}})},
                           {"CF::DomainManager _get_fileMgr 3 raise TRANSIENT COMPLETED_NO"}),
                {"(the last call made was fileMgr on a CF::DomainManager): the softwareProfile's SPD is taken as it is"}),
    // Refused instead: the open fails its own requirement, the load types are not judged, and
    // nothing calls the refusal a silence.
    showingNone(givingSecondary(underRules({"LifeCyclePlacementRefused", kLifeCycle, lifeCycle(kGppLoadType), {}, 0,
                                            allBut(kLifeCyclePairs, {{"OE0427", UNTESTED}})},
                                           {"CF::FileManager open 2 raise NO_IMPLEMENT COMPLETED_NO"}),
                                {{"OE0552", FAILED}}),
                {"did not come back", "did not answer"}),
    // The PRF's close refused once its content was read: the close fails, the load types stand.
    withSecondary(underRules({"LifeCyclePrfCloseRefused", kLifeCycle, lifeCycle(kGppLoadType), {}, 0, all(kLifeCyclePairs, PASSED)},
                             {"CF::File close 5 raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0523", FAILED}}),
    // Every device manager refusing its identifier: the one named is not found, and each refusal
    // fails the identifier's requirement.
    withSecondary(underRules({"LifeCycleManagerIdentifiersRefused", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x60007,
                              all(kLifeCyclePairs, UNTESTED)},
                             {"CF::DeviceManager _get_identifier every raise NO_PERMISSION COMPLETED_NO"}),
                  {{"OE0467", FAILED}}),
    // The module's execute refused before it ran fails, and leaves no process to warn of.
    showingNone(underRules({"LifeCycleExecuteRefusedBeforeStart", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x10007,
                            {{"OE0427", PASSED}, {"OE0426", FAILED}, {"OE0445", UNTESTED}}},
                           {"CF::ExecutableDevice execute first raise NO_PERMISSION COMPLETED_NO"}),
                {"may still run on the device"}),
    // A terminate refused fails; a look for the module refused while it was awaited is said.
    underRules({"LifeCycleTerminateRefused", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x10007,
                {{"OE0456", FAILED}, {"OE0449", PASSED}}},
               {"CF::ExecutableDevice terminate first raise BAD_PARAM COMPLETED_NO"}),
    // The DCD on the way to the device's PRF refused its open: the open fails its own requirement,
    // and the load types, not reached, are not judged.
    withSecondary(underRules({"LifeCycleDcdOpenRefused", kLifeCycle, lifeCycle(kGppLoadType), {}, 0x60009,
                              all(kLifeCyclePairs, UNTESTED)},
                             {"CF::FileManager open first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0552", FAILED}}),
    // A module that no longer answers may be gone or only stopped: no verdict.
    leavingProcess({"LifeCycleTerminateStopsProcess", kLifeCycle, lifeCycle(kGppLoadType), {fault::kTerminateStopsProcess},
     0x10007, {{"OE0456", UNTESTED}, {"OE0449", PASSED}, {"OE0731", UNTESTED}, {"OE0434", UNTESTED}},
     RadioKind::withShortCallTimeout()}),
  };
  // clang-format on
  return tableOf(kCompliant, faultRows, kPairs);
}

const Group kGroup = {kPairs, rows(), calls(kCompliant)};

KIVO_ACCEPTANCE_GROUP(LoadExecuteAcceptance, kGroup);

// For its lifetime the acceptance program is a child subreaper, as a session manager or a
// container's init is: an orphan among the radio's descendants is handed to it, not to init. The
// modules it takes in it reaps once they end; the radio's own processes it leaves to their parents.
class ChildSubreaper {
 public:
  ChildSubreaper() : reaper_([this] { reapModules(); }) { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~ChildSubreaper() {
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    stop_ = true;
    reaper_.join();
  }
  ChildSubreaper(const ChildSubreaper&) = delete;
  ChildSubreaper& operator=(const ChildSubreaper&) = delete;

 private:
  void reapModules() {
    while (!stop_) {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status(entry.path() / "status");
        bool module = false;
        long parent = 0;
        for (std::string line; std::getline(status, line);) {
          if (line.rfind("Name:", 0) == 0) module = line.find("KivoLoadAndExec") != std::string::npos;
          if (line.rfind("PPid:", 0) == 0) parent = std::strtol(line.c_str() + 5, nullptr, 10);
        }
        if (module && parent == ::getpid())
          ::waitpid(static_cast<pid_t>(std::stol(pid)), nullptr, WNOHANG);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::atomic<bool> stop_{false};
  std::thread reaper_;
};

// A module started detached on a radio that runs below a child subreaper is taken in by the
// subreaper, a process other than its device: it fails OE0442 as it does when init takes it in.
TEST(LoadExecuteAcceptanceBelowSubreaper, DetachedModuleTakenInBySubreaper) {
  const ChildSubreaper subreaper;
  station(kGroup).check({"LifeCycleDetachedBelowSubreaper", kLifeCycle, lifeCycle(kGppLoadType),
                         {fault::kExecuteWithoutDeviceVariable, fault::kExecuteDetached}, 0x15000F,
                         allBut(kLifeCyclePairs, {{"OE0442", FAILED}, {"OE0445", FAILED}})});
}

// Below the subreaper the compliant radio's module is still its device's.
TEST(LoadExecuteAcceptanceBelowSubreaper, CompliantModule) {
  const ChildSubreaper subreaper;
  station(kGroup).check({"LifeCycleCompliantBelowSubreaper", kLifeCycle, lifeCycle(kGppLoadType)});
}

}  // namespace
