// getPort answers an object for every port the device manager's SCD declares, provides ports
// first.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceManagerStatusTable;

class TestDeviceMgrGetPort : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kInputParameter, results);
    return code != 0 ? code : deviceMgrGetPort(deviceManagerId, results);
  }

  // Returns 0 when every port answered an object and also when the SCD names no port; otherwise
  // the code of the step that stopped the test, or kGetPortFailed once any port failed.
  uint32_t deviceMgrGetPort(const std::string& deviceManagerId, CResultsString& results) {
    if (const uint32_t code = openTest(deviceManagerId, results)) return code;
    results << CLogMsg::INF
            << "Parsing XML for CF::DeviceManager providesPort and usesPort names.\n";
    // getPortNames fills this sequence in place, so it starts as an empty sequence rather than a
    // null _var, on which length() could not be called.
    CF::StringSequence_var names = new CF::StringSequence;
    if (const uint32_t code = getPortNames(names, results)) {
      LogErrorMessage(code, results);
      return code;
    }
    results << CLogMsg::DBG << "Port names were extracted successfully.\n";
    // With no names the loop would judge nothing, so the test ends with 0 and reports no verdict
    // for OE0089.
    if (names->length() == 0) {
      results << CLogMsg::WRN
              << "No providesPort nor usesPort names found in the CF::DeviceManagers SCD.\n";
      results << CLogMsg::INF
              << "Requirement untested due to insufficient data from DeviceManager profile.\n";
      return 0;
    }
    results << CLogMsg::INF << "Call getPort() for each of the port names in the SCD.\n";
    uint32_t status = 0;
    // Each port is one check; the requirement gets one verdict for them all.
    RequirementVerdict served;
    for (CORBA::ULong i = 0; i < names->length(); ++i) {
      CORBA::Object_var port;
      // A fresh watch for each port, started just before its call, keeps one port's silence from
      // being counted against the next.
      const CommunicationWatch watch;
      uint32_t code = deviceManager.getPort(port, names[i].in(), results);
      // A declared port answered with nil is no port either.
      if (code == 0 && CORBA::is_nil(port.in())) code = Codes::kGetPortFailed;
      // Done before the outcome is looked at, so the verdict rests on the calls of failed ports as
      // well as served ones.
      served.restsOn(watch);
      if (code == 0) {
        served.passed();
        continue;
      }
      LogErrorMessage(code, results);
      // A call the radio left unanswered says nothing about the port, so it is kept apart from a
      // failure in the verdict. The returned status makes no such difference: both end as
      // kGetPortFailed.
      if (watch.unanswered())
        served.unanswered();
      else
        served.failed();
      // The loop goes on after a failure, so each bad port gets its own error line. With three
      // ports and the second failing, the third is still asked for and the status stays
      // kGetPortFailed.
      status = Codes::kGetPortFailed;
    }
    if (served.isPassed())
      results << CLogMsg::INF << "Verify the returned objects are derived from CORBA::Object.\n";
    served.report(results, "OE0089");
    return status;
  }

  // The provides port names of the device manager's SCD, then its uses port names.
  uint32_t getPortNames(CF::StringSequence_var& names, CResultsString& results) {
    // Each failure is logged here with its detailed code and then returned as a broader one, which
    // the caller logs again. The caller must not use names after a non-zero return, since it may
    // hold the provides names alone.
    std::string scdPath;
    if (const uint32_t code = deviceManager.getSCDPathName(scdPath, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Obtaining the CF::DeviceManager's MountPoint returned an error.\n";
      return Codes::kPiloUtilityFailed;
    }
    XMLUtilsInterface xml;
    if (const uint32_t code = xml.getPortProvidesNames(scdPath, names, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Extracting providesPort names from the CF::DeviceManagers SCD returned an "
                 "error.\n";
      return Codes::kXmlUtilityFailed;
    }
    CF::StringSequence_var uses = new CF::StringSequence;
    if (const uint32_t code = xml.getPortUsesNames(scdPath, uses, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Extracting usesPort names from the CF::DeviceManagers SCD returned an error.\n";
      return Codes::kXmlUtilityFailed;
    }
    // The old length is saved before the sequence grows, as it is the offset for the uses names.
    // With 2 provides and 3 uses names the length becomes 5, and uses[0] to uses[2] land in
    // names[2] to names[4]. A name found in both lists stays twice and is asked for twice.
    const CORBA::ULong provides = names->length();
    names->length(provides + uses->length());
    for (CORBA::ULong i = 0; i < uses->length(); ++i)
      names[provides + i] = CORBA::string_dup(uses[i]);
    return 0;
  }
};

const TestRegistrar<TestDeviceMgrGetPort> reg("DeviceManager getPort", {"OE0089"});

}  // namespace
