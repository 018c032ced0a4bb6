/*
 * Runs waveform components as servants inside this process and keeps, for each process id, a
 * function that ends the component. A launch picks the class by implementation id, activates the
 * servant through run and stores the resulting terminator. Both terminate and the destructor take
 * terminators out of the map under the mutex but call them after releasing it.
 */
#include "waveform/WaveformComponents.h"

#include <atomic>
#include <stdexcept>

#include "ServantLifetime.h"
#include "common/ServedObjects.h"
#include "waveform/AssemblyController_i.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/ResourceFactory_i.h"
#include "waveform/ResourceWaveformComponent_i.h"
#include "waveform/ServiceNameComponent_i.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

namespace {

CORBA::ULong nextProcessId() {
  // Well above the radio's own pid range in tests, and unique for the life of the radio.
  static std::atomic<CORBA::ULong> next{40000};
  // The post-increment is atomic, so concurrent launches get different ids: 40000, then 40001.
  return next++;
}

// Activates the component (told where it is active, it binds its name) and answers how its
// process ends. The terminator keeps the servant: a component that released itself is still
// terminated.
template <class Component>
std::function<void()> run(PortableServer::POA_ptr poa, Component* made,
                          CORBA::Object_var& reference) {
  // std::function needs a copyable callable, so the terminator shares the ActiveServant through a
  // shared_ptr and keeps it in being until the last copy of the terminator is gone.
  auto component = std::make_shared<sca::ActiveServant<Component>>(serve(poa, made));
  component->keep();
  reference = component->reference();
  return [component] { (*component)->terminate(); };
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
    // After the swap running answers false for each of these ids; the loop below then ends them in
    // ascending process id.
    all.swap(terminators_);
  }
  for (auto& entry : all) entry.second();
}

// Must list the same ids as the branches of launch: an id added only here would be answered true
// and then make launch throw.
bool WaveformComponents::implements(const std::string& implementationId) {
  return implementationId == kAssemblyControllerImplementation ||
         implementationId == kResourceFactoryImplementation ||
         implementationId == kServiceNameComponentImplementation ||
         implementationId == kResourceWaveformComponentImplementation;
}

WaveformComponents::Launched WaveformComponents::launch(const std::string& implementationId,
                                                        const CF::Properties& execParams,
                                                        const PropertyFile& properties,
                                                        const PropertyFile& madeProperties) {
  Launched launched;
  // Taken before the implementation id is checked, so a refused launch uses up a number but stores
  // nothing.
  launched.processId = nextProcessId();
  ComponentLaunch launch =
      ComponentLaunch::fromExecParams(orb_, poa_, launched.processId, execParams);
  launch.properties = properties;
  launch.madeProperties = madeProperties;
  std::function<void()> terminator;
  if (implementationId == kAssemblyControllerImplementation) {
    terminator = run(poa_, new AssemblyController_i(launch), launched.reference);
  } else if (implementationId == kResourceFactoryImplementation) {
    terminator = run(poa_, new ResourceFactory_i(launch), launched.reference);
  } else if (implementationId == kServiceNameComponentImplementation) {
    terminator = run(poa_, new ServiceNameComponent_i(launch, serviceNames_), launched.reference);
  } else if (implementationId == kResourceWaveformComponentImplementation) {
    terminator = run(poa_, new ResourceWaveformComponent_i(launch), launched.reference);
  } else {
    throw std::invalid_argument("no waveform component implements " + implementationId);
  }
  // Until the terminator is stored, running answers false and terminate finds nothing for this id.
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
    // Whoever takes the entry out owns the terminator, so a second terminate of the same id, even
    // a concurrent one, answers false. Calling it unlocked lets a component's shutdown reach this
    // class again without deadlocking on mutex_.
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
