// "DomainManager registerWithEventChannel InvalidObjectReference": the domain manager refuses to
// connect to its incoming channel a nil object, and an object that is no event consumer (its own
// file manager), each with InvalidObjectReference carrying a message of its own. A connection it
// made all the same is taken back.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestStatus.h"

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
    if (initializeDomainManager(results) != 0) {
      LogErrorMessage(Codes::kNotInitialized, results);
      return Codes::kNotInitialized;
    }
    // Both registrations are made whatever the other answered: the requirement rests on both.
    TestStatus calls;
    results << CLogMsg::INF << "Registering with the IDM_Channel with a CORBA::nil() object.\n";
    const CallJudgement::Verdict nilObject =
        registerRefused(CORBA::Object::_nil(), calls, results);
    CallJudgement::Verdict nonConsumer = CallJudgement::Verdict::None;
    CF::FileManager_var fileManager;
    const CommunicationWatch readWatch;
    const uint32_t read = calls.push(domainManager.fileMgr(fileManager, results));
    // A nil answer is no FileManager: registering it would be the nil object's case again.
    const bool provided = read == 0 && !CORBA::is_nil(fileManager.in());
    if (read == 0 && !provided) {
      results << CLogMsg::ERR << "The DomainManager's fileMgr attribute is a nil FileManager.\n";
      calls.push(Codes::kFileMgrNil);
    }
    CallJudgement::report(results, "OE0210",
                          read == 0 ? CallJudgement::valueVerdict(read, readWatch, provided)
                                    : CallJudgement::returnVerdict(read, readWatch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (!provided) {
      results << CLogMsg::WRN
              << "Unable to get a fileMgr to test whether registerWithEventChannel returns "
                 "correct exception when passed a non CORBA::_nil() object.\n";
    } else {
      results << CLogMsg::INF << "Registering with the IDM_Channel with a fileMgr object.\n";
      nonConsumer = registerRefused(fileManager.in(), calls, results);
    }
    // A nil object's refusal alone gives OE0339 no PASSED; a wrong answer to either fails it.
    const bool failed = nilObject == CallJudgement::Verdict::Failed ||
                        nonConsumer == CallJudgement::Verdict::Failed;
    // Both registrations' answers; either left unanswered leaves the requirement unjudged.
    if (!unanswered_)
      CallJudgement::report(results, "OE0339",
                            (failed ? CallJudgement::Verdict::Failed : nonConsumer)
                                .restsOn(nilObject.basis())
                                .restsOn(nonConsumer.basis()));
    status = static_cast<uint32_t>(calls.top());
    return status;
  }

 private:
  // Registers the object, which must be refused with InvalidObjectReference: the message check
  // when it was, the connection taken back when it was made. The refusal's verdict; its code
  // into calls.
  CallJudgement::Verdict registerRefused(CORBA::Object_ptr object, TestStatus& calls,
                                         CResultsString& results) {
    std::string message;
    const CommunicationWatch watch;
    const uint32_t received = domainManager.registerWithEventChannel(
        CORBA::Object::_duplicate(object), kId, kChannel, message, results);
    const Refusal refusal = refusalOf(Codes::kInvalidObjectReference, received, watch,
                                      kCoreNoExceptionThrown, kCoreWrongException, results);
    if (refusal.verdict == CallJudgement::Verdict::Passed)
      checkExceptionMessage("Verify the exception contains a component-dependent message.\n",
                            message, results);
    if (received == 0) {
      results << CLogMsg::INF << "Cleaning up by unregistering " << kId << " from " << kChannel
              << ".\n";
      domainManager.unregisterFromEventChannel(kId, kChannel, results);
    }
    calls.push(refusal.code);
    unanswered_ = unanswered_ || watch.unanswered();
    return refusal.verdict;
  }

  bool unanswered_ = false;
};

const TestRegistrar<DomainMgrRegisterEventChannelInvalidObject> reg(
    "DomainManager registerWithEventChannel InvalidObjectReference", {"OE0339"});

}  // namespace
