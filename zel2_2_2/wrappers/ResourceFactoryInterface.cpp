/*
 * Turns the operations of a CORBA resource factory into calls that log and return a status code.
 * Each remote operation runs as a lambda through factory_, with rows that map the operation's own
 * exceptions to codes of this family. initializeInterface has to succeed before these calls can
 * reach a factory. createResource also wraps the new object in a ResourceInterface and keeps a
 * reference of its own in lastResource_.
 */
#include "wrappers/ResourceFactoryInterface.h"

#include <new>

#include "wrappers/ResourceFactoryStatusTable.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = ResourceFactoryStatusTable;

// Matched by position: kInvalidParameters goes with the lines for a missing object,
// kNotInitialized with the line for a call made too early.
const WrapperFamily kFamily = {
    ResourceFactoryStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the ResourceFactory interface.\n"},
    {{CLogMsg::INF, "No ResourceFactory object was provided for initializeInterface\n"},
     {CLogMsg::INF, nullptr}},
    Codes::kInvalidParameters,
    {CLogMsg::DBG, "ResourceFactoryInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "ResourceFactory Interface is not initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

}  // namespace

ResourceFactoryInterface::ResourceFactoryInterface() : factory_(kFamily) {
  // Done at construction, so the texts do not depend on initializeInterface: a wrapper that was
  // never initialised can already return a code whose text is registered.
  ResourceFactoryStatusTable::family.registerRows();
}

uint32_t ResourceFactoryInterface::initializeInterface(CF::ResourceFactory_var factory,
                                                       CResultsString& results) {
  return factory_.initialize(factory.in(), results);
}

void ResourceFactoryInterface::uninitialize(CResultsString results) {
  factory_.uninitialize(results);
}

CF::ResourceFactory_ptr ResourceFactoryInterface::getResourceFactory() const {
  return factory_.duplicate();
}

uint32_t ResourceFactoryInterface::createResource(const std::string& resourceId,
                                                  const CF::Properties& qualifiers,
                                                  std::unique_ptr<ResourceInterface>& resource,
                                                  CF::ErrorNumberType& errorNumber,
                                                  std::string& message, CResultsString& results) {
  // Releases the previous resource before anything can fail. After a call that raises or finds no
  // factory, lastResource_ is therefore nil and not a leftover from an earlier call.
  lastResource_ = CF::Resource::_nil();
  // Written even when there is no factory to call.
  results << CLogMsg::DBG << "Performing createResource on resourceId: " << resourceId << "\n"
          << qualifiers;
  return factory_.call(results).run(
      [&]() -> uint32_t {
        // The _var takes ownership of the returned reference, so it must not be released by hand.
        lastResource_ = factory_->createResource(resourceId.c_str(), qualifiers);
        // A factory can return normally and still hand back nil. Checking before the reset below
        // is what leaves the caller's old wrapper in place in that case.
        if (CORBA::is_nil(lastResource_.in())) {
          results.SetStatusCode(Codes::kNoResourceCreated);
          results << CLogMsg::ERR << "Failed to create a Resource. \n";
          return Codes::kNoResourceCreated;
        }
        // The nothrow form gives null when storage runs out, which the next test relies on. By
        // then reset has already destroyed the caller's old wrapper, so a failed allocation leaves
        // resource empty.
        resource.reset(new (std::nothrow) ResourceInterface);
        if (!resource) {
          results.SetStatusCode(Codes::kAllocationFailed);
          results << CLogMsg::ERR << "Failed to allocate memory for Resource Interface class.\n";
          return Codes::kAllocationFailed;
        }
        results << "Initializing Resource Interface class with Resource created.\n";
        // The callee takes over the reference it is given, so it gets a duplicate. Without that,
        // lastResource_ and the callee would both release the single reference returned by the
        // factory.
        return resource->initializeInterface(CF::Resource::_duplicate(lastResource_.in()), results);
      },
      {on<CF::ResourceFactory::CreateResourceFailure>(
          Codes::kCreateResourceFailure,
          [&](const CF::ResourceFactory::CreateResourceFailure& error, CResultsString& r) {
            errorNumber = error.errorNumber;
            message = error.msg.in();
            r << "Received ResourceFactory CreateResourceFailure Exception\n"
              << "ErrorNumberType: " << error.errorNumber << "\n"
              << "Message is " << error.msg.in() << "\n";
          })});
}

// Leaves lastResource_ alone: releasing the resource created last still leaves this wrapper
// holding a reference to it.
uint32_t ResourceFactoryInterface::releaseResource(const std::string& resourceId,
                                                   CResultsString& results) {
  results << CLogMsg::DBG << "Performing releaseResource on resourceId: " << resourceId << "\n";
  return factory_.call(results).run(
      [&] { factory_->releaseResource(resourceId.c_str()); },
      {on<CF::ResourceFactory::InvalidResourceId>(
          Codes::kInvalidResourceId, "Received ResourceFactory InvalidResourceId Exception\n")});
}

// Does not uninitialise the wrapper. After a shutdown factory_ still holds its reference, and
// later calls go on to the factory.
uint32_t ResourceFactoryInterface::shutdown(std::string& message, CResultsString& results) {
  return factory_.call(results).run(
      [&] { factory_->shutdown(); },
      {on<CF::ResourceFactory::ShutdownFailure>(
          Codes::kShutdownFailure,
          [&](const CF::ResourceFactory::ShutdownFailure& error, CResultsString& r) {
            message = error.msg.in();
            r << "Received ResourceFactory ShutdownFailureException\n"
              << "Message is " << error.msg.in() << "\n";
          })});
}

uint32_t ResourceFactoryInterface::identifier(std::string& identifier, CResultsString& results) {
  return factory_.call(results)
      .notInitialized({CLogMsg::INF, "ResourceFactory has not been initialized.\n"})
      .trace("Retrieving ResourceFactory's identifier attribute.\n")
      .run([&] {
        // The returned string belongs to the caller, and String_var frees it. The copy into
        // identifier happens only once the read has returned, so a read that raises does not reach
        // it.
        CORBA::String_var value = factory_->identifier();
        identifier = value.in();
        results << "identifier value: " << identifier << ".\n";
      });
}
