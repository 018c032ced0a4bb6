// The assembly controller driven the way the station's Application tests drive it: counters,
// operation modes, typed properties, runTest and ports.
#include <gtest/gtest.h>

#include <functional>

#include "WaveformTestSupport.h"
#include "common/Faults.h"
#include "Kivo.hh"

namespace simradio::test {
namespace {

using namespace PsuedoOperationMode;

// Each test gets a freshly deployed waveform, so its counters, modes and connections start anew.
// As a member it is destroyed after TearDown, hence with the faults already cleared.
class WaveformAssemblyControllerTest : public ::testing::Test {
 protected:
  void TearDown() override { Faults::clear(); }
  DeployedWaveform pw{"ac"};
};

// One row of the counter test: the id under which the counter is queried, and a function that
// makes exactly one call of the counted kind.
struct CounterCase {
  const char* name;
  const char* counter;
  std::function<void(DeployedWaveform&)> call;
};

// Runs the rows in order on one waveform and compares each counter before and after its call. This
// works only because reading a counter, itself a query, is not counted.
TEST_F(WaveformAssemblyControllerTest, EachCallRaisesItsCounterByExactlyOne) {
  const CounterCase cases[] = {
      {"configure", "ASSEMBLYCONTROLLER_CONFIGURE_COUNTER",
       [](DeployedWaveform& w) {
         w.controller->configure(props({{"PW_KIVO_LONG", any(CORBA::Long(7))}}));
       }},
      {"query", "ASSEMBLYCONTROLLER_QUERY_COUNTER",
       [](DeployedWaveform& w) {
         // An empty list asks for all properties. That is a counted query, whereas one naming only
         // counters is not.
         CF::Properties p;
         w.controller->query(p);
       }},
      {"getPort", "ASSEMBLYCONTROLLER_GETPORT_COUNTER",
       [](DeployedWaveform& w) { CORBA::Object_var o = w.controller->getPort("PW_KIVO_PORT"); }},
      {"runTest", "ASSEMBLYCONTROLLER_RUNTEST_COUNTER",
       [](DeployedWaveform& w) {
         // runTest replaces the list it is given, so it needs a variable and not a temporary.
         CF::Properties p = props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(0xF0000000))}});
         w.controller->runTest(1, p);
       }},
      {"start", "ASSEMBLYCONTROLLER_START_COUNTER",
       [](DeployedWaveform& w) { w.controller->start(); }},
      {"stop", "ASSEMBLYCONTROLLER_STOP_COUNTER",
       [](DeployedWaveform& w) { w.controller->stop(); }},
      {"initialize", "ASSEMBLYCONTROLLER_INITIALIZE_COUNTER",
       [](DeployedWaveform& w) { w.controller->initialize(); }},
      {"disconnectPort", "ASSEMBLYCONTROLLER_DISCONNECT_COUNTER",
       [](DeployedWaveform& w) {
         // Nothing is connected under this id, so the call fails, yet it must be counted: the
         // counter tracks calls, not successes.
         EXPECT_THROW(w.controller->disconnectPort("none"), CF::Port::InvalidPort);
       }},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh for each row, since deployment and earlier rows may already have raised the
    // counter.
    const CORBA::ULong before = pw.counter(c.counter);
    c.call(pw);
    EXPECT_EQ(pw.counter(c.counter), before + 1);
  }
}

