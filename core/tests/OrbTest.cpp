// The ORB start-up against a real omniNames, and the naming and POA helpers on top of it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "ChildProcess.h"
#include "Core.h"
#include "Echo.hh"
#include "FreePort.h"
#include "MessageCapture.h"
#include "OmniNamesServer.h"
#include "RadioCalls.h"

namespace {
using Line = MessageCapture::Line;

// Logs each call it receives, as the station's servants do, from the ORB's thread.
class EchoServant : public POA_Echo {
 public:
  // The ORB frees the returned string after sending the reply, so it has to be a copy made with
  // string_dup.
  char* echoString(const char* message) override {
    CResultsString results;
    results << CLogMsg::FSD << "echoString(" << message << ")\n";
    return CORBA::string_dup((std::string("echo: ") + message).c_str());
  }
};

// A peer that takes connections and never answers, as a radio that stopped answering does. It
// hangs up after ten seconds at the latest, so that a call without a time limit fails the test
// instead of hanging it.
class SilentPeer {
 public:
  // Binds to port 0 so that the system picks a free port, then reads the choice back with
  // getsockname. No accept is needed: the system completes connections to a listening socket by
  // itself, so a client connects, sends and gets no reply. If any step fails, m_port stays 0.
  SilentPeer() {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(m_listener, 8) == 0 &&
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      m_port = ntohs(address.sin_port);
    m_hangUp = std::thread([this] {
      std::unique_lock<std::mutex> lock(m_mutex);
      // The predicate covers a stop that was set before this thread began to wait; such a
      // notification alone would be lost.
      m_stopped.wait_for(lock, std::chrono::seconds(10), [this] { return m_stop; });
      // Connections never accepted are reset with the listener.
      close(m_listener);
    });
  }
  // The flag is set under the lock, the thread is woken and then joined, so the mutex and the
  // condition variable outlive their last use and a test does not sit out the ten seconds.
  ~SilentPeer() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_stopped.notify_all();
    m_hangUp.join();
  }
  std::string corbaloc() const {
    return "corbaloc:iiop:127.0.0.1:" + std::to_string(m_port) + "/Silent";
  }

 private:
  int m_listener = -1;
  int m_port = 0;
  std::mutex m_mutex;
  std::condition_variable m_stopped;
  bool m_stop = false;
  std::thread m_hangUp;
};

// Activated in the root POA, which owns it from then on: a call still winding down on the ORB's
// thread after the client has its reply never meets a servant deleted under it.
EchoServant* activeEcho(Echo_var& reference) {
  auto* servant = new EchoServant;
  // _this activates the servant in the root POA, which takes a reference of its own. The next line
  // gives up the one from new, so the returned pointer is good only while the object stays active.
  reference = servant->_this();
  servant->_remove_ref();
  return servant;
}

CosNaming::Name nameOf(const char* id) {
  CosNaming::Name name;
  name.length(1);
  name[0].id = CORBA::string_dup(id);
  return name;
}

// Gives each test its own omniNames and a capture of the log lines. Tests bring the ORB up through
// start, which also checks that the returned flag and the status agree.
class Orb : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(naming.running()); }
  void TearDown() override {
    CResultsString quiet;
    // The session is a singleton that outlives the fixture. Without this the next test would find
    // an ORB that still points at a naming service that is gone.
    COrbSession::instance()->shutdown(quiet);
  }

  // Exactly what the test manager builds, with the naming address of the fixture's omniNames.
  std::string managerOptions(const std::string& namingAddress) const {
    return "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://127.0.0.1 -ORBInitRef NameService=" +
           namingAddress;
  }

  uint32_t start(const char* context, std::string options, CResultsString& results) {
    // A value that is not a success, so a start-up that forgets to set the status is noticed.
    uint32_t status = 0xdead;
    // OrbInitialize gets a writable buffer and may shorten the text in it, so options is taken by
    // value and given its own terminator.
    options.push_back('\0');
    const bool ok = OrbInitialize(context, &options[0], results, status);
    EXPECT_EQ(ok, status == 0);
    // Copies only up to the first zero byte, which shows where OrbInitialize cut the caller's
    // text.
    cutOptions = options.c_str();
    return status;
  }

  OmniNamesServer naming;
  MessageCapture capture;
  std::string cutOptions;
};

