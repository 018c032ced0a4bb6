/*
 * Sets up and takes down the conditions for asking a device about a file that is not there. A test
 * reads its parameters, calls prepare, makes its own call only if that gave 0, and ends with
 * finish whatever happened. prepare queues the undoing of its adminState change in putBack_, which
 * finish runs before it deactivates the file system. The step counter is shared by these methods
 * and the test, so the numbers in the log follow the order of the calls.
 */
#include "LoadableDevice/MissingFileTest.h"

#include "Core.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/LoadableDeviceStatusTable.h"

namespace {

using Codes = LoadableDeviceStatusTable;

}  // namespace

uint32_t MissingFileTest::readParameters(char* params, std::string& deviceManagerId,
                                         std::string& deviceId, std::string* loadTypeId,
                                         CResultsString& results) {
  uint32_t status = readDeviceIdentifiers(params, deviceManagerId, deviceId,
                                          "Error retrieving DeviceManager Identifier\n",
                                          "Error retrieving Device Identifier\n", results);
  // Tried even when an identifier was missing, so the log names both problems; the later code then
  // replaces the earlier one.
  if (loadTypeId && getStringParameter(*loadTypeId, nullptr) != 0) {
    results << CLogMsg::ERR << "Error retrieving Alocation Load type\n";
    status = kCoreMissingParameter;
  }
  if (status != 0) return status;
  return checkNoMoreParameters("Unexpected parameters in list\n", results, false);
}

// The counter is raised before it is printed, so the first line reads "Step 1> Finding Test
// Objects." After the four steps of prepare the test's own first step is 5.
CResultsString& MissingFileTest::step(const char* text, CResultsString& results) {
  return results << CLogMsg::INF << "Step " << ++step_ << text;
}

uint32_t MissingFileTest::prepare(const std::string& deviceManagerId, const std::string& deviceId,
                                  CResultsString& results) {
  step("> Finding Test Objects.\n", results);
  if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
    return status;
  results << CLogMsg::DBG << "Successful in initializing the Device Objects.\n";
  step("> Initialize a Kivo File System.\n", results);
  FileSystemInterface files;
  CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
  if (CORBA::is_nil(fileSystem)) {
    results << CLogMsg::ERR << "Could not allocated memory for the FileSystem .\n"
            << CLogMsg::DBG << "FileSystem initialized unsuccessfully.\n";
    return kCoreOutOfMemory;
  }
  // _retn() makes the _var give up its reference and leaves it nil, so the nil check has to come
  // before this line.
  if (const uint32_t status = files.initializeInterface(fileSystem._retn(), results)) {
    results << CLogMsg::DBG << "FileSystem initialized unsuccessfully.\n";
    return status;
  }
  results << CLogMsg::DBG << "FileSystem initialized successfully.\n";
  step("> Ensure that the file \"KivoDeviceTestInvalidFileName\" does not exist.\n", results);
  bool exists = false;
  files.exists(missingPath(), exists, results);
  if (exists) {
    results << CLogMsg::ERR << "The test file: " << kMissingFile
            << " already exists on the system.  This should not be so!\n";
    return Codes::kTestFileExists;
  }
  results << CLogMsg::DBG << "The test file: " << kMissingFile
          << " was not found on the FileSystem.  This should be the case.\n";
  step("> Set the device to the UNLOCKED state.\n", results);
  // Left at UNLOCKED when the state could not be read: then nothing was asked of the device.
  CF::Device::AdminType before = CF::Device::UNLOCKED;
  const uint32_t status = device.setAdminStateAndWait(CF::Device::UNLOCKED, before, results);
  // Queued before the status is looked at, so a device that failed to reach UNLOCKED is put back
  // too. A device found LOCKED gets LOCKED again; one found UNLOCKED queues nothing. The lambda
  // holds results by reference and must run while that stream exists.
  if (before != CF::Device::UNLOCKED)
    putBack_.add([this, before, &results] {
      step("> Set the device to the previous state.\n", results);
      const CommunicationWatch watch;
      const uint32_t restored = device.setAdminState(before, results);
      CallJudgement::report(results, "OE0387",
                            CallJudgement::returnVerdict(restored, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      if (restored != 0) LogErrorMessage(restored, results);
      return restored;
    });
  if (status == 0) return 0;
  results << CLogMsg::ERR
          << "Unable to set the Device to the UNLOCKED state.  This test can not "
             "continue.\n";
  return Codes::kAdminStateNotChanged;
}

// Must be called after a failed prepare as well, as it undoes whatever part of the set-up was
// done.
uint32_t MissingFileTest::finish(uint32_t status, CResultsString& results) {
  // now() stands first in the condition on purpose: with the operands swapped, a test that had
  // already failed would skip the put-back. An earlier failure code is kept.
  if (putBack_.now() != 0 && status == 0) status = Codes::kAdminStateNotChanged;
  if (loadFileSystem) {
    step("> Remove the created FileSystem.\n", results);
    loadFileSystem.deactivate();
  }
  return status;
}
