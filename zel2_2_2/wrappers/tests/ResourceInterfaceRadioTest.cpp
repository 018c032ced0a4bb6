// ResourceInterface and its parts, and PortInterface, over IIOP against a device of the simulated
// radio: every operation's success path, and the refusals a compliant component gives, each under
// its code with the data it carries. What a test changes on the device is put back.
#include <gtest/gtest.h>

#include <string>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "StationHarness.h"
#include "wrappers/TestableObjectStatusTable.h"

namespace {

// The Any records the inserted type, so valueOf can read back only what was stored as a ULong.
CF::Properties one(const char* id, CORBA::ULong value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id;
  properties[0].value <<= value;
  return properties;
}

// Both properties carry the same value. Growing the sequence to 2 keeps the element already in it.
CF::Properties two(const char* first, const char* second, CORBA::ULong value) {
  CF::Properties properties = one(first, value);
  properties.length(2);
  properties[1].id = second;
  properties[1].value <<= value;
  return properties;
}

// Extraction fails when the Any holds another type, and the length test comes first so that a
// short sequence is never indexed. Either case records a test failure and returns 0, and the test
// goes on.
CORBA::ULong valueOf(const CF::Properties& properties, CORBA::ULong at = 0) {
  CORBA::ULong value = 0;
  EXPECT_TRUE(properties.length() > at && (properties[at].value >>= value));
  return value;
}

// The harness is declared first and so destroyed last, after the references and the wrapper that
// point into the radio.
class ResourceInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    DomainManagerInterface domainManager;
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CF::DomainManager::DeviceManagerSequence_var managers;
    ASSERT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
    // The outer loop stops at the first device manager that has the wanted device. The match is
    // duplicated because the sequence releases its own references when it goes out of scope.
    for (CORBA::ULong i = 0; i < managers->length() && CORBA::is_nil(antenna.in()); ++i) {
      CF::DeviceSequence_var devices = managers[i]->registeredDevices();
      for (CORBA::ULong j = 0; j < devices->length(); ++j)
        if (std::string(CORBA::String_var(devices[j]->label()).in()) == "Antenna")
          antenna = CF::Device::_duplicate(devices[j]);
    }
    // Without the device the remaining setup would work on nil, so this ends the test before its
    // body runs.
    ASSERT_FALSE(CORBA::is_nil(antenna.in()));
    ASSERT_EQ(resource.initializeInterface(CF::Resource::_duplicate(antenna.in()), results), 0u);
  }

  StationHarness harness;
  CResultsString results;
  CF::Device_var antenna;
  ResourceInterface resource;
};

// Walks through the wrapper and each of its parts in turn; the last step restores the sample rate
// changed on the way.
TEST_F(ResourceInterfaceRadioTest, TheResourceAndItsParts) {
  std::string identifier;
  EXPECT_EQ(resource.identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, CORBA::String_var(antenna->identifier()).in());
  EXPECT_EQ(resource.initialize(results), 0u);
  EXPECT_EQ(resource.start(results), 0u);
  EXPECT_EQ(resource.stop(results), 0u);

  // The 0 only fills the slot. Reading back 48000 shows that query wrote the device's value into
  // the same sequence.
  CF::Properties rate = one("Antenna_SAMPLE_RATE", 0);
  EXPECT_EQ(resource.query(rate, results), 0u);
  EXPECT_EQ(valueOf(rate), 48000u);
  EXPECT_EQ(resource.configure(one("Antenna_SAMPLE_RATE", 96000), results), 0u);
  EXPECT_EQ(resource.query(rate, results), 0u);
  EXPECT_EQ(valueOf(rate), 96000u);
  // An empty sequence asks for all properties, so the call must fill it.
  CF::Properties everything;
  EXPECT_EQ(resource.query(everything, results), 0u);
  EXPECT_GE(everything.length(), 2u);

  // The sequence goes in with the test's input and comes back with its result: one element under a
  // different id.
  CF::Properties values = one("Antenna_TEST_LEVEL", 5);
  EXPECT_EQ(resource.runTest(1, values, results), 0u);
  ASSERT_EQ(values.length(), 1u);
  EXPECT_STREQ(values[0].id.in(), "Antenna_TEST_RESULT");

  CORBA::Object_var port;
  EXPECT_EQ(resource.getPort(port, "Antenna_CONTROL_PORT", results), 0u);
  EXPECT_FALSE(CORBA::is_nil(port.in()));

  // Puts back the 48000 read at the start, since the other tests may meet the same device.
  EXPECT_EQ(resource.configure(one("Antenna_SAMPLE_RATE", 48000), results), 0u);
}

