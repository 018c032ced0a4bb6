// DomainManagerInterface against a scripted domain manager bound in a naming service of the test's
// own: the resolution under the shared name, the attributes, and every state-changing operation
// with each of its declared exceptions, their lines and copied-out data, and the ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/tests/ScriptedApplicationFactory.h"
#include "wrappers/tests/ScriptedDomainManager.h"
#include "wrappers/tests/ScriptedFileSystem.h"
#include "ServantLifetime.h"
#include "Utils/NamingPathHelper.h"
#include "XMLUtils/tests/XmlTestData.h"

namespace {

// The precaution parses the SAD against the project's DTDs; the ORB is Core's.
const bool kCoreOrbWanted = xmltest::wantCoreOrb(__FILE__);

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = DomainManagerStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;
using Verdict = MessageCapture::Verdict;

// Opening line of the report logged for a CORBA system exception. EveryOperationMapsEveryOutcome
// also uses it to recognise the outcomes whose INF lines may run on past the expected ones.
const std::string kSystemStart =
    "---------------------< START: CORBA SystemException >-------------------";

// Turns a slash-separated path into a naming-service name, one component for each part:
// "Domain/DomainManager" gives the context "Domain" and the object "DomainManager" inside it.
CosNaming::Name nameOf(const std::string& path) {
  CosNaming::Name name;
  NamingPathHelper(path).getName(name);
  return name;
}

// Member order matters: the servant's initialiser takes its POA from orb, so orb has to come
// first. Destruction runs in reverse, so the wrapper is destroyed before the servant and the ORB.
class DomainManagerInterfaceTest : public ::testing::Test {
 protected:
  // The "Domain" context is bound before the object, because a naming service refuses to bind a
  // name whose parent context does not exist. Nothing is resolved here, so each test starts with
  // an uninitialised wrapper and can check that state or call resolve().
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CosNaming::NamingContext_var context;
    NameServiceBindNewContext(nameOf("Domain"), context.out());
    CORBA::Object_var reference = servant.reference();
    NameServiceBind(nameOf("Domain/DomainManager"), reference.in());
  }

  // Resolved and ready, with nothing logged yet.
  void resolve() {
    // A successful resolution logs several INF and DBG lines. They are cleared so that tests can
    // compare the captured lines as a whole with what a single operation logs.
    ASSERT_EQ(domainManager.buildNamingContext("Domain", "DomainManager"), 0u);
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedDomainManager> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedDomainManager);
  DomainManagerInterface domainManager;
  MessageCapture capture;
};

