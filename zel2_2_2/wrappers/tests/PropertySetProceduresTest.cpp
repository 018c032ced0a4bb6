// The configure, query and PRODUCER_LOG_LEVEL procedures of PropertySetInterface against a
// scripted component whose PRF is handed over as text: the verdicts they give, the codes they
// return, and the checks that only warn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CosLwLog.hh"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"
#include "XMLUtils/SimpleElement.h"
#include "XMLUtils/StructSequenceElement.h"
#include "XMLUtils/tests/XmlTestData.h"
#include "wrappers/RefusedProperties.h"

namespace {

using Codes = PropertySetStatusTable;
using wrappertest::raising;
using wrappertest::textsAt;
using Strings = std::vector<std::string>;
using Verdict = MessageCapture::Verdict;

// The initializer runs during static initialization, so wantCoreOrb gets this file's path before a
// fixture here constructs its orb member.
const bool kCoreOrb = xmltest::wantCoreOrb(__FILE__);

// A ulong "RATE", the log levels, a struct "POINT", a writeonly struct "SECRET" and a
// structsequence "POINTS" of POINT.
const char* const kPrf = R"(<?xml version="1.0"?>
<!DOCTYPE properties SYSTEM "properties.2.2.2.dtd">
<properties>
  <simple id="RATE" type="ulong" mode="readwrite"><value>48000</value><kind kindtype="configure"/></simple>
  <simplesequence id="PRODUCER_LOG_LEVEL" type="ushort" mode="readwrite">
    <values><value>1</value><value>2</value></values><kind kindtype="configure"/>
  </simplesequence>
  <struct id="POINT" mode="readwrite">
    <simple id="X" type="long"/><simple id="Y" type="long"/>
    <configurationkind kindtype="configure"/>
  </struct>
  <struct id="SECRET" mode="writeonly">
    <simple id="KEY" type="string"/>
    <configurationkind kindtype="configure"/>
  </struct>
  <structsequence id="POINTS" structrefid="POINT" mode="readwrite">
    <structvalue><simpleref refid="X" value="1"/><simpleref refid="Y" value="2"/></structvalue>
    <configurationkind kindtype="configure"/>
  </structsequence>
</properties>
)";

// Structs are the only configurable properties.
const char* const kStructsOnlyPrf = R"(<?xml version="1.0"?>
<!DOCTYPE properties SYSTEM "properties.2.2.2.dtd">
<properties>
  <struct id="POINT" mode="readwrite">
    <simple id="X" type="long"/>
    <configurationkind kindtype="configure"/>
  </struct>
</properties>
)";

// The length is set before the first element is written, because indexing a CORBA sequence does
// not grow it. An empty list gives a sequence of length 0, which the comparison tests use as a
// value in its own right.
CosLwLog::LogLevelSequence levels(std::initializer_list<CosLwLog::LogLevel> values) {
  CosLwLog::LogLevelSequence sequence;
  sequence.length(static_cast<CORBA::ULong>(values.size()));
  CORBA::ULong i = 0;
  for (CosLwLog::LogLevel level : values) sequence[i++] = level;
  return sequence;
}

// The C++ type of the argument decides the type the Any carries, so callers spell it out:
// anyOf(CORBA::ULong(48000)) holds a ulong and anyOf(CORBA::Long(48000)) a long, although the
// number is the same. A bare literal would take whatever type the compiler gives it.
template <class T>
CORBA::Any anyOf(T value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

// Inserting a const char* copies the text into the Any, so the caller's buffer need not outlive
// the call.
CORBA::Any stringAny(const char* text) {
  CORBA::Any any;
  any <<= text;
  return any;
}

// A struct value here is a single CF::DataType for the member X. Y of kPrf's POINT is left out,
// and the tests on a compliant component still expect code 0 with it.
CORBA::Any pointAny() {
  CF::DataType point;
  point.id = "X";
  point.value <<= CORBA::Long(1);
  return anyOf(point);
}

// Builds a list of exactly one property. With an empty Any as the value it serves as a request to
// query that id; with a filled one it is a list to store or to carry in an exception.
CF::Properties one(const char* id, const CORBA::Any& value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id;
  properties[0].value = value;
  return properties;
}

// GoogleTest builds a new fixture for each test, so scripts, stored properties and captured lines
// do not leak between tests. The member order matters: the servant's initializer needs
// orb.rootPoa(), so orb must be declared before it, and destruction in reverse order releases the
// servant while the orb still exists.
class PropertySetProceduresTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test works on an orb that did
  // not start or on an interface without its reference.
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    ASSERT_EQ(propertySet.initializeInterface(servant.reference<CF::PropertySet>(), results), 0u);
    // Drops what initializeInterface logged, so that the tests count verdicts and search lines of
    // their own calls alone.
    capture.clear();
  }

  // What a compliant component with kPrf answers.
  void storeCompliantProperties() {
    // SECRET is not stored: it is writeonly, and a compliant component is not expected to answer
    // it. The types stored follow kPrf, for example a ulong for RATE and a sequence of levels for
    // PRODUCER_LOG_LEVEL.
    servant->setProperty("RATE", anyOf(CORBA::ULong(48000)));
    servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({1, 2})));
    servant->setProperty("POINT", pointAny());
    CF::Properties points = one("X", anyOf(CORBA::Long(1)));
    servant->setProperty("POINTS", anyOf(points));
  }

  // Returns the verdicts in the order they were given since the last capture.clear(). An empty
  // result means the requirement was not judged at all, which the tests keep apart from a FAILED
  // verdict.
  std::vector<Verdict> verdictsOn(const std::string& requirement) {
    std::vector<Verdict> found;
    for (const Verdict& verdict : capture.verdicts())
      if (verdict.requirement == requirement) found.push_back(verdict);
    return found;
  }
  // The single verdict of the requirement, PRIMARY, with this status.
  void expectPrimary(const std::string& requirement, CLogMsg::EReqStatus status) {
    // The whole vector is compared, so a second verdict on the same requirement, or one given as
    // SECONDARY, fails the check as surely as a wrong status. The requirement is streamed because
    // a failure is reported at this line and not at the caller's.
    EXPECT_EQ(verdictsOn(requirement),
              (std::vector<Verdict>{{CLogMsg::PRIMARY_REQUIREMENT, requirement, status}}))
        << requirement;
  }
  // This reads the fixture's own servant and not the capture, so capture.clear() does not reset
  // it, and a component activated inside a test is not counted.
  bool configured() { return servant->count("configure") != 0; }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  PropertySetInterface propertySet;
  CResultsString results;
  MessageCapture capture;
};

