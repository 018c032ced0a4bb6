/*
 * Serves the CF::DomainManager interface: it answers the domain's attributes and takes
 * registrations of device managers, devices, services, applications and event consumers. A
 * registration reads the registrant's identity remotely, claims its identifier, looks the
 * identifier up again under that claim and then changes registry_. Logging, events and the DCD
 * connections or applications follow the registry change. applications_ stays null until
 * attachApplications runs, and methods that use it answer as an empty domain or refuse until then.
 * Faults::on switches turn single answers wrong on purpose, so many branches are deliberate
 * deviations beside the normal path.
 */
#include "domain/DomainManager_i.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <set>
#include <optional>

#include "CosLwLog.hh"
#include "ServantLifetime.h"
#include "applications/ApplicationRegistry.h"
#include "applications/ProfileFiles.h"
#include "common/BestEffort.h"
#include "common/AnswerOrder.h"
#include "common/Faults.h"
#include "common/LateAnswer.h"
#include "common/Lateness.h"
#include "common/ProcessEnd.h"
#include "common/Sequences.h"
#include "domain/RegistrationProfiles.h"
#include "waveform/WaveformComponents.h"

namespace simradio {

namespace {

// The one property id that configure and query recognise; holdings uses it as the key for changed
// levels as well.
const char* const kProducerLogLevel = ProducerLogLevel::kPropertyId;
// Level for refused calls. Two conflicts go to the administrative level instead: a second live
// device manager under a taken identifier, and a second live service under a taken name.
const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
// How long deviceManagers lags behind a registration or unregistration under the faults that
// show it.
const std::chrono::milliseconds kListLag{600};
// A DMD beside the domain's own, with an element its DTD does not declare.
const char* const kUndeclaredDmd = "kivoInvalidDomainManager.dmd.xml";
// A DMD beside the domain's own that is not there.
const char* const kMissingDmd = "kivoMissingDomainManager.dmd.xml";
// A property the DomainManager's PRF does not name.
const char* const kUndeclaredProperty = "SIMRADIO_UPTIME";

// A registered object whose servant or process has gone answers
// OBJECT_NOT_EXIST or cannot be reached at all; both count as gone.
bool objectGone(CORBA::Object_ptr object) {
  try {
    // This asks the object itself, so callers pay a round trip. An object that is merely out of
    // reach at this moment also counts as gone, which lets a new registrant take its place.
    return object->_non_existent();
  } catch (const CORBA::SystemException&) {
    return true;
  }
}

}  // namespace

// Takes references of its own to the POA and the file manager through _duplicate, so the caller
// still releases the ones it passed. applications_ is left null here.
DomainManager_i::DomainManager_i(const Settings& settings, PortableServer::POA_ptr poa,
                                 CF::FileManager_ptr fileMgr, std::shared_ptr<LogRecordStore> log,
                                 std::shared_ptr<EventPublisher> outgoing,
                                 EventChannelRegistrations& registrations)
    : settings_(settings),
      poa_(PortableServer::POA::_duplicate(poa)),
      fileMgr_(CF::FileManager::_duplicate(fileMgr)),
      log_(std::move(log), settings.identifier, settings.name),
      events_(std::move(outgoing), settings.identifier, DomainEvents::Producer::DomainManager),
      registrations_(registrations),
      connections_(log_, [this](const std::string& identifier) {
        // The entry lives only for this call, so the caller gets a duplicated reference to release
        // itself. Nil tells DcdConnections that the device is not registered, and the connection
        // stays pending.
        auto entry = registry_.deviceById(identifier);
        return entry ? CF::Device::_duplicate(entry->reference) : CF::Device::_nil();
      }) {
  // These switches are handed to log_ once, so the operations below write their records without
  // asking about them.
  log_.silenceUnder(kAdministrativeEvent, fault::kDmNoAdministrativeEventRecords);
  log_.silenceUnder(kFailureAlarm, fault::kDmNoFailureAlarmRecords);
  log_.unfilteredUnder(kAdministrativeEvent, fault::kDmAdministrativeEventsUnfiltered);
  log_.namelessUnder(fault::kDmRecordsWithoutProducerName);
  log_.nameAsIdUnder(fault::kDmLogRecordsNameAsProducerId);
  log_.lowerCaseIdUnder(fault::kDmLogProducerIdLowerCase);
}

// Defined here, where ApplicationRegistry.h is included, because destroying the unique_ptr
// applications_ needs the complete type.
DomainManager_i::~DomainManager_i() = default;

PortableServer::POA_ptr DomainManager_i::_default_POA() {
  // The ORB's activation code uses this POA instead of the root POA, and it releases the reference
  // it gets, hence the duplicate.
  return PortableServer::POA::_duplicate(poa_);
}

// Builds the application registry around two views of the domain. The views are closures over this
// object that run when asked, so a deployment sees the devices and services as they stand at that
// moment, not as they stood here. Calling it again replaces the earlier registry.
void DomainManager_i::attachApplications(ApplicationContext context) {
  context.view.devices = [this] {
    std::vector<DomainDevice> out;
    // The first offer of an identifier wins, so a device that is both registered and listed by its
    // manager appears once, with the registry's entry. formers notes which ones are moved to the
    // front at the end.
    std::set<std::string> known;
    std::set<std::string> formers;
    const auto offer = [&](DomainDevice device) {
      if (Faults::on(fault::kRemoteDevicesNotDeployable) && !sca::activeIn(poa_, device.reference))
        return;
      if (known.insert(device.identifier).second) out.push_back(std::move(device));
    };
    for (const auto& entry : registry_.devices())
      offer({entry.identifier, entry.label, entry.reference});
    if (Faults::on(fault::kUnregisteredDeviceDeployable)) {
      // Walked backwards so that the newest entry wins: if an identifier was unregistered first
      // with object A and later with object B, B is reached first, its insert succeeds, and A is
      // skipped. unregisterDevice fills this list; devices that leave together with their manager
      // are not in it.
      std::lock_guard<std::mutex> guard(formerLock_);
      // The latest unregistration of an identifier names the device that still answers to it.
      for (auto former = formerDevices_.rbegin(); former != formerDevices_.rend(); ++former)
        if (!registry_.deviceById(former->identifier) && known.insert(former->identifier).second) {
          formers.insert(former->identifier);
          out.push_back(*former);
        }
    }
    // A registered device manager may keep devices it never registered one by one (the station's
    // test device manager does): they are the domain's to deploy onto as well.
    for (const auto& manager : registry_.deviceManagers()) {
      // The empty sequence stands in when the manager does not answer: the loop below then runs
      // zero times instead of reading through a null pointer.
      CF::DeviceSequence_var devices = new CF::DeviceSequence;
      bestEffort("create: reading the devices of " + manager.label,
                 [&] { devices = manager.reference->registeredDevices(); });
      // Reading a device takes remote calls, so each one has its own bestEffort: a device that
      // does not answer drops out alone and the rest are still offered.
      for (CORBA::ULong i = 0; i < devices->length(); ++i)
        bestEffort("create: reading a device of " + manager.label, [&] {
          CORBA::String_var identifier = devices[i]->identifier();
          CORBA::String_var label = devices[i]->label();
          offer({identifier.in(), label.in(), CF::Device::_duplicate(devices[i])});
        });
    }
    // Devices served elsewhere are offered first, so that the radio's own stay free.
    std::stable_partition(out.begin(), out.end(), [this](const DomainDevice& device) {
      // True sorts to the front, and the stable partition keeps the order within both groups: own
      // A, remote B, own C becomes B, A, C.
      return !sca::activeIn(poa_, device.reference);
    });
    // The faulty domain reaches for a device it no longer has before any it has.
    std::stable_partition(out.begin(), out.end(), [&formers](const DomainDevice& device) {
      // Runs after the partition above, so a former device ends up ahead of the remote ones too.
      // Without the fault formers is empty and the order stays as it was.
      return formers.count(device.identifier) > 0;
    });
    return out;
  };
  context.view.services = [this] { return offeredServices(); };
  // A caller may bring its own component factory. The default one gets a function that turns a
  // service object into its name.
  if (!context.components) {
    context.components = std::make_shared<waveform::WaveformComponents>(
        context.orb, context.poa, [this](CORBA::Object_ptr service) {
          // The first match decides, and registered services come before former and rival ones in
          // this list. An empty string means that no offered service is this object.
          for (const auto& entry : offeredServices())
            if (entry.reference->_is_equivalent(service)) return entry.name;
          return std::string();
        });
  }
  // Destroys the old registry before the new one is built; the assignment alone would construct
  // the new one while the old one still exists.
  applications_.reset();
  applications_ = std::make_unique<ApplicationRegistry>(std::move(context), log_, events_);
}

// Builds the list afresh as registered, then former, then rival services, so a caller that takes
// the first match finds the registered one. Former services appear only under their fault, and a
// name registered again hides them. rivalServices_ is filled only under kRivalServiceKept.
std::vector<DomainService> DomainManager_i::offeredServices() {
  std::vector<DomainService> out;
  for (const auto& entry : registry_.services()) out.push_back({entry.name, entry.reference});
  if (Faults::on(fault::kUnregisteredServiceServed)) {
    // This guard must end with the block: the one below takes the same mutex again, and a
    // std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> guard(formerLock_);
    for (const auto& former : formerServices_)
      if (!registry_.serviceByName(former.name)) out.push_back(former);
  }
  std::lock_guard<std::mutex> guard(formerLock_);
  for (const auto& rival : rivalServices_) out.push_back(rival);
  return out;
}

// Follow-up for a service that the registry has already dropped: it is remembered as a former one
// and the applications are told. Under kUnregisteredServiceServed they are not told, and
// offeredServices goes on offering it.
void DomainManager_i::serviceGone(const DomainRegistry::ServiceEntry& service) {
  {
    // Released before the application registry is called, because that registry holds the services
    // view, which takes the same lock.
    std::lock_guard<std::mutex> guard(formerLock_);
    formerServices_.push_back({service.name, service.reference});
  }
  if (applications_ && !Faults::on(fault::kUnregisteredServiceServed))
    applications_->serviceUnregistered(service.name);
}

void DomainManager_i::releaseApplications() {
  // This is the ApplicationRegistry's own reset, not the pointer's: applications_ stays set and
  // can be used afterwards.
  if (applications_) applications_->reset();
}

std::vector<std::string> DomainManager_i::installedProfiles() const {
  // Without an application registry the answer is the same as with nothing installed.
  return applications_ ? applications_->installedProfiles() : std::vector<std::string>();
}

void DomainManager_i::restoreApplications(const std::vector<std::string>& profileFileNames) {
  // Without an application registry the names are dropped silently, so attachApplications has to
  // come first.
  if (applications_) applications_->restore(profileFileNames);
}

void DomainManager_i::attachEventChannels(DomainEventChannels* channels,
                                          CosNaming::NamingContext_ptr root) {
  connections_.attachChannels(channels, root, settings_.domain);
}

// Returns the servant to its state before any registration. Applications go first, while
// connections and registry entries still exist. The registrations themselves are forgotten without
// unregistration events, and connections_.clear calls none of the components.
void DomainManager_i::reset() {
  managerUnregistered_ = false;
  if (applications_) applications_->reset();
  connections_.clear();
  registry_.clear();
  {
    std::lock_guard<std::mutex> guard(listingLock_);
    managerListedFrom_.clear();
    managerListedUntil_.clear();
  }
  {
    std::lock_guard<std::mutex> guard(formerLock_);
    formerDevices_.clear();
    formerServices_.clear();
    rivalServices_.clear();
  }
  // A default ProducerLogLevel carries the initial levels. holdings compares with the same
  // default, so the property is not reported after a reset.
  log_.levels().setLevels(ProducerLogLevel().levels());
}

// Arms the countdown in _dispatch. dieAfter(2) lets two calls through and ends the process when
// the third arrives; dieAfter(0) ends it on the next call.
void DomainManager_i::dieAfter(unsigned long calls) { callsLeft_ = static_cast<long>(calls); }

// omniORB hands incoming requests to this method, which makes it the one place to count calls and
// to change how a refusal leaves, without touching the single operations.
CORBA::Boolean DomainManager_i::_dispatch(omniCallHandle& handle) {
  ++calls_;
  long left = callsLeft_.load();
  // A successful exchange leaves left at the value before the decrement, so concurrent calls get
  // different numbers and one of them sees 0. A failed exchange reloads left and tries again. Once
  // the count is negative the loop does nothing, which means that no end is armed.
  while (left >= 0 && !callsLeft_.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) endProcessAsAsked("DomainManager's");
  try {
    return POA_CF::DomainManager::_dispatch(handle);
  } catch (const CORBA::UserException&) {
    // The reply is not sent yet: the refusal can still go out as a system exception.
    if (Faults::on(fault::kDmRefusesWithBadParam)) throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
    // The switches are asked in a fixed order, so when several are on the first one decides which
    // system exception goes out.
    if (Faults::on(fault::kDmRefusesWithNoPermission))
      throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
    if (Faults::on(fault::kDmRefusesWithObjectNotExist))
      throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
    if (Faults::on(fault::kDmRefusesWithBadInvOrder))
      throw CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO);
    // The bare throw keeps the exception's derived type and members; the client receives the
    // refusal the operation raised.
    throw;
  }
}