TEST_F(DomainManagerInterfaceTest, ResolvesUnderTheSharedNameAndReportsIt) {
  // An empty path leaves no name to resolve.
  EXPECT_EQ(DomainManagerInterface().buildNamingContext("", ""),
            Codes::kNamedDomainManagerNotFound);
  // Drops what the attempt with empty names logged; the comparison below is with the complete list
  // of lines.
  capture.clear();
  CResultsString results;
  // Two codes are told apart here: buildNamingContext reports kNamedDomainManagerNotFound for a
  // name that leads nowhere, while initializeInterface reports kNotFound when there is no name to
  // use.
  EXPECT_EQ(domainManager.initializeInterface(results), Codes::kNotFound);
  MessageCapture::Messages messages = capture.take();
  EXPECT_EQ(messages.lines,
            (std::vector<Line>{
                {CLogMsg::INF,
                 "No DomainManager Context found.  Run the DomainManager nameService Find test "
                 "before trying to use the DomainManager."}}));
  // The failed initialisation also records a FAILED verdict for the requirement; the successful
  // one by the second instance below records PASSED for the same requirement.
  EXPECT_EQ(messages.verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0215", CLogMsg::FAILED}}));

  EXPECT_EQ(domainManager.buildNamingContext("Domain", "DomainManager"), 0u);
  // The whole list is compared in order, so an additional, missing or moved line fails the test.
  // take() also empties the capture, verdicts included.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF,
                 "Build the naming context for the DomainManager, using the context (Domain) as "
                 "the first part of context and the DomainManager's name (DomainManager) as the "
                 "second part of the context."},
                {CLogMsg::INF,
                 "Resolve the context from the Naming Service and narrow the object to a "
                 "DomainManager."},
                {CLogMsg::DBG, "Resolving DomainManager: "},
                {CLogMsg::DBG, "Context 0: ID: \"Domain\", KIND: \"\""},
                {CLogMsg::DBG, "Context 1: ID: \"DomainManager\", KIND: \"\""},
                {CLogMsg::DBG, "Narrowing DomainManager."},
                {CLogMsg::DBG, "PropertySetInterface initialized successfully."}}));

  // Every instance resolves the same name; the names are read only once resolved.
  DomainManagerInterface other;
  // The name is already known through the first instance, yet this one reports an empty id until
  // its own initializeInterface has succeeded.
  EXPECT_EQ(other.getNamingContextId(), "");
  EXPECT_EQ(other.initializeInterface(results), 0u);
  EXPECT_EQ(other.getNamingContextId(), "Domain");
  EXPECT_EQ(other.getNamingContextKind(), "");
  EXPECT_EQ(other.getDomainManagerName(), "DomainManager");
  // The _var takes over the returned reference and releases it at the end of the test.
  CF::DomainManager_var held = other.getDomainManager();
  CORBA::Object_var served = servant.reference();
  // Two references to one object may be different local proxies, so _is_equivalent is used instead
  // of comparing pointers.
  EXPECT_TRUE(held->_is_equivalent(served.in()));
  // The earlier take() removed everything logged before, so this single PASSED verdict comes from
  // the second instance's initialisation.
  EXPECT_EQ(capture.verdicts(),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0215", CLogMsg::PASSED}}));
  // Its PropertySet part reaches the same object.
  CF::PropertySet_var propertySet = other.getPropertySet();
  EXPECT_TRUE(propertySet->_is_equivalent(served.in()));
}

TEST_F(DomainManagerInterfaceTest, NamesThatDoNotLeadToADomainManager) {
  // Blanks are warned about, and the name is still tried.
  EXPECT_EQ(domainManager.buildNamingContext("My Radio", "Domain\tManager"),
            Codes::kNamedDomainManagerNotFound);
  const auto lines = capture.take().lines;
  EXPECT_EQ(textsAt(lines, CLogMsg::WRN),
            (Strings{"There is white space in the entered UUT Context!",
                     "If it does not actually belong there, then this test will fail.",
                     "There is white space in the entered DomainManager context name!",
                     "If it does not actually belong there, then this test will fail."}));
  // The exception is the last INF line, after those that announce the building and resolving of
  // the name, so back() picks it out.
  EXPECT_EQ(textsAt(lines, CLogMsg::INF).back(),
            "Caught CORBA UserException: IDL:omg.org/CosNaming/NamingContext/NotFound:1.0.");

  // Something else bound under the name.
  auto fileSystem = sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  // This name does resolve, but to a file system. The failure therefore comes from narrowing to a
  // DomainManager and not from the lookup, and it is reported with the same code.
  CORBA::Object_var other = fileSystem.reference();
  NameServiceBind(nameOf("Domain/NotADomainManager"), other.in());
  EXPECT_EQ(domainManager.buildNamingContext("Domain", "NotADomainManager"),
            Codes::kNamedDomainManagerNotFound);
  CResultsString results;
  std::string identifier;
  EXPECT_EQ(domainManager.identifier(identifier, results), Codes::kNotInitialized);

  // A domain manager that was found, then lost: the wrapper is no longer initialised.
  resolve();
  // A failed buildNamingContext drops the reference obtained before, so the wrapper does not go on
  // answering from the old domain manager under a new name.
  EXPECT_EQ(domainManager.buildNamingContext("Domain", "Gone"), Codes::kNamedDomainManagerNotFound);
  EXPECT_EQ(domainManager.identifier(identifier, results), Codes::kNotInitialized);
}