TEST_F(Orb, HelpersRaiseBadInvOrderBeforeStartUp) {
  ASSERT_FALSE(COrbSession::instance()->initialized());
  EXPECT_EQ(OrbContext(), "");
  // The _var would release a reference if the call returned one instead of throwing.
  EXPECT_THROW({ CosNaming::NamingContext_var held = NamingContext(); }, CORBA::BAD_INV_ORDER);
  EXPECT_THROW(NameServiceResolve(nameOf("x")), CORBA::BAD_INV_ORDER);
  EXPECT_THROW({ CORBA::Object_var held = OrbStringToObject("IOR:00"); }, CORBA::BAD_INV_ORDER);
  EchoServant servant;
  EXPECT_THROW({ PortableServer::ObjectId_var held = PoaServantToId(&servant); },
               CORBA::BAD_INV_ORDER);
}

// Goes through a complete start-up and then uses the naming helpers on the result. The extra
// -ORBtraceLevel 0 after the naming address is there to show two things: the log has the whole
// text, while the caller's buffer ends before it.
TEST_F(Orb, StartsWithTheTestManagersOptionString) {
  const std::string options = managerOptions(naming.iiopAddress());
  CResultsString results;
  ASSERT_EQ(start("DomainA", options + " -ORBtraceLevel 0", results), 0u);
  const std::vector<Line> expected = {
      {CLogMsg::INF, "Initializing ORB with context: DomainA"},
      {CLogMsg::INF, "Parsing parameters: " + options + " -ORBtraceLevel 0"},
      {CLogMsg::INF, "Initializing ORB"},
      {CLogMsg::INF, "Resolving Root POA"},
      {CLogMsg::INF, "Finding Naming Service"},
      {CLogMsg::INF, "ORB initialized successfully"},
  };
  EXPECT_EQ(capture.lines(), expected);
  // The caller's text ends after the naming address.
  EXPECT_EQ(cutOptions, options);

  CosNaming::NamingContext_var created;
  NameServiceBindNewContext(nameOf("DomainA"), created.out());
  CosNaming::BindingList_var list;
  CosNaming::BindingIterator_var iterator;
  // Up to ten entries are asked for and one exists, so the whole answer is in the list and the
  // iterator is not needed.
  NameServiceList(10, list.out(), iterator.out());
  ASSERT_EQ(list->length(), 1u);
  EXPECT_STREQ(list[0].binding_name[0].id.in(), "DomainA");
  CORBA::Object_var resolved = NameServiceResolve(nameOf("DomainA"));
  const std::string ior = OrbObjectToString(resolved);
  EXPECT_EQ(ior.rfind("IOR:", 0), 0u);
  CORBA::Object_var again = OrbStringToObject(ior.c_str());
  // The reference went to text and back, so the two are compared as CORBA objects and not as
  // pointers.
  EXPECT_TRUE(again->_is_equivalent(created));
  EXPECT_THROW(NameServiceBindNewContext(nameOf("DomainA"), created.out()),
               CosNaming::NamingContext::AlreadyBound);
  NameServiceUnbind(nameOf("DomainA"));
  EXPECT_THROW(NameServiceResolve(nameOf("DomainA")), CosNaming::NamingContext::NotFound);
}

TEST_F(Orb, SecondStartUpTearsTheFirstDownAndWorks) {
  CResultsString first;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), first), 0u);
  // Drops the lines of the first start-up, so that the comparison below begins with the teardown.
  capture.clear();
  CResultsString second;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), second), 0u);
  const auto lines = capture.lines();
  // Has to be an ASSERT, as the range taken below reads five lines from the beginning.
  ASSERT_GE(lines.size(), 5u);
  const std::vector<Line> teardown = {
      {CLogMsg::DBG, "Destroying previous Orb instance and will reinitialize TAO"},
      {CLogMsg::DBG, "Shutting down Orb"},
      {CLogMsg::DBG, "Destroying POA"},
      {CLogMsg::DBG, "Destroying Orb"},
      {CLogMsg::INF, "Initializing ORB with context: DomainA"},
  };
  EXPECT_EQ(std::vector<Line>(lines.begin(), lines.begin() + 5), teardown);

  Echo_var echo;
  EchoServant* servant = activeEcho(echo);
  NameServiceBind(nameOf("Echo"), echo);
  // The Object_var releases the reference from the lookup at the end of the statement; _narrow has
  // returned one of its own by then.
  Echo_var resolved = Echo::_narrow(CORBA::Object_var(NameServiceResolve(nameOf("Echo"))));
  CORBA::String_var reply = resolved->echoString("again");
  EXPECT_STREQ(reply.in(), "echo: again");
  NameServiceUnbind(nameOf("Echo"));
  PortableServer::ObjectId_var id = PoaServantToId(servant);
  PoaDeactivateObject(id.in());
}

