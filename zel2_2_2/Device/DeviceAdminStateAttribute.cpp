// A device's adminState takes what it is set to, ignores a command to SHUTTING_DOWN, passes
// through SHUTTING_DOWN on its way from UNLOCKED to LOCKED while the devices of its aggregate are
// LOCKED, and every change is published on "IDM_Channel" as a StateChangeEvent of the device.
// The device goes through two changes (locked and unlocked, or unlocked and locked) and is set
// back to the state it had.
#include <map>
#include <memory>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "Device/AggregateLockWatch.h"
#include "Device/DcdMembers.h"
#include "wrappers/AggregateDeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/Wait.h"
#include "idl/KivoEvent_PushConsumer_i.h"

namespace {

using Codes = DeviceStatusTable;

const uint32_t kDefaultDelaySeconds = 10;
// The aggregate levels visited below the device; a deeper one is not looked into.
const int kMaxAggregateLevel = 4;

// The verdicts of one state change, and of the run.
struct Verdicts {
  CLogMsg::EReqStatus oe0386 = CLogMsg::UNTESTED;
  CLogMsg::EReqStatus oe0387 = CLogMsg::UNTESTED;
  CLogMsg::EReqStatus oe0388 = CLogMsg::UNTESTED;
  DeviceTestBase::StateChangeVerdicts events;