TEST_F(ResourceInterfaceRadioTest, TheRefusalsOfACompliantComponent) {
  // An unknown id next to a known one is a partial configuration; unknown ids alone are invalid.
  CF::Properties invalid;
  std::string message;
  // The valid half sets the rate to 48000, the value the device is expected to have already, so it
  // changes nothing even if it is applied.
  EXPECT_EQ(resource.configure(two("Antenna_SAMPLE_RATE", "KIVO_INVALID_PROPERTY", 48000), invalid,
                               message, results),
            PropertySetStatusTable::kPartialConfiguration);
  ASSERT_EQ(invalid.length(), 1u);
  EXPECT_STREQ(invalid[0].id.in(), "KIVO_INVALID_PROPERTY");
  EXPECT_EQ(resource.configure(one("KIVO_INVALID_PROPERTY", 1), invalid, message, results),
            PropertySetStatusTable::kInvalidConfiguration);
  // invalid still held one entry from the call before. A length of 1 and not 2 shows that the list
  // is replaced and not extended.
  EXPECT_EQ(invalid.length(), 1u);
  EXPECT_FALSE(message.empty());

  // The 7 is a marker: it must still be there after the refusal, with the unknown id reported in
  // the separate sequence.
  CF::Properties asked = one("KIVO_INVALID_PROPERTY", 7);
  CF::Properties unknown;
  EXPECT_EQ(resource.query(asked, unknown, results), PropertySetStatusTable::kUnknownProperties);
  EXPECT_EQ(unknown.length(), 1u);
  EXPECT_EQ(valueOf(asked), 7u);

  CF::Properties values = one("Antenna_TEST_LEVEL", 5);
  // The input is valid here, so the refusal comes from the test number alone; the next call turns
  // this round.
  EXPECT_EQ(resource.runTest(99, values, results), TestableObjectStatusTable::kUnknownTest);
  EXPECT_EQ(valueOf(values), 5u);
  values = one("KIVO_INVALID_PROPERTY", 5);
  EXPECT_EQ(resource.runTest(1, values, invalid, results),
            TestableObjectStatusTable::kUnknownProperties);
  EXPECT_GE(invalid.length(), 1u);

  CORBA::Object_var port;
  EXPECT_EQ(resource.getPort(port, "KIVO_INVALID_PORT", results),
            PortSupplierStatusTable::kUnknownPort);
}

// Takes one connection id through its life: connected, refused as occupied, disconnected, then
// refused as no longer there.
TEST_F(ResourceInterfaceRadioTest, APortConnectsOnceUnderAnId) {
  CORBA::Object_var object;
  ASSERT_EQ(resource.getPort(object, "Antenna_CONTROL_PORT", results), 0u);
  PortInterface port;
  ASSERT_EQ(port.initializeInterface(CF::Port::_narrow(object.in()), results), 0u);
  // The device itself serves as the object to connect to, which saves setting up another one.
  CORBA::Object_var connection = CORBA::Object::_duplicate(antenna.in());

  EXPECT_EQ(port.connectPort(connection, "w1-connection", results), 0u);
  EXPECT_EQ(port.connectPort(connection, "w1-connection", results), PortStatusTable::kOccupiedPort);
  // Starts at 0, so a nonzero value afterwards must have come from the exception.
  CORBA::UShort errorCode = 0;
  std::string message;
  // Uses an id of its own, so that the refusal is due to the nil object and not to the occupied
  // id.
  EXPECT_EQ(port.connectPort(CORBA::Object::_nil(), "w1-nil", errorCode, message, results),
            PortStatusTable::kInvalidPort);
  EXPECT_NE(errorCode, 0u);
  EXPECT_FALSE(message.empty());
  // Also leaves the port without this connection for later tests. The same call again then has
  // nothing to remove.
  EXPECT_EQ(port.disconnectPort("w1-connection", results), 0u);
  EXPECT_EQ(port.disconnectPort("w1-connection", errorCode, message, results),
            PortStatusTable::kInvalidPort);
}

}  // namespace