// Lists what the domain holds as kind=name strings. Nothing registered, connected or installed,
// together with default log levels, gives an empty vector, so leftovers can be found by comparing
// two answers.
std::vector<std::string> DomainManager_i::holdings() {
  std::vector<std::string> out;
  for (const auto& entry : registry_.deviceManagers())
    out.push_back("deviceManager=" + entry.identifier);
  for (const auto& entry : registry_.devices()) out.push_back("device=" + entry.identifier);
  for (const auto& entry : registry_.services()) out.push_back("service=" + entry.name);
  for (const auto& connection : connections_.made()) out.push_back("connection=" + connection);
  if (applications_) {
    for (const auto& profile : applications_->installedProfiles())
      out.push_back("applicationFactory=" + profile);
    for (const auto& id : applications_->applicationIds()) out.push_back("application=" + id);
  }
  // Levels a client configured are its to put back.
  const std::vector<uint16_t> levels = log_.levels().levels();
  // Only levels that differ from the default are listed. Levels 2 and 8 become the text 2,8 after
  // the property id, with the comma added from the second number on.
  if (levels != ProducerLogLevel().levels()) {
    std::string text;
    for (const uint16_t level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
    out.push_back(std::string(kProducerLogLevel) + "=" + text);
  }
  return out;
}

// ---- PropertySet
// ---------------------------------------------------------------------------------

void DomainManager_i::configure(const CF::Properties& configProperties) {
  // Saved up front because fromAny applies the new levels while checking them; kDmConfigureIgnored
  // needs the old ones to put back.
  const std::vector<uint16_t> before = log_.levels().levels();
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    const CF::DataType& property = configProperties[i];
    const bool known = std::string(property.id.in()) == kProducerLogLevel;
    // The order of these tests matters. fromAny both checks and applies the value, so it must run
    // only for the known id and only when enablesLevel has not refused. A valid property thus
    // takes effect even if others in the same call are refused.
    if (!known || enablesLevel(property.value) || !log_.levels().fromAny(property.value))
      appendProperty(invalid, property.id.in(), property.value);
    else if (Faults::on(fault::kDmConfigureIgnored))
      log_.levels().setLevels(before);
    else if (Faults::on(fault::kDmLogLevelsConfigureDropsLast))
      dropLastLevel();
  }
  // Also ends a call with an empty list. Without this return such a call would meet the next
  // condition, since 0 equals 0, and be refused.
  if (invalid.length() == 0 || Faults::on(fault::kDmInvalidConfigureAccepted)) return;
  // All refused gives InvalidConfiguration, some refused gives PartialConfiguration. With three
  // properties of which one is unknown, 1 differs from 3 and the partial exception carries that
  // one.
  if (invalid.length() == configProperties.length() || Faults::on(fault::kDmPartialAsInvalid))
    throw CF::PropertySet::InvalidConfiguration("none of the properties can be configured",
                                                refusedAsAnswered(invalid));
  // At least one property is refused at this point, so setting the length to 1 can only shorten
  // the list.
  if (Faults::on(fault::kDmPartialListsFirstOnly)) invalid.length(1);
  throw CF::PropertySet::PartialConfiguration(refusedAsAnswered(invalid));
}