// The naming service stands in for the radio: a call to another process is watched, after the
// first start-up and after the next, whose new ORB does not keep what was added to the old one.
TEST_F(Orb, EachStartUpWatchesTheCallsThatGoOut) {
  // There is no shutdown between the rounds, so the second start replaces a running ORB.
  for (int round = 0; round < 2; ++round) {
    CResultsString results;
    ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), results), 0u);
    ASSERT_TRUE(RadioCalls::started());
    // Taken after the start-up and before the calls. A time left over from the first round would
    // be earlier than this and fail the comparison in the second.
    const RadioCalls::Clock::time_point before = RadioCalls::Clock::now();
    CosNaming::NamingContext_var created;
    NameServiceBindNewContext(nameOf("Watched"), created.out());
    NameServiceUnbind(nameOf("Watched"));
    ASSERT_TRUE(RadioCalls::lastThatMayWrite()) << "round " << round;
    EXPECT_GE(*RadioCalls::lastThatMayWrite(), before) << "round " << round;
  }
}

// The root context's address names no type: its calls are named by the most derived type the
// naming service has, and counted with those on the contexts it hands out, as the service counts
// the calls it receives.
TEST_F(Orb, TheRootContextsCallsCountWithThoseOnTheContextsItHandsOut) {
  CResultsString results;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), results), 0u);
  CosNaming::NamingContext_var created;
  NameServiceBindNewContext(nameOf("Counted"), created.out());
  // Counting starts only here, after the context is bound, so the two lookups below are numbers 1
  // and 2.
  RadioCalls::beginTest();
  CosNaming::NamingContext_var context =
      CosNaming::NamingContext::_narrow(CORBA::Object_var(NameServiceResolve(nameOf("Counted"))));
  ASSERT_FALSE(CORBA::is_nil(context));
  // The call fails with NotFound but has still gone out, so it is counted like one that succeeds.
  EXPECT_THROW(CORBA::Object_var(context->resolve(nameOf("Missing"))),
               CosNaming::NamingContext::NotFound);
  const std::vector<RadioCall> expected = {{"CosNaming::NamingContextExt", "resolve", 1},
                                           {"CosNaming::NamingContextExt", "resolve", 2}};
  EXPECT_EQ(expected, RadioCalls::sentSince(0));
  NameServiceUnbind(nameOf("Counted"));
}

// A good start-up comes first, because only then is there an old naming context and an old ORB
// that a failed second attempt could leave behind.
TEST_F(Orb, UnreachableNamingServiceFailsAndLeavesNoOrb) {
  CResultsString good;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), good), 0u);

  const int closedPort = freeLoopbackPort();
  CResultsString results;
  const uint32_t status =
      start("DomainB", managerOptions("iiop://127.0.0.1:" + std::to_string(closedPort)), results);
  // Either status is accepted for a naming service that cannot be reached: the lookup failed, or
  // it gave a nil context.
  EXPECT_TRUE(status == kCoreNamingServiceFailed || status == kCoreNilNamingContext)
      << std::hex << status;
  EXPECT_EQ(results.StatusCode(), status);
  EXPECT_FALSE(COrbSession::instance()->initialized());
  EXPECT_EQ(capture.lines().back(), (Line{CLogMsg::DBG, "Destroying Orb"}));
  // No stale naming context of the earlier ORB, and no ORB to hand out.
  EXPECT_THROW({ CosNaming::NamingContext_var held = NamingContext(); }, CORBA::BAD_INV_ORDER);
  EXPECT_THROW({ CORBA::Object_var held = OrbStringToObject("IOR:00"); }, CORBA::BAD_INV_ORDER);
}

// An empty context leaves DomainA in place. A new name is stored even when its start-up fails, so
// DomainB is what remains.
TEST_F(Orb, ContextIsKeptAcrossEmptyContextsAndFailures) {
  CResultsString results;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), results), 0u);
  EXPECT_EQ(OrbContext(), "DomainA");
  ASSERT_EQ(start("", managerOptions(naming.iiopAddress()), results), 0u);
  EXPECT_EQ(OrbContext(), "DomainA");
  EXPECT_NE(start("DomainB",
                  "-ORBInitRef NameService=iiop://127.0.0.1:" + std::to_string(freeLoopbackPort()),
                  results),
            0u);
  EXPECT_EQ(OrbContext(), "DomainB");
}

