#pragma once
// A CF::ApplicationFactory for the wrapper tests: every operation records its name and plays the
// servant's script (ScriptedCalls); create hands out a scripted
// application of its own, or nil when told to, and keeps what it was asked.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "wrappers/tests/ScriptedApplication.h"
#include "CF.hh"
#include "ServantLifetime.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

class ScriptedApplicationFactory : public POA_CF::ApplicationFactory, public ScriptedCalls {
 public:
  void createsNil(bool nil) {
    std::lock_guard<std::mutex> lock(mutex_);
    createsNil_ = nil;
  }
  char* name() override {
    begin("name");
    return CORBA::string_dup("ScriptedWaveform");
  }
  char* identifier() override {
    begin("identifier");
    return CORBA::string_dup("DCE:scripted-assembly");
  }
  char* softwareProfile() override {
    begin("softwareProfile");
    return CORBA::string_dup("/waveforms/Scripted.sad.xml");
  }
  // The application's identifier is the name it was created under.
  CF::Application_ptr create(const char* name, const CF::Properties&,
                             const CF::DeviceAssignmentSequence&) override {
    begin("create");
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (createsNil_) return CF::Application::_nil();
    }
    PortableServer::POA_var poa = _default_POA();
    auto application = sca::activate(poa.in(), new ScriptedApplication);
    application->setIdentifier(name);
    CF::Application_ptr reference = application.reference<CF::Application>();
    std::lock_guard<std::mutex> lock(mutex_);
    applications_.push_back(std::move(application));
    return reference;
  }

 private:
  std::mutex mutex_;
  bool createsNil_ = false;
  std::vector<sca::ActiveServant<ScriptedApplication>> applications_;
};

}  // namespace wrappertest
