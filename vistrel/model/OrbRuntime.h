#pragma once
#include <omniORB4/CORBA.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The browser's ORB: started from the program's own arguments (the browser adds no option of
// its own), its root POA active so that the browser can host its event monitors, and its event
// loop on a thread of its own. Destroying it shuts the ORB down, waits for the thread and
// destroys the ORB.
class OrbRuntime {
 public:
  struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // The ORB's arguments: the program's arguments (without the program name) as ACE reads a
  // command line, "$NAME" replaced by the environment variable's value.
  static std::vector<std::string> OrbArguments(int argc, char** argv);

  // Throws StartError naming the step that failed (ORB_init, the root POA or its manager).
  OrbRuntime(int argc, char** argv);
  ~OrbRuntime();
  OrbRuntime(const OrbRuntime&) = delete;
  OrbRuntime& operator=(const OrbRuntime&) = delete;

  CORBA::ORB_ptr orb() const { return orb_.in(); }
  PortableServer::POA_ptr poa() const { return poa_.in(); }

 private:
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::thread loop_;
};
