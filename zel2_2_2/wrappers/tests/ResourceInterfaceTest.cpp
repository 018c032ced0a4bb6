// ResourceInterface against a scripted resource in Core's root POA: identifier, start and stop
// with their declared exceptions and handed-out data, the identifier's own OBJECT_NOT_EXIST and
// TRANSIENT codes, the ladder, the not-initialised answers, the parts initialised with the same
// object and reached directly, and copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/LifeCycleStatusTable.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = ResourceStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// The orb comes before the servant, whose initialiser needs its root POA, and is destroyed after
// it.
class ResourceInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(resource.initializeInterface(servant.reference<CF::Resource>(), results), 0u);
    // Drops the lines of the initialisation, so that each test compares only what its own calls
    // log.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  ResourceInterface resource;
  MessageCapture capture;
};

// Both operations share one signature and declare one exception each, so a row needs a single
// outcome and not a list.
struct Operation {
  const char* name;
  std::function<uint32_t(ResourceInterface&, CF::ErrorNumberType&, std::string&, CResultsString&)>
      call;
  wrappertest::Outcome declared;  // CF_EPERM and "kept" before the call
};

// The error numbers and messages differ between the rows, so data from one operation cannot pass
// for the other's.
const Operation kOperations[] = {
    {"start",
     [](auto& resource, auto& n, auto& m, auto& r) { return resource.start(n, m, r); },
     {"StartError",
      raising(CF::Resource::StartError(CF::CF_EXDEV, "no device")),
      Codes::kStartError,
      {"start operation raised StartError exception.",
       "StartError exception: IDL:CF/Resource/StartError:1.0.", "msg: no device",
       "errorNumber: CFEXDEV(43)"},
      CF::CF_EXDEV,
      "no device"}},
    {"stop",
     [](auto& resource, auto& n, auto& m, auto& r) { return resource.stop(n, m, r); },
     {"StopError",
      raising(CF::Resource::StopError(CF::CF_EBUSY, "busy")),
      Codes::kStopError,
      {"stop operation raised StopError exception.",
       "StopError exception ID: IDL:CF/Resource/StopError:1.0.", "msg: busy",
       "errorNumber: CFEBUSY(6)"},
      CF::CF_EBUSY,
      "busy"}},
};

// One wrapper goes through all outcomes of start and then of stop, so each call must work after
// the failure before it.
TEST_F(ResourceInterfaceTest, StartAndStopMapEveryOutcome) {
  for (const Operation& operation : kOperations) {
    // start and stop leave OBJECT_NOT_EXIST and TRANSIENT to the generic code, and have cleared
    // the error number and message before any call.
    std::vector<wrappertest::Outcome> outcomes =
        wrappertest::systemOutcomes(0, 0, CF::CF_NOTSET, "");
    // Makes six outcomes for each operation: five shared and this one.
    outcomes.push_back(operation.declared);
    for (const wrappertest::Outcome& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // Both start with values that no outcome expects back. A system exception must end with
      // CF_NOTSET and an empty message, which shows that the wrapper cleared them.
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "kept";
      CResultsString results;
      const uint32_t code = operation.call(resource, errorNumber, message, results);
      // Taking the lines empties the capture, so the first line belongs to the current call.
      const auto lines = capture.take().lines;
      wrappertest::expectOutcome(outcome, code, errorNumber, message, lines);
      EXPECT_EQ(lines.front(),
                (Line{CLogMsg::DBG, std::string("Calling Resource ") + operation.name}));
    }
  }
  // Six calls each: every outcome reached the servant exactly once.
  EXPECT_EQ(servant->count("start"), 6);
  EXPECT_EQ(servant->count("stop"), 6);
}

