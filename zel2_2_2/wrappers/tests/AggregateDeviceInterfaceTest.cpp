// AggregateDeviceInterface against a scripted aggregate device in Core's root POA: the devices it
// aggregates, its own codes for a server that is gone, the rest of the ladder, and its
// initialisation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/AggregateDeviceInterface.h"
#include "wrappers/AggregateDeviceStatusTable.h"
#include "wrappers/tests/ScriptedDevice.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::textsAt;
using Codes = AggregateDeviceStatusTable;
using Line = MessageCapture::Line;
using Lines = std::vector<Line>;
using Strings = std::vector<std::string>;

// Gives each test a wrapper already initialised with a scripted aggregate device. Members are
// destroyed in reverse order of declaration, so the servant goes while the ORB whose root POA it
// was activated in is still there; orb must stay first.
class AggregateDeviceInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a
    // started ORB and an initialised wrapper.
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(
        aggregate.initializeAggregateDevice(servant.reference<CF::AggregateDevice>(), results), 0u);
    // Drops the lines written by the initialisation, so that a test can compare the captured lines
    // as a whole.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedAggregateDevice> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedAggregateDevice);
  AggregateDeviceInterface aggregate;
  MessageCapture capture;
};

// Checks the sequence handed back and the lines written for it, first for no devices and then for
// one real and one nil device.
TEST_F(AggregateDeviceInterfaceTest, DevicesAreListedByIdentifier) {
  CResultsString results;
  CF::DeviceSequence_var devices;
  EXPECT_EQ(aggregate.devices(devices.out(), results), 0u);
  EXPECT_EQ(devices->length(), 0u);
  EXPECT_EQ(capture.take().lines,
            (Lines{{CLogMsg::DBG, "Retrieving the AggregateDevice's device sequence."},
                   {CLogMsg::DBG, "The retrieved devices are "},
                   {CLogMsg::DBG, "Empty Device sequence"}}));

  auto child = sca::activate(orb.rootPoa(), new wrappertest::ScriptedDevice);
  child->setIdentifier("DCE:child");
  child->answer("Child", "");
  CF::DeviceSequence aggregated;
  aggregated.length(2);
  aggregated[0] = child.reference<CF::Device>();
  // A nil entry must neither stop the listing nor be left out: it keeps its place and appears as
  // "Device 2) nil Device object".
  aggregated[1] = CF::Device::_nil();
  servant->answerDevices(aggregated);
  // out() frees the empty sequence from the first call before the new one is stored, so the same
  // _var can be used again.
  EXPECT_EQ(aggregate.devices(devices.out(), results), 0u);
  ASSERT_EQ(devices->length(), 2u);
  // Compared by object and not by pointer, because the wrapper hands back a sequence with
  // references of its own.
  EXPECT_TRUE(devices[0]->_is_equivalent(aggregated[0]));
  EXPECT_EQ(
      textsAt(capture.take().lines, CLogMsg::DBG),
      (Strings{"Retrieving the AggregateDevice's device sequence.", "The retrieved devices are ",
               "Device 1) DCE:child", "Device 2) nil Device object"}));
}

// Passes this family's own codes for the object-not-exist and transient rungs, then raises each
// system exception in turn and checks the code and the INF lines that belong to it.
TEST_F(AggregateDeviceInterfaceTest, AServerThatIsGoneHasCodesOfItsOwn) {
  for (const wrappertest::Rung& rung :
       wrappertest::systemRungs(Codes::kObjectNotExist, Codes::kTransient)) {
    SCOPED_TRACE(rung.name);
    servant->script.raiseNext(rung.raise);
    CResultsString results;
    CF::DeviceSequence_var devices;
    EXPECT_EQ(aggregate.devices(devices.out(), results), rung.code);
    EXPECT_EQ(wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), rung.infLines),
              rung.infLines);
  }
}

// Walks one wrapper through never initialised, nil, good and nil again, and the fixture's wrapper
// through uninitialize.
TEST_F(AggregateDeviceInterfaceTest, InitialisationAndTheNotInitialisedAnswer) {
  CResultsString results;
  AggregateDeviceInterface other;
  CF::DeviceSequence_var devices;
  EXPECT_EQ(other.devices(devices.out(), results), Codes::kNotInitialized);
  EXPECT_EQ(other.initializeAggregateDevice(CF::AggregateDevice::_nil(), results),
            Codes::kNilObject);
  EXPECT_EQ(other.initializeAggregateDevice(servant.reference<CF::AggregateDevice>(), results), 0u);
  EXPECT_EQ(other.initializeAggregateDevice(CF::AggregateDevice::_nil(), results),
            Codes::kNilObject);
  // The nil reference was refused, yet it also ended the earlier good initialisation: the wrapper
  // does not fall back to the device it held before.
  EXPECT_EQ(other.devices(devices.out(), results), Codes::kNotInitialized);
  aggregate.uninitialize(results);
  EXPECT_EQ(aggregate.devices(devices.out(), results), Codes::kNotInitialized);
  // The refused calls were answered by the wrapper itself; none of them reached the servant.
  EXPECT_TRUE(servant->operations().empty());
  // uninitialize makes devices answer kNotInitialized but does not drop the reference, which can
  // still be fetched. The _var releases the duplicate.
  CF::AggregateDevice_var held = aggregate.getAggregateDevice();
  EXPECT_FALSE(CORBA::is_nil(held.in()));

  const Line notInitialized{CLogMsg::DBG, "The AggregateDevice interface has not been initialized"};
  // The overwriting line appears once, at the second nil, because only then was there an earlier
  // instance. The line order is that of the calls above.
  EXPECT_EQ(capture.take().lines,
            (Lines{notInitialized,
                   {CLogMsg::DBG, "No AggregateDevice is passed to initializeAggregateDevice"},
                   {CLogMsg::DBG, "Internal Test Error"},
                   {CLogMsg::DBG, "AggregateDeviceInterface initialized successfully"},
                   {CLogMsg::DBG, "Overwriting previous instance of the AggregateDeviceInterface."},
                   {CLogMsg::DBG, "No AggregateDevice is passed to initializeAggregateDevice"},
                   {CLogMsg::DBG, "Internal Test Error"},
                   notInitialized,
                   {CLogMsg::DBG, "Interface uninitialized."},
                   notInitialized}));
  EXPECT_EQ(getStatusString(Codes::kObjectNotExist),
            "Received a CORBA Object Not Exist exception.");
}

}  // namespace
