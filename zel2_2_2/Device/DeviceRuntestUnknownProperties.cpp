// A device's runTest of each test its PRF defines, given the PRF's input values and one property
// no device knows, raises UnknownProperties naming that property and no input whose value was
// built from the PRF.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "support/DeviceTestBase.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "XMLUtils/TestElement.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceStatusTable;

// Parameters give the device, the device gives its PRF, and each usable test element of that PRF
// leads to one runTest call. The checks are layered: the exception itself is judged first, then
// that it names the added property, and last which other ids it names. A step that fails keeps the
// later ones from running for that test element.
class DeviceRuntestUnknownProperties : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    return deviceRuntestUnknownProperties(deviceManagerId, deviceId, results);
  }

  // Returns 0 or the status of the first test element whose run failed. A device without a PRF, or
  // a PRF without test ids, gets a warning and its own code, so neither can be taken for a pass.
  uint32_t deviceRuntestUnknownProperties(const std::string& deviceManagerId,
                                          const std::string& deviceId, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    std::string prfPath;
    const uint32_t found = getPRFPathName(prfPath, results);
    if (found == Codes::kNoPropertyFile) {
      results << CLogMsg::WRN
              << "There is no Properties file defined in the Software Package Descriptor,\n"
              << "therefore there must be no runTest Id's defined for this device.\n"
              << "The runTest UnknownProperties requirement is not testable.\n";
      return found;
    }
    if (found != 0) return found;
    results << CLogMsg::INF << "Extract the runTest Ids and properties from "
            << "the Properties Descriptor file (" << prfPath << ").\n";
    XMLUtilsInterface xml;
    std::vector<TestElement> tests;
    if (const uint32_t status = xml.getTestElements(prfPath, tests, results)) return status;
    results << CLogMsg::DBG << "Found " << tests.size() << " tests in " << prfPath << ".\n";

    // Set once an element with a non-empty id is met. An empty list of tests and a list whose ids
    // are all empty therefore end alike, in kNoTestElements.
    bool anyId = false;
    uint32_t firstFailure = 0;
    for (const TestElement& test : tests) {
      if (test.id.empty()) {
        results << CLogMsg::WRN << "testElement " << test.id << " is size zero\n";
        continue;
      }
      anyId = true;
      results << CLogMsg::INF << "convert test ID string " << test.id << " to unsigned long\n";
      // Base 0 lets the text choose its radix: "12" gives 12, "0x1F" gives 31 and "010" gives 8.
      const CORBA::ULong id = static_cast<CORBA::ULong>(std::strtoul(test.id.c_str(), nullptr, 0));
      results << CLogMsg::INF << test.id << " converts to numeric value " << id << "\n";
      // strtoul gives 0 for the id "0" and also for text it cannot convert, such as "abc". Only
      // the text itself tells the two apart.
      if (id == 0) {
        results << CLogMsg::INF
                << "strtoul() returned zero value, so need to ensure the test id "
                   "is actually zero\n";
        if (test.id != "0") {
          results << CLogMsg::ERR
                  << "test id is non-numeric.  Test id attribute should be "
                     "represented by a numeric value\n";
          continue;
        }
        results << CLogMsg::INF << "test id is numeric.\n";
      }
      const uint32_t status = runWithUnknownProperty(id, test, results);
      // Later tests still run after a failure, but they do not replace its status: results of 0, 5
      // and 7 would return 5.
      if (firstFailure == 0) firstFailure = status;
    }
    if (!anyId) {
      results << CLogMsg::WRN << "There is no valid runTest id supplied in " << prfPath << ".\n"
              << "The runTest UnknownProperties requirements are not testable.\n";
      return Codes::kNoTestElements;
    }
    return firstFailure;
  }

 private:
  // Makes one runTest call for the given id and returns 0 only when the refusal is raised and its
  // ids pass both checks below. OE0087 gets a verdict here only once the exception has been
  // raised.
  uint32_t runWithUnknownProperty(CORBA::ULong id, const TestElement& test,
                                  CResultsString& results) {
    results << CLogMsg::INF << "Create a testValues properties sequence using "
            << "the inputvalues defined in the\n"
            << "Properties Descriptor file and an added id/value "
            << "pair of KIVO_INVALID_PROPERTY/0x0.\n";
    CF::Properties values;
    // An input whose value could not be built from the PRF may be refused rightly.
    std::vector<std::string> unbuilt;
    // A failed input does not stop the test; its id is kept so that the device's refusal of it can
    // be left out of the judgement.
    for (const SimpleElement& input : test.inputValues)
      if (input.appendToPropertySeq(values, results) != 0) unbuilt.push_back(input.id);
    // Growing a sequence keeps its elements, so the extra property follows the inputs: with two
    // built inputs the length becomes 3 and the new entry is at index 2.
    values.length(values.length() + 1);
    values[values.length() - 1].id = kInvalidPropertyId;
    // An Any takes its type from the C++ type inserted, so the cast makes this value an unsigned
    // long.
    values[values.length() - 1].value <<= CORBA::ULong(0);
    results << CLogMsg::INF << "Verify the UnknownProperties exception is raised properly for "
            << "testId " << id << ".\n";
    CF::Properties invalid;
    // Created before the call it has to observe; the verdicts on both requirements rest on it.
    const CommunicationWatch watch;
    const uint32_t status = device.runTest(id, values, invalid, results);
    const Refusal refusal = judgeRefusal(TestableObjectStatusTable::kUnknownProperties, status,
                                         watch, "OE0086", results);
    // Without the exception there is no list to judge. The error is logged only when the device
    // gave some other answer, not when the call went unanswered.
    if (!refusal.raised()) {
      if (refusal.answeredOtherwise()) {
        LogErrorMessage(refusal.status, results);
        results << CLogMsg::ERR
                << "The call to runTest() failed to raise the UnknownProperties exception.\n";
      }
      return refusal.status;
    }
    results << CLogMsg::INF << "Verify the invalidProperties sequence returned "
            << "from the exception contains the KIVO_INVALID_EXCEPTION.\n";
    // Looked for in the list as the device returned it, before anything is filtered out. A missing
    // id thus gets its own status and a printout of what came back.
    bool named = false;
    for (CORBA::ULong i = 0; i < invalid.length() && !named; ++i)
      named = std::string(invalid[i].id.in()) == kInvalidPropertyId;
    if (!named) {
      CallJudgement::report(results, "OE0087", CallJudgement::verdictOf(false).restsOn(watch));
      results << CLogMsg::ERR << "The invalidProperties sequence returned with the "
              << "UnknownProperties exception does not contain the " << kInvalidPropertyId
              << ".\n";
      results << CLogMsg::DBG << "Displaying contents of the invalidProperties:\n";
      PiloCommon::instance()->printProperties(invalid, results);
      return Codes::kInvalidPropertyNotReturned;
    }
    // Drops the ids in unbuilt and keeps the rest, repeats included. If input A could not be built
    // and B could, a refusal naming A, B and the added property is judged on B and the added
    // property, so B still counts.
    CF::Properties judged;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i)
      if (std::find(unbuilt.begin(), unbuilt.end(), invalid[i].id.in()) == unbuilt.end()) {
        judged.length(judged.length() + 1);
        judged[judged.length() - 1] = invalid[i];
      }
    const bool exact = PropertySetInterface::namesRefused(judged, {kInvalidPropertyId},
                                                          "UnknownProperties", results);
    CallJudgement::report(results, "OE0087", CallJudgement::verdictOf(exact).restsOn(watch));
    return exact ? 0 : PropertySetStatusTable::kInvalidPropertiesWrong;
  }
};

// Constructed during static initialization, which is how the test becomes known by this name; no
// other code here refers to the class.
const TestRegistrar<DeviceRuntestUnknownProperties> reg("Device runtest UnknownProperties",
                                                        {"OE0086", "OE0087"});

}  // namespace
