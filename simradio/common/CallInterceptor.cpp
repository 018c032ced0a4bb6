#include "common/CallInterceptor.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <omniORB4/callDescriptor.h>
#include <omniORB4/omniInterceptors.h>

#include "common/CallRecord.h"
#include "common/CallRules.h"
#include "common/DisallowedReply.h"
#include "common/OldAnswers.h"
#include "common/OperationTypes.h"
#include "common/OwnProcesses.h"
#include "common/RepositoryIds.h"
#include "common/ServedCall.h"
#include "common/SystemExceptions.h"
#include "common/Variations.h"

namespace simradio {

namespace {

PortableServer::Current_ptr poaCurrent = PortableServer::Current::_nil();

thread_local bool clientCall = false;
// Whether the request this thread is about to serve came from one of the radio's own processes:
// the ORB reads a request and serves it on one thread.
thread_local bool fromOwnProcess = false;
// The radio's own calls under way on this thread (CallInterceptor::OwnCall).
thread_local unsigned ownCalls = 0;

// Marks the thread as running a client's call, or the radio's own, for as long as it lives.
class Serving {
 public:
  explicit Serving(bool client) : outer_(clientCall) { clientCall = client; }
  ~Serving() { clientCall = outer_; }
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

 private:
  const bool outer_;
};

// "IDL:omg.org/CosNaming/NamingContextExt:1.0" -> "CosNaming::NamingContextExt".
std::string scopedName(const std::string& repositoryId) {
  std::string name = repositoryId;
  if (name.compare(0, 4, "IDL:") == 0) name.erase(0, 4);
  const auto version = name.rfind(':');
  if (version != std::string::npos) name.erase(version);
  if (name.compare(0, 8, "omg.org/") == 0) name.erase(0, 8);
  std::string out;
  for (const char c : name) out += c == '/' ? std::string("::") : std::string(1, c);
  return out;
}

// The servant implements the interface named in scoped form, under either prefix IDL allows.
bool implements(omniServant* servant, const std::string& scoped) {
  for (const auto& id : simradio::repositoryIds(scoped))
    if (servant->_ptrToInterface(id.c_str()) != nullptr) return true;
  return false;
}

std::string objectId() {
  std::string out;
  try {
    PortableServer::ObjectId_var id = poaCurrent->get_object_id();
    char digits[3];
    for (CORBA::ULong i = 0; i < id->length(); ++i) {
      std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(id[i]));
      out += digits;
    }
  } catch (const CORBA::Exception&) {
    out = "-";
  }
  return out;
}

// The called object among all the radio serves: its id is its POA's alone.
std::string objectName(const std::string& id) {
  try {
    PortableServer::POA_var poa = poaCurrent->get_POA();
    CORBA::String_var name = poa->the_name();
    return std::string(name.in()) + "/" + id;
  } catch (const CORBA::Exception&) {
    return id;
  }
}

double now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::atomic<unsigned> lateAnswerMs{CallInterceptor::kLateAnswerMs};

// Holds the answer to a client, a value or an exception alike, under the variation lateAnswers.
// A oneway call has no answer to hold: holding it would only keep the client's later calls on the
// same connection waiting behind it.
class LateWhenVaried {
 public:
  explicit LateWhenVaried(bool answered) : answered_(answered) {}
  ~LateWhenVaried() {
    if (answered_ && Variations::on(variation::kLateAnswers))
      std::this_thread::sleep_for(std::chrono::milliseconds(lateAnswerMs.load()));
  }
  LateWhenVaried(const LateWhenVaried&) = delete;
  LateWhenVaried& operator=(const LateWhenVaried&) = delete;

 private:
  const bool answered_;
};

// Marks the call in the record, once it is served, with the rule that selected it and whether it
// acted.
class Marked {
 public:
  Marked(std::uint64_t number, unsigned long rule, const ServedCall& served)
      : number_(number), rule_(rule), served_(served) {}
  ~Marked() { CallRecord::mark(number_, rule_, served_.acted()); }
  Marked(const Marked&) = delete;
  Marked& operator=(const Marked&) = delete;

 private:
  const std::uint64_t number_;
  const unsigned long rule_;
  const ServedCall& served_;
};

CORBA::Boolean received(_OMNI_NS(omniInterceptors)::serverReceiveRequest_T::info_T& info) {
  const char* peer = info.peeraddress();
  const char* mine = info.myaddress();
  fromOwnProcess = peer != nullptr && mine != nullptr && OwnProcesses::connects(peer, mine);
  return true;
}

void intercept(omniCallDescriptor* call, omniServant* servant) {
  const bool client = call->is_upcall() && !fromOwnProcess && ownCalls == 0;
  const Serving serving(client);
  if (!client) {
    call->interceptedCall(servant);
    return;
  }
  const std::string operation = call->op();
  const std::string object = objectId();
  const std::uint64_t number =
      CallRecord::add({now(), scopedName(servant->_mostDerivedRepoId()), operation, object});
  const CallRules::Match match = CallRules::match(
      operation, [servant](const std::string& scoped) { return implements(servant, scoped); });
  const LateWhenVaried late(!call->is_oneway());
  if (!match.rule && !match.keepsAnswer) {
    call->interceptedCall(servant);
    return;
  }
  ServedCall served(call, servant, OperationTypes::of(servant, operation), objectName(object));
  if (!match.rule) return OldAnswers::keepAnswerOf(served);
  const CallRule& rule = *match.rule;
  const Marked marked(number, match.place, served);
  if (rule.action == CallRule::Action::Answer) {
    rule.answer.carryOut(served);
    return;
  }
  if (rule.action == CallRule::Action::DisallowedValue) {
    // An exception the operation raises reaches the client as it is: the rule did not act.
    served.run();
    if (served.type() == nullptr || served.type()->results.empty()) return;
    DisallowedReply::arm(served.type()->results.front());
    served.markActed();
    return;
  }
  served.markActed();
  if (rule.action == CallRule::Action::Raise && !rule.completed)
    SystemExceptions::raise(rule.exception, CORBA::COMPLETED_NO);
  if (rule.action == CallRule::Action::Raise) {
    // The operation ran; whatever it answered, the client gets the exception in its place.
    try {
      served.run();
    } catch (...) {
    }
    SystemExceptions::raise(rule.exception, CORBA::COMPLETED_YES);
  }
  // An exception is the operation's answer as much as a value: it is held alike.
  try {
    served.run();
  } catch (...) {
    std::this_thread::sleep_for(std::chrono::milliseconds(rule.holdMs));
    throw;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(rule.holdMs));
}

}  // namespace

bool CallInterceptor::servingClient() { return clientCall; }

CallInterceptor::OwnCall::OwnCall() { ++ownCalls; }

CallInterceptor::OwnCall::~OwnCall() { --ownCalls; }

void CallInterceptor::setLateAnswerMs(unsigned milliseconds) { lateAnswerMs = milliseconds; }

void CallInterceptor::install(CORBA::ORB_ptr orb) {
  CORBA::Object_var current = orb->resolve_initial_references("POACurrent");
  poaCurrent = PortableServer::Current::_narrow(current);
  omniORB::getInterceptors()->serverReceiveRequest.add(&received);
  omniORB::getInterceptors()->invokeLocalCall.add(&intercept);
  DisallowedReply::install();
}

}  // namespace simradio
