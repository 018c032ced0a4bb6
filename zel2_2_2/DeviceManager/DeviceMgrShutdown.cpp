// shutdown of the device manager releases the pseudo devices it manages (each reports its release
// on its string port), waits until they unregistered, leaves the CORBA environment and leaves the
// domain. Destructive: the device manager is gone afterwards. A second parameter false keeps the
// test from calling the radio at all.
#include <chrono>
#include <mutex>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "wrappers/PortInterface.h"
#include "PsuedoOperationMode.hh"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/PutBack.h"
#include "idl/Kivo_StringSeqPushPort_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

// Index 0 stands for the PseudoDevice and index 1 for the PseudoCompositeDevice, here and in
// kNames, kComponentIds, kExpectedStatus, slots_ and reports_. The five must keep the same order,
// because one index picks from all of them.
const char* const kIds[] = {"DCE:12345678-0100-1000-8000-00A0C9E780D8",
                            "DCE:12345678-0200-1000-8000-00A0C9E780D8"};
const char* const kNames[] = {"PseudoDevice", "PseudoCompositeDevice"};
const char* const kComponentIds[] = {"PD_COMPONENT_ID", "PCD_COMPONENT_ID"};
// Each number is the sum of the bits named in printShutdownStatusMasks. 125 is 0x7D: 0x1, 0x4,
// 0x8, 0x10, 0x20 and 0x40. 892 is 0x37C: 0x4, 0x8, 0x10, 0x20 and 0x40 again, with 0x100 and
// 0x200 in place of 0x1. A change to a mask bit has to be carried into these sums.
const CORBA::ULong kExpectedStatus[] = {125, 892};
const char* const kPort = "PD_KIVO_PORT";
const char* const kConnectionId = "PD_STRING_PORT";
const char* const kReleaseCounter = "PD_RELEASEOBJECT_COUNTER";
const char* const kShutdownStatus = "PD_SHUTDOWN_STATUS";
const char* const kOperationMode = "PD_OPERATION_MODE";
// These two bits tell which of the expected sums a reported status is held against; see
// checkShutdownStatus.
constexpr CORBA::ULong kDeviceMask = 0x1;
constexpr CORBA::ULong kCompositeDeviceMask = 0x100;
constexpr long long kMinimumSeconds = 10;
constexpr int kPolls = 10;

// What the test holds for one pseudo device. A nonzero status takes the device out of the later
// steps run by forEachSlot, so each step writes its outcome there and the first failure sticks.
struct Slot {
  DeviceInterface device;
  CF::Port_var portReference;
  PortInterface port;
  uint32_t status = 0;
  CORBA::ULong releaseCounter = 0;
  // Kept apart from status, because a step after a good connectPort may fail and the connection
  // must still be undone.
  bool connected = false;
};

// What a pseudo device pushed during the shutdown, written on the ORB thread.
struct Report {
  CF::StringSequence messages;
  CF::Properties properties;
};

