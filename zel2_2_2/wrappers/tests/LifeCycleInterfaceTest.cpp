// LifeCycleInterface against a scripted resource in Core's root POA: both operations with their
// declared exceptions, the messages handed out, the ladder, the not-initialised answer and the
// initialisation, whose family is registered only once a usable object was seen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/LifeCycleInterface.h"
#include "wrappers/LifeCycleStatusTable.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::textsAt;
using Codes = LifeCycleStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Builds the sequence for a raised exception and for the starting value of the out-parameter. The
// length has to be set first, because elements may only be assigned below it; assigning from a
// const char* copies the text, so the sequence does not depend on texts.
CF::StringSequence messagesOf(const Strings& texts) {
  CF::StringSequence messages;
  messages.length(static_cast<CORBA::ULong>(texts.size()));
  for (CORBA::ULong i = 0; i < messages.length(); ++i) messages[i] = texts[i].c_str();
  return messages;
}

Strings textsOf(const CF::StringSequence_var& messages) {
  Strings texts;
  // A _var that was never given a sequence holds a null pointer, and reading its length would go
  // through it. It is treated as having no texts.
  if (messages.operator->() == nullptr) return texts;
  for (CORBA::ULong i = 0; i < messages->length(); ++i) texts.emplace_back(messages.in()[i].in());
  return texts;
}

struct Operation {
  const char* name;
  std::function<uint32_t(LifeCycleInterface&, CF::StringSequence_var&, CResultsString&)> call;
  std::function<void()> declared;  // raises the operation's own exception with two messages
  uint32_t declaredCode;
  Strings declaredLines;  // its INF lines
};

// The expected lines are exact, down to the heading before the messages: it says "messages" for
// InitializeError and "message" for ReleaseError. Messages are numbered from 1.
const Operation kOperations[] = {
    {"initialize",
     [](auto& lc, auto& m, auto& r) { return lc.initialize(m, r); },
     raising(CF::LifeCycle::InitializeError(messagesOf({"no memory", "no device"}))),
     Codes::kInitializeError,
     {"initialize operation raised InitializeError exception.",
      "InitializeError exception ID: IDL:CF/LifeCycle/InitializeError:1.0.",
      "InitializeError exception messages: ", "String 1) no memory", "String 2) no device"}},
    {"releaseObject",
     [](auto& lc, auto& m, auto& r) { return lc.releaseObject(m, r); },
     raising(CF::LifeCycle::ReleaseError(messagesOf({"no memory", "no device"}))),
     Codes::kReleaseError,
     {"releaseObject operation raised ReleaseError exception.",
      "ReleaseError exception ID: IDL:CF/LifeCycle/ReleaseError:1.0.",
      "ReleaseError exception message: ", "String 1) no memory", "String 2) no device"}},
};

class LifeCycleInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(lifeCycle.initializeInterface(servant.reference<CF::LifeCycle>(), results), 0u);
    capture.clear();
  }

  // Construction follows this order, and the servant is activated in a POA that the ORB has to
  // provide, so the ORB stays first. It is also the last to be destroyed.
  wrappertest::CoreOrb orb;
  // The servant is a whole resource, but SetUp asks for its reference as CF::LifeCycle, the only
  // part this wrapper works with.
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  LifeCycleInterface lifeCycle;
  MessageCapture capture;
};

