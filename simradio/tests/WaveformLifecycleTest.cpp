// The deployed pseudo waveform as a whole: its creation reports, the Resource's properties
// answered through the controller, the shutdown reports of a release, the factory's errors, the
// service-name component, and the faults that break each of these.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "WaveformTestSupport.h"
#include "common/Faults.h"
#include "xml/ProfileXml.h"

namespace simradio::test {
namespace {

using namespace PsuedoOperationMode;
using waveform::WaveformComponents;

// Turns a requirement report into a map from requirement id to state. A value of another type
// gives an empty map, just as an empty report does, and if an id occurs twice the later state
// stands.
std::map<std::string, PseudoWaveform::EReqState> reportOf(const CORBA::Any& value) {
  // The extracted sequence still belongs to the Any, so its entries are copied into the map and
  // the pointer is not kept.
  const PseudoWaveform::ReqReportSeq* report = nullptr;
  std::map<std::string, PseudoWaveform::EReqState> states;
  if (value >>= report)
    for (CORBA::ULong i = 0; i < report->length(); ++i)
      states[(*report)[i].req.in()] = (*report)[i].state;
  return states;
}

// Asks for the named ids and returns them with their values filled in. Callers index the answer by
// the order of the ids they passed, and an unknown id surfaces as the UnknownProperties exception
// of the call.
CF::Properties query(CF::PropertySet_ptr set, std::initializer_list<const char*> ids) {
  CF::Properties p;
  p.length(static_cast<CORBA::ULong>(ids.size()));
  CORBA::ULong i = 0;
  for (const char* id : ids) p[i++].id = id;
  set->query(p);
  return p;
}

// Answers 0xFFFFFFFF both when the id is absent and when its value is not a ULong, since a failed
// extraction leaves `value` alone. Either case then fails a comparison with the expected number.
CORBA::ULong ulongOf(const CF::Properties& p, const char* id) {
  CORBA::ULong value = 0xFFFFFFFF;
  for (CORBA::ULong i = 0; i < p.length(); ++i)
    if (std::string(p[i].id.in()) == id) p[i].value >>= value;
  return value;
}

// Waits a little for oneway messages; never the station's own delays.
std::vector<CF::Properties> awaitMessages(RecordingConsumer& consumer, std::size_t count) {
  // Up to 100 looks 10 ms apart, about a second. After that it returns whatever has arrived, so
  // callers must check the number themselves.
  for (int i = 0; i < 100 && consumer.received().size() < count; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return consumer.received();
}

// Holds the helpers shared with the fault tests, but deploys nothing itself: some tests want a
// complete waveform, others launch single components.
class WaveformLifecycleTest : public ::testing::Test {
 protected:
  void TearDown() override { Faults::clear(); }

  // Tells whether a one-part name is bound in the root naming context. Only NotFound counts as no;
  // other exceptions pass through and fail the test. It does not show whether the object behind
  // the name still answers.
  bool resolves(const std::string& name) {
    CosNaming::Name n;
    n.length(1);
    n[0].id = name.c_str();
    try {
      CORBA::Object_var o = DeployedWaveform::naming().root()->resolve(n);
      return true;
    } catch (const CosNaming::NamingContext::NotFound&) {
      return false;
    }
  }

  // What the Core Framework does before and during a release, in its order.
  void releaseAsTheCoreFrameworkDoes(DeployedWaveform& pw) {
    // The controller lets go of the resource before either is released, and the factory shuts down
    // last because it is the one that releases the resource.
    pw.controllerPort->disconnectPort("PW_CONTROLLER_CONNECTION");
    pw.controller->releaseObject();
    pw.factory->releaseResource((std::string(waveform::kResourceId) + ":PseudoWaveform").c_str());
    pw.factory->shutdown();
  }
};

// Collects the creation reports of controller, resource and factory and requires that together
// they name exactly the start-up requirements, all passed.
TEST_F(WaveformLifecycleTest, CreationReportsCoverTheStartUpRequirementsAllPassed) {
  // The deployment's name becomes the suffix of its bindings in the naming service, as in
  // PseudoWaveformAssemblyController_create below.
  DeployedWaveform pw{"create"};
  CF::Properties status = query(
      pw.controller, {"ASSEMBLYCONTROLLER_CREATE_STATE", "ASSEMBLYCONTROLLER_CREATE_STRING",
                      "ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS", "PW_CREATE_STATE",
                      "PW_CREATE_STRING", "PW_CREATE_REQUIREMENTS", "PW_UNCONNECTED_PORT_COUNTER"});
  ASSERT_EQ(status.length(), 7u);
  EXPECT_EQ(ulongOf(status, "ASSEMBLYCONTROLLER_CREATE_STATE"), 31u);
  EXPECT_EQ(ulongOf(status, "PW_CREATE_STATE"), 31u);
  EXPECT_EQ(ulongOf(status, "PW_UNCONNECTED_PORT_COUNTER"), 0u);
  CF::Properties factory =
      query(pw.factory, {"RESOURCEFACTORY_CREATE_STRING", "RESOURCEFACTORY_CREATE_REQUIREMENTS"});

  std::map<std::string, int> merged;
  // The indexes 2, 5 and 1 follow the order of ids in the two queries above, so a change to those
  // lists must be carried over here.
  for (const CORBA::Any* value : {&status[2].value, &status[5].value, &factory[1].value}) {
    auto report = reportOf(*value);
    EXPECT_FALSE(report.empty());
    for (const auto& entry : report) {
      EXPECT_EQ(entry.second, PseudoWaveform::PASSED_REQ) << entry.first;
      ++merged[entry.first];
    }
  }
  const std::set<std::string> startUp = {
      "OE0161",      "OE0161-C025", "OE0162", "OE0163", "OE0166",      "OE0172", "OE0173",
      "OE0174",      "OE0176",      "OE0177", "OE0178", "OE0179",      "OE0183", "OE0710",
      "OE0710-C130", "OE0710-C131", "OE0749", "OE0750", "OE0751-C138", "OE0752", "OE0752-C140"};
  // With each expected id present and the sizes equal, no further requirement can have been
  // reported. An id found in several reports is still one entry of the map.
  for (const std::string& id : startUp) EXPECT_EQ(merged.count(id), 1u) << id;
  EXPECT_EQ(merged.size(), startUp.size());
  EXPECT_TRUE(resolves("PseudoWaveformAssemblyController_create"));
  EXPECT_EQ(ulongOf(query(pw.controller, {"ASSEMBLYCONTROLLER_PROCESS_ID"}),
                    "ASSEMBLYCONTROLLER_PROCESS_ID"),
            pw.controllerPid);
  EXPECT_EQ(
      ulongOf(query(pw.factory, {"RESOURCEFACTORY_PROCESS_ID"}), "RESOURCEFACTORY_PROCESS_ID"),
      pw.factoryPid);
}

// Launches the controller alone and expects the report to say so. The complete deployment answers
// 31 for the same state, this one 0.
TEST_F(WaveformLifecycleTest, AnUnfinishedCreationShowsInTheReports) {
  // No initialize, no initial configuration, no connection: what a faulty factory leaves.
  WaveformComponents components(LoopbackOrb::instance().orb(), LoopbackOrb::instance().rootPoa());
  auto ac = components.launch(waveform::kAssemblyControllerImplementation, CF::Properties(),
                              waveformPrf("PseudoWaveformAssemblyController.prf.xml"));
  CF::Resource_var controller = CF::Resource::_narrow(ac.reference);
  CF::Properties status = query(
      controller, {"ASSEMBLYCONTROLLER_CREATE_STATE", "ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS"});
  EXPECT_EQ(ulongOf(status, "ASSEMBLYCONTROLLER_CREATE_STATE"), 0u);
  auto report = reportOf(status[1].value);
  for (const char* id : {"OE0161", "OE0162", "OE0163", "OE0166", "OE0174"})
    EXPECT_EQ(report[id], PseudoWaveform::FAILED_REQ) << id;
  // A process can be terminated once. The second call finds none and answers false, and the
  // reference then leads to no object.
  EXPECT_TRUE(components.terminate(ac.processId));
  EXPECT_FALSE(components.terminate(ac.processId));
  EXPECT_THROW(CORBA::String_var(controller->identifier()), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(WaveformLifecycleTest, AComponentHasThePropertiesOfThePrfItIsLaunchedWith) {
  // One property more than the controller's own PRF declares: answered with its PRF value and
  // configured only with its PRF type; the operation mode keeps the type its PRF cannot name.
  PropertyFile prf = waveformPrf("PseudoWaveformAssemblyController.prf.xml");
  // Adds a readwrite short with the value 7, so the checks below show that the properties come
  // from the file passed at launch and not from a list built into the component.
  prf.merge(PropertyFile::fromXml(*ProfileXml::parse(
      "<properties><simple id='EXTRA' type='short' mode='readwrite'><value>7</value>"
      "<kind kindtype='configure'/></simple></properties>")));
  WaveformComponents components(LoopbackOrb::instance().orb(), LoopbackOrb::instance().rootPoa());
  auto ac = components.launch(waveform::kAssemblyControllerImplementation, CF::Properties(), prf);
  CF::Resource_var controller = CF::Resource::_narrow(ac.reference);
  CORBA::Short value = 0;
  EXPECT_TRUE((query(controller, {"EXTRA"})[0].value >>= value) && value == 7);
  // The number is fine but it travels as a Long, and a property declared short takes only a Short.
  EXPECT_THROW(controller->configure(props({{"EXTRA", any(CORBA::Long(9))}})),
               CF::PropertySet::InvalidConfiguration);
  // Sets both properties in one call; the mode takes effect as well, which the StopError further
  // down shows.
  controller->configure(props({{"EXTRA", any(CORBA::Short(9))},
                               {"ASSEMBLYCONTROLLER_OPERATION_MODE", any(PSEUDO_STOP_ERROR)}}));
  EXPECT_TRUE((query(controller, {"EXTRA"})[0].value >>= value) && value == 9);
  EXPECT_THROW(
      controller->configure(props({{"ASSEMBLYCONTROLLER_OPERATION_MODE", any(CORBA::ULong(0))}})),
      CF::PropertySet::InvalidConfiguration);
  // Also shows that the refused ULong 0 above did not replace the mode.
  EXPECT_THROW(controller->stop(), CF::Resource::StopError);
  EXPECT_TRUE(components.terminate(ac.processId));
}

// The controller answers for itself and for the resource. The list must hold ids of both, without
// duplicates, and leave out the write-only property and those of the factory.
TEST_F(WaveformLifecycleTest, QueryOfNothingAnswersTheControllerAndResourceProperties) {
  DeployedWaveform pw{"all"};
  CF::Properties all;
  pw.controller->query(all);
  std::set<std::string> ids;
  // insert reports false for an id already present, so an id answered by both components fails
  // here.
  for (CORBA::ULong i = 0; i < all.length(); ++i)
    EXPECT_TRUE(ids.insert(all[i].id.in()).second) << all[i].id.in();
  for (const char* id :
       {"PW_KIVO_OBJREF", "PRODUCER_LOG_LEVEL", "ASSEMBLYCONTROLLER_DISCONNECT_COUNTER",
        "PW_CONNECTED_PORT_COUNTER", "PW_UNCONNECTED_PORT_LIST", "PW_RESOURCE_LABEL"})
    EXPECT_EQ(ids.count(id), 1u) << id;
  for (const char* id : {"ASSEMBLYCONTROLLER_WRITEONLY", "RESOURCEFACTORY_PROCESS_ID"})
    EXPECT_EQ(ids.count(id), 0u) << id;

  // The Resource's mode and counters go through the controller.
  pw.controller->configure(props({{"PW_OPERATION_MODE", any(PSEUDO_SHUTDOWN_MODE)}}));
  // Read from the resource itself, not through the controller, to show that the value really
  // arrived there.
  CF::Properties mode = query(pw.resource, {"PW_OPERATION_MODE"});
  // Starts with a mode other than the expected one, so a failed extraction cannot pass.
  EPseudoOperationMode m = PSEUDO_NORMAL_MODE;
  EXPECT_TRUE((mode[0].value >>= m) && m == PSEUDO_SHUTDOWN_MODE);
  EXPECT_EQ(
      ulongOf(query(pw.controller, {"PW_CONNECTED_PORT_COUNTER"}), "PW_CONNECTED_PORT_COUNTER"),
      1u);
}

// Follows the whole path of a release: connect the station's consumer, put all three components in
// shutdown mode, release them in order, then check the messages and what is left of the objects
// and names.
TEST_F(WaveformLifecycleTest, ReleaseInShutdownModeSendsOneReportPerComponent) {
  DeployedWaveform pw{"release"};
  // Must outlive the release, since the components push their last messages to it while they go
  // down.
  auto consumer = activeConsumer();
  PushPorts::StringSeqConsumer_var station = consumer.reference<PushPorts::StringSeqConsumer>();
  CORBA::Object_var port = pw.controller->getPort("PW_ASSEMBLYCONTROLLER_RESOURCE_PORT");
  PseudoWaveform::AssemblyController_var asPort = PseudoWaveform::AssemblyController::_narrow(port);
  asPort->connectPort(station, "PW_KIVO_PORT");
  // The resource's mode is set through the controller, which passes it on; the factory is not
  // reached that way and is configured by itself.
  pw.controller->configure(
      props({{"PW_OPERATION_MODE", any(PSEUDO_SHUTDOWN_MODE)},
             {"ASSEMBLYCONTROLLER_OPERATION_MODE", any(PSEUDO_SHUTDOWN_MODE)}}));
  pw.factory->configure(props({{"RESOURCEFACTORY_OPERATION_MODE", any(PSEUDO_SHUTDOWN_MODE)}}));

  releaseAsTheCoreFrameworkDoes(pw);
  auto messages = awaitMessages(*consumer, 3);
  ASSERT_EQ(messages.size(), 3u);
  // Keyed by component id, so the test does not depend on the order in which the three messages
  // arrive.
  std::map<std::string, CORBA::ULong> statusOf;
  for (const CF::Properties& m : messages) {
    ASSERT_GE(m.length(), 3u);
    EXPECT_STREQ(m[0].id.in(), "PW_COMPONENT_ID");
    // Remains empty if the first value is no string. The status is then filed under no component,
    // and the check for the real one fails.
    const char* component = "";
    m[0].value >>= component;
    statusOf[component] = ulongOf(m, "PW_SHUTDOWN_STATUS_VALUE");
    for (CORBA::ULong i = 0; i < m.length(); ++i) {
      if (std::string(m[i].id.in()) != "PW_SHUTDOWN_REQUIREMENTS") continue;
      for (const auto& entry : reportOf(m[i].value)) {
        EXPECT_EQ(entry.second, PseudoWaveform::PASSED_REQ) << component << " " << entry.first;
      }
    }
    if (std::string(component) == waveform::kResourceId) {
      // The connection was taken down before the resource was released, so its last message must
      // already count none.
      EXPECT_EQ(ulongOf(m, "PW_CONNECTED_PORT_COUNTER"), 0u);
    }
  }
  // A component that sent no status would read as 0 here, because the map creates missing entries,
  // and so would fail.
  EXPECT_EQ(statusOf[waveform::kAssemblyControllerId], 0x19u);
  EXPECT_EQ(statusOf[waveform::kResourceId], 0x19u);
  EXPECT_EQ(statusOf[waveform::kResourceFactoryId], 7u);

  EXPECT_FALSE(resolves("PseudoWaveformAssemblyController_release"));
  EXPECT_THROW(CORBA::String_var(pw.controller->identifier()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(CORBA::String_var(pw.resource->identifier()), CORBA::OBJECT_NOT_EXIST);
  // Shutting the factory down did not end its process: terminate still finds it, and its name is
  // checked only after that.
  EXPECT_TRUE(pw.components.terminate(pw.factoryPid));
  EXPECT_FALSE(resolves("PseudoWaveformResourceFactory_release"));
}

TEST_F(WaveformLifecycleTest, ResourceFactoryRefusesWhatItCannotDo) {
  DeployedWaveform pw{"factory"};
  try {
    CF::Resource_var r = pw.factory->createResource("8fj9v5c43x0wk3kd8", CF::Properties());
    ADD_FAILURE() << "created a resource of an unknown id";
  } catch (const CF::ResourceFactory::CreateResourceFailure& e) {
    // Only requires that some error number is given, not a particular one.
    EXPECT_GT(static_cast<int>(e.errorNumber), 0);
  }
  const std::string resourceId = std::string(waveform::kResourceId) + ":PseudoWaveform";
  // One character more than a valid id is enough for a refusal, so ids are matched whole and not
  // by their beginning.
  EXPECT_THROW(pw.factory->releaseResource((resourceId + "&").c_str()),
               CF::ResourceFactory::InvalidResourceId);
  // A second create hands back the same Resource; it lives until its last user releases it.
  CF::Resource_var again = pw.factory->createResource(resourceId.c_str(), CF::Properties());
  // The deployment already created this resource, so it now has two users. The first release
  // leaves one and the resource still answers; the second leaves none and it is gone; a third
  // finds no such id.
  EXPECT_TRUE(again->_is_equivalent(pw.resource));
  pw.factory->releaseResource(resourceId.c_str());
  EXPECT_NO_THROW(CORBA::String_var(pw.resource->identifier()));
  pw.factory->releaseResource(resourceId.c_str());
  EXPECT_THROW(CORBA::String_var(pw.resource->identifier()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(pw.factory->releaseResource(resourceId.c_str()),
               CF::ResourceFactory::InvalidResourceId);
  pw.factory->shutdown();
  EXPECT_THROW(pw.factory->shutdown(), CF::ResourceFactory::ShutdownFailure);
}

TEST_F(WaveformLifecycleTest, ServiceNameComponentAnswersTheConnectedServiceName) {
  // The naming context merely serves as an object to connect to. It is declared before the
  // components because the callback below refers to it.
  CORBA::Object_var service = DeployedWaveform::naming().root();
  WaveformComponents components(
      LoopbackOrb::instance().orb(), LoopbackOrb::instance().rootPoa(),
      [&](CORBA::Object_ptr object) {
        // Knows a name for this one object only and answers an empty string for others.
        return object->_is_equivalent(service) ? std::string("KivoTestService") : std::string();
      });
  auto launched = components.launch(waveform::kServiceNameComponentImplementation, CF::Properties(),
                                    waveformPrf("KivoServiceNameComponent.prf.xml"));
  CF::Resource_var component = CF::Resource::_narrow(launched.reference);
  // Asks again at each call. The text for a wrong type differs from both the empty and the real
  // name, so such an answer fails either check.
  auto name = [&] {
    CF::Properties p = query(component, {"KIVO_SERVICE_NAME"});
    const char* value = nullptr;
    return (p[0].value >>= value) ? std::string(value) : std::string("<not a string>");
  };
  EXPECT_EQ(name(), "");
  CORBA::Object_var portObject = component->getPort("KIVO_SERVICE_PORT");
  CF::Port_var port = CF::Port::_narrow(portObject);
  port->connectPort(service, "service");
  EXPECT_EQ(name(), "KivoTestService");
  // Set while the service is still connected, so the empty name comes from the fault. It is
  // cleared before the disconnect, so the empty name after that comes from the missing connection.
  Faults::set(fault::kServiceNameAlwaysEmpty, true);
  EXPECT_EQ(name(), "");
  Faults::clear();
  port->disconnectPort("service");
  EXPECT_EQ(name(), "");
  EXPECT_THROW(CORBA::Object_var(component->getPort("KIVO_INVALID_PORT")),
               CF::PortSupplier::UnknownPort);
}

// Each fault turns one behaviour that a station test checks; the check holds without it.
struct FaultCase {
  const char* fault;
  // Returns true if the waveform behaves as the station expects. It is handed a waveform of its
  // own and may leave it in an error mode, disconnected or shut down.
  std::function<bool(DeployedWaveform&)> compliant;
};

// Each entry must hold on a sound waveform and fail under its fault, so a new fault needs a check
// that notices exactly that change.
const FaultCase kFaultCases[] = {
    {fault::kPwCountsStatusReads,
     [](DeployedWaveform& w) {
       const CORBA::ULong before = w.counter("ASSEMBLYCONTROLLER_QUERY_COUNTER");
       // If reading the status were counted, the first read would itself raise the value that the
       // second one sees.
       return w.counter("ASSEMBLYCONTROLLER_QUERY_COUNTER") == before;
     }},
    {fault::kPwParameterNotCounted,
     [](DeployedWaveform& w) {
       const CORBA::ULong before = w.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER");
       CORBA::Object_var o = w.controller->getPort("PW_KIVO_PORT");
       return w.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER") == before + 1;
     }},
    {fault::kPwStartErrorNumberNotSet,
     [](DeployedWaveform& w) {
       w.setMode(PSEUDO_START_ERROR);
       try {
         w.controller->start();
       } catch (const CF::Resource::StartError& e) {
         return e.errorNumber == CF::CF_EXDEV;
       }
       // Reached when start returned normally, which in this mode is a failure too.
       return false;
     }},
    {fault::kPwReleaseErrorNoMessage,
     [](DeployedWaveform& w) {
       w.setMode(PSEUDO_RELEASE_ERROR);
       try {
         w.controller->releaseObject();
       } catch (const CF::LifeCycle::ReleaseError& e) {
         return e.errorMessages.length() == 1;
       }
       return false;
     }},
    {fault::kPwDoubleAnsweredAsFloat,
     [](DeployedWaveform& w) {
       // A float holds 2.5 exactly, so what gives the fault away is the type and not a rounded
       // value: a Double cannot be extracted from an Any that holds a float.
       w.controller->configure(props({{"PW_KIVO_DOUBLE", any(CORBA::Double(2.5))}}));
       CF::Properties p = query(w.controller, {"PW_KIVO_DOUBLE"});
       CORBA::Double d = 0;
       return (p[0].value >>= d) && d == 2.5;
     }},
    {fault::kPwPartialAsInvalid,
     [](DeployedWaveform& w) {
       try {
         w.controller->configure(
             props({{"PW_KIVO_LONG", any(CORBA::Long(1))}, {"PW_INVALID_PROPERTY", CORBA::Any()}}));
       } catch (const CF::PropertySet::PartialConfiguration&) {
         // Only this exception counts as correct. Other user exceptions, InvalidConfiguration
         // among them, are swallowed below and lead to false.
         return true;
       } catch (const CORBA::UserException&) {
       }
       return false;
     }},
    {fault::kPwResourceConnectionUnseen,
     [](DeployedWaveform& w) {
       CF::Properties p = query(w.controller, {"ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS"});
       // OE0174 is among the requirements reported as failed when the controller is launched
       // without its resource, so its state shows whether the connection was noticed.
       return reportOf(p[0].value)["OE0174"] == PseudoWaveform::PASSED_REQ;
     }},
    {fault::kPwResourceReportLost,
     [](DeployedWaveform& w) {
       auto consumer = activeConsumer();
       PushPorts::StringSeqConsumer_var station =
           consumer.reference<PushPorts::StringSeqConsumer>();
       w.controller->connectPort(station, "PW_KIVO_PORT");
       // Only the resource is put in shutdown mode and only the resource is released, so exactly
       // one message is due.
       w.controller->configure(props({{"PW_OPERATION_MODE", any(PSEUDO_SHUTDOWN_MODE)}}));
       w.controllerPort->disconnectPort("PW_CONTROLLER_CONNECTION");
       w.factory->releaseResource((std::string(waveform::kResourceId) + ":PseudoWaveform").c_str());
       // With the fault on, nothing arrives and the wait runs its full second before the check
       // answers false.
       return awaitMessages(*consumer, 1).size() == 1;
     }},
    {fault::kPwSecondShutdownAccepted,
     [](DeployedWaveform& w) {
       // The first shutdown must succeed; only the second is to be refused.
       w.factory->shutdown();
       try {
         w.factory->shutdown();
       } catch (const CF::ResourceFactory::ShutdownFailure&) {
         return true;
       }
       return false;
     }},
    {fault::kPwOccupiedPortReplaced,
     [](DeployedWaveform& w) {
       try {
         CORBA::Object_var provides = w.controller->getPort("PW_XML_PROVIDES_PORT");
         // The object is a real port of the waveform and the id is the one the deployment
         // connected under, so the refusal comes from the id being in use.
         w.controllerPort->connectPort(provides, "PW_CONTROLLER_CONNECTION");
       } catch (const CF::Port::OccupiedPort&) {
         return true;
       }
       return false;
     }},
};

// Inherits the lifecycle fixture for its TearDown, which clears the fault each case sets.
class WaveformFaultsTest : public WaveformLifecycleTest,
                           public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WaveformFaultsTest, CheckPassesOnlyWithoutTheFault) {
  {
    // The inner block destroys the sound waveform before the fault is set and the second one is
    // deployed.
    DeployedWaveform pw{"compliant"};
    EXPECT_TRUE(GetParam().compliant(pw));
  }
  // Set before the deployment, because some faults, such as the unseen resource connection, act
  // while the waveform is being created.
  Faults::set(GetParam().fault, true);
  DeployedWaveform pw{"faulty"};
  EXPECT_FALSE(GetParam().compliant(pw));
  // Guards against a fault that can be set here but is missing from the table of known ones.
  EXPECT_TRUE(Faults::isKnown(GetParam().fault)) << "missing from the fault table";
}

INSTANTIATE_TEST_SUITE_P(Waveform, WaveformFaultsTest, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // The fault's name becomes part of the test name, so it must be unique
                           // in the table and consist of letters, digits and underscores, as
                           // GoogleTest demands.
                           return std::string(info.param.fault);
                         });

}  // namespace
}  // namespace simradio::test
