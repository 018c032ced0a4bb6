#pragma once
// Creates an application from its installed profile, the way the ApplicationFactory's create
// must: checks the request, places each component (a host collocation on one device) on a
// registered device that is enabled, unlocked and grants the implementation's dependencies,
// allocates the capacities of the devices the components use, starts the components (the
// radio's own pseudo components inside the radio, others loaded onto and executed by their
// device), initializes and configures them, has resource factories make theirs, and makes the
// SAD's connections. A failure undoes what was made and raises CreateApplicationError. Release
// undoes a deployment the same way.
#include <optional>
#include <string>
#include <vector>

#include "CF.hh"
#include "applications/ApplicationContext.h"
#include "applications/ApplicationProfile.h"
#include "applications/DeployedApplication.h"

namespace simradio {

class ApplicationDeployer {
 public:
  ApplicationDeployer(const ApplicationContext& context, const ApplicationProfile& profile);

  // Raises CreateApplicationRequestError, InvalidInitConfiguration or CreateApplicationError.
  DeployedApplication deploy(const std::string& name, const std::string& identifier,
                             const CF::Properties& initConfiguration,
                             const CF::DeviceAssignmentSequence& assignments);

  // Disconnects, releases the components, ends their processes, unloads their files and gives
  // the capacities back. Returns the messages of a ReleaseError the assembly controller raised,
  // nothing when it raised none.
  std::optional<std::vector<std::string>> release(DeployedApplication& deployed);

 private:
  void checkAssignments(const CF::DeviceAssignmentSequence& assignments,
                        const std::vector<DomainDevice>& devices);
  void checkInitConfiguration(const CF::Properties& initConfiguration);
  void place(DeployedApplication& app, const CF::DeviceAssignmentSequence& assignments,
             const std::vector<DomainDevice>& devices);
  void useDevices(DeployedApplication& app, const std::vector<DomainDevice>& devices);
  void start(DeployedApplication& app, DeployedComponent& component);
  void configure(DeployedApplication& app, const CF::Properties& initConfiguration);
  void makeResources(DeployedApplication& app);
  void connect(DeployedApplication& app);
  CORBA::Object_ptr providerOf(const DeployedApplication& app, const SoftwareAssembly::PortEnd& end,
                               std::string& serviceName);
  // The number of objects the domain offers under the service name.
  std::size_t servicesNamed(const std::string& name) const;
  CF::Port_ptr usesPortOf(const DeployedApplication& app, const SoftwareAssembly::PortEnd& end);
  CF::Device_ptr deviceFor(const DeployedApplication& app, const SoftwareAssembly::PortEnd& end);
  const SoftwarePackage::Implementation* implementationOf(
      const SoftwareAssembly::Instantiation& inst, const std::string& implementationId) const;
  CF::Properties typedProperties(
      const SoftwareAssembly::Instantiation& inst, const std::string& implementationId,
      const std::vector<std::pair<std::string, std::string>>& refs) const;
  [[noreturn]] void fail(DeployedApplication& app, CF::ErrorNumberType number,
                         const std::string& text);
  // No device can run a component: fail with CF_ENODEV.
  [[noreturn]] void failPlacement(DeployedApplication& app, const std::string& text);

  const ApplicationContext& context_;
  const ApplicationProfile& profile_;
};

}  // namespace simradio