// With the properties stored under the types kPrf names, the three requirements pass and neither a
// warning nor an error is logged. The other query tests each depart from this state in one
// respect.
TEST_F(PropertySetProceduresTest, QueryOfEveryPrfPropertyOnACompliantComponent) {
  storeCompliantProperties();
  EXPECT_EQ(propertySet.validateQueryProperties(kPrf, results), 0u);
  expectPrimary("OE0095", CLogMsg::PASSED);
  expectPrimary("OE0097", CLogMsg::PASSED);
  expectPrimary("OE0096", CLogMsg::PASSED);
  // The writeonly struct is not asked for.
  EXPECT_TRUE(textsAt(capture.lines(), CLogMsg::WRN).empty());
  EXPECT_TRUE(textsAt(capture.lines(), CLogMsg::ERR).empty());
}

TEST_F(PropertySetProceduresTest, AMissingPrfPropertyFailsAWrongTypeOnlyWarns) {
  storeCompliantProperties();
  // Stored again under the same id with the same number, but as a long where kPrf says ulong. The
  // property is still found, so the mismatch shows up as an INF and a WRN line while the code
  // stays 0 and OE0095 passes.
  servant->setProperty("RATE", anyOf(CORBA::Long(48000)));
  EXPECT_EQ(propertySet.validateQueryProperties(kPrf, results), 0u);
  EXPECT_TRUE(xmltest::hasLine(
      capture, CLogMsg::INF,
      "XML provided type was ulong, but value in the CORBA::Any was of type long."));
  EXPECT_TRUE(xmltest::hasLine(
      capture, CLogMsg::WRN,
      "The type of query element RATE doesn't match the type specified in the PRF file."));
  expectPrimary("OE0095", CLogMsg::PASSED);

  capture.clear();
  // A second component is needed because the first one already holds RATE. This one lacks POINTS
  // too, but RATE is the id whose error line is checked.
  auto withoutRate = sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  withoutRate->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({1, 2})));
  withoutRate->setProperty("POINT", pointAny());
  // Points propertySet at the new component. withoutRate must stay in scope for the queries below,
  // since it is what keeps the servant active.
  ASSERT_EQ(propertySet.initializeInterface(withoutRate.reference<CF::PropertySet>(), results), 0u);
  EXPECT_EQ(propertySet.validateQueryProperties(kPrf, results), Codes::kQueryAllIncomplete);
  EXPECT_TRUE(
      xmltest::hasLine(capture, CLogMsg::ERR, "PRF Property RATE not found in query results."));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::ERR,
                               "Not all query properties from DMD could be verified"));
  expectPrimary("OE0095", CLogMsg::FAILED);
  expectPrimary("OE0097", CLogMsg::FAILED);
  // The single-property query is judged apart from the query for everything, so OE0096 passes here
  // while OE0095 and OE0097 fail.
  expectPrimary("OE0096", CLogMsg::PASSED);
}

// The component itself is compliant, so the unreadable text alone accounts for the error code.
TEST_F(PropertySetProceduresTest, AnUnreadablePrfMakesNoSingleQuery) {
  storeCompliantProperties();
  EXPECT_EQ(propertySet.validateQueryProperties("not a profile", results),
            Codes::kQueryPropertiesUnreadable);
  EXPECT_TRUE(verdictsOn("OE0095").empty());
  // No property is known that the component must answer alone: a property without id would be
  // rightly refused, so none is asked for and OE0096 is not judged.
  EXPECT_TRUE(verdictsOn("OE0096").empty());
  // A count of 0 shows that the profile is read before the first call goes out: neither the
  // zero-length query nor the single one was made.
  EXPECT_EQ(servant->count("query"), 0);
}

TEST_F(PropertySetProceduresTest, AnEmptyZeroLengthAnswerHasTheSingleQueryAskForAPrfProperty) {
  // Nothing stored: the zero-length query answers nothing.
  EXPECT_EQ(propertySet.validateQueryProperties(kPrf, results), Codes::kQueryAllIncomplete);
  expectPrimary("OE0095", CLogMsg::FAILED);
  expectPrimary("OE0097", CLogMsg::FAILED);
  // The PRF's first queriable property, which the component knows.
  expectPrimary("OE0096", CLogMsg::PASSED);
  // This line tells which property was chosen: RATE comes first in kPrf, and it was matched
  // against entry 0 of the answer.
  EXPECT_TRUE(
      xmltest::hasLine(capture, CLogMsg::DBG, "XML property matches query property 0 RATE."));
}