TEST_F(DomainManagerInterfaceTest, AttributesAreCopiedOutAndFailuresFollowTheLadder) {
  CResultsString results;
  std::string identifier, profile;
  // These results are captured by reference and shared by the three loops below. Calling out() on
  // a _var releases what it held first, so the same variable can be filled again without a leak.
  CF::DomainManager::DeviceManagerSequence_var deviceManagers;
  CF::DomainManager::ApplicationSequence_var applications;
  CF::DomainManager::ApplicationFactorySequence_var factories;
  CF::FileManager_var fileManager;
  const struct {
    const char* trace;
    std::function<uint32_t()> call;
    // The level differs by attribute: the message about the missing initialisation is logged at
    // INF for deviceManagers and at DBG for the other five.
    CLogMsg::ELevel notInitializedLevel;
  } attributes[] = {
      {"Retrieving DomainManager's identifier attribute.",
       [&] { return domainManager.identifier(identifier, results); }, CLogMsg::DBG},
      {"Retrieving DomainManager deviceManager sequence.",
       [&] { return domainManager.deviceManagers(deviceManagers.out(), results); }, CLogMsg::INF},
      {"Retrieving the DomainManager's applications sequence.",
       [&] { return domainManager.applications(applications.out(), results); }, CLogMsg::DBG},
      {"Retrieving DomainManager's applicationFactories sequence.",
       [&] { return domainManager.applicationFactories(factories.out(), results); }, CLogMsg::DBG},
      {"Retrieving DomainManager's FileMgr attribute.",
       [&] { return domainManager.fileMgr(fileManager, results); }, CLogMsg::DBG},
      {"Retrieving DomainManager's domainManagerProfile attribute.",
       [&] { return domainManager.domainManagerProfile(profile, results); }, CLogMsg::DBG},
  };
  // First pass, before resolve(): each call has to be refused within the wrapper. The servant's
  // empty list of operations afterwards shows that none of them reached it.
  for (const auto& attribute : attributes) {
    SCOPED_TRACE(attribute.trace);
    EXPECT_EQ(attribute.call(), Codes::kNotInitialized);
    EXPECT_EQ(capture.take().lines,
              (std::vector<Line>{{attribute.notInitializedLevel,
                                  "DomainManagerInterface has not been initialized."}}));
  }
  EXPECT_TRUE(servant->operations().empty());

  resolve();
  // Second pass, resolved: each call returns 0 and logs its trace line and nothing else. The
  // results are read right after this loop, because the failing pass further down uses the same
  // variables.
  for (const auto& attribute : attributes) {
    SCOPED_TRACE(attribute.trace);
    EXPECT_EQ(attribute.call(), 0u);
    EXPECT_EQ(capture.take().lines, (std::vector<Line>{{CLogMsg::DBG, attribute.trace}}));
  }
  EXPECT_EQ(identifier, "DCE:00000000-0000-0000-0000-000000000001");
  EXPECT_EQ(profile, "<profile filename=\"/domain/DomainManager.dmd.xml\"/>");
  // A successful read yields an empty sequence that can be asked for its length, not a null one.
  EXPECT_EQ(deviceManagers->length(), 0u);
  EXPECT_EQ(applications->length(), 0u);
  EXPECT_EQ(factories->length(), 0u);
  // A nil file manager is passed on as it is: the call above returned 0, so the wrapper does not
  // take a nil reference for a failure.
  EXPECT_TRUE(CORBA::is_nil(fileManager.in()));
  // A failed read of a sequence leaves the caller none: read a sequence only after a 0.
  for (const auto& attribute : attributes) {
    SCOPED_TRACE(attribute.trace);
    // This family has no rows of its own for OBJECT_NOT_EXIST.
    servant->script.raiseNext(raising(CORBA::OBJECT_NOT_EXIST()));
    // The exception is armed again for each attribute because it applies to the next call only.
    // With no code of its own for it, the wrapper returns the general kCoreSystemException.
    EXPECT_EQ(attribute.call(), kCoreSystemException);
    const Strings inf = textsAt(capture.take().lines, CLogMsg::INF);
    // Fatal, because the next check reads element 1. Element 0 is the opening line of the report;
    // the exception's name follows it.
    ASSERT_GE(inf.size(), 2u);
    EXPECT_EQ(inf[1], "Caught CORBA SystemException =  (OBJECT_NOT_EXIST)");
  }
}

