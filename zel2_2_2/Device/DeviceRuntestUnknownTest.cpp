// A device's runTest of an id its PRF defines no test of raises UnknownTest.
#include <cstdlib>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "XMLUtils/SimpleElement.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceStatusTable;

// The first id tried; the next ones follow it while the PRF defines them.
const CORBA::ULong kFirstUnknownTestId = 52428;

// RunTest parses the two identifiers and hands them to deviceRuntestUnknownTest, which settles on
// an id, calls runTest with it and has the answer judged. Each early return comes before
// judgeRefusal, so OE0085 is then not judged here.
class DeviceRuntestUnknownTest : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    return deviceRuntestUnknownTest(deviceManagerId, deviceId, results);
  }

  uint32_t deviceRuntestUnknownTest(const std::string& deviceManagerId, const std::string& deviceId,
                                    CResultsString& results) {
    // The lookups are no part of what is judged: a device or PRF not found gives no verdict.
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    CORBA::ULong id = kFirstUnknownTestId;
    std::string prfPath;
    const uint32_t found = getPRFPathName(prfPath, results);
    // Without a property file there are no listed ids to collide with, so id keeps its starting
    // value and the test goes on; any other non-zero code ends it before runTest is called.
    if (found == Codes::kNoPropertyFile) {
      results << CLogMsg::WRN
              << "There is no Properties file defined in the Software Package Descriptor,\n"
              << "therefore there must be no runTest Id's defined for this device.\n";
    } else if (found != 0) {
      return found;
    } else if (const uint32_t status = unusedTestId(prfPath, id, results)) {
      return status;
    }
    results << CLogMsg::INF << "Create a testValues properties sequence with the "
            << "id/value pair of KIVO_INVALID_PROPERTY/0x0.\n";
    CF::Properties values;
    values.length(1);
    values[0].id = kInvalidPropertyId;
    // The cast fixes the type the Any carries as an unsigned long; a bare 0 would be a signed int.
    values[0].value <<= CORBA::ULong(0);
    results << CLogMsg::INF << "Call runtest with a runTestId of " << id
            << " and the testValues properties sequence.\n";
    CF::Properties invalid;
    // Created after the lookups and just before runTest, so that the judgement rests on this call
    // and not on the earlier ones.
    const CommunicationWatch watch;
    const uint32_t status = device.runTest(id, values, invalid, results);
    return judgeRefusal(TestableObjectStatusTable::kUnknownTest, status, watch, "OE0085", results)
        .status;
  }

 private:
  // The first id from kFirstUnknownTestId on that none of the PRF's test properties lists.
  uint32_t unusedTestId(const std::string& prfPath, CORBA::ULong& id, CResultsString& results) {
    results << CLogMsg::INF << "Extract the runTest Ids from the Properties Descriptor file ("
            << prfPath << ").\n";
    XMLUtilsInterface xml;
    std::vector<SimpleElement> testIds;
    // On failure id is left untouched and the code goes back to the caller, which stops. An empty
    // list is no failure: the first candidate then stands.
    if (const uint32_t status = xml.getTestKindtypeSimpleElements(prfPath, testIds, results)) {
      LogErrorMessage(status, results);
      results << CLogMsg::ERR
              << "Error retrieving runTest Ids from the Properties Descriptor file (" << prfPath
              << ").\n";
      return status;
    }
    results << CLogMsg::DBG << "Found " << testIds.size()
            << " simple elements that are runtest Ids in " << prfPath << ".\n";
    results << CLogMsg::INF << "Obtain a runTest Id that is unique from the runTest "
            << "Ids found in the Properties Descriptor file.\n";
    const auto defined = [&](CORBA::ULong candidate) {
      for (const SimpleElement& element : testIds)
        for (const std::string& value : element.values)
          if (std::strtoul(value.c_str(), nullptr, 0) == candidate) return true;
      return false;
    };
    // id is both the starting candidate and the result. With 52428 and 52429 listed, two
    // increments leave 52430 in id and 0 is returned. The list is finite, so the search ends.
    for (;;) {
      results << CLogMsg::DBG << "Verify none of the runTest Ids are equal to " << id << ".\n";
      if (!defined(id)) return 0;
      results << CLogMsg::DBG << id << " is a valid runTest Id.\n"
              << "Increment the runTest Id and verify the incremented value is not valid.\n";
      ++id;
    }
  }
};

// The requirement id here must stay the same as the one passed to judgeRefusal.
const TestRegistrar<DeviceRuntestUnknownTest> reg("Device runtest UnknownTest", {"OE0085"});

}  // namespace