TEST_F(PropertySetProceduresTest, AFailedZeroLengthQueryAndASecondFailureKeepTheFirstCode) {
  // A query left unanswered judges nothing; the one the component refuses does.
  servant->script.raiseNext(raising(CORBA::COMM_FAILURE()));
  // Calls are numbered from 1: the zero-length query is call 1 and takes the exception from
  // raiseNext, the single-property query is call 2. Two different exceptions are needed to see
  // whose code is returned. COMM_FAILURE comes first, so kCoreSystemException wins over the later
  // refusal, which still fails OE0096.
  servant->script.raiseAt(2, raising(CF::UnknownProperties()));
  EXPECT_EQ(propertySet.validateQueryProperties(kPrf, results), kCoreSystemException);
  EXPECT_TRUE(verdictsOn("OE0095").empty());
  EXPECT_TRUE(verdictsOn("OE0097").empty());
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::ERR,
                               "Query with a zero length property sequence failed."));
  expectPrimary("OE0096", CLogMsg::FAILED);
  EXPECT_TRUE(
      xmltest::hasLine(capture, CLogMsg::WRN,
                       "Test had more than one failure.  Failure code is the first failure."));
}

TEST_F(PropertySetProceduresTest, TheTypeOfAQueriedValue) {
  struct Case {
    const char* type;
    bool sequence;
    CORBA::Any value;
    uint32_t code;
  };
  // Each row pairs a PRF type with an Any. A long for a ulong gives kWrongType, whereas an
  // unsigned long long or an empty Any gives kInvalidType. Mixing a simple and a sequence has its
  // own code in each direction. For a sequence of struct, a CF::Properties is accepted and a
  // sequence of Any is not.
  const Case cases[] = {
      {"ulong", false, anyOf(CORBA::ULong(1)), 0},
      {"ushort", true, anyOf(levels({1})), 0},  // an alias of a sequence of an alias
      {"string", false, stringAny("text"), 0},
      {"struct", false, pointAny(), 0},
      {"boolean", false, anyOf(CORBA::Any::from_boolean(true)), 0},
      {"ulong", false, anyOf(CORBA::Long(1)), Codes::kWrongType},
      {"double", false, anyOf(CORBA::Float(1)), Codes::kWrongType},
      {"ulong", false, anyOf(CORBA::ULongLong(1)), Codes::kInvalidType},
      {"ulong", false, CORBA::Any(), Codes::kInvalidType},
      {"ushort", false, anyOf(levels({1})), Codes::kSequenceForSimple},
      {"ushort", true, anyOf(CORBA::UShort(1)), Codes::kSimpleForSequence},
      {"struct", true, anyOf(one("X", anyOf(CORBA::Long(1)))), 0},
      {"struct", true, anyOf(CORBA::AnySeq()), Codes::kInvalidType},
  };
  for (const Case& c : cases) {
    // A new element for each row keeps type and isSequence of the row before from carrying over.
    // The check works from the element and the Any it is handed, so nothing is stored in the
    // servant.
    SimpleElement element;
    element.type = c.type;
    element.isSequence = c.sequence;
    EXPECT_EQ(propertySet.validatePropertyType(element, c.value, results), c.code)
        << c.type << (c.sequence ? " sequence" : "");
  }
}

TEST_F(PropertySetProceduresTest, QueryOfTheUnknownId) {
  struct Case {
    const char* name;
    // A null function scripts nothing, so the component answers the query normally; this is how
    // the accepted case is made.
    std::function<void()> raise;
    uint32_t code;
    std::vector<Verdict> verdicts;
  };
  // Builds a refusal naming one id with a ulong value. The list is right when it names
  // KIVO_INVALID_PROPERTY with 5. With 6, or with the id OTHER, the code becomes
  // kInvalidPropertiesWrong and OE0087 fails, but OE0098 still passes because the exception itself
  // was the right one.
  const auto unknownList = [](const char* id, CORBA::ULong value) {
    return raising(CF::UnknownProperties(one(id, anyOf(value))));
  };
  const Case cases[] = {
      {"answered",
       nullptr,
       Codes::kUnknownQueryAccepted,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::FAILED}}},
      {"another exception",
       raising(CORBA::BAD_OPERATION()),
       Codes::kUnknownQueryWrongException,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::FAILED}}},
      {"refused, naming the id and value",
       unknownList("KIVO_INVALID_PROPERTY", 5),
       0,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "OE0087", CLogMsg::PASSED}}},
      {"refused, naming another id",
       unknownList("OTHER", 5),
       Codes::kInvalidPropertiesWrong,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "OE0087", CLogMsg::FAILED}}},
      {"refused, with another value",
       unknownList("KIVO_INVALID_PROPERTY", 6),
       Codes::kInvalidPropertiesWrong,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "OE0087", CLogMsg::FAILED}}},
      {"refused, naming the id and another",
       [] {
         // The right entry stays at index 0 and a second one is added, so the case shows that an
         // extra id spoils a list even when the expected one is in it.
         CF::Properties both = one("KIVO_INVALID_PROPERTY", anyOf(CORBA::ULong(5)));
         both.length(2);
         both[1].id = "OTHER";
         throw CF::UnknownProperties(both);
       },
       Codes::kInvalidPropertiesWrong,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "OE0087", CLogMsg::FAILED}}},
      {"refused with an empty list",
       raising(CF::UnknownProperties()),
       Codes::kInvalidPropertiesWrong,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0098", CLogMsg::PASSED},
        {CLogMsg::PRIMARY_REQUIREMENT, "OE0087", CLogMsg::FAILED}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capture.clear();
    // A script is set for one call at a time, so it must be set again on each pass, just before
    // the call it is meant for.
    if (c.raise) servant->script.raiseNext(c.raise);
    EXPECT_EQ(propertySet.verifyQueryUnknownProperty(results, true), c.code);
    // The comparison covers the complete list of verdicts in order: OE0098 first, then OE0087
    // where the exception was of the right kind. In the first two rows OE0087 must not appear, as
    // there is no list to judge.
    EXPECT_EQ(capture.verdicts(), c.verdicts);
  }
  // Without the list check only OE0098 is judged.
  capture.clear();
  // The same wrong list that fails with the check turned on gives code 0 here, because the second
  // argument is false.
  servant->script.raiseNext(unknownList("OTHER", 5));
  EXPECT_EQ(propertySet.verifyQueryUnknownProperty(results, false), 0u);
  EXPECT_EQ(capture.verdicts().size(), 1u);
}

