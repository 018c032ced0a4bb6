/*
 * Makes Resources on request and keeps them in a map by id with a count of users, then releases
 * them at their last user, at shutdown or at process end. One mutex guards the map, the counters
 * and the creation log, and Resources are released only after it is unlocked. The creation report
 * is worked out from that state at construction and again before a query is answered. The shutdown
 * report goes to the hub in route_, which is set once a Resource is connected.
 */
#include "waveform/ResourceFactory_i.h"
#include "common/AnswerOrder.h"

#include "common/Faults.h"
#include "common/Sequences.h"
#include "common/ServedObjects.h"
#include "waveform/PropertyIds.h"
#include "waveform/RequirementReport.h"
#include "waveform/Resource_i.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

using namespace property;

namespace {

// Bits of the factory's PW_SHUTDOWN_STATUS_VALUE; a proper shutdown gives 7.
constexpr CORBA::ULong kShutdownReceived = 0x01, kShutdownResourcesReleased = 0x02,
                       kShutdownCreatedBefore = 0x04;

}  // namespace

ResourceFactory_i::ResourceFactory_i(const ComponentLaunch& launch)
    : launch_(launch),
      store_(launch.properties),
      binding_(launch.orb, launch.namingContextIor, launch.nameBinding),
      route_(std::make_shared<ReportRoute>()) {
  CORBA::Any modeValue;
  modeValue <<= PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  store_.set(kFactoryMode, modeValue);
  store_.setULong(kFactoryProcessId, launch.processId);
  createLog_ = "created as " + launch.identifier + "\n";
  refreshCreateReport();
}

void ResourceFactory_i::activated(const sca::Activation& self) {
  self_ = self;
  CORBA::Object_var reference = self.reference();
  // The fault is tested first, so with it on no bind is attempted. mutex_ is not yet held, so it
  // stays free while the naming service answers.
  const bool bound = !Faults::on(fault::kPwResourceFactoryUnbound) && binding_.bind(reference);
  std::lock_guard<std::mutex> guard(mutex_);
  bound_ = bound;
  createLog_ += bound ? "bound as " + launch_.nameBinding + "\n" : "not bound in naming\n";
}

// Takes mutex_ itself, so a caller must not hold it. The store gets a snapshot: later changes to
// the state show up only after the next call.
void ResourceFactory_i::refreshCreateReport() {
  std::lock_guard<std::mutex> guard(mutex_);
  CORBA::Any text;
  text <<= createLog_.c_str();
  store_.set(kFactoryCreateString, text);
  CORBA::Any report;
  report <<= makeRequirementReport({
      {"OE0750", launch_.identifier.rfind(kResourceFactoryId, 0) == 0},
      {"OE0751-C138", bound_},
      {"OE0752", createdUnderOwnId_},
      {"OE0752-C140", created_ > 0},
  });
  store_.set(kFactoryCreateRequirements, report);
}

char* ResourceFactory_i::identifier() {
  if (Faults::on(fault::kWfResourceFactoryIdentifierBare))
    return CORBA::string_dup(launch_.identifier.substr(0, launch_.identifier.find(':')).c_str());
  return CORBA::string_dup(launch_.identifier.c_str());
}

CF::Resource_ptr ResourceFactory_i::createResource(const char* resourceId, const CF::Properties&) {
  if (Faults::on(fault::kPwCreateResourceNil)) return CF::Resource::_nil();
  const std::string id = resourceId;
  const std::string own = kResourceId;
  // Accepts the own id alone or followed by a colon: with own "R", both "R" and "R:2" pass, while
  // "R2" is refused.
  if (id != own && id.rfind(own + ":", 0) != 0 && !Faults::on(fault::kWfResourceCreateAnyId))
    throw CF::ResourceFactory::CreateResourceFailure(
        Faults::on(fault::kWfResourceCreateFailureNoNumber) ? CF::CF_NOTSET : CF::CF_EINVAL,
        ("no resource of id " + id).c_str());
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (shutDown_)
      throw CF::ResourceFactory::CreateResourceFailure(CF::CF_EPERM, "the factory is shut down");
    createdUnderOwnId_ = true;
    auto known = made_.find(id);
    // A Resource that has released itself is not handed out again: control falls through, and a
    // new one takes over its entry with one user.
    if (known != made_.end() && !(*known->second.resource)->released()) {
      ++known->second.users;
      return known->second.resource->reference<CF::Resource>();
    }
  }
  auto made = std::make_shared<sca::ActiveServant<Resource_i>>(
      serve(launch_.poa.in(), new Resource_i(launch_.poa, id, launch_.madeProperties, route_)));
  made->keep();
  CF::Resource_var reference = made->reference<CF::Resource>();
  // Declared ahead of the guard, so it is destroyed after the unlock: if it holds the last share
  // of a replaced Resource, that one is not destroyed under mutex_.
  Made previous;
  std::lock_guard<std::mutex> guard(mutex_);
  Entry& entry = made_[id];
  previous = std::move(entry.resource);
  entry.resource = std::move(made);
  entry.users = 1;
  ++created_;
  createLog_ += "created the Resource " + id + "\n";
  return reference._retn();
}

