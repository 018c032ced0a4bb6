#include "applications/ApplicationRegistry.h"

#include "applications/ApplicationProfileLoader.h"
#include "applications/ProfileProblem.h"
#include "common/Faults.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;

bool isDtd(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".dtd") == 0;
}

}  // namespace

ApplicationRegistry::ApplicationRegistry(ApplicationContext context, LogWriter& domainLog,
                                         DomainEvents& domainEvents)
    : context_(std::move(context)), log_(domainLog), events_(domainEvents) {}

ApplicationRegistry::~ApplicationRegistry() { reset(); }

CF::ApplicationFactory_ptr ApplicationRegistry::add(
    std::shared_ptr<const ApplicationProfile> profile) {
  PortableServer::Servant_var<ApplicationFactory_i> factory = new ApplicationFactory_i(
      context_, std::move(profile), [this](Application_i* application) { adopt(application); },
      [this](const std::string& id) { released(id); });
  CF::ApplicationFactory_var reference = factory->activate();
  factories_.push_back(factory);
  return reference._retn();
}

void ApplicationRegistry::install(const std::string& profileFileName) {
  if (profileFileName.empty() || profileFileName[0] != '/') {
    if (Faults::on("installNonAbsoluteIgnored")) return;
    const std::string text =
        "installApplication::invalid file is " + profileFileName + " (not an absolute path)";
    log_.write(kFailureAlarm, text);
    throw CF::InvalidFileName(CF::CF_EINVAL, text.c_str());
  }
  auto profile = std::make_shared<ApplicationProfile>();
  try {
    CF::FileSystem_var files = CF::FileSystem::_narrow(context_.fileManager);
    *profile = ApplicationProfileLoader(files, !Faults::on("installDtdIgnored"),
                                        !Faults::on("installCodeFileUnchecked"))
                   .load(profileFileName);
  } catch (const ProfileProblem& found) {
    ProfileProblem problem = found;
    if (problem.kind == ProfileProblem::MissingFile &&
        Faults::on("installMissingDtdAsInvalidProfile") && isDtd(problem.file))
      problem.kind = ProfileProblem::InvalidProfile;
    if (problem.kind == ProfileProblem::InvalidProfile &&
        Faults::on("invalidProfileAsInstallationError"))
      problem.kind = ProfileProblem::Unreadable;
    switch (problem.kind) {
      case ProfileProblem::MissingFile: {
        const std::string text = "installApplication::invalid file is " + problem.file +
                                 " (needed by " + profileFileName + ": " + problem.what() + ")";
        log_.write(kFailureAlarm, text);
        throw CF::InvalidFileName(CF::CF_ENOENT, text.c_str());
      }
      case ProfileProblem::InvalidProfile:
        log_.write(
            kFailureAlarm,
            "installApplication::invalid Profile is " + problem.file +
                (problem.element.empty() ? std::string() : " at element " + problem.element) +
                ": " + problem.what() + " (installing " + profileFileName + ")");
        throw CF::InvalidProfile();
      case ProfileProblem::Unreadable: {
        const std::string text =
            "installApplication: cannot read " + problem.file + " (" + problem.what() + ")";
        log_.write(kFailureAlarm, text);
        throw CF::DomainManager::ApplicationInstallationError(CF::CF_EIO, text.c_str());
      }
    }
  }

  const SoftwareAssembly& assembly = profile->assembly;
  CF::ApplicationFactory_var reference;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (const auto& factory : factories_) {
      if (factory->id() != assembly.id) continue;
      if (Faults::on("reinstallIgnored")) return;
      const std::string text = "installApplication: the application " + assembly.name + " (" +
                               assembly.id + ") is already installed from " +
                               factory->applicationProfile().sadPath;
      log_.write(kFailureAlarm, text);
      if (Faults::on("reinstallInstallationError"))
        throw CF::DomainManager::ApplicationInstallationError(CF::CF_EEXIST, text.c_str());
      throw CF::DomainManager::ApplicationAlreadyInstalled();
    }
    reference = add(profile);
  }
  log_.write(kAdministrativeEvent, "installApplication: successfully installed the application " +
                                       assembly.name + " (" + assembly.id + ") from " +
                                       profileFileName);
  events_.added(assembly.id, assembly.name, reference, StandardEvent::APPLICATION_FACTORY);
}

