// The operations of DomainManagerInterface through which tests reach the domain's profile and the
// naming service.
#include <functional>
#include <limits>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "Core.h"
#include "wrappers/CreatedApplications.h"
#include "CosLwLog.hh"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/NamingServiceStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/LastRaised.h"
#include "Utils/ListedEntries.h"
#include "Utils/RefusedStep.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/ResultsPrintUtils.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "Utils/Wait.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kManagersList = "DomainManager's deviceManagers";

// A naming service nests contexts as deep as its users bind them, and may bind a context inside
// itself; the walk stops below this depth.
constexpr int kDeepestNamingLevel = 32;
// Bindings read from one context in one call, and the most calls that read one context's rest.
constexpr CORBA::ULong kBindingsPerCall = 100;
constexpr int kMostIteratorCalls = 1000;

uint32_t notInitialized(CResultsString& results) {
  results << CLogMsg::DBG << "DomainManagerInterface has not been initialized.\n";
  return Codes::kNotInitialized;
}

void appendBindings(CosNaming::BindingList& all, const CosNaming::BindingList& more) {
  const CORBA::ULong start = all.length();
  all.length(start + more.length());
  for (CORBA::ULong i = 0; i < more.length(); ++i) all[start + i] = more[i];
}

// Reads what the iterator holds after the first bindings of a list, then destroys the iterator so
// that the naming service can free it. False when the context held more than the walk reads.
bool drainIterator(CosNaming::BindingIterator_ptr iterator, CosNaming::BindingList& bindings,
                   CResultsString& results) {
  if (CORBA::is_nil(iterator)) return true;
  bool complete = false;
  for (int call = 0; call < kMostIteratorCalls; ++call) {
    CosNaming::BindingList_var more;
    if (!iterator->next_n(kBindingsPerCall, more.out())) {
      complete = true;
      break;
    }
    appendBindings(bindings, more.in());
  }
  try {
    iterator->destroy();
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::WRN
            << "The naming service's binding iterator could not be destroyed: " << e._name()
            << ".\n";
  }
  return complete;
}

// "-> Entering" and "<- Exiting" with the operation's name.
class Traced {
 public:
  Traced(const char* operation, int line, CResultsString& results)
      : operation_(operation), results_(results) {
    ZelUtils::traceEntering(operation_, __FILE__, line, results_);
  }
  ~Traced() { ZelUtils::traceExiting(operation_, __FILE__, __LINE__, results_); }

 private:
  const char* operation_;
  CResultsString& results_;
};


// Whether a binding before the b-th in the list has its name.
bool listedBefore(const CosNaming::BindingList& bindings, CORBA::ULong b) {
  const CosNaming::Name& name = bindings[b].binding_name;
  for (CORBA::ULong earlier = 0; earlier < b; ++earlier) {
    const CosNaming::Name& other = bindings[earlier].binding_name;
    bool same = other.length() == name.length();
    for (CORBA::ULong c = 0; same && c < name.length(); ++c)
      same = std::string(other[c].id.in()) == name[c].id.in() &&
             std::string(other[c].kind.in()) == name[c].kind.in();
    if (same) return true;
  }
  return false;
}
}  // namespace

// ---- Finders

uint32_t DomainManagerInterface::findDeviceManager(const std::string& id,
                                                   DeviceManagerInterface& deviceManager,
                                                   CResultsString& results) {
  return findDeviceManager(id, deviceManager, CF::FileSystem::_nil(), results);
}

uint32_t DomainManagerInterface::findDeviceManager(const std::string& id,
                                                   DeviceManagerInterface& deviceManager,
                                                   CF::FileSystem_var fileSystem,
                                                   CResultsString& results) {
  if (!domainManager_.initialized()) return notInitialized(results);
  std::string wanted = id;
  if (!id.empty() && id[0] == '/') {
    XMLUtilsInterface xml;
    if (const uint32_t status = xml.getDeviceConfigurationId(id, wanted, fileSystem.in(), results))
      return status;
  }
  CF::DomainManager::DeviceManagerSequence_var managers;
  const CommunicationWatch readWatch;
  const uint32_t status = deviceManagers(managers.out(), results);
  CallJudgement::report(results, "OE0204",
                        ListedEntries::readVerdict(status, readWatch, managers, kManagersList,
                                                   results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  const CORBA::ULong count = managers->length();
  results << CLogMsg::DBG << "Looking for DeviceManager with ID of " << wanted << "\n"
          << "The DomainManager contains " << count << " DeviceManagers\n";
  // A manager whose identifier went unanswered may be the one looked for: then it is not known
  // to be missing.
  uint32_t unanswered = 0;
  for (CORBA::ULong i = 0; i < count; ++i) {
    if (deviceManager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) !=
        0) {
      results << CLogMsg::INF << "Failed to initialize DeviceManager interface\n";
      continue;
    }
    std::string identifier;
    const CommunicationWatch watch;
    const uint32_t read = deviceManager.identifier(identifier, results);
    if (read == 0 && identifier == wanted) {
      results << CLogMsg::DBG << "Found DeviceManager #: " << i << "at index " << i << "\n";
      return 0;
    }
    results << CLogMsg::DBG << "Could NOT find DeviceManager #: " << i << " of " << count << "\n";
    // A manager that refuses its identifier fails it even when the search goes on past it; one
    // whose object is gone is the fault of the domain's list that holds it.
    const bool gone = read != 0 && watch.raised() && LastRaised::objectNotExist();
    if (gone)
      results << CLogMsg::ERR << "A DeviceManager of the DomainManager's deviceManagers does not "
              << "exist.\n";
    CallJudgement::failRefusedStep(results, gone ? "OE0204" : "OE0467", read, watch);
    CallJudgement::warnPassedOver(
        results, "DeviceManager " + std::to_string(i + 1) + " of " + std::to_string(count),
        "identifier", read, watch);
    if (read != 0 && watch.unanswered() && unanswered == 0) unanswered = read;
  }
  if (unanswered != 0) {
    deviceManager.uninitialize(results);
    return unanswered;
  }
  results << CLogMsg::INF
          << "The specified DeviceManager was not found in the DomainManager's sequence\n";
  deviceManager.uninitialize(results);
  return Codes::kDeviceManagerNotFound;
}

uint32_t DomainManagerInterface::awaitDeviceManager(const std::string& id,
                                                    DeviceManagerInterface& deviceManager,
                                                    bool listed, std::chrono::milliseconds delay,
                                                    CResultsString& results) {
  uint32_t code = 0;
  Wait::until(delay, [&] {
    code = findDeviceManager(id, deviceManager, results);
    if (code == Codes::kDeviceManagerNotFound) return !listed;
    return code != 0 || listed;
  });
  return code;
}

uint32_t DomainManagerInterface::awaitOwnDeviceManager(CF::DeviceManager_ptr ours,
                                                       DeviceManagerInterface& deviceManager,
                                                       bool listed,
                                                       std::chrono::milliseconds delay,
                                                       CResultsString& results) {
  if (!domainManager_.initialized()) return notInitialized(results);
  uint32_t code = 0;
  Wait::until(delay, [&] {
    CF::DomainManager::DeviceManagerSequence_var managers;
    const CommunicationWatch readWatch;
    code = deviceManagers(managers.out(), results);
    CallJudgement::report(results, "OE0204",
                          ListedEntries::readVerdict(code, readWatch, managers, kManagersList,
                                                     results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (code != 0) return true;
    code = Codes::kDeviceManagerNotFound;
    for (CORBA::ULong i = 0; i < managers->length() && code != 0; ++i)
      if (!CORBA::is_nil(managers[i].in()) && managers[i]->_is_equivalent(ours))
        code = deviceManager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]),
                                                 results);
    if (code == Codes::kDeviceManagerNotFound) return !listed;
    return code != 0 || listed;
  });
  if (code != 0) deviceManager.uninitialize(results);
  return code;
}

