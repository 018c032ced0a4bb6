// load with a load kind the device does not support raises InvalidLoadKind. The kind asked for is
// one of LoadType that the device's PRF leaves out of its load-type allocation property: a value
// outside LoadType would be refused by the device's ORB before the device saw it. A device that
// supports every kind, or whose kinds are not known, is not judged.
#include <algorithm>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = LoadableDeviceStatusTable;

const CF::LoadableDevice::LoadType kLoadTypes[] = {
    CF::LoadableDevice::KERNEL_MODULE, CF::LoadableDevice::DRIVER,
    CF::LoadableDevice::SHARED_LIBRARY, CF::LoadableDevice::EXECUTABLE};

class DeviceLoadInvalidLoadKindException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceIdentifiers(
            params, deviceManagerId, deviceId, "Error retrieving DeviceManager Identifier\n",
            "Error retrieving Device Identifier\n", results))
      return status;
    // A test set written before the load-type property was asked for gives none.
    std::string loadTypeId = ZelUtils::kEmptyParam;
    if (getStringParameter(loadTypeId, nullptr) != 0) loadTypeId = ZelUtils::kEmptyParam;
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    return deviceLoadInvalidLoadKindException(deviceManagerId, deviceId, loadTypeId, results);
  }

  uint32_t deviceLoadInvalidLoadKindException(const std::string& deviceManagerId,
                                              const std::string& deviceId,
                                              const std::string& loadTypeId,
                                              CResultsString& results) {
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device load InvalidLoadKind Exception.\n";
    CF::LoadableDevice::LoadType unsupported = CF::LoadableDevice::EXECUTABLE;
    if (const uint32_t status = unsupportedLoadType(loadTypeId, unsupported, results))
      return status;
    PutBack putBack;
    changeAdminState(CF::Device::UNLOCKED, putBack, "Restoring the original adminState.\n",
                     results);
    uint32_t status = loadWithKind(unsupported, results);
    loadFileSystem.deactivate();
    const uint32_t restored = putBack.now();
    if (status == 0) status = restored;
    return status;
  }

 private:
  // The first load type the PRF does not list. Without it nothing can be asked: the property not
  // given, not found, or listing every type.
  uint32_t unsupportedLoadType(const std::string& loadTypeId,
                               CF::LoadableDevice::LoadType& unsupported, CResultsString& results) {
    results << CLogMsg::INF << "Determine the loadTypes the Device supports from xml.\n";
    std::vector<CF::LoadableDevice::LoadType> listed;
    const uint32_t status = listedLoadTypes(loadTypeId, listed, results);
    if (status == Codes::kNoLoadTypeProperty) {
      results << CLogMsg::WRN
              << "The UUID of the LoadType allocation property was not provided as a test "
                 "parameter, therefore the load types the Device does not support are "
                 "unknown.\n";
      LogWarningMessage(status, results);
      return status;
    }
    if (status != 0) {
      LogErrorMessage(status, results);
      return status;
    }
    for (const CF::LoadableDevice::LoadType kind : kLoadTypes)
      if (std::find(listed.begin(), listed.end(), kind) == listed.end()) {
        unsupported = kind;
        return 0;
      }
    results << CLogMsg::WRN << "The Device supports every load type; none is left to refuse.\n";
    LogWarningMessage(Codes::kEveryLoadTypeSupported, results);
    return Codes::kEveryLoadTypeSupported;
  }

  uint32_t loadWithKind(CF::LoadableDevice::LoadType kind, CResultsString& results) {
    CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
    if (CORBA::is_nil(fileSystem)) return DeviceStatusTable::kNoKivoFileSystem;
    results << CLogMsg::INF << "Calling load on the Device with a LoadType set to " << kind
            << ".\n";
    const std::string path = modulePath("KivoLoadAndExecute.exe");
    const CommunicationWatch watch;
    const uint32_t status = loadableDevice.load(fileSystem._retn(), path, kind, results);
    // A device that took the file anyway keeps no load of the test's.
    if (status == 0) loadableDevice.unload(path, results);
    return judgeRefusal(Codes::kInvalidLoadKind, status, watch, "OE0430", results).status;
  }
};

const TestRegistrar<DeviceLoadInvalidLoadKindException> reg("Device load InvalidLoadKind",
                                                            {"OE0430"});

}  // namespace
