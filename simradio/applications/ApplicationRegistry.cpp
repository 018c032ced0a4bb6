/*
 * Keeps the installed factories and the running applications in lists guarded by one mutex.
 * install reads and checks the profile before it takes the lock, then adds a factory; what that
 * factory creates comes back through adopt, and an application's end comes back through released.
 * Calls that connect, disconnect or end applications run on copied or swapped-out lists after the
 * mutex is let go, because they may lead back into the registry and the mutex is not recursive.
 * Faults switch single steps from the normal behaviour to a deviating one.
 */
#include "applications/ApplicationRegistry.h"

#include "applications/ApplicationProfileLoader.h"
#include "applications/ProfileProblem.h"
#include "common/BestEffort.h"

#include "common/Faults.h"
#include "common/Lateness.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
// How long the list lags behind an installation or uninstallation under the faults that show it.
const std::chrono::milliseconds kListLag{300};

// The size test keeps size() - 4 from wrapping below zero on short paths. For "radio.dtd", 9
// characters long, the comparison starts at position 5 and matches; "dtd" is refused by its
// length. The match is case-sensitive.
bool isDtd(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".dtd") == 0;
}

}  // namespace

ApplicationRegistry::ApplicationRegistry(ApplicationContext context, LogWriter& domainLog,
                                         DomainEvents& domainEvents)
    : context_(std::move(context)), log_(domainLog), events_(domainEvents) {
  // The callback holds this and takes mutex_, so it must not be called while the registry holds
  // the lock. The factories keep a reference to context_, so the context must stay in place for as
  // long as they live.
  context_.installedSads = [this] { return installedProfiles(); };
}

// Runs while the members are still whole, so applications and factories end before the context and
// mutex they use are destroyed.
ApplicationRegistry::~ApplicationRegistry() { reset(); }

// The caller must hold mutex_, as install and restore do. The two callbacks take the mutex
// themselves, so they may run only after the caller has let it go. The caller owns the returned
// reference and has to release it.
CF::ApplicationFactory_ptr ApplicationRegistry::add(
    std::shared_ptr<const ApplicationProfile> profile) {
  sca::ActiveServant<ApplicationFactory_i> factory = serve(
      context_.poa.in(),
      new ApplicationFactory_i(
          context_, std::move(profile),
          [this](sca::ActiveServant<Application_i> application) { adopt(std::move(application)); },
          [this](const std::string& id, bool endObject) { released(id, endObject); }));
  // Taken before the move below, which leaves the local factory without its servant.
  CF::ApplicationFactory_var reference = factory.reference<CF::ApplicationFactory>();
  factories_.push_back(std::move(factory));
  return reference._retn();
}

