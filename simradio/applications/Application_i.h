#pragma once
// A created application. Its attributes describe what its create deployed; configure, query,
// runTest, start and stop go to its assembly controller at call time and its exceptions come
// back unchanged; initialize is the factory's business and is not passed on; getPort serves only
// the SAD's external ports. releaseObject undoes the deployment, writes its log record as the
// application (filtered by the assembly controller's PRODUCER_LOG_LEVEL), announces the removal
// on the domain's channel and deactivates the application.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "CF.hh"
#include "applications/ApplicationContext.h"
#include "ServantLifetime.h"
#include "applications/ApplicationProfile.h"
#include "applications/DeployedApplication.h"
#include "common/ResourceOperations.h"
#include "log/LogWriter.h"

namespace simradio {

class Application_i : public POA_CF::Application, public ResourceOperations {
 public:
  // Called by its release, inside the release call: the registry drops the application, and ends
  // its object when `endObject`.
  using Released = std::function<void(const std::string& identifier, bool endObject)>;

  Application_i(const ApplicationContext& context,
                std::shared_ptr<const ApplicationProfile> profile, DeployedApplication deployed,
                Released released);

  void activated(const sca::Activation& self);
  const std::string& id() const { return resourceIdentifier(); }
  CF::Application_ptr reference() const;

  // A domain service registered or unregistered under a name the application connects to.
  void serviceRegistered(const std::string& name, CORBA::Object_ptr service);
  void serviceUnregistered(const std::string& name);
  // The radio goes back to its start state: release without a log record or event; the registry
  // ends the object.
  void discard();

  // CF::Application
  CF::Application::ComponentElementSequence* componentNamingContexts() override;
  CF::Application::ComponentProcessIdSequence* componentProcessIds() override;
  CF::DeviceAssignmentSequence* componentDevices() override;
  CF::Application::ComponentElementSequence* componentImplementations() override;
  char* profile() override;
  char* name() override;
  char* identifier() override;
  // CF::Resource (its identifier is the deployment's)
  void start() override;
  void stop() override;
  // CF::LifeCycle
  void initialize() override;
  void releaseObject() override;
  // CF::TestableObject, CF::PropertySet, CF::PortSupplier
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  CORBA::Object_ptr getPort(const char* name) override;

  PortableServer::POA_ptr _default_POA() override;

 private:
  CF::Resource_ptr controller() const;
  void refuseWhileStopped() const;
  // A call to the assembly controller, whose user exceptions come back unchanged.
  template <class Call>
  void passOn(Call&& call);
  bool takeForRelease(DeployedApplication& work);
  // The device componentDevices names for the components the application runs under the faults
  // that misplace them; "" when none is on (or none fits).
  std::string misplacedDevice();

  const ApplicationContext& context_;
  const std::shared_ptr<const ApplicationProfile> profile_;
  const std::string name_;
  Released released_;
  LogWriter log_;

  mutable std::mutex mutex_;
  DeployedApplication deployed_;
  CF::Application_var self_;
  bool releasing_ = false;
  bool stopped_ = false;
};

}  // namespace simradio