// One outcome of an operation: what the servant throws, and what the wrapper must then return, log
// and leave in the out-parameters. It describes the worker form, the overload that takes an error
// number and a message.
struct Raised {
  const char* name;
  // Empty for the outcome in which the servant raises nothing; the test then arms no exception.
  std::function<void()> raise;
  uint32_t code;
  // The INF lines expected first and in this order. For a system exception they are only the
  // beginning of a longer report; for a declared exception they are the complete list.
  Strings infLines;
  // The worker form's out-parameters afterwards; nullptr: as after a call that raised nothing.
  const CF::ErrorNumberType* errorNumber;
  // Null falls back to the operation's own message. It is not the same as "", which would demand
  // an empty string.
  const char* message;
};

// One operation of the wrapper behind a common signature, so that the two tests that walk the
// table can call all of them alike. The lambda in each row supplies the fixed arguments and passes
// on the out-parameters the operation has.
struct Operation {
  const char* name;
  std::function<uint32_t(DomainManagerInterface&, CF::ErrorNumberType&, std::string&,
                         CResultsString&)>
      call;
  // The only DBG line the operation may log once the wrapper is resolved, whatever the outcome.
  const char* trace;
  // The out-parameters, which start as CFEPERM and "kept", after a call that raised no data.
  CF::ErrorNumberType errorNumber;
  // "" for operations that clear the message before calling, "kept" for one that does not take it
  // at all.
  const char* message;
  // Only the declared exceptions. Success, an undeclared exception and a system exception apply to
  // all operations and are added by the test.
  std::vector<Raised> raised;
};

// Kept at namespace scope because Raised stores pointers to these constants, and the table holding
// those pointers lives until the program ends.
const CF::ErrorNumberType kInvalid = CF::CF_EINVAL;
const CF::ErrorNumberType kNotSet = CF::CF_NOTSET;

// This exception carries a message but no number, so "bad ref" is copied out while the number
// stays at CF_NOTSET. The line is a parameter because its wording differs between operations:
// "exception: bad ref." in one, "Exception:  bad ref." in another.
Raised invalidObjectReference(const char* line) {
  return {"InvalidObjectReference",
          raising(CF::InvalidObjectReference("bad ref")),
          Codes::kInvalidObjectReference,
          {line},
          &kNotSet,
          "bad ref"};
}
// An exception without data: both pointers are null, so the out-parameters must look as they do
// after a successful call. The line is passed in because installApplication words it differently.
Raised invalidProfile(const char* line) {
  return {"InvalidProfile", raising(CF::InvalidProfile()), Codes::kInvalidProfile, {line}, nullptr,
          nullptr};
}
Raised deviceManagerNotRegistered() {
  return {"DeviceManagerNotRegistered",
          raising(CF::DomainManager::DeviceManagerNotRegistered()),
          Codes::kDeviceManagerNotRegistered,
          {"DeviceManagerNotRegistered exception."},
          nullptr,
          nullptr};
}
// Serves the exceptions that are built from a number and a message. Both are copied out, and each
// has its own line: for RegisterError these are "RegisterError exception; Error Number:
// CFEINVAL(16)." and "RegisterError exception; Message: refused.".
template <class E>
Raised numberAndMessage(const char* name, uint32_t code) {
  return {name,
          raising(E(CF::CF_EINVAL, "refused")),
          code,
          {std::string(name) + " exception; Error Number:  CFEINVAL(16).",
           std::string(name) + " exception; Message: refused."},
          &kInvalid,
          "refused"};
}
Raised registerError() {
  return numberAndMessage<CF::DomainManager::RegisterError>("RegisterError", Codes::kRegisterError);
}
Raised unregisterError() {
  return numberAndMessage<CF::DomainManager::UnregisterError>("UnregisterError",
                                                              Codes::kUnregisterError);
}
Raised invalidEventChannelName() {
  return {"InvalidEventChannelName",
          raising(CF::DomainManager::InvalidEventChannelName()),
          Codes::kInvalidEventChannelName,
          {"InvalidEventChannelName exception."},
          nullptr,
          nullptr};
}

