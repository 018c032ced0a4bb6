// "DomainManager registerWithEventChannel InvalidEventChannelName": registering a consumer with a
// channel the domain does not have is refused with InvalidEventChannelName. A registration the
// domain manager made all the same is taken back.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"

namespace {

using Codes = DomainManagerStatusTable;

// Takes one registration attempt through a single status: the domain manager is resolved, a
// station consumer is activated, and the registration is sent and judged if both steps left status
// at zero. RunTest hands this body to runBody, and the code left in status is both logged and
// returned. The clean-up hangs on the verdict, because a nonzero judgement can mean that a
// registration now stands.
const char* const kId = "KivoTestInvalidChannel";
const char* const kChannel = "KIVO_BAD_EVENT_CHANNEL";

class DomainMgrRegisterEventChannelInvalidEventChannelName : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(params, results, [this](CResultsString& r) {
      return domainMgrRegisterEventChannelInvalidEventChannelName(r);
    });
  }

  uint32_t domainMgrRegisterEventChannelInvalidEventChannelName(CResultsString& results) {
    if ((status = initializeDomainManager(results)) != 0) {
      results << CLogMsg::ERR
              << "Resolve the Domain Manager from the naming service before running this test.\n";
      status = Codes::kNotInitialized;
    }
    results << CLogMsg::INF << "Create a valid PushConsumer object.\n";
    station::Active<KivoEvent_PushConsumer_i> consumer;
    CORBA::Object_var reference;
    try {
      consumer = station::activate(new KivoEvent_PushConsumer_i);
      reference = consumer.reference<KivoEvent::PushConsumer>();
    } catch (const CORBA::Exception&) {
      // The consumer is made even when the domain manager was not resolved, so the guard keeps
      // kNotInitialized as the first cause.
      if (status == 0) status = Codes::kNoPushConsumer;
    }
    if (status == 0) {
      results << CLogMsg::INF << "Attempting to register with the " << kChannel << " Channel.\n";
      const CommunicationWatch watch;
      // _retn() empties the var and gives its reference away, so reference is nil from here on.
      const uint32_t received =
          domainManager.registerWithEventChannel(reference._retn(), kId, kChannel, results);
      status = judgeRefusal({"OE0340"}, Codes::kInvalidEventChannelName, received, watch,
                            Codes::kUnknownChannelAccepted, Codes::kUnknownChannelOtherException,
                            results);
      // The registration may have been made; only one the radio said it made is judged undone.
      if (status != 0) undoRegistration(received == 0, results);
    }
    if (status != 0) LogErrorMessage(status, results);
    return status;
  }

 private:
  // Called after any judgement other than the expected refusal. With received == 0, made is true
  // and the undoing is also judged as OE0342; with a wrong exception, made is false and a failed
  // undoing leaves a warning without a verdict.
  void undoRegistration(bool made, CResultsString& results) {
    results << CLogMsg::INF << "Cleaning up by unregistering from " << kChannel << ".\n";
    const CommunicationWatch watch;
    const uint32_t undone = domainManager.unregisterFromEventChannel(kId, kChannel, results);
    if (undone != 0)
      results << CLogMsg::WRN << "Unable to clean up by unregistering from " << kChannel << ".\n";
    if (made)
      CallJudgement::report(results, "OE0342", CallJudgement::returnVerdict(undone, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
  }
};

const TestRegistrar<DomainMgrRegisterEventChannelInvalidEventChannelName> reg(
    "DomainManager registerWithEventChannel InvalidEventChannelName", {"OE0340"});

}  // namespace