void ApplicationRegistry::install(const std::string& profileFileName) {
  // Under this fault the installation is refused whatever the path is, before the path is looked
  // at.
  if (Faults::on(fault::kInstallAbsoluteRefused)) {
    const std::string text = "installApplication::invalid file is " + profileFileName;
    log_.write(kFailureAlarm, text);
    throw CF::InvalidFileName(CF::CF_EINVAL, text.c_str());
  }
  if (profileFileName.empty() || profileFileName[0] != '/') {
    if (Faults::on(fault::kInstallNonAbsoluteIgnored)) return;
    const std::string text =
        "installApplication::invalid file is " + profileFileName + " (not an absolute path)";
    log_.write(kFailureAlarm, text);
    if (Faults::on(fault::kNonAbsoluteAsInstallationError))
      throw CF::DomainManager::ApplicationInstallationError(CF::CF_EINVAL, text.c_str());
    throw CF::InvalidFileName(CF::CF_EINVAL, text.c_str());
  }
  auto profile = std::make_shared<ApplicationProfile>();
  // Read here, like the loader's two options below, before ownReading suspends the faults for the
  // reading itself.
  const bool readsSadAlone = Faults::on(fault::kInstallReadsSadAlone);
  try {
    CF::FileSystem_var files = CF::FileSystem::_narrow(context_.fileManager);
    ApplicationProfileLoader loader(files, !Faults::on(fault::kInstallDtdIgnored),
                                    !Faults::on(fault::kInstallCodeFileUnchecked));
    // The radio reads the profile for itself: what its FileManager answers clients plays no part.
    const Faults::Suspended ownReading;
    try {
      *profile = loader.load(profileFileName);
    } catch (const ProfileProblem& found) {
      // The fallback applies only when the problem lies in a file other than the SAD. With a
      // missing SPD, found.file is the SPD and the SAD's assembly is read alone; with a broken SAD
      // the problem goes on to the outer handler, as does one thrown by loadAssembly.
      if (!readsSadAlone || found.file == profileFileName) throw;
      *profile = loader.loadAssembly(profileFileName);
    }
  } catch (const ProfileProblem& found) {
    // Copied because the faults below may change the kind. They apply in sequence: with both on, a
    // missing DTD goes from MissingFile to InvalidProfile and then to Unreadable, and ends as
    // ApplicationInstallationError.
    ProfileProblem problem = found;
    if (problem.kind == ProfileProblem::MissingFile &&
        Faults::on(fault::kInstallMissingDtdAsInvalidProfile) && isDtd(problem.file))
      problem.kind = ProfileProblem::InvalidProfile;
    if (problem.kind == ProfileProblem::InvalidProfile &&
        Faults::on(fault::kInvalidProfileAsInstallationError))
      problem.kind = ProfileProblem::Unreadable;
    switch (problem.kind) {
      case ProfileProblem::MissingFile: {
        const std::string text = "installApplication::invalid file is " + problem.file +
                                 " (needed by " + profileFileName + ": " + problem.what() + ")";
        // Only the record loses the file's name under the fault; the exception still carries the
        // full text.
        log_.write(kFailureAlarm, Faults::on(fault::kMissingFileAlarmUnnamed)
                                      ? "installApplication::invalid file is among the files " +
                                            profileFileName + " needs"
                                      : text);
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

  // Refers into the shared profile. The local pointer keeps it alive past add, so the record and
  // the event below can still use it.
  const SoftwareAssembly& assembly = profile->assembly;
  CF::ApplicationFactory_var reference;
  {
    // The search and the add share one lock, so two clients installing the same application at
    // once cannot both find it absent. The slow reading of files is done before and holds nobody
    // up.
    std::lock_guard<std::mutex> guard(mutex_);
    for (const auto& factory : factories_) {
      if (factory->id() != assembly.id) continue;
      if (Faults::on(fault::kReinstallIgnored)) return;
      const std::string text = "installApplication: the application " + assembly.name + " (" +
                               assembly.id + ") is already installed from " +
                               factory->applicationProfile().sadPath;
      log_.write(kFailureAlarm, text);
      if (Faults::on(fault::kReinstallInstallationError))
        throw CF::DomainManager::ApplicationInstallationError(CF::CF_EEXIST, text.c_str());
      throw CF::DomainManager::ApplicationAlreadyInstalled();
    }
    reference = add(profile);
    // The factory is active from now on; only its appearance in factories() is held back.
    if (Faults::on(fault::kFactoryListedLate))
      listedFrom_[assembly.id] = std::chrono::steady_clock::now() + late(kListLag);
  }
  log_.write(kAdministrativeEvent, "installApplication: successfully installed the application " +
                                       assembly.name + " (" + assembly.id + ") from " +
                                       profileFileName);
  // Sent after the lock is released and the record written, so whoever reacts to the event by
  // asking for the factories does not wait on this call.
  events_.added(assembly.id, assembly.name, reference, StandardEvent::APPLICATION_FACTORY);
}

void ApplicationRegistry::uninstall(const std::string& applicationId) {
  // Receives the factory in the normal case, so that it is deactivated only after the mutex is let
  // go.
  sca::ActiveServant<ApplicationFactory_i> factory;
  const bool keepListed = Faults::on(fault::kUninstalledFactoryListed);
  bool found = false;
  std::string name;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = factories_.begin(); it != factories_.end(); ++it) {
      if ((*it)->id() != applicationId) continue;
      found = true;
      name = (*it)->applicationProfile().assembly.name;
      // Three outcomes: a factory kept listed stays in factories_ untouched, one unlisted late
      // moves to listedUntil_ and goes on answering, and otherwise it moves to the local. The loop
      // must end after the erase, which invalidates the iterator.
      if (!keepListed && Faults::on(fault::kFactoryUnlistedLate)) {
        listedUntil_.emplace_back(std::move(*it),
                                  std::chrono::steady_clock::now() + late(kListLag));
        factories_.erase(it);
      } else if (!keepListed) {
        factory = std::move(*it);
        factories_.erase(it);
      }
      break;
    }
  }
  if (!found) {
    if (Faults::on(fault::kUninstallUnknownAccepted)) return;
    log_.write(kFailureAlarm,
               "uninstallApplication: no application is installed as " + applicationId);
    throw CF::DomainManager::InvalidIdentifier();
  }
  // Applications it created keep running: they hold their own copy of the profile. A factory
  // kept listed stays active.
  factory.deactivate();
  log_.write(kAdministrativeEvent, "uninstallApplication: uninstalled the application " + name +
                                       " (" + applicationId + ")");
  events_.removed(applicationId, name, StandardEvent::APPLICATION_FACTORY);
  // The error comes after the removal has been made, recorded and announced, so the client sees a
  // failure although the factory is gone from the list, unless another fault keeps it there.
  if (Faults::on(fault::kUninstallRaisesAfterRemoving)) {
    const std::string text = "uninstallApplication: could not uninstall " + applicationId;
    log_.write(kFailureAlarm, text);
    throw CF::DomainManager::ApplicationUninstallationError(CF::CF_EIO, text.c_str());
  }
}

CF::DomainManager::ApplicationFactorySequence* ApplicationRegistry::factories() const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::DomainManager::ApplicationFactorySequence;
  const auto now = std::chrono::steady_clock::now();
  // Assigning a _ptr to a sequence element hands over its ownership without duplicating it, so the
  // element releases the reference later.
  const auto append = [out](CF::ApplicationFactory_ptr factory) {
    out->length(out->length() + 1);
    (*out)[out->length() - 1] = factory;
  };
  for (const auto& factory : factories_) {
    // A factory without an entry is listed at once. The two limits meet the same way: at exactly
    // its time a late factory is already shown, and at exactly its time an uninstalled one is
    // already left out.
    const auto from = listedFrom_.find(factory->id());
    if (from == listedFrom_.end() || now >= from->second) append(factory->reference());
  }
  // Expired entries are skipped, not erased, since the method is const; reset takes them out and
  // deactivates them.
  for (const auto& [factory, until] : listedUntil_)
    if (now < until) append(factory->reference());
  return out;
}

