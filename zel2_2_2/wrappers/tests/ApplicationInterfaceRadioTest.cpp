// The waveform wrappers over IIOP against the simulated radio, with the pseudo waveform installed
// from the station's own file system mounted in the domain: ApplicationFactoryInterface creates
// the application, ApplicationInterface reads it and finds its components, ResourceFactoryInterface
// and PwResourceFactoryInterface drive its factory, and the application is released. The checks
// the wrappers make themselves are shown both ways under the radio faults that break them. The
// applications made are released and the waveform uninstalled (InstalledWaveform).
#include <gtest/gtest.h>

#include <string>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/ResourceStatusTable.h"
#include "wrappers/PwResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "StationHarness.h"
#include "Utils/tests/FaultChecks.h"
#include "idl/Kivo_StringSeqPushPort_i.h"
#include "idl/StationServant.h"
#include "wf/Utils/tests/InstalledWaveform.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using waveformtest::kAssemblyId;
using waveformtest::kControllerId;
// The same id is given to createResource and to releaseResource, because the factory finds the
// resource to release by this string alone.
const char* const kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
const char* const kControllerPort = "PW_ASSEMBLYCONTROLLER_RESOURCE_PORT";

// Builds a property list of exactly one entry. For a query the value is passed as an empty Any,
// which asks for the property's value; for configure and runTest it carries the value to send.
CF::Properties one(const char* id, const CORBA::Any& value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id;
  properties[0].value = value;
  return properties;
}

