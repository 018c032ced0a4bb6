// "DomainManager CosEventComm Connect": when the station's valid test device manager registers, the
// domain manager creates the event channel its DCD names (KIVO_DEVMGR_EVENTS) and connects the
// manager to it as a supplier and as a consumer. The test watches the channel through a consumer
// of its own, which it registers with the channel through the domain manager, and makes the
// device manager push test events.
//
// Everything the test registers is undone on every path: the probe's connection (also one found
// left by an earlier run), the test device manager and its file system.
#include <string>

#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "Kivo.hh"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestStatus.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_DeviceMgr_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kChannel = "KIVO_DEVMGR_EVENTS";
const char* const kConnectionId = "RegisterWithKivoChannel";
const char* const kValidDcd = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const uint32_t kChannelExisted = 0x400C1;
const uint32_t kNoEventReceived = 0x4008D;

class domainmgrcoseventcommconnect : public TestDomainManager {
 public:
  uint32_t RunTest(char* /*params*/, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = domainMgrCosEventCommConnect(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  uint32_t domainMgrCosEventCommConnect(CResultsString& results);

 private:
  // Reads the reader's events before and after the device manager pushes one through its
  // supplier port, and checks that a KivoTestEvent arrived.
  enum class Reader { Probe, DeviceManager };
  void verifyEvent(Reader reader, const CommunicationWatch& shown, TestStatus& status,
                   CResultsString& results);
  std::size_t eventCount(Reader reader, KivoEvent::anySeq_var& events);

  // Whether the DomainManager itself answered the consumer's registration with an exception
  // (not the naming service the registration's look-up asked first).
  static bool registrationRefused(uint32_t code, const CommunicationWatch& watch) {
    const CallJudgement::Answer answer = CallJudgement::answerOf(code, watch);
    const VerdictBasis calls = watch.calls();
    return (answer == CallJudgement::Answer::Raised ||
            answer == CallJudgement::Answer::ValueRefused) &&
           !calls.calls.empty() && calls.calls.back().operation == "registerWithEventChannel";
  }
  VerdictBasis withShown(const CommunicationWatch& shown) const {
    VerdictBasis basis = registration_;
    basis.add(shown.calls());
    return basis;
  }

  station::Active<KivoEvent_PushConsumer_i> probe_;
  VerdictBasis registration_;
};

uint32_t domainmgrcoseventcommconnect::domainMgrCosEventCommConnect(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  TestStatus status;
  results << CLogMsg::DBG << "Finding DomainManager.\n";
  if (status.push(initializeDomainManager(results)) != 0) {
    results << CLogMsg::ERR << "Unable to retrieve the Domain Manager. Test is about to exit.\n";
    return status.top();
  }

  EventChannelChecker checker;
  probe_ = station::activate(new KivoEvent_PushConsumer_i);
  CORBA::Object_var probeReference;
  std::string connectionId = kConnectionId;

  results << CLogMsg::INF << "Verify that the KIVO_DEVMGR_EVENTS channel does not already exist.\n"
          << "This step is needed to verify "
          << "OE0229"
          << "\n";
  const uint32_t first =
      checker.connectToEventChannel(probe_.get(), probeReference, connectionId, kChannel, results);
  if (first == Codes::kInvalidEventChannelName) {
    results << CLogMsg::INF
            << "This suggests KIVO_DEVMGR_EVENTS channel does not already exist. This allows the "
               "test to move on.\n";
  } else {
    if (first == 0 || first == Codes::kAlreadyConnected) {
      status.push(kChannelExisted);
      results << CLogMsg::ERR << "It is recommended to restart the radio and run this test again.\n"
              << "OE0228"
              << " and "
              << "OE0229"
              << " will be considered as untested at the end.\n";
    } else {
      status.push(first);
      results << CLogMsg::ERR
              << "Unexpected exception received during attempted registration with the "
                 "KIVO_DEVMGR_EVENTS channel.\n"
              << "The DomainManager may have unstable behavior on registerWithEventChannel(), "
              << "therefore it is best to exit the test.\n"
              << "The target radio should be reboot before continuing onto other test cases. \n"
              << "OE0228"
              << " and "
              << "OE0229"
              << " will be considered as untested at the end.\n";
    }
    // The connection this test made, or one an earlier run left under the same id.
    if (first == 0 || first == Codes::kAlreadyConnected)
      checker.disconnectFromEventChannel(connectionId, kChannel, results);
    return status.top();
  }

  CF::DeviceManager_var deviceManager;
  results << CLogMsg::INF
          << "Create a valid DeviceManager and register it with the DomainManager.\n";
  const auto registered =
      status.push(registerKivoTestDeviceManager(deviceManager, true, kValidDcd, 0, results));
  // What the channel and the connections show is what the registration did.
  registration_ = registrationCalls();
  if (registered != 0) {
    results << CLogMsg::ERR
            << "Kivo is Unable to create a FULL Kivo valid DeviceManager and register it with the "
               "DomainManager.\n";
    // A valid DeviceManager's registration the radio refused made none of the DCD's connections.
    const CallJudgement::Answer answer = registrationAnswer();
    if (answer == CallJudgement::Answer::Raised || answer == CallJudgement::Answer::ValueRefused)
      for (const char* requirement : {"OE0228", "OE0229"})
        CallJudgement::report(results, requirement,
                              CallJudgement::Verdict::Failed.restsOn(registration_));
  }

  bool probeConnected = false;
  // The channel's connection and the pushes through it show what the registration made: a verdict
  // on them rests on them too, so that one of them left unanswered takes it away.
  const CommunicationWatch shown;
  if (status.top() == 0) {
    results << CLogMsg::DBG << "****************DEV MAN REGISTERED SUCCESSFULLY**********.\n"
            << "The following test will examine whether registerDeviceManager completes "
            << "event channel connections as decribed in the DCD.\n";
    results << CLogMsg::INF << "Verify that the KIVO_DEVMGR_EVENTS channel has been created.\n";
    const CommunicationWatch connecting;
    uint32_t second = checker.connectToEventChannel(probe_.get(), probeReference, connectionId,
                                                    kChannel, results);
    if (second == Codes::kAlreadyConnected) {
      // Left by an earlier run under this id: undone, and connected once more (under the id
      // extended once more, which the clean-up then uses).
      checker.disconnectFromEventChannel(connectionId, kChannel, results);
      second = checker.connectToEventChannel(probe_.get(), probeReference, connectionId, kChannel,
                                             results);
    }
    status.push(second);
    probeConnected = second == 0;
    if (second == 0) {
      results << CLogMsg::INF
              << "Kivo was able to connect a push consumer to the KIVO_DEVMGR_EVENTS channel.\n"
              << "This suggests that the event channel was created during the "
                 "registerDeviceManager() call.\n";
      reportPrimary(results, "OE0229", 0, withShown(shown));
    } else if (second == Codes::kInvalidEventChannelName) {
      results << CLogMsg::INF
              << "Kivo was NOT able to connect a push consumer to the KIVO_DEVMGR_EVENTS channel.\n"
              << "This suggests that the event channel was NOT created during the "
                 "registerDeviceManager() call.\n";
      reportPrimary(results, "OE0229", second, withShown(shown));
    } else if (registrationRefused(second, connecting)) {
      // Only the unknown name's exception tells of the channel; any other is
      // registerWithEventChannel's own refusal and says nothing of what the registration created.
      results << CLogMsg::ERR << "The DomainManager answered registerWithEventChannel of a push "
              << "consumer with the KIVO_DEVMGR_EVENTS channel with an exception: whether the "
              << "registration created the channel is not judged.\n";
      CallJudgement::failRefusedStep(results, "OE0338", second, connecting);
    }
  }

  if (status.top() == 0) {
    results << CLogMsg::INF
            << "Verify that Kivo Device Manager is connected to KIVO_DEVMGR_EVENTS channel as a "
               "supplier "
            << "by pushing an event through it and ask a consumer to retrieve the event.\n";
    verifyEvent(Reader::Probe, shown, status, results);
  }
  if (status.top() == 0) {
    results << CLogMsg::INF
            << "Verify that Kivo Device Manager is connected to KIVO_DEVMGR_EVENTS channel as a "
               "consumer "
            << "by pushing an event through it and ask itself to retrieve the event.\n";
    verifyEvent(Reader::DeviceManager, shown, status, results);
  }
  if (status.top() == 0) {
    results << CLogMsg::INF
            << "Overall, registerDeviceManager() seems to complete event channel connections "
               "properly.\n";
    reportPrimary(results, "OE0228", 0, withShown(shown));
  }

  results << CLogMsg::INF << "Starting to clean up the test.\n"
          << "First unregister an ad hoc connection from KIVO_DEVMGR_EVENTS channel.\n";
  if (probeConnected &&
      checker.disconnectFromEventChannel(connectionId, kChannel, results) != 0)
    results << CLogMsg::WRN
            << "Kivo was unable to unregister a PushConsumer from the KIVO_DEVMGR_EVENTS channel: "
               "its unregisterFromEventChannel did not succeed.\n";
  results << CLogMsg::INF << "Call teardownKivoDeviceManager().\n";
  if (!CORBA::is_nil(deviceManager) || testDeviceManager() != nullptr) {
    if (unregisterKivoTestDeviceManager(deviceManager, results) == 0) {
      results << CLogMsg::WRN
              << "Because this test calls unregisterDeviceManager() on the Kivo DeviceManager, \n"
              << "you may run into problem registering this device manager later on.\n"
              << "Also, the KIVO_DEVMGR_EVENTS channel may not have been torn down during "
                 "unregistration.\n"
              << "Therefore, it is best to restart the radio.\n";
    } else {
      results << CLogMsg::WRN
              << "The DomainManager was unable to unregister the Kivo Valid Device Manager.\n"
              << "Recommend restarting the radio to avoid failures in subsequent tests.\n";
    }
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  probe_.deactivate();
  return status.top();
}

std::size_t domainmgrcoseventcommconnect::eventCount(Reader reader, KivoEvent::anySeq_var& events) {
  events = reader == Reader::Probe ? probe_->getEvents() : testDeviceManager()->getEvents();
  return events->length();
}

void domainmgrcoseventcommconnect::verifyEvent(Reader reader, const CommunicationWatch& shown,
                                               TestStatus& status, CResultsString& results) {
  const bool probe = reader == Reader::Probe;
  KivoEvent::anySeq_var events;
  const std::size_t before = eventCount(reader, events);
  const char* unpushed = nullptr;
  CallJudgement::Answer answer = CallJudgement::Answer::Returned;
  try {
    testDeviceManager()->pushEvent();
  } catch (const CF::DomainManager::NotConnected&) {
    unpushed = "NotConnected";
  } catch (const CORBA::Exception& e) {
    unpushed = e._name();
    answer = CallJudgement::answerOf(e);
  }
  if (unpushed != nullptr) {
    status.push(Codes::kNotConnected);
    results << CLogMsg::ERR
            << "Kivo Device Manager was unable to push an event to the KIVO_DEVMGR_EVENTS "
               "channel.\n";
    // Nothing connected to the supplier port took the event, or the channel's proxy the
    // DomainManager connected it to refused it: the connection the check is about carries no
    // event. A push left unanswered leaves the requirement without a verdict.
    if (std::string(unpushed) == "NotConnected") {
      reportPrimary(results, "OE0228", Codes::kNotConnected, withShown(shown));
    } else if (answer == CallJudgement::Answer::Raised ||
               answer == CallJudgement::Answer::ValueRefused) {
      results << CLogMsg::ERR << "The KIVO_DEVMGR_EVENTS channel answered the push with "
              << unpushed << ".\n";
      reportPrimary(results, "OE0228", Codes::kNotConnected, withShown(shown));
    } else {
      results << CLogMsg::ERR << "The push raised " << unpushed << ".\n"
              << "OE0228"
              << " will be considered as untested at the end.\n";
    }
    return;
  }
  events = probe ? probe_->eventsBeyond(before) : testDeviceManager()->eventsBeyond(before);
  const std::size_t after = events->length();
  results << CLogMsg::INF << "Verify an event was received on the channel.\n";
  if (after > before) {
    results << CLogMsg::INF << "Verify the event type was of the correct type.\n";
    const Kivo::KivoTestEvent* event = nullptr;
    if (events[static_cast<CORBA::ULong>(after - 1)] >>= event) {
      results << CLogMsg::DBG << "Extracted the event correctly.\n";
      results << CLogMsg::INF
              << (probe ? "This verified that Kivo Device Manager is connected to "
                          "KIVO_DEVMGR_EVENTS channel as a supplier.\n"
                        : "This verified that Kivo Device Manager is connected to "
                          "KIVO_DEVMGR_EVENTS channel as a consumer.\n");
    } else {
      results << CLogMsg::ERR << "Could not extract the event correctly.\n";
      reportPrimary(results, "OE0228", status.push(Codes::kAnyExtractionFailed), withShown(shown));
    }
    return;
  }
  results << CLogMsg::ERR << "Event was not received on the channel.\n"
          << (probe ? "This suggests Kivo Device Manager was NOT connected to the channel as a "
                      "supplier.\n"
                    : "This suggests Kivo Device Manager was NOT connected to the channel as a "
                      "consumer.\n");
  reportPrimary(results, "OE0228", status.push(kNoEventReceived), withShown(shown));
}

const TestRegistrar<domainmgrcoseventcommconnect> reg("DomainManager CosEventComm Connect",
                                                      {"OE0228", "OE0229"});

}  // namespace