  void merge(const Verdicts& other) {
    mergeTestResult(oe0386, other.oe0386);
    mergeTestResult(oe0387, other.oe0387);
    mergeTestResult(oe0388, other.oe0388);
    mergeEvents(events, other.events);
  }
  static void mergeEvents(DeviceTestBase::StateChangeVerdicts& into,
                          const DeviceTestBase::StateChangeVerdicts& other) {
    mergeTestResult(into.event, other.event);
    mergeTestResult(into.producerId, other.producerId);
    mergeTestResult(into.sourceId, other.sourceId);
    mergeTestResult(into.category, other.category);
    mergeTestResult(into.fromState, other.fromState);
    mergeTestResult(into.toState, other.toState);
  }
};

// A verdict the run has not judged stays out of the merge of the run.
void mergeJudged(CLogMsg::EReqStatus& run, CLogMsg::EReqStatus cycle, bool& judged) {
  if (cycle == CLogMsg::UNTESTED) return;
  run = judged ? (run == CLogMsg::FAILED || cycle == CLogMsg::FAILED ? CLogMsg::FAILED
                                                                     : CLogMsg::PASSED)
               : cycle;
  judged = true;
}

class DeviceAdminStateAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    readDeviceIdentifiers(params, deviceManagerId, deviceId,
                          "Error retrieving DeviceManager Identifier parameter \n",
                          "Error retrieving Device Identifier parameter\n", results);
    if (getIntegerParameter(&delaySeconds, nullptr) != 0) {
      delaySeconds = kDefaultDelaySeconds;
      results << CLogMsg::DBG << "Failed to get Kivo Delay parameter, using " << delaySeconds
              << " as the amount of seconds to delay for this test.\n";
    }
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters in list\n", results))
      return status;
    idmConsumer().setDelay(delaySeconds);
    const uint32_t status = deviceAdminStateAttribute(deviceManagerId, deviceId, results);
    unregisterFromIdmChannel(results);
    return status;
  }

  uint32_t deviceAdminStateAttribute(const std::string& deviceManagerId,
                                     const std::string& deviceId, CResultsString& results) {
    results << CLogMsg::INF << "Finding Device to test.\n";
    const CommunicationWatch search;
    if (const uint32_t status = findTestObjects(deviceManagerId, deviceId, results)) {
      LogErrorMessage(whyNotFound(status, deviceId, search, results), results);
      results << CLogMsg::ERR << "The Device to test was not found.\n";
      return Codes::kTestAborted;
    }
    results << CLogMsg::INF << "Testing the Device AdminState Attribute.\n";
    if (const uint32_t status = registerWithIdmChannel(delaySeconds, results)) return status;
    // Members the DCD places that cannot be looked at leave OE0388 without a pass.
    if (dcd_members::find(deviceManager, domainManager, deviceId, dcdMembers_, results) != 0)
      childrenUnjudged_ = true;

    results << CLogMsg::INF << "Acquire the Device's adminState.\n";
    if (const uint32_t status = readAdminState(currentAdminState, results)) {
      CLogMsg::EReqStatus ignored;
      if (readAnswered_) fail("OE0386", ignored, lastRead_, results);
      return status;
    }
    const CF::Device::AdminType starting = currentAdminState;
    // Whatever happens below, the device ends in the state it was found in.
    PutBack putBack;
    if (starting != CF::Device::SHUTTING_DOWN)
      putBack.add([&] {
        results << CLogMsg::INF << "Restore original adminState." << endl;
        const CommunicationWatch watch;
        const uint32_t restored = device.setAdminState(starting, results);
        if (restored != 0)
          results << CLogMsg::WRN << "The Device's adminState could not be set back to "
                  << starting << ": it may stay as the test left it.\n";
        return confirmAdminStatePutBack(starting, restored, watch, results) ? 0u : restored;
      });

    Verdicts first;
    Verdicts second;
    uint32_t status = runStateChangeCycle(deviceId, first, results);
    Verdicts run = first;
    // The second change starts from the state the first read back. A device that did not show
    // the first change is in a state the test has not seen: a set from there may change nothing,
    // and its events would prove nothing either way.
    if (currentAdminState != starting) {
      const uint32_t secondStatus = runStateChangeCycle(deviceId, second, results);
      if (status == 0) status = secondStatus;
      run.merge(second);
    } else {
      results << CLogMsg::INF << "The first change was not read back: no second change is made.\n";
    }
    // A cycle that only unlocked has no SHUTTING_DOWN step to judge.
    bool judged = false;
    run.oe0388 = CLogMsg::UNTESTED;
    mergeJudged(run.oe0388, first.oe0388, judged);
    mergeJudged(run.oe0388, second.oe0388, judged);

    const uint32_t ignoreStatus = checkShuttingDownIgnored(run, results);
    if (status == 0) status = ignoreStatus;
    reportPasses(run, results);
    putBack.now();
    return status;
  }

 private:
  // A failure is reported where it arises, once for the run, on the calls it was judged from.
  void fail(const char* requirement, CLogMsg::EReqStatus& verdict, const VerdictBasis& basis,
            CResultsString& results) {
    verdict = CLogMsg::FAILED;
    basisOf(requirement).add(basis);
    reportFailedOnce(requirement, basis, results);
  }
  // A check that held, on the calls it was judged from; its pass goes out at the end of the run.
  void pass(const char* requirement, CLogMsg::EReqStatus& verdict, const VerdictBasis& basis) {
    if (verdict != CLogMsg::FAILED) verdict = CLogMsg::PASSED;
    basisOf(requirement).add(basis);
  }
  VerdictBasis& basisOf(const std::string& requirement) { return bases_[requirement]; }

  uint32_t runStateChangeCycle(const std::string& deviceId, Verdicts& verdicts,
                               CResultsString& results) {
    aggregateLevel = 0;
    verdicts = Verdicts();
    if (currentAdminState != CF::Device::LOCKED && currentAdminState != CF::Device::UNLOCKED &&
        currentAdminState != CF::Device::SHUTTING_DOWN) {
      results << CLogMsg::ERR << "The adminState is invalid.\n";
      fail("OE0386", verdicts.oe0386, lastRead_, results);
      idmConsumer().clearEvents();
      return Codes::kAdminStateInvalid;
    }
    idmConsumer().clearEvents();
    // An aggregate set to LOCKED is watched while the set is under way: its members must be
    // LOCKED the moment it shows LOCKED, which a read after the set returns cannot tell.
    lockWatch_.reset();
    if (currentAdminState == CF::Device::UNLOCKED) lockWatch_ = watchAggregateLock(deviceId, results);
    const CommunicationWatch setWatch;
    if (const uint32_t status = toggleAdminState(results)) {
      LogErrorMessage(status, results);
      results << CLogMsg::ERR << "The Device did not take the adminState it was set to.\n";
      if (CallJudgement::returnVerdict(status, setWatch, results) ==
          CallJudgement::Verdict::Failed) {
        fail("OE0386", verdicts.oe0386, setWatch.calls(), results);
        fail("OE0387", verdicts.oe0387, setWatch.calls(), results);
      }
      return status;
    }
    // The events and the aggregate's members are judged as what the set made the device do.
    setBasis_ = setWatch.calls();

    bool shuttingDown = false;
    uint32_t waitStatus =
        waitForStateChangeEvent(true, deviceId, setBasis_, shuttingDown, verdicts.events, results);
    eventBasis_.add(setBasis_);
    uint32_t childStatus = 0;
    uint32_t noShuttingDown = 0;
    if (shuttingDown) {
      pass("OE0388", verdicts.oe0388, setBasis_);
      const std::string label = getDeviceLabel(device, results);
      results << CLogMsg::INF << "Device, " << label << ", should remain at SHUTTING_DOWN \n"
              << "until any children are LOCKED." << endl;
      if (lockWatch_ && !lockWatch_->awaitSighting(idmConsumer().wholeWaitLeft())) {
        results << CLogMsg::INF << "The aggregate " << label
                << " was not seen LOCKED while it was watched: its members are judged by the "
                   "reads below only.\n";
        lockWatch_.reset();
      }
      childStatus = verifyChildrenLocked(device, verdicts.oe0388, results);
      // Children that could not be looked at leave OE0388 without a pass for the whole run.
      if (childStatus != 0 && verdicts.oe0388 != CLogMsg::FAILED) childrenUnjudged_ = true;
      if (childStatus != 0)
        results << CLogMsg::ERR << "Failed to verify that children were LOCKED." << endl;
      else
        results << CLogMsg::DBG << "Device, " << label
                << ", can go to LOCKED, if it hasn't already.\n"
                << "If it had children, they are now LOCKED." << endl;
      expectedFromState = StandardEvent::SHUTTING_DOWN;
      expectedToState = StandardEvent::LOCKED;
      StateChangeVerdicts locked;
      waitStatus =
          waitForStateChangeEvent(true, deviceId, setBasis_, shuttingDown, locked, results);
      Verdicts::mergeEvents(verdicts.events, locked);
    } else if (currentAdminState == CF::Device::UNLOCKED) {
      noShuttingDown = Codes::kNoShuttingDownEvent;
      LogErrorMessage(noShuttingDown, results);
      fail("OE0388", verdicts.oe0388, setBasis_, results);
    }

    lockWatch_.reset();
    CF::Device::AdminType now = currentAdminState;
    settleAdminState(device.getDevice(),
                     currentAdminState == CF::Device::LOCKED ? CF::Device::UNLOCKED
                                                             : CF::Device::LOCKED,
                     results);
    if (const uint32_t read = readAdminState(now, results)) {
      if (readAnswered_) fail("OE0386", verdicts.oe0386, lastRead_, results);
      return read;
    }
    // The set, and the read that shows what it did.
    VerdictBasis setAndRead = setBasis_;
    setAndRead.add(lastRead_);
    // The read after the wait shows the state the set asked for, not merely another one: a
    // device that moved on to a state nobody asked for did not take what it was set to.
    if (now != setTo_) {
      LogErrorMessage(Codes::kAdminStateNotSet, results);
      if (now != currentAdminState)
        results << CLogMsg::ERR << "The Device's adminState read " << adminStateText(now)
                << " after it was set to " << adminStateText(setTo_) << ".\n";
      fail("OE0386", verdicts.oe0386, setAndRead, results);
      fail("OE0387", verdicts.oe0387, setAndRead, results);
      return Codes::kAdminStateNotSet;
    }
    pass("OE0386", verdicts.oe0386, setAndRead);
    pass("OE0387", verdicts.oe0387, setAndRead);
    currentAdminState = now;
    if (childStatus != 0) return childStatus;
    if (waitStatus != 0) return waitStatus;
    return noShuttingDown;
  }

  // Sets the state the device is not in and expects the event of that change; a device at
  // SHUTTING_DOWN is left to get where it is going.
  uint32_t toggleAdminState(CResultsString& results) {
    switch (currentAdminState) {
      case CF::Device::LOCKED:
        setTo_ = CF::Device::UNLOCKED;
        results << CLogMsg::INF << "Set adminState to UNLOCKED.\n";
        expectedFromState = StandardEvent::LOCKED;
        expectedToState = StandardEvent::UNLOCKED;
        return device.setAdminState(CF::Device::UNLOCKED, results);
      case CF::Device::UNLOCKED:
        setTo_ = CF::Device::LOCKED;
        results << CLogMsg::INF
                << "Set adminState to LOCKED, expecting SHUTTING_DOWN transition "
                   "before LOCKED.\n";
        expectedFromState = StandardEvent::UNLOCKED;
        expectedToState = StandardEvent::SHUTTING_DOWN;
        return device.setAdminState(CF::Device::LOCKED, results);
      default:
        setTo_ = CF::Device::LOCKED;
        expectedFromState = StandardEvent::SHUTTING_DOWN;
        expectedToState = StandardEvent::LOCKED;
        return 0;
    }
  }

  // Every device the given device aggregates (its own AggregateDevice's devices, when it is one,
  // and for the device under test the members its DCD places) is LOCKED, and so on below each of
  // them, to kMaxAggregateLevel levels over the whole cycle. The devices beside it in an aggregate
  // that holds it are not its children: their states are their own.
  uint32_t verifyChildrenLocked(DeviceInterface& parent, CLogMsg::EReqStatus& oe0388,
                                CResultsString& results) {
    const std::string label = getDeviceLabel(parent, results);
    results << CLogMsg::INF << "Is the Device " << label << " an AggregateDevice of its own?"
            << endl;
    const CF::Device_var of = parent.getDevice();
    CF::AggregateDevice_var aggregate;
    try {
      // The device under test was asked already, before it was set to LOCKED: its type does not
      // change with its state.
      if (aggregateLevel == 0 && typeKnown_)
        aggregate = CF::AggregateDevice::_duplicate(ownAggregate_.in());
      else
        aggregate = CF::AggregateDevice::_narrow(of.in());
    } catch (const CORBA::Exception& raised) {
      CommunicationWatch::noteRaised();
      results << CLogMsg::WRN << "Whether the Device " << label
              << " aggregates devices is not known: asked (is_a), it answered " << raised._name()
              << ".\n";
      return CommunicationWatch::isUnanswered(raised) ? kCoreSystemException
                                                      : Codes::kAggregateNotInitialized;
    }
    const std::vector<CF::Device_var> none;
    const std::vector<CF::Device_var>& placed = aggregateLevel == 0 ? dcdMembers_ : none;
    if (CORBA::is_nil(aggregate) && placed.empty()) {
      results << CLogMsg::INF << "The Device " << label
              << " aggregates no devices, so there are NO children to process." << endl;
      return 0;
    }
    ++aggregateLevel;
    results << CLogMsg::DBG << "Have reached level " << aggregateLevel << " of Aggregate Devices."
            << endl;
    uint32_t status = 0;
    if (aggregateLevel >= kMaxAggregateLevel) {
      results << CLogMsg::DBG << "Nested level of Aggregate Devices has reached "
              << kMaxAggregateLevel << "." << endl;
      results << CLogMsg::INF << "Not processing any further Aggregate Devices." << endl;
    } else {
      status = verifyMembersLocked(aggregate._retn(), placed, oe0388, results);
    }
    results << CLogMsg::DBG << "Am leaving level " << aggregateLevel << " of Aggregate Devices."
            << endl;
    --aggregateLevel;
    return status;
  }

  // The members are those the DCD places and those the aggregate lists, each once.
  uint32_t verifyMembersLocked(CF::AggregateDevice_var composite,
                               const std::vector<CF::Device_var>& placed,
                               CLogMsg::EReqStatus& oe0388, CResultsString& results) {
    std::vector<CF::Device_var> members = placed;
    if (!CORBA::is_nil(composite)) {
      results << CLogMsg::DBG << "Narrowing to a CF::AggregateDevice was successful." << endl;
      AggregateDeviceInterface aggregate;
      if (const uint32_t status = aggregate.initializeAggregateDevice(composite._retn(), results)) {
        results << CLogMsg::ERR << "Unable to initialize AggregateDevice interface" << endl;
        LogErrorMessage(status, results);
        return Codes::kAggregateNotInitialized;
      }
      results << CLogMsg::INF << "Get the AggregateDevice's Device sequence." << endl;
      CF::DeviceSequence_var listed;
      if (const uint32_t status = aggregate.devices(listed.out(), results)) {
        LogErrorMessage(status, results);
        results << CLogMsg::ERR
                << "A seemingly valid AggregateDevice failed to produce a sequence of devices."
                << endl;
        return Codes::kAggregateDevicesUnreadable;
      }
      addListed(members, listed.in());
      results << CLogMsg::INF << "Uninitialize the AggregateDeviceInterface." << endl;
      aggregate.uninitialize(results);
    }
    results << CLogMsg::INF << "Loop thru the Device sequence." << endl;
    uint32_t status = 0;
    for (std::size_t i = 0; i < members.size() && status == 0; ++i) {
      results << CLogMsg::INF << "Initialize interface for item " << i + 1 << " of the sequence."
              << endl;
      DeviceInterface member;
      if ((status = member.initializeInterface(CF::Device::_duplicate(members[i]), results)) != 0)
        continue;
      std::string name;
      if (member.label(name, results) != 0) name = "Item # " + std::to_string(i + 1);
      results << CLogMsg::INF << "Verify " << name << " of the Device sequence is LOCKED." << endl;
      status = verifyChildrenLocked(member, oe0388, results);
      if (status == 0) status = verifyMemberLocked(member, name, oe0388, results);
      results << CLogMsg::INF << "Uninitialize interface for device " << name << " of the sequence."
              << endl;
      member.uninitialize(results);
    }
    return status;
  }

  // The listed devices not among members yet, appended in their order; a nil one is left out.
  static void addListed(std::vector<CF::Device_var>& members, const CF::DeviceSequence& listed) {
    for (CORBA::ULong i = 0; i < listed.length(); ++i) {
      if (CORBA::is_nil(listed[i])) continue;
      bool known = false;
      for (const CF::Device_var& member : members)
        known = known || member->_is_equivalent(listed[i]);
      if (!known) members.push_back(CF::Device::_duplicate(listed[i]));
    }
  }

  // A member is LOCKED when its adminState reads so, or when its own StateChangeEvent to LOCKED
  // came while its attribute still lags behind: the lag, and a read the member refuses, are the
  // member's own, not the aggregate's.
  uint32_t verifyMemberLocked(DeviceInterface& member, const std::string& name,
                              CLogMsg::EReqStatus& oe0388, CResultsString& results) {
    results << CLogMsg::INF << "Is the Device, " << name << ", of the Device sequence LOCKED?"
            << endl;
    CF::Device::AdminType state = CF::Device::LOCKED;
    settleAdminState(member.getDevice(), CF::Device::LOCKED, results);
    // A member not LOCKED when the aggregate was fails it; the reads below still say how it ends.
    // Judged after the look above, which gives the member's own event time to arrive.
    bool lagSaid = false;
    const bool lockedFirst =
        aggregateLevel != 1 || lockedWhenAggregateWas(member, name, oe0388, lagSaid, results);
    const CommunicationWatch watch;
    const uint32_t read = member.adminState(state, results);
    if (read != 0 && !CallJudgement::answered(read, watch)) {
      results << CLogMsg::ERR << "Call to find adminState failed."
              << " The adminState of the child device, " << name << ", is unknown." << endl;
      return read;
    }
    VerdictBasis memberBasis = setBasis_;
    memberBasis.add(watch.calls());
    if (read == 0 && state == CF::Device::LOCKED) {
      pass("OE0388", oe0388, memberBasis);
      results << CLogMsg::INF << "adminState attribute for item " << name
              << " of the Device sequence IS locked." << endl;
      return lockedFirst ? 0 : Codes::kChildNotLocked;
    }
    if (sentLockedEvent(member)) {
      if (lagSaid || !lockedFirst) {
        pass("OE0388", oe0388, memberBasis);
        return lockedFirst ? 0 : Codes::kChildNotLocked;
      }
      results << CLogMsg::WRN << "The Device " << name
              << " sent its StateChangeEvent to LOCKED, but its adminState attribute still reads "
              << (read == 0 ? adminStateText(state) : std::string("nothing (the read was refused)"))
              << ": its own lag, not the aggregate's." << endl;
      pass("OE0388", oe0388, memberBasis);
      return 0;
    }
    if (read != 0) {
      results << CLogMsg::WRN << "Call to find adminState failed."
              << " The adminState of the child device, " << name
              << ", is unknown: its refusal is its own, and no verdict rests on it." << endl;
      return Codes::kAdminStateTimeout;
    }
    results << CLogMsg::ERR << "adminState attribute for item " << name
            << " of the Device sequence IS NOT locked." << endl;
    fail("OE0388", oe0388, memberBasis, results);
    return Codes::kChildNotLocked;
  }

  // The aggregate's own devices, the members its DCD places and those it lists before the change,
  // watched while it is set to LOCKED; none when the device aggregates nothing or its devices
  // cannot be read (the reads after the change then judge alone).
  std::unique_ptr<AggregateLockWatch> watchAggregateLock(const std::string& deviceId,
                                                         CResultsString& results) {
    const CF::Device_var of = device.getDevice();
    CF::AggregateDevice_var aggregate;
    try {
      aggregate = CF::AggregateDevice::_narrow(of.in());
    } catch (const CORBA::Exception& raised) {
      CommunicationWatch::noteRaised();
      CallJudgement::warnPassedOver(results,
                                    "The watch of the Device's members while it is set to LOCKED",
                                    "type (is_a)", CallJudgement::answerOf(raised));
      return nullptr;
    }
    ownAggregate_ = CF::AggregateDevice::_duplicate(aggregate.in());
    typeKnown_ = true;
    if (CORBA::is_nil(aggregate)) return nullptr;
    AggregateDeviceInterface aggregateInterface;
    CF::DeviceSequence_var listed;
    if (aggregateInterface.initializeAggregateDevice(aggregate._retn(), results) != 0 ||
        aggregateInterface.devices(listed.out(), results) != 0) {
      results << CLogMsg::WRN << "The aggregate's devices could not be read before it was set to "
              << "LOCKED: whether they were LOCKED when it was is not looked at.\n";
      return nullptr;
    }
    std::vector<CF::Device_var> candidates = dcdMembers_;
    addListed(candidates, listed.in());
    std::vector<AggregateLockWatch::Member> members;
    for (const CF::Device_var& candidate : candidates) {
      DeviceInterface listedMember;
      std::string identifier;
      if (listedMember.initializeInterface(CF::Device::_duplicate(candidate), results) != 0 ||
          listedMember.identifier(identifier, results) != 0 || identifier == deviceId)
        continue;
      AggregateLockWatch::Member member;
      member.device = CF::Device::_duplicate(candidate);
      member.identifier = identifier;
      members.push_back(member);
    }
    results << CLogMsg::DBG << "Watching the aggregate's " << members.size()
            << " devices for the moment it shows LOCKED.\n";
    return std::make_unique<AggregateLockWatch>(of.in(), deviceId, std::move(members),
                                                idmConsumer());
  }

  // A member of the aggregate must have been LOCKED (its attribute, or its own event to LOCKED)
  // the moment the aggregate was seen LOCKED. A read then that went unanswered, or that the member
  // refused, is its own and judges nothing here. lagSaid: a WRN line said the member's attribute
  // lagged behind its event then.
  bool lockedWhenAggregateWas(DeviceInterface& member, const std::string& name,
                              CLogMsg::EReqStatus& oe0388, bool& lagSaid,
                              CResultsString& results) {
    if (!lockWatch_) return true;
    std::string identifier;
    CResultsString quiet;
    if (member.identifier(identifier, quiet) != 0) return true;
    AggregateLockWatch::Member seen;
    if (!lockWatch_->member(identifier, seen)) return true;
    results << CLogMsg::DBG << "When the aggregate was seen LOCKED (" << lockWatch_->seenBy()
            << "), the adminState of its device " << name << " read "
            << (seen.answered ? adminStateText(seen.state) : "nothing: " + seen.raised) << ".\n";
    if (!seen.answered || seen.state == CF::Device::LOCKED) return true;
    if (seen.sentLocked) {
      results << CLogMsg::WRN << "The Device " << name
              << " sent its StateChangeEvent to LOCKED, but its adminState attribute still reads "
              << adminStateText(seen.state) << ": its own lag, not the aggregate's." << endl;
      lagSaid = true;
      return true;
    }
    results << CLogMsg::ERR << "When the aggregate was seen LOCKED (" << lockWatch_->seenBy()
            << "), the adminState of its device " << name << " read "
            << adminStateText(seen.state)
            << ", and its StateChangeEvent to LOCKED did not come ahead of the aggregate's: the "
               "aggregate went to LOCKED before its member."
            << endl;
    // The watch's reads run on a thread of their own: the set they watched is what is judged.
    fail("OE0388", oe0388, setBasis_, results);
    return false;
  }

  // Whether the member's own StateChangeEvent to LOCKED came in this cycle.
  bool sentLockedEvent(DeviceInterface& member) {
    CResultsString quiet;
    std::string identifier;
    if (member.identifier(identifier, quiet) != 0) return false;
    return idmConsumer().holds([&](const std::vector<CORBA::Any>& stored) {
      for (const CORBA::Any& any : stored) {
        const StandardEvent::StateChangeEventType* event = nullptr;
        if ((any >>= event) && identifier == event->sourceId.in() &&
            event->stateChangeCategory == StandardEvent::ADMINISTRATIVE_STATE_EVENT &&
            event->stateChangeTo == StandardEvent::LOCKED)
          return true;
      }
      return false;
    });
  }

  static std::string adminStateText(CF::Device::AdminType state) {
    switch (state) {
      case CF::Device::LOCKED:
        return "LOCKED";
      case CF::Device::UNLOCKED:
        return "UNLOCKED";
      default:
        return "SHUTTING_DOWN";
    }
  }

  uint32_t checkShuttingDownIgnored(Verdicts& run, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify the adminState correctly ignores a command to SHUTTING_DOWN state" << endl;
    // The state the command must leave as it is, as the device shows it: a set it answered with an
    // exception may have changed it all the same, and one on its way to LOCKED gets there first.
    CF::Device::AdminType before = currentAdminState;
    uint32_t read = readAdminState(before, results);
    if (read == 0 && before == CF::Device::SHUTTING_DOWN) {
      settleAdminState(device.getDevice(), CF::Device::LOCKED, results);
      read = readAdminState(before, results);
    }
    if (read != 0) {
      if (readAnswered_) fail("OE0386", run.oe0386, lastRead_, results);
      if (run.oe0387 != CLogMsg::FAILED) run.oe0387 = CLogMsg::UNTESTED;
      return read;
    }
    const CommunicationWatch watch;
    if (const uint32_t status = device.setAdminState(CF::Device::SHUTTING_DOWN, results)) {
      LogErrorMessage(status, results);
      // A refusal is an answer, and not the ignoring asked for; silence leaves the step unjudged.
      if (CallJudgement::returnVerdict(status, watch, results) == CallJudgement::Verdict::Failed) {
        results << CLogMsg::ERR << "The adminState refused the command to SHUTTING_DOWN state"
                << endl;
        fail("OE0387", run.oe0387, watch.calls(), results);
      } else if (run.oe0387 != CLogMsg::FAILED) {
        run.oe0387 = CLogMsg::UNTESTED;
      }
      return status;
    }
    CF::Device::AdminType state = before;
    if (const uint32_t status = readAdminState(state, results)) {
      if (readAnswered_) fail("OE0386", run.oe0386, lastRead_, results);
      if (run.oe0387 != CLogMsg::FAILED) run.oe0387 = CLogMsg::UNTESTED;
      return status;
    }
    if (state != before || state == CF::Device::SHUTTING_DOWN) {
      results << CLogMsg::ERR << "The adminState did not ignore command to SHUTTING_DOWN state"
              << endl;
      results << CLogMsg::ERR << "The adminState read before the command was ";
      results << before << "; after it, ";
      results << state << ".\n";
      fail("OE0387", run.oe0387, watch.calls(), results);
      return Codes::kShuttingDownNotIgnored;
    }
    results << CLogMsg::DBG << "The adminState correctly ignored command to SHUTTING_DOWN state"
            << endl;
    mergeTestResult(run.oe0387, CLogMsg::PASSED);
    basisOf("OE0387").add(watch.calls());
    return 0;
  }

  // The FAILED verdicts went out where they arose; the passes go out once, for the whole run.
  void reportPasses(const Verdicts& run, CResultsString& results) {
    const struct {
      const char* requirement;
      CLogMsg::EReqStatus verdict;
    } passes[] = {{"OE0386", run.oe0386},
                  {"OE0387", run.oe0387},
                  {"OE0388", run.oe0388},
                  {"OE0390-C087", run.events.producerId},
                  {"OE0390-C088", run.events.sourceId},
                  {"OE0390-C089", run.events.category},
                  {"OE0390-C090", run.events.fromState},
                  {"OE0390-C091", run.events.toState}};
    for (const auto& judged : passes) {
      const std::string requirement = judged.requirement;
      if (judged.verdict != CLogMsg::PASSED || (childrenUnjudged_ && requirement == "OE0388"))
        continue;
      // The event's criteria rest on the sets whose events were judged.
      const bool ofEvent = requirement.rfind("OE0390", 0) == 0;
      CallJudgement::report(results, judged.requirement,
                            CallJudgement::Verdict::Passed.restsOn(ofEvent ? eventBasis_
                                                                           : basisOf(requirement)));
    }
    const CLogMsg::EReqStatus all[] = {run.events.event,     run.events.producerId,
                                       run.events.sourceId,  run.events.category,
                                       run.events.fromState, run.events.toState};
    bool anyFailed = false;
    bool allPassed = true;
    for (const CLogMsg::EReqStatus verdict : all) {
      anyFailed = anyFailed || verdict == CLogMsg::FAILED;
      allPassed = allPassed && verdict == CLogMsg::PASSED;
    }
    // A criterion that failed while the event came fails the requirement as a whole.
    if (anyFailed && run.events.event != CLogMsg::FAILED)
      reportFailedOnce("OE0390", eventBasis_, results);
    else if (allPassed)
      CallJudgement::report(results, "OE0390", CallJudgement::Verdict::Passed.restsOn(eventBasis_));
  }

  // The event may come before the attribute shows the state it announces: the device is looked at
  // until it does, for what is left of the event wait's whole delay, the time a whole wait before
  // the read gave it. The looks judge nothing; the read after them does, an exception included.
  void settleAdminState(const CF::Device_var of, CF::Device::AdminType wanted,
                        CResultsString& results) {
    if (CORBA::is_nil(of)) return;
    std::string raisedName;
    Wait::untilWithin(idmConsumer().wholeWaitLeft(), [&] {
      try {
        return of->adminState() == wanted;
      } catch (const CORBA::Exception& raised) {
        CommunicationWatch::noteRaised();
        raisedName = raised._name();
        return true;
      }
    });
    // Judged or not, an answer the device gave (or did not) is the operator's to see.
    if (!raisedName.empty())
      results << CLogMsg::WRN << "A look at the Device's adminState while it took its new state "
              << "was answered with " << raisedName << "; the read after it is judged.\n";
  }

  // Reads the device's adminState; on failure the error lines, and readAnswered_ tells whether
  // the device answered the read (an exception, or a state outside AdminType) or left it
  // unanswered.
  uint32_t readAdminState(CF::Device::AdminType& state, CResultsString& results) {
    const CommunicationWatch watch;
    const uint32_t status = device.adminState(state, results);
    lastRead_ = watch.calls();
    if (status == 0) return 0;
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Unable to retrieve Device's adminState." << endl;
    readAnswered_ = CallJudgement::answered(status, watch);
    if (!readAnswered_)
      results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
    return status;
  }

  std::string getDeviceLabel(DeviceInterface& of, CResultsString& results) {
    std::string label;
    if (of.label(label, results) != 0) {
      // The label only names the device in a line; the radio's refusal or silence is still said.
      results << CLogMsg::WRN << "The Device's label could not be read; no verdict rests on it.\n";
      return "name unknown";
    }
    return label;
  }

  CF::Device::AdminType currentAdminState = CF::Device::LOCKED;
  // The state the cycle's set asked for (LOCKED for a device found SHUTTING_DOWN, which is left to
  // get there).
  CF::Device::AdminType setTo_ = CF::Device::LOCKED;
  // The calls of the last read of the adminState, of the last set that changed it, and of every
  // set whose events were judged.
  VerdictBasis lastRead_;
  VerdictBasis setBasis_;
  VerdictBasis eventBasis_;
  // What each requirement's checks rested on over the run.
  std::map<std::string, VerdictBasis> bases_;
  bool readAnswered_ = false;
  bool childrenUnjudged_ = false;
  std::unique_ptr<AggregateLockWatch> lockWatch_;
  // The members the device's DCD places, whether its aggregate lists them or not.
  std::vector<CF::Device_var> dcdMembers_;
  // Whether the device under test is an AggregateDevice, once it answered.
  CF::AggregateDevice_var ownAggregate_;
  bool typeKnown_ = false;
  int aggregateLevel = 0;
  unsigned long delaySeconds = kDefaultDelaySeconds;
};

const TestRegistrar<DeviceAdminStateAttribute> reg("Device adminState Attribute",
                                                   {"OE0386", "OE0387", "OE0388", "OE0390",
                                                    "OE0390-C087", "OE0390-C088", "OE0390-C089",
                                                    "OE0390-C090", "OE0390-C091"});

}  // namespace
