#include "COrbSession.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "CResultsString.h"
#include "CoreStatusCodes.h"
#include "OrbOptionTranslator.h"
#include "RadioCalls.h"

namespace {
const char kNamingOption[] = "-ORBInitRef NameService=";
// Longer than any call a compliant radio needs: without a limit, a radio that stops answering holds
// the test, and the operator closing the station, for ever. The operator's own value (an extra ORB
// option, or omniORB's environment variable of the same name) wins.
const char kCallTimeoutOption[] = "-ORBclientCallTimeOutPeriod";
const char kCallTimeoutVariable[] = "ORBclientCallTimeOutPeriod";
const char kDefaultCallTimeoutMs[] = "60000";

// How a step of the start-up fails: its code, the line for a CORBA exception (its repository id
// and a line feed follow) and the line for any other exception.
struct StepFailure {
  uint32_t code;
  const char* corbaException;
  const char* otherException;
};

const StepFailure kContextCopy{kCoreOutOfMemory, nullptr,
                               "Failed to allocate memory for the Context\n"};
const StepFailure kOptionsCopy{kCoreOutOfMemory, nullptr,
                               "Failed to allocate memory for the orb parameters\n"};
const StepFailure kOrbInit{kCoreOrbInitFailed, "ORB_init threw uncaught CORBA exception: ",
                           "ORB_init threw uncaught UNKNOWN exception\n"};
const StepFailure kRootPoa{kCoreRootPoaFailed, "RootPOA threw uncaught CORBA exception: ",
                           "RootPOA threw uncaught UNKNOWN exception: \n"};
const StepFailure kNamingService{
    kCoreNamingServiceFailed,
    "Caught CORBA exception while preparing Naming Service connection.\nCORBA exception: ",
    "Caught unknown exception while preparing Naming Service connection.\n"};

void orbRunThread(CORBA::ORB_ptr orb) {
  try {
    orb->run();
  } catch (...) {
  }
}
}  // namespace

COrbSession* COrbSession::instance() {
  static COrbSession* const session = new COrbSession();
  return session;
}

COrbSession::~COrbSession() = default;

uint32_t COrbSession::initialize(const char* context, char* options, CResultsString& results) {
  std::lock_guard<std::mutex> start(m_startMutex);
  uint32_t code = 0;
  auto fail = [&](uint32_t c) {
    code = c;
    results.SetStatusCode(c);
  };
  // Runs one step while the start-up has not failed; a step that throws fails it.
  auto step = [&](const StepFailure& failure, auto&& body) {
    if (code != 0) return;
    try {
      body();
    } catch (const CORBA::Exception& e) {
      fail(failure.code);
      if (failure.corbaException)
        results << CLogMsg::ERR << failure.corbaException << e._rep_id() << "\n";
      else
        results << CLogMsg::ERR << failure.otherException;
    } catch (...) {
      fail(failure.code);
      results << CLogMsg::ERR << failure.otherException;
    }
  };

  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  CosNaming::NamingContext_var naming;
  std::thread eventLoop;
  try {
    bool wasInitialized;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      wasInitialized = m_initialized;
      m_namingContextDestroyed = false;
    }
    if (wasInitialized) {
      results << CLogMsg::DBG << "Destroying previous Orb instance and will reinitialize TAO\n";
      shutdown(results);
    }
    results << CLogMsg::INF << "Initializing ORB with context: " << (context ? context : "")
            << "\n";
    if (context && *context) {
      step(kContextCopy, [&] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_context = context;
      });
    }

    // Every word reaches the ORB, translated to omniORB's syntax, except options omniORB does not
    // know; argv[0] names the caller.
    std::vector<std::string> words{"Orb Initialize"};
    std::vector<std::string> dropped;
    if (code == 0 && options && *options) {
      results << CLogMsg::INF << "Parsing parameters: " << options << "\n";
      step(kOptionsCopy, [&] {
        OrbOptionTranslator::Translation translation =
            OrbOptionTranslator::translate(OrbOptionTranslator::split(options));
        words.insert(words.end(), translation.words.begin(), translation.words.end());
        dropped = std::move(translation.dropped);
      });
      for (const std::string& option : dropped)
        results << CLogMsg::WRN << "ORB option not known to omniORB, left out: " << option << "\n";
    }

    if (code == 0) results << CLogMsg::INF << "Initializing ORB\n";
    step(kOrbInit, [&] {
      if (!std::getenv(kCallTimeoutVariable))
        OrbOptionTranslator::addDefault(words, kCallTimeoutOption, kDefaultCallTimeoutMs);
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(&word[0]);
      argv.push_back(nullptr);
      int argc = static_cast<int>(words.size());
      orb = CORBA::ORB_init(argc, argv.data());
      RadioCalls::start();
    });

    if (code == 0) results << CLogMsg::INF << "Resolving Root POA\n";
    step(kRootPoa, [&] {
      CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
      poa = PortableServer::POA::_narrow(object);
      PortableServer::POAManager_var manager = poa->the_POAManager();
      manager->activate();
    });

    if (code == 0) results << CLogMsg::INF << "Finding Naming Service\n";
    step(kNamingService, [&] {
      CORBA::Object_var object;
      char* found = options ? std::strstr(options, kNamingOption) : nullptr;
      if (found) {
        char* address = found + std::strlen(kNamingOption);
        char* end = address;
        while (*end && *end != ' ' && *end != '\t' && *end != '\n' && *end != '\r') ++end;
        // The caller's text is cut after the address, as the test manager expects.
        if (*end) *end = '\0';
        const std::string corbaloc = OrbOptionTranslator::namingAddress(address);
        object = orb->string_to_object(corbaloc.c_str());
      } else {
        object = orb->resolve_initial_references("NameService");
      }
      // An address names no type, and the calls on the reference are named by the type it is
      // narrowed to: the most derived one the naming service has, as the service names the calls
      // it receives.
      naming = CosNaming::NamingContextExt::_narrow(object);
      if (CORBA::is_nil(naming)) naming = CosNaming::NamingContext::_narrow(object);
      if (CORBA::is_nil(naming)) {
        fail(kCoreNilNamingContext);
        results << CLogMsg::ERR << "Nil Naming Context reference\n";
      } else {
        results << CLogMsg::INF << "ORB initialized successfully\n";
      }
    });

    if (code == 0) {
      // The event loop must be stopped before omniORB's own statics go at exit, or the process
      // hangs in omniORB's cleanup; registered after the ORB exists, so it runs before them.
      static std::once_flag exitHook;
      std::call_once(exitHook, [] { std::atexit([] { COrbSession::instance()->terminate(); }); });
      eventLoop = std::thread(orbRunThread, orb.in());
      std::lock_guard<std::mutex> lock(m_mutex);
      m_orb = orb._retn();
      m_rootPoa = poa._retn();
      m_namingContext = naming._retn();
      m_eventLoop = std::move(eventLoop);
      m_initialized = true;
      return 0;
    }
  } catch (...) {
    // A log callback that throws; the start-up still fails cleanly below.
    if (code == 0) code = kCoreOrbInitFailed;
  }

  // A failed start-up leaves no ORB, no POA and no stale naming context behind.
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_namingContext = CosNaming::NamingContext::_nil();
  }
  naming = CosNaming::NamingContext::_nil();
  try {
    tearDown(orb, poa, eventLoop, results);
  } catch (...) {
  }
  return code;
}