// Runs the shutdown in stages that share slots_: find the two pseudo devices, connect a string
// port to them, read their release counters, switch their mode, call shutdown, then check what is
// left. The pseudo devices push their reports on the ORB thread into reports_, which the test
// thread reads after the shutdown. The counters must be read and the callback set before the
// shutdown, since the reports are judged against the one and delivered through the other.
class TestDeviceMgrShutdown : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    uint32_t code = getStringParameter(deviceManagerId, params);
    if (code != 0) {
      results << CLogMsg::ERR << "Error retrieving DeviceManager input parameter"
              << "\n";
      return code;
    }
    // Destructive: an operator who said false gets no call to the radio.
    bool enabled = true;
    // Only a parameter that was read and is false stops the test. When the read fails, enabled is
    // left out of the decision and the shutdown goes ahead.
    if (getBoolParameter(enabled, nullptr) == 0 && !enabled) {
      LogErrorMessage(Codes::kShutdownNotEnabled, results);
      return Codes::kShutdownNotEnabled;
    }
    return testDeviceMgrShutdown(deviceManagerId, results);
  }

  uint32_t testDeviceMgrShutdown(const std::string& deviceManagerId, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = shutDown(deviceManagerId, results);
    // The port holds a plain pointer to this test. Clearing it here, outside shutDown, covers
    // every return path of that method, so a late push does not reach a test that is gone.
    if (stringPort_) stringPort_->setCallback(nullptr, nullptr);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  // Asks each registered device for its usageState. A device that is not IDLE gives a warning and
  // does not hold up the shutdown; an unreadable registeredDevices list does, through the nonzero
  // result. An empty list gives 0.
  uint32_t verifyDevicesIdle(CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Accessing the registeredDevices attribute." << endl;
    CF::DeviceSequence_var devices;
    const CommunicationWatch reading;
    uint32_t result = deviceManager.registeredDevices(devices.out(), results);
    if (result != 0) {
      results << CLogMsg::ERR << "registeredDevices attribute failed on the CF::DeviceManager"
              << endl;
      reportJudged(results, CLogMsg::SECONDARY_REQUIREMENT, "OE0471", result, reading);
      ZelUtils::traceExit(__FILE__, __LINE__, results);
      return Codes::kRegisteredDevicesFailed;
    }
    if (devices->length() != 0)
      results << CLogMsg::DBG << "Verify the each device's usageState is IDLE.\n";
    unsigned notIdle = 0;
    for (CORBA::ULong i = 0; i < devices->length(); ++i) {
      DeviceInterface device;
      // The sequence releases its own references when it goes out of scope, so the wrapper is
      // handed a duplicate.
      device.initializeInterface(CF::Device::_duplicate(devices[i]), results);
      CF::Device::UsageType state = CF::Device::IDLE;
      result = device.usageState(state, results);
      if (result != 0) LogErrorMessage(result, results);
      if (result == 0 && state != CF::Device::IDLE)
        results << CLogMsg::DBG
                << "The device not IDLE counter incremented. counter = " << ++notIdle << "\n";
    }
    if (notIdle > 0)
      results << CLogMsg::WRN << "Some devices are not IDLE before DeviceManager shutdown.\n";
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return result;
  }

  // Judges the report one device pushed, given the release counter read before the shutdown. Once
  // a check has failed, result does not return to 0; a later failure only replaces the code.
  uint32_t analyzeShutdownStatus(unsigned slot, CORBA::ULong releaseCounterBefore,
                                 CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    Report report;
    {
      std::lock_guard<std::mutex> guard(reportsMutex_);
      // The copy is made under the lock and judged without it, so a push on the ORB thread is not
      // held up while the results are written.
      report = reports_[slot];
    }
    const std::string name = kNames[slot];
    results << CLogMsg::INF << name << " shutdown status information.\n";
    uint32_t result = 0;
    // This also covers a device that pushed nothing at all, as its entry in reports_ is then still
    // empty.
    if (report.messages.length() == 0) {
      results << CLogMsg::ERR << "No messages recevied from " << name
              << " during DeviceManager shutdown().\n";
      ZelUtils::traceExit(__FILE__, __LINE__, results);
      return Codes::kNoStringMessages;
    }
    for (CORBA::ULong i = 0; i < report.properties.length(); ++i) {
      const std::string id = report.properties[i].id.in();
      CORBA::ULong value = 0;
      // Extraction fails when the Any holds another type than ULong. That counts as a failure for
      // whatever property it is, including those whose value is only written and not compared.
      if (!(report.properties[i].value >>= value)) {
        result = Codes::kReleaseStatusUnverified;
        results << CLogMsg::ERR << "Failed to extract " << id << ".\n"
                << "Check the ported code of the PseudoDevice for correctness.\n";
        continue;
      }
      results << CLogMsg::DBG << name << " item " << i << " has ID " << id << " and value "
              << CResultsString::HEX_BASE << value << CResultsString::DECIMAL_BASE << "\n";
      if (id == kShutdownStatus) {
        // The code is taken over only when it is nonzero, so that a good status does not wipe out
        // a failure found in an earlier property.
        if (const uint32_t code = checkShutdownStatus(name, value, results)) result = code;
      } else if (id == kReleaseCounter) {
        results << CLogMsg::DBG << name << " ReleaseObject counter before DeviceManager shutdown "
                << releaseCounterBefore << "\n"
                << name << " ReleaseObject counter after DeviceManager shutdown " << value << "\n";
        // Exactly one more release is expected: a counter of 3 before the shutdown must read 4
        // after it. Both 3, no release, and 5, a second one, fail.
        if (value != releaseCounterBefore + 1) {
          result = Codes::kNoReleaseObject;
          results << CLogMsg::ERR
                  << "shutdown did not cause releaseObject() on the PseudoDevice.\n";
        }
      }
    }
    for (CORBA::ULong i = 0; i < report.messages.length(); ++i)
      results << CLogMsg::DBG << report.messages[i].in();
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return result;
  }

  // Writes one line for each known bit, with 1 or 0. For 0x4C the lines for 0x4, 0x8 and 0x40 show
  // 1 and the other five show 0. Bits outside the table, such as 0x2 and 0x80, are not shown.
  void printShutdownStatusMasks(CORBA::ULong status, CResultsString& results) {
    const struct {
      CORBA::ULong bit;
      const char* text;
    } masks[] = {{0x1, "PD_DEVICE_MASK\t "},       {0x4, "PD_SHUTTINGDOWN_MASK\t "},
                 {0x8, "PD_IDLE_MASK\t "},         {0x10, "PD_LOCKED_MASK\t "},
                 {0x20, "PD_UNREGDEVICE_MASK\t "}, {0x40, "PD_STRINGMSG_MASK\t "},
                 {0x100, "PD_COMPDEVICE_MASK\t "}, {0x200, "PD_REMOVEDEVICE_MASK\t "}};
    for (const auto& mask : masks)
      results << CLogMsg::DBG << mask.text << ((status & mask.bit) != 0 ? 1 : 0) << "\n";
  }

 private:
  // On the ORB thread: a report replaces the one kept for its device; others are dropped.
  static void PDStringMsgCallBack(const CF::StringSequence& messages,
                                  const CF::Properties& properties, void* context) {
    // The callback has a results object of its own, because it runs on the ORB thread while the
    // test thread is writing to the test's.
    CResultsString results;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    auto* test = static_cast<TestDeviceMgrShutdown*>(context);
    if (properties.length() != 0) {
      // The id of the first property says which device is reporting, so a device has to put its
      // component id first.
      const std::string first = properties[0].id.in();
      for (unsigned slot = 0; slot < 2; ++slot) {
        if (first != kComponentIds[slot]) continue;
        results << CLogMsg::DBG << "Copying " << kNames[slot] << " Stringport messages.\n";
        std::lock_guard<std::mutex> guard(test->reportsMutex_);
        // Messages and properties are replaced together under the lock, so a reader gets both from
        // the same push.
        test->reports_[slot] = {messages, properties};
      }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
  }

  // Picks the expected sum by the type bit in the value itself, 0x1 before 0x100, and then wants
  // an exact match. 0x7D has bit 0x1 and equals 125, so it passes; 0x5D lacks only 0x20, is held
  // against 125 and fails. A value with neither type bit, 0 among them, has nothing to be compared
  // with, so its bits are written out instead.
  uint32_t checkShutdownStatus(const std::string& name, CORBA::ULong value,
                               CResultsString& results) {
    CORBA::ULong expected = 0;
    if ((value & kDeviceMask) != 0)
      expected = kExpectedStatus[0];
    else if ((value & kCompositeDeviceMask) != 0)
      expected = kExpectedStatus[1];
    if (expected == 0) {
      results << CLogMsg::DBG << name << " shutdown status " << CResultsString::HEX_BASE << value
              << CResultsString::DECIMAL_BASE << "\n";
      results << CLogMsg::ERR << "shutdown status on the " << name << " was not correct.\n";
      printShutdownStatusMasks(value, results);
      return Codes::kShutdownStatusWrong;
    }
    if (value == expected) {
      results << CLogMsg::INF << "shutdown() return status value verified.\n";
      return 0;
    }
    results << CLogMsg::ERR << "shutdown() return status value indicates an error.\n"
            << "Expected: " << CResultsString::HEX_BASE << expected << ", Received: " << value
            << CResultsString::DECIMAL_BASE << "\n";
    return Codes::kReleaseStatusUnverified;
  }

  // Drives the stages in order and picks the test's status at the end. The first nonzero one wins:
  // slot 0, slot 1, the domain check in removal_, then the unexpected exception in unjudged_. A
  // PseudoCompositeDevice that was not found therefore shows in the status even when the rest
  // passed.
  uint32_t shutDown(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results)) {
      LogErrorMessage(code, results);
      slots_[0].status = Codes::kTestAborted;
      results << CLogMsg::ERR << "Test Objects were not found.\n";
    } else {
      results << CLogMsg::INF << "Testing the CF::DeviceManager releaseObject operation.\n"
              << "Use the generic findDevice utility to obtain the PseudoDevice object.\n";
      if (const uint32_t code = deviceManager.findDevice(kIds[0], slots_[0].device, results)) {
        LogErrorMessage(code, results);
        slots_[0].status = Codes::kTestAborted;
        results << CLogMsg::ERR << "The PseudoDevice was not found." << endl;
      } else {
        count_ = 1;
      }
    }
    slots_[1].status = deviceManager.findDevice(kIds[1], slots_[1].device, results);
    if (slots_[1].status != 0) {
      LogErrorMessage(slots_[1].status, results);
      results << CLogMsg::WRN << "The PseudoCompositeDevice was not found.\n"
              << "Requirements OE0501, OE0502 and OE0503 UNTESTED for the PseudoCompositeDevice\n";
    } else {
      ++count_;
    }
    connectStringPorts(results);
    readReleaseCounters(results);
    PutBack putBack;
    // With the pseudo device manager the devices keep the mode they are in, and putBack stays
    // empty.
    if (deviceManagerId != kPseudoDeviceManagerId) enterShutdownMode(putBack, results);

    bool shutDown = false;
    // A failure of slot 0 in any stage so far keeps the destructive call from being made.
    if (slots_[0].status == 0) shutDown = callShutdown(results);
    if (shutDown) checkDeviceManagerGone(deviceManagerId, results);
    if (!shutDown) disconnectStringPorts(results);
    // Runs whether or not the shutdown was made; each entry decides for itself if its device still
    // needs the normal mode.
    putBack.now();
    checkDevicesGone(results);
    if (slots_[0].status != 0) return slots_[0].status;
    if (slots_[1].status != 0) return slots_[1].status;
    return removal_ != 0 ? removal_ : unjudged_;
  }

  template <class Action>
  void forEachSlot(Action action) {
    // The status is read anew for each slot, so an action that fails a device affects the next
    // forEachSlot call and not the other device in this one.
    for (unsigned i = 0; i < count_; ++i)
      if (slots_[i].status == 0) action(slots_[i]);
  }

  // Works in two passes: first every device's port is fetched and narrowed, then the one servant
  // is activated and connected to each port obtained. Both devices push into that same servant,
  // and the callback tells them apart.
  void connectStringPorts(CResultsString& results) {
    forEachSlot([&](Slot& slot) {
      results << CLogMsg::INF
              << "Use the PseudoDevice object to call getPort with the PD_KIVO_PORT name.\n";
      CORBA::Object_var object;
      if (const uint32_t code = slot.device.getPort(object, kPort, results)) {
        LogErrorMessage(code, results);
        slot.status = Codes::kTestAborted;
        results << CLogMsg::ERR << "The PseudoDevice getPort failed.\n";
        return;
      }
      results << CLogMsg::INF << "Narrow the returned object to a CF::Port object.\n";
      try {
        // _narrow may ask the remote object for its type and so may throw. For an object of
        // another type it returns nil without throwing, and that nil goes on to
        // initializeInterface in the second pass.
        slot.portReference = CF::Port::_narrow(object.in());
      } catch (...) {
        slot.status = ExceptionLadder::handleCurrentException(results);
        results << CLogMsg::ERR
                << "Unable to narrow object returned by PseudoDevice's getPort to a CF::Port.\n";
      }
    });
    stringPort_ = station::activate(new Kivo_StringSeqPushPort_i);
    forEachSlot([&](Slot& slot) {
      results << CLogMsg::INF
              << "Use the PD_KIVO_PORT object to call connectPort with a KivoStringPort object.\n";
      slot.status = slot.port.initializeInterface(slot.portReference, results);
      if (slot.status != 0) return;
      const CommunicationWatch watch;
      slot.status = slot.port.connectPort(stringPort_.reference(), kConnectionId, results);
      slot.connected = slot.status == 0;
      if (slot.status != 0) secondaryFailure("SCA69", slot.status, watch, results);
    });
    if (slots_[0].status == 0 || slots_[1].status == 0) {
      results << CLogMsg::DBG << "Registering PDStringMsgCallBack .\n";
      // One device still in play is enough to need the callback. It must be set before
      // callShutdown, as the reports are pushed during that call.
      stringPort_->setCallback(&TestDeviceMgrShutdown::PDStringMsgCallBack, this);
    }
  }

  // A call a step needed failed: FAILED when the radio answered it so, nothing when it went
  // unanswered.
  static void secondaryFailure(const char* requirement, uint32_t code,
                               const CommunicationWatch& watch, CResultsString& results) {
    CallJudgement::report(results, requirement, CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }

  // The connections of a test that did not shut the devices down.
  void disconnectStringPorts(CResultsString& results) {
    // Goes by connected and not through forEachSlot, which would pass over a device that was
    // connected and failed afterwards.
    for (Slot& slot : slots_)
      if (slot.connected) slot.port.disconnectPort(kConnectionId, results);
  }

  void readReleaseCounters(CResultsString& results) {
    results << CLogMsg::INF
            << "Prepare a query properties sequence for PD_RELEASEOBJECT_COUNTER.\n";
    forEachSlot([&](Slot& slot) {
      results << CLogMsg::INF
              << "Call query() on the PseudoDevice object, and save the PD_RELEASEOBJECT_COUNTER "
                 "value.\n";
      CF::Properties request;
      // The request carries an id and no value; query writes the answer into this same sequence.
      request.length(1);
      request[0].id = kReleaseCounter;
      const CommunicationWatch watch;
      slot.status = slot.device.query(request, results);
      if (slot.status != 0) {
        secondaryFailure("OE0096", slot.status, watch, results);
        return;
      }
      // The length is tested before indexing because the sequence has been through the call. A
      // value that is no ULong fails the extraction, and without a starting count the release
      // could not be judged later.
      if (request.length() != 0 && (request[0].value >>= slot.releaseCounter)) {
        results << CLogMsg::DBG << "PseudoDevice's releaseObjectCounter obtained.\n";
      } else {
        results << CLogMsg::ERR << "Extraction failure of PseudoDevice's releaseObjectCounter.\n";
        slot.status = Codes::kPropertiesExtractionFailed;
      }
    });
  }

  // Each device is put back to the normal mode unless the shutdown released it. The mode is a
  // write-only property, so there is no value to read first: a pseudo device starts in the normal
  // mode, and the station switches it to another only for the test that needs it.
  void enterShutdownMode(PutBack& putBack, CResultsString& results) {
    results << CLogMsg::INF << "Prepare a configure properties sequence for PD_SHUTDOWN_MODE.\n";
    CF::Properties mode;
    mode.length(1);
    mode[0].id = kOperationMode;
    mode[0].value <<= PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE;
    forEachSlot([&](Slot& slot) {
      results << CLogMsg::INF << "Configure the PseudoDevice for PD_SHUTDOWN_MODE.\n";
      const CommunicationWatch watch;
      slot.status = slot.device.configure(mode, results);
      // Registered whatever the answer: an unanswered configure may have been made.
      putBack.add([this, &slot, &results]() -> uint32_t {
        // The flag is read when putBack runs, not when the entry is added, which is why the lambda
        // captures this. The slot reference stays valid because it points into slots_.
        if (shutdownReturned_) return 0;
        CF::Properties back;
        back.length(1);
        back[0].id = kOperationMode;
        back[0].value <<= PsuedoOperationMode::PSEUDO_NORMAL_MODE;
        return slot.device.configure(back, results);
      });
      if (slot.status != 0) secondaryFailure("OE0091", slot.status, watch, results);
    });
  }

  // True once the device manager's shutdown returned after waiting for its devices.
  bool callShutdown(CResultsString& results) {
    // The idle check is made only when the PseudoCompositeDevice is still in play. If it fails,
    // its code goes to slot 0 and the shutdown is not called.
    if (slots_[1].status == 0) {
      results << CLogMsg::INF << "Verifing all Devices are IDLE.\n";
      if ((slots_[0].status = verifyDevicesIdle(results)) != 0) {
        LogErrorMessage(slots_[0].status, results);
        return false;
      }
    }
    results << CLogMsg::INF << "Call shutdown(). Delay 10 seconds.\n";
    // The device manager's own wait is measured, on a steady clock, never scaled.
    const auto started = std::chrono::steady_clock::now();
    const CommunicationWatch watch;
    if (const uint32_t code = deviceManager.shutdown(results)) {
      LogErrorMessage(code, results);
      // This code stands when the call went unanswered, and then no requirement gets a verdict. An
      // outright refusal replaces it with the call's own code below.
      slots_[0].status = Codes::kTestAborted;
      // A refusal is the device manager's answer: it did not shut down, nor release its devices,
      // nor leave the domain or the CORBA environment.
      if (CallJudgement::returnVerdict(code, watch, results) == CallJudgement::Verdict::Failed) {
        results << CLogMsg::ERR << "The DeviceManager refused to shut down.\n";
        for (const char* requirement : {"OE0501", "OE0502", "OE0503"})
          CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(watch));
        slots_[0].status = code;
      }
      return false;
    }
    // Set before the waiting time is judged: even a shutdown that returned too early has returned,
    // and the devices' mode is then not put back.
    shutdownReturned_ = true;
    shutdownCall_ = watch.calls();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    results << CLogMsg::INF << "Checking PseudoDevice delay time.\n";
    // Whole seconds are compared, with the rest cut off: 9999 ms gives 9 and fails, 10000 ms gives
    // 10 and passes.
    if (elapsed.count() / 1000 < kMinimumSeconds) {
      results << CLogMsg::ERR << "DeviceManager did not wait for the device to unregister.\n";
      slots_[0].status = Codes::kShutdownDidNotWait;
      return false;
    }
    return true;
  }

  // Checks three things in turn: the object no longer answers, the domain no longer lists it, and
  // the devices' reports are right. If the object still answers, the other two are not judged.
  void checkDeviceManagerGone(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF
            << "If DeviceManager is no longer available. Expect a CORBA exception\n";
    // What the shutdown left, as the calls after it show.
    const auto judged = [this](bool held, const CommunicationWatch& check) {
      return CallJudgement::verdictOf(held).restsOn(shutdownCall_).restsOn(check);
    };
    const CommunicationWatch polled;
    uint32_t code = 0;
    // Up to ten label calls, each after a pause, since the object may take a while to go. The
    // first call that fails ends the loop, and its code is judged below.
    for (int poll = 0; poll < kPolls && code == 0; ++poll) {
      PiloCommon::instance()->sleep(1000);
      std::string label;
      code = deviceManager.label(label, results);
    }
    if (code == 0) {
      results << CLogMsg::ERR
              << "DeviceManager is still available to the CORBA environment after shutdown.\n";
      slots_[0].status = Codes::kNotRemovedFromCorba;
      CallJudgement::report(results, "OE0503", judged(false, polled));
      return;
    }
    if (code == Codes::kObjectNotExist || code == Codes::kTransient) {
      results << CLogMsg::INF
              << "DeviceManager is unavailable to the CORBA environment after "
                 "shutdown.\n";
      CallJudgement::report(results, "OE0503", judged(true, polled));
    } else {
      // Only the two exceptions of an object that is gone say it is gone; the answer stays the
      // test's status unless a check fails.
      unjudged_ = code;
      results << CLogMsg::WRN
              << "The exception thrown was not CORBA TRANSIENT or OBJECT_NOT_EXIST.\n"
              << "This implies that the object may not have been cleanly removed from the "
                 "system.\n"
              << "A careful examination of the exception and why this particular one was thrown "
                 "may be prudent.\n";
    }

    results << CLogMsg::INF
            << "Verify the DeviceManager under test was removed from DomainManager's "
               "DeviceManagers attribute\n";
    bool listed = false;
    const CommunicationWatch listing;
    code = stillListed(deviceManagerId, listed, results);
    if (code != 0) {
      // The domain could not be asked, so OE0501 gets no verdict. The code goes to removal_ and
      // not to slot 0, where a nonzero status would make the loop below skip the PseudoDevice's
      // report.
      removal_ = code;
    } else if (listed) {
      CallJudgement::report(results, "OE0501", judged(false, listing));
      removal_ = Codes::kNotRemovedFromDomain;
    } else {
      CallJudgement::report(results, "OE0501", judged(true, listing));
    }

    results << CLogMsg::INF
            << "Process string port messages returned from the PseudoDevice and "
               "PseudoComponentDevice.\n";
    bool failed = false;
    for (unsigned i = 0; i < count_; ++i) {
      if (slots_[i].status != 0) continue;
      // The counter read before the shutdown is passed along, and the slot's status now becomes
      // the verdict on its report. A device that fails here is also passed over by
      // checkDevicesGone.
      slots_[i].status = analyzeShutdownStatus(i, slots_[i].releaseCounter, results);
      if (slots_[i].status == 0) continue;
      failed = true;
    }
    // Each device's report is one check; the requirement gets one verdict for them all. The
    // reports are what the station's pseudo devices saw the shutdown do to them.
    CallJudgement::report(results, "OE0502",
                          CallJudgement::verdictOf(!failed).restsOn(shutdownCall_));
  }

  // Whether the domain still lists the device manager: its object among deviceManagers (a
  // device manager that is gone cannot tell its identifier), or one answering its identifier.
  uint32_t stillListed(const std::string& deviceManagerId, bool& listed, CResultsString& results) {
    CF::DomainManager::DeviceManagerSequence_var managers;
    if (const uint32_t code = domainManager.deviceManagers(managers.out(), results)) return code;
    CF::DeviceManager_var underTest = deviceManager.getDeviceManager();
    // The nil test comes first because _is_equivalent cannot be called on a nil reference. The
    // loop stops at the first match.
    for (CORBA::ULong i = 0; i < managers->length() && !listed; ++i)
      listed = !CORBA::is_nil(managers[i]) && managers[i]->_is_equivalent(underTest.in());
    if (listed) return 0;
    DeviceManagerInterface sameIdentifier;
    // References that do not compare as equivalent may still denote the same object, so the
    // identifier is looked up as well before the device manager counts as removed.
    const uint32_t code = domainManager.findDeviceManager(deviceManagerId, sameIdentifier, results);
    listed = code == 0;
    // The condition groups as (listed || not found) ? 0 : code. Found gives 0 with listed true,
    // not found gives 0 with listed false, and any other failure returns its code, leaving the
    // question open.
    return listed || code == DomainManagerStatusTable::kDeviceManagerNotFound ? 0 : code;
  }

  // What this finds is only written; it changes no status and reports no requirement. Slots that
  // failed or were not counted are passed over.
  void checkDevicesGone(CResultsString& results) {
    for (unsigned i = 0; i < 2; ++i) {
      if (slots_[i].status != 0 || i >= count_) continue;
      results << CLogMsg::INF
              << "If PseudoDevice is no longer available. Expect a CORBA exception\n";
      std::string identifier;
      if (slots_[i].device.identifier(identifier, results) == 0)
        results << CLogMsg::WRN << "The PseudoDevice Server did not terminate.\n";
      else
        results << CLogMsg::INF << "The PseudoDevice Server was terminated.\n";
    }
  }

  Slot slots_[2];
  // How many slots, counted from index 0, the loops visit.
  unsigned count_ = 0;
  // The outcome of the domain check: a failed lookup's code, or kNotRemovedFromDomain. 0 when the
  // device manager was removed or the check was not reached.
  uint32_t removal_ = 0;
  uint32_t unjudged_ = 0;
  // The device manager's shutdown returned: its devices, released, keep no mode to put back.
  bool shutdownReturned_ = false;
  // The shutdown call the checks after it judge.
  VerdictBasis shutdownCall_;
  // Members are destroyed in reverse order, so reports_ and its mutex go before this port does.
  // The callback uses both, so it has to be cleared before the test is destroyed.
  station::Active<Kivo_StringSeqPushPort_i> stringPort_;
  // Guards reports_, which the ORB thread writes and the test thread reads.
  std::mutex reportsMutex_;
  Report reports_[2];
};

// Built during static initialization, which registers the test under this name with the
// requirements it reports as primary. SCA69, OE0091, OE0096 and OE0471 are reported as secondary
// ones and are not listed here.
const TestRegistrar<TestDeviceMgrShutdown> reg("DeviceManager shutdown",
                                               {"OE0501", "OE0502", "OE0503"});

}  // namespace