// Works on its own copy of the refused list, so the caller's stays as it was. The three changes
// can combine: names are numbered before the list is turned round, so SIMRADIO_NOT_SENT_1 then
// comes last.
CF::Properties DomainManager_i::refusedAsAnswered(CF::Properties refused) {
  if (Faults::on(fault::kDmRefusedListNamesUnsent))
    for (CORBA::ULong i = 0; i < refused.length(); ++i)
      refused[i].id = ("SIMRADIO_NOT_SENT_" + std::to_string(i + 1)).c_str();
  // Reverses the list from both ends. With four entries it swaps 0 with 3, then 1 with 2, and
  // stops at i = 2, j = 2. Writing i + 1 < j avoids subtracting from an unsigned zero when the
  // list is empty.
  if (Faults::on(fault::kDmRefusedListReordered))
    for (CORBA::ULong i = 0, j = refused.length(); i + 1 < j; ++i, --j)
      std::swap(refused[i], refused[j - 1]);
  if (Faults::on(fault::kDmRefusedListOtherValues))
    for (CORBA::ULong i = 0; i < refused.length(); ++i) refused[i].value <<= "simradio other value";
  return refused;
}

// Tells whether the value asks for a level that is switched off now: with 2 enabled, a request for
// 2 and 8 is true because of 8. Without the fault the answer is false and configure behaves
// normally.
bool DomainManager_i::enablesLevel(const CORBA::Any& value) {
  if (!Faults::on(fault::kDmLogLevelsReenableRefused)) return false;
  // The extraction leaves the sequence in the Any's ownership, so it must not be deleted here. A
  // value of another type gives false and is left for fromAny to judge.
  const CosLwLog::LogLevelSequence* wanted = nullptr;
  if (!(value >>= wanted)) return false;
  for (CORBA::ULong i = 0; i < wanted->length(); ++i)
    if (!log_.levels().enabled((*wanted)[i])) return true;
  return false;
}

// Runs after fromAny has stored the new levels, so configuring 2 and 8 leaves 2. An empty set
// stays empty.
void DomainManager_i::dropLastLevel() {
  std::vector<uint16_t> levels = log_.levels().levels();
  if (!levels.empty()) levels.pop_back();
  log_.levels().setLevels(std::move(levels));
}

void DomainManager_i::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  auto levelsValue = [this] {
    if (!Faults::on(fault::kDmLogLevelsWrongType)) return log_.levels().toAny();
    const std::vector<uint16_t> levels = log_.levels().levels();
    // The same numbers in a sequence of a wider type: the type code in the Any differs, so a
    // client that extracts a LogLevelSequence gets nothing.
    CORBA::ULongSeq wide;
    wide.length(static_cast<CORBA::ULong>(levels.size()));
    for (CORBA::ULong i = 0; i < wide.length(); ++i) wide[i] = levels[i];
    CORBA::Any value;
    value <<= wide;
    return value;
  };
  // An empty list asks for everything the domain has, which here is the single log level property.
  // The answer is appended to the caller's list.
  if (configProperties.length() == 0) {
    if (Faults::on(fault::kDmQueryAllEmpty)) return;
    if (Faults::on(fault::kDmQueryAllFirstLevelRaised)) {
      std::vector<uint16_t> levels = log_.levels().levels();
      // Raises a copy, so levels 2 and 8 are answered as 3 and 8 while the log goes on using the
      // real ones.
      if (!levels.empty()) ++levels.front();
      appendProperty(configProperties, kProducerLogLevel, ProducerLogLevel(levels).toAny());
    } else {
      appendProperty(configProperties, kProducerLogLevel, levelsValue());
    }
    if (Faults::on(fault::kDmQueryAllRepeatsProperty))
      appendProperty(configProperties, kProducerLogLevel, levelsValue());
    if (Faults::on(fault::kDmQueryAllExtraProperty)) {
      CORBA::Any extra;
      extra <<= CORBA::ULong(1);
      appendProperty(configProperties, kUndeclaredProperty, extra);
    }
    // Has to leave here: configProperties is no longer empty, and the loop below would refuse the
    // undeclared extra property as unknown.
    return;
  }
  // Known ids get their value in place, and the unknown ones are gathered so that one exception
  // names them together. When it is thrown, the inout list does not travel back, so the client
  // sees just the unknown properties.
  CF::Properties unknown;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    if (std::string(configProperties[i].id.in()) == kProducerLogLevel &&
        !Faults::on(fault::kDmLogLevelUnknown))
      configProperties[i].value = levelsValue();
    else
      appendProperty(unknown, configProperties[i].id.in(), configProperties[i].value);
  }
  if (unknown.length() != 0 && !Faults::on(fault::kDmUnknownPropertyAnswered))
    throw CF::UnknownProperties(unknown);
}

// ---- Attributes
// ----------------------------------------------------------------------------------

char* DomainManager_i::domainManagerProfile() {
  if (Faults::on(fault::kDmProfileAsPlainPath))
    return CORBA::string_dup(settings_.profileFileName.c_str());
  if (Faults::on(fault::kDmProfileAsXml)) {
    // Lifts the faults for this scope, so that reading the domain's own profile gives the file's
    // real content.
    const Faults::Suspended asItIs;
    CF::FileSystem_var files = CF::FileSystem::_narrow(fileMgr_);
    return CORBA::string_dup(ProfileFiles(files).read(settings_.profileFileName).c_str());
  }
  std::string file = settings_.profileFileName;
  // With both switches on the second one wins: directoryOf yields the same directory again, and
  // the missing file name replaces the undeclared one.
  if (Faults::on(fault::kDmdUndeclaredElement))
    file = ProfileFiles::directoryOf(file) + "/" + kUndeclaredDmd;
  if (Faults::on(fault::kDmProfileNamesMissingDmd))
    file = ProfileFiles::directoryOf(file) + "/" + kMissingDmd;
  const std::string element = "<profile filename=\"" + file + "\" type=\"DMD\"/>";
  return CORBA::string_dup(element.c_str());
}

// Takes the registry's managers and shifts them in time for the two list faults: a new manager is
// hidden until its start time, and an unregistered one is kept until its end time. Without these
// faults both tables stay empty and the registry's list goes out unchanged.
std::vector<DomainRegistry::DeviceManagerEntry> DomainManager_i::listedDeviceManagers() {
  auto entries = registry_.deviceManagers();
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard<std::mutex> guard(listingLock_);
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const DomainRegistry::DeviceManagerEntry& entry) {
                                 const auto from = managerListedFrom_.find(entry.identifier);
                                 // A manager without a start time is shown at once. One with a
                                 // start time is hidden while now lies before it and appears from
                                 // that moment on.
                                 return from != managerListedFrom_.end() && now < from->second;
                               }),
                entries.end());
  // A manager that registered again within its time is in the registry's list already, so its old
  // entry is not added a second time.
  for (const auto& [entry, until] : managerListedUntil_)
    if (now < until && !registry_.deviceManagerById(entry.identifier)) entries.push_back(entry);
  return entries;
}

