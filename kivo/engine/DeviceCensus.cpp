/*
 * Reads the state of each registered device over CORBA and compares two such readings. Take
 * resolves the run's naming context, finds the DomainManager in it, and goes from its device
 * managers to their devices, turning each state into text. Differences works on those texts alone
 * and makes no remote call, so the end reading can be compared even when the radio has since gone.
 * A reading counts only when its read flag is set.
 */
#include "DeviceCensus.h"

#include <map>

#include "CF.hh"
#include "Core.h"

namespace {

// A value outside the three known states becomes "?" instead of failing the reading; the two
// functions below do the same.
const char* AdminName(CF::Device::AdminType state) {
  switch (state) {
    case CF::Device::LOCKED:
      return "LOCKED";
    case CF::Device::SHUTTING_DOWN:
      return "SHUTTING_DOWN";
    case CF::Device::UNLOCKED:
      return "UNLOCKED";
  }
  return "?";
}

const char* OperationalName(CF::Device::OperationalType state) {
  return state == CF::Device::ENABLED ? "ENABLED" : state == CF::Device::DISABLED ? "DISABLED" : "?";
}

const char* UsageName(CF::Device::UsageType state) {
  switch (state) {
    case CF::Device::IDLE:
      return "IDLE";
    case CF::Device::ACTIVE:
      return "ACTIVE";
    case CF::Device::BUSY:
      return "BUSY";
  }
  return "?";
}

// The run's naming context ("SimRadio", or a path of several names) as a name.
CosNaming::Name ContextName(const std::string& context) {
  CosNaming::Name name;
  // Empty parts are skipped, so "A//B/" gives the two names A and B, and an empty context gives a
  // name of length 0.
  for (std::size_t at = 0; at <= context.size();) {
    std::size_t slash = context.find('/', at);
    if (slash == std::string::npos) slash = context.size();
    if (slash > at) {
      name.length(name.length() + 1);
      // The name component takes ownership of its strings and frees them, so each must be a CORBA
      // copy.
      name[name.length() - 1].id = CORBA::string_dup(context.substr(at, slash - at).c_str());
      name[name.length() - 1].kind = CORBA::string_dup("");
    }
    at = slash + 1;
  }
  return name;
}

// The first object bound directly in the context that is a DomainManager.
CF::DomainManager_ptr FindDomainManager(const std::string& context) {
  CORBA::Object_var object = NameServiceResolve(ContextName(context));
  CosNaming::NamingContext_var naming = CosNaming::NamingContext::_narrow(object);
  if (CORBA::is_nil(naming)) return CF::DomainManager::_nil();
  CosNaming::BindingList_var bindings;
  CosNaming::BindingIterator_var rest;
  // At most 100 bindings come back in the list. An iterator for more would be an object held by
  // the naming service, so it is destroyed here.
  naming->list(100, bindings.out(), rest.out());
  if (!CORBA::is_nil(rest)) rest->destroy();
  for (CORBA::ULong i = 0; i < bindings->length(); ++i) {
    if (bindings[i].binding_type != CosNaming::nobject) continue;
    CORBA::Object_var bound = naming->resolve(bindings[i].binding_name);
    // The object itself is asked for its type, so the name it is bound under does not matter. The
    // narrowed reference belongs to the caller, which holds it in a _var.
    if (!CORBA::is_nil(bound) && bound->_is_a("IDL:CF/DomainManager:1.0"))
      return CF::DomainManager::_narrow(bound);
  }
  return CF::DomainManager::_nil();
}

}  // namespace

DeviceCensus::Reading DeviceCensus::Take() {
  Reading reading;
  try {
    const std::string context = OrbContext();
    CF::DomainManager_var domainManager = FindDomainManager(context);
    if (CORBA::is_nil(domainManager)) {
      reading.why = "no DomainManager is bound in the naming context " + context;
      return reading;
    }
    CF::DomainManager::DeviceManagerSequence_var managers = domainManager->deviceManagers();
    for (CORBA::ULong m = 0; m < managers->length(); ++m) {
      if (CORBA::is_nil(managers[m])) continue;
      CF::DeviceSequence_var devices = managers[m]->registeredDevices();
      for (CORBA::ULong d = 0; d < devices->length(); ++d) {
        if (CORBA::is_nil(devices[d])) continue;
        Device device;
        // The String_var frees the string the call returned once it has been copied.
        device.identifier = CORBA::String_var(devices[d]->identifier()).in();
        device.label = CORBA::String_var(devices[d]->label()).in();
        device.adminState = AdminName(devices[d]->adminState());
        device.operationalState = OperationalName(devices[d]->operationalState());
        device.usageState = UsageName(devices[d]->usageState());
        reading.devices.push_back(std::move(device));
      }
    }
    // Set only after the last device was read. An exception midway leaves the devices gathered so
    // far in the list, but the reading still counts as not read.
    reading.read = true;
  } catch (const CORBA::Exception& exception) {
    // The first call that did not come back, or came back with an exception, ends the reading.
    reading.why = std::string("a call raised ") + exception._name();
  } catch (...) {
    reading.why = "a call raised an exception";
  }
  return reading;
}

std::string DeviceCensus::Differences(const Reading& start, const Reading& end) {
  if (!start.read) return {};
  if (!end.read)
    return "The devices' states were read at the run's start but not at its end (" + end.why +
           "): whether the run left a device otherwise is not known.";
  // The map points into the start reading, which outlives it. Devices are matched by identifier,
  // so a changed label alone is no difference.
  std::map<std::string, const Device*> before;
  for (const Device& device : start.devices) before.emplace(device.identifier, &device);
  std::string changes;
  const auto add = [&changes](const Device& device, const std::string& what) {
    changes += (changes.empty() ? "" : "; ") + device.label + " (" + device.identifier + ") " + what;
  };
  for (const Device& device : end.devices) {
    const auto found = before.find(device.identifier);
    if (found == before.end()) {
      add(device, "registered during the run");
      continue;
    }
    const Device& was = *found->second;
    std::string what;
    // Joins the changed states of one device, for example "adminState UNLOCKED -> LOCKED,
    // usageState IDLE -> BUSY".
    const auto compare = [&what](const char* state, const std::string& from, const std::string& to) {
      if (from != to) what += (what.empty() ? "" : ", ") + std::string(state) + " " + from + " -> " + to;
    };
    compare("adminState", was.adminState, device.adminState);
    compare("operationalState", was.operationalState, device.operationalState);
    compare("usageState", was.usageState, device.usageState);
    if (!what.empty()) add(device, what);
    // What is left in the map after this loop are the devices missing at the end.
    before.erase(found);
  }
  // Goes through the reading and not the map, so that lost devices are named in the order they
  // were read.
  for (const Device& device : start.devices)
    if (before.count(device.identifier)) add(device, "no longer registered");
  if (changes.empty()) return {};
  return "Devices the run leaves in another state than it found them: " + changes + ".";
}