// Unlike start and stop, identifier reports these two exceptions under codes of its own, so the
// shared list is built with them in place of the zeros.
TEST_F(ResourceInterfaceTest, IdentifierHasCodesOfItsOwnForAnObjectThatIsGone) {
  for (const wrappertest::Rung& outcome :
       wrappertest::systemRungs(Codes::kObjectNotExist, Codes::kTransient)) {
    SCOPED_TRACE(outcome.name);
    servant->script.raiseNext(outcome.raise);
    // A failed call must not touch the caller's string.
    std::string identifier = "kept";
    CResultsString results;
    EXPECT_EQ(resource.identifier(identifier, results), outcome.code);
    EXPECT_EQ(identifier, "kept");
    // Only the INF lines are compared, and only as many as the outcome lists, so the DBG lines and
    // further INF lines do not matter.
    EXPECT_EQ(wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), outcome.infLines),
              outcome.infLines);
  }

  std::string identifier;
  CResultsString results;
  EXPECT_EQ(resource.identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, "DCE:scripted-resource");
  // An empty identifier is still a success: the code is 0, the caller's earlier text is
  // overwritten and the log says so in words.
  servant->setIdentifier("");
  EXPECT_EQ(resource.identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, "");
  // The loop took its own lines, which leaves two for each of the two successful calls.
  EXPECT_EQ(capture.take().lines, (std::vector<Line>{{CLogMsg::DBG, "Calling Resource identifier"},
                                                     {CLogMsg::DBG, "DCE:scripted-resource"},
                                                     {CLogMsg::DBG, "Calling Resource identifier"},
                                                     {CLogMsg::DBG, "No identifier."}}));
}

// Covers the three operations that the wrapper itself carries, plus the short form of start, which
// answers in the same way.
TEST_F(ResourceInterfaceTest, NotInitialisedAnswersWithoutACall) {
  ResourceInterface never;
  CResultsString results;
  std::string identifier = "kept";
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message = "kept";
  EXPECT_EQ(never.identifier(identifier, results), Codes::kNotInitialized);
  EXPECT_EQ(never.start(errorNumber, message, results), Codes::kNotInitialized);
  EXPECT_EQ(never.stop(errorNumber, message, results), Codes::kNotInitialized);
  EXPECT_EQ(never.start(results), Codes::kNotInitialized);
  // An initialised wrapper clears both values before its call, but here they survive, so the check
  // of the wrapper's state must come before the clearing.
  EXPECT_EQ(errorNumber, CF::CF_EPERM);
  EXPECT_EQ(message, "kept");
  EXPECT_EQ(identifier, "kept");
  // The fixture's wrapper holds this servant but is not called, so an empty record is expected.
  EXPECT_TRUE(servant->operations().empty());
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "Resource has not been initialized."},
                               {CLogMsg::DBG, "ResourceInterface has not been initialized"},
                               {CLogMsg::DBG, "ResourceInterface has not been initialized"},
                               {CLogMsg::DBG, "ResourceInterface has not been initialized"}}));
}

// Calls every part through the one wrapper and reads the servant's record, then compares the
// references, and at last shows how far uninitialize reaches.
TEST_F(ResourceInterfaceTest, ThePartsHoldTheSameObject) {
  CResultsString results;
  CF::Properties values;
  values.length(1);
  values[0].id = "LEVEL";
  values[0].value <<= CORBA::ULong(4);
  CORBA::Object_var port;
  EXPECT_EQ(resource.initialize(results), 0u);
  EXPECT_EQ(resource.configure(values, results), 0u);
  EXPECT_EQ(resource.query(values, results), 0u);
  EXPECT_EQ(resource.runTest(2, values, results), 0u);
  // The scripted servant refuses this port, yet the call still arrives and is recorded, which is
  // all that is needed here.
  EXPECT_EQ(resource.getPort(port, "KIVO_INVALID_PORT", results),
            PortSupplierStatusTable::kUnknownPort);
  EXPECT_EQ(resource.start(results), 0u);
  EXPECT_EQ(resource.stop(results), 0u);
  EXPECT_EQ(resource.releaseObject(results), 0u);
  // The order is that of the calls above, and the refused getPort is in it too.
  EXPECT_EQ(servant->operations(), (Strings{"initialize", "configure", "query", "runTest",
                                            "getPort", "start", "stop", "releaseObject"}));
  // The _var types own the returned references and release them at the end of the test; the loop
  // below only borrows them.
  CF::Resource_var held = resource.getResource();
  CF::LifeCycle_var lifeCycle = resource.getLifeCycle();
  CF::PropertySet_var propertySet = resource.getPropertySet();
  CF::TestableObject_var testable = resource.getTestableObject();
  CF::PortSupplier_var supplier = resource.getPortSupplier();
  // The four references have different types, so they are cast to the common base to fit in one
  // list.
  for (CORBA::Object_ptr part :
       {CORBA::Object_ptr(lifeCycle.in()), CORBA::Object_ptr(propertySet.in()),
        CORBA::Object_ptr(testable.in()), CORBA::Object_ptr(supplier.in())})
    EXPECT_TRUE(part->_is_equivalent(held.in()));

  // Uninitialised, the Resource's own operations stop; the parts' go on.
  resource.uninitialize(results);
  std::string identifier;
  EXPECT_EQ(resource.identifier(identifier, results), Codes::kNotInitialized);
  // The property set part keeps its own reference, so it still reaches the servant although the
  // wrapper's own operations now refuse.
  EXPECT_EQ(resource.query(values, results), 0u);
}