// Built on the first call and shared by the tests, which must copy a row's outcomes before adding
// to them. The object references passed are nil throughout: the scripted servant decides the
// outcome, so the arguments need not name real objects.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"registerDeviceManager",
       [](auto& dm, auto& n, auto& m, auto& r) {
         return dm.registerDeviceManager(CF::DeviceManager::_nil(), n, m, r);
       },
       "Calling DomainManager's registerDeviceManager function.",
       kNotSet,
       "",
       {invalidObjectReference("InvalidObjectReference exception: bad ref."),
        invalidProfile("InvalidProfile exception."), registerError()}},
      {"unregisterDeviceManager",
       [](auto& dm, auto& n, auto& m, auto& r) {
         return dm.unregisterDeviceManager(CF::DeviceManager::_nil(), n, m, r);
       },
       "Calling DomainManager's unregisterDeviceManager function.",
       kNotSet,
       "",
       {invalidObjectReference("InvalidObjectReference Exception: bad ref."), unregisterError()}},
      {"registerDevice",
       [](auto& dm, auto& n, auto& m, auto& r) {
         // The nil device is why the expected trace speaks of a "nil Device object"; the device
         // manager argument does not appear in it.
         return dm.registerDevice(CF::Device::_nil(), CF::DeviceManager::_nil(), n, m, r);
       },
       "Calling DomainManager's registerDevice with Device Id nil Device object",
       kNotSet,
       "",
       {invalidObjectReference("InvalidObjectReference exception: bad ref."),
        invalidProfile("InvalidProfile exception."), deviceManagerNotRegistered(),
        registerError()}},
      {"unregisterDevice",
       [](auto& dm, auto& n, auto& m, auto& r) {
         return dm.unregisterDevice(CF::Device::_nil(), n, m, r);
       },
       "Calling DomainManager's unregisterDevice with Device Id nil Device object",
       kNotSet,
       "",
       {invalidObjectReference("InvalidObjectReference Exception:  bad ref."), unregisterError()}},
      {"registerService",
       [](auto& dm, auto& n, auto& m, auto& r) {
         // The service name "Log" reappears in the trace line, which shows that the argument is
         // carried through to the message.
         return dm.registerService(CORBA::Object::_nil(), CF::DeviceManager::_nil(), "Log", n, m,
                                   r);
       },
       "Calling DomainManager's registerService with service name Log",
       kNotSet,
       "",
       {invalidObjectReference("InvalidObjectReference exception: bad ref."),
        deviceManagerNotRegistered(), registerError()}},
      {"unregisterService",
       [](auto& dm, auto& n, auto& m, auto& r) {
         return dm.unregisterService(CORBA::Object::_nil(), "Log", n, m, r);
       },
       "Calling DomainManager's unregisterService with service name Log",
       kNotSet,
       "",
       {invalidObjectReference("InvalidObjectReference exception: bad ref."), unregisterError()}},
      {"installApplication",
       [](auto& dm, auto& n, auto& m, auto& r) {
         // The profile is given here as a path, and the precaution is not asked for, so this row
         // covers the plain installation. The SAD as text, with the precaution, has a test of its
         // own below.
         return dm.installApplication("/waveforms/w.sad.xml", n, m, r);
       },
       "DomainManager installApplication /waveforms/w.sad.xml.",
       kNotSet,
       "",
       {numberAndMessage<CF::InvalidFileName>("InvalidFileName", Codes::kInvalidFileName),
        invalidProfile("Invalid Profile exception."),
        {"ApplicationAlreadyInstalled",
         raising(CF::DomainManager::ApplicationAlreadyInstalled()),
         Codes::kApplicationAlreadyInstalled,
         {"ApplicationAlreadyInstalled exception."},
         nullptr,
         nullptr},
        numberAndMessage<CF::DomainManager::ApplicationInstallationError>(
            "ApplicationInstallationError", Codes::kApplicationInstallationError)}},
      {"uninstallApplication",
       [](auto& dm, auto& n, auto& m, auto& r) {
         return dm.uninstallApplication("DCE:app", n, m, r);
       },
       "DomainManager uninstallApplication DCE:app.",
       kNotSet,
       "",
       {{"InvalidIdentifier",
         raising(CF::DomainManager::InvalidIdentifier()),
         Codes::kInvalidIdentifier,
         {"Invalid Identifer exception."},
         nullptr,
         nullptr},
        numberAndMessage<CF::DomainManager::ApplicationUninstallationError>(
            "ApplicationUninstallationError", Codes::kApplicationUninstallationError)}},
      // Hands back a message only.
      {"registerWithEventChannel",
       [](auto& dm, auto&, auto& m, auto& r) {
         // The error number is not passed, so it must stay CF_EPERM in every outcome. That is why
         // the InvalidObjectReference row is written out here: the shared helper would expect
         // CF_NOTSET.
         return dm.registerWithEventChannel(CORBA::Object::_nil(), "id1", "ODM_Channel", m, r);
       },
       "Calling DomainManager's registerWithEventChannel with registeringId id1 for event channel "
       "ODM_Channel",
       CF::CF_EPERM,
       "",
       {{"InvalidObjectReference",
         raising(CF::InvalidObjectReference("bad ref")),
         Codes::kInvalidObjectReference,
         {"InvalidObjectReference exception: bad ref."},
         nullptr,
         "bad ref"},
        invalidEventChannelName(),
        {"AlreadyConnected",
         raising(CF::DomainManager::AlreadyConnected()),
         Codes::kAlreadyConnected,
         {"AlreadyConnected exception."},
         nullptr,
         nullptr}}},
      // Hands back nothing.
      {"unregisterFromEventChannel",
       [](auto& dm, auto&, auto&, auto& r) {
         // Neither out-parameter is passed, so both must keep their starting values in every
         // outcome, and no row here names a number or a message.
         return dm.unregisterFromEventChannel("id1", "ODM_Channel", r);
       },
       "Calling DomainManager's unregisterFromEventChannel with unregisteringId id1 from event "
       "channel ODM_Channel",
       CF::CF_EPERM,
       "kept",
       {invalidEventChannelName(),
        {"NotConnected",
         raising(CF::DomainManager::NotConnected()),
         Codes::kNotConnected,
         {"NotConnected exception."},
         nullptr,
         nullptr}}},
  };
  return all;
}