CF::DomainManager::DeviceManagerSequence* DomainManager_i::deviceManagers() {
  if (managerUnregistered_ && Faults::on(fault::kDeviceManagersUnansweredAfterUnregister))
    throw CORBA::TRANSIENT();
  if (Faults::on(fault::kDmDeviceManagersUnanswered)) throw CORBA::TRANSIENT();
  if (Faults::on(fault::kDmDeviceManagersNotImplemented)) throw CORBA::NO_IMPLEMENT();
  auto entries = listedDeviceManagers();
  if (Faults::on(fault::kDmDeviceManagersOmitLatest) && !entries.empty()) entries.pop_back();
  CF::DomainManager::DeviceManagerSequence_var result =
      new CF::DomainManager::DeviceManagerSequence;
  result->length(static_cast<CORBA::ULong>(entries.size()));
  // The sequence releases its members when it is destroyed, and entries releases its own, so each
  // member needs a duplicate.
  for (CORBA::ULong i = 0; i < result->length(); ++i)
    result[i] = CF::DeviceManager::_duplicate(entries[i].reference);
  if (Faults::on(fault::kDmDeviceManagersNilMember)) appendNil(result.inout());
  if (Faults::on(fault::kDmDeviceManagersListedTwice) && result->length() != 0) {
    // The length grows first, so length - 1 is the new slot: A, B becomes A, B, A. The check for
    // an empty list above protects the read of member 0.
    result->length(result->length() + 1);
    result[result->length() - 1] = CF::DeviceManager::_duplicate(result[0]);
  }
  inAnswerOrder(result.inout());
  // Counts entries and not result, so a nil or repeated member that a fault added does not show in
  // the record.
  log_.write(kAdministrativeEvent,
             "deviceManagers attribute read: " + std::to_string(entries.size()) +
                 " DeviceManagers registered");
  // Hands the sequence over to the caller. Until this point the _var frees it if something above
  // throws.
  return result._retn();
}

CF::DomainManager::ApplicationSequence* DomainManager_i::applications() {
  if (Faults::on(fault::kDmApplicationsUnanswered)) throw CORBA::TRANSIENT();
  if (Faults::on(fault::kDmApplicationsNotImplemented)) throw CORBA::NO_IMPLEMENT();
  // Without an application registry, or under the fault, this is an empty sequence and not a null
  // pointer, since a CORBA operation may not return null for a sequence.
  CF::DomainManager::ApplicationSequence_var result =
      applications_ && !Faults::on(fault::kCreatedApplicationsUnlisted)
          ? applications_->applications()
          : new CF::DomainManager::ApplicationSequence;
  if (Faults::on(fault::kDmApplicationsNilMember)) appendNil(result.inout());
  if (Faults::on(fault::kDmApplicationsListedTwice) && result->length() != 0) {
    result->length(result->length() + 1);
    result[result->length() - 1] = CF::Application::_duplicate(result[0]);
  }
  inAnswerOrder(result.inout());
  // Unlike in deviceManagers, the count is taken from the answer itself, so members added by the
  // faults above are included.
  log_.write(kAdministrativeEvent, "applications attribute read: " +
                                       std::to_string(result->length()) + " applications running");
  return result._retn();
}

CF::DomainManager::ApplicationFactorySequence* DomainManager_i::applicationFactories() {
  // Built like applications: an empty sequence without a registry, then the faults, the order and
  // the record of what is really answered.
  CF::DomainManager::ApplicationFactorySequence_var result =
      applications_ ? applications_->factories()
                    : new CF::DomainManager::ApplicationFactorySequence;
  if (Faults::on(fault::kDmFactoriesNilMember)) appendNil(result.inout());
  if (Faults::on(fault::kDmFactoriesListedTwice) && result->length() != 0) {
    result->length(result->length() + 1);
    result[result->length() - 1] = CF::ApplicationFactory::_duplicate(result[0]);
  }
  inAnswerOrder(result.inout());
  log_.write(kAdministrativeEvent,
             "applicationFactories attribute read: " + std::to_string(result->length()) +
                 " applications installed");
  return result._retn();
}

CF::FileManager_ptr DomainManager_i::fileMgr() {
  if (Faults::on(fault::kDmFileMgrUnanswered)) throw CORBA::TRANSIENT();
  if (Faults::on(fault::kDmFileMgrNotImplemented)) throw CORBA::NO_IMPLEMENT();
  // Written before the faults below pick the answer, so a nil or foreign FileManager is still
  // recorded as a read, while the two exceptions above leave no record.
  log_.write(kAdministrativeEvent, "fileMgr attribute read");
  if (Faults::on(fault::kDmFileMgrNil)) return CF::FileManager::_nil();
  if (Faults::on(fault::kDmFileMgrOfDeviceManager)) {
    // If no registered manager offers a FileManager, the call falls through to the domain's own
    // one.
    CF::FileManager_var other = deviceManagerFileManager();
    if (!CORBA::is_nil(other)) return other._retn();
  }
  return CF::FileManager::_duplicate(fileMgr_);
}

CF::FileManager_ptr DomainManager_i::deviceManagerFileManager() {
  // The managers' own answers, as they give them to the domain, not as a fault turns them.
  const Faults::Suspended asTheyAre;
  for (const auto& entry : registry_.deviceManagers()) {
    try {
      CF::FileSystem_var fileSys = entry.reference->fileSys();
      // A manager's file system need not be a FileManager. The narrow then gives nil and the next
      // manager is asked; the first one found is handed to the caller, who owns it.
      CF::FileManager_var manager = CF::FileManager::_narrow(fileSys.in());
      if (!CORBA::is_nil(manager)) return manager._retn();
    } catch (const CORBA::SystemException&) {
      // A manager that does not answer serves no FileManager to hand out.
    }
  }
  return CF::FileManager::_nil();
}

char* DomainManager_i::identifier() {
  // Only delays the answer: the switches below are still asked, so a late answer can also be a
  // wrong one.
  if (Faults::on(fault::kIdentifierLate)) answerLate();
  if (Faults::on(fault::kIdentifierNotDmdId))
    return CORBA::string_dup("DCE:00000000-0000-0000-0000-000000000000");
  if (Faults::on(fault::kIdentifierEmpty)) return CORBA::string_dup("");
  if (Faults::on(fault::kIdentifierCaseDiffers)) {
    std::string upper = settings_.identifier;
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char may hold. An identifier such as DCE:ab12 becomes DCE:AB12.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return CORBA::string_dup(upper.c_str());
  }
  return CORBA::string_dup(settings_.identifier.c_str());
}

// ---- Registration
// --------------------------------------------------------------------------------

void DomainManager_i::refuseInvalidObject(const std::string& text) {
  // Ends in a throw, and callers rely on that: several go on after this call without a return of
  // their own, so it must not come to return normally.
  log_.write(kFailureAlarm, text);
  throw CF::InvalidObjectReference(text.c_str());
}

// Unlike refuseInvalidObject this can return, namely under kNilParentAccepted. Callers therefore
// return right after it, which leaves the registrant unregistered while the client sees success.
void DomainManager_i::refuseNilParent(const std::string& text) {
  if (Faults::on(fault::kNilParentAccepted)) return;
  if (!Faults::on(fault::kNilParentRefusalNotLogged)) log_.write(kFailureAlarm, text);
  throw CF::InvalidObjectReference(text.c_str());
}

// Can return under kNilRegistrantAccepted, so callers return after it. Otherwise it throws:
// refuseInvalidObject does so in the normal case, and the last two lines run only when INV_OBJREF
// is asked for.
void DomainManager_i::refuseNilRegistrant(const std::string& text) {
  if (Faults::on(fault::kNilRegistrantAccepted)) return;
  if (!Faults::on(fault::kNilRegistrantAsInvObjref)) refuseInvalidObject(text);
  log_.write(kFailureAlarm, text);
  throw CORBA::INV_OBJREF(0, CORBA::COMPLETED_NO);
}

