// ResourceFactoryInterface and PwResourceFactoryInterface against scripted factories in Core's
// root POA: every operation with its declared exception, the data handed out, the ladder, the
// resource handed back initialised or refused when nil, the not-initialised answers (with the
// lines some write first), and the initialisation of both wrappers and their parts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/PwResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "wrappers/tests/ScriptedResourceFactory.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = ResourceFactoryStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Gives operations with different signatures one common call shape. A row whose operation has no
// error number or message leaves that argument unnamed, so the caller's value must come back
// untouched.
struct Operation {
  const char* name;
  std::function<uint32_t(ResourceFactoryInterface&, CF::ErrorNumberType&, std::string&,
                         CResultsString&)>
      call;
  const char* firstLine;                       // at DBG; nullptr: none
  std::vector<wrappertest::Outcome> declared;  // CF_EPERM and "kept" before the call
};

// The order of the rows matters: NotInitialisedAnswersWithoutACall walks this table and compares
// the log with one fixed list. A new row also needs its share of the servant call counts checked
// at the end of EveryOperationMapsEveryOutcome.
const Operation kOperations[] = {
    {"createResource",
     [](auto& factory, auto& n, auto& m, auto& r) {
       // The created wrapper dies with the lambda. This table compares only the code, the error
       // data and the log lines, while ACreatedResourceComesBackInitialised looks at the resource
       // itself.
       std::unique_ptr<ResourceInterface> resource;
       return factory.createResource("DCE:r1", CF::Properties(), resource, n, m, r);
     },
     "Performing createResource on resourceId: DCE:r1",
     {{"CreateResourceFailure",
       raising(CF::ResourceFactory::CreateResourceFailure(CF::CF_EINVAL, "bad id")),
       Codes::kCreateResourceFailure,
       {"Received ResourceFactory CreateResourceFailure Exception", "ErrorNumberType: CFEINVAL(16)",
        "Message is bad id"},
       CF::CF_EINVAL,
       "bad id"}}},
    {"releaseResource",
     [](auto& factory, auto&, auto&, auto& r) { return factory.releaseResource("DCE:r1", r); },
     "Performing releaseResource on resourceId: DCE:r1",
     {{"InvalidResourceId",
       raising(CF::ResourceFactory::InvalidResourceId()),
       Codes::kInvalidResourceId,
       {"Received ResourceFactory InvalidResourceId Exception"},
       CF::CF_EPERM,
       "kept"}}},
    {"shutdown",
     [](auto& factory, auto&, auto& m, auto& r) { return factory.shutdown(m, r); },
     nullptr,
     {{"ShutdownFailure",
       raising(CF::ResourceFactory::ShutdownFailure("still in use")),
       Codes::kShutdownFailure,
       {"Received ResourceFactory ShutdownFailureException", "Message is still in use"},
       CF::CF_EPERM,
       "still in use"}}},
    {"identifier",
     [](auto& factory, auto&, auto&, auto& r) {
       // The value is dropped here; the line that reports it is checked in
       // InitialisationLinesAndTheFamilyTexts.
       std::string identifier;
       return factory.identifier(identifier, r);
     },
     "Retrieving ResourceFactory's identifier attribute.",
     {}},
};

// Member order carries the lifetimes: the servant's initialiser needs the root POA, so orb comes
// first, and destruction in reverse lets the servant go while the orb member still exists.
class ResourceFactoryInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an ORB that
    // did not start.
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(factory.initializeInterface(servant.reference<CF::ResourceFactory>(), results), 0u);
    // Initialising the wrapper logs too. Without this clear, the tests that compare the first line
    // or the whole log would see the setup's lines.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResourceFactory> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResourceFactory);
  ResourceFactoryInterface factory;
  MessageCapture capture;
};

// Runs every row through the shared system outcomes and then through its declared exceptions, all
// on one wrapper and one servant, so a failed call must not spoil the next one.
TEST_F(ResourceFactoryInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : kOperations) {
    // The last two arguments are the error number and message expected after an outcome that
    // carries no data. They must equal the values set before each call below.
    std::vector<wrappertest::Outcome> outcomes =
        wrappertest::systemOutcomes(0, 0, CF::CF_EPERM, "kept");
    outcomes.insert(outcomes.end(), operation.declared.begin(), operation.declared.end());
    for (const wrappertest::Outcome& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // An outcome without an exception leaves the script unarmed, and the servant then answers
      // normally.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // Set afresh for each outcome. Otherwise data from the last exception could still be there
      // and hide a call that fails to write, or wrongly break a "kept" check.
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "kept";
      CResultsString results;
      const uint32_t code = operation.call(factory, errorNumber, message, results);
      // Taking the lines also empties the capture, so the first line seen in each pass belongs to
      // that pass's call.
      const auto lines = capture.take().lines;
      wrappertest::expectOutcome(outcome, code, errorNumber, message, lines);
      if (operation.firstLine) {
        EXPECT_EQ(lines.front(), (Line{CLogMsg::DBG, operation.firstLine}));
      }
    }
  }
  // Five shared outcomes plus one declared exception make six calls for each of these. The count
  // shows that every outcome reached the servant and that no call was repeated.
  for (const char* operation : {"createResource", "releaseResource", "shutdown"})
    EXPECT_EQ(servant->count(operation), 6) << operation;
  // With no declared exception, identifier gets the five shared outcomes alone.
  EXPECT_EQ(servant->count("identifier"), 5);
}