// A call left unanswered shows nothing of how the component refuses: no verdict, and the call's
// code. A system exception the component answered with is its refusal, and the wrong one.
TEST_F(PropertySetProceduresTest, ARefusalCheckJudgesOnlyAnAnsweredCall) {
  // raiseNextOn names the operation, unlike raiseNext, so the exception waits for a query and
  // would not be used up by a configure. TRANSIENT stands for a call that got no answer.
  servant->raiseNextOn("query", wrappertest::raising(CORBA::TRANSIENT()));
  EXPECT_EQ(propertySet.verifyQueryUnknownProperty(results, true), kCoreSystemException);
  servant->raiseNextOn("configure", wrappertest::raising(CORBA::TRANSIENT()));
  EXPECT_EQ(propertySet.configureInvalidConfiguration(kPrf, results), kCoreSystemException);
  // The capture is not cleared between the two calls, so this one check covers the query and the
  // configure.
  EXPECT_TRUE(capture.verdicts().empty());

  servant->raiseNextOn("query", wrappertest::raising(CORBA::BAD_PARAM()));
  EXPECT_NE(propertySet.verifyQueryUnknownProperty(results, true), 0u);
  expectPrimary("OE0098", CLogMsg::FAILED);
}

TEST_F(PropertySetProceduresTest, ConfigureWithAnInvalidValue) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    uint32_t code;
    CLogMsg::EReqStatus verdict;
  };
  // InvalidConfiguration is the one answer that passes. PartialConfiguration would mean that part
  // of the list was taken, although both properties sent are invalid, so it fails OE0094 with a
  // code of its own.
  const Case cases[] = {
      {"refused", raising(CF::PropertySet::InvalidConfiguration("no", CF::Properties())), 0,
       CLogMsg::PASSED},
      {"accepted", nullptr, Codes::kInvalidConfigureAccepted, CLogMsg::FAILED},
      {"partly accepted", raising(CF::PropertySet::PartialConfiguration()),
       Codes::kInvalidConfigureWrongException, CLogMsg::FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capture.clear();
    if (c.raise) servant->script.raiseNext(c.raise);
    EXPECT_EQ(propertySet.configureInvalidConfiguration(kPrf, results), c.code);
    expectPrimary("OE0094", c.verdict);
  }
  // What was sent: the unknown id and RATE as text.
  CF::Properties sent;
  // The query fills in the values that the component holds for these two ids. They come from the
  // accepted row of the loop above: a configure that raises stores nothing, so without that row
  // there would be nothing to read back.
  sent.length(2);
  sent[0].id = "KIVO_INVALID_PROPERTY";
  sent[1].id = "RATE";
  ASSERT_EQ(propertySet.query(sent, results), 0u);
  CORBA::ULong one = 0;
  const char* text = nullptr;
  // The unknown id was sent as the ulong 1, and RATE, a ulong in kPrf, as a string. The extracted
  // text still belongs to the Any, so sent has to live until the comparison is done.
  EXPECT_TRUE((sent[0].value >>= one) && one == 1u);
  EXPECT_TRUE((sent[1].value >>= text) && std::string(text) == "Invalid Kivo config value.");

  capture.clear();
  // A struct is not used to carry a wrong value, so this profile offers no candidate. The
  // procedure ends with its own code and gives no verdict, since the component showed nothing
  // about OE0094.
  EXPECT_EQ(propertySet.configureInvalidConfiguration(kStructsOnlyPrf, results),
            Codes::kNoConfigurableElement);
  EXPECT_TRUE(capture.verdicts().empty());
}

