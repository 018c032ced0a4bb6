// The radio's own ResourceWaveform: the control line "waveform" creates it once however often it
// is sent; its components are Resources bound in the application's naming context that keep the
// valid values of a partly invalid configure and change nothing when every value is of another
// type; the Application forwards its controller's PRODUCER_LOG_LEVEL; a reset takes it away.
#include <gtest/gtest.h>

#include "CosLwLog.hh"
#include "RadioStationSupport.h"

namespace radiotest {
namespace {


// Sends the radio its text command and then checks the outcome over CORBA alone. The fixture holds
// a DomainManager reference; running() picks the matching applications from it, components() turns
// one application into Resource references, and queried() reads a single property back.
// RadioTest::SetUp resets the radio before each test, so a test that needs the application sends
// "waveform" itself first.
const char* const kName = "ResourceWaveform";

class RadioResourceWaveformTest : public RadioTest {
 protected:
  // The base SetUp has to run first: it starts the radio, and domainManager() needs the running
  // radio's naming address.
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
  }

  // Each match is duplicated because the sequence releases its own references when it goes out of
  // scope here. With no match the result is empty.
  std::vector<CF::Application_var> running() {
    CF::DomainManager::ApplicationSequence_var apps = dm_->applications();
    std::vector<CF::Application_var> named;
    for (CORBA::ULong i = 0; i < apps->length(); ++i)
      if (std::string(CORBA::String_var(apps[i]->name()).in()) == kName)
        named.emplace_back(CF::Application::_duplicate(apps[i]));
    return named;
  }

  // The components as the station reaches them: through the names the application lists.
  static std::vector<CF::Resource_var> components(CF::Application_ptr app) {
    CF::Application::ComponentElementSequence_var contexts = app->componentNamingContexts();
    CosNaming::NamingContext_var root = naming();
    CosNaming::NamingContextExt_var ext = CosNaming::NamingContextExt::_narrow(root);
    std::vector<CF::Resource_var> found;
    for (CORBA::ULong i = 0; i < contexts->length(); ++i) {
      const std::string elementId = contexts[i].elementId.in();
      // The first character of elementId is dropped before the lookup, so "/A/B" is resolved as
      // "A/B". An empty elementId would make substr throw.
      CORBA::Object_var object = ext->resolve_str(elementId.substr(1).c_str());
      // An object that is not a Resource narrows to nil and is still added, so the caller tests
      // for nil.
      found.emplace_back(CF::Resource::_narrow(object));
    }
    return found;
  }

  // Sends one id with an empty Any and returns the value that query filled in. Exceptions pass
  // through, which the NO_SUCH_ID check relies on.
  static CORBA::Any queried(CF::PropertySet_ptr component, const char* id) {
    CF::Properties p = props({{id, CORBA::Any()}});
    component->query(p);
    return p[0].value;
  }

  CF::DomainManager_var dm_;
};

TEST_F(RadioResourceWaveformTest, TheControlLineCreatesItOnceAndAResetTakesItAway) {
  EXPECT_TRUE(running().empty());
  ASSERT_EQ("ok", radio().command("waveform"));
  ASSERT_EQ("ok", radio().command("waveform"));
  EXPECT_EQ(1u, running().size());
  CF::DomainManager::ApplicationFactorySequence_var factories = dm_->applicationFactories();
  ASSERT_EQ(1u, factories->length());
  EXPECT_STREQ(kName, CORBA::String_var(factories[0]->name()).in());
  // dm_ was resolved before this reset and is used again after it, so the DomainManager reference
  // has to outlast a reset.
  radio().reset();
  EXPECT_TRUE(running().empty());
}

TEST_F(RadioResourceWaveformTest, ItsComponentsCheckTheTypesTheyAreConfiguredWith) {
  ASSERT_EQ("ok", radio().command("waveform"));
  std::vector<CF::Application_var> apps = running();
  ASSERT_EQ(1u, apps.size());
  const std::vector<CF::Resource_var> resources = components(apps[0]);
  ASSERT_EQ(2u, resources.size());
  for (const CF::Resource_var& resource : resources) {
    ASSERT_FALSE(CORBA::is_nil(resource));
    SCOPED_TRACE(CORBA::String_var(resource->identifier()).in());
    try {
      // One good and one bad value: RW_ULONG takes 11, while RW_STRING is given a number and is
      // the one id reported.
      resource->configure(
          props({{"RW_ULONG", any(CORBA::ULong(11))}, {"RW_STRING", any(CORBA::ULong(5))}}));
      ADD_FAILURE() << "a value of another type was taken";
    } catch (const CF::PropertySet::PartialConfiguration& e) {
      ASSERT_EQ(1u, e.invalidProperties.length());
      EXPECT_STREQ("RW_STRING", e.invalidProperties[0].id.in());
    }
    CORBA::ULong number = 0;
    EXPECT_TRUE(queried(resource, "RW_ULONG") >>= number);
    EXPECT_EQ(11u, number);
    // The Any is kept in a named variable because the extracted text points into it.
    const CORBA::Any textValue = queried(resource, "RW_STRING");
    const char* text = nullptr;
    EXPECT_TRUE(textValue >>= text);
    EXPECT_STREQ("ResourceWaveform", text);

    try {
      // Both values are strings for numeric properties, so RW_ULONG must still read 11 afterwards,
      // not 12.
      resource->configure(props({{"RW_ULONG", anyString("12")}, {"RW_SHORT", anyString("1")}}));
      ADD_FAILURE() << "values of another type were taken";
    } catch (const CF::PropertySet::InvalidConfiguration& e) {
      EXPECT_EQ(2u, e.invalidProperties.length());
    }
    EXPECT_TRUE(queried(resource, "RW_ULONG") >>= number);
    EXPECT_EQ(11u, number);
    EXPECT_EQ("UnknownProperties", exceptionRaisedBy([&] { queried(resource, "NO_SUCH_ID"); }));
    CORBA::Object_var logPort = resource->getPort("RW_LOG_PORT");
    EXPECT_FALSE(CORBA::is_nil(logPort));
  }
}

TEST_F(RadioResourceWaveformTest, TheApplicationForwardsItsControllersLogLevels) {
  ASSERT_EQ("ok", radio().command("waveform"));
  std::vector<CF::Application_var> apps = running();
  ASSERT_EQ(1u, apps.size());
  CosLwLog::LogLevelSequence levels;
  levels.length(1);
  levels[0] = kFailureAlarm;
  apps[0]->configure(props({{"PRODUCER_LOG_LEVEL", any(levels)}}));
  const CosLwLog::LogLevelSequence* answered = nullptr;
  // The Any keeps ownership of the sequence that answered points to, so it must live until the
  // last check.
  const CORBA::Any value = queried(apps[0], "PRODUCER_LOG_LEVEL");
  ASSERT_TRUE(value >>= answered);
  ASSERT_EQ(1u, answered->length());
  EXPECT_EQ(kFailureAlarm, (*answered)[0]);
}

}  // namespace
}  // namespace radiotest
