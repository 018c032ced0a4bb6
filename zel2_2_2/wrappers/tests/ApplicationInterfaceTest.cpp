// ApplicationInterface against a scripted application in Core's root POA, its components bound in
// a naming service of the test's own: the attributes with their lines and the ladder, the
// initialisation with its Resource part, the lookup of a component's object and of its resource
// factories, and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/tests/ScriptedApplication.h"
#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/PwResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "wrappers/tests/ScriptedResourceFactory.h"
#include "ServantLifetime.h"
#include "Utils/NamingPathHelper.h"

namespace {

using wrappertest::texts;
using wrappertest::textsAt;
using Codes = ApplicationStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;
using Verdict = MessageCapture::Verdict;

// Turns a slash-separated path into a naming service name. The fixture binds "Waveform/Controller"
// while the application reports "/Waveform/Controller"; both must lead to the same binding, so the
// leading slash makes no difference.
CosNaming::Name nameOf(const std::string& path) {
  CosNaming::Name name;
  NamingPathHelper(path).getName(name);
  return name;
}

// The lines, without the source file and line that follow a trace.
Strings withoutSourceLines(const std::vector<Line>& lines) {
  // Source lines are recognised by their three leading blanks. The search is anchored at position
  // 0, so a line with blanks further along is kept, and the order of the lines is unchanged.
  Strings kept;
  for (const Line& line : lines)
    if (line.text.rfind("   ", 0) != 0) kept.push_back(line.text);
  return kept;
}

// One attribute of the application with the call that reads it. The name doubles as the key under
// which the scripted application counts its calls, so it must match the operation's name there.
struct Operation {
  const char* name;
  std::function<uint32_t(ApplicationInterface&, CResultsString&)> call;
  Strings lines;  // everything a success writes, at DBG
};

// The calls drop the value they read, and the table checks the code and the lines written. The
// expected texts follow from the scripted application and from the single component set in SetUp,
// so a change to either must be carried over here.
const Operation kOperations[] = {
    {"name",
     [](auto& app, auto& r) {
       std::string name;
       return app.name(name, r);
     },
     {"Application found is: 'ScriptedWaveform'"}},
    {"profile",
     [](auto& app, auto& r) {
       std::string profile;
       return app.profile(profile, r);
     },
     {"profile is: '/waveforms/Scripted.sad.xml'"}},
    {"componentNamingContexts",
     [](auto& app, auto& r) {
       CF::Application::ComponentElementSequence_var contexts;
       return app.componentNamingContexts(contexts.out(), r);
     },
     {"componentNamingContexts: ", "componentElement[0]", "componentId = DCE:controller",
      "elementId = /Waveform/Controller"}},
    {"componentImplementations",
     [](auto& app, auto& r) {
       // The scripted application answers this with the same pair as the naming contexts, so the
       // heading is the only line that tells the two apart.
       CF::Application::ComponentElementSequence_var implementations;
       return app.componentImplementations(implementations.out(), r);
     },
     {"componentImplementations: ", "componentElement[0]", "componentId = DCE:controller",
      "elementId = /Waveform/Controller"}},
    {"componentProcessIds",
     [](auto& app, auto& r) {
       CF::Application::ComponentProcessIdSequence_var ids;
       return app.componentProcessIds(ids.out(), r);
     },
     {"componentProcessIds: ", "componentProcessId[0]", "componentId = DCE:controller",
      "processId = 100"}},
    {"componentDevices",
     [](auto& app, auto& r) {
       CF::DeviceAssignmentSequence_var devices;
       return app.componentDevices(devices.out(), r);
     },
     {"componentDevices: ", "componentDevice[0]", "componentId = DCE:controller",
      "assignedDeviceId = DCE:scripted-device"}},
};

// Runs the application, its components and the naming service in one process. Each test starts
// with one component listed, three objects bound under Waveform, an initialised wrapper and an
// empty capture; tests that need other components replace the list with setComponents.
class ApplicationInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the naming service calls below need a running ORB. A failure ends the
    // set-up here with the ORB's own reason.
    ASSERT_TRUE(orb.started()) << orb.failure();
    CosNaming::NamingContext_var context;
    // The context has to exist before anything is bound inside it: a naming service refuses to
    // bind "Waveform/Controller" while "Waveform" is unknown.
    NameServiceBindNewContext(nameOf("Waveform"), context.out());
    bind("Waveform/Controller", controller.reference());
    bind("Waveform/Factory", factory.reference());
    bind("Waveform/PwFactory", pwFactory.reference());
    servant->setComponents({{"DCE:controller", "/Waveform/Controller"}});
    CResultsString results;
    ASSERT_EQ(application.initializeInterface(servant.reference<CF::Application>(), results), 0u);
    // Throws away the lines written by the initialisation, so that a test sees just those it
    // causes itself.
    capture.clear();
  }

  // Takes over the reference passed in: the _var releases it on return, so the caller must pass
  // one it owns, as reference() gives, and must not release it again.
  static void bind(const std::string& path, CORBA::Object_ptr object) {
    CORBA::Object_var owned = object;
    NameServiceBind(nameOf(path), owned.in());
  }

  // Declared first because the servants below are activated in its root POA while the members are
  // being constructed. Members are destroyed in reverse, so the servants and the wrapper go before
  // the ORB does.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedApplication> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedApplication);
  sca::ActiveServant<wrappertest::ScriptedResource> controller =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  sca::ActiveServant<wrappertest::ScriptedResourceFactory> factory =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResourceFactory);
  sca::ActiveServant<wrappertest::ScriptedPwResourceFactory> pwFactory =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedPwResourceFactory);
  ApplicationInterface application;
  MessageCapture capture;
};