TEST_F(LifeCycleInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : kOperations) {
    // A fresh list for each operation: success is put in front, the system exceptions follow, and
    // the operation's own exception comes last. Only that last entry differs between the two
    // operations.
    std::vector<wrappertest::Rung> outcomes = wrappertest::systemRungs();
    outcomes.insert(outcomes.begin(), {"success", nullptr, 0, {}});
    outcomes.push_back(
        {"its own exception", operation.declared, operation.declaredCode, operation.declaredLines});
    for (const wrappertest::Rung& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // Kept unless the operation's own exception hands over its messages.
      CF::StringSequence_var messages = new CF::StringSequence(messagesOf({"kept"}));
      CResultsString results;
      EXPECT_EQ(operation.call(lifeCycle, messages, results), outcome.code);
      // The code alone decides what is expected. Only the declared exception replaces the
      // messages; success and the system exceptions leave the starting sequence with "kept" in it.
      const Strings handedOut = outcome.code == operation.declaredCode
                                    ? Strings{"no memory", "no device"}
                                    : Strings{"kept"};
      EXPECT_EQ(textsOf(messages), handedOut);
      const auto lines = capture.take().lines;
      // Cut to as many lines as the outcome lists, because the report of a system exception may go
      // on after the lines given for it.
      EXPECT_EQ(wrappertest::firstOf(textsAt(lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
      // The call is announced before it is made, so this line comes first whatever the outcome,
      // exceptions included.
      EXPECT_EQ(lines.front(),
                (Line{CLogMsg::DBG, std::string("Calling ") + operation.name + "."}));
    }
  }
  // Six calls each: one success, one declared exception and four system exceptions. Calls that end
  // in an exception are counted too, which shows that each one reached the servant.
  EXPECT_EQ(servant->count("initialize"), 6);
  EXPECT_EQ(servant->count("releaseObject"), 6);
}

TEST_F(LifeCycleInterfaceTest, AnErrorWithoutMessagesAndThePublicForms) {
  // An exception with an empty sequence is still the declared one and gives the same code; the log
  // then ends with "Empty String sequence" in place of numbered messages.
  servant->script.raiseNext(raising(CF::LifeCycle::InitializeError(CF::StringSequence())));
  CResultsString results;
  EXPECT_EQ(lifeCycle.initialize(results), Codes::kInitializeError);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::INF).back(), "Empty String sequence");
  // raiseNext applies to one call only, so the first releaseObject fails and the second, with
  // nothing queued, succeeds.
  servant->script.raiseNext(raising(CF::LifeCycle::ReleaseError(messagesOf({"busy"}))));
  EXPECT_EQ(lifeCycle.releaseObject(results), Codes::kReleaseError);
  EXPECT_EQ(lifeCycle.releaseObject(results), 0u);
  EXPECT_EQ(servant->operations(), (Strings{"initialize", "releaseObject", "releaseObject"}));
}

TEST_F(LifeCycleInterfaceTest, NotInitialisedAnswersWithoutACall) {
  LifeCycleInterface never;
  CResultsString results;
  for (const Operation& operation : kOperations) {
    CF::StringSequence_var messages;
    EXPECT_EQ(operation.call(never, messages, results), Codes::kNotInitialized);
    // The early answer does not create an empty sequence, so a caller who passed an empty _var has
    // to check it before reading messages.
    EXPECT_EQ(messages.operator->(), nullptr);
  }
  // Uninitialising stops the operations but does not drop the reference, as the getter below
  // shows. The servant still receives no call.
  lifeCycle.uninitialize(results);
  EXPECT_EQ(lifeCycle.initialize(results), Codes::kNotInitialized);
  CF::LifeCycle_var held = lifeCycle.getLifeCycle();
  EXPECT_FALSE(CORBA::is_nil(held.in()));
  EXPECT_TRUE(servant->operations().empty());
  // The first two lines come from the two rows of the table on the unused interface, the last two
  // from the fixture's own interface being uninitialised and then called.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::INF, "LifeCycle Interface has not been initialized"},
                               {CLogMsg::INF, "LifeCycle Interface has not been initialized"},
                               {CLogMsg::DBG, "Interface uninitialized."},
                               {CLogMsg::INF, "LifeCycle Interface has not been initialized"}}));
}

TEST_F(LifeCycleInterfaceTest, InitialisationLines) {
  CResultsString results;
  LifeCycleInterface other;
  EXPECT_EQ(other.initializeInterface(CF::LifeCycle::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::LifeCycle>(), results), 0u);
  // A nil object after a good one is refused and also ends the use of the good one, so the
  // releaseObject below is turned away instead of reaching the earlier servant.
  EXPECT_EQ(other.initializeInterface(CF::LifeCycle::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(other.releaseObject(results), Codes::kNotInitialized);
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{
          {CLogMsg::INF, "A nil CORBA object was passed to the LifeCycle initializeInterface."},
          {CLogMsg::DBG, "LifeCycleInterface initialized successfully."},
          {CLogMsg::DBG, "Overwriting previous instance of the LifeCycleInterface."},
          {CLogMsg::INF, "A nil CORBA object was passed to the LifeCycle initializeInterface."},
          {CLogMsg::INF, "LifeCycle Interface has not been initialized"}}));
  EXPECT_EQ(getStatusString(Codes::kReleaseError),
            "Ostrana Req. 17: releaseObject() threw a ReleaseError exception");
}

}  // namespace
