// The device under test is found among the registered devices by the identifier the operator
// gives: its identifier attribute is that identifier. A DCE UUID is expected but only warned about.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

class DeviceIdentifierAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters\n", results))
      return status;
    return deviceIdentifierAttribute(deviceManagerId, deviceId, results);
  }

  uint32_t deviceIdentifierAttribute(const std::string& deviceManagerId,
                                     const std::string& deviceId, CResultsString& results) {
    const CommunicationWatch watch;
    const uint32_t status = findTestObjects(deviceManagerId, deviceId, results);
    if (status == DomainManagerStatusTable::kNotInitialized) return status;
    PiloCommon::instance()->checkUUIDFormat(deviceId.c_str(), results);
    // Only a search that reached every device it looked at judges the identifier: a device
    // manager that is not there, or a radio that stopped answering, says nothing of it.
    const bool judged =
        status == 0 || (status == DeviceStatusTable::kNotFound && !watch.unanswered());
    if (judged)
      CallJudgement::report(results, "OE0101",
                            CallJudgement::verdictOf(status == 0).restsOn(searched(watch, status)));
    return status;
  }

 private:
  // A device found rests on the read of its identifier that matched, the search's last: another
  // device that refused its own read was only passed over. One not found rests on every read.
  static VerdictBasis searched(const CommunicationWatch& watch, uint32_t status) {
    const VerdictBasis all = watch.calls();
    if (status != 0) return all;
    for (auto call = all.calls.rbegin(); call != all.calls.rend(); ++call)
      if (call->operation == "_get_identifier") {
        VerdictBasis matched;
        matched.add(*call);
        return matched;
      }
    return all;
  }
};

const TestRegistrar<DeviceIdentifierAttribute> reg("Device identifier Attribute", {"OE0101"});

}  // namespace