// A refusal's list is judged by the ids it names, each as often as it was sent, in any order.
TEST_F(PropertySetProceduresTest, ARefusalsListNamesExactlyThePropertiesSentAsInvalid) {
  // Entries get an id and an empty value. That is enough for namesRefused, which is given the sent
  // ids as plain strings and has no sent values to compare with.
  const auto named = [](std::initializer_list<const char*> ids) {
    CF::Properties list;
    for (const char* id : ids) {
      list.length(list.length() + 1);
      list[list.length() - 1].id = id;
    }
    return list;
  };
  const Strings sent = {"KIVO_INVALID_PROPERTY", "RATE"};
  // The rows separate counting from matching. RATE named twice has the right length of 2 but
  // leaves out KIVO_INVALID_PROPERTY, and two ids never sent have the right length as well, so
  // comparing sizes alone would accept both.
  const struct {
    const char* name;
    CF::Properties list;
    bool held;
  } cases[] = {
      {"in the order sent", named({"KIVO_INVALID_PROPERTY", "RATE"}), true},
      {"in another order", named({"RATE", "KIVO_INVALID_PROPERTY"}), true},
      {"one left out", named({"KIVO_INVALID_PROPERTY"}), false},
      {"one named twice", named({"RATE", "RATE"}), false},
      {"one more", named({"KIVO_INVALID_PROPERTY", "RATE", "POINT"}), false},
      {"ids never sent", named({"NOT_SENT_1", "NOT_SENT_2"}), false},
      {"none", named({}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    capture.clear();
    EXPECT_EQ(PropertySetInterface::namesRefused(c.list, sent, "InvalidConfiguration", results),
              c.held);
    // The error line must appear exactly when the list is rejected, so a right list that is
    // reported as wrong fails the test too.
    bool said = false;
    for (const auto& line : capture.lines())
      said = said || (line.level == CLogMsg::ERR &&
                      line.text.find("the properties sent as invalid are") != std::string::npos);
    EXPECT_EQ(said, !c.held);
  }
}

// Judged with the properties sent, a list must carry each refused property's value as sent too.
TEST_F(PropertySetProceduresTest, ARefusalsListCarriesTheValuesSent) {
  // Grows the list by one and then writes the last slot, so the entries keep the order of the
  // calls. An empty Any is stored as it is and stands for a property sent without a value.
  const auto entry = [](CF::Properties& list, const char* id, const CORBA::Any& value) {
    list.length(list.length() + 1);
    list[list.length() - 1].id = id;
    list[list.length() - 1].value = value;
  };
  CORBA::Any one, two, text, empty;
  one <<= CORBA::ULong(1);
  two <<= CORBA::ULong(2);
  text <<= "Kivo_string";
  CF::Properties sent;
  entry(sent, "KIVO_INVALID_PROPERTY", one);
  entry(sent, "RATE", text);
  entry(sent, "POINT", empty);
  // Puts the entries in the reverse of the order sent, so each row also relies on values being
  // matched by id and not by position.
  const auto named = [&](const CORBA::Any& invalidValue, const CORBA::Any& rateValue,
                         const CORBA::Any& pointValue) {
    CF::Properties list;
    entry(list, "POINT", pointValue);
    entry(list, "RATE", rateValue);
    entry(list, "KIVO_INVALID_PROPERTY", invalidValue);
    return list;
  };
  // Each rejected row changes one value and leaves the ids right, so the value is the sole reason
  // for rejection. RATE, for example, was sent as text and comes back as the ulong 1; POINT was
  // sent empty and comes back with a value. An empty Any therefore matches an empty Any and
  // nothing else here.
  const struct {
    const char* name;
    CF::Properties list;
    bool held;
  } cases[] = {
      {"as sent, in another order", named(one, text, empty), true},
      {"a number changed", named(two, text, empty), false},
      {"a value of another kind", named(one, one, empty), false},
      {"a value where none was sent", named(one, text, one), false},
      {"no value where one was sent", named(empty, text, empty), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    capture.clear();
    EXPECT_EQ(RefusedProperties::namedAsSent(c.list, sent, "PartialConfiguration", results),
              c.held);
    bool said = false;
    for (const auto& line : capture.lines())
      said = said || (line.level == CLogMsg::ERR &&
                      line.text.find("with a value other than the one sent") != std::string::npos);
    EXPECT_EQ(said, !c.held);
  }
}

// Judged, a wrong list fails the exception's requirement; not judged (the devices' tests), it
// does not.
TEST_F(PropertySetProceduresTest, AnInvalidConfigurationNamingOtherIds) {
  CF::Properties unsent;
  // Two ids are named because two properties are sent. The length is then right and the ids
  // themselves are what is wrong.
  unsent.length(2);
  unsent[0].id = "NOT_SENT_1";
  unsent[1].id = "NOT_SENT_2";
  servant->script.raiseNext(raising(CF::PropertySet::InvalidConfiguration("no", unsent)));
  EXPECT_EQ(propertySet.configureInvalidConfiguration(kPrf, results, true),
            Codes::kInvalidPropertiesWrong);
  expectPrimary("OE0094", CLogMsg::FAILED);

  capture.clear();
  servant->script.raiseNext(raising(CF::PropertySet::InvalidConfiguration("no", unsent)));
  // The third argument is left at its default. The same exception then counts by its type alone:
  // code 0 and OE0094 passed.
  EXPECT_EQ(propertySet.configureInvalidConfiguration(kPrf, results), 0u);
  expectPrimary("OE0094", CLogMsg::PASSED);
}

TEST_F(PropertySetProceduresTest, TheValueOfAnotherTypeForEachPrfType) {
  const auto element = [](const char* id, const char* type) {
    SimpleElement e;
    e.id = id;
    e.type = type;
    return e;
  };
  CF::Properties list;
  // The last argument of selectInvalidConfigValue is the index it writes to, so the list must
  // already be long enough: index 1 and then index 0 are used.
  list.length(2);
  ASSERT_EQ(propertySet.selectInvalidConfigValue(
                list, {element("S", "struct"), element("N", "octet"), element("T", "string")}, 1),
            0u);
  const char* text = nullptr;
  // The struct S is passed over although it comes first, and N is taken. N is an octet and gets a
  // string. A string element cannot be given a wrong type that way, so T gets the ulong 12 below.
  EXPECT_STREQ(list[1].id.in(), "N");
  EXPECT_TRUE(list[1].value >>= text);
  ASSERT_EQ(propertySet.selectInvalidConfigValue(list, {element("T", "string")}, 0), 0u);
  CORBA::ULong twelve = 0;
  EXPECT_STREQ(list[0].id.in(), "T");
  EXPECT_TRUE((list[0].value >>= twelve) && twelve == 12u);
  // An empty list of elements and one holding nothing but a struct end alike, with no candidate to
  // choose.
  EXPECT_EQ(propertySet.selectInvalidConfigValue(list, {}, 0), Codes::kNoConfigurableElement);
  EXPECT_EQ(propertySet.selectInvalidConfigValue(list, {element("S", "struct")}, 0),
            Codes::kNoConfigurableElement);
}

TEST_F(PropertySetProceduresTest, PrfIdListsAndTheirComparisons) {
  // The three calls append to the same vector, so the expected order is simple and simplesequence
  // ids first, then structs, then structsequences. SECRET is listed although it is writeonly:
  // these lists say what the PRF declares, not what can be queried.
  Strings ids;
  EXPECT_EQ(propertySet.getSimpleElements(kPrf, "AP0001", ids, results), 0u);
  EXPECT_EQ(propertySet.getStructElements(kPrf, "AP0001", ids, results), 0u);
  EXPECT_EQ(propertySet.getStructSequenceElements(kPrf, "AP0001", ids, results), 0u);
  EXPECT_EQ(ids, (Strings{"RATE", "PRODUCER_LOG_LEVEL", "POINT", "SECRET", "POINTS"}));
  EXPECT_TRUE(capture.verdicts().empty());
  EXPECT_EQ(propertySet.getStructElements("unreadable", "AP0001", ids, results),
            Codes::kStructElementsUnreadable);
  expectPrimary("AP0001", CLogMsg::FAILED);

  Strings referenced;
  capture.clear();
  EXPECT_EQ(propertySet.verifyStructRefIds({kPrf}, referenced, "AP0002", results), 0u);
  EXPECT_EQ(referenced, Strings{"POINT"});
  EXPECT_TRUE(capture.verdicts().empty());
  // A reference to a struct that is not among the known ids gives a warning, and NOWHERE is not
  // added to referenced, which still holds POINT from the call before.
  StructSequenceElement orphan;
  orphan.id = "ORPHANS";
  orphan.structRefId = "NOWHERE";
  propertySet.checkStructRefIds({"POINT"}, {orphan}, referenced, results);
  EXPECT_TRUE(
      xmltest::hasLine(capture, CLogMsg::WRN, "Structsequence element structrefid:  NOWHERE"));
  EXPECT_EQ(referenced, Strings{"POINT"});

  // Each id of the second list removes one occurrence. The first A and the C go, the second A
  // stays, and D, which is not in the list, changes nothing, leaving B, A.
  Strings list = {"A", "B", "A", "C"};
  PropertySetInterface::removeMatchingIds(list, {"A", "C", "D"});
  EXPECT_EQ(list, (Strings{"B", "A"}));
  // Here matches are cancelled in both lists, one for one. A pairs with A and the first B with B;
  // the second B finds no partner and stays with E, while C and D stay on the PRF side. A property
  // answered twice is thus still visible.
  Strings queried = {"A", "B", "B", "E"};
  Strings prf = {"B", "C", "A", "D"};
  PropertySetInterface::removeMatchingProperties(queried, prf);
  EXPECT_EQ(queried, (Strings{"B", "E"}));
  EXPECT_EQ(prf, (Strings{"C", "D"}));

  capture.clear();
  // An empty list means that nothing queried was left over, so the code is 0. The next call gets
  // the leftovers B and E and fails, and it leaves that list untouched.
  EXPECT_EQ(propertySet.verifyQueriedPropertiesInPrf({}, "AP0003", results), 0u);
  EXPECT_EQ(propertySet.verifyQueriedPropertiesInPrf(queried, "AP0003", results),
            Codes::kQueriedNotInPrf);
  EXPECT_EQ(queried.size(), 2u);
  // Unlike the check before it, this one empties the list it is given, so a caller that still
  // needs the ids must copy them first. The two ids C and D give two AP0004 verdicts from this one
  // call.
  EXPECT_EQ(propertySet.verifyPrfPropertiesInQuery(prf, "x.prf.xml", "AP0004", results),
            Codes::kPrfNotInQuery);
  EXPECT_TRUE(prf.empty());
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::ERR,
                               "Failed to find the D in the property file:  x.prf.xml."));
  EXPECT_EQ(verdictsOn("AP0003").size(), 2u);
  EXPECT_EQ(verdictsOn("AP0004").size(), 2u);
}

TEST_F(PropertySetProceduresTest, LogLevelComparison) {
  struct Case {
    CosLwLog::LogLevelSequence received;
    uint32_t code;
  };
  const CosLwLog::LogLevelSequence expected = levels({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Order does not matter, so the reversed row gives 0. Ten or eight levels against nine fail on
  // size. The last row has nine entries, but 8 stands twice and 9 is absent, so the size check
  // lets it through and the comparison of the levels finds it.
  const Case cases[] = {
      {levels({1, 2, 3, 4, 5, 6, 7, 8, 9}), 0},
      {levels({9, 8, 7, 6, 5, 4, 3, 2, 1}), 0},
      {levels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Codes::kLogLevelsSize},
      {levels({1, 2, 3, 4, 5, 6, 7, 8}), Codes::kLogLevelsSize},
      {levels({1, 2, 3, 4, 5, 6, 7, 8, 8}), Codes::kLogLevelsNotSet},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PropertySetInterface::compareLogLevels(c.received, expected), c.code);
  EXPECT_EQ(PropertySetInterface::compareLogLevels(levels({}), levels({})), 0u);
  CosLwLog::LogLevelSequence all;
  PropertySetInterface::buildAllLogLevels(levels({}), all);
  EXPECT_EQ(PropertySetInterface::compareLogLevels(all, expected), 0u);
  // compareLogLevels ignores order, so the check above would also accept a shuffled result. These
  // two lines fix the ends: level 1 at index 0 and level 9 at index 8.
  EXPECT_EQ(all[0], 1u);
  EXPECT_EQ(all[8], 9u);
}

TEST_F(PropertySetProceduresTest, SwitchingOneLevelOnOrOff) {
  // Reads the levels back through propertySet. The extracted pointer refers to storage owned by
  // the Any in asked, so the levels are copied out before asked goes out of scope. A value that is
  // not a level sequence gives an empty vector.
  const auto stored = [&] {
    CF::Properties asked = one("PRODUCER_LOG_LEVEL", CORBA::Any());
    EXPECT_EQ(propertySet.query(asked, results), 0u);
    const CosLwLog::LogLevelSequence* sequence = nullptr;
    std::vector<int> values;
    if (asked[0].value >>= sequence)
      for (CORBA::ULong i = 0; i < sequence->length(); ++i) values.push_back((*sequence)[i]);
    return values;
  };
  // Level 3 is stored twice on purpose of the removal below. Adding 5, which is there, and
  // removing 7, which is not, leave nothing to change, so code 0 comes back without a configure
  // and without an OE0091 verdict.
  servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({3, 5, 3})));
  EXPECT_EQ(propertySet.addProducerLogLevel(5, results), 0u);
  EXPECT_EQ(propertySet.removeProducerLogLevel(7, results), 0u);
  EXPECT_FALSE(configured());
  EXPECT_TRUE(verdictsOn("OE0091").empty());

  // Removal takes out the first 3 and not the second: {3, 5, 3} becomes {5, 3}. The level added
  // next goes to the end, giving {5, 3, 9}. Each of these two changes is one configure, hence two
  // OE0091 verdicts.
  EXPECT_EQ(propertySet.removeProducerLogLevel(3, results), 0u);
  EXPECT_EQ(stored(), (std::vector<int>{5, 3}));
  EXPECT_EQ(propertySet.addProducerLogLevel(9, results), 0u);
  EXPECT_EQ(stored(), (std::vector<int>{5, 3, 9}));
  EXPECT_EQ(verdictsOn("OE0091").size(), 2u);

  // A stored value of another type is answered normally but cannot be extracted as levels, which
  // has a different code from a component that refuses the query as unknown.
  servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(CORBA::ULong(3)));
  EXPECT_EQ(propertySet.addProducerLogLevel(9, results), Codes::kExtractionFailed);
  servant->script.raiseNext(raising(CF::UnknownProperties()));
  EXPECT_EQ(propertySet.removeProducerLogLevel(9, results), Codes::kUnknownProperties);
}

