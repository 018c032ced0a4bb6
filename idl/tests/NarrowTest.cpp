// Narrowing decides whether the tests can use a radio's object; it rests on the bases in the IDL.
#include "CF.hh"
#include "CosLwLog.hh"
#include "Kivo.hh"
#include "KivoEvent.hh"
#include "KivoFileSystem.hh"
#include "LoadAndExecute.hh"
#include "PseudoDeviceMgr.hh"
#include "PseudoWaveform.hh"
#include "PushPorts.hh"

#include <COS/CosEventComm.hh>
#include <gtest/gtest.h>

#include <functional>

#include "LoopbackOrb.h"

namespace {

// Skeleton derived, so the generated code answers _is_a from the IDL bases of
// PseudoWaveform::ResourceFactory. The operations are stubs because the tests narrow and query the
// object but never call them.
class ResourceFactoryServant : public virtual POA_PseudoWaveform::ResourceFactory {
 public:
  char* identifier() override {
    // A returned string belongs to the caller, which frees it with string_free, so it has to be a
    // duplicate and not the literal itself.
    return CORBA::string_dup("DCE:12345678-1003-1000-8000-00A0C9E780D8");
  }
  CF::Resource_ptr createResource(const char*, const CF::Properties&) override {
    return CF::Resource::_nil();
  }
  void releaseResource(const char*) override {}
  void shutdown() override {}
  void configure(const CF::Properties&) override {}
  void query(CF::Properties&) override {}
};

// Has the two operations of CF::Port without being a CF::DeviceManager, which is the type the
// refusal test asks it for.
class DeviceMgrPortsServant : public virtual POA_Kivo::DeviceMgrPorts {
 public:
  void connectPort(CORBA::Object_ptr, const char*) override {}
  void disconnectPort(const char*) override {}
};

// Its sibling consumer for octet sequences differs in the type of its data, so the refusal test
// checks that the two are not confused.
class StringSeqConsumerServant : public virtual POA_PushPorts::StringSeqConsumer {
 public:
  void processStringMsg(const CF::StringSequence&, const CF::Properties&) override {}
};

// Implements the standard event consumer alone. KivoEvent::PushConsumer derives from that
// interface, so this object stands for the base that must not narrow down to the derived type.
class PlainPushConsumerServant : public virtual POA_CosEventComm::PushConsumer {
 public:
  void push(const CORBA::Any&) override {}
  void disconnect_push_consumer() override {}
};

class NarrowTest : public ::testing::Test {
 protected:
  // A reference that carries the type id alone: narrowing it to a base is settled by the type's
  // bases; a refusal needs the object's own answer, so those cases use real servants below.
  static CORBA::Object_ptr referenceOf(const char* repositoryId) {
    // No servant is activated behind this reference. The type id is all a narrow has to go on, and
    // the caller owns the result.
    return poa()->create_reference(repositoryId);
  }

  // As a client in another process sees it: only the stringified reference.
  static CORBA::Object_ptr received(PortableServer::Servant servant,
                                    PortableServer::ObjectId_var& id) {
    // The id goes back to the caller because it is needed to deactivate the servant. The POA
    // refers to the servant while it is active, so a servant on the test's stack has to be
    // deactivated before it goes out of scope.
    id = poa()->activate_object(servant);
    CORBA::Object_var object = poa()->id_to_reference(id);
    // Going through text drops the C++ type known here. The caller gets a plain Object and must
    // narrow it from what the reference says or the object answers.
    CORBA::String_var text = orb()->object_to_string(object);
    return orb()->string_to_object(text);
  }