// The exception is thrown without a text, so the reason for the refusal reaches the log and not
// the client.
void DomainManager_i::refuseInvalidProfile(const std::string& text) {
  log_.write(kFailureAlarm, text);
  throw CF::InvalidProfile();
}

// Finds the entry by reference first. Two references to one object may compare as different, so
// the object's own identifier is tried next. If the registered object is gone, a live one under
// its identifier is taken for that manager. An object that cannot be reached counts as not
// registered. The identifier call is remote, so callers do this before taking a claim.
std::optional<DomainRegistry::DeviceManagerEntry> DomainManager_i::registeredManager(
    CF::DeviceManager_ptr manager) {
  if (auto entry = registry_.deviceManagerByReference(manager)) return entry;
  try {
    CORBA::String_var id = manager->identifier();
    auto entry = registry_.deviceManagerById(id.in());
    // Another live object under a registered identifier is not that manager.
    if (entry && !entry->reference->_is_equivalent(manager) && !objectGone(entry->reference))
      return std::nullopt;
    return entry;
  } catch (const CORBA::SystemException&) {
    return std::nullopt;
  }
}

// Second look at an entry once the claim on its identifier is held. Between the first lookup and
// the claim another call may have removed the manager or put a new object in its place; both give
// nullopt, and the caller treats the manager as not registered.
std::optional<DomainRegistry::DeviceManagerEntry> DomainManager_i::stillRegistered(
    const DomainRegistry::DeviceManagerEntry& entry) {
  auto now = registry_.deviceManagerById(entry.identifier);
  if (!now || !now->reference->_is_equivalent(entry.reference)) return std::nullopt;
  return now;
}

// Components are read only after a new entry was made; a repeated registration gives false and
// stops here. The claim taken in admitDeviceManager ends when it returns, and registerDevice and
// registerService then take their own on the same identifier.
void DomainManager_i::registerDeviceManager(CF::DeviceManager_ptr deviceMgr) {
  if (admitDeviceManager(deviceMgr)) registerManagerComponents(deviceMgr);
}

void DomainManager_i::registerManagerComponents(CF::DeviceManager_ptr deviceMgr) {
  CF::DeviceSequence_var devices;
  CF::DeviceManager::ServiceSequence_var services;
  // If either list cannot be read, no component is registered from here, but the manager itself
  // stays registered and can still register them one by one.
  if (!bestEffort("reading what a registering DeviceManager holds registered", [&] {
        devices = deviceMgr->registeredDevices();
        services = deviceMgr->registeredServices();
      }))
    return;
  // Goes through the public operation, so checks, records and events are the same as for a device
  // that registers itself. A refusal affects that one device and the loop goes on.
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    bestEffort("registering a Device of a registering DeviceManager",
               [&] { registerDevice(devices[i], deviceMgr); });
  for (CORBA::ULong i = 0; i < services->length(); ++i)
    bestEffort("registering a Service of a registering DeviceManager", [&] {
      registerService(services[i].serviceObject, deviceMgr, services[i].serviceName);
    });
}

// Returns true only when the manager was newly entered and its components should follow. The
// checks and the mount, which can refuse it, stand before putDeviceManager, so a refused manager
// leaves no entry of its own.
bool DomainManager_i::admitDeviceManager(CF::DeviceManager_ptr deviceMgr) {
  if (CORBA::is_nil(deviceMgr) && Faults::on(fault::kNilComponentAccepted)) return false;
  if (CORBA::is_nil(deviceMgr))
    refuseInvalidObject("registerDeviceManager: refused a nil DeviceManager reference");

  DomainRegistry::DeviceManagerEntry entry;
  CF::FileSystem_var fileSys;
  try {
    CORBA::String_var id = deviceMgr->identifier();
    CORBA::String_var label = deviceMgr->label();
    fileSys = RegistrationProfiles::fileSystemOf(deviceMgr);
    entry.identifier = id.in();
    entry.label = label.in();
  } catch (const CORBA::SystemException&) {
    refuseInvalidObject("registerDeviceManager: the DeviceManager cannot be reached");
  }
  // An in parameter belongs to the caller, so the registry entry needs a reference of its own.
  entry.reference = CF::DeviceManager::_duplicate(deviceMgr);
  const std::string who = "Device Manager " + entry.label + " (" + entry.identifier + ")";
  if (!Faults::on(fault::kDeviceManagerProfileUnchecked)) {
    if (auto problem = RegistrationProfiles::deviceManagerProblem(deviceMgr))
      refuseInvalidProfile("registerDeviceManager: refused " + who +
                           ", its DCD is invalid: " + *problem);
  }

  // Taken after the identity and the DCD have been read, so a slow manager does not hold the
  // identifier meanwhile. It lasts to the end of the method, so that lookup, decision, mount and
  // entry belong together for this identifier.
  const DomainRegistry::Claim claim(registry_, DomainRegistry::Kind::DeviceManager,
                                    entry.identifier);
  if (auto existing = registry_.deviceManagerById(entry.identifier)) {
    if (existing->reference->_is_equivalent(deviceMgr)) {
      if (Faults::on(fault::kReregisteredManagerRefused)) {
        const std::string text = "registerDeviceManager: " + who + " is registered already";
        log_.write(kFailureAlarm, text);
        throw CF::DomainManager::RegisterError(CF::CF_EEXIST, text.c_str());
      }
      // Registering the same object again succeeds without effect: no second mount or event, and
      // false keeps its components from being read again.
      log_.write(kAdministrativeEvent, "registerDeviceManager: " + who + " is already registered");
      return false;
    }
    if (!objectGone(existing->reference)) {
      if (Faults::on(fault::kSameIdDeviceManagerAdded)) {
        // The second entry gets no mount, event or connections, and false skips its components.
        // unregisterDeviceManager looks for such an entry first.
        registry_.appendDeviceManager(entry);
        log_.write(kAdministrativeEvent, "registerDeviceManager: registered " + who);
        return false;
      }
      // Operators look for this among the domain's administrative records,
      // next to the registrations it competes with.
      const std::string text =
          "registerDeviceManager: refused a second Device Manager under the identifier of " + who +
          "; deviceManagers keeps the registered one";
      // Stands before the silent return, so under kSameIdRefusedSilently the record is still
      // written while the client sees success.
      if (!Faults::on(fault::kSameIdRefusalNotLogged)) log_.write(kAdministrativeEvent, text);
      if (Faults::on(fault::kSameIdRefusedSilently)) return false;
      throw CF::DomainManager::RegisterError(CF::CF_EEXIST, text.c_str());
    }
    // The registered object no longer exists: the new one takes its place
    // rather than adding a second entry under the same identifier.
    connections_.managerUnregistered(existing->identifier);
    // Devices and services of the gone manager are logged and announced as removed. For the
    // manager itself no removal event is sent; the added event further down announces the new
    // object.
    removeManagerComponents(existing->identifier);
    // Has to precede the mount below, because a new object with the same label wants the same
    // mount point.
    unmountManagerFileSystem(existing->mountPoint);
    registry_.removeDeviceManager(existing->identifier);
    log_.write(kAdministrativeEvent, "registerDeviceManager: the nonexistent " + who +
                                         " in deviceManagers is replaced by a new object");
  }

  if (!CORBA::is_nil(fileSys) && !Faults::on(fault::kRegisteredManagerNotMounted)) {
    // Domain Sim and label Node1 give /Sim/Node1. The path depends on the label and not on the
    // identifier, so two live managers with one label collide here and the second is refused.
    const std::string mountPoint = "/" + settings_.domain + "/" + entry.label;
    CF::FileSystem_var mounted = Faults::on(fault::kManagerMountOtherFileSystem)
                                     ? rootFileSystem()
                                     : CF::FileSystem::_duplicate(fileSys);
    try {
      const Faults::Suspended ownMount;
      try {
        fileMgr_->mount(mountPoint.c_str(), mounted.in());
      } catch (const CF::FileManager::MountPointAlreadyExists&) {
        // A mount whose file system is gone (its manager ended without unregistering, or the
        // mount outlived its unregistration) gives way to the manager registering under the label.
        if (!staleMount(mountPoint)) throw;
        // The stale mount makes room and the mount is tried once more. A user exception from
        // either call, like the rethrow above, reaches the outer catch and becomes a
        // RegisterError.
        fileMgr_->unmount(mountPoint.c_str());
        fileMgr_->mount(mountPoint.c_str(), mounted.in());
      }
      // Set only after the mount has succeeded. An empty mount point tells
      // unmountManagerFileSystem that there is nothing to undo.
      entry.mountPoint = mountPoint;
    } catch (const CORBA::UserException& e) {
      const std::string text = "registerDeviceManager: cannot mount the file system of " + who +
                               " at " + mountPoint + " (" + e._name() + ")";
      log_.write(kFailureAlarm, text);
      throw CF::DomainManager::RegisterError(CF::CF_EEXIST, text.c_str());
    }
  }
  registry_.putDeviceManager(entry);
  {
    std::lock_guard<std::mutex> guard(listingLock_);
    // Drops a start time left from an earlier registration under this identifier, so it cannot
    // hide the new entry.
    managerListedFrom_.erase(entry.identifier);
    if (Faults::on(fault::kDmDeviceManagersListedLate))
      managerListedFrom_[entry.identifier] = std::chrono::steady_clock::now() + late(kListLag);
  }
  // Lets deviceManagers answer again under kDeviceManagersUnansweredAfterUnregister.
  managerUnregistered_ = false;
  log_.write(kAdministrativeEvent, "registerDeviceManager: registered " + who);
  // Sent after the registry holds the entry, so a consumer that reacts by asking the domain can
  // find the manager. The connections come last, as they may need it registered too.
  events_.added(entry.identifier, entry.label, deviceMgr, StandardEvent::DEVICE_MANAGER);
  connections_.managerRegistered(entry.identifier, deviceMgr);
  return true;
}

