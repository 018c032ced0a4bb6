#pragma once
// The pseudo waveform's Resource, made by its ResourceFactory. Its uses port connects it to the
// assembly controller, through which the station reads and sets its properties; its provides port
// takes the pseudo device's string messages.
#include <memory>
#include <mutex>
#include <string>

#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "ServantLifetime.h"
#include "common/ResourceOperations.h"
#include "waveform/PropertyStore.h"
#include "waveform/ReportRoute.h"
#include "waveform/StringConsumer_i.h"
#include "waveform/UsesPort_i.h"

namespace simradio::waveform {

class AssemblyController_i;

class Resource_i : public POA_PseudoWaveform::Resource, public ResourceOperations {
 public:
  // Its two ports are active in `poa` from here on; its properties are those of its PRF.
  Resource_i(PortableServer::POA_ptr poa, std::string identifier, const PropertyFile& properties,
             std::shared_ptr<ReportRoute> route);

  // Where it is active; its release ends that object and its ports'.
  void activated(const sca::Activation& self);
  // Release by the factory (releaseResource) or at process end; no-op once released.
  void release();
  bool released() const;

  void initialize() override;
  void releaseObject() override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  CORBA::Object_ptr getPort(const char* name) override;
  // The tests of its PRF.
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;

 private:
  void controllerConnected(CORBA::Object_ptr connection);
  void controllerDisconnected();
  void refreshStatus();
  void publishShutdownReport();
  PsuedoOperationMode::EPseudoOperationMode mode() const;
  void endObjects();

  PortableServer::POA_var poa_;
  std::shared_ptr<ReportRoute> route_;
  const PropertyFile properties_;  // shown to the controller that answers them as its own
  PropertyStore store_;
  // Kept: their objects end with the Resource's, and the Resource still counts connections.
  sca::ActiveServant<UsesPort_i> controllerPort_;
  sca::ActiveServant<StringConsumer_i> stringPort_;
  sca::Activation self_;

  mutable std::mutex mutex_;
  std::string createLog_;
  unsigned initializeCalls_ = 0;
  bool configured_ = false;
  bool stringPortFetched_ = false;
  CORBA::Object_var controller_;  // the assembly controller it is linked to, while linked
  bool released_ = false;
};

}  // namespace simradio::waveform
