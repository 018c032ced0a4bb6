// PseudoModeUtils against a scripted component: the mode names, the mode sent through configure,
// the error number and message checks, and the counter analysis that tells a lost call from a
// lost exception.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/PseudoModeStatusTable.h"
#include "support/PseudoModeUtils.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"
#include "Utils/PosixErrorUtils.h"

namespace {

using Codes = PseudoModeStatusTable;
using Mode = PseudoModeUtils::Mode;
using Verdict = MessageCapture::Verdict;
using wrappertest::raising;
using wrappertest::textsAt;
using Strings = std::vector<std::string>;

const char* const kCalls = "ASSEMBLYCONTROLLER_START_COUNTER";
const char* const kExceptions = "ASSEMBLYCONTROLLER_EXCEPTION_COUNTER";

// {counter id, value} pairs; a value below 0 is a string in place of a number.
CF::Properties counters(std::initializer_list<std::pair<const char*, long>> values) {
  // Entries are appended in the order given and repeated ids are kept, which the comparison tests
  // use to put a string and a number under the same id.
  CF::Properties properties;
  for (const auto& [id, value] : values) {
    const CORBA::ULong at = properties.length();
    // A sequence may be indexed only below its length, so it grows by one before the new element
    // is written.
    properties.length(at + 1);
    properties[at].id = id;
    // The literal goes into the Any as a string, so reading it as a number fails. The cast in the
    // other branch fixes the stored type as an unsigned long.
    if (value < 0)
      properties[at].value <<= "not a number";
    else
      properties[at].value <<= static_cast<CORBA::ULong>(value);
  }
  return properties;
}

class PseudoModeUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    ASSERT_EQ(component.initializeInterface(servant.reference<CF::PropertySet>(), results), 0u);
    // Drops whatever was logged while the interface was set up, so a test that compares whole
    // lists of lines or verdicts sees only its own.
    capture.clear();
  }

  // Must stay above the servant, whose initialiser asks it for the root POA. Members are destroyed
  // in reverse order, so the servant also goes before the ORB.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  PropertySetInterface component;
  CResultsString results;
  MessageCapture capture;
};

TEST_F(PseudoModeUtilsTest, ModeNames) {
  std::string name;
  EXPECT_EQ(PseudoModeUtils::getModeName(PsuedoOperationMode::PSEUDO_NORMAL_MODE, name), 0u);
  EXPECT_EQ(name, "PSEUDO_NORMAL_MODE");
  EXPECT_EQ(PseudoModeUtils::getModeName(PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, name), 0u);
  EXPECT_EQ(name, "PSEUDO_SHUTDOWN_MODE");
  EXPECT_EQ(PseudoModeUtils::getModeName(PsuedoOperationMode::PSEUDO_INVALID_OBJECT, name), 0u);
  EXPECT_EQ(name, "PSEUDO_INVALID_OBJECT");
  // A value outside the enumeration gives an error code and still writes the name. The variable
  // held PSEUDO_INVALID_OBJECT from the call before, so the text below shows that no old name is
  // left standing.
  EXPECT_EQ(PseudoModeUtils::getModeName(static_cast<Mode>(26), name), Codes::kInvalidMode);
  EXPECT_EQ(name, "Not a mode");
}

TEST_F(PseudoModeUtilsTest, TheModeGoesThroughConfigure) {
  PseudoModeUtils pseudo(component);
  EXPECT_EQ(pseudo.configureOperationMode("PW_OPERATION_MODE",
                                          PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results),
            0u);
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::INF).front(),
            "Configure the Kivo component's PW_OPERATION_MODE to PSEUDO_SHUTDOWN_MODE.");
  // The property is read back from the component, which shows that the mode really arrived there
  // and not only that configure returned 0.
  CF::Properties sent;
  sent.length(1);
  sent[0].id = "PW_OPERATION_MODE";
  ASSERT_EQ(component.query(sent, results), 0u);
  // Starts at a mode other than the expected one, so the check below cannot pass on the initial
  // value if the extraction leaves it alone.
  Mode mode = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  EXPECT_TRUE((sent[0].value >>= mode) && mode == PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE);
  // A single verdict is expected although a query was made after the configure: the query that
  // succeeded adds none.
  EXPECT_EQ(capture.verdicts(),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "SCA91D1", CLogMsg::PASSED}}));

  capture.clear();
  // Here the component answers with an exception that configure declares, so the refusal is its
  // own and the requirement is judged FAILED.
  servant->script.raiseNext(raising(CF::PropertySet::InvalidConfiguration()));
  EXPECT_EQ(pseudo.configureOperationMode("PW_OPERATION_MODE",
                                          PsuedoOperationMode::PSEUDO_START_ERROR, results),
            Codes::kConfigureFailed);
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::ERR).back(),
            "Failed to configure the Kivo component PW_OPERATION_MODE to PSEUDO_START_ERROR .");
  EXPECT_EQ(capture.verdicts(),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "SCA91D1", CLogMsg::FAILED}}));

  // A configure left unanswered shows nothing of the component.
  capture.clear();
  // A system exception gives the same status as the refusal above, so the status does not tell the
  // two apart. The difference lies in the verdicts: FAILED there, none here.
  servant->script.raiseNext(raising(CORBA::TRANSIENT()));
  EXPECT_EQ(pseudo.configureOperationMode("PW_OPERATION_MODE",
                                          PsuedoOperationMode::PSEUDO_START_ERROR, results),
            Codes::kConfigureFailed);
  EXPECT_TRUE(capture.verdicts().empty());
}

