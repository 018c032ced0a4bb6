// ApplicationFactoryInterface against a scripted factory in Core's root POA: create with each of
// its declared exceptions and the data handed out, the created application handed to the caller's
// wrapper and reported, a nil application refused, the attributes, the ladder, the not-initialised
// answers and the initialisation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "wrappers/tests/ScriptedApplicationFactory.h"
#include "Core.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = ApplicationFactoryStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;
using Verdict = MessageCapture::Verdict;

// The single verdict expected from a create that succeeds; failed calls must leave no verdict at
// all.
const Verdict kCreated = {CLogMsg::SECONDARY_REQUIREMENT, "OE0101", CLogMsg::PASSED};

// Builds a sequence from pairs of component id and device id, in the order given. Assigning a
// const char* to a CORBA string member copies the text, so the sequence does not depend on the
// caller's strings.
CF::DeviceAssignmentSequence assignments(
    const std::vector<std::pair<const char*, const char*>>& pairs) {
  CF::DeviceAssignmentSequence sequence;
  sequence.length(static_cast<CORBA::ULong>(pairs.size()));
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) {
    sequence[i].componentId = pairs[i].first;
    sequence[i].assignedDeviceId = pairs[i].second;
  }
  return sequence;
}

CF::Properties properties(const Strings& ids) {
  CF::Properties list;
  list.length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < list.length(); ++i) {
    list[i].id = ids[i].c_str();
    // The value is the position in the list, as a ulong, so a single id such as "GAIN" gets 0.
    // That is the "value: 0" expected in the create trace further down.
    list[i].value <<= CORBA::ULong(i);
  }
  return list;
}

// Gives each test a factory wrapper initialised with a scripted servant, and a capture that starts
// empty. orb is declared first so that it is destroyed after the servant activated in its root
// POA.
class ApplicationFactoryInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(factory.initializeInterface(servant.reference<CF::ApplicationFactory>(), results),
              0u);
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedApplicationFactory> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedApplicationFactory);
  ApplicationFactoryInterface factory;
  MessageCapture capture;
};

