#pragma once
// The pseudo waveform's ResourceFactory. It makes the waveform's Resource under the ids it is
// asked for (a second create under the same id hands back the same Resource and counts one more
// user), releases each when its last user is gone, and reports its own creation and shutdown.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "PseudoWaveform.hh"
#include "ServantLifetime.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/NameBinding.h"
#include "waveform/PropertyStore.h"
#include "waveform/ReportRoute.h"

namespace simradio::waveform {

class Resource_i;

class ResourceFactory_i : public POA_PseudoWaveform::ResourceFactory {
 public:
  explicit ResourceFactory_i(const ComponentLaunch& launch);

  // Where it is active: binds the component's name; terminate ends that object.
  void activated(const sca::Activation& self);
  // Process end: releases what it made, unbinds and deactivates.
  void terminate();

  char* identifier() override;
  CF::Resource_ptr createResource(const char* resourceId,
                                  const CF::Properties& qualifiers) override;
  void releaseResource(const char* resourceId) override;
  void shutdown() override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;

 private:
  void refreshCreateReport();
  void releaseMadeResources();

  const ComponentLaunch launch_;
  PropertyStore store_;
  NameBinding binding_;
  std::shared_ptr<ReportRoute> route_;
  sca::Activation self_;

  // The Resources it made, by the id they were made under, each with its users. A Resource that
  // ended itself is still released when its last user is gone. Shared, so that a call made outside
  // the lock keeps it whole.
  using Made = std::shared_ptr<sca::ActiveServant<Resource_i>>;
  struct Entry {
    Made resource;
    unsigned users = 0;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry> made_;
  unsigned created_ = 0;
  unsigned released_ = 0;
  bool createdUnderOwnId_ = false;
  bool bound_ = false;
  bool shutDown_ = false;
  bool terminated_ = false;
  std::string createLog_;
};

}  // namespace simradio::waveform