// A configure answered but not carried out: the component keeps the mode it had.
class ModeKeepingResource : public wrappertest::ScriptedResource {
 public:
  // Returns normally but drops the properties it is given, so to the caller the configure looks
  // successful and only a later query shows the old mode.
  void configure(const CF::Properties&) override { begin("configure"); }
};

TEST_F(PseudoModeUtilsTest, AModeReadBackChargesTheConfigureOnlyWhenItShowsAnotherMode) {
  PseudoModeUtils pseudo(component);
  // This variant sends the mode and then queries it. The servant stored the new mode, so the two
  // agree and the configure passes with one verdict.
  EXPECT_EQ(pseudo.configureOperationModeShown("PW_OPERATION_MODE",
                                               PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results),
            0u);
  EXPECT_EQ(capture.verdicts(),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "SCA91D1", CLogMsg::PASSED}}));

  // The read refused shows no mode: the configure's return stands alone, the query is charged.
  capture.clear();
  // The exception is tied to query, so the configure before it goes through and only the reading
  // back fails.
  servant->raiseNextOn("query", raising(CF::UnknownProperties()));
  // The status is kConfigureFailed even though the configure's own verdict below is PASSED: the
  // call reports success only when the mode could be confirmed.
  EXPECT_EQ(pseudo.configureOperationModeShown("PW_OPERATION_MODE",
                                               PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results),
            Codes::kConfigureFailed);
  EXPECT_EQ(capture.verdicts(),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "SCA91D1", CLogMsg::PASSED},
                                  {CLogMsg::SECONDARY_REQUIREMENT, "OE0096", CLogMsg::FAILED}}));

  auto keeping = sca::activate(orb.rootPoa(), new ModeKeepingResource);
  // The servant is given a mode in advance, because its configure will never store one and the
  // query needs a value to answer with.
  CORBA::Any normal;
  normal <<= PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  keeping->setProperty("PW_OPERATION_MODE", normal);
  // A second interface is bound to this servant, since the fixture's component still points at the
  // ordinary one.
  PropertySetInterface kept;
  ASSERT_EQ(kept.initializeInterface(keeping.reference<CF::PropertySet>(), results), 0u);
  capture.clear();
  EXPECT_EQ(PseudoModeUtils(kept).configureOperationModeShown(
                "PW_OPERATION_MODE", PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results),
            Codes::kConfigureFailed);
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::ERR),
            Strings{"The configure() of the PW_OPERATION_MODE to PSEUDO_SHUTDOWN_MODE returned, "
                    "but its query() answers PSEUDO_NORMAL_MODE."});
  // FAILED is the only verdict. No PASSED comes before it from the configure's return, so the
  // requirement is judged after the mode has been read back, not twice.
  EXPECT_EQ(capture.verdicts(),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "SCA91D1", CLogMsg::FAILED}}));
}