// A query or configure left unanswered judges neither.
TEST_F(PropertySetProceduresTest, SwitchingALevelUnansweredGivesNoVerdict) {
  servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({3})));
  servant->raiseNextOn("query", wrappertest::raising(CORBA::TRANSIENT()));
  EXPECT_NE(propertySet.addProducerLogLevel(5, results), 0u);
  // The query is answered this time and the configure is not. That is why one OE0096 verdict is
  // expected after two calls: it comes from this call's query, while the first call's query went
  // unanswered.
  servant->raiseNextOn("configure", wrappertest::raising(CORBA::TRANSIENT()));
  EXPECT_NE(propertySet.addProducerLogLevel(5, results), 0u);
  EXPECT_TRUE(verdictsOn("OE0091").empty());
  EXPECT_EQ(verdictsOn("OE0096"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0096", CLogMsg::PASSED}}));
  // An answered refusal is judged.
  servant->raiseNextOn("configure", wrappertest::raising(CF::PropertySet::InvalidConfiguration()));
  EXPECT_NE(propertySet.addProducerLogLevel(5, results), 0u);
  EXPECT_EQ(verdictsOn("OE0091"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0091", CLogMsg::FAILED}}));
}

TEST_F(PropertySetProceduresTest, ReadingTheLevelsHeld) {
  servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({2, 7})));
  // The same sequence object is used for the two failing calls as well, but after them only the
  // code is checked, not its contents.
  CosLwLog::LogLevelSequence held;
  EXPECT_EQ(propertySet.queryProducerLogLevels(held, results), 0u);
  EXPECT_EQ(PropertySetInterface::compareLogLevels(held, levels({7, 2})), 0u);

  servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(CORBA::ULong(2)));
  EXPECT_EQ(propertySet.queryProducerLogLevels(held, results), Codes::kExtractionFailed);
  servant->script.raiseNext(raising(CF::UnknownProperties()));
  EXPECT_EQ(propertySet.queryProducerLogLevels(held, results), Codes::kUnknownProperties);
}

