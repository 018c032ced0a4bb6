/*
 * Gives a Resource its default answers and keeps its ports in a map filled by offerPort and read
 * by getPort.
 */
#include "common/ResourceOperations.h"

namespace simradio {

ResourceOperations::ResourceOperations(std::string identifier)
    : identifier_(std::move(identifier)) {}

char* ResourceOperations::identifier() { return CORBA::string_dup(identifier_.c_str()); }

void ResourceOperations::start() {}

void ResourceOperations::stop() {}

void ResourceOperations::initialize() {}

void ResourceOperations::runTest(CORBA::ULong, CF::Properties&) {
  throw CF::TestableObject::UnknownTest();
}

CORBA::Object_ptr ResourceOperations::getPort(const char* name) {
  // A null name is looked up as the empty name.
  auto it = ports_.find(name ? name : "");
  if (it == ports_.end()) throw CF::PortSupplier::UnknownPort();
  // The caller gets a reference of its own to release; the map keeps its one.
  return CORBA::Object::_duplicate(it->second);
}

void ResourceOperations::offerPort(const std::string& name, CORBA::Object_ptr port) {
  ports_[name] = CORBA::Object::_duplicate(port);
}

}  // namespace simradio
