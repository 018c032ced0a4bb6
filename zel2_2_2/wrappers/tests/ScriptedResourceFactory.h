#pragma once
// A CF::ResourceFactory for the wrapper tests: every operation records its name and plays the
// servant's script (ScriptedCalls), then answers canned data;
// createResource hands out a scripted resource of its own, or nil when told to. A template over
// the skeleton, so that the pseudo waveform's factory can be one too (ScriptedPwResourceFactory,
// which adds the PropertySet half of a scripted resource).
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "PseudoWaveform.hh"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

template <class Skeleton>
class ScriptedResourceFactoryOf : public Skeleton, public ScriptedCalls {
 public:
  void createsNil(bool nil) {
    std::lock_guard<std::mutex> lock(mutex_);
    createsNil_ = nil;
  }
  char* identifier() override {
    begin("identifier");
    return CORBA::string_dup("DCE:scripted-factory");
  }
  // The resource's identifier is the id it was created under.
  CF::Resource_ptr createResource(const char* resourceId, const CF::Properties&) override {
    begin("createResource");
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (createsNil_) return CF::Resource::_nil();
    }
    PortableServer::POA_var poa = this->_default_POA();
    auto resource = sca::activate(poa.in(), new ScriptedResource);
    resource->setIdentifier(resourceId);
    CF::Resource_ptr reference = resource.template reference<CF::Resource>();
    std::lock_guard<std::mutex> lock(mutex_);
    resources_.push_back(std::move(resource));
    return reference;
  }
  void releaseResource(const char*) override { begin("releaseResource"); }
  void shutdown() override { begin("shutdown"); }

 private:
  std::mutex mutex_;
  bool createsNil_ = false;
  std::vector<sca::ActiveServant<ScriptedResource>> resources_;
};

using ScriptedResourceFactory = ScriptedResourceFactoryOf<POA_CF::ResourceFactory>;

class ScriptedPwResourceFactory
    : public ScriptedResourceFactoryOf<POA_PseudoWaveform::ResourceFactory> {
 public:
  void configure(const CF::Properties&) override { begin("configure"); }
  void query(CF::Properties&) override { begin("query"); }
};

}  // namespace wrappertest
