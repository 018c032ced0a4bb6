/*
 * Serves made-up application data to wrappers under test. A test stores its component pairs once,
 * and the sequence-valued attributes are built from that list at each call, so they agree in
 * length and order. Each attribute first goes through begin and only then builds its answer. A
 * mutex guards the list, since a test may set it while a request is being served.
 */
#pragma once
// A CF::Application for the wrapper tests: a scripted resource (every Resource operation records
// its name and plays the CallScript) with the Application attributes, whose component naming
// contexts a test sets.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "wrappers/tests/ScriptedResource.h"

namespace wrappertest {

class ScriptedApplication : public ScriptedResourceOf<POA_CF::Application> {
 public:
  // {componentId, elementId} pairs: the naming contexts, and also the implementations.
  void setComponents(std::vector<std::pair<std::string, std::string>> components) {
    // Replaces the whole list; answers already handed out are separate copies and stay as they
    // were.
    std::lock_guard<std::mutex> lock(mutex_);
    components_ = std::move(components);
  }

  char* name() override {
    // Runs before the string is allocated, so an exception from here leaves nothing to free.
    begin("name");
    return CORBA::string_dup("ScriptedWaveform");
  }
  char* profile() override {
    begin("profile");
    return CORBA::string_dup("/waveforms/Scripted.sad.xml");
  }
  CF::Application::ComponentElementSequence* componentNamingContexts() override {
    begin("componentNamingContexts");
    return elements();
  }
  CF::Application::ComponentElementSequence* componentImplementations() override {
    begin("componentImplementations");
    return elements();
  }
  CF::Application::ComponentProcessIdSequence* componentProcessIds() override {
    begin("componentProcessIds");
    // Taken after begin, so the lock is not held while the script plays.
    std::lock_guard<std::mutex> lock(mutex_);
    // Allocated for the caller, who owns a returned sequence under the CORBA mapping.
    auto* ids = new CF::Application::ComponentProcessIdSequence;
    ids->length(static_cast<CORBA::ULong>(components_.size()));
    // Process ids follow the position in the list: the first component gets 100, the third 102.
    for (CORBA::ULong i = 0; i < ids->length(); ++i) {
      (*ids)[i].componentId = components_[i].first.c_str();
      (*ids)[i].processId = 100 + i;
    }
    return ids;
  }
  CF::DeviceAssignmentSequence* componentDevices() override {
    begin("componentDevices");
    std::lock_guard<std::mutex> lock(mutex_);
    auto* devices = new CF::DeviceAssignmentSequence;
    devices->length(static_cast<CORBA::ULong>(components_.size()));
    for (CORBA::ULong i = 0; i < devices->length(); ++i) {
      (*devices)[i].componentId = components_[i].first.c_str();
      (*devices)[i].assignedDeviceId = "DCE:scripted-device";
    }
    return devices;
  }

 private:
  // Takes the lock itself, so a caller must not hold the mutex, which is not recursive.
  CF::Application::ComponentElementSequence* elements() {
    std::lock_guard<std::mutex> lock(mutex_);
    auto* elements = new CF::Application::ComponentElementSequence;
    elements->length(static_cast<CORBA::ULong>(components_.size()));
    for (CORBA::ULong i = 0; i < elements->length(); ++i) {
      (*elements)[i].componentId = components_[i].first.c_str();
      (*elements)[i].elementId = components_[i].second.c_str();
    }
    return elements;
  }

  std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> components_;
};

}  // namespace wrappertest