// Covers a nil object on a fresh wrapper, an object given twice, and nil on a wrapper in use.
TEST_F(ResourceInterfaceTest, InitialisationLinesNameEveryPart) {
  CResultsString results;
  ResourceInterface other;
  EXPECT_EQ(other.initializeInterface(CF::Resource::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(texts(capture.take().lines),
            Strings{"A NULL parameter was passed to ResourceInterface intialize."});
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::Resource>(), results), 0u);
  // The first initialisation has nothing to overwrite. Its lines are dropped, and the second one
  // is compared in full.
  capture.clear();
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::Resource>(), results), 0u);
  // Ten lines: one for the wrapper's own overwrite, two for each of the four parts and one for the
  // final success. They also fix the order in which the parts are initialised.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::DBG, "Overwriting previous instance of the Resource interface."},
                {CLogMsg::DBG, "Overwriting previous instance of the LifeCycleInterface."},
                {CLogMsg::DBG, "LifeCycleInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the PropertySetInterface."},
                {CLogMsg::DBG, "PropertySetInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the TestableObject interface."},
                {CLogMsg::DBG, "TestableObject was initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the PortSupplier interface."},
                {CLogMsg::DBG, "PortSupplierInterface initialized successfully."},
                {CLogMsg::DBG, "ResourceInterface initialized successfully."}}));
  // A nil object touches no part.
  EXPECT_EQ(other.initializeInterface(CF::Resource::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(texts(capture.take().lines),
            (Strings{"Overwriting previous instance of the Resource interface.",
                     "A NULL parameter was passed to ResourceInterface intialize."}));
  std::string identifier;
  // Nil cleared the wrapper's own reference, but initialize below goes through the life cycle
  // part, which still holds the object given earlier.
  EXPECT_EQ(other.identifier(identifier, results), Codes::kNotInitialized);
  EXPECT_EQ(other.initialize(results), 0u);
  EXPECT_EQ(getStatusString(Codes::kObjectNotExist),
            "Received a CORBA Object Not Exist exception.");
}

// Empties the original after copying it, then uses the copy, which works only if the copy does not
// depend on the original's references.
TEST_F(ResourceInterfaceTest, ACopyHoldsItsOwnReferences) {
  ResourceInterface copy = resource;
  CResultsString results;
  resource.uninitialize(results);
  // uninitialize leaves the parts alone, so an empty wrapper is assigned to clear them as well.
  resource = ResourceInterface();
  std::string identifier;
  EXPECT_EQ(copy.identifier(identifier, results), 0u);
  EXPECT_EQ(copy.start(results), 0u);
  // Reaches the copy's life cycle part, while the calls before it use the reference of the wrapper
  // itself.
  EXPECT_EQ(copy.initialize(results), 0u);
  // The code comes from the life cycle part's table, which shows that the assignment emptied that
  // part too.
  EXPECT_EQ(resource.initialize(results), LifeCycleStatusTable::kNotInitialized);
}

}  // namespace
