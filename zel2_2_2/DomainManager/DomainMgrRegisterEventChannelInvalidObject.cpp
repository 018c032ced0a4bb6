// "DomainManager registerWithEventChannel InvalidObjectReference": the domain manager refuses to
// connect to its incoming channel a nil object, and an object that is no event consumer (its own
// file manager), each with InvalidObjectReference carrying a message of its own. A connection it
// made all the same is taken back.
#include "Core.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kId = "KivoTestIDM";
const char* const kChannel = "IDM_Channel";

class DomainMgrRegisterEventChannelInvalidObject : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(params, results, [this](CResultsString& r) {
      return domainMgrRegisterEventChannelInvalidObject(r);
    });
  }

  uint32_t domainMgrRegisterEventChannelInvalidObject(CResultsString& results) {
    if ((status = initializeDomainManager(results)) != 0) status = Codes::kNotInitialized;
    if (status == 0) {
      results << CLogMsg::INF << "Registering with the IDM_Channel with a CORBA::nil() object.\n";
      status = registerRefused(CORBA::Object::_nil(), false, results);
    }
    if (status == 0) {
      CF::FileManager_var fileManager;
      const CommunicationWatch readWatch;
      status = domainManager.fileMgr(fileManager, results);
      CallJudgement::report(results, "OE0210",
                            CallJudgement::returnVerdict(status, readWatch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      if (status != 0) {
        results << CLogMsg::WRN
                << "Unable to get a fileMgr to test whether registerWithEventChannel returns "
                   "correct exception when passed a non CORBA::_nil() object.\n";
      } else {
        results << CLogMsg::INF << "Registering with the IDM_Channel with a fileMgr object.\n";
        status = registerRefused(fileManager.in(), true, results);
      }
    }
    if (status != 0) LogErrorMessage(status, results);
    return status;
  }

 private:
  // Registers the object, which must be refused with InvalidObjectReference: the message check
  // when it was, the connection taken back when it was made. A nil object's refusal alone gives
  // OE0339 no PASSED (passedCounts false); the failure of either call fails it.
  uint32_t registerRefused(CORBA::Object_ptr object, bool passedCounts, CResultsString& results) {
    std::string message;
    const CommunicationWatch watch;
    const uint32_t received = domainManager.registerWithEventChannel(
        CORBA::Object::_duplicate(object), kId, kChannel, message, results);
    const Refusal refusal = refusalOf(Codes::kInvalidObjectReference, received, watch,
                                      kCoreNoExceptionThrown, kCoreWrongException, results);
    if (refusal.verdict == CallJudgement::Verdict::Passed) {
      checkExceptionMessage("Verify the exception contains a component-dependent message.\n",
                            message, results);
      if (passedCounts) reportHeld(results, "OE0339", true);
    } else if (refusal.verdict == CallJudgement::Verdict::Failed) {
      reportHeld(results, "OE0339", false);
    }
    if (received == 0) {
      results << CLogMsg::INF << "Cleaning up by unregistering " << kId << " from " << kChannel
              << ".\n";
      domainManager.unregisterFromEventChannel(kId, kChannel, results);
    }
    const uint32_t code = refusal.code;
    return code;
  }
};

const TestRegistrar<DomainMgrRegisterEventChannelInvalidObject> reg(
    "DomainManager registerWithEventChannel InvalidObjectReference", {"OE0339"});

}  // namespace
