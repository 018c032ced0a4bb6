// Every member of the domain manager's applications attribute is a CF::Application, and the
// domain manager logs the read.
#include "Core.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Application/ApplicationInterface.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrAppAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    LogServiceParameters log;
    uint32_t code =
        readLogTestParameters(params, log, results, nullptr, kLogServicePresentParameterMissing);
    if (code == 0) code = domainMgrAppAttribute(log, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t domainMgrAppAttribute(const LogServiceParameters& log, CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    AttributeAccess access{
        "OE0206",
        "OE0207",
        "Access the applications attribute from the DomainManager.\n",
        "applications",
        [this](TestStatus& status, CResultsString& r) { readAndCheck(status, r); },
        Codes::kNotInitialized};
    const uint32_t code = checkAttributeAccess(log, access, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

 private:
  void readAndCheck(TestStatus& status, CResultsString& results) {
    CF::DomainManager::ApplicationSequence_var applications;
    if (status.push(domainManager.applications(applications.out(), results)) != 0) return;
    if (applications->length() == 0) {
      results << CLogMsg::WRN << "No Applications installed.\n";
      return;
    }
    results << CLogMsg::INF << "FOR Loop to verify that " << applications->length()
            << " members of the returned sequence are CF::Applications.\n";
    for (CORBA::ULong i = 0; i < applications->length(); ++i) {
      ApplicationInterface application;
      if (application.initializeInterface(CF::Application::_duplicate(applications[i]), results) !=
          0) {
        status.push(Codes::kApplicationsMemberNotApplication);
        continue;
      }
      std::string name;
      if (application.name(name, results) == 0)
        results << CLogMsg::DBG << "Application #" << i << ":  " << name << "\n";
    }
  }
};

const TestRegistrar<DomainMgrAppAttribute> reg("DomainManager applications Attribute",
                                               {"OE0206", "OE0207"});

}  // namespace
