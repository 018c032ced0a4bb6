// The base's StateChangeEvent watch: the consumer on "IDM_Channel" and the judging of the events
// the domain pushed to it.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "Utils/CallJudgement.h"
#include "Utils/ResultsPrintUtils.h"
#include "idl/KivoEvent_PushConsumer_i.h"

namespace {

using Codes = DeviceStatusTable;

}  // namespace

KivoEvent_PushConsumer_i& DeviceTestBase::idmConsumer() {
  if (!idmConsumer_) idmConsumer_ = station::activate(new KivoEvent_PushConsumer_i);
  return *idmConsumer_;
}

uint32_t DeviceTestBase::registerWithIdmChannel(uint32_t delaySeconds, CResultsString& results) {
  idmConsumer();
  uint32_t status = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    results << CLogMsg::DBG
            << (attempt == 0 ? "Unregister with the IDM event channel just in case we are still "
                               "registered.\n"
                             : "Unregister with the IDM event channel.\n");
    const uint32_t undone =
        domainManager.unregisterFromEventChannel(kIdmRegistrationId, kIdmChannel, results);
    // NotConnected is the answer when nothing was left; any other failure leaves it unknown.
    if (undone != 0 && undone != DomainManagerStatusTable::kNotConnected) {
      results << CLogMsg::WRN << "Whether a registration as " << kIdmRegistrationId << " with the "
              << kIdmChannel << " is left from an earlier run is not known: its "
              << "unregisterFromEventChannel failed.\n";
    }
    PiloCommon::instance()->sleep(delaySeconds * 1000);
    results << CLogMsg::DBG << "Register with the IDM event channel.\n";
    const CommunicationWatch registering;
    status = domainManager.registerWithEventChannel(idmListened_.registrant()._this(),
                                                    kIdmRegistrationId, kIdmChannel, results);
    if (status == 0) {
      idmRegistered_ = true;
      idmListened_.registeredBy(registering.calls());
      // The radio took the registration only when asked again: the operator learns it.
      if (attempt > 0)
        results << CLogMsg::WRN << "The " << kIdmChannel
                << " took the station's consumer only at the second registerWithEventChannel.\n";
      const uint32_t listening = idmListened_.listen(idmConsumer(), domainManager, results);
      if (listening != 0) unregisterFromIdmChannel(results);
      return listening;
    }
  }
  LogErrorMessage(status, results);
  results << CLogMsg::ERR << "registerWithEventChannel on the IDM event channel Failed.\n";
  return Codes::kEventRegistrationFailed;
}

void DeviceTestBase::unregisterFromIdmChannel(CResultsString& results) {
  idmListened_.stopListening(results);
  if (!idmRegistered_) return;
  results << CLogMsg::DBG << "Unregister with the IDM event channel.\n";
  const CommunicationWatch watch;
  const uint32_t undone =
      domainManager.unregisterFromEventChannel(kIdmRegistrationId, kIdmChannel, results);
  if (undone != 0) {
    CallJudgement::warnCleanUpFailed(
        results,
        std::string("unregisterFromEventChannel of ") + kIdmRegistrationId + " from " + kIdmChannel,
        undone, watch);
  }
  idmRegistered_ = false;
}

