/*
 * Forwards initialize and releaseObject to one held CF::LifeCycle and turns the exceptions they
 * raise into status codes and printed text. initializeInterface has to supply the object first,
 * since a call without one is answered with kNotInitialized. Both operations take the same path:
 * the short form supplies a throwaway message list, and the worker form runs the CORBA call with
 * one exception row built by raised.
 */
#include "wrappers/LifeCycleInterface.h"

#include "wrappers/CreatedApplications.h"
#include "wrappers/LifeCycleStatusTable.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = LifeCycleStatusTable;

const WrapperFamily kFamily = {
    LifeCycleStatusTable::family,
    RegisterFamily::afterNilCheck,
    {CLogMsg::DBG, "Overwriting previous instance of the LifeCycleInterface.\n"},
    {{CLogMsg::INF, "A nil CORBA object was passed to the LifeCycle initializeInterface.\n"},
     {CLogMsg::INF, nullptr}},
    Codes::kNilObject,
    {CLogMsg::DBG, "LifeCycleInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "LifeCycle Interface has not been initialized\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

// "<operation> operation raised <Name> exception.", its id, then the messages it carries, which
// are handed to the caller.
template <class E>
ExceptionRow raised(uint32_t code, const char* operation, const char* name, const char* listLead,
                    CF::StringSequence_var& messages) {
  // The exception lasts only while it is being handled, so its messages are copied into a new
  // sequence, which the _var owns in place of the one it held before. messages is captured by
  // reference to reach the caller's variable; the other arguments are copied, though for the texts
  // this copies just the pointers, so pass string literals.
  return on<E>(code, [=, &messages](const E& error, CResultsString& results) {
    messages = new CF::StringSequence(error.errorMessages);
    results << operation << " operation raised " << name << " exception.\n"
            << name << " exception ID: " << error._rep_id() << ".\n"
            << listLead << messages.in();
  });
}

}  // namespace

LifeCycleInterface::LifeCycleInterface() : lifeCycle_(kFamily) {}

uint32_t LifeCycleInterface::initializeInterface(CF::LifeCycle_var lifeCycle,
                                                 CResultsString& results) {
  return lifeCycle_.initialize(lifeCycle.in(), results);
}

void LifeCycleInterface::uninitialize(CResultsString results) { lifeCycle_.uninitialize(results); }

CF::LifeCycle_ptr LifeCycleInterface::getLifeCycle() const { return lifeCycle_.duplicate(); }

uint32_t LifeCycleInterface::initialize(CResultsString& results) {
  // The error messages are dropped with scratch, but their text has still been written to results.
  CF::StringSequence_var scratch;
  return initialize(scratch, results);
}

uint32_t LifeCycleInterface::initialize(CF::StringSequence_var& messages, CResultsString& results) {
  return lifeCycle_.call(results)
      .trace("Calling initialize.\n")
      .run([&] { lifeCycle_->initialize(); },
           {raised<CF::LifeCycle::InitializeError>(
               Codes::kInitializeError, "initialize", "InitializeError",
               "InitializeError exception messages: \n", messages)});
}

uint32_t LifeCycleInterface::releaseObject(CResultsString& results) {
  CF::StringSequence_var scratch;
  return releaseObject(scratch, results);
}

uint32_t LifeCycleInterface::releaseObject(CF::StringSequence_var& messages,
                                           CResultsString& results) {
  // The _var gives this extra reference back on every way out of the method.
  const CF::LifeCycle_var released = lifeCycle_.duplicate();
  // This comes before the call, so the release counts as asked for even when releaseObject then
  // raises ReleaseError.
  CreatedApplications::releaseAsked(released.in());
  return lifeCycle_.call(results)
      .trace("Calling releaseObject.\n")
      .run([&] { lifeCycle_->releaseObject(); },
           {raised<CF::LifeCycle::ReleaseError>(Codes::kReleaseError, "releaseObject",
                                                "ReleaseError",
                                                "ReleaseError exception message: \n", messages)});
}