TEST_F(PropertySetProceduresTest, AComponentWithoutLogLevels) {
  servant->script.raiseNext(raising(CF::UnknownProperties()));
  EXPECT_EQ(propertySet.configureTest(results), Codes::kNoProducerLogLevel);
  EXPECT_EQ(verdictsOn("OE0747"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0747", CLogMsg::FAILED}}));
  // The script of the first call has been used up, so the refusal has to be set again for the
  // second procedure.
  servant->script.raiseNext(raising(CF::UnknownProperties()));
  capture.clear();
  EXPECT_EQ(propertySet.verifyConfigurePartialConfiguration(results), Codes::kNoProducerLogLevel);
  // The property asked for was not answered, as configureTest judges it too.
  EXPECT_EQ(verdictsOn("OE0096"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0096", CLogMsg::FAILED}}));
  // Both procedures stop when the levels cannot be read, because there would be nothing to put
  // back after a configure.
  EXPECT_FALSE(configured());

  // A value that is not a level sequence.
  servant->setProperty("PRODUCER_LOG_LEVEL", anyOf(CORBA::ULong(3)));
  capture.clear();
  EXPECT_EQ(propertySet.configureTest(results), Codes::kExtractionFailed);
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::ERR,
                               "The query value returned for PRODUCER_LOG_LEVEL was not a "
                               "LogLevelSequence"));
  EXPECT_FALSE(configured());
}

TEST_F(PropertySetProceduresTest, ConfigureOfValidAndInvalidLogLevelsTogether) {
  // Calls: 1 query of the saved levels, 2 configure of the three properties, 3 the check query,
  // 4 the restore, 5 the query that looks at it. The scripted component stores nothing of a
  // configure that raises. A refused property is named with the value the station sent it with.
  const auto partial = [](std::initializer_list<const char*> ids) {
    // PRODUCER_LOG_LEVEL is given the long 100 and KIVO_INVALID_PROPERTY the long 0. Another id,
    // such as NOT_SENT, keeps an empty value.
    CF::Properties invalid;
    for (const char* id : ids) {
      invalid.length(invalid.length() + 1);
      invalid[invalid.length() - 1].id = id;
      const bool levels = std::string(id) == "PRODUCER_LOG_LEVEL";
      if (levels || std::string(id) == "KIVO_INVALID_PROPERTY")
        invalid[invalid.length() - 1].value <<= CORBA::Long(levels ? 100 : 0);
    }
    return raising(CF::PropertySet::PartialConfiguration(invalid));
  };
  struct Case {
    const char* name;
    std::function<void()> configure;
    std::function<void()> check;
    uint32_t code;
    std::vector<Verdict> oe0093;
    int configures;  // 2: the levels were put back
    const char* warning;
  };
  // In the last row the configure raises, so the component still holds {1, 2}. The check query
  // succeeds and finds a number of levels other than expected, and no second configure follows.
  // Its list names one property instead of two, which gives a warning and does not decide the
  // code.
  const Case cases[] = {
      {"accepted",
       nullptr,
       nullptr,
       Codes::kPartialConfigureAccepted,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0093", CLogMsg::FAILED}},
       2,
       nullptr},
      {"refused as invalid",
       raising(CF::PropertySet::InvalidConfiguration()),
       nullptr,
       Codes::kPartialConfigureWrongException,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0093", CLogMsg::FAILED}},
       2,
       nullptr},
      {"partial, but the check cannot be made",
       partial({"KIVO_INVALID_PROPERTY", "PRODUCER_LOG_LEVEL"}),
       raising(CORBA::COMM_FAILURE()),
       kCoreSystemException,
       {},
       2,
       nullptr},
      {"partial, the valid levels not kept",
       partial({"PRODUCER_LOG_LEVEL"}),
       nullptr,
       Codes::kLogLevelsSize,
       {{CLogMsg::PRIMARY_REQUIREMENT, "OE0093", CLogMsg::FAILED}},
       1,
       "InvalidProperties does NOT contain the correct number of items."},
  };
  // Judged, a wrong list fails OE0093 once, whatever the check of the levels finds; the right ids
  // in another order do not, and with the check left unanswered nothing is judged. The levels are
  // put back either way.
  const struct {
    const char* name;
    std::function<void()> configure;
    uint32_t code;
    std::vector<Verdict> oe0093;
  } judged[] = {
      {"an id never sent", partial({"KIVO_INVALID_PROPERTY", "NOT_SENT"}),
       Codes::kInvalidPropertiesWrong, {{CLogMsg::PRIMARY_REQUIREMENT, "OE0093", CLogMsg::FAILED}}},
      {"named in another order", partial({"PRODUCER_LOG_LEVEL", "KIVO_INVALID_PROPERTY"}),
       kCoreSystemException, {}},
  };
  for (const auto& c : judged) {
    SCOPED_TRACE(c.name);
    // A new component for each row starts the call numbers at 1 again and holds {1, 2} afresh, so
    // the positions 2 and 3 below mean the configure and the check query in each row.
    auto component = sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
    component->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({1, 2})));
    component->script.raiseAt(2, c.configure);
    // The check query fails in both rows. With the wrong list the code is nevertheless
    // kInvalidPropertiesWrong, so the list outranks the unanswered check; with the right ids in
    // another order, kCoreSystemException is what remains.
    component->script.raiseAt(3, raising(CORBA::COMM_FAILURE()));
    ASSERT_EQ(propertySet.initializeInterface(component.reference<CF::PropertySet>(), results), 0u);
    capture.clear();
    EXPECT_EQ(propertySet.verifyConfigurePartialConfiguration(results, true), c.code);
    EXPECT_EQ(verdictsOn("OE0093"), c.oe0093);
    // The first configure raised and the second is the restore, which is made even though the
    // check query in between got no answer.
    EXPECT_EQ(component->count("configure"), 2);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto component = sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
    component->setProperty("PRODUCER_LOG_LEVEL", anyOf(levels({1, 2})));
    if (c.configure) component->script.raiseAt(2, c.configure);
    if (c.check) component->script.raiseAt(3, c.check);
    ASSERT_EQ(propertySet.initializeInterface(component.reference<CF::PropertySet>(), results), 0u);
    capture.clear();
    // Without the second argument the list is not judged, so a wrong one can at most warn.
    EXPECT_EQ(propertySet.verifyConfigurePartialConfiguration(results), c.code);
    EXPECT_EQ(verdictsOn("OE0093"), c.oe0093);
    EXPECT_EQ(component->count("configure"), c.configures);
    // A null warning means that the row makes no statement about warnings, not that none may be
    // logged.
    if (c.warning) {
      EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::WRN, c.warning));
    }
  }
}

}  // namespace
