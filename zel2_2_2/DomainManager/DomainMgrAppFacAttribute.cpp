// Every member of the domain manager's applicationFactories attribute is a
// CF::ApplicationFactory listed once, and the domain manager logs the read.
#include <memory>
#include <utility>
#include <vector>

#include "wrappers/ApplicationFactoryInterface.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/ListedEntries.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

// The read and the later listing are separate callbacks given to checkAttributeAccess.
// readAndCheck keeps each usable factory in members_, and describe asks those wrappers for their
// names, so no second read of the attribute is needed.
class DomainMgrAppFacAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    LogServiceParameters log;
    uint32_t code = readLogTestParameters(params, log, results, "Unexpected parameters in list.\n",
                                          kLogServicePresentParameterMissing);
    // The check runs only when the parameters were read without error; otherwise their code is
    // returned unchanged after the exit trace.
    if (code == 0) code = domainMgrAppFacAttribute(log, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t domainMgrAppFacAttribute(const LogServiceParameters& log, CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    // Both lambdas capture this, so they work on this object's domainManager and members_ and must
    // not outlive it.
    AttributeAccess access{
        "OE0208",
        "OE0209",
        "Access the applicationFactories attribute from the DomainMananger.\n",
        "applicationFactories",
        [this](TestStatus& status, CResultsString& r) { readAndCheck(status, r); },
        0,
        [this](CResultsString& r) { describe(r); }};
    const uint32_t code = checkAttributeAccess(log, access, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

 private:
  void readAndCheck(TestStatus& status, CResultsString& results) {
    CF::DomainManager::ApplicationFactorySequence_var factories;
    // The return on failure comes before the first use of factories, which may hold no sequence
    // then.
    if (status.push(domainManager.applicationFactories(factories.out(), results)) != 0) return;
    results << CLogMsg::DBG << "Found " << factories->length() << " Factories.\n";
    // With a length of 0 the log shows the count and a warning, and no code is pushed.
    if (factories->length() == 0) {
      results << CLogMsg::WRN << "No ApplicationFactories installed.\n";
      return;
    }
    results << CLogMsg::INF
            << "Verify that all members of the returned sequence are CF::ApplicationFactories.\n";
    // Each installed application has one factory, listed once.
    if (ListedEntries::repeated(factories.in(), "DomainManager's applicationFactories", results) !=
        0)
      status.push(Codes::kApplicationFactoryListedTwice);
    for (CORBA::ULong i = 0; i < factories->length(); ++i) {
      auto factory = std::make_unique<ApplicationFactoryInterface>();
      // The wrapper is given a duplicated reference, since the one inside the sequence is released
      // when this method returns.
      if (factory->initializeInterface(CF::ApplicationFactory::_duplicate(factories[i]), results) !=
          0) {
        status.push(Codes::kApplicationFactoriesMemberNotFactory);
        // One bad member does not hide the next: with four entries of which #0 fails, the code is
        // pushed once and 1, 2 and 3 are still kept.
        continue;
      }
      // Ownership moves into members_, so the wrapper outlives this loop and can answer describe.
      members_.emplace_back(i, std::move(factory));
    }
  }

  void describe(CResultsString& results) {
    // Bound by reference because the pair holds a unique_ptr, which cannot be copied.
    for (auto& [index, member] : members_) {
      std::string name;
      if (member->name(name, results) == 0)
        results << CLogMsg::DBG << "ApplicationFactory #" << index << ":  " << name << "\n";
      else
        results << CLogMsg::WRN << "The name of ApplicationFactory #" << index
                << " could not be read.\n";
    }
  }

  // The members that are what the attribute says, by their place in it.
  std::vector<std::pair<CORBA::ULong, std::unique_ptr<ApplicationFactoryInterface>>> members_;
};

const TestRegistrar<DomainMgrAppFacAttribute> reg("DomainManager applicationFactories Attribute",
                                                  {"OE0208", "OE0209"});

}  // namespace
