#pragma once
// The operations every Resource of the radio has (Resource, LifeCycle, TestableObject,
// PropertySet, PortSupplier), answered once the way a Resource answers that has nothing of its own
// to add: its identifier, a start, stop and initialize that change nothing, no tests, and the ports
// it offers by name. A servant takes it beside its skeleton and overrides only what it does
// differently; releaseObject, configure and query are always its own.
#include <map>
#include <string>

#include "CF.hh"

namespace simradio {

class ResourceOperations : public virtual CF::_impl_Resource {
 public:
  // CF::Resource
  char* identifier() override;
  void start() override;
  void stop() override;
  // CF::LifeCycle
  void initialize() override;
  // CF::TestableObject: no test is known.
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;
  // CF::PortSupplier: the port offered under `name`; UnknownPort for any other name.
  CORBA::Object_ptr getPort(const char* name) override;

 protected:
  explicit ResourceOperations(std::string identifier);

  // Offers `port` under `name`; done before the Resource is active, so reading needs no lock.
  void offerPort(const std::string& name, CORBA::Object_ptr port);
  const std::string& resourceIdentifier() const { return identifier_; }

 private:
  const std::string identifier_;
  std::map<std::string, CORBA::Object_var> ports_;
};

}  // namespace simradio