// Runs the long form of create once for each outcome and checks everything it can hand back: code,
// refused properties, refused assignments, error number, message, application, verdict and lines.
// The outs start with marker values, so an out left alone can be told from one that was written.
TEST_F(ApplicationFactoryInterfaceTest, CreateMapsEveryOutcome) {
  struct Outcome {
    wrappertest::Rung rung;
    Strings dbgLines;                 // the lines at DBG after the INF ones
    Strings invalidIds;               // handed out; "kept" where they are not
    std::size_t invalidAssignments;   // how many handed out; none where none came
    CF::ErrorNumberType errorNumber;  // CF_EPERM before the call
    const char* message;              // "kept" before the call; "" once the call was made
  };
  // The four outcomes tell apart what is written and what is kept. CreateApplicationError brings
  // its own number and message, while the other two declared exceptions carry neither and leave
  // CF_NOTSET and an empty message. Success keeps the caller's CF_EPERM but still clears the
  // message.
  std::vector<Outcome> outcomes = {
      {{"success", nullptr, 0, {}}, {}, {"kept"}, 0, CF::CF_EPERM, ""},
      {{"CreateApplicationRequestError",
        raising(CF::ApplicationFactory::CreateApplicationRequestError(
            assignments({{"DCE:c1", "DCE:d1"}, {"DCE:c2", "DCE:d2"}}))),
        Codes::kCreateApplicationRequestError,
        {"CreateApplicationRequestError exception"}},
       {"2 Invalid assignments listed:", "1) Component ID: DCE:c1 Device ID: DCE:d1",
        "2) Component ID: DCE:c2 Device ID: DCE:d2"},
       {"kept"},
       2,
       CF::CF_NOTSET,
       ""},
      {{"CreateApplicationError",
        raising(CF::ApplicationFactory::CreateApplicationError(CF::CF_ENOSPC, "no capacity")),
        Codes::kCreateApplicationError,
        {"CreateApplicationError exception"}},
       {"Messages: no capacity."},
       {"kept"},
       0,
       CF::CF_ENOSPC,
       "no capacity"},
      {{"InvalidInitConfiguration",
        raising(CF::ApplicationFactory::InvalidInitConfiguration(properties({"GAIN"}))),
        Codes::kInvalidInitConfiguration,
        {"InvalidInitConfiguration exception"}},
       {"1 Invalid Properties listed:", "1) GAIN"},
       {"GAIN"},
       0,
       CF::CF_NOTSET,
       ""},
  };
  // A system exception behaves like success as far as the outs are concerned: the number and the
  // properties are kept, the message is emptied.
  for (const wrappertest::Rung& rung : wrappertest::systemRungs())
    outcomes.push_back({rung, {}, {"kept"}, 0, CF::CF_EPERM, ""});
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.rung.name);
    // The success row has no exception to raise, so nothing is scripted for it.
    if (outcome.rung.raise) servant->script.raiseNext(outcome.rung.raise);
    // A new wrapper in each round; an application left from an earlier success would make the name
    // check below pass wrongly.
    ApplicationInterface application;
    CF::Properties invalid = properties({"kept"});
    CF::DeviceAssignmentSequence_var invalidAssignments;
    CF::ErrorNumberType errorNumber = CF::CF_EPERM;
    std::string message = "kept";
    CResultsString results;
    EXPECT_EQ(factory.create("Wave", CF::Properties(), CF::DeviceAssignmentSequence(), application,
                             invalid, invalidAssignments, errorNumber, message, results),
              outcome.rung.code);
    Strings invalidIds;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i) invalidIds.emplace_back(invalid[i].id.in());
    EXPECT_EQ(invalidIds, outcome.invalidIds);
    // The _var holds a null pointer until create stores a sequence in it, so the pointer is tested
    // before length() is called. Null and empty both count as 0 here; the empty request error test
    // tells them apart.
    EXPECT_EQ(invalidAssignments.operator->() ? invalidAssignments->length() : 0u,
              outcome.invalidAssignments);
    EXPECT_EQ(errorNumber, outcome.errorNumber);
    EXPECT_EQ(message, outcome.message);
    // Only a created application is handed over and reported.
    std::string name;
    // name answers 0 only when create has initialised the application wrapper. It also writes
    // lines of its own, and since it runs before take(), those end up behind the lines of create.
    EXPECT_EQ(application.name(name, results) == 0, outcome.rung.code == 0);
    const MessageCapture::Messages messages = capture.take();
    // Compares the whole list, so a second verdict after a success fails as well.
    EXPECT_EQ(messages.verdicts,
              outcome.rung.code == 0 ? std::vector<Verdict>{kCreated} : std::vector<Verdict>{});
    const Strings inf = textsAt(messages.lines, CLogMsg::INF);
    EXPECT_EQ(wrappertest::firstOf(inf, outcome.rung.infLines), outcome.rung.infLines);
    if (!outcome.dbgLines.empty()) {
      const Strings dbg = textsAt(messages.lines, CLogMsg::DBG);
      // Counts back from the end, leaving out the one DBG line that name wrote. For two refused
      // assignments dbgLines has 3 entries, so the range starts 4 before the end and stops 1
      // before it, which is exactly 3 lines.
      const auto from = dbg.end() - outcome.dbgLines.size() - 1;  // the name's line comes last
      EXPECT_EQ(Strings(from, dbg.end() - 1), outcome.dbgLines);
    }
  }
  // One create for each outcome, failed ones included: the four listed above and the four system
  // rungs. A rung added to systemRungs changes this number.
  EXPECT_EQ(servant->count("create"), 8);
}