// Fixes the type inside the Any. Insertion is chosen by the C++ type, so a bare literal such as 7
// would go in as a signed integer, and an extraction as CORBA::ULong would then fail.
CORBA::Any ulong(CORBA::ULong value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

// Adds no state of its own. The tests work on what the base fixture sets up: harness, results,
// factory, create() and releaseAll().
class ApplicationInterfaceRadioTest : public waveformtest::InstalledWaveform {};

TEST_F(ApplicationInterfaceRadioTest, TheWaveformThroughItsWrappers) {
  std::string text;
  EXPECT_EQ(factory.name(text, results), 0u);
  EXPECT_EQ(text, "PseudoWaveform 2.2.2");
  EXPECT_EQ(factory.identifier(text, results), 0u);
  EXPECT_EQ(text, kAssemblyId);
  EXPECT_EQ(factory.softwareProfile(text, results), 0u);
  EXPECT_NE(text.find("PseudoWaveform.sad.xml"), std::string::npos) << text;

  // Empties the capture so that the verdicts compared below come from create() alone and not from
  // the factory reads above.
  harness.messages().clear();
  ApplicationInterface application;
  ASSERT_EQ(create(application), 0u);
  EXPECT_EQ(harness.messages().verdicts(),
            (std::vector<MessageCapture::Verdict>{
                {CLogMsg::SECONDARY_REQUIREMENT, "OE0101", CLogMsg::PASSED}}));
  EXPECT_EQ(application.name(text, results), 0u);
  EXPECT_EQ(text, "PseudoWaveform");
  EXPECT_EQ(application.profile(text, results), 0u);
  // The same variable receives two answers. Taking out() for the second call gives up the sequence
  // held from the first, so nothing read from the first may be kept beyond that point.
  CF::Application::ComponentElementSequence_var elements;
  EXPECT_EQ(application.componentNamingContexts(elements.out(), results), 0u);
  // The lookups below need an entry for the assembly controller and one for the resource factory,
  // hence at least two; further components are allowed.
  EXPECT_GE(elements->length(), 2u);
  EXPECT_EQ(application.componentImplementations(elements.out(), results), 0u);
  CF::Application::ComponentProcessIdSequence_var processIds;
  EXPECT_EQ(application.componentProcessIds(processIds.out(), results), 0u);
  CF::DeviceAssignmentSequence_var devices;
  EXPECT_EQ(application.componentDevices(devices.out(), results), 0u);

  // Its components, found through their naming contexts.
  CORBA::Object_var controller;
  EXPECT_EQ(application.findApplicationComponentElementObject(kControllerId, controller, results),
            0u);
  // The object is asked for its type by repository id, so no narrowing to the controller's own
  // interface is needed here.
  EXPECT_TRUE(controller->_is_a("IDL:PseudoWaveform/AssemblyController:1.0"));
  ResourceFactoryInterface resourceFactory;
  // An assertion rather than an expectation, since the steps that follow call through this wrapper
  // and mean nothing if it was not filled.
  ASSERT_EQ(application.findResourceFactory(ApplicationInterface::kPwResourceFactoryId,
                                            resourceFactory, results),
            0u);
  EXPECT_EQ(resourceFactory.identifier(text, results), 0u);
  std::unique_ptr<ResourceInterface> resource;
  // Starts from a value the refusal below does not give, so finding CF_EINVAL later proves that
  // the wrapper wrote it.
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  ASSERT_EQ(resourceFactory.createResource(kResourceId, CF::Properties(), resource, errorNumber,
                                           message, results),
            0u);
  EXPECT_EQ(resource->identifier(text, results), 0u);
  // The release goes through the factory by id, not through the resource wrapper, which still
  // holds its reference afterwards.
  EXPECT_EQ(resourceFactory.releaseResource(kResourceId, results), 0u);
  // An id the waveform does not know is refused. The return code only says that creation failed;
  // the reason comes back separately, in errorNumber and message.
  EXPECT_EQ(resourceFactory.createResource("DCE:no-such-resource", CF::Properties(), resource,
                                           errorNumber, message, results),
            ResourceFactoryStatusTable::kCreateResourceFailure);
  EXPECT_EQ(errorNumber, CF::CF_EINVAL);
  EXPECT_FALSE(message.empty());
  // Nothing was created under this id, so the release is refused with a code of its own, distinct
  // from the creation failure above.
  EXPECT_EQ(resourceFactory.releaseResource("DCE:no-such-resource", results),
            ResourceFactoryStatusTable::kInvalidResourceId);

  // Drops the messages of the factory calls above, leaving OE0126 as the single verdict expected
  // from the lookup that follows.
  harness.messages().clear();
  PwResourceFactoryInterface pwFactory;
  ASSERT_EQ(application.findPwResourceFactory(pwFactory, results), 0u);
  EXPECT_EQ(harness.messages().verdicts(),
            (std::vector<MessageCapture::Verdict>{
                {CLogMsg::SECONDARY_REQUIREMENT, "OE0126", CLogMsg::PASSED}}));
  CF::Properties processId = one("RESOURCEFACTORY_PROCESS_ID", CORBA::Any());
  EXPECT_EQ(pwFactory.query(processId, results), 0u);
  EXPECT_EQ(pwFactory.identifier(text, results), 0u);

  // The application's Resource part, which the radio passes on to the assembly controller.
  EXPECT_EQ(application.start(results), 0u);
  // The property list is both input and output: the test value goes in, and the answer is read
  // back from the same entry after the call. 0xF0000000 does not fit a signed 32-bit integer, so
  // the unsigned type matters.
  CF::Properties values = one("PW_RUNTEST_PARAM_VALUE", ulong(0xF0000000));
  EXPECT_EQ(application.runTest(1, values, results), 0u);
  CORBA::ULong answer = 0;
  // The length is tested first, so an empty answer fails the expectation without indexing past the
  // end. An Any of another type makes the extraction return false and leaves answer at 0.
  EXPECT_TRUE(values.length() == 1 && (values[0].value >>= answer));
  EXPECT_EQ(answer, 0xA0000000u);
  EXPECT_EQ(application.stop(results), 0u);
  CF::Properties counter = one("ASSEMBLYCONTROLLER_START_COUNTER", CORBA::Any());
  EXPECT_EQ(application.query(counter, results), 0u);
  EXPECT_EQ(application.configure(one("ASSEMBLYCONTROLLER_WRITEONLY", ulong(7)), results), 0u);

  // A port of the application: a connection under an id, once.
  CORBA::Object_var object;
  ASSERT_EQ(application.getPort(object, kControllerPort, results), 0u);
  PortInterface port;
  ASSERT_EQ(port.initializeInterface(CF::Port::_narrow(object.in()), results), 0u);
  // Held in a local variable so that the receiver outlives the connection and both disconnections.
  auto receiver = station::activate(new Kivo_StringSeqPushPort_i);
  EXPECT_EQ(port.connectPort(receiver.reference(), "w1-receiver", results), 0u);
  EXPECT_EQ(port.disconnectPort("w1-receiver", results), 0u);
  // The first disconnection used up the id, so repeating it is refused rather than quietly
  // accepted.
  EXPECT_EQ(port.disconnectPort("w1-receiver", results), PortStatusTable::kInvalidPort);

  // Released, the application is gone.
  EXPECT_EQ(application.releaseObject(results), 0u);
  // The wrapper keeps its reference after the release, so this call still goes out and is answered
  // with the code for an object that no longer exists.
  EXPECT_EQ(application.identifier(text, results), ResourceStatusTable::kObjectNotExist);
}

// Each row gives a fault, the check to run, the code expected from the compliant radio and the
// code expected while the fault is on. The final argument is the clean-up.
TEST_F(ApplicationInterfaceRadioTest, TheWrappersChecksBothWays) {
  // One wrapper serves all the rows: the lambdas capture it by reference, and create() fills it
  // again each time a check runs.
  ApplicationInterface application;
  auto receiver = station::activate(new Kivo_StringSeqPushPort_i);
  // Each check works on an application of its own, released by the clean-up.
  const auto created = [&] { return create(application); };
  wrappertest::expectBothWays(
      harness,
      {{fault::kAppCreateReturnsNil, created, 0, ApplicationStatusTable::kInvalidParameter},
       {fault::kAppNamingContextsEmpty,
        [&] {
          CORBA::Object_var controller;
          // A failed creation is returned as it is, so it shows up as an unexpected code and the
          // lookup is not tried on an unfilled wrapper.
          const uint32_t made = created();
          return made != 0 ? made
                           : application.findApplicationComponentElementObject(kControllerId,
                                                                               controller, results);
        },
        0, ApplicationStatusTable::kComponentNotFound},
       {fault::kPwCreateResourceNil,
        [&] {
          ResourceFactoryInterface resourceFactory;
          // The code of the first step that fails is carried to the end and the later steps are
          // skipped, so createResource is reached only with a factory that was found.
          uint32_t code = created();
          if (code == 0)
            code = application.findResourceFactory(ApplicationInterface::kPwResourceFactoryId,
                                                   resourceFactory, results);
          std::unique_ptr<ResourceInterface> resource;
          CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
          std::string message;
          return code != 0 ? code
                           : resourceFactory.createResource(kResourceId, CF::Properties(), resource,
                                                            errorNumber, message, results);
        },
        0, ResourceFactoryStatusTable::kNoResourceCreated},
       {fault::kAppStaysActive,
        [&] {
          // Here the expected codes are turned round. On the compliant radio the released
          // application must be gone, so the non-zero code is the right answer; under the fault it
          // still answers and the code is 0.
          uint32_t code = created();
          if (code == 0) code = application.releaseObject(results);
          std::string identifier;
          return code != 0 ? code : application.identifier(identifier, results);
        },
        ResourceStatusTable::kObjectNotExist, 0},
       {fault::kPwPartialAsInvalid,
        [&] {
          // Pairs a property the controller accepts with one it does not know. The compliant radio
          // must report a partial configuration, while the fault makes it report the whole call as
          // invalid.
          CF::Properties mixed = one("ASSEMBLYCONTROLLER_WRITEONLY", ulong(7));
          // Growing the sequence keeps the first entry and adds an empty second one, which the
          // next two lines fill.
          mixed.length(2);
          mixed[1].id = "KIVO_INVALID_PROPERTY";
          mixed[1].value <<= CORBA::ULong(1);
          const uint32_t made = created();
          return made != 0 ? made : application.configure(mixed, results);
        },
        PropertySetStatusTable::kPartialConfiguration,
        PropertySetStatusTable::kInvalidConfiguration},
       {fault::kPwOccupiedPortReplaced,
        [&] {
          uint32_t code = created();
          CORBA::Object_var object;
          if (code == 0) code = application.getPort(object, kControllerPort, results);
          PortInterface port;
          if (code == 0) code = port.initializeInterface(CF::Port::_narrow(object.in()), results);
          // The first connection must succeed. If it fails, its code is returned at once and the
          // second attempt, the one under test, is not made.
          if (code == 0) code = port.connectPort(receiver.reference(), "w1-twice", results);
          // The same id a second time: the compliant radio answers that the port is occupied, and
          // under the fault the new connection is accepted with 0.
          return code != 0 ? code : port.connectPort(receiver.reference(), "w1-twice", results);
        },
        PortStatusTable::kOccupiedPort, 0}},
      [&] { releaseAll(); });
}

}  // namespace
