// The application's componentDevices hold the Resource on the pseudo device and the assembly
// controller, the ResourceFactory and the Resource on one other device, which runs them as
// processes: a device registered in the domain under that id, as its device manager's DCD places
// it (found through the domain's device managers, neither through the answer judged nor through
// the device's own identifier answer), that is an ExecutableDevice. Every component of the SAD, as
// the station reads it from its own file system, is assigned, none twice to one device, and every
// assignment names one of them.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/DeviceInterface.h"
#include "support/PlacedDevice.h"
#include "support/PseudoWaveform.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RequirementVerdict.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

class ApplicationComponentDevicesAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF
            << "Call componentDevices() to retrieve the Application's componentDevices.\n";
    CF::DeviceAssignmentSequence_var devices;
    const CommunicationWatch watch;
    const uint32_t code = application.componentDevices(devices, results);
    // The assignments read, and the looks at the device they name that showed what it is.
    RequirementVerdict assigned;
    assigned.restsOn(watch);
    uint32_t result = code;
    if (code != 0) {
      LogErrorMessage(code, results);
      const CallJudgement::Verdict answer = CallJudgement::returnVerdict(code, watch, results);
      assigned.judged(answer);
      if (answer == CallJudgement::Verdict::Failed) {
        results << CLogMsg::ERR << "Failed call to componentDevices().\n";
        result = Codes::kDeviceAssignmentWrong;
      }
    } else {
      std::string executing;
      result = verifyDevices(devices.in(), executing, assigned, results);
      if (result == 0) result = verifyEachComponentAssigned(devices.in(), assigned, results);
      if (result == 0) result = verifyExecutingDevice(executing, assigned, results);
    }
    assigned.report(results, "OE0125");
    return result;
  }

 private:
  uint32_t verifyDevices(const CF::DeviceAssignmentSequence& devices, std::string& executing,
                         RequirementVerdict& assigned, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that the componentDevices DeviceAssignmentSequence contains atleast the "
               "following 4 assignments:\n"
            << "Verify that one assignment has a componentId of the PseudoWaveform Resource's "
               "componentinstantiation ID and the assignedDeviceId of the PseudoDevice's "
               "componentinstantiation ID.\n";
    bool resourceOnPseudoDevice = false;
    for (CORBA::ULong i = 0; i < devices.length(); ++i) {
      if (std::string(devices[i].componentId.in()) != pw::kResourceId ||
          std::string(devices[i].assignedDeviceId.in()) != pw::kPseudoDeviceId)
        continue;
      resourceOnPseudoDevice = true;
      results << CLogMsg::DBG << "componentElement[" << i << "]\n"
              << "Found the componentId for the Resource.\n"
              << "Found the Resource assignment to the PseudoDevice.\n";
    }

    results << CLogMsg::INF
            << "Verify that the three other assignments all have the same UUID (DCE:) "
               "assignedDeviceId, and the componentIds contain the PseudoWaveform's "
               "assemblycontroller, ResourceFactory, and Resource componentinstantiation ids.\n";
    bool foundAssemblyController = false;
    bool foundResourceFactory = false;
    const struct Component {
      const char* id;
      const char* name;
      const char* onDevice;
      const char* invalid;
      bool* found;
    } components[] = {
        {pw::kAssemblyControllerId, "assemblycontroller",
         "Found the assemblycontroller assignment to a CF Device.\n",
         "Invalid assemblycontroller assignmentDeviceId.\n", &foundAssemblyController},
        {pw::kResourceId, "Resource", "Found the Resource assignment to a CF Device.\n",
         "Invalid Resource assignmentDeviceId.\n", nullptr},
        {pw::kResourceFactoryId, "ResourceFactory",
         "Found the ResourceFactory assignment to a CF Device .\n",
         "Invalid ResourceFactory assignmentDeviceId.\n", &foundResourceFactory},
    };
    // Each component that runs as a process with the device the answer puts it on. No device of
    // the answer is taken as the one expected: when they differ, each is judged on its own.
    std::vector<std::pair<const Component*, std::string>> placed;
    std::set<std::string> executingDevices;
    for (CORBA::ULong i = 0; i < devices.length(); ++i) {
      const std::string componentId = devices[i].componentId.in();
      const std::string deviceId = devices[i].assignedDeviceId.in();
      for (const auto& component : components) {
        if (componentId != component.id) continue;
        // The Resource's assignment to the pseudo device was judged above.
        if (component.found == nullptr && deviceId == pw::kPseudoDeviceId) continue;
        if (component.found) *component.found = true;
        results << CLogMsg::DBG << "componentElement[" << i << "]\n"
                << "Found the componentId for the " << component.name << ".\n";
        placed.emplace_back(&component, deviceId);
        executingDevices.insert(deviceId);
      }
    }
    const bool sameDevice = executingDevices.size() == 1;
    if (sameDevice)
      for (const auto& [component, deviceId] : placed)
        results << CLogMsg::DBG << component->onDevice;

    if (foundAssemblyController && sameDevice && resourceOnPseudoDevice && foundResourceFactory) {
      assigned.passed();
      executing = *executingDevices.begin();
      return 0;
    }
    if (executingDevices.size() > 1) return judgeEachDevice(placed, assigned, results);
    results << CLogMsg::ERR;
    if (!foundAssemblyController)
      results << "Failed to find the componentId for the assemblycontroller.\n";
    if (!resourceOnPseudoDevice || !sameDevice)
      results << "Failed to find the componentId for the Resource.\n";
    if (!foundResourceFactory)
      results << "Failed to find the componentId for the ResourceFactory.\n";
    assigned.failed();
    return Codes::kDeviceAssignmentWrong;
  }

  // The components that run as processes are put on more than one device: one device runs them
  // all, so the assignment fails; each device is then judged on its own, and a component is called
  // misassigned only when the device it is on cannot run it.
  template <class Placed>
  uint32_t judgeEachDevice(const Placed& placed, RequirementVerdict& assigned,
                           CResultsString& results) {
    results << CLogMsg::ERR << "The components that run as processes are not assigned to one "
            << "device:";
    for (const auto& [component, deviceId] : placed)
      results << " the " << component->name << " to " << deviceId << ";";
    results << " each device is judged below.\n";
    std::map<std::string, uint32_t> judged;
    for (const auto& [component, deviceId] : placed)
      if (judged.count(deviceId) == 0)
        judged[deviceId] = verifyExecutingDevice(deviceId, assigned, results);
    uint32_t result = Codes::kDeviceAssignmentWrong;
    for (const auto& [component, deviceId] : placed) {
      if (judged[deviceId] != Codes::kDeviceNotExecutable) continue;
      results << CLogMsg::ERR << component->invalid;
      result = Codes::kDeviceNotExecutable;
    }
    assigned.failed();
    return result;
  }

  // A list of the right form may still name one component twice, leave another out, or name a
  // component the application does not have: each assignment must name a component of the SAD,
  // each component of the SAD have one, and no component be assigned twice to one device. The
  // components are the SAD's, never the answer's, and their ids are compared as the SAD writes
  // them: the radio copies them, it never types them again.
  uint32_t verifyEachComponentAssigned(const CF::DeviceAssignmentSequence& devices,
                                       RequirementVerdict& assigned, CResultsString& results) {
    results << CLogMsg::INF << "Verify that every assignment names a component of the "
            << "PseudoWaveform's SAD, that every component of it has an assignment, and that no "
            << "component is assigned twice to one device.\n";
    std::vector<std::string> components;
    if (const uint32_t code = sadComponents(components, results)) {
      results << CLogMsg::WRN << "The PseudoWaveform's SAD could not be read from the station's "
              << "file system: whether every component of it is assigned is not shown.\n";
      assigned.unanswered();
      return code;
    }
    bool held = true;
    const std::set<std::string> known(components.begin(), components.end());
    std::set<std::string> named;
    std::set<std::pair<std::string, std::string>> pairs;
    for (CORBA::ULong i = 0; i < devices.length(); ++i) {
      const std::string componentId = devices[i].componentId.in();
      const std::string deviceId = devices[i].assignedDeviceId.in();
      named.insert(componentId);
      if (known.count(componentId) == 0) {
        results << CLogMsg::ERR << "componentDevices assigns " << componentId
                << ", which is no component of the SAD, to the device " << deviceId << ".\n";
        held = false;
      }
      if (pairs.insert({componentId, deviceId}).second) continue;
      results << CLogMsg::ERR << "The component " << componentId << " is assigned to the device "
              << deviceId << " more than once.\n";
      held = false;
    }
    for (const std::string& component : components) {
      if (named.count(component) != 0) continue;
      results << CLogMsg::ERR << "The component " << component << " of the SAD has no "
              << "assignment.\n";
      held = false;
    }
    if (held) return 0;
    assigned.failed();
    return Codes::kDeviceAssignmentWrong;
  }

  // The componentinstantiation ids of the SAD the PseudoWaveform is created from, read through a
  // file system of the station's own (not mounted on the radio). 0 or the reading's code.
  uint32_t sadComponents(std::vector<std::string>& components, CResultsString& results) {
    if (const uint32_t code = createKivoFileSystem(false, results)) return code;
    CF::FileSystem_var fileSystem = kivoFileSystem().getKivoFileSystem();
    CF::StringSequence_var ids = new CF::StringSequence;
    XMLUtilsInterface xml;
    const uint32_t read = xml.getSadComponentInstantiationIds(
        std::string(pw::kSadDirectory) + "/" + pw::kSadFile, ids, fileSystem.in(), results);
    cleanupKivoFileSystem(false, results);
    if (read != 0) return read;
    for (CORBA::ULong i = 0; i < ids->length(); ++i) components.push_back(ids[i].in());
    return components.empty() ? kXmlZeroEntries : 0;
  }

  // The device the executed components are assigned to is one of the domain's, placed under that
  // id by a registered device manager's DCD and among its registered devices, and can execute
  // them: an ExecutableDevice. A look the radio refused or did not answer leaves the check unmade.
  uint32_t verifyExecutingDevice(const std::string& deviceId, RequirementVerdict& assigned,
                                 CResultsString& results) {
    results << CLogMsg::INF << "Verify that the device " << deviceId
            << " the components run on is an ExecutableDevice registered in the domain.\n";
    DeviceInterface device;
    uint32_t found = 0;
    // A device the lookup passed over on its way judges nothing; the lookup that did not find the
    // device does.
    const CommunicationWatch lookup;
    const PlacedDevice::Outcome outcome =
        PlacedDevice::find(domainManagerInterface(), deviceId, device, found, results);
    if (outcome == PlacedDevice::Outcome::NotPlaced ||
        outcome == PlacedDevice::Outcome::NotRegistered)
      assigned.restsOn(lookup);
    // The device found is the one the DCDs place under the id, among its manager's registered
    // devices: what each device answered of itself only led the way to it, a DCD's close shows
    // nothing of what it places, and the lists read on the way are the domain's and the manager's,
    // of which the lookup knows only the one entry it found (it fails them, never passes them).
    if (outcome == PlacedDevice::Outcome::Found)
      assigned.restsOn(lookup.calls()
                           .without("_get_identifier")
                           .without("_get_label")
                           .without("close")
                           .without("_get_deviceManagers")
                           .without("_get_registeredDevices"));
    switch (outcome) {
      case PlacedDevice::Outcome::NotPlaced:
        results << CLogMsg::ERR << "No DCD of a DeviceManager registered in the domain places a "
                << "device with the identifier " << deviceId
                << " the components that run as processes are assigned to.\n";
        assigned.failed();
        return Codes::kDeviceNotExecutable;
      case PlacedDevice::Outcome::NotRegistered:
        results << CLogMsg::ERR << "The device " << deviceId << " the components that run as "
                << "processes are assigned to is not among its DeviceManager's registered "
                << "devices.\n";
        assigned.failed();
        return Codes::kDeviceNotExecutable;
      case PlacedDevice::Outcome::NotShown:
        results << CLogMsg::WRN << "Whether " << deviceId << " executes the components is not "
                << "shown.\n";
        assigned.unanswered();
        return found;
      case PlacedDevice::Outcome::Found:
        break;
    }
    bool executable = false;
    const CommunicationWatch asked;
    try {
      CF::Device_var reference = device.getDevice();
      executable = reference->_is_a("IDL:CF/ExecutableDevice:1.0");
    } catch (...) {
      const uint32_t code = ExceptionLadder::handleCurrentException(results);
      results << CLogMsg::WRN << "The device " << deviceId << " did not say whether it is an "
              << "ExecutableDevice: not shown.\n";
      assigned.unanswered();
      return code;
    }
    assigned.restsOn(asked);
    if (!executable) {
      results << CLogMsg::ERR << "The device " << deviceId << " the components that run as "
              << "processes are assigned to is not an ExecutableDevice.\n";
      assigned.failed();
      return Codes::kDeviceNotExecutable;
    }
    results << CLogMsg::INF << "The device " << deviceId
            << " is an ExecutableDevice registered in the domain.\n";
    assigned.passed();
    return 0;
  }
};

const TestRegistrar<ApplicationComponentDevicesAttribute> reg(
    "Application componentDevices Attribute", {"OE0125"});

}  // namespace
