// Every member of the domain manager's deviceManagers attribute is a CF::DeviceManager that
// answers its identifier and label, and the domain manager logs the read.
#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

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
    return checkAttributeAccess(log, access, results);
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

  void readAndCheck(TestStatus& status, CResultsString& results) {
    CF::DomainManager::DeviceManagerSequence_var managers;
    if (status.push(domainManager.deviceManagers(managers.out(), results)) != 0) return;
    results << CLogMsg::INF
            << "Verify the length of the sequence is greater than 0 to confirm that the CF "
               "DeviceManager registered upon startup.\n";
    if (managers->length() == 0) {
      results << CLogMsg::WRN << "No DeviceManagers in deviceManagers sequence.\n";
      return;
    }
    results << CLogMsg::INF
            << "Verify that the deviceManagers attribute contains DeviceManagers.\n";
    if (listsOneTwice(managers.in(), results)) status.push(Codes::kDeviceManagerListedTwice);
    DeviceManagerInterface manager;
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      if (manager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0) {
        status.push(Codes::kDeviceManagersMemberNotDeviceManager);
        continue;
      }
      std::string identifier;
      const CommunicationWatch identifierWatch;
      const uint32_t identifierRead = manager.identifier(identifier, results);
      CallJudgement::report(results, "OE0467",
                            CallJudgement::returnVerdict(identifierRead, identifierWatch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      std::string label;
      const CommunicationWatch labelWatch;
      const uint32_t labelRead = manager.label(label, results);
      CallJudgement::report(results, "OE0468",
                            CallJudgement::returnVerdict(labelRead, labelWatch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      // A read left unanswered leaves its check unmade: the run says so in its status.
      if (identifierRead != 0 && identifierWatch.unanswered()) status.push(identifierRead);
      if (labelRead != 0 && labelWatch.unanswered()) status.push(labelRead);
      if (identifierRead == 0 && labelRead == 0)
        results << CLogMsg::DBG << "DeviceManager #" << i << ":  " << label
                << "  ID:  " << identifier << "\n";
    }
  }
};

const TestRegistrar<DomainMgrDeviceMgrAttribute> reg("DomainManager deviceManagers Attribute",
                                                     {"OE0204", "OE0205"});

}  // namespace