// Runs each operation through its declared exceptions and three outcomes common to all. For
// registerDevice that makes seven calls: four declared exceptions, a success, an undeclared
// exception and TRANSIENT.
TEST_F(DomainManagerInterfaceTest, EveryOperationMapsEveryOutcome) {
  resolve();
  for (const Operation& operation : operations()) {
    // A copy, because the table is constant and shared: the outcomes added below must not end up
    // in it.
    std::vector<Raised> outcomes = operation.raised;
    outcomes.push_back({"nothing", nullptr, 0, {}, nullptr, nullptr});
    // An exception the operation does not declare cannot pass the radio's ORB: it is UNKNOWN.
    outcomes.push_back({"an undeclared user exception",
                        raising(CF::FileException()),
                        kCoreSystemException,
                        {kSystemStart, "Caught CORBA SystemException =  (UNKNOWN)"},
                        nullptr,
                        nullptr});
    // The lines are compared as whole strings, so the space at the end of the second one is part
    // of the expectation.
    outcomes.push_back({"TRANSIENT",
                        raising(CORBA::TRANSIENT()),
                        kCoreSystemException,
                        {kSystemStart, "Caught CORBA SystemException =  (TRANSIENT) "},
                        nullptr,
                        nullptr});
    for (const Raised& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // Armed just before the call it is meant for, since the script raises it on the next call to
      // the servant.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // The starting values differ from what a reset leaves (CF_NOTSET and "") and from what an
      // exception brings (CF_EINVAL and "refused" or "bad ref"), so untouched, cleared and copied
      // can be told apart.
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "kept";
      CResultsString results;
      EXPECT_EQ(operation.call(domainManager, errorNumber, message, results), outcome.code);
      // The outcome's own value takes precedence over the operation's. For registerDevice,
      // RegisterError gives CF_EINVAL, while InvalidProfile has no number and falls back to
      // CF_NOTSET.
      EXPECT_EQ(errorNumber, outcome.errorNumber ? *outcome.errorNumber : operation.errorNumber);
      EXPECT_EQ(message, outcome.message ? outcome.message : operation.message);
      const auto lines = capture.take().lines;
      // Exactly one DBG line is allowed, so an exception must not add another at that level.
      EXPECT_EQ(textsAt(lines, CLogMsg::DBG), Strings{operation.trace});
      const Strings inf = textsAt(lines, CLogMsg::INF);
      // Fatal, because the next line takes that many elements from the start of inf and would run
      // past its end if there were fewer.
      ASSERT_GE(inf.size(), outcome.infLines.size());
      EXPECT_EQ(Strings(inf.begin(), inf.begin() + outcome.infLines.size()), outcome.infLines);
      // The expected lines were the whole list. If more follow, the outcome has to be a system
      // exception, which the check below tells by the opening line of its report.
      if (outcome.infLines.size() == inf.size()) continue;
      EXPECT_EQ(outcome.infLines.front(), kSystemStart);  // only the report runs on
    }
  }
}

