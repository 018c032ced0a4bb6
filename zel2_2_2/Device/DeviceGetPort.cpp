// A device's getPort answers every port its SCD describes: a non-nil object for a provides port,
// a CF::Port for a uses port.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceStatusTable;

// Asks the device for the ports named in its descriptor and turns the answers into one OE0089
// verdict and one status. RunTest reads the identifiers and prints the banners, deviceGetPort adds
// the trace, and checkPorts finds the device, reads the descriptor and walks the provides names,
// then the uses names. The port checks record their outcomes in verdict_ and firstFailure_ instead
// of returning them, so one bad port does not stop the rest. Nothing here resets firstFailure_, so
// a second run on the same object would start with the earlier failure.
const char* const kTestName = "Device getPort";

class DeviceGetPort : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", kTestName, "1.0", "Feb 2008", results);
    std::string deviceManagerId;
    std::string deviceId;
    uint32_t status = 0;
    if (getStringParameter(deviceManagerId, params) != 0)
      results << CLogMsg::ERR << "Error retrieving DeviceManager Identifier parameter.\n"
              << "User entered: " << deviceManagerId << "\n";
    if ((status = getStringParameter(deviceId, nullptr)) != 0)
      results << CLogMsg::ERR << "Error retrieving Device Identifier parameter\n"
              << "User entered: " << deviceId << "\n";
    // From here a step runs only while status is zero, and a failure falls through to the End
    // banner instead of returning early.
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters in list\n", results);
    if (status == 0) status = deviceGetPort(deviceManagerId, deviceId, results);
    ZelUtils::printTestBanner("End", kTestName, "1.0", "Feb 2008", results);
    return status;
  }

  uint32_t deviceGetPort(const std::string& deviceManagerId, const std::string& deviceId,
                         CResultsString& results) {
    const char* const operation = "DeviceGetPort::deviceGetPort";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    const uint32_t status = checkPorts(deviceManagerId, deviceId, results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t checkPorts(const std::string& deviceManagerId, const std::string& deviceId,
                      CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    // The device has to be found first: the descriptor lookup and the getPort calls below work on
    // the device this step finds.
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF
            << "Find the Device's Software Component Descriptor from the softwareProfile.\n";
    std::string scdPath;
    const uint32_t found = getSCDPathName(scdPath, results);
    if (found == Codes::kNoDescriptorFile) {
      // Without an SCD the device describes no port to ask for.
      results << CLogMsg::WRN << "There is no Software Component Descriptor (SCD) file \n"
              << "defined in the Software Package Descriptor, \n";
      return found;
    }
    // Any other lookup failure goes back unchanged, with no message added here.
    if (found != 0) return found;
    results << CLogMsg::INF << "Found the Software Component Descriptor (SCD) file \n"
            << "defined in the Software Package Descriptor. \n";

    XMLUtilsInterface xml;
    results << CLogMsg::INF << "Extract the PROVIDESNAME elements for all provides \n"
            << "ports described in the Software Component Descriptor file (" << scdPath << ").\n";
    CF::StringSequence_var provides;
    // The reader's own code is only logged; the caller gets kXmlUtilityFailed in its place.
    if (const uint32_t read = xml.getPortProvidesNames(scdPath, provides, results)) {
      LogErrorMessage(read, results);
      results << CLogMsg::ERR << "An error occurred parsing " << scdPath << ".\n"
              << "Could NOT obtain the PROVIDESNAME for the PORTS, via\n"
              << " the SCD file.\n";
      // An SCD that cannot be read names no port the device could be asked for.
      return Codes::kXmlUtilityFailed;
    }
    // An empty list is a warning, not a failure, and the uses ports are still checked afterwards.
    if (provides->length() == 0) {
      results << CLogMsg::WRN
              << "There are no PROVIDES ports DEFINED in the CF device's SCD FILE. \n"
              << "THEREFORE, unable to test the device's getPort method \n"
              << "for PROVIDES ports.\n\n"
              << "Although this does NOT fail the test, there SHOULD be \n"
              << "a PROVIDES port defined for healthy radios.";
    } else {
      results << CLogMsg::INF << "Calling GETPORT for each PROVIDES port described \n"
              << "in the Software Component Descriptor (SCD) file.\n"
              << "Also will verify the object returned is a CORBA::Object.\n";
      for (CORBA::ULong i = 0; i < provides->length(); ++i)
        checkProvidesPort(provides[i].in(), results);
    }

    results << CLogMsg::INF << "Extract the USESNAME elements for all uses ports \n"
            << "described in the Software Component Descriptor file (" << scdPath << ").\n";
    CF::StringSequence_var uses;
    // A failure here returns before the report at the end, so outcomes already gathered from the
    // provides ports are not reported by this method.
    if (const uint32_t read = xml.getPortUsesNames(scdPath, uses, results)) {
      LogErrorMessage(read, results);
      results << CLogMsg::ERR << "An error occurred parsing " << scdPath
              << " for USES Port names. \n";
      return Codes::kXmlUtilityFailed;
    }
    results << CLogMsg::INF << "Found:  " << uses->length()
            << " USES ports from the SCD file: " << scdPath << ".\n";
    // When both lists are empty no port check runs, so firstFailure_ stays 0 on a fresh object and
    // the verdict is reported without any port outcome in it.
    if (uses->length() == 0) {
      results << CLogMsg::WRN << "There are NO USES ports in the CF device's SCD. \n"
              << "Therefore, we are unable to test the USES device's \n"
              << "getPort method for uses ports.\n\n"
              << "Although this does NOT fail the test, there SHOULD be \n"
              << "a USES port defined for healthy radios.";
    } else {
      results << CLogMsg::INF << "Calling getPort for each USES port described in the \n"
              << "Software Component Descriptor (SCD) file.\n"
              << "Also will verify the object returned is a CF::Port Object.\n";
      for (CORBA::ULong i = 0; i < uses->length(); ++i) checkUsesPort(uses[i].in(), results);
    }
    // The report comes once, after both loops, so it covers the ports of both kinds. If the second
    // of three ports fails, the third is still asked, and the second's code is returned.
    verdict_.report(results, "OE0089");
    return firstFailure_;
  }

  // Records one outcome for the port: a non-zero getPort status fails or counts as unanswered, a
  // nil object fails, and a non-nil object passes.
  void checkProvidesPort(const std::string& name, CResultsString& results) {
    results << CLogMsg::INF << "Calling getPort for " << name << ".\n";
    CORBA::Object_var port;
    // The watch is created before getPort so that the call falls within what it observes; the
    // verdict basis and the answered judgement are both taken from it.
    const CommunicationWatch watch;
    if (const uint32_t status = device.getPort(port, name.c_str(), results)) {
      LogErrorMessage(status, results);
      results << CLogMsg::ERR << "An error occurred while calling getPort() on the \n"
              << "CF Device with a connectionId of: " << name << ".\n";
      verdict_.restsOn(watch);
      failed(status, CallJudgement::answered(status, watch));
      return;
    }
    verdict_.restsOn(watch);
    results << CLogMsg::INF << "getPort passed for the PROVIDES Port: " << name
            << "\n Now, we will test the same PROVIDES port \n"
            << "returns an object that is a CORBA::Object.\n";
    if (!CORBA::is_nil(port)) {
      results << CLogMsg::INF << name
              << "has been tested and the returned object is a CORBA::Object.\n";
      verdict_.passed();
      return;
    }
    results << CLogMsg::ERR << name << " has been tested and the object returned \n"
            << "is NOT a CORBA::Object.\n";
    LogErrorMessage(Codes::kPortNotAnObject, results);
    // getPort returned without an error, so the nil object is the device's answer and counts as a
    // failure, not as an unanswered call.
    failed(Codes::kPortNotAnObject, true);
  }

  // Goes one step further than the provides check: the object must also narrow to CF::Port. As
  // there, one outcome is recorded on each path.
  void checkUsesPort(const std::string& name, CResultsString& results) {
    results << CLogMsg::INF << "Calling getPort for " << name << ".\n";
    CORBA::Object_var port;
    const CommunicationWatch watch;
    if (const uint32_t status = device.getPort(port, name.c_str(), results)) {
      LogErrorMessage(status, results);
      results << CLogMsg::ERR << "The port Interface is NOT valid USES port for: " << name
              << ". Hence an error occurred while calling getPort() "
              << "on the CF Device with a connectionId of: " << name << ".\n";
      verdict_.restsOn(watch);
      failed(status, CallJudgement::answered(status, watch));
      return;
    }
    results << CLogMsg::INF << "getPort passed for the USES Port: " << name
            << "\n Now, we will test the same USES port \n"
            << "returns an object that is a CORBA::Object.\n";
    bool isPort = false;
    // A second watch, started after getPort, shows whether the narrow itself went unanswered. The
    // first watch is still in use and covers both calls.
    const CommunicationWatch narrowWatch;
    try {
      // Narrowing may have to ask the remote object for its type, so it can raise a CORBA
      // exception. It gives nil for an object of another type and also for a nil reference, so a
      // nil port ends up in the failure path below.
      CF::Port_var narrowed = CF::Port::_narrow(port.in());
      isPort = !CORBA::is_nil(narrowed);
    } catch (const CORBA::Exception& e) {
      // The exception is caught here and isPort stays false, so the port goes on to the failure
      // path, where narrowWatch decides between failed and unanswered.
      CommunicationWatch::noteRaised();
      results << CLogMsg::INF << "Caught CORBA exception: " << e._name() << ".\n";
    }
    // The getPort, and the port's answer to the narrow.
    verdict_.restsOn(watch);
    if (isPort) {
      results << CLogMsg::INF << "The returned object for the " << name
              << " is a VALID CF::Port Object.\n";
      verdict_.passed();
      return;
    }
    results << CLogMsg::ERR << "The returned object for the " << name
            << " is NOT a VALID CF::Port Object.\n";
    LogWarningMessage(Codes::kPortNotCfPort, results);
    // A port that did not answer what it is, is not known to be anything else.
    failed(Codes::kPortNotCfPort, !narrowWatch.unanswered());
  }

  // The first code logged is the test's; a call the device never answered judges nothing.
  void failed(uint32_t status, bool answered) {
    // Zero means no failure yet, so codes 7 and then 9 leave 7 here. The code is kept even when
    // the call went unanswered: the test then returns an error although this port adds no failed
    // verdict.
    if (firstFailure_ == 0) firstFailure_ = status;
    if (answered)
      verdict_.failed();
    else
      verdict_.unanswered();
  }

  // Stays zero until a port check fails; checkPorts returns it as the status of the test.
  uint32_t firstFailure_ = 0;
  // Collects port outcomes and the calls they rest on, until checkPorts reports them together.
  RequirementVerdict verdict_;
};

const TestRegistrar<DeviceGetPort> reg(kTestName, {"OE0089"});

}  // namespace