TEST_F(PseudoModeUtilsTest, ErrorNumberAndMessage) {
  EXPECT_EQ(PseudoModeUtils::verifyErrorNumber(CF::CF_EINVAL, CF::CF_EINVAL, results), 0u);
  capture.clear();
  EXPECT_EQ(PseudoModeUtils::verifyErrorNumber(CF::CF_EINVAL, CF::CF_EBUSY, results),
            Codes::kWrongErrorNumber);
  // The received number is the first argument of the call, but the expected one is logged first.
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::DBG),
            (Strings{"Expected errorNumber: CFEBUSY", "Received errorNumber: CFEINVAL"}));
  // 44 is not one of the error numbers, so the answer is a code of its own and not
  // kWrongErrorNumber: a value that means nothing is kept apart from a valid but different one.
  EXPECT_EQ(PseudoModeUtils::verifyErrorNumber(static_cast<CF::ErrorNumberType>(44), CF::CF_EBUSY,
                                               results),
            PosixErrorUtils::kNotAnErrorNumber);

  PseudoModeUtils pseudo(component);
  capture.clear();
  EXPECT_EQ(pseudo.verifyMessage("same", "same", results), 0u);
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::INF),
            Strings{"Verify the returned message is correct."});
  EXPECT_EQ(pseudo.verifyMessage("got", "wanted", results), Codes::kWrongMessage);
  // The capture was not cleared between the two checks, so this list also shows that the matching
  // message wrote no debug lines. Both texts are logged only when they differ.
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::DBG),
            (Strings{"Expected message: wanted", "Received message: got"}));
}

TEST_F(PseudoModeUtilsTest, OneCounterBeforeAndAfter) {
  // One row is a pair of readings with the status and the flag expected from comparing them. The
  // status says whether the counter could be read on both sides, the flag whether it rose by
  // exactly one.
  struct Case {
    const char* name;
    CF::Properties initial;
    CF::Properties final;
    uint32_t code;
    bool incremented;
  };
  // From 5, only 6 counts as incremented; 5 and 7 give false with status 0, since they were read
  // without trouble. Position does not matter, as the counter is found by its id. A string alone
  // under the id counts as a missing counter, while a string followed by the number 5 under the
  // same id gives kExtractionFailed.
  const Case cases[] = {
      {"one more", counters({{kCalls, 5}}), counters({{kCalls, 6}}), 0, true},
      {"two more", counters({{kCalls, 5}}), counters({{kCalls, 7}}), 0, false},
      {"unchanged", counters({{kCalls, 5}}), counters({{kCalls, 5}}), 0, false},
      {"among others", counters({{kExceptions, 1}, {kCalls, 5}}),
       counters({{kCalls, 6}, {kExceptions, 9}}), 0, true},
      {"missing after", counters({{kCalls, 5}}), counters({{kExceptions, 6}}),
       Codes::kCounterMissing, false},
      {"missing before", counters({}), counters({{kCalls, 6}}), Codes::kCounterMissing, false},
      {"only a string", counters({{kCalls, -1}}), counters({{kCalls, 6}}), Codes::kCounterMissing,
       false},
      {"a string before a number", counters({{kCalls, -1}, {kCalls, 5}}), counters({{kCalls, 6}}),
       Codes::kExtractionFailed, false},
  };
  PseudoModeUtils pseudo(component);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each row, so a true can only have been written by the call being checked and not
    // left over from the row before.
    bool incremented = false;
    EXPECT_EQ(pseudo.compareCounter(c.initial, c.final, kCalls, incremented, results), c.code);
    EXPECT_EQ(incremented, c.incremented);
  }
}