// The precaution before an installation: what the domain holds decides what is uninstalled first,
// never the code returned. The SAD is given as text, one of the two forms of a profile.
TEST_F(DomainManagerInterfaceTest, InstallationCanFirstUninstallWhatTheSameSadInstalled) {
  auto factory = sca::activate(orb.rootPoa(), new wrappertest::ScriptedApplicationFactory);
  CF::DomainManager::ApplicationFactorySequence installed;
  // The length is set before the element is assigned: indexing a CORBA sequence beyond its length
  // is an error.
  installed.length(1);
  installed[0] = factory.reference<CF::ApplicationFactory>();
  // The same id goes into the SAD below. This match between the profile and an installed factory
  // is what leads to an uninstallation.
  const std::string id = "DCE:scripted-assembly";  // the scripted factory's identifier
  const std::string sad =
      "<?xml version=\"1.0\"?><!DOCTYPE softwareassembly SYSTEM \"softwareassembly.dtd\">"
      "<softwareassembly id=\"" +
      id +
      "\"><componentfiles><componentfile id=\"f\"><localfile name=\"c.spd.xml\"/>"
      "</componentfile></componentfiles><partitioning/><assemblycontroller>"
      "<componentinstantiationref refid=\"c\"/></assemblycontroller></softwareassembly>";
  // Breaks off inside the root element's start tag, so no parser can read it and no id can be
  // taken from it.
  const std::string notSad = "<?xml version=\"1.0\"?><softwareassembly";
  const Strings lookUpUninstallInstall = {"applicationFactories", "uninstallApplication",
                                          "installApplication"};
  // Each row sets up what the domain holds and which call is refused, then lists the calls
  // expected at the servant. The code is that of the installation alone: a refused uninstallation
  // and an unanswered lookup both still end in 0.
  const struct {
    const char* name;
    bool precaution;
    std::string profile;
    bool installedBefore;
    // Null if nothing is refused. Naming the operation lets the calls before it succeed: a refused
    // installApplication is reached only after the lookup and the uninstallation.
    const char* refused;  // the operation that raises the row's exception
    std::function<void()> raise;
    uint32_t code;
    // The calls that reach the servant in this row, in order. Reading the factories has to come
    // before the uninstallation, and that before the installation.
    Strings operations;
    // The ids passed to uninstallApplication. A refused attempt counts too, as the row with
    // InvalidIdentifier shows.
    Strings uninstalled;
    // One line that must be among those logged; the others are not compared.
    Line line;
  } rows[] = {
      {"installed before",
       true,
       sad,
       true,
       nullptr,
       nullptr,
       0,
       lookUpUninstallInstall,
       {id},
       {CLogMsg::INF, id + " is successfully uninstalled."}},
      {"not installed before",
       true,
       sad,
       false,
       nullptr,
       nullptr,
       0,
       {"applicationFactories", "installApplication"},
       {},
       {CLogMsg::INF, "The current application was not installed before. "}},
      {"an uninstallation refused",
       true,
       sad,
       true,
       "uninstallApplication",
       raising(CF::DomainManager::InvalidIdentifier()),
       0,
       lookUpUninstallInstall,
       {id},
       {CLogMsg::WRN, "Kivo was not able to uninstall " + id + "."}},
      {"the look for an earlier installation unanswered",
       true,
       sad,
       true,
       "applicationFactories",
       raising(CORBA::TRANSIENT()),
       0,
       {"applicationFactories", "installApplication"},
       {},
       {CLogMsg::WRN, "Could not look for an earlier installation of " + id +
                          " in the ApplicationFactories sequence; it was not uninstalled first."}},
      {"an installation refused after the precaution",
       true,
       sad,
       true,
       "installApplication",
       raising(CF::DomainManager::ApplicationAlreadyInstalled()),
       Codes::kApplicationAlreadyInstalled,
       lookUpUninstallInstall,
       {id},
       {CLogMsg::INF, "ApplicationAlreadyInstalled exception."}},
      {"a profile that is no SAD",
       true,
       notSad,
       true,
       nullptr,
       nullptr,
       0,
       {"installApplication"},
       {},
       {CLogMsg::WRN, "Kivo was not able to parse the input SAD file " + notSad + "."}},
      {"no precaution asked for",
       false,
       sad,
       true,
       nullptr,
       nullptr,
       0,
       {"installApplication"},
       {},
       {CLogMsg::DBG, "DomainManager installApplication " + sad + "."}},
  };
  resolve();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Set anew in every row, since the answer of the row before would otherwise remain: a row
    // without an earlier installation needs an empty sequence.
    servant->answerApplicationFactories(
        row.installedBefore ? installed : CF::DomainManager::ApplicationFactorySequence());
    if (row.refused) servant->raiseNextOn(row.refused, row.raise);
    // The servant's records grow over all rows, so the sizes before the call mark where this row's
    // part begins. The first row starts at 0 and makes three calls; the second then starts at 3
    // and looks only at the two that follow.
    const std::size_t callsBefore = servant->operations().size();
    const std::size_t uninstalledBefore = servant->uninstalled().size();
    CF::ErrorNumberType errorNumber = CF::CF_EPERM;
    std::string message = "kept";
    CResultsString results;
    EXPECT_EQ(domainManager.installApplication(row.profile, errorNumber, message, results,
                                               row.precaution),
              row.code);
    // Held in a local so that begin() and end() belong to the same vector.
    const Strings calls = servant->operations();
    EXPECT_EQ(Strings(calls.begin() + callsBefore, calls.end()), row.operations);
    const Strings uninstalled = servant->uninstalled();
    EXPECT_EQ(Strings(uninstalled.begin() + uninstalledBefore, uninstalled.end()), row.uninstalled);
    const auto lines = capture.take().lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.line), lines.end()) << row.line;
    const Line precaution{CLogMsg::INF,
                          "As a precautionary action,check to see if the application has "
                          "already been installed before."};
    // The announcement has to appear if and only if the precaution was asked for. It is there even
    // for the profile that cannot be parsed, where no lookup follows.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), precaution) != lines.end(), row.precaution);
  }

  // Without a domain manager there is nothing to look in: no precaution, only the refusal.
  DomainManagerInterface notResolved;
  const std::size_t callsBefore = servant->operations().size();
  CResultsString results;
  // The short overload, without out-parameters, with the precaution requested. The refusal comes
  // first, so the servant's call count stays the same and the INF announcement is absent.
  EXPECT_EQ(notResolved.installApplication(sad, results, true), Codes::kNotInitialized);
  EXPECT_EQ(servant->operations().size(), callsBefore);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::INF), Strings{});
}