// Reads each attribute twice with success and then once for each system exception, checking that
// the exception comes back as a code and does not escape the wrapper.
TEST_F(ApplicationInterfaceTest, EveryAttributeMapsEveryOutcome) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    CResultsString results;
    EXPECT_EQ(operation.call(application, results), 0u);
    // The success is called twice because take() empties the capture. The first call counts the
    // lines of all levels and the second compares those at DBG; together they show that nothing is
    // written at another level.
    EXPECT_EQ(capture.take().lines.size(), operation.lines.size());
    EXPECT_EQ(operation.call(application, results), 0u);
    EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG), operation.lines);
    for (const wrappertest::Rung& outcome : wrappertest::systemRungs()) {
      SCOPED_TRACE(outcome.name);
      // Set before each call, so that the scripted application raises this exception when the
      // wrapper reaches it.
      servant->script.raiseNext(outcome.raise);
      EXPECT_EQ(operation.call(application, results), outcome.code);
      EXPECT_EQ(wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
    // Two successes and four exceptions make six calls. Calls that raise are counted too, and a
    // wrapper that tried again after a failure would push the number up. Adding an outcome to
    // systemRungs() changes it as well.
    EXPECT_EQ(servant->count(operation.name), 6);
  }
}

TEST_F(ApplicationInterfaceTest, NotInitialisedAnswersWithoutACall) {
  ApplicationInterface never;
  CResultsString results;
  for (const Operation& operation : kOperations)
    EXPECT_EQ(operation.call(never, results), Codes::kNotInitialized) << operation.name;
  CORBA::Object_var object;
  EXPECT_EQ(never.findApplicationComponentElementObject("DCE:controller", object, results),
            Codes::kNotInitialized);
  ResourceFactoryInterface resourceFactory;
  EXPECT_EQ(never.findResourceFactory("DCE:factory", resourceFactory, results),
            Codes::kNotInitialized);
  PwResourceFactoryInterface pw;
  EXPECT_EQ(never.findPwResourceFactory(pw, results), Codes::kNotInitialized);
  // The refusals are made in the wrapper itself, before anything is sent to an application.
  EXPECT_TRUE(servant->operations().empty());
  // Taken once and kept, because both the verdicts and the lines are needed and a second take()
  // would find nothing.
  const MessageCapture::Messages messages = capture.take();
  // The search for the pseudo waveform's factory gives no OE0126 verdict when it could not begin.
  EXPECT_TRUE(messages.verdicts.empty());
  const Strings lines = textsAt(messages.lines, CLogMsg::DBG);
  // Six attributes and three lookups give nine lines. The two factory searches write the line once
  // each, even though they also have to find a component's object.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ApplicationInterface is not initialized."), 9);
}