// Pins the beginning and the end of what create writes; the lines between them come from
// initialising the application wrapper and are left open.
TEST_F(ApplicationFactoryInterfaceTest, CreateWritesWhatItAsksAndWhatItMade) {
  ApplicationInterface application;
  CResultsString results;
  EXPECT_EQ(factory.create("Wave", properties({"GAIN"}),
                           assignments({{"DCE:c1", "DCE:d1"}, {"DCE:c2", "DCE:d2"}}), application,
                           results),
            0u);
  const Strings lines = texts(capture.take().lines);
  // Seven lines: the name, the count and the single property, the count and the two assignments,
  // and the start of the application's initialisation.
  EXPECT_EQ(Strings(lines.begin(), lines.begin() + 7),
            (Strings{"ApplicationFactory create of Wave", "Number of initConfiguration items: 1",
                     "Property: GAIN; kind: ulong; value: 0", "Number of deviceAssignments: 2",
                     "Component DCE:c1 assigned Device DCE:d1.",
                     "Component DCE:c2 assigned Device DCE:d2.",
                     "Initializing ApplicationInterface class with Application created"}));
  // After the initialisation, create asks the new application for its identifier and reports it.
  // The scripted application answers with the name it was created under, hence "Wave" twice.
  EXPECT_EQ(Strings(lines.end() - 4, lines.end()),
            (Strings{"ApplicationInterface initialized successfully.",
                     "Calling Resource identifier", "Wave", "Created Application ID is Wave"}));

  // The same application wrapper is used again, now with empty lists. No properties give a line of
  // their own, "Empty property sequence", while no assignments give just the count, so the part
  // checked is five lines long.
  EXPECT_EQ(factory.create("Wave", CF::Properties(), CF::DeviceAssignmentSequence(), application,
                           results),
            0u);
  const Strings again = texts(capture.take().lines);
  EXPECT_EQ(Strings(again.begin(), again.begin() + 5),
            (Strings{"ApplicationFactory create of Wave", "Number of initConfiguration items: 0",
                     "Empty property sequence", "Number of deviceAssignments: 0",
                     "Initializing ApplicationInterface class with Application created"}));
}

// Two edge cases of create: a request error that names no assignments, and a factory that returns
// nil without raising anything.
TEST_F(ApplicationFactoryInterfaceTest, AnEmptyRequestErrorAndANilApplication) {
  servant->script.raiseNext(raising(
      CF::ApplicationFactory::CreateApplicationRequestError(CF::DeviceAssignmentSequence())));
  ApplicationInterface application;
  CF::Properties invalid;
  CF::DeviceAssignmentSequence_var invalidAssignments;
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message;
  CResultsString results;
  EXPECT_EQ(factory.create("Wave", CF::Properties(), CF::DeviceAssignmentSequence(), application,
                           invalid, invalidAssignments, errorNumber, message, results),
            Codes::kCreateApplicationRequestError);
  // An empty list was still handed out, so a caller can tell a request error without assignments
  // from an outcome that has no list, where the pointer stays null.
  ASSERT_NE(invalidAssignments.operator->(), nullptr);
  EXPECT_EQ(invalidAssignments->length(), 0u);
  EXPECT_EQ(texts(capture.take().lines).back(), "0 Invalid assignments listed:");

  servant->createsNil(true);
  // The code comes from the Application family, because it is the application wrapper that refuses
  // the nil reference; create passes its answer on, and no verdict is given.
  EXPECT_EQ(factory.create("Wave", CF::Properties(), CF::DeviceAssignmentSequence(), application,
                           results),
            ApplicationStatusTable::kInvalidParameter);
  const MessageCapture::Messages messages = capture.take();
  EXPECT_TRUE(messages.verdicts.empty());
  EXPECT_EQ(messages.lines.back(),
            (Line{CLogMsg::DBG, "No Application object was provided for initializeInterface."}));
}

