#pragma once
// The DomainManager's applications: installApplication and uninstallApplication, the
// applicationFactories and applications attributes, and the service connections that follow
// registrations. Profiles are read and checked at installation (ApplicationProfileLoader) and
// kept, so that a factory creates without its files and an application outlives its factory's
// uninstallation. Records and events of installation are the DomainManager's own, written
// through its log writer and event source.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "ServantLifetime.h"
#include "applications/ApplicationContext.h"
#include "applications/ApplicationFactory_i.h"
#include "applications/Application_i.h"
#include "events/DomainEvents.h"
#include "log/LogWriter.h"

namespace simradio {

class ApplicationRegistry {
 public:
  ApplicationRegistry(ApplicationContext context, LogWriter& domainLog, DomainEvents& domainEvents);
  // Releases the applications still running and deactivates the factories, quietly.
  ~ApplicationRegistry();
  ApplicationRegistry(const ApplicationRegistry&) = delete;
  ApplicationRegistry& operator=(const ApplicationRegistry&) = delete;

  // The DomainManager's operations, with their exceptions.
  void install(const std::string& profileFileName);
  void uninstall(const std::string& applicationId);
  CF::DomainManager::ApplicationFactorySequence* factories() const;
  CF::DomainManager::ApplicationSequence* applications() const;

  // Connect and disconnect the applications' connections to a domain service of that name.
  void serviceRegistered(const std::string& name, CORBA::Object_ptr service);
  void serviceUnregistered(const std::string& name);

  // What a restart keeps: the profiles installed, in installation order; restore installs them
  // again, quietly, dropping those whose files are gone.
  std::vector<std::string> installedProfiles() const;
  std::vector<std::string> applicationIds() const;
  void restore(const std::vector<std::string>& profileFileNames);
  // Back to the start state: no application, no factory, no record, no event.
  void reset();

  const ApplicationContext& context() const { return context_; }

 private:
  CF::ApplicationFactory_ptr add(std::shared_ptr<const ApplicationProfile> profile);
  // Shared, so that a call made outside the lock keeps the application whole.
  using Running = std::shared_ptr<sca::ActiveServant<Application_i>>;

  void adopt(sca::ActiveServant<Application_i> application);
  void released(const std::string& applicationId, bool endObject);

  ApplicationContext context_;
  LogWriter& log_;
  DomainEvents& events_;
  mutable std::mutex mutex_;
  std::vector<sca::ActiveServant<ApplicationFactory_i>> factories_;
  std::vector<Running> applications_;
  // What the list shows apart from what is installed or running (faults): factories listed only
  // from a time on, uninstalled factories listed, and answering, until a time, released applications' references.
  std::map<std::string, std::chrono::steady_clock::time_point> listedFrom_;
  std::vector<std::pair<sca::ActiveServant<ApplicationFactory_i>,
                        std::chrono::steady_clock::time_point>>
      listedUntil_;
  std::vector<CF::Application_var> releasedListed_;
};

}  // namespace simradio