void ResourceFactory_i::releaseResource(const char* resourceId) {
  Made last;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    auto known = made_.find(resourceId);
    if (known == made_.end() || known->second.users == 0) {
      if (Faults::on(fault::kWfResourceReleaseAnyId)) return;
      throw CF::ResourceFactory::InvalidResourceId();
    }
    // With two creates under one id, the first release leaves users at 1 and the second ends the
    // Resource. The share moved into last keeps it alive once the entry is erased.
    if (--known->second.users == 0) {
      last = std::move(known->second.resource);
      made_.erase(known);
      ++released_;
    }
  }
  if (last) (*last)->release();
}

void ResourceFactory_i::shutdown() {
  CORBA::ULong status = kShutdownReceived;
  bool allReleased;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (Faults::on(fault::kWfResourceShutdownAlwaysFails))
      throw CF::ResourceFactory::ShutdownFailure("the ResourceFactory refuses to shut down");
    if (shutDown_ && !Faults::on(fault::kPwSecondShutdownAccepted))
      throw CF::ResourceFactory::ShutdownFailure("the ResourceFactory is already shut down");
    shutDown_ = true;
    // Judged before anything is released below, so the report tells whether the users had given
    // everything back. A Resource made and given back yields 1 + 2 + 4 = 7; one still in the map
    // yields 1 + 4 = 5.
    allReleased = made_.empty();
    if (allReleased) status |= kShutdownResourcesReleased;
    if (created_ > 0) status |= kShutdownCreatedBefore;
  }
  CORBA::Any modeValue;
  store_.read(kFactoryMode, modeValue);
  PsuedoOperationMode::EPseudoOperationMode mode = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  modeValue >>= mode;
  if (mode == PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE) {
    // Until a Resource has been connected there is no hub, and the shutdown goes unreported.
    std::shared_ptr<ShutdownReportHub> hub = route_->hub();
    if (hub) {
      CF::Properties report;
      report.length(3);
      report[0].id = kComponentIdProperty;
      report[0].value <<= kResourceFactoryId;
      report[1].id = kShutdownStatusProperty;
      report[1].value <<= status;
      report[2].id = kShutdownRequirementsProperty;
      report[2].value <<= makeRequirementReport({{"OE0139", allReleased}});
      hub->publish(report);
    }
  }
  releaseMadeResources();
}

// Ends the Resources whatever their user counts. The swap leaves made_ empty, so a later
// releaseResource finds no such id and a second call here has nothing to release.
void ResourceFactory_i::releaseMadeResources() {
  std::map<std::string, Entry> made;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    made.swap(made_);
  }
  for (auto& entry : made) (*entry.second.resource)->release();
}

// Repeated calls return at once. The factory publishes no shutdown report of its own on this path.
void ResourceFactory_i::terminate() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (terminated_) return;
    terminated_ = true;
  }
  releaseMadeResources();
  binding_.unbind();
  self_.deactivate();
}

void ResourceFactory_i::configure(const CF::Properties& configProperties) {
  const CF::Properties refused = store_.configure(configProperties);
  raiseConfigureOutcome(refused, configProperties.length());
}

void ResourceFactory_i::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  refreshCreateReport();
  if (Faults::on(fault::kPwFactoryCreateStringUnknown)) {
    CF::Properties unknown;
    CF::Properties known;
    for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
      append(std::string(configProperties[i].id.in()) == kFactoryCreateString ? unknown : known,
             configProperties[i]);
    if (unknown.length() > 0) {
      // The store is still asked about the other ids, so that the exception also names those it
      // does not know.
      try {
        if (known.length() > 0) store_.query(known);
      } catch (const CF::UnknownProperties& other) {
        for (CORBA::ULong i = 0; i < other.invalidProperties.length(); ++i)
          append(unknown, other.invalidProperties[i]);
      }
      throw CF::UnknownProperties(unknown);
    }
  }
  store_.query(configProperties);
}

}  // namespace simradio::waveform