void ApplicationRegistry::uninstall(const std::string& applicationId) {
  PortableServer::Servant_var<ApplicationFactory_i> factory;
  const bool keepListed = Faults::on("uninstalledFactoryListed");
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = factories_.begin(); it != factories_.end(); ++it) {
      if ((*it)->id() != applicationId) continue;
      factory = *it;
      if (!keepListed) factories_.erase(it);
      break;
    }
  }
  if (!factory.in()) {
    log_.write(kFailureAlarm,
               "uninstallApplication: no application is installed as " + applicationId);
    throw CF::DomainManager::InvalidIdentifier();
  }
  // Applications it created keep running: they hold their own copy of the profile.
  if (!keepListed) factory->deactivate();
  const std::string name = factory->applicationProfile().assembly.name;
  log_.write(kAdministrativeEvent, "uninstallApplication: uninstalled the application " + name +
                                       " (" + applicationId + ")");
  events_.removed(applicationId, name, StandardEvent::APPLICATION_FACTORY);
  if (Faults::on("uninstallRaisesAfterRemoving")) {
    const std::string text = "uninstallApplication: could not uninstall " + applicationId;
    log_.write(kFailureAlarm, text);
    throw CF::DomainManager::ApplicationUninstallationError(CF::CF_EIO, text.c_str());
  }
}

CF::DomainManager::ApplicationFactorySequence* ApplicationRegistry::factories() const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::DomainManager::ApplicationFactorySequence;
  out->length(static_cast<CORBA::ULong>(factories_.size()));
  for (CORBA::ULong i = 0; i < out->length(); ++i) (*out)[i] = factories_[i]->reference();
  return out;
}

CF::DomainManager::ApplicationSequence* ApplicationRegistry::applications() const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::DomainManager::ApplicationSequence;
  out->length(static_cast<CORBA::ULong>(applications_.size()));
  for (CORBA::ULong i = 0; i < out->length(); ++i) (*out)[i] = applications_[i]->reference();
  return out;
}

void ApplicationRegistry::adopt(Application_i* application) {
  application->_add_ref();
  std::lock_guard<std::mutex> guard(mutex_);
  applications_.emplace_back(application);
}

void ApplicationRegistry::released(const std::string& applicationId) {
  PortableServer::Servant_var<Application_i> gone;
  std::lock_guard<std::mutex> guard(mutex_);
  for (auto it = applications_.begin(); it != applications_.end(); ++it) {
    if ((*it)->id() != applicationId) continue;
    gone = *it;  // let go after the lock, with the last reference
    applications_.erase(it);
    return;
  }
}

void ApplicationRegistry::serviceRegistered(const std::string& name, CORBA::Object_ptr service) {
  std::vector<PortableServer::Servant_var<Application_i>> running;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    running = applications_;
  }
  for (auto& application : running) application->serviceRegistered(name, service);
}

void ApplicationRegistry::serviceUnregistered(const std::string& name) {
  std::vector<PortableServer::Servant_var<Application_i>> running;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    running = applications_;
  }
  for (auto& application : running) application->serviceUnregistered(name);
}

std::vector<std::string> ApplicationRegistry::installedProfiles() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  for (const auto& factory : factories_) out.push_back(factory->applicationProfile().sadPath);
  return out;
}

void ApplicationRegistry::restore(const std::vector<std::string>& profileFileNames) {
  CF::FileSystem_var files = CF::FileSystem::_narrow(context_.fileManager);
  for (const auto& path : profileFileNames) {
    try {
      auto profile =
          std::make_shared<ApplicationProfile>(ApplicationProfileLoader(files, true).load(path));
      std::lock_guard<std::mutex> guard(mutex_);
      bool installed = false;
      for (const auto& factory : factories_)
        installed = installed || factory->id() == profile->assembly.id;
      if (!installed) CF::ApplicationFactory_var reference = add(profile);
    } catch (const ProfileProblem&) {
      // Its files went with a file system the restart did not keep.
    }
  }
}

void ApplicationRegistry::reset() {
  std::vector<PortableServer::Servant_var<Application_i>> running;
  std::vector<PortableServer::Servant_var<ApplicationFactory_i>> installed;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    running.swap(applications_);
    installed.swap(factories_);
  }
  for (auto& application : running) application->discard();
  for (auto& factory : installed) factory->deactivate();
}

}  // namespace simradio