uint32_t DeviceTestBase::waitForStateChangeEvent(bool primary, const std::string& deviceId,
                                                 const VerdictBasis& cause, bool& shuttingDown,
                                                 StateChangeVerdicts& verdicts,
                                                 CResultsString& results) {
  const CLogMsg::EReqType type =
      primary ? CLogMsg::PRIMARY_REQUIREMENT : CLogMsg::SECONDARY_REQUIREMENT;
  // A FAILED verdict is always reported, a primary one once for the run; a PASSED one only for a
  // secondary caller, since a primary caller reports its passes once for the whole run.
  const auto judge = [&](const char* requirement, CLogMsg::EReqStatus& verdict, bool passed) {
    verdict = passed ? CLogMsg::PASSED : CLogMsg::FAILED;
    if (primary && !passed)
      reportFailedOnce(requirement, cause, results);
    else if (!primary)
      CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(cause),
                            type);
  };
  verdicts = StateChangeVerdicts();
  shuttingDown = false;
  results << CLogMsg::INF << "Wait for a StateChangeEvent event message on the Incoming "
          << "DomainManager event channel.\n";
  KivoEvent_PushConsumer_i& consumer = idmConsumer();
  // The wait ends early only at the very event expected: after any other the test goes on to
  // clear the store for its next step, and the whole delay lets every event still on its way from
  // this step arrive first. A loaded machine may take longer than a short delay to deliver the
  // first (eventsOnceSeen).
  KivoEvent::anySeq_var events =
      consumer.eventsOnceSeen([&](const std::vector<CORBA::Any>& stored) {
        for (const CORBA::Any& any : stored) {
          const StandardEvent::StateChangeEventType* event = nullptr;
          if (!(any >>= event) || deviceId != event->producerId.in() ||
              event->stateChangeFrom != expectedFromState ||
              event->stateChangeTo != expectedToState)
            continue;
          return deviceId == event->sourceId.in() &&
                 event->stateChangeCategory == StandardEvent::ADMINISTRATIVE_STATE_EVENT;
        }
        return false;
      });
  if (events->length() == 0) {
    results << CLogMsg::ERR << "No events were received.\n";
    judge("OE0390", verdicts.event, false);
    return Codes::kStateChangeEventTimeout;
  }
  results << CLogMsg::INF << "Received " << events->length() << " event(s).\n"
          << "Looking for a StateChangeEvent with a producerId of " << deviceId << ".\n";
  // The device's event with the awaited states is the one judged wherever it stands among those
  // that came, as a radio may send an event twice; without one, the device's first.
  const auto deviceEvent = [&](CORBA::ULong i) {
    const StandardEvent::StateChangeEventType* event = nullptr;
    return (events[i] >>= event) && deviceId == event->producerId.in() ? event : nullptr;
  };
  CORBA::ULong judged = events->length();
  for (CORBA::ULong i = 0; i < events->length(); ++i) {
    const StandardEvent::StateChangeEventType* event = deviceEvent(i);
    if (!event) continue;
    if (judged == events->length()) judged = i;
    if (event->stateChangeFrom == expectedFromState && event->stateChangeTo == expectedToState) {
      judged = i;
      break;
    }
  }
  if (judged == events->length()) {
    // No event of the device's own: other producers' events are left alone, but one about the
    // device that names another producer is the device's, announced under a wrong producerId.
    for (CORBA::ULong i = 0; i < events->length(); ++i) {
      const StandardEvent::StateChangeEventType* event = nullptr;
      if (!(events[i] >>= event) || deviceId != event->sourceId.in()) continue;
      consumer.removeEvent(i);
      results << CLogMsg::ERR
              << "StateChangeEvents were received, but the producerId was not "
                 "correct.\n"
              << CLogMsg::DBG << "Received producerId: " << event->producerId.in() << ".\n";
      judge("OE0390", verdicts.event, false);
      judge("OE0390-C087", verdicts.producerId, false);
      return Codes::kStateChangeEventTimeout;
    }
    results << CLogMsg::ERR << "No StateChangeEvent of the Device was received.\n";
    judge("OE0390", verdicts.event, false);
    return Codes::kStateChangeEventTimeout;
  }
  // Only the event judged is taken from the store: another of the device's, which came before it,
  // may be the one a later wait looks for.
  consumer.removeEvent(judged);
  const StandardEvent::StateChangeEventType* event = deviceEvent(judged);
  judge("OE0390", verdicts.event, true);
  const std::string sourceId = event->sourceId.in();
  const StandardEvent::StateChangeCategoryType category = event->stateChangeCategory;
  const StandardEvent::StateChangeType from = event->stateChangeFrom, to = event->stateChangeTo;
  idmListened_.judgeRegistrant(
      [&](const std::vector<CORBA::Any>& stored) {
        for (const CORBA::Any& any : stored) {
          const StandardEvent::StateChangeEventType* same = nullptr;
          if ((any >>= same) && deviceId == same->producerId.in() &&
              sourceId == same->sourceId.in() && same->stateChangeCategory == category &&
              same->stateChangeFrom == from && same->stateChangeTo == to)
            return true;
        }
        return false;
      },
      "the StateChangeEvent of " + deviceId, results);
  judge("OE0390-C087", verdicts.producerId, true);
  results << CLogMsg::DBG << "This event's StateChangeEvent has the correct producerId.\n";
  uint32_t status = 0;
  if (deviceId == event->sourceId.in()) {
    results << CLogMsg::DBG << "The event's sourceId is correct.\n";
    judge("OE0390-C088", verdicts.sourceId, true);
  } else {
    status = Codes::kEventSourceIdMismatch;
    results << CLogMsg::ERR << "The event's sourceId is not the same as the Device's identifier.\n"
            << CLogMsg::DBG << "Expected identifier: " << deviceId << ".\n"
            << "Received identifier: " << event->sourceId.in() << ".\n";
    judge("OE0390-C088", verdicts.sourceId, false);
  }
  if (event->stateChangeCategory == StandardEvent::ADMINISTRATIVE_STATE_EVENT) {
    results << CLogMsg::DBG << "The event's stateChangeCategory is correct.\n";
    judge("OE0390-C089", verdicts.category, true);
  } else {
    status = Codes::kEventCategoryMismatch;
    results << CLogMsg::ERR
            << "The event's stateChangeCategory is not ADMINISTRATIVE_STATE_EVENT.\n";
    judge("OE0390-C089", verdicts.category, false);
  }
  const bool fromRight = event->stateChangeFrom == expectedFromState;
  const bool toRight = event->stateChangeTo == expectedToState;
  if (fromRight && toRight) {
    results << CLogMsg::DBG << "The event's 'from' and 'to' states are correct.\n";
    judge("OE0390-C090", verdicts.fromState, true);
    judge("OE0390-C091", verdicts.toState, true);
    if (status == 0 && event->stateChangeTo == StandardEvent::SHUTTING_DOWN) {
      results << CLogMsg::DBG << "Received a SHUTTING_DOWN event.\n";
      shuttingDown = true;
    }
    return status;
  }
  results << CLogMsg::ERR
          << "The event's stateChangeCategory and stateChangeTo fields are not correct.\n"
          << CLogMsg::DBG << "Expected 'from' state: ";
  printAdminState(results, expectedFromState) << ", and 'to' state: ";
  printAdminState(results, expectedToState) << ".\nReceived 'from' state: ";
  printAdminState(results, event->stateChangeFrom) << ", and 'to' state: ";
  printAdminState(results, event->stateChangeTo) << ".\n";
  if (!fromRight) judge("OE0390-C090", verdicts.fromState, false);
  if (!toRight) judge("OE0390-C091", verdicts.toState, false);
  return Codes::kStateChangeNotReflected;
}
