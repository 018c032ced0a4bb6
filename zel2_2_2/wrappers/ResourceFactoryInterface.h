#pragma once
// Wrapper of one CF::ResourceFactory: creates resources, handing each back as an initialised
// ResourceInterface of the caller's own, releases them, shuts the factory down and reads its
// identifier. It holds the last resource created until the next createResource.
#include <cstdint>
#include <memory>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/ResourceInterface.h"
#include "Utils/WrappedObject.h"

class ResourceFactoryInterface {
 public:
  // Registers the family's texts.
  ResourceFactoryInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::ResourceFactory_var factory, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::ResourceFactory_ptr getResourceFactory() const;

  // A created resource replaces what resource held, initialised (its code is returned when that
  // fails). A nil answer leaves resource as it was. errorNumber and message are written only by a
  // CreateResourceFailure. A nil answer or a failed allocation also leaves its code as the
  // results' status code.
  uint32_t createResource(const std::string& resourceId, const CF::Properties& qualifiers,
                          std::unique_ptr<ResourceInterface>& resource,
                          CF::ErrorNumberType& errorNumber, std::string& message,
                          CResultsString& results);
  uint32_t releaseResource(const std::string& resourceId, CResultsString& results);
  // message: written only by a ShutdownFailure.
  uint32_t shutdown(std::string& message, CResultsString& results);
  uint32_t identifier(std::string& identifier, CResultsString& results);

 private:
  WrappedObject<CF::ResourceFactory> factory_;
  CF::Resource_var lastResource_;
};