TEST_F(ApplicationInterfaceTest, InitialisationHoldsTheApplicationAndItsResourcePart) {
  CResultsString results;
  ApplicationInterface other;
  EXPECT_EQ(other.initializeInterface(CF::Application::_nil(), results), Codes::kInvalidParameter);
  EXPECT_EQ(texts(capture.take().lines),
            Strings{"No Application object was provided for initializeInterface."});
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::Application>(), results), 0u);
  EXPECT_EQ(texts(capture.take().lines).back(), "ApplicationInterface initialized successfully.");
  // Initialising again is allowed and replaces what was held. The application's notice comes first
  // and the one of its Resource part second, which fixes the order in which the two are replaced.
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::Application>(), results), 0u);
  const Strings lines = texts(capture.take().lines);
  EXPECT_EQ(lines.front(), "Overwriting previous instance of the ApplicationInterface.");
  EXPECT_EQ(lines[1], "Overwriting previous instance of the Resource interface.");

  // The Resource part is reached directly.
  EXPECT_EQ(other.start(results), 0u);
  // Releasing does not empty the wrapper: the references read just below are still there.
  EXPECT_EQ(other.releaseObject(results), 0u);
  // Both results are owned by the caller and released by their _var.
  CF::Application_var held = other.getApplication();
  CF::Resource_var part = other.getResource();
  // Equivalence is the right test here, since the two references have different interface types
  // but must name the same object.
  EXPECT_TRUE(part->_is_equivalent(held.in()));

  // A nil application is refused and also clears what the wrapper held before, so the attribute
  // read below answers as if it had never been initialised.
  EXPECT_EQ(other.initializeInterface(CF::Application::_nil(), results), Codes::kInvalidParameter);
  std::string name;
  EXPECT_EQ(other.name(name, results), Codes::kNotInitialized);
}

TEST_F(ApplicationInterfaceTest, AComponentsObjectIsFoundThroughItsNamingContext) {
  // The wanted id stands second and again third, with another path. The search must pass over the
  // first entry and take the first match, so the controller is found and not the factory bound
  // under the third entry's path.
  servant->setComponents({{"DCE:other", "/Waveform/Factory"},
                          {"DCE:controller", "/Waveform/Controller"},
                          {"DCE:controller", "/Waveform/Factory"}});
  CResultsString results;
  CORBA::Object_var object;
  EXPECT_EQ(application.findApplicationComponentElementObject("DCE:controller", object, results),
            0u);
  CORBA::Object_var expected = controller.reference();
  ASSERT_FALSE(CORBA::is_nil(object.in()));
  EXPECT_TRUE(object->_is_equivalent(expected.in()));
  const Strings lines = texts(capture.take().lines);
  // Compares the last five lines, because reading the naming contexts writes its own lines before
  // them. The search is closed before the name is resolved, so a failure to resolve comes after
  // its final line.
  EXPECT_EQ(Strings(lines.end() - 5, lines.end()),
            (Strings{"Search the componentNamingContexts for a componentId = DCE:controller.",
                     "Found the object's ComponentInstantiationId: DCE:controller",
                     "Setting naming service bind name to : /Waveform/Controller",
                     "done with componentNamingContexts",
                     "Resolving the object with the NamingService with a bind name = "
                     "/Waveform/Controller."}));

  // Ids are matched exactly; a miss leaves the object as it was.
  EXPECT_EQ(application.findApplicationComponentElementObject("dce:controller", object, results),
            Codes::kComponentNotFound);
  EXPECT_TRUE(object->_is_equivalent(expected.in()));
  EXPECT_EQ(
      textsAt(capture.take().lines, CLogMsg::INF),
      Strings{"Could not find 'dce:controller' in the application's componentNamingContext."});

  // A name the naming service does not know: its NotFound through the ladder.
  servant->setComponents({{"DCE:controller", "/Waveform/Gone"}});
  // The id is listed but its path is not bound. This gives the code of a CORBA user exception
  // rather than kComponentNotFound, so a caller can tell a missing component from a broken
  // binding.
  EXPECT_EQ(application.findApplicationComponentElementObject("DCE:controller", object, results),
            kCoreUserException);
  EXPECT_TRUE(object->_is_equivalent(expected.in()));
  EXPECT_EQ(
      textsAt(capture.take().lines, CLogMsg::INF),
      Strings{"Caught CORBA UserException: IDL:omg.org/CosNaming/NamingContext/NotFound:1.0."});

  // An application with no components is an ordinary miss, not an error of its own.
  servant->setComponents({});
  EXPECT_EQ(application.findApplicationComponentElementObject("DCE:controller", object, results),
            Codes::kComponentNotFound);
}