CF::DomainManager::ApplicationSequence* ApplicationRegistry::applications() const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::DomainManager::ApplicationSequence;
  out->length(static_cast<CORBA::ULong>(applications_.size()));
  for (CORBA::ULong i = 0; i < out->length(); ++i) (*out)[i] = (*applications_[i])->reference();
  // Duplicated because the sequence element takes ownership while releasedListed_ keeps its own
  // reference for later calls.
  for (const auto& released : releasedListed_) {
    out->length(out->length() + 1);
    (*out)[out->length() - 1] = CF::Application::_duplicate(released.in());
  }
  return out;
}

void ApplicationRegistry::adopt(sca::ActiveServant<Application_i> application) {
  // Kept: a release ends the object while the registry may still be calling on the servant.
  application.keep();
  // From here the registry shares ownership, so a list copied for calls outside the lock keeps an
  // application alive even if it is released meanwhile.
  auto shared = std::make_shared<sca::ActiveServant<Application_i>>(std::move(application));
  std::lock_guard<std::mutex> guard(mutex_);
  applications_.push_back(std::move(shared));
}

// Takes the application out of the list under the lock and ends it afterwards without the lock.
void ApplicationRegistry::released(const std::string& applicationId, bool endObject) {
  Running gone;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = applications_.begin(); it != applications_.end(); ++it) {
      if ((**it)->id() != applicationId) continue;
      gone = std::move(*it);
      applications_.erase(it);
      break;
    }
  }
  // An id no longer listed is ignored, for instance when reset has already swapped the list out
  // and ends the application itself.
  if (!gone) return;
  if (Faults::on(fault::kReleasedAppStaysListed)) {
    // A second, separate lock, since the first ended with the search. The stored reference
    // outlasts the servant's entry and is shown by applications() until reset.
    std::lock_guard<std::mutex> guard(mutex_);
    releasedListed_.push_back((*gone)->reference());
  }
  if (Faults::on(fault::kDomainLogsApplicationRelease))
    log_.write(kAdministrativeEvent,
               "releaseObject: the application " + applicationId + " left the domain");
  // Inside the application's own release call: the POA lets it finish first.
  if (endObject)
    gone->deactivate();
  else
    gone->release();
}

