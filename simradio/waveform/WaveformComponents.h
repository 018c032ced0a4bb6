#pragma once
// How the radio's application factory starts the waveform components it deploys: one call per
// component, by the implementation id of its SPD, with the execute parameters a device would hand
// a new process. Each component runs as servants of this process, under a process id of its own;
// terminating that id is what killing the process would be.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "CF.hh"
#include "common/PropertyFile.h"

namespace simradio::waveform {

class WaveformComponents {
 public:
  // The name under which a service object is registered in the domain, "" for none.
  using ServiceNameLookup = std::function<std::string(CORBA::Object_ptr service)>;

  struct Launched {
    CORBA::Object_var reference;
    CORBA::ULong processId = 0;
  };

  WaveformComponents(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa,
                     ServiceNameLookup serviceNames = nullptr);
  // Terminates every component still running.
  ~WaveformComponents();
  WaveformComponents(const WaveformComponents&) = delete;
  WaveformComponents& operator=(const WaveformComponents&) = delete;

  static bool implements(const std::string& implementationId);
  // Starts the component; throws std::invalid_argument for an implementation id it does not have.
  // The component binds itself under NAME_BINDING in the context of NAMING_CONTEXT_IOR, and has
  // the properties its PRF declares; a resource factory makes resources with `madeProperties`.
  Launched launch(const std::string& implementationId, const CF::Properties& execParams,
                  const PropertyFile& properties, const PropertyFile& madeProperties = {});
  // Ends the component's process: unbinds, releases what it holds and deactivates it. False for a
  // process id that is not running.
  bool terminate(CORBA::ULong processId);
  bool running(CORBA::ULong processId) const;

 private:
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  ServiceNameLookup serviceNames_;
  mutable std::mutex mutex_;
  std::map<CORBA::ULong, std::function<void()>> terminators_;
};

}  // namespace simradio::waveform
