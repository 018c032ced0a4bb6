// The device manager's deviceConfigurationProfile is a profile element naming an absolute DCD on
// its file system, and the DCD with every profile file it references exists and follows the SCA
// DTDs; or it is the DCD's XML itself, which names no file to check.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestTrace.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceManagerStatusTable;
using DomainCodes = DomainManagerStatusTable;

const char* const kTestName = "DeviceManager deviceConfigurationProfile Attribute";

const DeviceManagerTestBase::IdParameterTexts kTexts = {
    "Error retrieving DeviceManager Id parameter\n", false, "Unexpected parameters in list\n"};

class TestDeviceMgrDeviceConfigProfileAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const char* const operation = "TestDeviceMgrDeviceConfigProfileAttribute::RunTest";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kTestName, "1.0.0", "Feb, 2008", results);
    std::string deviceManagerId;
    uint32_t status = readDeviceManagerId(params, deviceManagerId, kTexts, results);
    if (status == 0) status = deviceMgrDevConfigProfileAttribute(deviceManagerId, results);
    ZelUtils::printTestBanner("End", kTestName, "1.0.0", "Feb, 2008", results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

  uint32_t deviceMgrDevConfigProfileAttribute(const std::string& deviceManagerId,
                                              CResultsString& results) {
    const char* const operation =
        "TestDeviceMgrDeviceConfigProfileAttribute::deviceMgrDevConfigProfileAttribute";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    uint32_t status = 0;
    try {
      status = checkProfile(deviceManagerId, results);
    } catch (...) {
      status = ExceptionLadder::handleCurrentException(results);
    }
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t checkProfile(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF << "Finding the DomainManager Object.\n";
    if (domainManager.initializeInterface(results) != 0) {
      results.SetStatusCode(DomainCodes::kNotInitialized);
      results << CLogMsg::ERR << "The DomainManager interface class has not been initialized.\n";
      return DomainCodes::kNotInitialized;
    }
    results << CLogMsg::INF << "Looking for DeviceManager with ID of " << deviceManagerId << "\n";
    uint32_t code = domainManager.findDeviceManager(deviceManagerId, deviceManager, results);
    if (code != 0) return code;

    results << CLogMsg::INF << "Accessing the deviceConfigurationProfile attribute..."
            << "\n";
    std::string profile;
    const CommunicationWatch reading;
    if ((code = deviceManager.deviceConfigurationProfile(profile, results)) != 0) {
      results << CLogMsg::ERR
              << "deviceConfigurationProfile attribute failed on the CF::DeviceManager.\n";
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0470", code, reading);
      return Codes::kProfileFailed;
    }
    // The verdicts rest on this read, not on the reads that reach the files it names.
    const VerdictBasis profileRead = reading.calls();
    results << CLogMsg::DBG << "The DeviceManager's deviceConfigurationProfile attribute is "
            << profile << "\n";
    results << CLogMsg::INF << "Verifying the deviceConfigurationProfile attribute...\n";
    CF::FileSystem_var fileSystem;
    const CommunicationWatch fileSysRead;
    if ((code = deviceManager.fileSys(fileSystem, results)) != 0) {
      CallJudgement::failRefusedStep(results, "OE0469", code, fileSysRead);
      return code;
    }

    PiloCommon& common = *PiloCommon::instance();
    PiloCommon::ProfileForm form = PiloCommon::ProfileForm::neither;
    std::string fileName;
    const CommunicationWatch validating;
    if ((code = common.validateProfileAttribute(profile, DCD_FILE, fileSystem.in(), form, fileName,
                                                results)) != 0) {
      // Neither a profile element naming a DCD of its file system nor a DCD's XML: the form
      // OE0470 asks for.
      LogErrorMessage(code, results);
      CallJudgement::report(
          results, "OE0470",
          PiloCommon::judgeFailedProfile(code, form, validating, results).restsOn(profileRead));
      return code;
    }
    // Complete XML in the attribute names no file: Core reports the requirements UNTESTED.
    if (form == PiloCommon::ProfileForm::completeXml) return 0;

    results << CLogMsg::INF
            << "Verify the filename referenced by the profile element is valid XML for a DCD\n"
            << "and all XML files referenced by this file, are valid XML using the correct DTD.\n";
    // Whether the files exist does not rest on their form: a file that departs from its DTD fails
    // OE0588 and is read as it stands for the files it references.
    bool referencesFound = false;
    code = common.validateXMLFileAndReferences(fileName, DCD_FILE, fileSystem.in(),
                                               referencesFound, results);
    // The reads of the files the attribute names; a file's close after its content was read shows
    // nothing of either, and the look for another manager's DCD after them can only fail it.
    const VerdictBasis filesRead = validating.calls().without("close");
    if (code == 0 || referencesFound) {
      {
        const CommunicationWatch owning;
        if (const uint32_t other =
                otherManagersDcd(deviceManagerId, fileName, fileSystem.in(), results)) {
          LogErrorMessage(other, results);
          CallJudgement::report(results, "OE0470",
                                CallJudgement::Verdict::Failed.restsOn(profileRead).restsOn(
                                    owning.calls().without("close")));
          return other;
        }
      }
      if (code == 0)
        results << CLogMsg::INF << "The profile file and all files referenced from the profile "
                << "are valid and exist in the domain manager's FileManager.\n";
      else
        results << CLogMsg::ERR << "The profile file and all files referenced from the profile "
                << "exist in the device manager's file system, but some do not validate against "
                << "their DTDs.\n";
      CallJudgement::report(results, "OE0470",
                            CallJudgement::Verdict::Passed.restsOn(profileRead).restsOn(filesRead));
      if (code != 0) LogErrorMessage(code, results);
    } else if (code == DomainCodes::kFileDoesNotExist) {
      results << CLogMsg::ERR << "One or more files referenced from the profile "
              << "do not exist in the domain manager's FileManager.\n";
      CallJudgement::report(results, "OE0470",
                            CallJudgement::Verdict::Failed.restsOn(profileRead).restsOn(filesRead));
      LogErrorMessage(code, results);
    } else {
      LogErrorMessage(code, results);
    }
    return code;
  }
};

const TestRegistrar<TestDeviceMgrDeviceConfigProfileAttribute> reg(kTestName, {"OE0470", "OE0588"});

}  // namespace
