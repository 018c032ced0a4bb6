// A device's label is the usagename its device manager's DCD gives the device's
// componentinstantiation; a device the DCD does not instantiate as a device is not judged.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "support/DeviceTestBase.h"
#include "support/PlacedDevice.h"
#include "wrappers/DeviceInterface.h"
#include "TestRegistrar.h"
#include "XMLUtils/ComponentInstantiationInfo.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceStatusTable;

class DeviceLabelAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status =
            readDeviceIdentifiers(params, deviceManagerId, deviceId,
                                  "Error retrieving DeviceManager Identifier parameter. \n",
                                  "Error retrieving Device Identifier parameter.\n", results))
      return status;
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    return deviceLabelAttribute(deviceManagerId, deviceId, results);
  }

  uint32_t deviceLabelAttribute(const std::string& deviceManagerId, const std::string& deviceId,
                                CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    const CommunicationWatch search;
    if (const uint32_t status = findTestObjects(deviceManagerId, deviceId, results)) {
      LogErrorMessage(whyNotFound(status, deviceId, search, results), results);
      results << CLogMsg::ERR << "Test Objects were not found.\n"
              << "An error occurred while finding the Device.\n";
      return Codes::kTestAborted;
    }
    results << CLogMsg::INF << "Testing the Device label Attribute.\n"
            << "Retrieve the Device's label\n";
    std::string label;
    const CommunicationWatch watch;
    if (const uint32_t status = device.label(label, results)) {
      LogErrorMessage(status, results);
      CallJudgement::report(results, "OE0403",
                            CallJudgement::returnVerdict(status, watch, results));
      return Codes::kLabelReadFailed;
    }
    const VerdictBasis answered = watch.calls();
    std::string expected;
    if (const uint32_t status = dcdUsageName(deviceId, expected, results)) return status;
    results << CLogMsg::INF << "Verify the label is correct\n";
    const uint32_t status = verifyLabel(expected, label, results);
    report(status == 0, answered, results);
    return status;
  }

 private:
  // The usagename the DCD gives the instantiation of that id; "" when none has it.
  uint32_t dcdUsageName(const std::string& deviceId, std::string& usageName,
                        CResultsString& results) {
    results << CLogMsg::INF << "Retrieve the usageName element from XML\n";
    std::string profile;
    if (const uint32_t status = deviceManager.deviceConfigurationProfile(profile, results)) {
      results << CLogMsg::ERR
              << "An error occurred while getting the deviceConfigurationProfile.\n";
      return status;
    }
    XMLUtilsInterface xml;
    std::string dcd;
    if (const uint32_t status = xml.getFileNameFromProfile(profile, dcd, results)) {
      results << CLogMsg::ERR
              << "An error occurred while the fileName from the deviceConfigurationProfile.\n";
      return status;
    }
    CF::FileSystem_var fileSystem;
    const CommunicationWatch watch;
    const uint32_t read = deviceManager.fileSys(fileSystem, results);
    // A nil file system, which the read answered, is none the DCD can be read from: it fails the
    // attribute, not the label.
    const bool nil = read == DeviceManagerStatusTable::kFileSysNil;
    if (nil)
      results << CLogMsg::ERR << "The DeviceManager's fileSys attribute is a nil FileSystem.\n";
    const CallJudgement::Verdict fileSysVerdict =
        nil ? CallJudgement::Verdict::Failed.restsOn(watch)
            : CallJudgement::returnVerdict(read, watch, results);
    if (read != 0) {
      CallJudgement::report(results, "OE0469", fileSysVerdict, CLogMsg::SECONDARY_REQUIREMENT);
      return read;
    }
    std::vector<ComponentInstantiationInfo> instantiations;
    const CommunicationWatch dcdRead;
    if (const uint32_t status = xml.getDCDDeviceComponentInstantiationInfo(
            dcd, instantiations, fileSystem.in(), results)) {
      // A file system that does not hold the DCD its manager's profile names shows one of the
      // two answers wrong, and neither which.
      if (status == DomainManagerStatusTable::kFileDoesNotExist) {
        results << CLogMsg::WRN << "The DCD " << dcd << ", which the DeviceManager's "
                << "deviceConfigurationProfile names, is not on the file system its fileSys "
                << "answered: the fileSys gets no verdict from it.\n";
      } else {
        CallJudgement::report(results, "OE0469", fileSysVerdict, CLogMsg::SECONDARY_REQUIREMENT);
        results << CLogMsg::ERR << "The DCD " << dcd << " could not be read from the "
                << "DeviceManager's fileSys.\n";
      }
      return status;
    }
    CallJudgement::report(results, "OE0469", fileSysVerdict, CLogMsg::SECONDARY_REQUIREMENT);
    for (const ComponentInstantiationInfo& instantiation : instantiations)
      if (instantiation.id == deviceId) {
        usageName = instantiation.usagename;
        // The close after the read shows nothing of the usagename.
        dcdRead_ = dcdRead.calls().without("close");
        return 0;
      }
    // Without the device's instantiation there is no label to hold it to.
    results << CLogMsg::ERR << "The Device " << deviceId
            << " is not among the devices the DeviceManager's DCD instantiates.\n";
    LogErrorMessage(Codes::kNotFound, results);
    return Codes::kNotFound;
  }

  // The label read, against the DCD's usagename as the radio's file system handed it over.
  void report(bool passed, const VerdictBasis& answered, CResultsString& results) const {
    CallJudgement::report(results, "OE0403",
                          CallJudgement::verdictOf(passed).restsOn(answered).restsOn(dcdRead_));
  }

  VerdictBasis dcdRead_;
};

const TestRegistrar<DeviceLabelAttribute> reg("Device label Attribute", {"OE0403"});

}  // namespace
