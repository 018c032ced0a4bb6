#pragma once
// The one ORB of the process, its root POA and the naming context of the radio's naming service.
// The ORB's event loop runs on a thread of Core's own; servants' upcalls arrive on omniORB's
// threads.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

class CResultsString;

class COrbSession {
 public:
  static COrbSession* instance();
  virtual ~COrbSession();

  // Returns 0 or the failure code; never throws. A failure leaves no ORB, no POA, and a nil naming
  // context.
  uint32_t initialize(const char* context, char* options, CResultsString& results);
  void shutdown(CResultsString& results);
  // Shuts down without writing any line: for process exit, when no log callback may be alive.
  void terminate();

  std::string context();
  bool initialized();
  // Each raises CORBA::BAD_INV_ORDER before a successful start-up; the caller owns the result.
  CORBA::ORB_ptr orb();
  PortableServer::POA_ptr rootPoa();
  CosNaming::NamingContext_ptr namingContext();

  // The held root context was destroyed: the test manager starts the ORB again before its next run.
  void markNamingContextDestroyed();
  bool namingContextDestroyed();

 private:
  COrbSession() = default;
  void shutdown(CResultsString* results);
  static void tearDown(CORBA::ORB_var& orb, PortableServer::POA_var& poa, std::thread& eventLoop,
                       CResultsString& results);
  static void tearDown(CORBA::ORB_var& orb, PortableServer::POA_var& poa, std::thread& eventLoop,
                       CResultsString* results);

  // Serialises start-ups and teardowns. The state below has its own short lock, never held across
  // an ORB call: a servant's upcall that reaches for the POA must not wait for a shutdown that
  // waits for it.
  std::mutex m_startMutex;
  std::mutex m_mutex;
  bool m_initialized = false;
  std::string m_context;
  CORBA::ORB_var m_orb;
  PortableServer::POA_var m_rootPoa;
  CosNaming::NamingContext_var m_namingContext;
  bool m_namingContextDestroyed = false;
  std::thread m_eventLoop;
};