TEST_F(PseudoModeUtilsTest, TheCountersTellWhatWasLost) {
  // The four combinations of moved and unmoved counters. Starting from 5 calls and 2 exceptions, 6
  // and 3 mean the exception was lost, 5 and 2 that the call was lost. One counter moving without
  // the other, as in 6 and 2 or 5 and 3, is an internal error.
  struct Case {
    const char* name;
    long calls;       // after; 5 before
    long exceptions;  // after; 2 before
    // Decides how a lost exception is logged. With OE0128 the IDL text is the error and the loss
    // only a warning; with SCA92 the loss itself is the error and there is no warning. The verdict
    // is the same in both.
    const char* exceptionRequirement;
    unsigned long verdict;
    std::vector<Verdict> verdicts;
    Strings errors;
    Strings warnings;
  };
  PseudoModeUtils pseudo(component);  // registers the family's texts
  const std::string lost = getStatusString(Codes::kExceptionLost);
  const std::string callLost = getStatusString(Codes::kCallLost);
  const std::string idl = getStatusString(Codes::kMissedIdlRequirement);
  const std::string internal = getStatusString(Codes::kInternalError);
  const Case cases[] = {
      {"the component raised, the exception was lost",
       6,
       3,
       "OE0128",
       Codes::kExceptionLost,
       {{CLogMsg::SECONDARY_REQUIREMENT, "SCA91", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "OE0128", CLogMsg::FAILED}},
       {idl},
       {lost}},
      {"the same against an SCA requirement",
       6,
       3,
       "SCA92",
       Codes::kExceptionLost,
       {{CLogMsg::SECONDARY_REQUIREMENT, "SCA91", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "SCA92", CLogMsg::FAILED}},
       {lost},
       {}},
      {"the call never arrived",
       5,
       2,
       "OE0128",
       Codes::kCallLost,
       {{CLogMsg::SECONDARY_REQUIREMENT, "SCA91", CLogMsg::FAILED}},
       {callLost},
       {}},
      {"called without raising",
       6,
       2,
       "OE0128",
       Codes::kInternalError,
       {{CLogMsg::SECONDARY_REQUIREMENT, "SCA91", CLogMsg::PASSED}},
       {internal},
       {}},
      {"raised without a call", 5, 3, "OE0128", Codes::kInternalError, {}, {internal}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one capture, and the lists below are compared whole, so the lines of the
    // previous row have to go first.
    capture.clear();
    unsigned long verdict = 0;
    // The return value is 0 in every row, internal errors included: it says that the analysis
    // could be made. What was found comes back through verdict.
    EXPECT_EQ(pseudo.analyzeCounters(counters({{kCalls, 5}, {kExceptions, 2}}),
                                     counters({{kCalls, c.calls}, {kExceptions, c.exceptions}}),
                                     kCalls, kExceptions, "SCA91", c.exceptionRequirement, verdict,
                                     results, VerdictBasis(), VerdictBasis()),
              0u);
    EXPECT_EQ(verdict, c.verdict);
    EXPECT_EQ(capture.verdicts(), c.verdicts);
    EXPECT_EQ(textsAt(capture.lines(), CLogMsg::ERR), c.errors);
    EXPECT_EQ(textsAt(capture.lines(), CLogMsg::WRN), c.warnings);
  }
  // An arbitrary starting value. The exception counter is missing from both readings, so the
  // analysis stops with kCounterMissing, and the 77 still there afterwards shows that verdict was
  // not written.
  unsigned long verdict = 77;
  EXPECT_EQ(
      pseudo.analyzeCounters(counters({{kCalls, 5}}), counters({{kCalls, 6}}), kCalls, kExceptions,
                             "SCA91", "OE0128", verdict, results, VerdictBasis(), VerdictBasis()),
      Codes::kCounterMissing);
  EXPECT_EQ(verdict, 77u);
}

// That the call reached the component is what its counters say, whatever the call answered (a
// system exception after it ran included): that verdict rests on their reads alone; a loss is the
// call's answer too.
TEST_F(PseudoModeUtilsTest, TheCallReachedRestsOnTheCountersAndALossOnTheCallToo) {
  PseudoModeUtils pseudo(component);
  // Two bases with one radio call each: the start being judged and the query that read the
  // counters. Their texts are different, so each verdict shows which of them it was built on.
  VerdictBasis call;
  call.add(RadioCall{"CF::Application", "start", 1});
  VerdictBasis read;
  read.add(RadioCall{"CF::Application", "query", 2});
  // The expected text of the two combined: the judged call comes first, then the read, joined by a
  // semicolon.
  const std::string both = "CF::Application start #1; CF::Application query #2";
  struct Case {
    long calls;
    long exceptions;
    std::vector<std::pair<std::string, std::string>> bases;  // requirement, basis text
  };
  // With 6 and 3 the call arrived, so SCA91 rests on the read, while the lost exception rests on
  // both. With 6 and 2 only the arrival is judged. With 5 and 2 SCA91 itself reports the loss, so
  // the same requirement now rests on both.
  const Case cases[] = {
      {6, 3, {{"SCA91", read.text()}, {"OE0128", both}}},
      {6, 2, {{"SCA91", read.text()}}},
      {5, 2, {{"SCA91", both}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.calls) + " calls, " + std::to_string(c.exceptions) + " raised");
    capture.clear();
    unsigned long verdict = 0;
    ASSERT_EQ(pseudo.analyzeCounters(counters({{kCalls, 5}, {kExceptions, 2}}),
                                     counters({{kCalls, c.calls}, {kExceptions, c.exceptions}}),
                                     kCalls, kExceptions, "SCA91", "OE0128", verdict, results,
                                     call, read),
              0u);
    std::vector<std::pair<std::string, std::string>> bases;
    // Reduces each verdict to its requirement and basis text, keeping the order in which they were
    // given, so the comparison also fixes that order.
    for (const Verdict& given : capture.verdicts())
      bases.emplace_back(given.requirement, given.basis.text());
    EXPECT_EQ(bases, c.bases);
  }
}

}  // namespace