TEST_F(Orb, WordsPastTheNinthReachTheOrb) {
  // Eight good words, then an option with a value omniORB refuses as the ninth and tenth.
  CResultsString results;
  // Four options with a value each make eight words, so -ORBstrictIIOP is the ninth and its 7 the
  // tenth. The start-up can fail on that value only if the words past the eighth are passed on.
  EXPECT_EQ(
      start("DomainA",
            "-ORBtraceLevel 0 -ORBtraceLevel 0 -ORBtraceLevel 0 -ORBtraceLevel 0 -ORBstrictIIOP 7",
            results),
      kCoreOrbInitFailed);
  const auto lines = capture.lines();
  const Line expected{CLogMsg::ERR,
                      "ORB_init threw uncaught CORBA exception: IDL:omg.org/CORBA/INITIALIZE:1.0"};
  // Only the presence of the line is checked, since other lines may surround it.
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
  EXPECT_FALSE(COrbSession::instance()->initialized());
}

// The unknown options stand at both ends of the string. The warnings keep the operator's order,
// give a value along with its option, and come before the ORB is initialized; the start-up itself
// still succeeds.
TEST_F(Orb, OptionsOmniOrbDoesNotKnowAreLeftOutAndNamed) {
  const std::string options = "-ORBDebugLevel 10 " + managerOptions(naming.iiopAddress()) +
                              " -ORBSvcConf svc.conf -ORBNoSuchWord";
  CResultsString results;
  ASSERT_EQ(start("DomainA", options, results), 0u);
  const std::vector<Line> expected = {
      {CLogMsg::INF, "Initializing ORB with context: DomainA"},
      {CLogMsg::INF, "Parsing parameters: " + options},
      {CLogMsg::WRN, "ORB option not known to omniORB, left out: -ORBDebugLevel 10"},
      {CLogMsg::WRN, "ORB option not known to omniORB, left out: -ORBSvcConf svc.conf"},
      {CLogMsg::WRN, "ORB option not known to omniORB, left out: -ORBNoSuchWord"},
      {CLogMsg::INF, "Initializing ORB"},
      {CLogMsg::INF, "Resolving Root POA"},
      {CLogMsg::INF, "Finding Naming Service"},
      {CLogMsg::INF, "ORB initialized successfully"},
  };
  EXPECT_EQ(capture.lines(), expected);
}

TEST_F(Orb, OrbTerminateLeavesTheOrbRunning) {
  CResultsString results;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), results), 0u);
  capture.clear();
  OrbTerminate();
  EXPECT_TRUE(COrbSession::instance()->initialized());
  EXPECT_TRUE(capture.lines().empty());
  Echo_var echo;
  EchoServant* servant = activeEcho(echo);
  NameServiceBind(nameOf("StillServing"), echo);
  // The client is a separate process that finds the servant through the naming service, so its
  // answer shows that the ORB still serves requests from outside.
  ChildProcess client({CORE_ECHO_CLIENT, naming.corbaloc(), "StillServing", "after"}, true);
  std::string output;
  EXPECT_EQ(client.finish(output), 0);
  EXPECT_EQ(output, "echo: after");
  PortableServer::ObjectId_var id = PoaServantToId(servant);
  PoaDeactivateObject(id.in());
}

std::string g_orbLog;
void keepOrbLog(const char* text) { g_orbLog += text; }

