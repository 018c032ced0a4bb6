// Every member of the domain manager's deviceManagers attribute is a CF::DeviceManager that
// answers its identifier and label, and the domain manager logs the read.
#include <memory>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RefusedStep.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrDeviceMgrAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    LogServiceParameters log;
    uint32_t code =
        readLogTestParameters(params, log, results, nullptr, kLogServicePresentParameterMissing);
    return code != 0 ? code : domainMgrDeviceMgrAttribute(log, results);
  }

  uint32_t domainMgrDeviceMgrAttribute(const LogServiceParameters& log, CResultsString& results) {
    AttributeAccess access{
        "OE0204", "OE0205", "Access the DomainManager's deviceManagers attribute.\n",
        "deviceManagers",
        [this](TestStatus& status, CResultsString& r) { readAndCheck(status, r); }};
    access.judged = &listRead_;
    const uint32_t code = checkAttributeAccess(log, access, results);
    // A member's read left unanswered leaves its own check unmade: the run says so in its status.
    return code != 0 ? code : memberReadUnanswered_;
  }

 private:
  // One registration shown as two entries: the same object at two places. Told by the references
  // themselves, with no call, so that two managers answering one identifier are not charged here.
  static bool listsOneTwice(const CF::DomainManager::DeviceManagerSequence& managers,
                            CResultsString& results) {
    bool twice = false;
    for (CORBA::ULong i = 0; i < managers.length(); ++i)
      for (CORBA::ULong j = 0; j < i; ++j) {
        if (CORBA::is_nil(managers[i]) || CORBA::is_nil(managers[j]) ||
            !managers[i]->_is_equivalent(managers[j]))
          continue;
        results << CLogMsg::ERR << "The deviceManagers attribute lists one DeviceManager object "
                << "at zero-based positions " << j << " and " << i << ".\n";
        twice = true;
        break;
      }
    return twice;
  }

  // The list and whether each member is a DeviceManager are the attribute's; each member's
  // identifier and label are judged by their own requirements and rest on their own reads.
  void readAndCheck(TestStatus& status, CResultsString& results) {
    const CommunicationWatch listWatch;
    CF::DomainManager::DeviceManagerSequence_var managers;
    const uint32_t read = status.push(domainManager.deviceManagers(managers.out(), results));
    std::vector<std::unique_ptr<DeviceManagerInterface>> members;
    if (read == 0) members = narrowMembers(managers.in(), status, results);
    listRead_ = {listWatch.calls(), listWatch.unanswered()};
    for (CORBA::ULong i = 0; i < members.size(); ++i)
      if (members[i]) readIdentity(i, *members[i], results);
  }

  std::vector<std::unique_ptr<DeviceManagerInterface>> narrowMembers(
      const CF::DomainManager::DeviceManagerSequence& managers, TestStatus& status,
      CResultsString& results) {
    std::vector<std::unique_ptr<DeviceManagerInterface>> members(managers.length());
    results << CLogMsg::INF
            << "Verify the length of the sequence is greater than 0 to confirm that the CF "
               "DeviceManager registered upon startup.\n";
    if (managers.length() == 0) {
      results << CLogMsg::WRN << "No DeviceManagers in deviceManagers sequence.\n";
      return members;
    }
    results << CLogMsg::INF
            << "Verify that the deviceManagers attribute contains DeviceManagers.\n";
    if (listsOneTwice(managers, results)) status.push(Codes::kDeviceManagerListedTwice);
    for (CORBA::ULong i = 0; i < managers.length(); ++i) {
      auto manager = std::make_unique<DeviceManagerInterface>();
      if (manager->initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0) {
        status.push(Codes::kDeviceManagersMemberNotDeviceManager);
        continue;
      }
      members[i] = std::move(manager);
    }
    return members;
  }

  void readIdentity(CORBA::ULong index, DeviceManagerInterface& manager,
                    CResultsString& results) {
    // A refusal fails the read's own requirement; one left unanswered is kept for the run's
    // status. A value answered is only shown: the station knows no member's identity to hold it
    // to, which the identifier and label tests judge against the manager's DCD.
    const auto judged = [&](const char* requirement, const auto& read) {
      const CommunicationWatch watch;
      const uint32_t code = read();
      CallJudgement::failRefusedStep(results, requirement, code, watch);
      if (code != 0 && watch.unanswered()) memberReadUnanswered_ = code;
      return code;
    };
    std::string identifier;
    const uint32_t identifierRead =
        judged("OE0467", [&] { return manager.identifier(identifier, results); });
    std::string label;
    const uint32_t labelRead = judged("OE0468", [&] { return manager.label(label, results); });
    if (identifierRead == 0 && labelRead == 0)
      results << CLogMsg::DBG << "DeviceManager #" << index << ":  " << label
              << "  ID:  " << identifier << "\n";
  }

  AttributeRead listRead_;
  uint32_t memberReadUnanswered_ = 0;
};

const TestRegistrar<DomainMgrDeviceMgrAttribute> reg("DomainManager deviceManagers Attribute",
                                                     {"OE0204", "OE0205"});

}  // namespace
