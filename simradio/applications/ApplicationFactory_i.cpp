/*
 * Serves one installed application profile as a CORBA factory that answers with its name,
 * identifier and software profile, and creates applications from it. A create call makes a fresh
 * identifier, has an ApplicationDeployer bring the components up, wraps the result in a served
 * Application_i, hands that to the adopt callback, then logs and announces it. Fault switches are
 * read on each call and change single answers, log entries or events. The object's own reference
 * is stored by activated, which has to run before reference() can give it out.
 */
#include "applications/ApplicationFactory_i.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <vector>

#include "applications/ApplicationDeployer.h"
#include "applications/Application_i.h"
#include "applications/ProfileFiles.h"
#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/ServedObjects.h"
#include "events/DomainEvents.h"
#include "waveform/WaveformIds.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;

// A DCE UUID of the random kind, the identifier form SCA advises.
std::string newIdentifier() {
  // Calls on any thread share one generator, so both draws are made under the lock.
  static std::mutex lock;
  static std::mt19937_64 random{std::random_device{}()};
  uint64_t high, low;
  {
    std::lock_guard<std::mutex> guard(lock);
    high = random();
    low = random();
  }
  // Fixes the version and variant bits that mark a random UUID: the third group then runs from
  // 4000 to 4fff, and the fourth begins with 8, 9, a or b.
  high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x4000ull;
  low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  // The text takes 40 characters, 4 for the prefix and 36 for the UUID, plus the terminator.
  char text[48];
  std::snprintf(text, sizeof text, "DCE:%08x-%04x-%04x-%04x-%012llx",
                static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

std::string lowerCase(std::string text) {
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The sourceId the creation's ObjectAdded event names the application by.
std::string announcedIdentifier(const std::string& applicationId) {
  return Faults::on(fault::kAppAddedEventSourceIdLowerCase) ? lowerCase(applicationId)
                                                             : applicationId;
}

}  // namespace

// The log is built from the member profile_, since the parameter has been moved from by then. The
// profile must not be null.
ApplicationFactory_i::ApplicationFactory_i(const ApplicationContext& context,
                                           std::shared_ptr<const ApplicationProfile> profile,
                                           Adopt adopt, Released released)
    : context_(context),
      profile_(std::move(profile)),
      adopt_(std::move(adopt)),
      released_(std::move(released)),
      log_(context.log, profile_->assembly.id, profile_->assembly.name) {
  log_.lowerCaseIdUnder(fault::kFactoryLogProducerIdLowerCase);
}

PortableServer::POA_ptr ApplicationFactory_i::_default_POA() {
  // The caller releases the POA it receives, so it gets a duplicate and the context keeps its own
  // reference.
  return PortableServer::POA::_duplicate(context_.poa);
}

void ApplicationFactory_i::activated(const sca::Activation& self) {
  self_ = self.reference<CF::ApplicationFactory>();
}

CF::ApplicationFactory_ptr ApplicationFactory_i::reference() const {
  return CF::ApplicationFactory::_duplicate(self_);
}

char* ApplicationFactory_i::name() {
  if (Faults::on(fault::kFactoryNameNotImplemented)) throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
  if (Faults::on(fault::kFactoryNameNotSadName))
    return CORBA::string_dup((profile_->assembly.name + " factory").c_str());
  return CORBA::string_dup(profile_->assembly.name.c_str());
}

char* ApplicationFactory_i::identifier() {
  if (Faults::on(fault::kFactoryIdentifierNotSadId))
    return CORBA::string_dup((profile_->assembly.id + ":factory").c_str());
  if (Faults::on(fault::kFactoryIdentifierLowerCase)) {
    return CORBA::string_dup(lowerCase(profile_->assembly.id).c_str());
  }
  return CORBA::string_dup(profile_->assembly.id.c_str());
}

// Answers with a profile element naming the SAD, or with the SAD's XML text under two of the
// switches. One of those two also picks another SAD, so both tests look at it.
char* ApplicationFactory_i::softwareProfile() {
  if (Faults::on(fault::kFactoryProfileNotImplemented))
    throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
  std::string sad = profile_->sadPath;
  if (Faults::on(fault::kFactoryProfileOtherSadXml) ||
      Faults::on(fault::kFactoryProfileNamesOtherSad)) {
    sad = context_.otherSadThan(profile_->sadPath);
  }
  if (Faults::on(fault::kFactoryProfileOtherSadXml) ||
      Faults::on(fault::kFactoryProfileAsOwnSadXml)) {
    std::string xml;
    bestEffort("reading " + sad + " for the softwareProfile", [&] {
      const Faults::Suspended own;
      xml = ProfileFiles(context_.fileManager.in()).read(sad);
    });
    // If the read produced nothing, the answer falls back to the profile element.
    if (!xml.empty()) return CORBA::string_dup(xml.c_str());
  }
  // Cuts "/a/b.sad.xml" to "b.sad.xml"; a path without a slash stays whole, because npos + 1 wraps
  // to 0.
  if (Faults::on(fault::kFactoryProfileNamesFileOnly)) sad = sad.substr(sad.rfind('/') + 1);
  return CORBA::string_dup(("<profile filename=\"" + sad + "\" type=\"SAD\"/>").c_str());
}

void ApplicationFactory_i::write(uint16_t level, const std::string& text) {
  if (!Faults::on(fault::kFactoryNotLogged)) log_.write(level, text);
}

CF::Application_ptr ApplicationFactory_i::create(
    const char* name, const CF::Properties& initConfiguration,
    const CF::DeviceAssignmentSequence& deviceAssignments) {
  if (Faults::on(fault::kAppCreateReturnsNil)) return CF::Application::_nil();
  const std::string applicationName = name ? name : "";
  // Made before deployment because the deployer, the log entry and the event all use the same
  // identifier.
  const std::string applicationId = newIdentifier();
  DeployedApplication deployed;
  try {
    deployed = ApplicationDeployer(context_, *profile_)
                   .deploy(applicationName, applicationId, initConfiguration, deviceAssignments);
  } catch (const CF::ApplicationFactory::CreateApplicationRequestError&) {
    write(kFailureAlarm, "create: refused to create " + applicationName +
                             ": a device assignment names no device or component");
    // Rethrows the same exception, so the client still receives its details; exceptions of other
    // types pass through unlogged.
    throw;
  } catch (const CF::ApplicationFactory::InvalidInitConfiguration&) {
    write(kFailureAlarm, "create: refused to create " + applicationName +
                             ": the initial configuration names properties the assembly "
                             "controller cannot configure");
    throw;
  } catch (const CF::ApplicationFactory::CreateApplicationError& e) {
    write(kFailureAlarm, "create: could not create " + applicationName + ": " + e.msg.in());
    throw;
  }
  sca::ActiveServant<Application_i> application = serve(
      context_.poa.in(), new Application_i(context_, profile_, std::move(deployed), released_));
  // Taken before the servant is moved into adopt_, since application can't be used after that.
  CF::Application_var reference = application.reference<CF::Application>();
  adopt_(std::move(application));
  write(kAdministrativeEvent,
        "create: created the application " + applicationName + " (" + applicationId + ")");
  // Normally the factory's assembly is the producer and the new application the source; this
  // switch makes the application the producer and the factory the source.
  if (Faults::on(fault::kAppEventsMisdescribed))
    DomainEvents(context_.outgoing, applicationId)
        .added(profile_->assembly.id, profile_->assembly.name, self_.in(),
               StandardEvent::APPLICATION_FACTORY);
  else
    DomainEvents(context_.outgoing, profile_->assembly.id)
        .added(announcedIdentifier(applicationId), applicationName, reference,
               StandardEvent::APPLICATION);
  // Passes ownership of the reference to the caller without releasing it.
  return reference._retn();
}

}  // namespace simradio
