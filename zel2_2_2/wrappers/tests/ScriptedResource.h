#pragma once
// A CF::Resource for the wrapper tests: every operation of Resource and of the interfaces it
// inherits (LifeCycle, PropertySet, TestableObject, PortSupplier) records its name and plays the
// servant's script (ScriptedCalls), then answers canned data. A template
// over the skeleton, so that a Device, an Application or an assembly controller of a test can be
// one too:
//
//   auto servant = sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
//   servant->setProperty("COUNT", any);            // what configure stores and query answers
//   servant->providePort("PORT", reference);       // getPort's answer for that name
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

template <class Skeleton>
class ScriptedResourceOf : public Skeleton, public ScriptedCalls {
 public:
  void setIdentifier(const std::string& identifier) {
    std::lock_guard<std::mutex> lock(mutex_);
    identifier_ = identifier;
  }
  void setProperty(const std::string& id, const CORBA::Any& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    properties_[id] = value;
  }
  // A name getPort knows; a nil object is answered as nil.
  void providePort(const std::string& name, CORBA::Object_ptr port) {
    std::lock_guard<std::mutex> lock(mutex_);
    ports_[name] = CORBA::Object::_duplicate(port);
  }
  // LifeCycle
  void initialize() override { begin("initialize"); }
  void releaseObject() override { begin("releaseObject"); }

  // PropertySet: configure stores, query answers what is stored (everything for an empty list)
  // and leaves an unknown id's value empty.
  void configure(const CF::Properties& configProperties) override {
    begin("configure");
    std::lock_guard<std::mutex> lock(mutex_);
    for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
      properties_[configProperties[i].id.in()] = configProperties[i].value;
  }
  void query(CF::Properties& configProperties) override {
    begin("query");
    std::lock_guard<std::mutex> lock(mutex_);
    if (configProperties.length() == 0) {
      for (const auto& property : properties_) append(configProperties, property.first);
      return;
    }
    for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
      const auto found = properties_.find(configProperties[i].id.in());
      if (found != properties_.end()) configProperties[i].value = found->second;
    }
  }

  // TestableObject: every value comes back as the test id.
  void runTest(CORBA::ULong testId, CF::Properties& testValues) override {
    begin("runTest");
    for (CORBA::ULong i = 0; i < testValues.length(); ++i) testValues[i].value <<= testId;
  }

  // PortSupplier: a name it does not know is UnknownPort.
  CORBA::Object_ptr getPort(const char* name) override {
    begin("getPort");
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = ports_.find(name);
    if (found == ports_.end()) throw CF::PortSupplier::UnknownPort();
    return CORBA::Object::_duplicate(found->second.in());
  }

  // Resource
  char* identifier() override {
    begin("identifier");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(identifier_.c_str());
  }
  void start() override { begin("start"); }
  void stop() override { begin("stop"); }

 private:
  void append(CF::Properties& properties, const std::string& id) {
    const CORBA::ULong at = properties.length();
    properties.length(at + 1);
    properties[at].id = id.c_str();
    properties[at].value = properties_[id];
  }

  std::mutex mutex_;
  std::string identifier_ = "DCE:scripted-resource";
  std::map<std::string, CORBA::Any> properties_;
  std::map<std::string, CORBA::Object_var> ports_;
};

using ScriptedResource = ScriptedResourceOf<POA_CF::Resource>;

}  // namespace wrappertest