// Covers the three sources of the limit: the built-in 60000 ms, an option in the operator's
// string, and omniORB's environment variable. The last case shows that the default does not
// override the variable.
TEST_F(Orb, TheOrbGetsAMinuteForACallUnlessTheOperatorSaysOtherwise) {
  const struct {
    const char* extra;
    const char* variable;
    const char* configured;
  } cases[] = {
      {"", nullptr, "clientCallTimeOutPeriod = 60000"},
      {"-ORBclientCallTimeOutPeriod 2500 ", nullptr, "clientCallTimeOutPeriod = 2500"},
      {"", "4500", "clientCallTimeOutPeriod = 4500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured);
    // Set before start, since the ORB reads its configuration while it is initialized.
    if (c.variable) setenv("ORBclientCallTimeOutPeriod", c.variable, 1);
    // Emptied for each case, so that a configuration written in an earlier round cannot satisfy
    // the search.
    g_orbLog.clear();
    // omniORB writes the configuration it ends up with into its log.
    omniORB::setLogFunction(keepOrbLog);
    CResultsString results;
    const uint32_t status = start(
        "DomainA",
        std::string(c.extra) + "-ORBdumpConfiguration 1 " + managerOptions(naming.iiopAddress()),
        results);
    // The log function and the variable are put back before the ASSERT, which would leave the test
    // at once and pass them on to later tests.
    omniORB::setLogFunction(nullptr);
    unsetenv("ORBclientCallTimeOutPeriod");
    ASSERT_EQ(status, 0u);
    EXPECT_NE(g_orbLog.find(c.configured), std::string::npos) << g_orbLog;
  }
}

// The limit of 300 ms is far below the ten seconds after which the peer hangs up, so the two ways
// for the call to end can be told apart.
TEST_F(Orb, ACallThatGetsNoAnswerEndsWithTheCallTimeout) {
  SilentPeer peer;
  CResultsString results;
  ASSERT_EQ(
      start("DomainA", "-ORBclientCallTimeOutPeriod 300 " + managerOptions(naming.iiopAddress()),
            results),
      0u);
  CORBA::Object_var object = OrbStringToObject(peer.corbaloc().c_str());
  // A checked _narrow may ask the object for its type, and that call would also wait for the
  // silent peer, outside the try block. The unchecked form sends nothing.
  Echo_var silent = Echo::_unchecked_narrow(object);
  // TRANSIENT and TIMEOUT both count as reaching the limit; a reply or any other system exception
  // fails the test.
  try {
    CORBA::String_var reply = silent->echoString("anyone there?");
    ADD_FAILURE() << "the silent peer answered";
  } catch (const CORBA::TRANSIENT&) {
  } catch (const CORBA::TIMEOUT&) {
  } catch (const CORBA::SystemException& e) {
    ADD_FAILURE() << "the call ended with " << e._name() << " instead of its time limit";
  }
}

TEST_F(Orb, ServantInTheRootPoaIsCallableFromAnotherProcess) {
  CResultsString results;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), results), 0u);
  Echo_var echo;
  EchoServant* servant = activeEcho(echo);
  NameServiceBind(nameOf("CoreEcho"), echo);

  ChildProcess client({CORE_ECHO_CLIENT, naming.corbaloc(), "CoreEcho", "hello"}, true);
  ASSERT_TRUE(client.started());
  std::string output;
  EXPECT_EQ(client.finish(output), 0);
  EXPECT_EQ(output, "echo: hello");
  // The servant's line arrived from the ORB's thread through the same callback.
  const auto lines = capture.lines();
  // The line is searched for rather than expected at a fixed place, as it is written by a thread
  // of the ORB.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Line{CLogMsg::FSD, "echoString(hello)"}),
            lines.end());

  PortableServer::ObjectId_var byServant = PoaServantToId(servant);
  PortableServer::ObjectId_var byReference = PoaReferenceToId(echo);
  // The lengths are compared first, because memcmp below reads the length of the first id from
  // both buffers.
  ASSERT_EQ(byServant->length(), byReference->length());
  EXPECT_EQ(std::memcmp(byServant->get_buffer(), byReference->get_buffer(), byServant->length()),
            0);
  // Deactivating makes the POA give up its reference, so servant must not be used after this.
  PoaDeactivateObject(byServant.in());
  NameServiceUnbind(nameOf("CoreEcho"));
}

TEST_F(Orb, DestroyingTheRootContextIsMarkedUntilTheNextStartUp) {
  CResultsString results;
  ASSERT_EQ(start("DomainA", managerOptions(naming.iiopAddress()), results), 0u);
  EXPECT_FALSE(NamingContextDestroyed());
  capture.clear();
  // Destroys the root context of the fixture's omniNames, so this test does not go back to that
  // server afterwards.
  NameServiceDestroy();
  EXPECT_TRUE(NamingContextDestroyed());
  // Needed before the index below, and shows that the destruction writes a single warning and
  // nothing else.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, CLogMsg::WRN);
  // omniNames has no root context left; the next start-up goes to a fresh naming service.
  OmniNamesServer fresh;
  ASSERT_TRUE(fresh.running());
  ASSERT_EQ(start("DomainA", managerOptions(fresh.iiopAddress()), results), 0u);
  EXPECT_FALSE(NamingContextDestroyed());
}
}  // namespace

// A program that returns from main with its ORB still running must still end, and end cleanly.
TEST_F(Orb, ProcessWithARunningOrbExitsCleanly) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const std::string options = managerOptions(naming.iiopAddress());
  // The ORB is started inside the child, because a fork copies only the calling thread and an ORB
  // started before it would lack its own threads there.
  EXPECT_EXIT(
      {
        CResultsString results;
        start("DomainA", options, results);
        std::exit(COrbSession::instance()->initialized() ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}