// The station reads counters to check other calls, so the reading must not disturb them. The first
// half queries only status ids and expects no change; the second queries an unknown id and expects
// both the query and the exception counter to rise.
TEST_F(WaveformAssemblyControllerTest, ReadingCountersAndStatusIsNotCounted) {
  const CORBA::ULong query = pw.counter("ASSEMBLYCONTROLLER_QUERY_COUNTER");
  const CORBA::ULong parameter = pw.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER");
  // The values are left empty; for a query only the ids matter.
  CF::Properties status = props({{"ASSEMBLYCONTROLLER_CREATE_STATE", CORBA::Any()},
                                 {"PW_CONNECTED_PORT_COUNTER", CORBA::Any()},
                                 {"ASSEMBLYCONTROLLER_EXCEPTION_COUNTER", CORBA::Any()}});
  pw.controller->query(status);
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_QUERY_COUNTER"), query);
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER"), parameter);

  // The station's "query UnknownProperties" check: one counted call, one exception.
  const CORBA::ULong exceptions = pw.counter("ASSEMBLYCONTROLLER_EXCEPTION_COUNTER");
  CF::Properties unknown = props({{"PW_INVALID_PROPERTY", CORBA::Any()}});
  try {
    pw.controller->query(unknown);
    ADD_FAILURE() << "query of an unknown id returned";
  } catch (const CF::UnknownProperties& e) {
    // The exception must name the refused id and nothing else.
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "PW_INVALID_PROPERTY");
  }
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_QUERY_COUNTER"), query + 1);
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_EXCEPTION_COUNTER"), exceptions + 1);
}

// `parameter` holds the expected count and is raised in step with each call that should count; the
// last check leaves it as it is.
TEST_F(WaveformAssemblyControllerTest, ParameterCounterRisesOnlyForTheExactArguments) {
  CORBA::ULong parameter = pw.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER");
  CORBA::Object_var port = pw.controller->getPort("PW_KIVO_PORT");
  // Narrowing returns a new reference, which the temporary _var releases. A nil result would mean
  // that the port is no Resource.
  EXPECT_FALSE(CORBA::is_nil(CF::Resource_var(CF::Resource::_narrow(port))));
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER"), ++parameter);

  CF::Properties values = props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(0xF0000000))}});
  // The list goes in with the parameter and comes back holding the result under another id:
  // 0xF0000000 in, 0xA0000000 out.
  pw.controller->runTest(1, values);
  ASSERT_EQ(values.length(), 1u);
  EXPECT_STREQ(values[0].id.in(), "PW_RUNTEST_RETURN_VALUE");
  CORBA::ULong result = 0;
  ASSERT_TRUE(values[0].value >>= result);
  EXPECT_EQ(result, 0xA0000000u);
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER"), ++parameter);

  // A valid port and, below, a valid test value, but not the ones the counter looks for. Both
  // calls succeed and neither is counted.
  port = pw.controller->getPort("PW_ASSEMBLYCONTROLLER_RESOURCE_PORT");
  EXPECT_FALSE(CORBA::is_nil(
      PseudoWaveform::AssemblyController_var(PseudoWaveform::AssemblyController::_narrow(port))));
  CF::Properties other = props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(5))}});
  pw.controller->runTest(1, other);
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_PARAMETER_COUNTER"), parameter);
}

// Each row breaks one condition of runTest. Where the test id is known, the exception must list
// the one property at fault.
TEST_F(WaveformAssemblyControllerTest, RunTestRefusesWhatTheTestDoesNotDefine) {
  struct Case {
    const char* name;
    CORBA::ULong testid;
    CF::Properties values;
    const char* invalidId;  // nullptr: UnknownTest expected
  };
  // The extra property row has a valid input beside "65000", so only the extra id may be listed.
  // 0xF0000001 is one above a value that is accepted elsewhere, and the wrong type row holds an
  // acceptable number as a signed Long.
  const Case cases[] = {
      {"unknown test", 52428, props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(1))}}), nullptr},
      {"extra property", 1,
       props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(1))}, {"65000", any(CORBA::Long(0))}}),
       "65000"},
      {"missing input", 1, CF::Properties(), "PW_RUNTEST_PARAM_VALUE"},
      {"out of range", 1, props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(0xF0000001))}}),
       "PW_RUNTEST_PARAM_VALUE"},
      {"wrong type", 1, props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::Long(1))}}),
       "PW_RUNTEST_PARAM_VALUE"},
  };
  // Copied, because runTest takes the list by reference and may change it while the table is
  // const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    if (c.invalidId == nullptr) {
      EXPECT_THROW(pw.controller->runTest(c.testid, c.values), CF::TestableObject::UnknownTest);
      continue;
    }
    try {
      pw.controller->runTest(c.testid, c.values);
      ADD_FAILURE() << "runTest returned";
    } catch (const CF::UnknownProperties& e) {
      ASSERT_EQ(e.invalidProperties.length(), 1u);
      EXPECT_STREQ(e.invalidProperties[0].id.in(), c.invalidId);
    }
  }
}