// Gives the file system mounted at /, as a duplicate that the caller releases, or nil if there is
// no such mount. Used for the fault that mounts the wrong file system under a manager's label.
CF::FileSystem_ptr DomainManager_i::rootFileSystem() {
  CF::FileManager::MountSequence_var mounts = fileMgr_->getMounts();
  for (CORBA::ULong i = 0; i < mounts->length(); ++i)
    if (std::string(mounts[i].mountPoint.in()) == "/")
      return CF::FileSystem::_duplicate(mounts[i].fs.in());
  return CF::FileSystem::_nil();
}

// True only if there is a mount at exactly this path and its file system is gone. With no such
// mount the answer is false, and the caller rethrows the original exception instead of unmounting.
bool DomainManager_i::staleMount(const std::string& mountPoint) {
  CF::FileManager::MountSequence_var mounts = fileMgr_->getMounts();
  for (CORBA::ULong i = 0; i < mounts->length(); ++i)
    if (mountPoint == mounts[i].mountPoint.in()) return objectGone(mounts[i].fs);
  return false;
}

void DomainManager_i::unmountManagerFileSystem(const std::string& mountPoint) {
  // A manager registered without a file system, or under kRegisteredManagerNotMounted, has no
  // mount point.
  if (mountPoint.empty()) return;
  const Faults::Suspended ownUnmount;
  bestEffort("unmounting " + mountPoint, [&] {
    try {
      fileMgr_->unmount(mountPoint.c_str());
    } catch (const CF::FileManager::NonExistentMount&) {
      // Someone unmounted it already; the registration still goes.
    }
  });
}

void DomainManager_i::removeManagerComponents(const std::string& managerId) {
  // The registry removes the devices and returns them in one step, so the loop works on entries
  // that are no longer registered, and the lookup of connections_ does not find them any more.
  for (const auto& device : registry_.removeDevicesOf(managerId)) {
    connections_.deviceUnregistered(device.identifier);
    log_.write(kAdministrativeEvent, "unregisterDevice: unregistered Device " + device.label +
                                         " (" + device.identifier + ") with its DeviceManager");
    events_.removed(device.identifier, device.label, StandardEvent::DEVICE);
  }
  for (const auto& service : registry_.removeServicesOf(managerId)) {
    log_.write(kAdministrativeEvent, "unregisterService: unregistered Service " + service.name +
                                         " with its DeviceManager");
    events_.removed(service.identifier, service.name, StandardEvent::SERVICE);
    serviceGone(service);
  }
}

void DomainManager_i::unregisterDeviceManager(CF::DeviceManager_ptr deviceMgr) {
  if (CORBA::is_nil(deviceMgr) && Faults::on(fault::kNilComponentAccepted)) return;
  // The optional makes the silence depend on the fault while it still lasts to the end of the
  // method, so it covers the records of the components that leave with the manager.
  std::optional<LogWriter::Silence> unlogged;
  if (Faults::on(fault::kUnregisteredManagerNotLogged)) unlogged.emplace();
  if (CORBA::is_nil(deviceMgr))
    refuseInvalidObject("unregisterDeviceManager: refused a nil DeviceManager reference");
  // Tried first because the steps below go by identifier, which two entries share in this case:
  // they would reach the components and the mount of the first manager.
  if (auto repeated = registry_.removeRepeatedDeviceManager(deviceMgr)) {
    // A second entry under a taken identifier (sameIdDeviceManagerAdded) owns nothing else.
    log_.write(kAdministrativeEvent, "unregisterDeviceManager: unregistered Device Manager " +
                                         repeated->label + " (" + repeated->identifier + ")");
    return;
  }
  auto entry = registeredManager(deviceMgr);
  // The identifier to claim is known only after the lookup, hence the optional. The entry is then
  // checked again under the claim, so of two simultaneous unregistrations the later one ends in
  // CF_ENOENT.
  std::optional<DomainRegistry::Claim> claim;
  if (entry) {
    claim.emplace(registry_, DomainRegistry::Kind::DeviceManager, entry->identifier);
    entry = stillRegistered(*entry);
  }
  if (!entry) {
    const std::string text = "unregisterDeviceManager: the DeviceManager is not registered";
    log_.write(kFailureAlarm, text);
    throw CF::DomainManager::UnregisterError(CF::CF_ENOENT, text.c_str());
  }
  // Broken first, while registry_ still lists the manager's devices. Components, mount and the
  // entry itself follow.
  connections_.managerUnregistered(entry->identifier);
  removeManagerComponents(entry->identifier);
  if (!Faults::on(fault::kUnregisteredManagerMountKept))
    unmountManagerFileSystem(entry->mountPoint);
  if (!Faults::on(fault::kUnregisteredManagerListed)) {
    registry_.removeDeviceManager(entry->identifier);
    if (Faults::on(fault::kDmDeviceManagersUnlistedLate)) {
      std::lock_guard<std::mutex> guard(listingLock_);
      // Keeps a copy with its reference, so listedDeviceManagers can go on handing the manager out
      // until the time has passed.
      managerListedUntil_.emplace_back(*entry, std::chrono::steady_clock::now() + late(kListLag));
    }
  }
  // From now on deviceManagers throws TRANSIENT, until another manager registers or the domain is
  // reset.
  if (Faults::on(fault::kDeviceManagersUnansweredAfterUnregister)) managerUnregistered_ = true;
  log_.write(kAdministrativeEvent, "unregisterDeviceManager: unregistered Device Manager " +
                                       entry->label + " (" + entry->identifier + ")");
  events_.removed(entry->identifier, entry->label, StandardEvent::DEVICE_MANAGER);
}

