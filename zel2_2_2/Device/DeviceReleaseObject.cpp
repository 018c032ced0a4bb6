// A released device passes from UNLOCKED through SHUTTING_DOWN to LOCKED with a StateChangeEvent
// for each step, and is gone afterwards: its object no longer answers, it has left its aggregate
// and its device manager, and a released parent takes its aggregate and children with it. The
// device stays released: the test runs only when the operator enables it.
#include <chrono>
#include <memory>
#include <vector>

#include "Core.h"
#include "Device/DcdMembers.h"
#include "wrappers/AggregateDeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DeviceStatusTable.h"
#include "StandardEvent.hh"
#include "support/ChannelListener.h"
#include "support/DeviceTestBase.h"
#include "wrappers/DeviceInterface.h"
#include "TestRegistrar.h"
#include "Utils/Wait.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceStatusTable;

const char* const kTestName = "Device releaseObject";

// What the release left, judged on the release and the calls of the check that looked.
void report(const char* requirement, bool passed, const VerdictBasis& released,
            const CommunicationWatch& check, CResultsString& results) {
  CallJudgement::report(results, requirement,
                        CallJudgement::verdictOf(passed).restsOn(released).restsOn(check));
}

enum class Gone { Yes, No, Unknown };

// Whether a released object is gone, asked of the object itself: _non_existent true,
// OBJECT_NOT_EXIST or TRANSIENT (a device's process that ended) say so; false, or any other answer,
// says it lives; a call that went otherwise unanswered tells nothing. What one of its operations
// raises is no answer to this: a live object may refuse its operations.
Gone objectGone(CORBA::Object_ptr object) {
  try {
    return object->_non_existent() ? Gone::Yes : Gone::No;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    CommunicationWatch::noteRaised();
    return Gone::Yes;
  } catch (const CORBA::TRANSIENT&) {
    CommunicationWatch::noteRaised();
    return Gone::Yes;
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::noteRaised();
    return CommunicationWatch::isUnanswered(raised) ? Gone::Unknown : Gone::No;
  }
}

void noVerdict(CResultsString& results) {
  results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
}

// Whether the sequence still holds the released device. A released device no longer answers its
// identifier, so it is looked for by its reference, which the sequence hands back as it was.
bool lists(const CF::DeviceSequence& devices, CF::Device_ptr released) {
  for (CORBA::ULong i = 0; i < devices.length(); ++i)
    if (!CORBA::is_nil(devices[i]) && devices[i]->_is_equivalent(released)) return true;
  return false;
}

// Whether the domain announced the removal of the device.
bool announcesRemoval(const std::vector<CORBA::Any>& events, const std::string& deviceId) {
  for (const CORBA::Any& event : events) {
    const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
    if ((event >>= removed) && removed != nullptr && deviceId == removed->sourceId.in())
      return true;
  }
  return false;
}

