// The device manager's label is the name of the deviceconfiguration element of its DCD.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "TestRegistrar.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = DeviceManagerStatusTable;

class TestDeviceMgrLabelAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : deviceMgrLabelAttribute(deviceManagerId, results);
  }

  uint32_t deviceMgrLabelAttribute(const std::string& deviceManagerId, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = checkLabel(deviceManagerId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t checkLabel(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF
            << "Obtaining necessary CF objects needed for DeviceManagers label attribute test."
            << "\n";
    uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results);
    if (code != 0) {
      results << CLogMsg::ERR << "Test Objects were not found."
              << "\n";
      return code;
    }
    results << CLogMsg::INF << "Accessing the CF DeviceManager's label attribute."
            << "\n";
    std::string label;
    const CommunicationWatch watch;
    code = deviceManager.label(label, results);
    if (code != 0) {
      results << CLogMsg::ERR << "label attribute failed on the CF::DeviceManager"
              << "\n";
      CallJudgement::report(results, "OE0468", CallJudgement::returnVerdict(code, watch, results));
      return Codes::kLabelFailed;
    }
    const VerdictBasis answered = watch.calls();
    // The DCD the label is compared with is found from what the station knows of the device
    // manager besides its label: the DCD the operator named, or the identifier the manager was
    // found by and the file its profile names, below the domain's mount points. A DCD found
    // through the label under test would hold whatever the label names.
    results << CLogMsg::INF
            << "Accessing the DCD file name from the deviceConfigurationProfile attribute."
            << "\n";
    std::string dcdPath = deviceManagerId;
    if ((deviceManagerId.empty() || deviceManagerId[0] != '/') &&
        (code = locateDcd(deviceManagerId, dcdPath, results)) != 0)
      return code;
    results << CLogMsg::INF
            << "Accessing the name attribute of the deviceconfiguration element from DCD file."
            << "\n";
    std::string dcdName;
    XMLUtilsInterface xml;
    // The label is compared with the DCD's name as the radio's file system hands it over.
    const CommunicationWatch dcdRead;
    if ((code = xml.getDeviceConfigurationName(dcdPath, dcdName, results)) != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Extracting label from the CF::DeviceManagers deviceConfigurationProfile returned "
                 "an error.\n";
      return Codes::kXmlUtilityFailed;
    }
    results << CLogMsg::DBG << "The DeviceManager's label attribute is " << label << "\n";
    const bool equal = label == dcdName;
    if (equal)
      results << CLogMsg::INF
              << "The DeviceManager's label attribute matches the name from the DCD.\n";
    else
      results << CLogMsg::ERR
              << "The DeviceManager's label attribute did not match the name from the DCD.\n"
              << "The label answered is " << label << "; the DCD " << dcdPath << " names "
              << dcdName << ".\n";
    // The DCD's content was read whole before its close: the close shows nothing of it.
    const VerdictBasis dcd = dcdRead.calls().without("close");
    for (const char* requirement : {"OE0474", "OE0468"})
      CallJudgement::report(results, requirement,
                            CallJudgement::verdictOf(equal).restsOn(answered).restsOn(dcd));
    return equal ? 0 : Codes::kLabelMismatch;
  }
};

const TestRegistrar<TestDeviceMgrLabelAttribute> reg("DeviceManager label Attribute",
                                                     {"OE0468", "OE0474"});

}  // namespace
