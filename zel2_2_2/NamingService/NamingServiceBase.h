#pragma once
// The base of the naming-service tests: the NamingService status family registered when the first
// one is made, the status word the destroy test keeps, the traces both write, and what both need
// to tell a naming service's refusal from a naming service that no longer answers.
#include <cstdint>
#include <string>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include "CBaseTest.h"

class CResultsString;

class NamingServiceBase : public CBaseTest {
 public:
  NamingServiceBase();

 protected:
  // "Entering >>> file @ line----" now and "Exiting <<< ..." when the scope ends; with an
  // operation, the long form around them ("-> Entering Class::operation" first, last on exit).
  class Trace {
   public:
    Trace(const char* operation, const char* file, int line, CResultsString& results,
          const char* exiting = "Exiting <<< ");
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

   private:
    const char* operation_;
    const char* file_;
    int line_;
    CResultsString& results_;
    const char* exiting_;
  };

  // A call that never reached the naming service (COMM_FAILURE, TRANSIENT, TIMEOUT, NO_RESPONSE)
  // tells nothing of how it behaves: no verdict is given on it.
  static bool isCommunicationFailure(const CORBA::SystemException& exception);
  // A name of one component, or the name followed by one.
  static CosNaming::Name nameOf(const std::string& id, const std::string& kind = "");
  static CosNaming::Name followedBy(const CosNaming::Name& name,
                                    const CosNaming::NameComponent& component);

  uint32_t status = 0;
};
