// DomainManagerInterface over IIOP against the simulated radio: resolution under the radio's
// domain, its attributes, an event-channel registration and the refusals a compliant radio gives,
// and the same refusals missing under the faults that break them.
#include <gtest/gtest.h>

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "QuietPushConsumer.h"
#include "ServantLifetime.h"
#include "StationHarness.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = DomainManagerStatusTable;

// The harness is declared before the wrapper, so it is built first and destroyed last, after the
// wrapper has gone.
class DomainManagerInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    // Resolution needs the ORB that the line above starts. The domain comes from the harness's
    // radio, so the test does not depend on a fixed domain name.
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
  }

  StationHarness harness;
  DomainManagerInterface domainManager;
};

TEST_F(DomainManagerInterfaceRadioTest, AttributesOfTheRadiosDomainManager) {
  CResultsString results;
  // A second instance that is never given a name itself: it resolves the one the fixture passed to
  // buildNamingContext, which the last two checks of this test read back.
  DomainManagerInterface other;
  ASSERT_EQ(other.initializeInterface(results), 0u);
  std::string identifier, profile;
  EXPECT_EQ(other.identifier(identifier, results), 0u);
  // With position 0, rfind can match only at the start, so this is a prefix test: 0 if the
  // identifier begins with "DCE:", npos otherwise.
  EXPECT_EQ(identifier.rfind("DCE:", 0), 0u) << identifier;
  EXPECT_EQ(other.domainManagerProfile(profile, results), 0u);
  EXPECT_NE(profile.find("profile"), std::string::npos) << profile;
  CF::DomainManager::DeviceManagerSequence_var deviceManagers;
  EXPECT_EQ(other.deviceManagers(deviceManagers.out(), results), 0u);
  EXPECT_GE(deviceManagers->length(), 2u);  // the radio's own register at start
  CF::DomainManager::ApplicationSequence_var applications;
  EXPECT_EQ(other.applications(applications.out(), results), 0u);
  CF::DomainManager::ApplicationFactorySequence_var factories;
  EXPECT_EQ(other.applicationFactories(factories.out(), results), 0u);
  CF::FileManager_var fileManager;
  EXPECT_EQ(other.fileMgr(fileManager, results), 0u);
  EXPECT_FALSE(CORBA::is_nil(fileManager.in()));
  EXPECT_EQ(other.getDomainManagerName(), "DomainManager");
  EXPECT_EQ(other.getNamingContextId(), harness.radio().domain());
}

TEST_F(DomainManagerInterfaceRadioTest, RegistrationsAndRefusalsBothWays) {
  CResultsString results;
  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  auto consumer = sca::activate(poa.in(), new QuietPushConsumer);
  // Each call yields a temporary Object_var that lives until the end of the full expression, so
  // the reference outlasts the call it is passed to.
  const auto reference = [&] { return CORBA::Object_var(consumer.reference()); };
  const char* const id = "WrapperRadioTest";

  // Each fault changes just one of the two codes; the other stays as on the compliant radio, which
  // shows that a fault breaks nothing else checked here.
  const struct {
    const char* fault;  // nullptr: the compliant radio
    uint32_t secondRegistration;
    uint32_t nilDeviceUnregistered;
  } radios[] = {
      {nullptr, Codes::kAlreadyConnected, Codes::kInvalidObjectReference},
      {fault::kEventChannelDuplicateConnection, 0, Codes::kInvalidObjectReference},
      {fault::kNilDeviceUnregisterAccepted, Codes::kAlreadyConnected, 0},
  };
  for (const auto& radio : radios) {
    SCOPED_TRACE(radio.fault ? radio.fault : "compliant");
    // Switched off again at the end of the row. Left on, the duplicate-connection fault would make
    // the next row's second registration return 0 instead of kAlreadyConnected.
    if (radio.fault) harness.radio().setFault(radio.fault, true);
    EXPECT_EQ(domainManager.registerWithEventChannel(reference(), id, "ODM_Channel", results), 0u);
    std::string message = "kept";
    EXPECT_EQ(
        domainManager.registerWithEventChannel(reference(), id, "ODM_Channel", message, results),
        radio.secondRegistration);
    // One call is enough even where the fault let the same id register twice: the repeat below
    // gets kNotConnected in every row, and the next row starts unconnected.
    EXPECT_EQ(domainManager.unregisterFromEventChannel(id, "ODM_Channel", results), 0u);
    EXPECT_EQ(domainManager.unregisterFromEventChannel(id, "ODM_Channel", results),
              Codes::kNotConnected);
    EXPECT_EQ(
        domainManager.registerWithEventChannel(reference(), id, "KIVO_NO_SUCH_CHANNEL", results),
        Codes::kInvalidEventChannelName);

    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    EXPECT_EQ(domainManager.unregisterDevice(CF::Device::_nil(), errorNumber, message, results),
              radio.nilDeviceUnregistered);
    if (radio.fault) harness.radio().setFault(radio.fault, false);
  }

  // Refusals that carry data hand it over.
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  EXPECT_EQ(
      domainManager.installApplication("/no/such/file.sad.xml", errorNumber, message, results),
      Codes::kInvalidFileName);
  // The number started as CF_NOTSET, so any other value was set during the call. Which one it is
  // depends on the radio and is not checked.
  EXPECT_NE(errorNumber, CF::CF_NOTSET);
  EXPECT_EQ(domainManager.uninstallApplication("DCE:no-such-application", results),
            Codes::kInvalidIdentifier);
}

}  // namespace
