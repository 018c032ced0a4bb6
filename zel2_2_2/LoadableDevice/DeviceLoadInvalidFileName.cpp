// load of a file the file system given does not hold raises InvalidFileName.
#include "Core.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "LoadableDevice/MissingFileTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// Offers the device a path that the supplied file system does not hold and judges whether the load
// is refused with InvalidFileName. The parameters are read first; then prepare, the load and
// finish run in that order, with one status handed from step to step. An accepted load leaves its
// undo in putBack_, which outlives the load step.
class DeviceLoadInvalidFileName : public MissingFileTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    if (const uint32_t status =
            readParameters(params, deviceManagerId, deviceId, &loadTypeId, results))
      return status;
    return deviceLoadInvalidFileName(deviceManagerId, deviceId, loadTypeId, results);
  }

  uint32_t deviceLoadInvalidFileName(const std::string& deviceManagerId,
                                     const std::string& deviceId, const std::string& loadTypeId,
                                     CResultsString& results) {
    uint32_t status = prepare(deviceManagerId, deviceId, results);
    // Skipped when prepare failed, while finish runs either way and is given that first failure.
    if (status == 0) status = loadMissingFile(loadTypeId, results);
    return finish(status, results);
  }

 private:
  uint32_t loadMissingFile(const std::string& loadTypeId, CResultsString& results) {
    CF::LoadableDevice::LoadType loadKind = CF::LoadableDevice::EXECUTABLE;
    // The result is not checked: the load is still tried, and loadKind has a defined value from
    // its initialisation even if the lookup sets nothing.
    getLoadType(loadTypeId, loadKind, results);
    step("> Call load using an non-existent fileName: ", results) << missingPath() << "\n";
    CF::FileSystem_var fileSystem = loadFileSystem.reference<CF::FileSystem>();
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status =
        loadSteppingUp(fileSystem.in(), missingPath(), loadKind, errorNumber, message, results);
    // If no load type is supported there is no refusal to judge, so OE0431 gets no verdict here.
    if (status == Codes::kNoSupportedLoadType) {
      LogErrorMessage(status, results);
      return status;
    }
    step("> Verify the InvalidFileName exception is thrown\n", results);
    // A device that took the file anyway keeps no load of the test's.
    if (status == 0)
      putBack_.add([&] {
        // The lambda holds results by reference, so it must run while the caller's results still
        // exists. It returns 0 whatever unload reports.
        loadableDevice.unload(missingPath(), results);
        return 0u;
      });
    return judgeRefusal(Codes::kInvalidFileName, status, watch, "OE0431", results).status;
  }
};

const TestRegistrar<DeviceLoadInvalidFileName> reg("Device load InvalidFileName", {"OE0431"});

}  // namespace