// Reads the three string attributes through one table, first with success and then with each
// system exception.
TEST_F(ApplicationFactoryInterfaceTest, TheAttributes) {
  const struct {
    const char* name;
    // The generic lambdas give the three methods one signature, so that the loop below can treat
    // them alike.
    std::function<uint32_t(ApplicationFactoryInterface&, std::string&, CResultsString&)> read;
    const char* value;
    Strings lines;
  } attributes[] = {
      {"name",
       [](auto& f, auto& v, auto& r) { return f.name(v, r); },
       "ScriptedWaveform",
       {"Calling ApplicationFactory's name",
        "ApplicationFactory name retrieved: ScriptedWaveform"}},
      {"identifier",
       [](auto& f, auto& v, auto& r) { return f.identifier(v, r); },
       "DCE:scripted-assembly",
       {"Calling ApplicationFactory's identifier"}},
      {"softwareProfile",
       [](auto& f, auto& v, auto& r) { return f.softwareProfile(v, r); },
       "/waveforms/Scripted.sad.xml",
       {"Calling ApplicationFactory's softwareProfile",
        "ApplicationFactory softwareProfile retrieved: /waveforms/Scripted.sad.xml"}},
  };
  for (const auto& attribute : attributes) {
    SCOPED_TRACE(attribute.name);
    std::string value;
    CResultsString results;
    EXPECT_EQ(attribute.read(factory, value, results), 0u);
    EXPECT_EQ(value, attribute.value);
    // Compares all lines, which also pins that identifier, unlike the other two, writes no line
    // with the value it retrieved.
    EXPECT_EQ(texts(capture.take().lines), attribute.lines);
    for (const wrappertest::Rung& outcome : wrappertest::systemRungs()) {
      SCOPED_TRACE(outcome.name);
      servant->script.raiseNext(outcome.raise);
      // A fresh marker for each rung: a read that fails must leave the caller's string as it was.
      std::string kept = "kept";
      EXPECT_EQ(attribute.read(factory, kept, results), outcome.code);
      EXPECT_EQ(kept, "kept");
      EXPECT_EQ(wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
  }
}

// Calls each operation on a wrapper that was never initialised and expects the answer to come from
// the wrapper alone.
TEST_F(ApplicationFactoryInterfaceTest, NotInitialisedAnswersWithoutACall) {
  ApplicationFactoryInterface never;
  CResultsString results;
  std::string value;
  ApplicationInterface application;
  EXPECT_EQ(
      never.create("Wave", CF::Properties(), CF::DeviceAssignmentSequence(), application, results),
      Codes::kNotInitialized);
  EXPECT_EQ(never.name(value, results), Codes::kNotInitialized);
  EXPECT_EQ(never.identifier(value, results), Codes::kNotInitialized);
  EXPECT_EQ(never.softwareProfile(value, results), Codes::kNotInitialized);
  // Asking for the reference is no error: it yields nil and writes no line, so the four lines
  // below belong to the four operations above.
  CF::ApplicationFactory_var none = never.getApplicationFactory();
  EXPECT_TRUE(CORBA::is_nil(none.in()));
  EXPECT_TRUE(servant->operations().empty());
  // The third line, from identifier, is worded differently from the others, so the four texts
  // cannot be merged into one without changing this expectation.
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::INF, "ApplicationFactoryInterface has not been initialized!"},
                         {CLogMsg::INF, "ApplicationFactoryInterface has not been initialized!"},
                         {CLogMsg::INF, "ApplicationFactory Interface has not initialized!"},
                         {CLogMsg::INF, "ApplicationFactoryInterface has not been initialized!"}}));
}

// Initialises one wrapper with nil, with a good reference and with nil again. The overwriting line
// comes only with the third call, since the first had nothing before it and the second followed a
// refused one.
TEST_F(ApplicationFactoryInterfaceTest, InitialisationLines) {
  CResultsString results;
  ApplicationFactoryInterface other;
  EXPECT_EQ(other.initializeInterface(CF::ApplicationFactory::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::ApplicationFactory>(), results), 0u);
  EXPECT_EQ(other.initializeInterface(CF::ApplicationFactory::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF, "NULL parameter passed to initializeInterface"},
                {CLogMsg::INF, "Internal Test Error!"},
                {CLogMsg::DBG, "ApplicationFactoryInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the ApplicationFactoryInterface."},
                {CLogMsg::INF, "NULL parameter passed to initializeInterface"},
                {CLogMsg::INF, "Internal Test Error!"}}));
  // Uses the fixture's wrapper, which is still initialised, and not the one that was just given
  // nil. The _var releases the duplicate it receives.
  CF::ApplicationFactory_var held = factory.getApplicationFactory();
  EXPECT_FALSE(CORBA::is_nil(held.in()));
}

}  // namespace
