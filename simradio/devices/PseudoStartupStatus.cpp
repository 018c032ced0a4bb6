/*
 * Looks up execute parameters by id and folds what it finds into a bit set. Plain values are
 * compared with what the component knows of itself or expects, and object references are asked for
 * their type. An absent parameter leaves its bits clear and is not an error.
 */
#include "devices/PseudoStartupStatus.h"

#include "CF.hh"
#include "common/BestEffort.h"
#include "devices/PseudoComponentIds.h"

namespace simradio {

namespace {

// Null means absent, which differs from present but empty. The pointer leads into the map, so it
// holds only while that entry stays.
const std::string* find(const ExecParameters& parameters, const char* id) {
  auto it = parameters.find(id);
  return it == parameters.end() ? nullptr : &it->second;
}

}  // namespace

// False for a nil reference and also when a step throws, as string_to_object does on a malformed
// string; no value comes back then and value_or supplies the answer. _is_a may have to call the
// remote object, so this can take time.
bool PseudoStartupStatus::narrows(const std::string& ior, const char* repositoryId) {
  return bestEffort(std::string("asking whether a start-up reference is a ") + repositoryId,
                    [&] {
                      int argc = 0;
                      CORBA::ORB_var orb = CORBA::ORB_init(argc, nullptr);
                      CORBA::Object_var object = orb->string_to_object(ior.c_str());
                      return !CORBA::is_nil(object) && object->_is_a(repositoryId);
                    })
      .value_or(false);
}

CORBA::ULong PseudoStartupStatus::ofDevice(const ExecParameters& parameters, const Device& self) {
  using namespace pseudo::startup;
  CORBA::ULong status = 0;
  if (auto ior = find(parameters, kDeviceManagerIor)) {
    status |= kManagerReceived;
    if (narrows(*ior, CF::DeviceManager::_PD_repoId)) status |= kManagerNarrowed;
  }
  if (auto profile = find(parameters, kProfileName)) {
    status |= kProfileReceived;
    // An empty SPD name is ruled out first, since find would report it at position 0 of any
    // profile name and set the bit. The test is for a substring, so a profile given with its
    // directory still matches.
    if (!self.spdFileName.empty() && profile->find(self.spdFileName) != std::string::npos)
      status |= kProfileNamesSpd;
  }
  if (auto id = find(parameters, kDeviceId)) {
    status |= kIdReceived;
    if (*id == self.identifier) status |= kIdMatches;
  }
  if (auto label = find(parameters, kDeviceLabel)) {
    status |= kLabelReceived;
    if (*label == self.label) status |= kLabelMatches;
  }
  if (auto ior = find(parameters, kCompositeDeviceIor)) {
    status |= kCompositeReceived;
    if (narrows(*ior, CF::Device::_PD_repoId)) status |= kCompositeNarrowed;
  }
  if (auto value = find(parameters, pseudo::kExecParamOverridden)) {
    status |= kExecParamReceived;
    if (*value == pseudo::kExecParamOverriddenValue) status |= kExecParamOverriddenValue;
  }
  // This parameter has a single bit, set only when the default value arrived; absent and different
  // look the same.
  if (auto value = find(parameters, pseudo::kExecParamDefault))
    if (*value == pseudo::kExecParamDefaultValue) status |= kExecParamDefaultValue;
  return status;
}

// The bits come from pseudo::service here and from pseudo::startup in ofDevice, so names found in
// both, such as kManagerReceived, are separate constants.
CORBA::ULong PseudoStartupStatus::ofService(const ExecParameters& parameters,
                                            const std::string& serviceName) {
  using namespace pseudo::service;
  CORBA::ULong status = 0;
  if (auto ior = find(parameters, kDeviceManagerIor)) {
    status |= kManagerReceived;
    if (narrows(*ior, CF::DeviceManager::_PD_repoId)) status |= kManagerValid;
  }
  if (auto name = find(parameters, kServiceName)) {
    status |= kNameReceived;
    if (*name == serviceName) status |= kNameMatches;
  }
  return status;
}

}  // namespace simradio
