/*
 * Splits a client's configure call between two object references kept here and the ordinary
 * properties, and uses the configured domain when asked to register. configure gives each of the
 * two reference ids to takeReference and the rest in one batch to properties_, then merges the
 * failures of both into one exception. registerPseudoDeviceManager hands the stored domain to
 * establish_, so a client that wants another domain than the radio's own must configure it first.
 * configMutex_ guards both references and is taken only to store or copy them.
 */
#include "devices/PseudoDeviceManager_i.h"

#include "common/Faults.h"
#include "common/Sequences.h"
#include "devices/PseudoComponentIds.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;

}  // namespace

PseudoDeviceManager_i::PseudoDeviceManager_i(const DeviceManagerSettings& settings,
                                             PortableServer::POA_ptr poa,
                                             CF::FileSystem_ptr fileSys,
                                             std::shared_ptr<LogRecordStore> log,
                                             Establish establish)
    : DeviceManagerServant(settings, poa, fileSys, std::move(log)),
      establish_(std::move(establish)) {}

// The two references are checked by what they are, outside the lock: a
// domain manager must narrow, the station's file system must be one.
bool PseudoDeviceManager_i::takeReference(const CF::DataType& property) {
  CORBA::Object_var object;
  // A value that is no object reference, or a nil one, is refused, so a reference once configured
  // can be replaced but not cleared.
  if (!(property.value >>= CORBA::Any::to_object(object.out())) || CORBA::is_nil(object))
    return false;
  const std::string id = property.id.in();
  try {
    if (id == pseudo::kDomainManagerProperty) {
      // _narrow, like _is_a below, may have to ask the remote object for its type. If that call
      // fails, the SystemException makes this one property invalid instead of ending configure.
      CF::DomainManager_var domain = CF::DomainManager::_narrow(object);
      if (CORBA::is_nil(domain)) return false;
      std::lock_guard<std::mutex> guard(configMutex_);
      configuredDomain_ = domain._retn();
      return true;
    }
    if (!object->_is_a(CF::FileSystem::_PD_repoId)) return false;
  } catch (const CORBA::SystemException&) {
    return false;
  }
  std::lock_guard<std::mutex> guard(configMutex_);
  stationFileSystem_ = object._retn();
  return true;
}

void PseudoDeviceManager_i::configure(const CF::Properties& configProperties) {
  CF::Properties others;
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    const std::string id = configProperties[i].id.in();
    if (id != pseudo::kDomainManagerProperty && id != pseudo::kFileSystemProperty)
      append(others, configProperties[i]);
    else if (!takeReference(configProperties[i]))
      append(invalid, configProperties[i]);
  }
  try {
    if (others.length() != 0) properties_.configure(others);
  } catch (const CF::PropertySet::InvalidConfiguration& e) {
    // The exception is merged rather than passed on because properties_ saw only part of the
    // request. With a good domain manager and one bad property it reports a total failure, yet the
    // client must get PartialConfiguration, 1 of 2 being invalid.
    for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
      append(invalid, e.invalidProperties[i]);
  } catch (const CF::PropertySet::PartialConfiguration& e) {
    for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
      append(invalid, e.invalidProperties[i]);
  }
  if (invalid.length() == 0) return;
  // An empty request has already returned above, so 0 == 0 does not count as a total failure here.
  // Whichever exception follows, the valid properties stay applied.
  if (invalid.length() == configProperties.length() ||
      Faults::on(fault::kComponentPartialAsInvalid)) {
    alarm("configure: none of the properties can be configured");
    throw CF::PropertySet::InvalidConfiguration("none of the properties can be configured",
                                                invalid);
  }
  alarm("configure: some of the properties cannot be configured");
  throw CF::PropertySet::PartialConfiguration(invalid);
}

CF::DomainManager_ptr PseudoDeviceManager_i::configuredDomainManager() const {
  // The copy is made under the lock because a concurrent configure could release the stored
  // reference. The caller owns the result; duplicating nil gives nil.
  std::lock_guard<std::mutex> guard(configMutex_);
  return CF::DomainManager::_duplicate(configuredDomain_);
}

CORBA::ULong PseudoDeviceManager_i::registerPseudoDeviceManager() {
  CF::DomainManager_var domain = configuredDomainManager();
  if (CORBA::is_nil(domain)) domain = domainManager();
  CORBA::ULong registered = 0;
  try {
    // No lock is held during this call, so clients can still configure the device manager while
    // its components start.
    registered = establish_(domain);
  } catch (const CORBA::SystemException& e) {
    alarm(std::string("registerPseudoDeviceManager: could not register (") + e._name() + ")");
    throw;
  }
  log_.write(kAdministrativeEvent, "registerPseudoDeviceManager: registered with " +
                                       std::to_string(registered) + " components");
  return registered;
}

}  // namespace simradio