// Follows a created resource from the factory into a wrapper that can be used at once, with no
// initializeInterface call by the test.
TEST_F(ResourceFactoryInterfaceTest, ACreatedResourceComesBackInitialised) {
  CResultsString results;
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  // Starts out empty: createResource supplies the wrapper object as well as the reference inside
  // it.
  std::unique_ptr<ResourceInterface> resource;
  EXPECT_EQ(
      factory.createResource("DCE:r1", CF::Properties(), resource, errorNumber, message, results),
      0u);
  ASSERT_TRUE(resource);
  // These calls go through the returned wrapper, which answers 0 only if createResource has
  // initialised it.
  std::string identifier;
  EXPECT_EQ(resource->identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, "DCE:r1");
  EXPECT_EQ(resource->start(results), 0u);
  const Strings lines = texts(capture.take().lines);
  EXPECT_EQ(Strings(lines.begin(), lines.begin() + 3),
            (Strings{"Performing createResource on resourceId: DCE:r1", "Empty property sequence",
                     "Initializing Resource Interface class with Resource created."}));
  // Counted from the end, because three lines follow the creation: two from identifier and one
  // from start. With 20 lines in all this is index 16, and indexes 17 to 19 belong to those calls.
  // Another logging call before the capture is taken would shift it.
  EXPECT_EQ(lines[lines.size() - 4], "ResourceInterface initialized successfully.");

  // A second one replaces the first.
  EXPECT_EQ(
      factory.createResource("DCE:r2", CF::Properties(), resource, errorNumber, message, results),
      0u);
  EXPECT_EQ(resource->identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, "DCE:r2");
}

// A call that returns normally but yields nil is a failure with its own code, and it must leave
// the caller's wrapper, error number and message as they were.
TEST_F(ResourceFactoryInterfaceTest, ANilResourceIsRefusedAndLeftInTheResults) {
  servant->createsNil(true);
  CResultsString results;
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message = "kept";
  auto resource = std::make_unique<ResourceInterface>();
  // A plain pointer kept for comparison. Had the wrapper been replaced, resource would hold a
  // different address.
  const ResourceInterface* before = resource.get();
  EXPECT_EQ(
      factory.createResource("DCE:r1", CF::Properties(), resource, errorNumber, message, results),
      Codes::kNoResourceCreated);
  // The code is left in the results object as well as returned, so both are compared.
  EXPECT_EQ(results.StatusCode(), Codes::kNoResourceCreated);
  EXPECT_EQ(resource.get(), before);
  EXPECT_EQ(errorNumber, CF::CF_EPERM);
  EXPECT_EQ(message, "kept");
  // The space at the end is part of the logged text, and the comparison is exact.
  EXPECT_EQ(capture.take().lines.back(), (Line{CLogMsg::ERR, "Failed to create a Resource. "}));
}

TEST_F(ResourceFactoryInterfaceTest, NotInitialisedAnswersWithoutACall) {
  // The fixture's own factory is initialised with the servant, so a separate wrapper is needed
  // here. The servant serves only to show that nothing reached it.
  ResourceFactoryInterface never;
  CResultsString results;
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message = "kept";
  // All rows share one message, so a single check after the loop shows that none of them wrote to
  // it.
  for (const Operation& operation : kOperations)
    EXPECT_EQ(operation.call(never, errorNumber, message, results), Codes::kNotInitialized)
        << operation.name;
  EXPECT_EQ(message, "kept");
  EXPECT_TRUE(servant->operations().empty());
  // By row, createResource gives three lines, releaseResource two, shutdown one and identifier
  // one. The first two describe the request before they look at their state; identifier looks
  // first, so its usual opening line is absent.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "Performing createResource on resourceId: DCE:r1"},
                               {CLogMsg::DBG, "Empty property sequence"},
                               {CLogMsg::INF, "ResourceFactory Interface is not initialized."},
                               {CLogMsg::DBG, "Performing releaseResource on resourceId: DCE:r1"},
                               {CLogMsg::INF, "ResourceFactory Interface is not initialized."},
                               {CLogMsg::INF, "ResourceFactory Interface is not initialized."},
                               {CLogMsg::INF, "ResourceFactory has not been initialized."}}));
}