void COrbSession::shutdown(CResultsString& results) { shutdown(&results); }

void COrbSession::terminate() { shutdown(nullptr); }

void COrbSession::shutdown(CResultsString* results) {
  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  std::thread eventLoop;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = false;
    orb = m_orb._retn();
    poa = m_rootPoa._retn();
    // Released before its ORB is destroyed.
    m_namingContext = CosNaming::NamingContext::_nil();
    eventLoop = std::move(m_eventLoop);
  }
  tearDown(orb, poa, eventLoop, results);
}

void COrbSession::tearDown(CORBA::ORB_var& orb, PortableServer::POA_var& poa,
                           std::thread& eventLoop, CResultsString& results) {
  tearDown(orb, poa, eventLoop, &results);
}

void COrbSession::tearDown(CORBA::ORB_var& orb, PortableServer::POA_var& poa,
                           std::thread& eventLoop, CResultsString* results) {
  if (results) *results << CLogMsg::DBG << "Shutting down Orb\n";
  if (!CORBA::is_nil(orb)) {
    try {
      orb->shutdown(true);
    } catch (...) {
    }
  }
  if (eventLoop.joinable()) eventLoop.join();
  if (results) *results << CLogMsg::DBG << "Destroying POA\n";
  if (!CORBA::is_nil(poa)) {
    try {
      poa->destroy(false, false);
    } catch (...) {
    }
    poa = PortableServer::POA::_nil();
  }
  if (results) *results << CLogMsg::DBG << "Destroying Orb\n";
  if (!CORBA::is_nil(orb)) {
    try {
      orb->destroy();
    } catch (...) {
    }
    orb = CORBA::ORB::_nil();
  }
}

std::string COrbSession::context() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_context;
}

bool COrbSession::initialized() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_initialized;
}

CORBA::ORB_ptr COrbSession::orb() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialized) throw CORBA::BAD_INV_ORDER();
  return CORBA::ORB::_duplicate(m_orb);
}

PortableServer::POA_ptr COrbSession::rootPoa() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialized) throw CORBA::BAD_INV_ORDER();
  return PortableServer::POA::_duplicate(m_rootPoa);
}

CosNaming::NamingContext_ptr COrbSession::namingContext() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialized || CORBA::is_nil(m_namingContext)) throw CORBA::BAD_INV_ORDER();
  return CosNaming::NamingContext::_duplicate(m_namingContext);
}

void COrbSession::markNamingContextDestroyed() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_namingContextDestroyed = true;
}

bool COrbSession::namingContextDestroyed() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_namingContextDestroyed;
}