// Steps one waveform through the error modes; each setMode replaces the mode before it. The calls
// are ones that succeed in normal mode, so an exception can only come from the mode.
TEST_F(WaveformAssemblyControllerTest, ModesRaiseTheirExceptionsWithTheirMembers) {
  pw.setMode(PSEUDO_START_ERROR);
  try {
    pw.controller->start();
    ADD_FAILURE() << "start returned";
  } catch (const CF::Resource::StartError& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_EXDEV);
  }
  pw.setMode(PSEUDO_STOP_ERROR);
  try {
    pw.controller->stop();
    ADD_FAILURE() << "stop returned";
  } catch (const CF::Resource::StopError& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_EXDEV);
  }
  pw.setMode(PSEUDO_UNKNOWN_PORT);
  EXPECT_THROW(CORBA::Object_var(pw.controller->getPort("PW_KIVO_PORT")),
               CF::PortSupplier::UnknownPort);
  pw.setMode(PSEUDO_UNKNOWN_TEST);
  // The same list serves the next mode too, which relies on the refused call leaving the input in
  // it.
  CF::Properties values = props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(0xF0000000))}});
  EXPECT_THROW(pw.controller->runTest(1, values), CF::TestableObject::UnknownTest);
  pw.setMode(PSEUDO_UNKNOWN_PROPERTIES);
  try {
    pw.controller->runTest(1, values);
    ADD_FAILURE() << "runTest returned";
  } catch (const CF::UnknownProperties& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    CORBA::ULong value = 0;
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "PW_RUNTEST_PARAM_VALUE");
    // The refused property comes back with the value that was sent, not just its id.
    EXPECT_TRUE((e.invalidProperties[0].value >>= value) && value == 0xF0000000u);
  }
  pw.setMode(PSEUDO_RELEASE_ERROR);
  try {
    // In this mode the release raises and must leave the controller alive, as the calls after the
    // return to normal mode show.
    pw.controller->releaseObject();
    ADD_FAILURE() << "releaseObject returned";
  } catch (const CF::LifeCycle::ReleaseError& e) {
    ASSERT_EQ(e.errorMessages.length(), 1u);
    EXPECT_STREQ(e.errorMessages[0].in(), "PW ReleaseError Exception");
  }
  pw.setMode(PSEUDO_NORMAL_MODE);
  EXPECT_NO_THROW(pw.controller->start());
  EXPECT_STREQ(CORBA::String_var(pw.controller->identifier()).in(),
               "DCE:12345678-1001-1000-8000-00A0C9E780D8:PseudoWaveform");
}

