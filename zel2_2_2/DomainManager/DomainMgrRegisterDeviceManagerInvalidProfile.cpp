// "DomainManager registerDeviceManager InvalidProfile": the domain manager refuses with
// InvalidProfile a device manager whose DCD is invalid, and logs a FAILURE_ALARM about it. A device
// manager it took all the same is unregistered again.
#include <string>
#include <vector>

#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager registerDeviceManager InvalidProfile";
const char* const kInvalidDcd =
    "/Zel2_2_2/DomainManagerXML/kivoInvalidProfileDeviceManager.dcd.xml";
// The test device manager makes neither devices nor services.
const int kNoChildren = 3;

class DomainMgrRegisterDeviceManagerInvalidProfile : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return framed("DomainMgrRegisterDeviceManagerInvalidProfile::RunTest", kTestName, "1.1.0",
                  "Oct, 2007", results, [&]() -> uint32_t {
                    LogServiceParameters log;
                    if (const uint32_t code = readLogTestParameters(params, log, results))
                      return code;
                    return domainMgrRegisterDeviceManagerInvalidProfile(log, results);
                  });
  }

  uint32_t domainMgrRegisterDeviceManagerInvalidProfile(const LogServiceParameters& log,
                                                        CResultsString& results) {
    TestStatus status;
    TestStatus logStatus;
    status.push(initializeDomainManager(results));
    if (0 == status && log.present) logStatus.push(prepareLogService(log, results));
    CF::DeviceManager_var manager;
    if (0 == status) {
      results << CLogMsg::INF << "Create a Kivo DeviceManager with an Invalid Profile.\n";
      status.push(registerKivoTestDeviceManager(manager, false, kInvalidDcd, kNoChildren, results));
    }
    if (0 == status) {
      CosLwLog::RecordId nextRecord = 0;
      if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
      results << CLogMsg::INF << "\n"
              << "OE0732"
              << "\n"
              << "Registering a DeviceManager with an invalid profile.\n";
      const CommunicationWatch watch;
      const uint32_t received =
          domainManager.registerDeviceManager(CF::DeviceManager::_duplicate(manager.in()), results);
      // The refused call the record is written for; the search's own reads come with its verdict.
      const VerdictBasis provoked = watch.calls();
      const uint32_t refused = judgeRefusal({"OE0732"}, Codes::kInvalidProfile, received, watch,
                                            Codes::kInvalidManagerProfileAccepted,
                                            Codes::kInvalidManagerProfileOtherException, results);
      status.push(refused);
      // Taken, it is unregistered; refused otherwise than with InvalidProfile, or left
      // unanswered, it may have been taken all the same. Refused with InvalidProfile, the domain
      // holds nothing of it.
      const CallJudgement::Answer answer = CallJudgement::answerOf(received, watch);
      if (refused == Codes::kInvalidManagerProfileAccepted) {
        results << CLogMsg::INF
                << "Attempting to cleanup by unregistering the invalid DeviceManager.\n";
        const CommunicationWatch unregistering;
        const uint32_t code = domainManager.unregisterDeviceManager(
            CF::DeviceManager::_duplicate(manager.in()), results);
        CallJudgement::warnCleanUpFailed(
            results, "unregisterDeviceManager of the DeviceManager with an invalid profile", code,
            unregistering);
      } else if (received != Codes::kInvalidProfile) {
        undoRegistrationIfMade(
            answer, "the DeviceManager with an invalid profile",
            [&](CResultsString& undoing) {
              return domainManager.unregisterDeviceManager(
                  CF::DeviceManager::_duplicate(manager.in()), undoing);
            },
            results);
      }
      if (refused == 0 && log.present && 0 == logStatus) {
        results << CLogMsg::INF << "\n"
                << "OE0233"
                << "\n"
                << "Verify a FAILURE_ALARM was logged.\n";
        logStatus.push(reportLogSearch(
            results, "OE0233",
            validateDomainManagerLogRecord(nextRecord, logKeywords, kFailureAlarm), provoked));
      }
    }
    // Whatever the domain took of it is undone above: the helper, which never registered it,
    // only ends it.
    withdrawTestDeviceManager(results);
    status += logStatus;
    return static_cast<uint32_t>(status.top());
  }

 private:
  const std::vector<std::string> logKeywords = {"register", "DeviceManager|Device Manager"};
};

const TestRegistrar<DomainMgrRegisterDeviceManagerInvalidProfile> reg(kTestName,
                                                                      {"OE0233", "OE0732"});

}  // namespace
