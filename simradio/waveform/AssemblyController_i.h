#pragma once
// The pseudo waveform's assembly controller. It counts every call it receives (one counter per
// operation, one for the exceptions it raises, one for calls that carry exactly the arguments the
// station sends), obeys the operation modes, answers the Resource's properties through itself,
// and reports what it observed of its own creation and release.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "ServantLifetime.h"
#include "common/ResourceOperations.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/NameBinding.h"
#include "waveform/PropertyStore.h"
#include "waveform/ShutdownReportHub.h"
#include "waveform/UsesPort_i.h"

namespace simradio::waveform {

class AssemblyController_i : public POA_PseudoWaveform::AssemblyController,
                             public ResourceOperations {
 public:
  explicit AssemblyController_i(const ComponentLaunch& launch);
  ~AssemblyController_i() override;

  // The ids of what clients connected to the controllers not released and did not disconnect, as
  // the radio's holdings show them.
  static std::vector<std::string> clientConnections();

  // Where it is active: binds the component's name; its release ends that object.
  void activated(const sca::Activation& self);
  // Process end: unbinds and deactivates, unless releaseObject already did.
  void terminate();

  // A Resource of this waveform connected its controller port to this controller; from then on the
  // controller answers the properties of the Resource's PRF as its own.
  std::shared_ptr<ShutdownReportHub> attachResource(CF::Resource_ptr resource,
                                                    const PropertyFile& properties);
  void detachResource();

  // CF::Resource (its identifier is the launch's)
  char* identifier() override;
  void start() override;
  void stop() override;
  // CF::LifeCycle
  void initialize() override;
  void releaseObject() override;
  // CF::TestableObject
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;
  // CF::PropertySet
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  // CF::PortSupplier
  CORBA::Object_ptr getPort(const char* name) override;
  // CF::Port: the controller's own port carries the shutdown reports to string consumers.
  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override;
  void disconnectPort(const char* connectionId) override;

 private:
  PsuedoOperationMode::EPseudoOperationMode mode() const;
  template <class E>
  [[noreturn]] void raise(const E& exception);
  // What it raises for properties it does not know.
  static CF::UnknownProperties unknownProperties(const CF::Properties& unknown);
  void refreshCreateReport();
  void publishShutdownReport();
  bool queryReadsOnlyStatus(const CF::Properties& properties) const;
  std::shared_ptr<const PropertyStore> resourceDefinitions() const;
  void note(const std::string& line);
  // A reference to a port object of this controller's that has already ended.
  CORBA::Object_ptr goneUsesPort() const;

  const ComponentLaunch launch_;
  PropertyStore store_;
  std::shared_ptr<ShutdownReportHub> hub_;
  // PW_ASSEMBLYCONTROLLER_USES_PORT: takes assembly controllers, this one through the SAD.
  sca::ActiveServant<UsesPort_i> usesPort_;
  NameBinding binding_;
  sca::Activation self_;

  mutable std::mutex mutex_;
  CF::Resource_var resource_;
  std::shared_ptr<const PropertyStore> resourceDefinitions_;  // the attached Resource's
  std::string createLog_;
  bool bound_ = false;
  unsigned initializeCalls_ = 0;
  bool initConfigured_ = false;
  bool initializedBeforeConfigure_ = false;
  bool startedDuringCreate_ = false;
  bool providesPortFetched_ = false;
  bool resourceAttached_ = false;
  bool initializedBeforeAttach_ = false;
  bool resourceDetached_ = false;
  bool released_ = false;
  std::set<std::string> clientIds_;  // connections made by clients, not by the radio itself
};

}  // namespace simradio::waveform
