// The application's componentDevices hold the Resource on the pseudo device and the assembly
// controller, the ResourceFactory and the Resource on one other device.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"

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
    if (const uint32_t code = application.componentDevices(devices, results)) {
      LogErrorMessage(code, results);
      if (noAnswer(code, watch)) return code;
      results << CLogMsg::ERR << "Failed call to componentDevices().\n";
      fail(results);
      return Codes::kDeviceAssignmentWrong;
    }
    return verifyDevices(devices.in(), results);
  }

 private:
  static void fail(CResultsString& results) {
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0125", CLogMsg::FAILED);
  }

  uint32_t verifyDevices(const CF::DeviceAssignmentSequence& devices, CResultsString& results) {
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
    uint32_t result = 0;
    bool foundAssemblyController = false;
    bool foundResourceFactory = false;
    bool sameDevice = false;
    std::string reference;
    const struct {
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
    for (CORBA::ULong i = 0; i < devices.length(); ++i) {
      const std::string componentId = devices[i].componentId.in();
      const std::string deviceId = devices[i].assignedDeviceId.in();
      if (reference.empty() && deviceId != pw::kPseudoDeviceId) reference = deviceId;
      for (const auto& component : components) {
        if (componentId != component.id) continue;
        // The Resource's assignment to the pseudo device was judged above.
        if (component.found == nullptr && deviceId == pw::kPseudoDeviceId) continue;
        if (component.found) *component.found = true;
        results << CLogMsg::DBG << "componentElement[" << i << "]\n"
                << "Found the componentId for the " << component.name << ".\n";
        if (deviceId == reference) {
          sameDevice = true;
          results << CLogMsg::DBG << component.onDevice;
        } else {
          results << CLogMsg::ERR << component.invalid << CLogMsg::DBG
                  << "Expected assignedDeviceId:  " << reference << "\n"
                  << "Received assignedDeviceId:  " << deviceId << "\n";
          fail(results);
          result = Codes::kDeviceAssignmentWrong;
        }
      }
    }

    if (foundAssemblyController && sameDevice && resourceOnPseudoDevice && foundResourceFactory) {
      if (result == 0) results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0125", CLogMsg::PASSED);
      return result;
    }
    results << CLogMsg::ERR;
    if (!foundAssemblyController)
      results << "Failed to find the componentId for the assemblycontroller.\n";
    if (!resourceOnPseudoDevice || !sameDevice)
      results << "Failed to find the componentId for the Resource.\n";
    if (!foundResourceFactory)
      results << "Failed to find the componentId for the ResourceFactory.\n";
    fail(results);
    return Codes::kDeviceAssignmentWrong;
  }
};

const TestRegistrar<ApplicationComponentDevicesAttribute> reg(
    "Application componentDevices Attribute", {"OE0125"});

}  // namespace
