// The device under test is found among the registered devices by the identifier the operator
// gives: its identifier attribute is that identifier. A DCE UUID is expected but only warned about.
// When no registered device answers it, the device is looked for as the domain knows it, by what
// its DeviceManager's DCD places under that id: a device there that answers another identifier
// fails, one missing from its manager's registeredDevices leaves the identifier unjudged (the
// list is another attribute's).
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "support/PlacedDevice.h"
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
    if (status == 0) {
      CallJudgement::report(results, "OE0101",
                            CallJudgement::Verdict::Passed.restsOn(searched(watch, status)));
      return 0;
    }
    // Only a search that reached every device it looked at judges the identifier: a device
    // manager that is not there, or a radio that stopped answering, says nothing of it.
    if (status != DeviceStatusTable::kNotFound || watch.unanswered()) return status;
    // A device that refused to tell its identifier answered the search, and fails it.
    if (watch.raised()) {
      CallJudgement::report(results, "OE0101",
                            CallJudgement::Verdict::Failed.restsOn(searched(watch, status)));
      return status;
    }
    return judgePlaced(deviceId, watch, results);
  }

 private:
  // No registered device answered deviceId as its identifier: the device the DCD places under
  // that id, found by its label, answers another identifier (FAILED); none is registered under
  // it (no verdict); no DCD places it (FAILED, as the search found none).
  uint32_t judgePlaced(const std::string& deviceId, const CommunicationWatch& search,
                       CResultsString& results) {
    results << CLogMsg::INF << "No registered Device answered " << deviceId << " as its "
            << "identifier: look for the Device its DeviceManager's DCD places under that id.\n";
    DeviceInterface placed;
    uint32_t code = 0;
    switch (PlacedDevice::find(domainManager, deviceId, placed, code, results)) {
      case PlacedDevice::Outcome::NotShown:
        return code;
      case PlacedDevice::Outcome::NotRegistered:
        results << CLogMsg::WRN << "The Device " << deviceId << ", which its DeviceManager's DCD "
                << "places, is missing from its DeviceManager's registeredDevices: no registered "
                << "Device answered another identifier in its place, and its own is not judged.\n";
        return DeviceStatusTable::kNotFound;
      case PlacedDevice::Outcome::NotPlaced:
        results << CLogMsg::ERR << "No DCD of the domain's DeviceManagers places a Device "
                << deviceId << ", and no registered Device answers it as its identifier.\n";
        CallJudgement::report(results, "OE0101",
                              CallJudgement::Verdict::Failed.restsOn(search.calls()));
        return DeviceStatusTable::kNotFound;
      case PlacedDevice::Outcome::Found:
        break;
    }
    std::string answered;
    const CommunicationWatch read;
    if (const uint32_t status = placed.identifier(answered, results)) {
      LogErrorMessage(status, results);
      CallJudgement::report(results, "OE0101", CallJudgement::returnVerdict(status, read, results));
      return status;
    }
    CF::Device_var object = placed.getDevice();
    if (answered == deviceId && !searchedIn(object.in())) {
      CallJudgement::report(results, "OE0101",
                            CallJudgement::Verdict::Passed.restsOn(read.calls()));
      return 0;
    }
    if (answered == deviceId) {
      // The search read this very object's identifier and got another: of its two answers one is
      // not its identifier, and the search's is the one the DCD's id does not back.
      results << CLogMsg::ERR << "The Device " << deviceId << " its DeviceManager's DCD places "
              << "answered another identifier when the search of its DeviceManager's "
              << "registeredDevices read it.\n";
      VerdictBasis both = search.calls();
      both.add(read.calls());
      CallJudgement::report(results, "OE0101", CallJudgement::Verdict::Failed.restsOn(both));
      return DeviceStatusTable::kNotFound;
    }
    results << CLogMsg::ERR << "The Device " << deviceId << " its DeviceManager's DCD places "
            << "answered " << answered << " as its identifier.\n";
    CallJudgement::report(results, "OE0101", CallJudgement::Verdict::Failed.restsOn(read.calls()));
    return DeviceStatusTable::kNotFound;
  }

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
