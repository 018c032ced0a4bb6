#include "waveform/WaveformComponents.h"

#include <atomic>
#include <stdexcept>

#include "waveform/AssemblyController_i.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/ResourceFactory_i.h"
#include "waveform/ServiceNameComponent_i.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

namespace {

CORBA::ULong nextProcessId() {
  // Well above the radio's own pid range in tests, and unique for the life of the radio.
  static std::atomic<CORBA::ULong> next{40000};
  return next++;
}

// Activates a servant made with new, hands the POA the only reference and returns the object.
template <class Servant>
CORBA::Object_ptr activate(PortableServer::POA_ptr poa, Servant* servant,
                           PortableServer::ObjectId_var& id) {
  id = poa->activate_object(servant);
  servant->_remove_ref();
  return poa->id_to_reference(id.in());
}

}  // namespace

WaveformComponents::WaveformComponents(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa,
                                       ServiceNameLookup serviceNames)
    : orb_(CORBA::ORB::_duplicate(orb)),
      poa_(PortableServer::POA::_duplicate(poa)),
      serviceNames_(std::move(serviceNames)) {}

WaveformComponents::~WaveformComponents() {
  std::map<CORBA::ULong, std::function<void()>> all;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    all.swap(terminators_);
  }
  for (auto& entry : all) entry.second();
}

bool WaveformComponents::implements(const std::string& implementationId) {
  return implementationId == kAssemblyControllerImplementation ||
         implementationId == kResourceFactoryImplementation ||
         implementationId == kServiceNameComponentImplementation;
}

WaveformComponents::Launched WaveformComponents::launch(const std::string& implementationId,
                                                        const CF::Properties& execParams) {
  Launched launched;
  launched.processId = nextProcessId();
  const ComponentLaunch launch =
      ComponentLaunch::fromExecParams(orb_, poa_, launched.processId, execParams);
  PortableServer::ObjectId_var id;
  std::function<void()> terminator;
  // Each terminator holds a servant reference, so that it can still be called after the
  // component released itself.
  if (implementationId == kAssemblyControllerImplementation) {
    auto* servant = new AssemblyController_i(launch);
    servant->_add_ref();
    launched.reference = activate(poa_, servant, id);
    servant->started(id.in(), launched.reference);
    terminator = [servant] {
      servant->terminate();
      servant->_remove_ref();
    };
  } else if (implementationId == kResourceFactoryImplementation) {
    auto* servant = new ResourceFactory_i(launch);
    servant->_add_ref();
    launched.reference = activate(poa_, servant, id);
    servant->started(id.in(), launched.reference);
    terminator = [servant] {
      servant->terminate();
      servant->_remove_ref();
    };
  } else if (implementationId == kServiceNameComponentImplementation) {
    auto* servant = new ServiceNameComponent_i(launch, serviceNames_);
    servant->_add_ref();
    launched.reference = activate(poa_, servant, id);
    servant->started(id.in(), launched.reference);
    terminator = [servant] {
      servant->terminate();
      servant->_remove_ref();
    };
  } else {
    throw std::invalid_argument("no waveform component implements " + implementationId);
  }
  std::lock_guard<std::mutex> guard(mutex_);
  terminators_[launched.processId] = std::move(terminator);
  return launched;
}

bool WaveformComponents::terminate(CORBA::ULong processId) {
  std::function<void()> terminator;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = terminators_.find(processId);
    if (it == terminators_.end()) return false;
    terminator = std::move(it->second);
    terminators_.erase(it);
  }
  terminator();
  return true;
}

bool WaveformComponents::running(CORBA::ULong processId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return terminators_.count(processId) != 0;
}

}  // namespace simradio::waveform