class DeviceReleaseObject : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", kTestName, "1.0", "Mar 2008", results);
    const uint32_t status = readParametersAndRun(params, results);
    ZelUtils::printTestBanner("End", kTestName, "1.0", "Mar 2008", results);
    return status;
  }

  uint32_t deviceReleaseObject(const std::string& deviceManagerId, const std::string& deviceId,
                               CResultsString& results) {
    const char* const operation = "DeviceReleaseObject::deviceReleaseObject";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    const uint32_t status = releaseAndCheck(deviceManagerId, deviceId, results);
    if (removals_) removals_->disconnect(results);
    unregisterFromIdmChannel(results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t readParametersAndRun(char* params, CResultsString& results) {
    std::string deviceManagerId;
    std::string deviceId;
    bool testEnable = false;
    if (getStringParameter(deviceManagerId, params) != 0)
      results << CLogMsg::ERR << "Error retrieving DeviceManager Identifier parameter \n";
    if (getStringParameter(deviceId, nullptr) != 0)
      results << CLogMsg::ERR << "Error retrieving Device Identifier parameter\n";
    if (const uint32_t status = getBoolParameter(testEnable, nullptr)) {
      results << CLogMsg::ERR << "Error retrieving testEnable parameter.\n";
      return status;
    }
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    // Releasing a device the operator did not let go of cannot be undone by the station.
    if (!testEnable) {
      results << CLogMsg::INF
              << "releaseObject test enable parameter was false: the Device is not released.\n";
      return 0;
    }
    return deviceReleaseObject(deviceManagerId, deviceId, results);
  }

  uint32_t releaseAndCheck(const std::string& deviceManagerId, const std::string& deviceId,
                           CResultsString& results) {
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    CF::AggregateDevice_var composite;
    const CommunicationWatch watch;
    const uint32_t read = device.compositeDevice(composite, results);
    CallJudgement::report(results, "OE0404", CallJudgement::returnVerdict(read, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (read != 0) {
      LogErrorMessage(read, results);
      results << CLogMsg::ERR << "Failed to access the AggregateDevice attribute of the Device.\n";
      return read;
    }
    // The aggregate that holds the device, which it must leave, and the aggregate it is itself,
    // whose devices go with it: a device may be either, both, or neither. One that names itself as
    // its compositeDevice is held by no other.
    AggregateDeviceInterface aggregate;
    CF::DeviceSequence_var members;
    const CF::Device_var self = device.getDevice();
    if (!CORBA::is_nil(composite) && !composite->_is_equivalent(self.in())) {
      results << CLogMsg::INF << "This is part of a CompositeDevice.\n";
      if (const uint32_t status = aggregate.initializeAggregateDevice(composite._retn(), results)) {
        LogErrorMessage(status, results);
        return status;
      }
      CF::DeviceSequence_var held;
      if (const uint32_t status = readMembers(aggregate, held, results)) {
        results << CLogMsg::ERR << "Failed to access the AggregateDevice devices sequence.\n";
        return status;
      }
      isChild_ = lists(held.in(), self.in());
      if (isChild_)
        results << CLogMsg::INF << "This Device found in the AggregateDevice devices sequence.\n"
                << "Aggregated Device should be removed from the sequence when it is released.\n";
      else
        results << CLogMsg::WRN << "This Device is not in the devices of the AggregateDevice it "
                                   "names as its compositeDevice: its leaving is not judged.\n";
    }
    if (const uint32_t status = readOwnMembers(self.in(), deviceId, members, results))
      return status;
    isParent_ = !CORBA::is_nil(ownAggregate_);
    if (isParent_)
      results << CLogMsg::INF << "This Device is an AggregateDevice of " << members->length()
              << " device(s).\n"
              << "The AggregateDevice object should not be valid after this Device is "
                 "released.\n";

    results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
    // Until the device is released, a way out puts its adminState back; a released device has
    // none to put back.
    bool released = false;
    PutBack putBack;
    if (const uint32_t status =
            changeAdminState(CF::Device::UNLOCKED, putBack, "Restoring the original adminState.\n",
                             results, &released))
      return status;
    if (const uint32_t status = registerWithIdmChannel(0, results)) return status;
    // The domain's announcement of the device's removal, which only its manager's forwarding of
    // the device's unregisterDevice makes, tells a device that left its manager from one that
    // did not, when the manager keeps listing it.
    removals_ = std::make_unique<ChannelListener>("ODM_Channel");
    if (removals_->connect(domainManager, results) != 0) removals_.reset();

    results << CLogMsg::INF << "Calling releaseObject on the device.\n";
    expectedFromState = StandardEvent::UNLOCKED;
    expectedToState = StandardEvent::SHUTTING_DOWN;
    const CommunicationWatch releaseWatch;
    const uint32_t releasing = device.releaseObject(results);
    // An unanswered release may still have been made: nothing is put back then either.
    released = releasing == 0 || releaseWatch.unanswered();
    if (releasing != 0) {
      LogErrorMessage(releasing, results);
      results << CLogMsg::ERR << "releaseObject on the device failed.\n";
      CallJudgement::report(results, "OE0076",
                            CallJudgement::returnVerdict(releasing, releaseWatch, results));
      return releasing;
    }

    results << CLogMsg::DBG << "The verify the Device transitions to SHUTTING_DOWN.\n";
    bool shuttingDown = false;
    released_ = releaseWatch.calls();
    StateChangeVerdicts verdicts;
    const CommunicationWatch firstWait;
    waitForStateChangeEvent(false, deviceId, released_, shuttingDown, verdicts, results);
    report("OE0419", shuttingDown, released_, firstWait, results);
    expectedFromState = StandardEvent::SHUTTING_DOWN;
    expectedToState = StandardEvent::LOCKED;
    const uint32_t secondWait =
        waitForStateChangeEvent(false, deviceId, released_, shuttingDown, verdicts, results);
    settleRelease(aggregate, members.in());
    uint32_t summary = 0;
    if (secondWait == 0) summary = checkUnusableAfterLocked(summary, results);
    if (isChild_) {
      if (const uint32_t status = checkLeftAggregate(aggregate, summary, results)) return status;
    }
    if (isParent_) summary = checkParentTookMembers(members.in(), summary, results);
    summary = checkUnregistered(deviceId, summary, results);
    summary = checkReleasedObject(summary, results);
    return secondWait != 0 ? secondWait : summary;
  }

  // The LOCKED event may come before the release is done: the device, its place in its manager's
  // list and its aggregate are looked at until each shows the release, for what is left of the
  // event wait's whole delay, the time a whole wait before the checks gave them. The looks judge
  // nothing; the checks after them do.
  void settleRelease(AggregateDeviceInterface& aggregate, const CF::DeviceSequence& members) {
    const CF::Device_var released = device.getDevice();
    const CF::DeviceManager_var manager = deviceManager.getDeviceManager();
    const CF::AggregateDevice_var composite = aggregate.getAggregateDevice();
    const CF::AggregateDevice_var own = CF::AggregateDevice::_duplicate(ownAggregate_.in());
    Wait::untilWithin(idmConsumer().wholeWaitLeft(), [&] {
      try {
        if (objectGone(released.in()) == Gone::No) return false;
        if (!CORBA::is_nil(manager)) {
          const CF::DeviceSequence_var registered = manager->registeredDevices();
          if (lists(registered.in(), released.in())) return false;
        }
        if (isChild_) {
          const CF::DeviceSequence_var now = composite->devices();
          if (lists(now.in(), released.in())) return false;
        }
        if (isParent_) {
          if (objectGone(own.in()) == Gone::No) return false;
          for (CORBA::ULong i = 0; i < members.length(); ++i)
            if (objectGone(members[i]) == Gone::No) return false;
        }
        return true;
      } catch (const CORBA::Exception&) {
        CommunicationWatch::noteRaised();
        return true;
      }
    });
  }

  uint32_t readMembers(AggregateDeviceInterface& aggregate, CF::DeviceSequence_var& members,
                       CResultsString& results) {
    const CommunicationWatch watch;
    const uint32_t status = aggregate.devices(members.out(), results);
    if (status != 0) {
      CallJudgement::report(results, "OE0459", CallJudgement::returnVerdict(status, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      LogErrorMessage(status, results);
    }
    return status;
  }

  uint32_t checkUnusableAfterLocked(uint32_t summary, CResultsString& results) {
    const CommunicationWatch check;
    std::string label;
    if (device.label(label, results) == 0) {
      results << CLogMsg::ERR
              << "The device is usable after the adminState transitioned to LOCKED.\n";
      report("OE0420", false, released_, check, results);
      return Codes::kUsableAfterRelease;
    }
    // A device that refused the read but still exists may not have been released cleanly.
    CF::Device_var released = device.getDevice();
    switch (objectGone(released.in())) {
      case Gone::Yes:
        results << CLogMsg::DBG << "The device is unavailable.\n";
        report("OE0420", true, released_, check, results);
        break;
      case Gone::No:
        results << CLogMsg::WRN << "The device refused the read, yet its object still exists.\n"
                << "This implies that the object may not have been cleanly removed from the "
                   "system.\n";
        break;
      case Gone::Unknown:
        noVerdict(results);
        break;
    }
    return summary;
  }

  uint32_t checkLeftAggregate(AggregateDeviceInterface& aggregate, uint32_t& summary,
                              CResultsString& results) {
    results << CLogMsg::INF
            << "Verify the Device was removed from the AggregateDevice devices sequence.\n";
    const CommunicationWatch check;
    CF::DeviceSequence_var now;
    if (const uint32_t status = readMembers(aggregate, now, results)) {
      results << CLogMsg::ERR
              << "Failed to access the AggregateDevice devices sequence, it should "
                 "still be a valid object.\n";
      return status;
    }
    CF::Device_var released = device.getDevice();
    if (!lists(now.in(), released.in())) {
      results << CLogMsg::INF
              << "This Device was removed from the AggregateDevice devices "
                 "sequence.\n";
      report("OE0421", true, released_, check, results);
      return 0;
    }
    results << CLogMsg::ERR
            << "This Device was not removed from the AggregateDevice devices sequence.\n";
    report("OE0421", false, released_, check, results);
    summary = Codes::kInAggregateAfterRelease;
    return 0;
  }

  // The device as an AggregateDevice of its own, and its devices: the members its DCD places and
  // those it lists, each once; nil when it is none. 0, or the code of a devices read the aggregate
  // refused or left unanswered.
  uint32_t readOwnMembers(CF::Device_ptr self, const std::string& deviceId,
                          CF::DeviceSequence_var& members, CResultsString& results) {
    members = new CF::DeviceSequence;
    try {
      ownAggregate_ = CF::AggregateDevice::_narrow(self);
    } catch (const CORBA::Exception& raised) {
      CommunicationWatch::noteRaised();
      results << CLogMsg::WRN << "Whether the Device aggregates devices is not known: asked, it "
                                 "answered "
              << raised._name() << "; what it takes with it is not judged.\n";
      return 0;
    }
    if (CORBA::is_nil(ownAggregate_)) return 0;
    AggregateDeviceInterface own;
    if (const uint32_t status =
            own.initializeAggregateDevice(CF::AggregateDevice::_duplicate(ownAggregate_), results)) {
      LogErrorMessage(status, results);
      return status;
    }
    if (const uint32_t status = readMembers(own, members, results)) {
      results << CLogMsg::ERR << "Failed to access the AggregateDevice devices sequence.\n";
      return status;
    }
    // The aggregate's answer is what the release is judged by, so it cannot be all that tells
    // which members go with it: members the DCD places that cannot be found leave OE0418 unpassed.
    std::vector<CF::Device_var> placed;
    membersUnknown_ =
        dcd_members::find(deviceManager, domainManager, deviceId, placed, results) != 0;
    // An aggregate that lists itself is not its own member: its release is judged as the device's.
    CF::DeviceSequence_var others = new CF::DeviceSequence;
    const auto add = [&](CF::Device_ptr member) {
      if (!CORBA::is_nil(member) && member->_is_equivalent(self)) return;
      for (CORBA::ULong i = 0; i < others->length(); ++i)
        if (!CORBA::is_nil(member) && !CORBA::is_nil(others[i]) &&
            others[i]->_is_equivalent(member))
          return;
      others->length(others->length() + 1);
      others[others->length() - 1] = CF::Device::_duplicate(member);
    };
    for (const CF::Device_var& member : placed) add(member.in());
    for (CORBA::ULong i = 0; i < members->length(); ++i) add(members[i]);
    members = others;
    return 0;
  }

  uint32_t checkParentTookMembers(const CF::DeviceSequence& members, uint32_t summary,
                                  CResultsString& results) {
    const CommunicationWatch check;
    uint32_t parentStatus = 0;
    bool judged = true;
    results << CLogMsg::INF << "Verify the AggregateDevice object is no longer valid.\n";
    const Gone aggregateGone = objectGone(ownAggregate_.in());
    if (aggregateGone == Gone::Yes) {
      results << CLogMsg::DBG << "AggregateDevice object is no longer valid.\n";
    } else if (aggregateGone == Gone::No) {
      results << CLogMsg::ERR
              << "The AggregateDevice object is usable after it should have been released.\n";
      parentStatus = Codes::kAggregateUsableAfterRelease;
    } else {
      noVerdict(results);
      judged = false;
    }
    results << CLogMsg::INF << "Verify the aggregated Device objects are no longer valid.\n";
    for (CORBA::ULong i = 0; i < members.length(); ++i) {
      const Gone memberGone = objectGone(members[i]);
      if (memberGone == Gone::Yes) {
        results << CLogMsg::DBG << "Aggregated Device object is no longer valid.\n";
      } else if (memberGone == Gone::No) {
        results << CLogMsg::ERR << "The aggregated Device object " << i + 1
                << " of the sequence is usable after it should have been released.\n";
        parentStatus = Codes::kAggregateUsableAfterRelease;
      } else {
        noVerdict(results);
        judged = false;
      }
    }
    if (parentStatus != 0)
      report("OE0418", false, released_, check, results);
    else if (judged && !membersUnknown_)
      report("OE0418", true, released_, check, results);
    return summary != 0 ? summary : parentStatus;
  }

  uint32_t checkUnregistered(const std::string& deviceId, uint32_t summary,
                             CResultsString& results) {
    const CommunicationWatch check;
    CF::DeviceSequence_var registered;
    // A device manager that does not answer says nothing of the device.
    if (deviceManager.registeredDevices(registered.out(), results) != 0) return summary;
    CF::Device_var released = device.getDevice();
    if (!lists(registered.in(), released.in())) {
      results << CLogMsg::INF
              << "This Device was removed from the DeviceManager's registeredDevices sequence.\n";
      report("OE0422", true, released_, check, results);
      return summary;
    }
    const auto removed = [&](const std::vector<CORBA::Any>& events) {
      return announcesRemoval(events, deviceId);
    };
    if (removals_ && removals_->consumer().holds(removed)) {
      results << CLogMsg::ERR << "The DeviceManager's registeredDevices still lists the Device "
              << deviceId << ", yet the domain announced its removal (ObjectRemoved on "
              << "ODM_Channel): the Device unregistered, and the list that keeps it is charged, "
                 "not the release.\n";
      CallJudgement::report(results, "OE0471",
                            CallJudgement::Verdict::Failed.restsOn(released_).restsOn(check),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return summary != 0 ? summary : DeviceManagerStatusTable::kDeadDeviceListed;
    }
    results << CLogMsg::ERR
            << "This Device was not removed from the DeviceManager's registeredDevices sequence.\n";
    report("OE0422", false, released_, check, results);
    return Codes::kRegisteredAfterRelease;
  }

  uint32_t checkReleasedObject(uint32_t summary, CResultsString& results) {
    const CommunicationWatch check;
    const CF::Device_var released = device.getDevice();
    switch (objectGone(released.in())) {
      case Gone::Yes:
        results << CLogMsg::DBG << "The Device is unavailable.\n";
        report("OE0076", true, released_, check, results);
        return summary;
      case Gone::No:
        results << CLogMsg::ERR << "The Device object is usable after it was released.\n";
        report("OE0076", false, released_, check, results);
        return Codes::kUsableAfterRelease;
      case Gone::Unknown:
        noVerdict(results);
        break;
    }
    return summary;
  }

  // The release the checks after it judge.
  VerdictBasis released_;
  bool isChild_ = false;
  bool isParent_ = false;
  // Whether some member the DCD places could not be found.
  bool membersUnknown_ = false;
  CF::AggregateDevice_var ownAggregate_;
  // The station's own consumer on ODM_Channel from before the release; none when it could not be
  // connected.
  std::unique_ptr<ChannelListener> removals_;
};

const TestRegistrar<DeviceReleaseObject> reg(kTestName, {"OE0076", "OE0418", "OE0419", "OE0420",
                                                         "OE0421", "OE0422"});

}  // namespace
