// "DomainManager registerWithEventChannel AlreadyConnected": a second consumer registering with
// the incoming channel under the id of a connected one is refused with AlreadyConnected. The first
// registration is shown connected by the station's own event on the channel before a second one
// is made, and its undoing by the same event no longer reaching it. The test's own connection is
// always taken back.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "support/ChannelProbe.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrRegisterEventChannelAlreadyConnected : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(params, results, [this](CResultsString& r) {
      return domainMgrRegisterEventChannelAlreadyConnected(r);
    });
  }

  uint32_t domainMgrRegisterEventChannelAlreadyConnected(CResultsString& results) {
    const station::Active<KivoEvent_PushConsumer_i> first =
        station::activate(new KivoEvent_PushConsumer_i);
    const station::Active<KivoEvent_PushConsumer_i> second =
        station::activate(new KivoEvent_PushConsumer_i);
    EventChannelChecker checker;
    TestStatus main;
    TestStatus expected;
    if (main.push(initializeDomainManager(results)) != 0) return main.top();

    results << CLogMsg::INF << "Registering with the IDM_Channel for the first time.\n";
    const CommunicationWatch registration;
    if (main.push(checker.reconnectToIDM(first.get(), results)) != 0) {
      CallJudgement::report(results, "OE0338",
                            CallJudgement::returnVerdict(main.top(), registration, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return main.top();
    }
    // A second registration is a duplicate only of a first one the channel holds: a return alone
    // does not show it.
    ChannelProbe::Missed missed;
    const uint32_t shown = ChannelProbe::showRegistration(
        {first.get(), EventChannelChecker::registrationCalls(registration.calls())}, true, missed,
        domainManager, results);
    if (missed.incoming) {
      results << CLogMsg::ERR << "The first registration with the IDM_Channel is not connected: "
              << "a second one under its id is not made, and its undoing is not judged.\n";
      if (checker.disconnectFromIDM(results) != 0)
        results << CLogMsg::DBG << "The radio holds no registration under the first one's id.\n";
      main.push(shown);
      return main.top();
    }

    results << CLogMsg::INF << "Registering with the IDM_Channel for the second time.\n";
    const CommunicationWatch watch;
    const uint32_t again = checker.connectToIDM(second.get(), results);
    expected.push(judgeRefusal({"OE0341"}, Codes::kAlreadyConnected, again, watch,
                               Codes::kSecondConnectionAccepted,
                               Codes::kSecondConnectionOtherException, results));

    results << CLogMsg::INF << "Cleaning up by unregistering from the IDM_Channel.\n";
    const CommunicationWatch unregistration;
    const uint32_t disconnected = checker.disconnectFromIDM(results);
    if (disconnected != 0) {
      results << CLogMsg::WRN << "unregisterFromEventChannel of the first registration with the "
              << "IDM_Channel did not succeed; the registration may stay on the radio." << endl;
      CallJudgement::report(results, "OE0342",
                            CallJudgement::returnVerdict(disconnected, unregistration, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
    } else if (ChannelProbe::showUnregistration(*first.get(), true, unregistration.calls(),
                                                domainManager, results) ==
               Codes::kEventAfterUnregistration) {
      if (checker.disconnectFromIDM(results) != 0)
        results << CLogMsg::WRN << "The first registration with the IDM_Channel may stay on the "
                << "radio." << endl;
    }
    main += expected;
    if (0 == main) main.push(shown);
    return static_cast<uint32_t>(main.top());
  }
};

const TestRegistrar<DomainMgrRegisterEventChannelAlreadyConnected> reg(
    "DomainManager registerWithEventChannel AlreadyConnected", {"OE0341"});

}  // namespace