  static CORBA::ORB_ptr orb() { return LoopbackOrb::instance().orb(); }
  static PortableServer::POA_ptr poa() { return LoopbackOrb::instance().rootPoa(); }
};

// Turns a typed _narrow into a yes or no, so that different target types fit in one table of
// functions. A nil object gives false, and a CORBA exception passes through to the caller.
template <typename T>
bool narrows(CORBA::Object_ptr object) {
  // _narrow hands over a new reference, which the _var releases on return.
  typename T::_var_type narrowed = T::_narrow(object);
  return !CORBA::is_nil(narrowed);
}

// The target type is fixed by the template argument in narrow; the text in "to" merely labels a
// failure, so the two have to be changed together.
struct NarrowCase {
  const char* from;
  const char* to;
  std::function<bool(CORBA::Object_ptr)> narrow;
  bool expected;
};

TEST_F(NarrowTest, ReferencesNarrowToTheirBases) {
  // Covers direct and inherited bases. AssemblyController, for example, is asked for CF::Resource
  // and also for CF::LifeCycle, which it reaches through CF::Resource.
  const NarrowCase cases[] = {
      {PseudoWaveform::ResourceFactory::_PD_repoId, "CF::ResourceFactory",
       narrows<CF::ResourceFactory>, true},
      {PseudoWaveform::ResourceFactory::_PD_repoId, "CF::PropertySet", narrows<CF::PropertySet>,
       true},
      {PseudoDeviceMgr::DeviceMgr::_PD_repoId, "CF::DeviceManager", narrows<CF::DeviceManager>,
       true},
      {PseudoDeviceMgr::DeviceMgr::_PD_repoId, "CF::PropertySet", narrows<CF::PropertySet>, true},
      {PseudoDeviceMgr::DeviceMgr::_PD_repoId, "CF::PortSupplier", narrows<CF::PortSupplier>, true},
      {PseudoWaveform::AssemblyController::_PD_repoId, "CF::Port", narrows<CF::Port>, true},
      {PseudoWaveform::AssemblyController::_PD_repoId, "CF::Resource", narrows<CF::Resource>, true},
      {PseudoWaveform::AssemblyController::_PD_repoId, "CF::LifeCycle", narrows<CF::LifeCycle>,
       true},
      {PseudoWaveform::Resource::_PD_repoId, "CF::Resource", narrows<CF::Resource>, true},
      {PseudoWaveform::TestPort::_PD_repoId, "CF::Port", narrows<CF::Port>, true},
      {LoadAndExecute::LaE::_PD_repoId, "CF::PropertySet", narrows<CF::PropertySet>, true},
      {Kivo::DeviceMgr::_PD_repoId, "CF::PortSupplier", narrows<CF::PortSupplier>, true},
      {Kivo::Service::_PD_repoId, "CosLwLog::LogConsumer", narrows<CosLwLog::LogConsumer>, true},
      {Kivo::Service::_PD_repoId, "CF::Port", narrows<CF::Port>, true},
      {Kivo::Device::_PD_repoId, "CF::ExecutableDevice", narrows<CF::ExecutableDevice>, true},
      {Kivo::StringSeqPushPort::_PD_repoId, "PushPorts::StringSeqConsumer",
       narrows<PushPorts::StringSeqConsumer>, true},
      {KivoEvent::PushConsumer::_PD_repoId, "CosEventComm::PushConsumer",
       narrows<CosEventComm::PushConsumer>, true},
      {KivoFileSystem::FileSystem::_PD_repoId, "CF::FileSystem", narrows<CF::FileSystem>, true},
  };
  for (const NarrowCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    CORBA::Object_var object = referenceOf(c.from);
    // Catching inside the loop turns an exception into a failure of one row, and the remaining
    // rows still run.
    try {
      EXPECT_EQ(c.expected, c.narrow(object.in()));
    } catch (const CORBA::Exception& e) {
      ADD_FAILURE() << e._name();
    }
  }
}

// A client often holds a file system under its CF type. The stringified form must still carry the
// derived type id, or the way back to KivoFileSystem::FileSystem is lost.
TEST_F(NarrowTest, FileSystemTypedAsCfNarrowsBackToTheTestFileSystem) {
  CORBA::Object_var object = referenceOf(KivoFileSystem::FileSystem::_PD_repoId);
  CF::FileSystem_var asCf = CF::FileSystem::_narrow(object);
  // Stops here on nil, since a nil reference can be stringified too and would make the last check
  // fail for a misleading reason.
  ASSERT_FALSE(CORBA::is_nil(asCf));
  CORBA::String_var text = orb()->object_to_string(asCf);
  CORBA::Object_var received = orb()->string_to_object(text);
  EXPECT_TRUE(narrows<KivoFileSystem::FileSystem>(received));
}

// The servant pointer is borrowed from a local of the test, so the table must not outlive those
// objects.
struct RefusalCase {
  PortableServer::Servant servant;
  const char* to;
  std::function<bool(CORBA::Object_ptr)> narrow;
  const char* refusedId;
};

// Each object answers for itself that it is not the asked type, although the factory shares
// "identifier" with a Resource and the ports share their shape with other ports.
TEST_F(NarrowTest, ObjectsRefuseTypesTheyAreNot) {
  ResourceFactoryServant factory;
  DeviceMgrPortsServant ports;
  StringSeqConsumerServant stringConsumer;
  PlainPushConsumerServant plainConsumer;
  const RefusalCase cases[] = {
      {&factory, "CF::Resource", narrows<CF::Resource>, "IDL:CF/Resource:1.0"},
      {&ports, "CF::DeviceManager", narrows<CF::DeviceManager>, "IDL:CF/DeviceManager:1.0"},
      {&stringConsumer, "PushPorts::OctetSeqConsumer", narrows<PushPorts::OctetSeqConsumer>,
       "IDL:PushPorts/OctetSeqConsumer:1.0"},
      {&plainConsumer, "KivoEvent::PushConsumer", narrows<KivoEvent::PushConsumer>,
       "IDL:KivoEvent/PushConsumer:1.0"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.to);
    PortableServer::ObjectId_var id;
    CORBA::Object_var object = received(c.servant, id);
    try {
      // Checks the result a client sees, then puts the same question to the object directly
      // through its repository id.
      EXPECT_FALSE(c.narrow(object.in()));
      EXPECT_FALSE(object->_is_a(c.refusedId));
    } catch (const CORBA::Exception& e) {
      ADD_FAILURE() << e._name();
    }
    // Placed after the try block so that it also runs when a CORBA exception was caught, before
    // the servants are destroyed.
    poa()->deactivate_object(id);
  }
}

// The counterpart of the refusals: an object activated and received in the same way accepts its
// bases, so a refusal above is not just a reference that refuses everything.
TEST_F(NarrowTest, ResourceFactoryServantAnswersForItsBases) {
  ResourceFactoryServant servant;
  PortableServer::ObjectId_var id;
  CORBA::Object_var object = received(&servant, id);
  EXPECT_TRUE(narrows<CF::ResourceFactory>(object));
  EXPECT_TRUE(object->_is_a("IDL:CF/PropertySet:1.0"));
  poa()->deactivate_object(id);
}

}  // namespace
