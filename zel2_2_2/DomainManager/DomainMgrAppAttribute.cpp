// Every member of the domain manager's applications attribute is a CF::Application listed once,
// and the domain manager logs the read.
#include <memory>
#include <utility>
#include <vector>

#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "wrappers/ApplicationInterface.h"
#include "Utils/ListedEntries.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

// RunTest reads the parameters and domainMgrAppAttribute hands two callbacks to
// checkAttributeAccess. They share members_: readAndCheck fills it and describe prints from it, so
// describe has something to show only after a successful read.
class DomainMgrAppAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    LogServiceParameters log;
    uint32_t code =
        readLogTestParameters(params, log, results, nullptr, kLogServicePresentParameterMissing);
    // A parameter error skips the attribute check, yet control still reaches the exit trace, so
    // entry and exit stay paired.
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
        Codes::kNotInitialized,
        [this](CResultsString& r) { describe(r); }};
    const uint32_t code = checkAttributeAccess(log, access, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

 private:
  void readAndCheck(TestStatus& status, CResultsString& results) {
    CF::DomainManager::ApplicationSequence_var applications;
    // Leave before the sequence is dereferenced: after a failed call the _var may still hold a
    // null pointer.
    if (status.push(domainManager.applications(applications.out(), results)) != 0) return;
    // An empty list pushes no code: it gives a warning, and members_ stays empty.
    if (applications->length() == 0) {
      results << CLogMsg::WRN << "No Applications installed.\n";
      return;
    }
    results << CLogMsg::INF << "FOR Loop to verify that " << applications->length()
            << " members of the returned sequence are CF::Applications.\n";
    // Each application the domain runs is listed once: a second entry of one stands for none.
    if (ListedEntries::repeated(applications.in(), "DomainManager's applications", results) != 0)
      status.push(Codes::kApplicationListedTwice);
    // A repeated entry found above does not end the check; each entry is still examined, so one
    // run can report both kinds of error.
    for (CORBA::ULong i = 0; i < applications->length(); ++i) {
      auto application = std::make_unique<ApplicationInterface>();
      // _duplicate takes a separate reference, because the sequence releases its own when the _var
      // goes out of scope.
      if (application->initializeInterface(CF::Application::_duplicate(applications[i]), results) !=
          0) {
        status.push(Codes::kApplicationsMemberNotApplication);
        continue;
      }
      // The index is stored because rejected entries leave gaps: if #1 of three fails, members_
      // holds 0 and 2, and describe prints those numbers.
      members_.emplace_back(i, std::move(application));
    }
  }

  // A name that cannot be read gives a warning and leaves the test's status alone.
  void describe(CResultsString& results) {
    for (auto& [index, member] : members_) {
      std::string name;
      if (member->name(name, results) == 0)
        results << CLogMsg::DBG << "Application #" << index << ":  " << name << "\n";
      else
        results << CLogMsg::WRN << "The name of Application #" << index << " could not be read.\n";
    }
  }

  // The members that are what the attribute says, by their place in it.
  std::vector<std::pair<CORBA::ULong, std::unique_ptr<ApplicationInterface>>> members_;
};

// The ids repeat those in AttributeAccess, so change both together.
const TestRegistrar<DomainMgrAppAttribute> reg("DomainManager applications Attribute",
                                               {"OE0206", "OE0207"});

}  // namespace
