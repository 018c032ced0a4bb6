#pragma once
// The pseudo waveform's ResourceFactory. It makes the waveform's one Resource (a second create
// under the same id hands back the same Resource and counts one more user), releases it when its
// last user is gone, and reports its own creation and shutdown.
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
  void releaseMadeResource();

  const ComponentLaunch launch_;
  PropertyStore store_;
  NameBinding binding_;
  std::shared_ptr<ReportRoute> route_;
  sca::Activation self_;

  // The Resource it made last, kept: it is still released after it ended itself. Shared, so that
  // a call made outside the lock keeps it whole.
  using Made = std::shared_ptr<sca::ActiveServant<Resource_i>>;

  mutable std::mutex mutex_;
  Made resource_;
  std::string madeUnder_;  // the resource id of the last create that made a Resource
  unsigned users_ = 0;
  unsigned created_ = 0;
  unsigned released_ = 0;
  bool createdUnderOwnId_ = false;
  bool bound_ = false;
  bool shutDown_ = false;
  bool terminated_ = false;
  std::string createLog_;
};

}  // namespace simradio::waveform