void DomainManager_i::registerDevice(CF::Device_ptr registeringDevice,
                                     CF::DeviceManager_ptr registeredDeviceMgr) {
  if (CORBA::is_nil(registeringDevice)) {
    refuseNilRegistrant("registerDevice: refused a nil Device reference");
    return;
  }
  if (CORBA::is_nil(registeredDeviceMgr)) {
    refuseNilParent("registerDevice: refused a Device whose DeviceManager reference is nil");
    return;
  }
  auto manager = registeredManager(registeredDeviceMgr);
  std::optional<DomainRegistry::Claim> managerClaim;
  if (manager) {
    // Claimed before the device, and registerService keeps the same order, manager first; changing
    // it in one place could let two calls wait for each other. It also keeps the manager
    // registered while its device is being added.
    managerClaim.emplace(registry_, DomainRegistry::Kind::DeviceManager, manager->identifier);
    manager = stillRegistered(*manager);
  }
  if (!manager) {
    if (Faults::on(fault::kUnregisteredManagerAccepted)) return;
    log_.write(kFailureAlarm, "registerDevice: the Device's DeviceManager is not registered");
    throw CF::DomainManager::DeviceManagerNotRegistered();
  }

  DomainRegistry::DeviceEntry entry;
  try {
    CORBA::String_var id = registeringDevice->identifier();
    CORBA::String_var label = registeringDevice->label();
    entry.identifier = id.in();
    entry.label = label.in();
  } catch (const CORBA::SystemException&) {
    refuseInvalidObject("registerDevice: the Device cannot be reached");
  }
  // Ties the device to its manager: removeManagerComponents finds the devices to remove by this
  // id.
  entry.managerId = manager->identifier;
  entry.reference = CF::Device::_duplicate(registeringDevice);
  const std::string who = "Device " + entry.label + " (" + entry.identifier + ")";
  if (!Faults::on(fault::kDeviceProfileUnchecked)) {
    if (auto problem = RegistrationProfiles::deviceProblem(registeringDevice, manager->reference))
      refuseInvalidProfile("registerDevice: refused " + who +
                           ", its profile is invalid: " + *problem);
  }

  const DomainRegistry::Claim claim(registry_, DomainRegistry::Kind::Device, entry.identifier);
  if (auto existing = registry_.deviceById(entry.identifier)) {
    if (existing->reference->_is_equivalent(registeringDevice)) {
      if (Faults::on(fault::kRegisteredDeviceRefused)) {
        const std::string text = "registerDevice: " + who + " is registered already";
        log_.write(kFailureAlarm, text);
        throw CF::DomainManager::RegisterError(CF::CF_EEXIST, text.c_str());
      }
      // A repeated registration of the same object succeeds without a new entry. Only
      // kRepeatDeviceAnnounced sends a second event.
      log_.write(kAdministrativeEvent, "registerDevice: " + who + " is already registered");
      if (Faults::on(fault::kRepeatDeviceAnnounced))
        events_.added(entry.identifier, entry.label, registeringDevice, StandardEvent::DEVICE);
      return;
    }
    if (!objectGone(existing->reference)) {
      const std::string text = "registerDevice: another live Device is registered as " + who;
      log_.write(kFailureAlarm, text);
      throw CF::DomainManager::RegisterError(CF::CF_EEXIST, text.c_str());
    }
    // Reached only if the registered object is gone. No removal is announced for it; the added
    // event below stands for the change.
    log_.write(kAdministrativeEvent,
               "registerDevice: the nonexistent " + who + " is replaced by a new object");
  }
  registry_.putDevice(entry);
  log_.write(kAdministrativeEvent, "registerDevice: registered " + who);
  CORBA::Object_var announced = CORBA::Object::_duplicate(registeringDevice);
  // Only the reference in the event is exchanged; identifier and label stay those of the new
  // device. If it is the only device, the loop finds no other and the event is right after all.
  if (Faults::on(fault::kDeviceAddedNamesOtherDevice))
    for (const DomainRegistry::DeviceEntry& other : registry_.devices())
      if (other.identifier != entry.identifier) {
        announced = CORBA::Object::_duplicate(other.reference.in());
        break;
      }
  events_.added(entry.identifier, entry.label, announced.in(), StandardEvent::DEVICE);
  // Must come after putDevice: the lookup given to connections_ in the constructor reads
  // registry_, and pending connections through this device can be made only once it is there.
  connections_.deviceRegistered(entry.identifier);
}

void DomainManager_i::unregisterDevice(CF::Device_ptr unregisteringDevice) {
  if (CORBA::is_nil(unregisteringDevice)) {
    if (Faults::on(fault::kNilDeviceUnregisterAccepted)) return;
    refuseInvalidObject("unregisterDevice: refused a nil Device reference");
  }
  auto entry = registry_.deviceByReference(unregisteringDevice);
  if (!entry) {
    // A reference that the registry does not recognise may still belong to a registered device, so
    // its identifier is tried. If the device does not answer, entry stays empty and the call is
    // refused below.
    bestEffort("unregisterDevice: asking an unknown Device for its identifier", [&] {
      CORBA::String_var id = unregisteringDevice->identifier();
      entry = registry_.deviceById(id.in());
    });
  }
  std::optional<DomainRegistry::Claim> claim;
  if (entry) {
    claim.emplace(registry_, DomainRegistry::Kind::Device, entry->identifier);
    // Read again under the claim, since another call may have unregistered the device in the
    // meantime; the result is then empty and leads to CF_ENOENT.
    entry = registry_.deviceById(entry->identifier);
  }
  if (!entry) {
    const std::string text = "unregisterDevice: the Device is not registered";
    log_.write(kFailureAlarm, text);
    throw CF::DomainManager::UnregisterError(CF::CF_ENOENT, text.c_str());
  }
  registry_.removeDevice(entry->identifier);
  {
    std::lock_guard<std::mutex> guard(formerLock_);
    formerDevices_.push_back({entry->identifier, entry->label, entry->reference});
  }
  // Comes after the removal from the registry, so the lookup no longer finds the device and the
  // broken connections cannot be made anew through it.
  connections_.deviceUnregistered(entry->identifier);
  log_.write(kAdministrativeEvent, "unregisterDevice: unregistered Device " + entry->label + " (" +
                                       entry->identifier + ")");
  events_.removed(entry->identifier, entry->label, StandardEvent::DEVICE);
}