// Covers both ways of being uninitialised: a wrapper that was never resolved, and one that was
// resolved and then given up.
TEST_F(DomainManagerInterfaceTest, NotInitialisedOperationsMakeNoCall) {
  CResultsString results;
  for (const Operation& operation : operations()) {
    CF::ErrorNumberType errorNumber = CF::CF_EPERM;
    std::string message = "kept";
    EXPECT_EQ(operation.call(domainManager, errorNumber, message, results), Codes::kNotInitialized)
        << operation.name;
  }
  EXPECT_TRUE(servant->operations().empty());
  const auto lines = capture.take().lines;
  // Nine of the ten operations log this line at DBG. The remaining one logs a text of its own at
  // INF, which the check below expects exactly once.
  EXPECT_EQ(textsAt(lines, CLogMsg::DBG),
            Strings(operations().size() - 1, "DomainManagerInterface has not been initialized."));
  EXPECT_EQ(textsAt(lines, CLogMsg::INF), Strings{"DomainManager not initialized"});

  resolve();
  // After this the wrapper has to refuse as if it had never been resolved. The servant's list is
  // still empty at the end, so resolving and giving up made no recorded call either.
  domainManager.uninitialize(results);
  std::string identifier;
  EXPECT_EQ(domainManager.identifier(identifier, results), Codes::kNotInitialized);
  EXPECT_TRUE(servant->operations().empty());
}

}  // namespace