TEST_F(ApplicationInterfaceTest, AComponentsResourceFactory) {
  servant->setComponents(
      {{"DCE:factory", "/Waveform/Factory"}, {"DCE:controller", "/Waveform/Controller"}});
  CResultsString results;
  ResourceFactoryInterface found;
  // The lookup resolves the component's object, narrows it to a resource factory and initialises
  // the wrapper passed in. Reading the identifier afterwards shows that the wrapper reaches the
  // scripted factory.
  EXPECT_EQ(application.findResourceFactory("DCE:factory", found, results), 0u);
  std::string identifier;
  EXPECT_EQ(found.identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, "DCE:scripted-factory");
  Strings lines = withoutSourceLines(capture.take().lines);
  // Of the eight lines, the first belongs to the object lookup, the next five to
  // findResourceFactory and the last two to the identifier read. The entering trace follows the
  // resolving line, so the object is looked up before the trace is opened.
  EXPECT_EQ(Strings(lines.end() - 8, lines.end()),
            (Strings{"Resolving the object with the NamingService with a bind name = "
                     "/Waveform/Factory.",
                     "-> Entering ApplicationInterface::findResourceFactory",
                     "Narrowing Resource Factory", "Initializing the Resource Factory Interface",
                     "ResourceFactoryInterface initialized successfully.",
                     "<- Exiting ApplicationInterface::findResourceFactory",
                     "Retrieving ResourceFactory's identifier attribute.",
                     "identifier value: DCE:scripted-factory."}));

  // A component that is no factory.
  ResourceFactoryInterface none;
  // The object is found and resolved, but narrowing it to a resource factory gives nil. That has
  // its own code, separate from an id that is not listed.
  EXPECT_EQ(application.findResourceFactory("DCE:controller", none, results),
            Codes::kResourceFactoryNotFound);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR), Strings{"Nil Resource Factory pointer"});
  // A failed search leaves the caller's wrapper uninitialised, so later calls on it are refused
  // and reach no object.
  EXPECT_EQ(none.identifier(identifier, results), ResourceFactoryStatusTable::kNotInitialized);

  // Not found: the traces still enclose the answer.
  EXPECT_EQ(application.findResourceFactory("DCE:missing", none, results),
            Codes::kComponentNotFound);
  lines = withoutSourceLines(capture.take().lines);
  // The miss is written by the lookup before the trace opens, so nothing stands between entering
  // and exiting.
  EXPECT_EQ(Strings(lines.end() - 3, lines.end()),
            (Strings{"Could not find 'DCE:missing' in the application's componentNamingContext.",
                     "-> Entering ApplicationInterface::findResourceFactory",
                     "<- Exiting ApplicationInterface::findResourceFactory"}));
}

TEST_F(ApplicationInterfaceTest, ThePseudoWaveformsFactoryIsReported) {
  servant->setComponents({{ApplicationInterface::kPwResourceFactoryId, "/Waveform/PwFactory"}});
  CResultsString results;
  PwResourceFactoryInterface found;
  EXPECT_EQ(application.findPwResourceFactory(found, results), 0u);
  // An empty configuration is enough to show that the wrapper reaches the right servant: configure
  // must be the one operation recorded there, so the search itself leaves no trace among its
  // operations.
  EXPECT_EQ(found.configure(CF::Properties(), results), 0u);
  EXPECT_EQ(pwFactory->operations(), Strings{"configure"});
  MessageCapture::Messages messages = capture.take();
  EXPECT_EQ(messages.verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0126", CLogMsg::PASSED}}));

  // Under the id, an object that is not the pseudo waveform's factory.
  servant->setComponents({{ApplicationInterface::kPwResourceFactoryId, "/Waveform/Factory"}});
  PwResourceFactoryInterface none;
  // Resolving succeeds and narrowing gives nil. Since an object was there to be judged, the
  // requirement is reported as failed, unlike the missing component below.
  EXPECT_EQ(application.findPwResourceFactory(none, results), Codes::kPwResourceFactoryNotFound);
  messages = capture.take();
  EXPECT_EQ(messages.verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0126", CLogMsg::FAILED}}));
  EXPECT_EQ(textsAt(messages.lines, CLogMsg::ERR), Strings{"Nil PW Resource Factory pointer"});

  // No such component: nothing is reported.
  servant->setComponents({});
  EXPECT_EQ(application.findPwResourceFactory(none, results), Codes::kComponentNotFound);
  EXPECT_TRUE(capture.take().verdicts.empty());
}

TEST_F(ApplicationInterfaceTest, ACopyHoldsItsOwnReferences) {
  ApplicationInterface copy = application;
  CResultsString results;
  // Assigning an empty wrapper drops the original's references. Had the copy shared them without
  // holding its own, the calls below would fail.
  application = ApplicationInterface();
  std::string name;
  EXPECT_EQ(copy.name(name, results), 0u);
  // name() goes through the application reference and stop() through the Resource part, so the two
  // calls together show that both were copied.
  EXPECT_EQ(copy.stop(results), 0u);
  EXPECT_EQ(application.name(name, results), Codes::kNotInitialized);
}

}  // namespace
