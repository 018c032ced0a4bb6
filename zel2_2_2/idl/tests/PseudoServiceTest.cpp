// The pseudo service answers every inherited call neutrally and names itself; the string push
// port hands each message to the test's function with the test's context.
#include <atomic>
#include <thread>

#include "idl/Kivo_Service_i.h"
#include "idl/Kivo_StringSeqPushPort_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"

namespace servanttest {
namespace {

class PseudoServiceTest : public RadioSuite {};

// A service made without a name answers the text Service Not Named; one made with a name must give
// that very name back. Each servant is reached through its CORBA reference, as a client would
// reach it.
TEST_F(PseudoServiceTest, AServiceNamesItselfAndAnswersEverythingNeutrally) {
  for (const auto& [made, name] :
       {std::pair{station::activate(new Kivo_Service_i()), "Service Not Named"},
        std::pair{station::activate(new Kivo_Service_i("")), ""},
        std::pair{station::activate(new Kivo_Service_i("KIVO_SERVICE_1")), "KIVO_SERVICE_1"}}) {
    Kivo::Service_var service = made.reference<Kivo::Service>();
    // The String_var owns the string that name returns and frees it once the comparison is done.
    EXPECT_STREQ(name, CORBA::String_var(service->name()).in());
  }

  station::Active<Kivo_Service_i> made = station::activate(new Kivo_Service_i("S"));
  CORBA::Object_var object = made.reference();
  CosLwLog::LogConsumer_var consumer = CosLwLog::LogConsumer::_narrow(object);
  CF::Port_var port = CF::Port::_narrow(object);
  CF::PropertySet_var properties = CF::PropertySet::_narrow(object);
  ASSERT_FALSE(CORBA::is_nil(consumer));
  ASSERT_FALSE(CORBA::is_nil(port));
  ASSERT_FALSE(CORBA::is_nil(properties));

  // Only the second property carries a value. The query must leave both entries in place, with the
  // 4 still in the second one.
  CF::Properties asked;
  asked.length(2);
  asked[0].id = CORBA::string_dup("ANY_ID");
  asked[1].id = CORBA::string_dup("OTHER");
  asked[1].value <<= static_cast<CORBA::Long>(4);
  properties->query(asked);
  ASSERT_EQ(2u, asked.length());
  CORBA::Long four = 0;
  EXPECT_TRUE(asked[1].value >>= four);
  EXPECT_EQ(4, four);

  // Both are passed as inout arguments, so a servant could change them. They start at values that
  // would show it and must come back as 42 and 7 beside an empty list of records.
  CosLwLog::RecordId id = 42;
  CORBA::ULong howMany = 7;
  CosLwLog::LogRecordSequence_var records = consumer->retrieve_records(id, howMany);
  EXPECT_EQ(0u, records->length());
  EXPECT_EQ(42u, id);
  EXPECT_EQ(7u, howMany);
  EXPECT_EQ(CosLwLog::WRAP, consumer->get_log_full_action());
  EXPECT_EQ(CosLwLog::enabled, consumer->get_operational_state());
  // These calls pass by returning without an exception. The name read after destroy shows that the
  // servant still answers.
  port->connectPort(object, "any");
  port->disconnectPort("never");
  CosLwLog::Log_var log = CosLwLog::Log::_narrow(object);
  log->destroy();
  EXPECT_STREQ("S", CORBA::String_var(made.reference<Kivo::Service>()->name()).in());
}

// The mutex guards messages, which keep fills from the thread that delivers the call. The tag is
// set before any sender starts and only read afterwards, so it is read without the lock.
struct Received {
  std::mutex mutex;
  std::vector<std::string> messages;
  std::string tag;
};

// Joins the parts of the message and then adds each property's id after a bar: the message hello
// with the one property P is kept as hello|P.
void keep(const CF::StringSequence& message, const CF::Properties& properties, void* context) {
  auto* received = static_cast<Received*>(context);
  std::lock_guard<std::mutex> lock(received->mutex);
  std::string text;
  for (CORBA::ULong i = 0; i < message.length(); ++i) text += message[i].in();
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    text += std::string("|") + properties[i].id.in();
  received->messages.push_back(text);
}

// Atomic because the three sender threads can bring about calls at the same time as the test reads
// the counts.
std::atomic<int> mixedCalls{0};
std::atomic<int> calls{0};

// Each function belongs with one context: a call that pairs it with the other one is a mix.
void onlyWithA(const CF::StringSequence&, const CF::Properties&, void* context) {
  ++calls;
  if (static_cast<Received*>(context)->tag != "a") ++mixedCalls;
}
void onlyWithB(const CF::StringSequence&, const CF::Properties&, void* context) {
  ++calls;
  if (static_cast<Received*>(context)->tag != "b") ++mixedCalls;
}

CF::StringSequence message(const std::string& text) {
  CF::StringSequence sequence;
  sequence.length(1);
  sequence[0] = CORBA::string_dup(text.c_str());
  return sequence;
}

TEST_F(PseudoServiceTest, ThePushPortHandsEachMessageToTheRegisteredFunction) {
  station::Active<Kivo_StringSeqPushPort_i> port =
      station::activate(new Kivo_StringSeqPushPort_i());
  Kivo::StringSeqPushPort_var reference = port.reference<Kivo::StringSeqPushPort>();
  CORBA::Object_var object = port.reference();
  EXPECT_FALSE(CORBA::is_nil(PushPorts::StringSeqConsumer::_narrow(object)));

  // Sent before any function is registered, so it must reach nobody.
  reference->processStringMsg(message("dropped"), CF::Properties());
  Received received;
  port->setCallback(&keep, &received);
  CF::Properties properties;
  properties.length(1);
  properties[0].id = CORBA::string_dup("P");
  reference->processStringMsg(message("hello"), properties);
  // Unregistering ends the use of received, and the message after it must be dropped like the
  // first. Of the three messages sent, only the middle one is expected.
  port->setCallback(nullptr, nullptr);
  reference->processStringMsg(message("dropped"), CF::Properties());
  EXPECT_EQ(std::vector<std::string>{"hello|P"}, received.messages);
}

// A function and its context travel together: a message sent while the test swaps them meets
// either the old pair or the new one.
TEST_F(PseudoServiceTest, SwappingTheFunctionNeverMixesItWithAnotherContext) {
  station::Active<Kivo_StringSeqPushPort_i> port =
      station::activate(new Kivo_StringSeqPushPort_i());
  Kivo::StringSeqPushPort_var reference = port.reference<Kivo::StringSeqPushPort>();
  Received a, b;
  a.tag = "a";
  b.tag = "b";
  std::atomic<bool> done{false};
  std::vector<std::thread> senders;
  for (int t = 0; t < 3; ++t)
    senders.emplace_back([&] {
      while (!done) reference->processStringMsg(message("m"), CF::Properties());
    });
  // Swap until the senders have been through a good many calls.
  for (int i = 0; calls < 2000 && i < 10000000; ++i) {
    // The first swap, at i = 0, registers the pair of b, the next that of a, and so on in turn.
    // The bound of ten million swaps ends the loop even when the calls never reach 2000.
    if (i % 2)
      port->setCallback(&onlyWithA, &a);
    else
      port->setCallback(&onlyWithB, &b);
  }
  done = true;
  // The senders use done and the reference by capture, so they must have ended before these go out
  // of scope.
  for (auto& sender : senders) sender.join();
  // Without a single call the absence of mixed ones would prove nothing.
  EXPECT_GT(calls.load(), 0);
  EXPECT_EQ(0, mixedCalls.load());
}

}  // namespace
}  // namespace servanttest
