// The domain event checker on the simulated radio over IIOP: a consumer connected to the domain's
// channels, the events of a service registration found in its queue, and the same check failing
// when the radio sends no event. The consumer's wait goes through the harness's wait scale.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <cstdlib>

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "MessageCapture.h"
#include "QuietPushConsumer.h"
#include "ServantLifetime.h"
#include "StationHarness.h"
#include "support/EventChannelChecker.h"
#include "wrappers/EventServiceStatusTable.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

std::string stationDirectory() { return KIVO_SOURCE_ROOT "/zel2_2_2"; }

const char* const kService = "KivoCheckerService";
const std::list<std::string> kAddedIds = {"W", "P", "I", "N", "O", "C"};
const std::list<std::string> kRemovedIds = {"W", "P", "I", "N", "C"};

class EventChannelCheckerRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("KIVO_FS_DIRECTORY", stationDirectory().c_str(), 1);
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    consumer = station::activate(new KivoEvent_PushConsumer_i);
    service = station::activate(new QuietPushConsumer);
    CF::DomainManager::DeviceManagerSequence_var managers;
    CResultsString results;
    ASSERT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
    ASSERT_GT(managers->length(), 0u);
    deviceManager = CF::DeviceManager::_duplicate(managers[0]);
  }

  // Registers the service, waits for what the channel delivers and checks the added event.
  uint32_t registerAndCheck(CResultsString& results) {
    consumer->clearEvents();
    EXPECT_EQ(domainManager.registerService(service.reference(), deviceManager, kService, results),
              0u);
    KivoEvent::anySeq_var events = consumer->getEvents();
    return checker.validateObjectAddedEventRecord(events.in(), kService, kService,
                                                  CORBA::Object_var(service.reference()),
                                                  StandardEvent::SERVICE, kAddedIds, results);
  }
  uint32_t unregisterAndCheck(CResultsString& results) {
    consumer->clearEvents();
    EXPECT_EQ(domainManager.unregisterService(service.reference(), kService, results), 0u);
    KivoEvent::anySeq_var events = consumer->getEvents();
    return checker.validateObjectRemovedEventRecord(events.in(), kService, kService,
                                                    StandardEvent::SERVICE, kRemovedIds, results);
  }

  StationHarness harness;
  DomainManagerInterface domainManager;
  station::Active<KivoEvent_PushConsumer_i> consumer;
  station::Active<QuietPushConsumer> service;
  CF::DeviceManager_var deviceManager;
  EventChannelChecker checker;
};

TEST_F(EventChannelCheckerRadioTest, RegistrationEventsPassAndFailWithoutThem) {
  CResultsString results;
  ASSERT_EQ(checker.connectToODM(consumer.get(), results), 0u);

  const struct {
    const char* fault;  // nullptr: the compliant radio
    bool addedFound, removedFound;
  } radios[] = {
      {nullptr, true, true},
      {fault::kNoObjectAddedEvent, false, true},
      {fault::kNoObjectRemovedEvent, true, false},
  };
  for (const auto& radio : radios) {
    SCOPED_TRACE(radio.fault ? radio.fault : "compliant");
    if (radio.fault) harness.radio().setFault(radio.fault, true);
    MessageCapture capture;
    const uint32_t addedStatus = registerAndCheck(results);
    EXPECT_EQ(addedStatus == 0, radio.addedFound) << std::hex << addedStatus;
    const uint32_t removedStatus = unregisterAndCheck(results);
    EXPECT_EQ(removedStatus == 0, radio.removedFound) << std::hex << removedStatus;
    const auto verdicts = capture.verdicts();
    const auto whole = [&](CLogMsg::EReqStatus status) {
      return std::count(verdicts.begin(), verdicts.end(),
                        MessageCapture::Verdict{CLogMsg::PRIMARY_REQUIREMENT, "W", status});
    };
    EXPECT_EQ(whole(CLogMsg::PASSED), radio.addedFound + radio.removedFound);
    EXPECT_EQ(whole(CLogMsg::FAILED), !radio.addedFound + !radio.removedFound);
    if (radio.fault) harness.radio().setFault(radio.fault, false);
  }

  EXPECT_EQ(checker.disconnectFromODM(results), 0u);
  EXPECT_EQ(checker.disconnectFromODM(results), DomainManagerStatusTable::kNotConnected);
}

// The events are the channel's to show: a registration step that connects its consumer to the
// other channel fails that registration (secondary OE0338) once per event it missed, never the
// events themselves.
TEST_F(EventChannelCheckerRadioTest, EventsComeFromTheChannelAndAMisconnectedRegistrationIsCharged) {
  for (const bool misconnected : {false, true}) {
    SCOPED_TRACE(misconnected ? "registration connected to IDM_Channel" : "compliant");
    harness.radio().setFault(fault::kOdmRegistrationOnIdm, misconnected);
    CResultsString results;
    ASSERT_EQ(checker.connectToODM(consumer.get(), results), 0u);
    MessageCapture capture;
    EXPECT_EQ(registerAndCheck(results), 0u);
    EXPECT_EQ(unregisterAndCheck(results), 0u);
    const auto verdicts = capture.verdicts();
    EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(),
                         MessageCapture::Verdict{CLogMsg::SECONDARY_REQUIREMENT, "OE0338",
                                                 CLogMsg::FAILED}),
              misconnected ? 2 : 0);
    EXPECT_EQ(checker.disconnectFromODM(results), 0u);
    harness.radio().setFault(fault::kOdmRegistrationOnIdm, false);
  }
}

TEST_F(EventChannelCheckerRadioTest, ConnectionsUnderTheStationsIds) {
  CResultsString results;
  EXPECT_EQ(checker.connectToODM(consumer.get(), results), 0u);
  EXPECT_EQ(checker.connectToIDM(consumer.get(), results), 0u);
  // The same id again: the radio refuses it, and the ids are set afresh, not extended.
  EXPECT_EQ(checker.connectToODM(consumer.get(), results),
            DomainManagerStatusTable::kAlreadyConnected);
  EXPECT_EQ(checker.disconnectFromODM(results), 0u);
  EXPECT_EQ(checker.disconnectFromIDM(results), 0u);

  // A test's own id on a channel the domain does not have.
  CORBA::Object_var reference;
  std::string id = "KivoCheckerTest";
  EXPECT_EQ(
      checker.connectToEventChannel(consumer.get(), reference, id, "KIVO_NO_CHANNEL", results),
      DomainManagerStatusTable::kInvalidEventChannelName);
  EXPECT_EQ(id.rfind("KivoCheckerTest--", 0), 0u) << id;
  EXPECT_FALSE(CORBA::is_nil(reference));

  EXPECT_EQ(checker.connectToODM(nullptr, results), EventServiceStatusTable::kNoPushConsumer);
}

TEST_F(EventChannelCheckerRadioTest, TheProducerIdIsTheDmdsId) {
  CResultsString results;
  std::string producerId;
  EXPECT_EQ(checker.getProducerId(producerId, results), 0u);
  EXPECT_EQ(producerId, "DCE:6b29fc40-ca47-1067-b31d-00dd010662da");
}

}  // namespace
