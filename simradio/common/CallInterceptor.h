#pragma once
// The one place every call of the radio's servants passes through: an omniORB interceptor of the
// call's dispatch to its servant (invokeLocalCall), which sees the servant and the operation and
// runs the operation itself, so that it can act before it and after it.
//
// Only calls that came over the wire from a process other than the radio's own are a client's:
// those are recorded (common/CallRecord.h) and meet the call rules (common/CallRules.h), answer
// changes among them (common/AnswerChange.h), which carry the call out otherwise. What the
// radio calls on its own servants in its own process (the DomainManager asking a Device for
// capacity during create, a FileManager handing a path on to its file system), or from its other
// processes (common/OwnProcesses.h: omniEvents pushing to a device's consumer), is the radio's own
// doing, as with Faults::Suspended: a rule on the Device's allocateCapacity is about what a client
// asks of the Device, and its answer to the DomainManager is the radio's business.
#include <omniORB4/CORBA.h>

namespace simradio {

class CallInterceptor {
 public:
  // Once, after ORB_init and before the radio serves.
  static void install(CORBA::ORB_ptr orb);
  // True on a thread while it runs a client's call, false in the calls the radio makes to its
  // own servants meanwhile and in those from its own processes.
  static bool servingClient();
  // While it lives, the calls this thread makes on the radio's objects are the radio's own, even
  // where the ORB serves them as it serves a client's: an answer change reading another object's
  // answer to give it in place of the called one's.
  class OwnCall {
   public:
    OwnCall();
    ~OwnCall();
    OwnCall(const OwnCall&) = delete;
    OwnCall& operator=(const OwnCall&) = delete;
  };
  // Under the variation lateAnswers every answer to a client comes this late, unless the radio
  // was started with another delay (a table's slow radio that must not take minutes).
  static constexpr unsigned kLateAnswerMs = 300;
  static void setLateAnswerMs(unsigned milliseconds);
};

}  // namespace simradio