// Same type and value; the station compares typed values, so a float is not a double.
bool sameValue(const CORBA::Any& a, const CORBA::Any& b) {
  // Types are compared before values, so a float 2.5 and a double 2.5 differ. TypeCode::equivalent
  // looks through typedefs, which lets two names for one type match.
  CORBA::TypeCode_var ta = a.type(), tb = b.type();
  if (!ta->equivalent(tb)) return false;
  switch (ta->kind()) {
    // Boolean, char and octet need the to_ wrappers here and below, because the C++ mapping does
    // not guarantee them distinct C++ types that a plain extraction could tell apart.
    case CORBA::tk_boolean: {
      CORBA::Boolean x, y;
      return (a >>= CORBA::Any::to_boolean(x)) && (b >>= CORBA::Any::to_boolean(y)) && x == y;
    }
    case CORBA::tk_char: {
      CORBA::Char x, y;
      return (a >>= CORBA::Any::to_char(x)) && (b >>= CORBA::Any::to_char(y)) && x == y;
    }
    case CORBA::tk_octet: {
      CORBA::Octet x, y;
      return (a >>= CORBA::Any::to_octet(x)) && (b >>= CORBA::Any::to_octet(y)) && x == y;
    }
    // Exact equality is meant here: the value is only stored and handed back, so no rounding is
    // expected.
    case CORBA::tk_double: {
      CORBA::Double x, y;
      return (a >>= x) && (b >>= y) && x == y;
    }
    case CORBA::tk_float: {
      CORBA::Float x, y;
      return (a >>= x) && (b >>= y) && x == y;
    }
    case CORBA::tk_short: {
      CORBA::Short x, y;
      return (a >>= x) && (b >>= y) && x == y;
    }
    case CORBA::tk_long: {
      CORBA::Long x, y;
      return (a >>= x) && (b >>= y) && x == y;
    }
    case CORBA::tk_ulong: {
      CORBA::ULong x, y;
      return (a >>= x) && (b >>= y) && x == y;
    }
    case CORBA::tk_ushort: {
      CORBA::UShort x, y;
      return (a >>= x) && (b >>= y) && x == y;
    }
    // The pointers refer to strings that the Anys still own, so nothing is freed, and one side
    // becomes a std::string to compare text and not addresses.
    case CORBA::tk_string: {
      const char *x, *y;
      return (a >>= x) && (b >>= y) && std::string(x) == y;
    }
    // The _vars own the extracted references. Two references to one object can be different
    // pointers, so they are compared with _is_equivalent.
    case CORBA::tk_objref: {
      CORBA::Object_var x, y;
      return (a >>= CORBA::Any::to_object(x.out())) && (b >>= CORBA::Any::to_object(y.out())) &&
             x->_is_equivalent(y);
    }
    // A kind without a case compares unequal even to itself, so a property of a new type needs its
    // own case above.
    default:
      return false;
  }
}

TEST_F(WaveformAssemblyControllerTest, TypedPropertiesComeBackWithTheirTypeAndValue) {
  // Any two objects serve as the station's two Kivo::Device servants: only the references count.
  Kivo::Device_var firstRef = Kivo::Device::_unchecked_narrow(pw.resource);
  // An unchecked narrow does not ask the object for its type, which is why a resource and a
  // factory can pass as devices.
  Kivo::Device_var secondRef = Kivo::Device::_unchecked_narrow(pw.factory);
  // The second pass sets other values, so a waveform that keeps its defaults or its first values
  // fails.
  for (int pass = 0; pass < 2; ++pass) {
    const bool one = pass == 0;
    // The unsigned values lie above the signed maximum of their width, for example 0x8100 = 33024
    // against 32767 for a short, so a detour through a signed type shows.
    CF::Properties set = props({
        {"PW_KIVO_BOOLEAN", any(CORBA::Any::from_boolean(one))},
        {"PW_KIVO_DOUBLE", any(CORBA::Double(one ? 1.7182818284590453 : 2.543677829476599))},
        {"PW_KIVO_FLOAT", any(CORBA::Float(one ? 100.11f : 200.22f))},
        {"PW_KIVO_SHORT", any(CORBA::Short(one ? 100 : 200))},
        {"PW_KIVO_LONG", any(CORBA::Long(one ? 65536 : 598016))},
        {"PW_KIVO_OCTET", any(CORBA::Any::from_octet(one ? 0xAB : 0xCD))},
        {"PW_KIVO_ULONG", any(CORBA::ULong(one ? 0x80001000u : 0x90002000u))},
        {"PW_KIVO_USHORT", any(CORBA::UShort(one ? 0x8100 : 0x9200))},
        {"PW_KIVO_STRING", anyString(one ? "String1" : "String2")},
        {"PW_KIVO_CHAR", any(CORBA::Any::from_char(one ? 'A' : 'B'))},
        {"PW_KIVO_OBJREF", any(Kivo::Device::_duplicate(one ? firstRef.in() : secondRef.in()))},
    });
    pw.controller->configure(set);
    CF::Properties got = set;
    // Overwrites each value with a Long 0, so that what is compared later must have come from the
    // query and not from the copy.
    for (CORBA::ULong i = 0; i < got.length(); ++i) got[i].value <<= CORBA::Long(0);
    pw.controller->query(got);
    ASSERT_EQ(got.length(), set.length());
    for (CORBA::ULong i = 0; i < set.length(); ++i) {
      SCOPED_TRACE(set[i].id.in());
      EXPECT_STREQ(got[i].id.in(), set[i].id.in());
      EXPECT_TRUE(sameValue(got[i].value, set[i].value)) << "pass " << pass;
    }
  }
}