void ApplicationRegistry::serviceRegistered(const std::string& name, CORBA::Object_ptr service) {
  std::vector<Running> running;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Copies the shared pointers, not the applications. The calls below then run without the lock,
    // so an application released in the middle of them can still reach released.
    running = applications_;
  }
  for (auto& application : running) (*application)->serviceRegistered(name, service);
}

void ApplicationRegistry::serviceUnregistered(const std::string& name) {
  std::vector<Running> running;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    running = applications_;
  }
  for (auto& application : running) (*application)->serviceUnregistered(name);
}

// Gives the paths in installation order, since factories are appended and erasing keeps the order
// of the rest. Factories waiting in listedUntil_ are left out: they are uninstalled already.
std::vector<std::string> ApplicationRegistry::installedProfiles() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  for (const auto& factory : factories_) out.push_back(factory->applicationProfile().sadPath);
  return out;
}

std::vector<std::string> ApplicationRegistry::applicationIds() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  for (const auto& application : applications_) out.push_back((*application)->id());
  return out;
}

void ApplicationRegistry::restore(const std::vector<std::string>& profileFileNames) {
  CF::FileSystem_var files = CF::FileSystem::_narrow(context_.fileManager);
  for (const auto& path : profileFileNames) {
    try {
      // Read before the lock is taken, with DTDs and code files checked whatever the installation
      // faults say.
      auto profile =
          std::make_shared<ApplicationProfile>(ApplicationProfileLoader(files, true).load(path));
      std::lock_guard<std::mutex> guard(mutex_);
      bool installed = false;
      for (const auto& factory : factories_)
        installed = installed || factory->id() == profile->assembly.id;
      // If two paths give the same assembly id, the first is kept and the second dropped without
      // an error. The _var is there to release the reference that add returns.
      if (!installed) CF::ApplicationFactory_var reference = add(profile);
    } catch (const ProfileProblem& e) {
      // Its files went with a file system the restart did not keep.
      reportTolerated("restoring the application installed from " + path, e.what());
    }
  }
}

// Empties the lists under the lock and ends their contents outside it, so a release that calls
// back meanwhile finds nothing listed instead of blocking.
void ApplicationRegistry::reset() {
  std::vector<Running> running;
  std::vector<sca::ActiveServant<ApplicationFactory_i>> installed;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    running.swap(applications_);
    installed.swap(factories_);
    listedFrom_.clear();
    // Factories uninstalled but listed for a while longer are still active, so they join those to
    // be deactivated.
    for (auto& entry : listedUntil_) installed.push_back(std::move(entry.first));
    listedUntil_.clear();
    releasedListed_.clear();
  }
  // Applications end before the factories, and each is discarded before its object is deactivated.
  for (auto& application : running) {
    (*application)->discard();
    application->deactivate();
  }
  for (auto& factory : installed) factory.deactivate();
}

}  // namespace simradio