void DomainManager_i::registerService(CORBA::Object_ptr registeringService,
                                      CF::DeviceManager_ptr registeredDeviceMgr, const char* name) {
  if (CORBA::is_nil(registeringService)) {
    refuseNilRegistrant("registerService: refused a nil Service reference");
    return;
  }
  if (CORBA::is_nil(registeredDeviceMgr)) {
    refuseNilParent("registerService: refused a Service whose DeviceManager reference is nil");
    return;
  }
  auto manager = registeredManager(registeredDeviceMgr);
  std::optional<DomainRegistry::Claim> managerClaim;
  if (manager) {
    managerClaim.emplace(registry_, DomainRegistry::Kind::DeviceManager, manager->identifier);
    manager = stillRegistered(*manager);
  }
  if (!manager) {
    if (Faults::on(fault::kUnregisteredManagerAccepted)) return;
    log_.write(kFailureAlarm, "registerService: the Service's DeviceManager is not registered");
    throw CF::DomainManager::DeviceManagerNotRegistered();
  }
  // A null name is turned into an empty one first, because building a std::string from null is
  // undefined. Both are refused with CF_EINVAL.
  const std::string serviceName = name ? name : "";
  if (serviceName.empty()) {
    const std::string text = "registerService: refused a Service without a name";
    log_.write(kFailureAlarm, text);
    throw CF::DomainManager::RegisterError(CF::CF_EINVAL, text.c_str());
  }
  const std::string who = "Service " + serviceName;

  DomainRegistry::ServiceEntry entry;
  entry.name = serviceName;
  // Asks for the instantiation id that goes with the service name, before the name is claimed. If
  // there is none, the name itself serves, so events carry a non-empty identifier.
  entry.identifier = RegistrationProfiles::serviceInstantiationId(manager->reference, serviceName);
  if (entry.identifier.empty()) entry.identifier = serviceName;
  entry.managerId = manager->identifier;
  entry.reference = CORBA::Object::_duplicate(registeringService);

  // Services are kept by name, unlike devices and managers, so the name is what is claimed.
  const DomainRegistry::Claim claim(registry_, DomainRegistry::Kind::Service, serviceName);
  bool replacing = false;
  // Three outcomes: the same object changes nothing, another live object is turned away while the
  // client still sees success, and a gone object gives way to the new one.
  if (auto existing = registry_.serviceByName(serviceName)) {
    if (existing->reference->_is_equivalent(registeringService)) {
      log_.write(kAdministrativeEvent, "registerService: " + who + " is already registered");
      return;
    }
    if (!objectGone(existing->reference)) {
      if (Faults::on(fault::kRivalServiceKept)) {
        std::lock_guard<std::mutex> guard(formerLock_);
        rivalServices_.push_back({serviceName, CORBA::Object::_duplicate(registeringService)});
      }
      // The name stays with the object that holds it; applications keep their connections.
      log_.write(kAdministrativeEvent, "registerService: another object under the name of " + who +
                                           " is not registered; the registered one stays");
      return;
    }
    replacing = true;
    // A replacement normally leaves two records, this one and the registration below.
    // kNonexistentServiceNotNamed drops this one, kReplacedServiceNotLogged drops both.
    if (!Faults::on(fault::kReplacedServiceNotLogged) &&
        !Faults::on(fault::kNonexistentServiceNotNamed))
      log_.write(kAdministrativeEvent,
                 "registerService: the nonexistent " + who + " is replaced by a new object");
  }
  registry_.putService(entry);
  if (!(replacing && Faults::on(fault::kReplacedServiceNotLogged)))
    log_.write(kAdministrativeEvent, "registerService: registered " + who);
  events_.added(entry.identifier, serviceName, registeringService, StandardEvent::SERVICE);
  // Told after putService, so that applications which look at the services view find the new
  // service there.
  if (applications_) applications_->serviceRegistered(serviceName, registeringService);
}

void DomainManager_i::unregisterService(CORBA::Object_ptr unregisteringService, const char* name) {
  if (CORBA::is_nil(unregisteringService) && Faults::on(fault::kNilComponentAccepted)) return;
  if (CORBA::is_nil(unregisteringService))
    refuseInvalidObject("unregisterService: refused a nil Service reference");
  const std::string serviceName = name ? name : "";
  // The name is the key here as well; the reference was tested for nil only. An empty name ends in
  // CF_ENOENT, since registerService does not accept one.
  const DomainRegistry::Claim claim(registry_, DomainRegistry::Kind::Service, serviceName);
  auto entry = registry_.removeService(serviceName);
  if (!entry) {
    const std::string text = "unregisterService: no Service is registered as " + serviceName;
    log_.write(kFailureAlarm, text);
    throw CF::DomainManager::UnregisterError(CF::CF_ENOENT, text.c_str());
  }
  {
    std::lock_guard<std::mutex> guard(formerLock_);
    // Rivals under this name go too, otherwise offeredServices would still offer one after the
    // service has been unregistered.
    rivalServices_.erase(
        std::remove_if(rivalServices_.begin(), rivalServices_.end(),
                       [&](const DomainService& rival) { return rival.name == serviceName; }),
        rivalServices_.end());
  }
  if (!Faults::on(fault::kServiceUnregistrationNotLogged))
    log_.write(kAdministrativeEvent, "unregisterService: unregistered Service " + serviceName);
  events_.removed(entry->identifier, serviceName, StandardEvent::SERVICE);
  serviceGone(*entry);
}

// ---- Applications
// --------------------------------------------------------------------------------

void DomainManager_i::installApplication(const char* profileFileName) {
  if (Faults::on(fault::kInstallApplicationUnanswered)) throw CORBA::TRANSIENT();
  const std::string name = profileFileName ? profileFileName : "";
  if (applications_) {
    applications_->install(name);
    // The delay comes after the installation is done, so the application is already installed
    // while the client waits. If install throws, there is no delay.
    if (Faults::on(fault::kInstallApplicationLate)) answerLate();
    return;
  }
  const std::string text =
      "installApplication: this domain cannot install applications (" + name + ")";
  log_.write(kFailureAlarm, text);
  throw CF::DomainManager::ApplicationInstallationError(CF::CF_ENOTSUP, text.c_str());
}

void DomainManager_i::uninstallApplication(const char* applicationId) {
  const std::string id = applicationId ? applicationId : "";
  if (applications_) {
    applications_->uninstall(id);
    return;
  }
  // Without an application registry nothing can be installed, so whatever id is passed is unknown.
  log_.write(kFailureAlarm, "uninstallApplication: no application is installed as " + id);
  throw CF::DomainManager::InvalidIdentifier();
}

// ---- Event channels
// ------------------------------------------------------------------------------

void DomainManager_i::registerWithEventChannel(CORBA::Object_ptr registeringObject,
                                               const char* registeringId,
                                               const char* eventChannelName) {
  const std::string id = registeringId ? registeringId : "";
  const std::string channel = eventChannelName ? eventChannelName : "";
  // These faults are decided before connect is called, so a call that goes unanswered or is
  // refused here leaves no consumer connected.
  if ((Faults::on(fault::kIdmRegistrationUnanswered) && channel == "IDM_Channel") ||
      (Faults::on(fault::kOdmRegistrationUnanswered) && channel == "ODM_Channel"))
    throw CORBA::TRANSIENT();
  if ((Faults::on(fault::kOtherChannelsRefuseConsumers) && channel != "ODM_Channel" &&
       channel != "IDM_Channel") ||
      (Faults::on(fault::kIdmRegistrationRefused) && channel == "IDM_Channel")) {
    log_.write(kFailureAlarm, "registerWithEventChannel: consumers are not taken on " + channel);
    throw CF::DomainManager::InvalidEventChannelName();
  }
  switch (registrations_.connect(registeringObject, id, channel)) {
    case EventChannelRegistrations::Outcome::Done:
      log_.write(kAdministrativeEvent,
                 "registerWithEventChannel: " + id + " connected to " + channel);
      return;
    case EventChannelRegistrations::Outcome::UnknownChannel:
      log_.write(kFailureAlarm, "registerWithEventChannel: no event channel named " + channel);
      throw CF::DomainManager::InvalidEventChannelName();
    case EventChannelRegistrations::Outcome::AlreadyConnected:
      log_.write(kFailureAlarm,
                 "registerWithEventChannel: " + id + " is already connected to " + channel);
      throw CF::DomainManager::AlreadyConnected();
    // Both outcomes leave the switch and end in the refusal below, which throws
    // InvalidObjectReference.
    case EventChannelRegistrations::Outcome::NotAConsumer:
    case EventChannelRegistrations::Outcome::NotConnected:
      break;
  }
  refuseInvalidObject("registerWithEventChannel: the object registered as " + id +
                      " is not a CosEventComm::PushConsumer");
}

void DomainManager_i::unregisterFromEventChannel(const char* unregisteringId,
                                                 const char* eventChannelName) {
  const std::string id = unregisteringId ? unregisteringId : "";
  const std::string channel = eventChannelName ? eventChannelName : "";
  switch (registrations_.disconnect(id, channel)) {
    case EventChannelRegistrations::Outcome::UnknownChannel:
      log_.write(kFailureAlarm, "unregisterFromEventChannel: no event channel named " + channel);
      throw CF::DomainManager::InvalidEventChannelName();
    case EventChannelRegistrations::Outcome::NotConnected:
      log_.write(kFailureAlarm,
                 "unregisterFromEventChannel: " + id + " is not connected to " + channel);
      throw CF::DomainManager::NotConnected();
    // Outcomes other than the two failures above count as a successful disconnection.
    default:
      log_.write(kAdministrativeEvent,
                 "unregisterFromEventChannel: " + id + " disconnected from " + channel);
  }
}

}  // namespace simradio