// Which exception is raised depends on whether anything in the list could be set:
// InvalidConfiguration if nothing could, PartialConfiguration if at least one value could.
TEST_F(WaveformAssemblyControllerTest, ConfigureRefusesUnknownAndMistypedValues) {
  try {
    pw.controller->configure(props({{"PW_INVALID_PROPERTY", CORBA::Any()}}));
    ADD_FAILURE() << "configure returned";
  } catch (const CF::PropertySet::InvalidConfiguration& e) {
    EXPECT_STREQ(e.msg.in(), "PW InvalidConfiguration Exception");
    ASSERT_EQ(e.invalidProperties.length(), 1u);
  }
  try {
    // The boolean is valid, so this is a partial failure, and only the unknown id may be listed.
    pw.controller->configure(props({{"PW_KIVO_BOOLEAN", any(CORBA::Any::from_boolean(true))},
                                    {"PW_INVALID_PROPERTY", CORBA::Any()}}));
    ADD_FAILURE() << "configure returned";
  } catch (const CF::PropertySet::PartialConfiguration& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "PW_INVALID_PROPERTY");
  }
  // A double for the float, and a read-only counter, change nothing.
  EXPECT_THROW(
      pw.controller->configure(props({{"PW_KIVO_FLOAT", any(CORBA::Double(1.0))},
                                      {"ASSEMBLYCONTROLLER_START_COUNTER", any(CORBA::ULong(9))}})),
      CF::PropertySet::InvalidConfiguration);
  // Nothing has started the waveform in this test, so the counter must still be 0 and not the 9
  // that was sent.
  EXPECT_EQ(pw.counter("ASSEMBLYCONTROLLER_START_COUNTER"), 0u);
  // A mode must travel as the enum, not as its number.
  EXPECT_THROW(pw.controller->configure(props(
                   {{"ASSEMBLYCONTROLLER_OPERATION_MODE", any(CORBA::ULong(PSEUDO_START_ERROR))}})),
               CF::PropertySet::InvalidConfiguration);
  // Had the refused number been taken as the mode after all, start would raise StartError here.
  EXPECT_NO_THROW(pw.controller->start());
  // The write-only value cannot be read back.
  CF::Properties writeOnly = props({{"ASSEMBLYCONTROLLER_WRITEONLY", CORBA::Any()}});
  EXPECT_THROW(pw.controller->query(writeOnly), CF::UnknownProperties);
}

TEST_F(WaveformAssemblyControllerTest, ControllerPortTakesOnlyStringConsumersUnderFreshIds) {
  // Holds the servant active until the test ends; the reference below is of use only as long as it
  // lives.
  auto consumer = activeConsumer();
  PushPorts::StringSeqConsumer_var ref = consumer.reference<PushPorts::StringSeqConsumer>();
  // Neither a nil reference nor an object of another interface may occupy the id, otherwise the
  // valid connection below would be refused.
  EXPECT_THROW(pw.controller->connectPort(CORBA::Object::_nil(), "PW_KIVO_PORT"),
               CF::Port::InvalidPort);
  EXPECT_THROW(pw.controller->connectPort(pw.resource, "PW_KIVO_PORT"), CF::Port::InvalidPort);
  pw.controller->connectPort(ref, "PW_KIVO_PORT");
  // An id in use is refused even for the consumer already connected under it.
  EXPECT_THROW(pw.controller->connectPort(ref, "PW_KIVO_PORT"), CF::Port::OccupiedPort);
  // Disconnecting frees the id, so a second disconnect finds nothing and raises InvalidPort.
  pw.controller->disconnectPort("PW_KIVO_PORT");
  EXPECT_THROW(pw.controller->disconnectPort("PW_KIVO_PORT"), CF::Port::InvalidPort);
}

}  // namespace
}  // namespace simradio::test