uint32_t DomainManagerInterface::findDevice(const std::string& deviceId, DeviceInterface& device,
                                            CResultsString& results) {
  if (!domainManager_.initialized()) return notInitialized(results);
  CF::DomainManager::DeviceManagerSequence_var managers;
  const CommunicationWatch readWatch;
  const uint32_t status = deviceManagers(managers.out(), results);
  CallJudgement::report(results, "OE0204",
                        ListedEntries::readVerdict(status, readWatch, managers, kManagersList,
                                                   results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  const CORBA::ULong count = managers->length();
  results << CLogMsg::DBG << "Looking for Device with ID of " << deviceId << "\n"
          << "The DomainManager contains " << count << " DeviceManagers\n";
  for (CORBA::ULong i = 0; i < count; ++i) {
    DeviceManagerInterface deviceManager;
    if (deviceManager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) !=
        0) {
      results << CLogMsg::INF << "Failed to initialize DeviceManager interface\n";
      continue;
    }
    CF::DeviceSequence_var devices;
    const CommunicationWatch listing;
    const uint32_t listed = deviceManager.registeredDevices(devices.out(), results);
    CallJudgement::warnPassedOver(results, "The DeviceManager at index " + std::to_string(i) +
                                               " in the search for the Device " + deviceId,
                                  "list (registeredDevices)", listed, listing);
    if (listed != 0) continue;
    if (findDeviceById(devices.in(), deviceId, device, results) == 0) {
      results << CLogMsg::DBG << "Found Device under DeviceManager at index " << i << "\n";
      return 0;
    }
  }
  results << CLogMsg::INF
          << "The specified Device was not found under the DomainManager's DeviceManagers\n";
  device.uninitialize(results);
  return Codes::kDeviceNotFound;
}

namespace {

// What the finders of applications and application factories share: walk the domain's sequence,
// bind the caller's wrapper to each element in turn, read the element's identity and stop at the
// first that matches.
template <class Wrapper>
struct Search {
  const char* initFailure;
  const char* identityRequirement;
  const char* identity;  // the attribute readIdentity reads
  std::function<uint32_t(Wrapper&, std::string&, CResultsString&)> readIdentity;
  std::function<bool(const std::string&)> matches;
  bool foundLine;
  // An entry whose identity was answered and does not match, taken all the same when it says so.
  std::function<bool(Wrapper&, const std::string&, const CommunicationWatch&)> recognised;
  // Told of each entry passed over for a read that failed: its code and calls.
  std::function<void(uint32_t, const VerdictBasis&)> passedOver;
  // Told of the calls of each entry whose identity was answered and is another's.
  std::function<void(const VerdictBasis&)> passedOther;
};

template <class Wrapper, class Sequence, class Element>
bool searchSequence(const Sequence& elements, Wrapper& wrapper, const Search<Wrapper>& search,
                    CResultsString& results) {
  for (CORBA::ULong i = 0; i < elements.length(); ++i) {
    const std::string entry = "Entry " + std::to_string(i + 1) + " of " +
                              std::to_string(elements.length()) + " of the domain's list";
    const CommunicationWatch narrowing;
    const uint32_t narrowed = wrapper.initializeInterface(Element::_duplicate(elements[i]), results);
    if (narrowed != 0) {
      results << CLogMsg::INF << search.initFailure;
      CallJudgement::warnPassedOver(results, entry, "type (is_a)", narrowed, narrowing);
      if (search.passedOver) search.passedOver(narrowed, narrowing.calls());
      continue;
    }
    std::string identity;
    const CommunicationWatch watch;
    const uint32_t status = search.readIdentity(wrapper, identity, results);
    if (status == 0 && !search.matches(identity) && search.recognised &&
        search.recognised(wrapper, identity, watch))
      return true;
    // The identity of another element says nothing of the one looked for; a read the radio
    // refused does, an unanswered one does not.
    if (status != 0 && CallJudgement::answered(status, watch))
      CallJudgement::report(results, search.identityRequirement,
                            CallJudgement::Verdict::Failed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
    CallJudgement::warnPassedOver(results, entry, search.identity, status, watch);
    if (status != 0 && search.passedOver) search.passedOver(status, watch.calls());
    if (status == 0 && !search.matches(identity) && search.passedOther)
      search.passedOther(watch.calls());
    if (status == 0 && search.matches(identity)) {
      CallJudgement::report(results, search.identityRequirement,
                            CallJudgement::Verdict::Passed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
      if (search.foundLine)
        results << CLogMsg::DBG << "Found ApplicationFactory at index " << i << ".\n";
      return true;
    }
  }
  return false;
}

// The SAD a software profile names: a profile element's file name, or the text itself when it is
// a bare file name.
std::string sadOfProfile(const std::string& profile, CResultsString& results) {
  const auto start = profile.find_first_not_of(" \t\r\n");
  if (start == std::string::npos || profile[start] != '<') return profile;
  XMLUtilsInterface xml;
  std::string fileName;
  return xml.getFileNameFromProfile(profile, fileName, results) == 0 ? fileName : profile;
}

// Whether the entry, whose name was answered and is not the one looked for, is an application
// this station created under that name: the answer is then the name attribute's fault.
bool createdUnder(ApplicationInterface& entry, const std::string& name, const std::string& answered,
                  const CommunicationWatch& read, CResultsString& results) {
  const CF::Application_var application = entry.getApplication();
  std::string createdAs;
  if (!CreatedApplications::nameCreatedUnder(application.in(), createdAs) || createdAs != name)
    return false;
  results << CLogMsg::ERR << "The application this station created as " << name
          << " answers the name " << answered << ".\n";
  CallJudgement::report(results, "OE0122", CallJudgement::Verdict::Failed.restsOn(read),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return true;
}

// An application this station created under the name, whose release it has not asked for, that
// the list leaves out while its object still answers that it exists: the list fails, and the
// application is the one looked for. A look that fails or is not answered shows nothing: the
// application may be gone (one of a radio started anew since), and it is not counted among the
// search's calls, which it says nothing of.
bool createdUnlisted(const std::string& name, const CF::DomainManager::ApplicationSequence& running,
                     const VerdictBasis& listRead, ApplicationInterface& application,
                     CResultsString& results) {
  for (const CF::Application_var& created : CreatedApplications::unreleased(name)) {
    bool listed = false;
    for (CORBA::ULong i = 0; i < running.length() && !listed; ++i)
      listed = !CORBA::is_nil(running[i]) && running[i]->_is_equivalent(created.in());
    if (listed) continue;
    const CommunicationWatch look;
    bool exists = false;
    try {
      exists = !created->_non_existent();
    } catch (const CORBA::Exception&) {
      continue;
    }
    if (!exists) continue;
    if (application.initializeInterface(CF::Application::_duplicate(created.in()), results) != 0)
      continue;
    results << CLogMsg::ERR << "The DomainManager's applications (" << running.length()
            << " listed) leave out the application this station created as " << name
            << ", which still exists and whose release the station has not asked for.\n";
    CallJudgement::report(results, "OE0206",
                          CallJudgement::Verdict::Failed.restsOn(listRead).restsOn(look),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return true;
  }
  return false;
}

}  // namespace

uint32_t DomainManagerInterface::findApplication(const std::string& name,
                                                 ApplicationInterface& application,
                                                 CResultsString& results,
                                                 CF::DomainManager::ApplicationSequence* listed) {
  return findRunning(
      "Looking for Application with the name '" + name + "' in the Domain Manager\n",
      "The specified Application, '" + name + "' was not found in the DomainManager's sequence.\n",
      "OE0122", "name",
      [](ApplicationInterface& a, std::string& n, CResultsString& r) { return a.name(n, r); },
      [&name](const std::string& n) { return n == name; }, application, results, listed, &name);
}

uint32_t DomainManagerInterface::findApplicationByProfile(const std::string& softwareProfile,
                                                          ApplicationInterface& application,
                                                          CResultsString& results) {
  // A profile element naming the SAD and the SAD's file name are the same profile.
  const std::string wanted = sadOfProfile(softwareProfile, results);
  return findRunning(
      "Looking for Application with the Profile " + softwareProfile + "\n",
      "No Application with the Profile " + softwareProfile +
          " was found in the DomainManager's sequence.\n",
      "OE0121", "profile",
      [](ApplicationInterface& a, std::string& p, CResultsString& r) { return a.profile(p, r); },
      [&wanted, &results](const std::string& p) { return sadOfProfile(p, results) == wanted; },
      application, results);
}

uint32_t DomainManagerInterface::findRunning(
    const std::string& lookingFor, const std::string& notFound, const char* identityRequirement,
    const char* identity,
    std::function<uint32_t(ApplicationInterface&, std::string&, CResultsString&)> read,
    std::function<bool(const std::string&)> matches, ApplicationInterface& application,
    CResultsString& results, CF::DomainManager::ApplicationSequence* listed,
    const std::string* byName) {
  if (!domainManager_.initialized()) return notInitialized(results);
  CF::DomainManager::ApplicationSequence_var running;
  const CommunicationWatch readWatch;
  const uint32_t status = applications(running.out(), results);
  const VerdictBasis listRead = readWatch.calls();
  CallJudgement::report(results, "OE0206",
                        ListedEntries::readVerdict(status, readWatch, running,
                                                   "DomainManager's applications", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  if (listed) *listed = running.in();
  results << CLogMsg::DBG << lookingFor << "The DomainManager contains " << running->length()
          << " Applications\n";
  Search<ApplicationInterface> search = {"Failed to initialize Application interface\n",
                                               identityRequirement, identity,
                                               std::move(read), std::move(matches), false,
                                               nullptr, nullptr, nullptr};
  if (byName) search.recognised = [&](ApplicationInterface& entry, const std::string& answered,
                                      const CommunicationWatch& read) {
    return createdUnder(entry, *byName, answered, read, results);
  };
  if (searchSequence<ApplicationInterface, CF::DomainManager::ApplicationSequence, CF::Application>(
          running.in(), application, search, results))
    return 0;
  if (byName && createdUnlisted(*byName, running.in(), listRead, application, results)) return 0;
  results << CLogMsg::INF << notFound << "Will uninitialize the application interface\n";
  application.uninitialize(results);
  return Codes::kApplicationNotFound;
}

uint32_t DomainManagerInterface::findApplicationFactory(const std::string& name,
                                                        ApplicationFactoryInterface& factory,
                                                        CResultsString& results) {
  return findFactory(
      "Looking for ApplicationFactory with the Name " + name + "\n",
      "Failed to initialize Application interface\n", "OE0153", "name",
      [](ApplicationFactoryInterface& f, std::string& v, CResultsString& r) {
        return f.name(v, r);
      },
      [&name](const std::string& v) { return v == name; }, factory, results);
}

uint32_t DomainManagerInterface::findApplicationFactoryById(const std::string& identifier,
                                                            ApplicationFactoryInterface& factory,
                                                            CResultsString& results) {
  return findFactory(
      "Looking for ApplicationFactory with the Id " + identifier + "\n",
      "Failed to initialize ApplicationFactoryInterface\n", "OE0155", "identifier",
      [](ApplicationFactoryInterface& f, std::string& v, CResultsString& r) {
        return f.identifier(v, r);
      },
      [&identifier](const std::string& v) { return v == identifier; }, factory, results);
}

uint32_t DomainManagerInterface::findApplicationFactoryByProfile(
    const std::string& softwareProfile, ApplicationFactoryInterface& factory,
    CResultsString& results) {
  // A profile element naming the SAD and the SAD's bare file name are the same profile.
  const std::string wanted = sadOfProfile(softwareProfile, results);
  return findFactory(
      "Looking for ApplicationFactory with the Profile " + softwareProfile + "\n",
      "Failed to initialize ApplicationFactoryInterface\n", "OE0154", "softwareProfile",
      [](ApplicationFactoryInterface& f, std::string& v, CResultsString& r) {
        return f.softwareProfile(v, r);
      },
      [&wanted, &results](const std::string& v) { return sadOfProfile(v, results) == wanted; },
      factory, results);
}

uint32_t DomainManagerInterface::getApplicationFactoryIdentifier(const std::string& softwareProfile,
                                                                 std::string& identifier,
                                                                 CResultsString& results) {
  ApplicationFactoryInterface factory;
  if (const uint32_t status = findApplicationFactoryByProfile(softwareProfile, factory, results))
    return status;
  return factory.identifier(identifier, results);
}

uint32_t DomainManagerInterface::findFactory(
    const std::string& lookingFor, const char* initFailure, const char* identityRequirement,
    const char* identity,
    std::function<uint32_t(ApplicationFactoryInterface&, std::string&, CResultsString&)> read,
    std::function<bool(const std::string&)> matches, ApplicationFactoryInterface& factory,
    CResultsString& results) {
  factoriesPassedOver_ = PassedOver();
  if (!domainManager_.initialized()) return notInitialized(results);
  CF::DomainManager::ApplicationFactorySequence_var factories;
  const CommunicationWatch watch;
  const uint32_t status = applicationFactories(factories.out(), results);
  // A lookup knows the one factory it looks for, not the others the list must hold: it can fail
  // the list, never pass it.
  CallJudgement::report(results, "OE0208",
                        ListedEntries::readVerdict(status, watch, factories,
                                                   "DomainManager's applicationFactories", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  results << CLogMsg::DBG << lookingFor << "The DomainManager contains " << factories->length()
          << " Application Factories.\n";
  Search<ApplicationFactoryInterface> search = {initFailure, identityRequirement, identity,
                                                std::move(read), std::move(matches), true,
                                                nullptr, nullptr, nullptr};
  search.passedOver = [this](uint32_t code, const VerdictBasis& calls) {
    if (factoriesPassedOver_.code == 0) factoriesPassedOver_.code = code;
    factoriesPassedOver_.calls.add(calls);
  };
  search.passedOther = [this](const VerdictBasis& calls) { factoriesPassedOver_.others.add(calls); };
  if (searchSequence<ApplicationFactoryInterface, CF::DomainManager::ApplicationFactorySequence,
                     CF::ApplicationFactory>(factories.in(), factory, search, results))
    return 0;
  factory.uninitialize(results);
  results << CLogMsg::INF
          << "The specified ApplicationFactory was not found in the DomainManager's sequence.\n";
  return Codes::kApplicationFactoryNotFound;
}

uint32_t DomainManagerInterface::findService(std::string name, CORBA::Object_var& service,
                                             CResultsString& results) {
  if (!domainManager_.initialized()) {
    notInitialized(results);
    return Codes::kServiceNotFound;
  }
  CF::DomainManager::DeviceManagerSequence_var managers;
  const CommunicationWatch readWatch;
  const uint32_t status = deviceManagers(managers.out(), results);
  CallJudgement::report(results, "OE0204",
                        ListedEntries::readVerdict(status, readWatch, managers, kManagersList,
                                                   results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) {
    results << CLogMsg::WRN << "The DomainManager's deviceManagers could not be read: the service "
            << name << " is not looked for among their services.\n";
    return Codes::kServiceNotFound;
  }
  const CORBA::ULong count = managers->length();
  results << CLogMsg::DBG << "The DomainManager contains " << count << " DeviceManagers\n";
  for (CORBA::ULong i = 0; i < count; ++i) {
    DeviceManagerInterface deviceManager;
    if (deviceManager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) !=
        0) {
      results << CLogMsg::INF << "Failed to initialize DeviceManager interface\n";
      continue;
    }
    CORBA::Object_var found;
    if (deviceManager.findService(name, found, results) == 0) {
      service = found._retn();
      return 0;
    }
  }
  return Codes::kServiceNotFound;
}

namespace {

// The interfaces a log service may offer, in the order they are tried.
struct LogNarrowing {
  const char* attempt;
  const char* found;
  int kind;
  CORBA::Object_ptr (*narrow)(CORBA::Object_ptr);
};

template <class Interface>
CORBA::Object_ptr narrowTo(CORBA::Object_ptr object) {
  return Interface::_narrow(object);
}

const LogNarrowing kLogNarrowings[] = {
    {"Try to narrow to Log service.", "Found a Log service.", LogServiceEntry::kLog,
     narrowTo<CosLwLog::Log>},
    {"Try to narrow to LogAdmin service.", "Found a LogAdmin service.",
     LogServiceEntry::kLogAdministrator, narrowTo<CosLwLog::LogAdministrator>},
    {"Try to narrow to LogProducer service.", "Found a LogProducer service.",
     LogServiceEntry::kLogProducer, narrowTo<CosLwLog::LogProducer>},
    {"Try to narrow to LogConsumer service.", "Found a LogConsumer service.",
     LogServiceEntry::kLogConsumer, narrowTo<CosLwLog::LogConsumer>},
};

}  // namespace

uint32_t DomainManagerInterface::findDMDLogServices(std::vector<LogServiceEntry>& services,
                                                    CResultsString& results) {
  const Traced traced("DomainManagerInterface::findDMDLogServices", __LINE__, results);
  if (!domainManager_.initialized()) return notInitialized(results);
  results << CLogMsg::INF << "Getting DMD file name." << endl;
  std::string dmdFileName;
  if (const uint32_t status = getDMDFileName(dmdFileName, results)) {
    results << CLogMsg::ERR << "Unable to get DMD file name." << endl;
    return status;
  }
  results << CLogMsg::INF << "Getting list of DomainManager's services." << endl;
  XMLUtilsInterface xml;
  CF::StringSequence_var names;
  if (const uint32_t status =
          xml.getLogTypeDomainFinders("DOMAIN_MGR", dmdFileName, names, results)) {
    results << CLogMsg::ERR << "Unable to get names of log services." << endl;
    return status;
  }
  for (CORBA::ULong i = 0; names.operator->() != nullptr && i < names->length(); ++i) {
    const std::string name = names[i].in();
    results << CLogMsg::INF << "Trying to find service <" << name << ">." << endl;
    CORBA::Object_var service;
    if (findService(name, service, results) != 0) {
      results << CLogMsg::WRN << "Cannot find service <" << name << "> specified in the DMD."
              << endl;
      continue;
    }
    for (const LogNarrowing& narrowing : kLogNarrowings) {
      results << CLogMsg::INF << narrowing.attempt << endl;
      CORBA::Object_var narrowed;
      try {
        narrowed = narrowing.narrow(service.in());
      } catch (const CORBA::Exception& e) {
        results << CLogMsg::INF << "The narrow raised " << e._name() << ".\n";
      }
      if (CORBA::is_nil(narrowed)) continue;
      results << CLogMsg::INF << narrowing.found << endl;
      LogServiceEntry entry;
      entry.name = name;
      entry.object = narrowed._retn();
      entry.kind = narrowing.kind;
      services.push_back(entry);
      break;
    }
  }
  return 0;
}

// ---- Files

namespace {

// The read of the domain's FileManager; a nil one fails the domain's FileManager as the fileMgr
// test judges it, the read itself having returned.
void reportFileMgr(uint32_t status, const CF::FileManager_var& fileManager,
                   const CommunicationWatch& watch, CResultsString& results) {
  CallJudgement::report(results, "OE0210", CallJudgement::returnVerdict(status, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0 || !CORBA::is_nil(fileManager.in())) return;
  results << CLogMsg::ERR << "The DomainManager's fileMgr attribute is a nil FileManager.\n";
  CallJudgement::report(results, "OE0219", CallJudgement::Verdict::Failed.restsOn(watch),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

}  // namespace

uint32_t DomainManagerInterface::findFileSystem(const std::string& mountPoint,
                                                CF::FileSystem_var& fileSystem,
                                                CResultsString& results,
                                                MountTableCheck check) {
  if (!domainManager_.initialized()) return notInitialized(results);
  results << CLogMsg::DBG << "Searching for the fileSystem associated with the mountPoint "
          << mountPoint << ".\n"
          << "Looking in DomainManager's fileMgr.\n";
  CF::FileManager_var fileManager;
  const CommunicationWatch readWatch;
  const uint32_t status = fileMgr(fileManager, results);
  reportFileMgr(status, fileManager, readWatch, results);
  if (status != 0) return status;
  FileManagerInterface files(fileManager.in(), results);
  FileSystemInterface mounted;
  FileManagerInterface::MountTableJudge judge;
  if (check == MountTableCheck::Whole)
    judge = [&](const CF::FileManager::MountSequence& mounts, const CommunicationWatch& read) {
      judgeMountTable(mounts, read, results);
    };
  else if (check == MountTableCheck::Entries)
    judge = [&](const CF::FileManager::MountSequence& mounts, const CommunicationWatch& read) {
      if (FileManagerInterface::tableAmiss(mounts, results))
        CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(read),
                              CLogMsg::SECONDARY_REQUIREMENT);
    };
  if (const uint32_t found = files.getFileSystem(mountPoint, mounted, judge, results)) return found;
  fileSystem = mounted.getFileSystem();
  return 0;
}

uint32_t DomainManagerInterface::openFile(const std::string& fileName, std::string& contents,
                                          CF::FileSystem_var fileSystem, CResultsString& results) {
  // Each call's verdict from what the radio did with it since its watch began: an unanswered
  // call judges nothing.
  const auto report = [&results](const char* requirement, CallJudgement::Verdict verdict) {
    CallJudgement::report(results, requirement, verdict, CLogMsg::SECONDARY_REQUIREMENT);
  };
  const auto returned = [&results](uint32_t status, const CommunicationWatch& watch) {
    return CallJudgement::returnVerdict(status, watch, results);
  };
  // A file system of the station's own, or a file opened through the FileManager below a mount of
  // one, is the station's own object: what it answers tells nothing of the radio, so no verdict is
  // drawn from a call that never went to the radio.
  const auto reportOfRadio = [&report](const char* requirement, CallJudgement::Verdict verdict,
                                       const CommunicationWatch& watch) {
    if (watch.reachedRadio()) report(requirement, verdict);
  };
  // Many callers go on without a file they could not read, or stop there, without a word of their
  // own (one DCD among a domain's mounts, a device manager's DCD while looking for a device): the
  // call that stopped the read is named here, for them all, in words true of either.
  const auto unread = [&results, &fileName](const char* what, uint32_t status,
                                            const CommunicationWatch& watch) {
    if (!watch.reachedRadio()) return;
    const CallJudgement::Answer answer = CallJudgement::answerOf(status, watch);
    if (answer == CallJudgement::Answer::Returned || answer == CallJudgement::Answer::NotMade)
      return;
    const CLogMsg::ELevel level = results.LogLevel();
    results << CLogMsg::WRN << "The file " << fileName << " could not be read: ";
    if (answer == CallJudgement::Answer::Unanswered)
      results << "the read of its " << what << " did not come back with an answer.\n";
    else
      results << "the radio answered the read of its " << what << " with an exception.\n";
    results << level;
  };

  FileSystemInterface files;
  uint32_t status = 0;
  if (!CORBA::is_nil(fileSystem)) {
    if ((status = files.initializeInterface(fileSystem, results)) != 0) return status;
  } else {
    // Only the domain's FileManager needs the domain manager: a file system of the caller's is
    // read without one (the station's servants read their own profiles so, with no domain known).
    if (!domainManager_.initialized()) return notInitialized(results);
    results << CLogMsg::DBG << "Finding FileManager from DomainManager\n";
    CF::FileManager_var fileManager;
    const CommunicationWatch readWatch;
    status = fileMgr(fileManager, results);
    reportFileMgr(status, fileManager, readWatch, results);
    unread("FileManager (the DomainManager's fileMgr)", status, readWatch);
    if (status != 0) return status;
    results << CLogMsg::DBG << "Initialize the FileManager Interface\n";
    if ((status = files.initializeInterface(CF::FileSystem::_duplicate(fileManager.in()),
                                            results)) != 0) {
      results << CLogMsg::INF << "Unable to Initialize the FileManager Interface\n";
      return status;
    }
  }

  results << CLogMsg::DBG << "Calling fileSystemInterface.exists(" << fileName << ")\n";
  bool found = false;
  const CommunicationWatch existsWatch;
  if ((status = files.exists(fileName, found, results)) != 0) {
    reportOfRadio("OE0538", returned(status, existsWatch), existsWatch);
    unread("existence (exists)", status, existsWatch);
    return status;
  }
  if (!found) {
    // The name comes from a profile the radio gave: nothing here tells whether the file or the
    // answer is missing.
    if (existsWatch.reachedRadio())
      results << CLogMsg::WRN << "exists() answered that " << fileName
              << " does not exist; exists gets no verdict from it.\n";
    return Codes::kFileDoesNotExist;
  }

  results << CLogMsg::DBG << "Open File: " << fileName << "\n";
  CF::File_var opened;
  const CommunicationWatch openWatch;
  status = files.open(opened, fileName, true, results);
  if (status != 0) results << CLogMsg::INF << "Unable to open file: " << fileName << "\n";
  reportOfRadio("OE0552", returned(status, openWatch), openWatch);
  unread("File (open, and its filePointer)", status, openWatch);
  if (status != 0) {
    // An open whose File came back with a wrong or unread pointer still opened it on the radio.
    if (!CORBA::is_nil(opened.in())) {
      try {
        opened->close();
      } catch (const CORBA::Exception& e) {
        results << CLogMsg::INF << "Closing " << fileName << " raised " << e._name() << ".\n";
      }
    }
    return status;
  }
  // exists' true answer holds as far as the open of the same name bears it out.
  const CallJudgement::Verdict existsVerdict =
      CallJudgement::Verdict::Passed.restsOn(existsWatch).restsOn(openWatch);
  reportOfRadio("OE0538", existsVerdict, existsWatch);
  reportOfRadio("OE0539", existsVerdict, existsWatch);

  results << CLogMsg::DBG << "Initialize the File Interface\n";
  FileInterface file;
  if ((status = file.initializeInterface(CF::File::_duplicate(opened.in()), results)) != 0) {
    results << CLogMsg::INF << "Unable to Initialize the File Interface\n";
  }
  CORBA::ULong size = 0;
  const CommunicationWatch sizeWatch;
  if (status == 0) {
    status = file.sizeOf(size, results);
    if (status != 0) results << CLogMsg::INF << "Unable to perform sizeOf on: " << fileName << "\n";
    if (status != 0) reportOfRadio("OE0520", returned(status, sizeWatch), sizeWatch);
    unread("size (sizeOf)", status, sizeWatch);
  }
  if (status == 0) {
    results << CLogMsg::DBG << "Read File: " << fileName << "\n";
    CF::OctetSequence_var data;
    const CommunicationWatch readWatch;
    // One octet more than sizeOf promised is asked for, so that a read finding more in the file
    // than promised shows it, as one finding less does.
    const CORBA::ULong asked = size < std::numeric_limits<CORBA::ULong>::max() ? size + 1 : size;
    status = file.read(data.out(), asked, results);
    if (status != 0) {
      results << CLogMsg::INF << "Unable to perform read on: " << fileName << "\n";
      reportOfRadio("OE0511", returned(status, readWatch), readWatch);
      unread("content (read)", status, readWatch);
    } else if (data->length() == size) {
      contents.append(reinterpret_cast<const char*>(data->get_buffer()), data->length());
      if (XMLUtilsInterface::answeredNoXml(fileName, contents)) {
        // The queries that take the profile refuse it without a word for the operator; whether the
        // file or the read's answer holds the wrong octets, nothing here tells.
        results << CLogMsg::WRN << "What the read of " << fileName << " answered is no XML "
                << "document: the station cannot look into it, and neither read() nor sizeOf() "
                << "gets a verdict from it.\n";
      } else {
        // Each answer is judged by the other: the size the read bore out, the octets the size
        // promised.
        const CallJudgement::Verdict agreed =
            CallJudgement::Verdict::Passed.restsOn(sizeWatch).restsOn(readWatch);
        reportOfRadio("OE0520", agreed, sizeWatch);
        reportOfRadio("OE0511", agreed, readWatch);
      }
    } else {
      // Either answer may be the wrong one: neither is charged, and the file is not handed on.
      if (readWatch.reachedRadio())
        results << CLogMsg::WRN << "sizeOf() and read() disagree on " << fileName << ": sizeOf "
                << "answered " << size << " octets, read() returned " << data->length()
                << "; neither gets a verdict from it.\n";
      status = FileStatusTable::kReadWrongCount;
    }
  }
  if (status == 0) {
    results << CLogMsg::DBG << "Close File: " << fileName << "\n";
    const CommunicationWatch closeWatch;
    const uint32_t closed = file.close(results);
    // A close that returned shows nothing of the file being closed: only a refusal is judged. The
    // content was read whole before it, so a close that failed still hands it on: a verdict on the
    // content rests on the calls that fetched it, never on the close.
    if (closed != 0) {
      results << CLogMsg::INF << "Unable to close: " << fileName << "\n";
      reportOfRadio("OE0523", returned(closed, closeWatch), closeWatch);
      if (closeWatch.reachedRadio())
        results << CLogMsg::WRN << "close() of " << fileName << " after its read "
                << (closeWatch.unanswered() ? "did not come back with an answer"
                                            : "was answered with an exception")
                << "; the file may stay open on the radio.\n";
    }
  } else {
    // Whatever failed after the open, the file is not left open on the radio.
    results << CLogMsg::DBG << "Close File: " << fileName << "\n";
    try {
      opened->close();
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::INF << "Closing " << fileName << " raised " << e._name() << ".\n";
    }
  }
  return status;
}

// ---- The domain's profile

uint32_t DomainManagerInterface::getDMDFileName(std::string& dmdFileName, CResultsString& results) {
  std::string profile;
  const CommunicationWatch watch;
  const uint32_t status = domainManagerProfile(profile, results);
  CallJudgement::report(results, "OE0212", CallJudgement::returnVerdict(status, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  XMLUtilsInterface xml;
  return xml.getFileNameFromProfile(profile, dmdFileName, results);
}

uint32_t DomainManagerInterface::getDMDIdentifier(std::string& id, CResultsString& results) {
  std::string dmdFileName;
  if (const uint32_t status = getDMDFileName(dmdFileName, results)) return status;
  XMLUtilsInterface xml;
  std::string found;
  if (const uint32_t status = xml.getDomainManagerConfigurationId(dmdFileName, found, results))
    return status;
  id = found;
  return 0;
}

uint32_t DomainManagerInterface::findDomainNameInXML(std::string& domainName,
                                                     CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Enter DomainManagerInterface::findDomainNameInXML.\n";
  std::string dmdFileName;
  uint32_t status = getDMDFileName(dmdFileName, results);
  if (status == 0) {
    XMLUtilsInterface xml;
    std::string name;
    status = xml.getDomainManagerConfigurationName(dmdFileName, name, results);
    if (status == 0) {
      results << CLogMsg::DBG << "Found Domain Name " << name << ".\n";
      domainName = name;
    }
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Exit DomainManagerInterface::findDomainNameInXML.\n";
  return status;
}

uint32_t DomainManagerInterface::getPropertyFileName(std::string& propertyFilePath,
                                                     CResultsString& results) {
  if (!domainManager_.initialized()) return notInitialized(results);
  results << CLogMsg::INF << "Obtain the domainManagerProfile attribute.\n";
  std::string dmdFileName;
  if (const uint32_t status = getDMDFileName(dmdFileName, results)) return status;

  // Each file is named relative to the file that names it: the SPD to the DMD, the PRF to the SPD.
  XMLUtilsInterface xml;
  results << CLogMsg::INF << "Find the SPD file name within the DTD.\n";
  std::string spdName, spdPath;
  if (const uint32_t status = xml.getDomainManagerSoftPkgName(dmdFileName, spdName, results))
    return status;
  if (const uint32_t status = ProfilePath::resolveChecked(dmdFileName, spdName, spdPath, results))
    return status;
  results << CLogMsg::INF << "Find the properties file name within the SPD.\n";
  std::string propertyFileName, path;
  if (const uint32_t status =
          xml.getSoftPkgPropertyfileLocalfile(spdPath, propertyFileName, results))
    return status;
  if (const uint32_t status = ProfilePath::resolveChecked(spdPath, propertyFileName, path, results))
    return status;
  propertyFilePath = path;
  results << CLogMsg::DBG << "Full path to the property file is " << propertyFilePath << ".\n";
  return 0;
}

// ---- The naming service

uint32_t DomainManagerInterface::dumpNamingService(CResultsString& results) {
  if (!domainManager_.initialized()) return notInitialized(results);
  results << CLogMsg::DBG << "Dumping contents of name service.\n";
  CosNaming::BindingList_var bindings;
  bool complete = true;
  try {
    CosNaming::BindingIterator_var iterator;
    NameServiceList(kBindingsPerCall, bindings.out(), iterator.out());
    complete = drainIterator(iterator.in(), bindings.inout(), results);
  } catch (const CORBA::Exception& e) {
    CommunicationWatch::noteRaised();
    // Silence is no refusal to list: the tree is neither listed nor known unlisted.
    if (CommunicationWatch::isUnanswered(e)) {
      results << CLogMsg::ERR << "The naming service's list of its root context did not come "
              << "back with an answer.\n";
      return Codes::kNamingListFailed;
    }
    // A tree whose root refuses to list is no tree that lists completely.
    results << CLogMsg::ERR << "The naming service's list of its root context was answered with "
            << e._name() << ".\n";
    return Codes::kNamingListFailed;
  }
  uint32_t status = listNamingServiceLevel("", CosNaming::Name(), bindings.in(), 0, results);
  if (!complete) {
    results << CLogMsg::ERR << "The root naming context holds more bindings than are listed.\n";
    status = Codes::kNamingListFailed;
    return status;
  }
  // The context the DomainManager was resolved through is bound at the root: a list that leaves
  // it out is incomplete, whatever else the walk found.
  const std::string contextId = getNamingContextId();
  const std::string contextKind = getNamingContextKind();
  bool listed = contextId.empty();
  for (CORBA::ULong b = 0; !listed && b < bindings->length(); ++b) {
    const CosNaming::Name& name = bindings[b].binding_name;
    listed = name.length() == 1 && contextId == name[0].id.in() && contextKind == name[0].kind.in();
    // A name resolves through a context binding only: listed as an object, the binding the
    // station resolved through is given the wrong type.
    if (listed && bindings[b].binding_type != CosNaming::ncontext) {
      results << CLogMsg::ERR << "The list of the root naming context gives /" << contextId
              << (contextKind.empty() ? "" : ".") << contextKind
              << ", which the station resolved the DomainManager through, as a bound object "
              << "(nobject), not a naming context: the list gave it the wrong binding type.\n";
      if (status == 0) status = NamingServiceStatusTable::kListedContextAsObject;
    }
  }
  if (!listed) {
    results << CLogMsg::ERR << "The list of the root naming context leaves out /" << contextId
            << (contextKind.empty() ? "" : ".") << contextKind
            << ", which the station resolved the DomainManager through: the listing is "
            << "incomplete.\n";
    status = NamingServiceStatusTable::kListLeftOutBinding;
  }
  return status;
}

uint32_t DomainManagerInterface::listNamingServiceLevel(std::string parentPath,
                                                        CosNaming::BindingList_var bindings,
                                                        CResultsString& results) {
  if (!domainManager_.initialized()) return notInitialized(results);
  // The parent's name, for resolving exactly the bindings listed under it.
  CosNaming::Name parentName;
  NamingPathHelper(parentPath).getName(parentName);
  const CosNaming::BindingList none;
  return listNamingServiceLevel(parentPath, parentName,
                                bindings.operator->() ? bindings.in() : none, 0, results);
}

uint32_t DomainManagerInterface::listNamingServiceLevel(const std::string& parentPath,
                                                        const CosNaming::Name& parentName,
                                                        const CosNaming::BindingList& bindings,
                                                        int depth, CResultsString& results) {
  const Traced traced("DomainManagerInterface::listNamingServiceLevel", __LINE__, results);
  uint32_t status = 0;
  const auto keepFirst = [&status](uint32_t code) {
    if (status == 0) status = code;
  };
  for (CORBA::ULong b = 0; b < bindings.length(); ++b) {
    const CosNaming::Name& bindingName = bindings[b].binding_name;
    // A context binds a name once: a list that gives it again lists the context wrongly.
    if (listedBefore(bindings, b)) {
      results << CLogMsg::ERR << "The list of the naming context "
              << (parentPath.empty() ? std::string("at the root") : parentPath) << " gives "
              << bindingName << " more than once.\n";
      keepFirst(Codes::kNamingListFailed);
      continue;
    }
    for (CORBA::ULong c = 0; c < bindingName.length(); ++c) {
      const CosNaming::NameComponent& component = bindingName[c];
      if (std::string(component.id.in()).empty()) {
        results << CLogMsg::ERR << "Context name is empty.\n";
        status = Codes::kEmptyContextName;
        continue;
      }
      std::string path = parentPath;
      keepFirst(checkContext(component, path, results));
      results << CLogMsg::INF << "set context to " << path << ".\n";
      // The name is the parent's and this component as they are: an id holding '/' or '.' is
      // resolved as bound, not as the path text would parse.
      CosNaming::Name name = parentName;
      name.length(name.length() + 1);
      name[name.length() - 1] = component;

      results << CLogMsg::DBG << "Attempting to resolve " << name << ".\n";
      CORBA::Object_var object;
      try {
        object = NameServiceResolve(name);
      } catch (...) {
        CommunicationWatch::noteRaised();
        results << CLogMsg::WRN << "NameServiceResolve failed on " << name << "\n";
        status = Codes::kNamedDomainManagerNotFound;
      }
      if (CORBA::is_nil(object)) {
        results << CLogMsg::ERR << "An error occurred while attempting to resolve " << name
                << ".\n";
        status = Codes::kNamedDomainManagerNotFound;
        continue;
      }

      results << CLogMsg::DBG << "Calling CosNaming::NamingContext::_narrow() on " << path
              << " Name Component.\n";
      CosNaming::NamingContext_var nextLevelContext;
      bool narrowed = false;
      try {
        nextLevelContext = CosNaming::NamingContext::_narrow(object.in());
        narrowed = true;
      } catch (const CORBA::Exception& e) {
        CommunicationWatch::noteRaised();
        results << CLogMsg::WRN << "Object returned by calling narrow on " << name << " was not a\n"
                << "CosNaming::NamingContext component \n";
        // The ORB asked the object itself (is_a) whether it is a naming context.
        results << CLogMsg::WRN << "The object bound at " << name << " "
                << (CommunicationWatch::isUnanswered(e) ? "did not answer" : "answered with ")
                << (CommunicationWatch::isUnanswered(e) ? "" : e._name())
                << " the ORB's is_a question; it is listed as no naming context.\n";
      }
      if (CORBA::is_nil(nextLevelContext)) {
        results << CLogMsg::DBG << "nextLevelContext is nil.\n";
        // The object answered the ORB's is_a itself: the list's binding type is what is wrong.
        if (narrowed && bindings[b].binding_type == CosNaming::ncontext) {
          results << CLogMsg::ERR << "The NamingService listed " << name << " as a context "
                  << "(ncontext), yet the object bound there is no NamingContext: the list gave "
                  << "it the wrong binding type.\n";
          keepFirst(NamingServiceStatusTable::kListedObjectAsContext);
        }
        continue;
      }
      if (depth + 1 >= kDeepestNamingLevel) {
        results << CLogMsg::ERR << "The naming context " << path << " lies deeper than "
                << kDeepestNamingLevel << " levels; it is not listed.\n";
        status = Codes::kNamingListFailed;
        continue;
      }
      CosNaming::BindingList_var nextBindings;
      bool complete = true;
      try {
        CosNaming::BindingIterator_var iterator;
        nextLevelContext->list(kBindingsPerCall, nextBindings.out(), iterator.out());
        complete = drainIterator(iterator.in(), nextBindings.inout(), results);
      } catch (...) {
        CommunicationWatch::noteRaised();
        results << CLogMsg::ERR
                << "An exception occured when attempting to retrieve a Naming Service listing."
                << endl;
        status = Codes::kNamingListFailed;
        continue;
      }
      results << CLogMsg::DBG << "Recursivly check sub NamingComponents.\n";
      keepFirst(listNamingServiceLevel(path, name, nextBindings.in(), depth + 1, results));
      if (!complete) {
        results << CLogMsg::ERR << "The naming context " << path
                << " holds more bindings than are listed.\n";
        status = Codes::kNamingListFailed;
      }
    }
  }
  return status;
}

uint32_t DomainManagerInterface::checkContext(const CosNaming::NameComponent& component,
                                              std::string& path, CResultsString& results) {
  const Traced traced("DomainManagerInterface::checkContext", __LINE__, results);
  const std::string id = component.id.in();
  const std::string kind = component.kind.in();
  uint32_t status = 0;
  path += "/" + id;
  if (!kind.empty()) {
    path += "." + kind;
    results << CLogMsg::ERR << "Context " << id << " contains a kind field of " << kind << ".\n";
    status = Codes::kNameComponentWithKind;
  }
  results << CLogMsg::DBG << "Context Name:  " << path << "\n";
  for (const std::string* part : {&id, &kind}) {
    for (const std::string separator : {"/", "."}) {
      if (part->find(separator) == std::string::npos) continue;
      results << CLogMsg::WRN << "Binding " << *part << " contains a " << separator
              << " character.\n";
      results << CLogMsg::WRN << "The " << separator << " character is a name context parser "
              << " and should not be included in a name.\n";
    }
  }
  return status;
}