// Gives one wrapper nil, then an object, then nil again, to show how the log depends on what the
// wrapper held before.
TEST_F(ResourceFactoryInterfaceTest, InitialisationLinesAndTheFamilyTexts) {
  CResultsString results;
  ResourceFactoryInterface other;
  EXPECT_EQ(other.initializeInterface(CF::ResourceFactory::_nil(), results),
            Codes::kInvalidParameters);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::ResourceFactory>(), results), 0u);
  // The wrapper now holds an object, so the overwriting line comes before the refusal. The first
  // nil above met an empty wrapper and gave the refusal alone.
  EXPECT_EQ(other.initializeInterface(CF::ResourceFactory::_nil(), results),
            Codes::kInvalidParameters);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF, "No ResourceFactory object was provided for initializeInterface"},
                {CLogMsg::DBG, "ResourceFactoryInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the ResourceFactory interface."},
                {CLogMsg::INF, "No ResourceFactory object was provided for initializeInterface"}}));
  // Uses the fixture's factory, because other was last given nil.
  std::string identifier;
  EXPECT_EQ(factory.identifier(identifier, results), 0u);
  EXPECT_EQ(texts(capture.take().lines),
            (Strings{"Retrieving ResourceFactory's identifier attribute.",
                     "identifier value: DCE:scripted-factory."}));
  EXPECT_EQ(getStatusString(Codes::kShutdownFailure),
            "ResourceFactory caught a ShutdownFailure exception.");
}

// Unlike the fixture above, SetUp leaves the wrapper uninitialised, because the test compares the
// lines of the first initialisation too.
class PwResourceFactoryInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(orb.started()) << orb.failure(); }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedPwResourceFactory> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedPwResourceFactory);
  PwResourceFactoryInterface factory;
  MessageCapture capture;
};

// One initializeInterface call must serve the factory part and the property part alike, which is
// checked by calling through each and by comparing the references.
TEST_F(PwResourceFactoryInterfaceTest, BothPartsHoldTheFactory) {
  CResultsString results;
  EXPECT_EQ(
      factory.initializeInterface(servant.reference<PseudoWaveform::ResourceFactory>(), results),
      0u);
  // configure belongs to the property set part and shutdown to the factory part. Both names
  // turning up in one servant's record shows that the two parts reach the same object.
  EXPECT_EQ(factory.configure(CF::Properties(), results), 0u);
  std::string message;
  EXPECT_EQ(factory.shutdown(message, results), 0u);
  EXPECT_EQ(servant->operations(), (Strings{"configure", "shutdown"}));
  PseudoWaveform::ResourceFactory_var held = factory.getPwResourceFactory();
  CF::ResourceFactory_var part = factory.getResourceFactory();
  // The two references have different static types, so they are compared as CORBA objects and not
  // as pointers.
  EXPECT_TRUE(part->_is_equivalent(held.in()));
  EXPECT_EQ(capture.take().lines.front(),
            (Line{CLogMsg::DBG, "ResourceFactoryInterface initialized successfully."}));

  // The same object is given again, and it still counts as an overwrite. In the lines below, the
  // outer wrapper reports first, then each part overwrites and succeeds in turn, and the outer
  // success closes the list.
  EXPECT_EQ(
      factory.initializeInterface(servant.reference<PseudoWaveform::ResourceFactory>(), results),
      0u);
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{
          {CLogMsg::DBG, "Overwriting previous instance of the PW ResourceFactory interface."},
          {CLogMsg::DBG, "Overwriting previous instance of the ResourceFactory interface."},
          {CLogMsg::DBG, "ResourceFactoryInterface initialized successfully."},
          {CLogMsg::DBG, "Overwriting previous instance of the PropertySetInterface."},
          {CLogMsg::DBG, "PropertySetInterface initialized successfully."},
          {CLogMsg::DBG, "PwResourceFactoryInterface initialized successfully."}}));

  // Nil is refused before the parts are touched: neither part logs an overwrite here, as both did
  // above.
  EXPECT_EQ(factory.initializeInterface(PseudoWaveform::ResourceFactory::_nil(), results),
            Codes::kInvalidParameters);
  EXPECT_EQ(texts(capture.take().lines),
            (Strings{"Overwriting previous instance of the PW ResourceFactory interface.",
                     "No PwResourceFactory object was provided for initializeInterface"}));
}

}  // namespace
