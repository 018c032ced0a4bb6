/*
 * Lets a test register for the domain's ODM events, wait for the one about its own object, and
 * undo the registration. The expected order is connect, mark, the operation under test, lastAbout
 * with a predicate from aboutSource, then disconnect. The mark is an index into the consumer's
 * event sequence, so it separates earlier events from those the operation caused. The connected_
 * and reached_ flags carry the outcome of connect over to disconnect, which uses them to decide
 * whether to unregister and whether its code counts.
 */
#include "DeviceManager/OdmEventWatch.h"

#include <optional>
#include <string>
#include <vector>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "StandardEvent.hh"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "support/RegistrationLeftWarning.h"

// Only a reference is kept, so the domain manager must outlive the watch.
OdmEventWatch::OdmEventWatch(DomainManagerInterface& domainManager)
    : domainManager_(domainManager) {}

// Does not call disconnect, so a test has to do that itself before the watch goes.
OdmEventWatch::~OdmEventWatch() = default;

uint32_t OdmEventWatch::connect(CResultsString& results) {
  CORBA::Object_var reference;
  try {
    if (!consumer_) consumer_ = station::activate(new KivoEvent_PushConsumer_i);
    reference = listened_.registrant()._this();
  } catch (...) {
    results << CLogMsg::INF << "Extracting CORBA Object from Event Consumer failed.\n";
  }
  results << CLogMsg::DBG << "Unregister the name " << kConnectionId
          << " from the ODM event channel just in case we are still registered.\n";
  const uint32_t stale = domainManager_.unregisterFromEventChannel(kConnectionId, kChannel, results);
  // NotConnected is the answer when no earlier run left the name registered.
  if (stale != 0 && stale != DomainManagerStatusTable::kNotConnected)
    results << CLogMsg::WRN << "The name " << kConnectionId
            << " could not be unregistered from the " << kChannel
            << " before the test by unregisterFromEventChannel; a registration an earlier run "
               "left may stay.\n";
  results << CLogMsg::INF << "Use the DomainManager object to register the name " << kConnectionId
          << " with the ODM event channel.\n";
  // Made after the clean-up call and just before the registration, so that the verdict on a
  // failure rests on the registration alone.
  const CommunicationWatch watch;
  const uint32_t code =
      domainManager_.registerWithEventChannel(reference._retn(), kConnectionId, kChannel, results);
  connected_ = code == 0;
  // Refused with an exception or left unanswered, the registration may have been made.
  reached_ = true;
  listened_.registeredBy(watch.calls());
  if (!connected_) {
    CallJudgement::report(results, "OE0338", CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return code;
  }
  const uint32_t listening = listened_.listen(*consumer_, domainManager_, results);
  // True only when both the registration and the listening succeeded. If listening fails, reached_
  // is still set, so disconnect unregisters the name but returns 0.
  connected_ = listening == 0;
  return listening;
}

uint32_t OdmEventWatch::disconnect(CResultsString& results) {
  listened_.stopListening(results);
  if (!reached_) return 0;
  results << CLogMsg::DBG << "Unregister the name " << kConnectionId
          << " from the ODM event channel.\n";
  // Saved before the flags are cleared. Clearing them ahead of the call makes a second disconnect
  // return 0 without unregistering again.
  const bool confirmed = connected_;
  reached_ = connected_ = false;
  const uint32_t code = domainManager_.unregisterFromEventChannel(kConnectionId, kChannel, results);
  // NotConnected: the radio holds no registration under the name.
  if (code != 0 && code != DomainManagerStatusTable::kNotConnected)
    warnRegistrationLeft(results, kChannel, kConnectionId);
  // Undoing a registration never confirmed is named, not judged.
  return confirmed ? code : 0;
}

// The count doubles as the index of the next event: with 3 events held, the mark is 3 and
// lastAbout starts at events[3].
CORBA::ULong OdmEventWatch::mark() {
  if (!consumer_) return 0;
  KivoEvent::anySeq_var events = consumer_->getEvents();
  return events->length();
}

namespace {

struct Fields {
  std::string producerId, sourceId, sourceName;
};

// What a domain-management event names; nothing for any other event.
Fields fieldsOf(const CORBA::Any& any) {
  // The Any keeps ownership of what is extracted, so the pointer is not freed here and the strings
  // are copied out.
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  if ((any >>= added) && added)
    return {added->producerId.in(), added->sourceId.in(), added->sourceName.in()};
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  if ((any >>= removed) && removed)
    return {removed->producerId.in(), removed->sourceId.in(), removed->sourceName.in()};
  return {};
}

// Only for a domain-management event.
std::optional<OdmEventWatch::Kind> kindOf(const CORBA::Any& any) {
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  if ((any >>= added) && added) return OdmEventWatch::Kind::Added;
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  if ((any >>= removed) && removed) return OdmEventWatch::Kind::Removed;
  return std::nullopt;
}

}  // namespace

std::function<bool(const CORBA::Any&)> OdmEventWatch::aboutSource(Kind kind,
                                                                  const std::string& sourceId,
                                                                  const std::string& sourceName) {
  // Captures copies, so the predicate stays valid after the caller's strings are gone. An event
  // that is neither an addition nor a removal gives an empty optional, which differs from either
  // kind and is rejected. One matching field is enough: the right sourceId with a wrong sourceName
  // still matches.
  return [kind, sourceId, sourceName](const CORBA::Any& any) {
    if (kindOf(any) != kind) return false;
    const Fields fields = fieldsOf(any);
    return (!sourceId.empty() && fields.sourceId == sourceId) ||
           (!sourceName.empty() && fields.sourceName == sourceName);
  };
}

OdmEventWatch::Arrival OdmEventWatch::lastAbout(CORBA::ULong mark,
                                                const std::function<bool(const CORBA::Any&)>& about,
                                                CORBA::Any& event, CResultsString& results) {
  if (consumer_) {
    KivoEvent::anySeq_var events = consumer_->getEvents();
    std::vector<CORBA::ULong> candidates;
    for (CORBA::ULong i = mark; i < events->length(); ++i)
      if (about(events[i])) candidates.push_back(i);
    // A single candidate is taken whoever produced it. With candidates 2 and 4, where only 2
    // carries the domain's identifier, 2 is chosen. If the identifier cannot be read or matches
    // none, the latest, 4, is taken.
    std::optional<CORBA::ULong> chosen;
    if (candidates.size() > 1) {
      // Another producer may announce the same object: the domain's own announcement is judged.
      std::string domain;
      if (domainManager_.identifier(domain, results) == 0)
        for (auto i = candidates.rbegin(); i != candidates.rend() && !chosen; ++i)
          if (fieldsOf(events[*i]).producerId == domain) chosen = *i;
    }
    if (!chosen && !candidates.empty()) chosen = candidates.back();
    if (chosen) {
      event = events[*chosen];
      const Fields fields = fieldsOf(event);
      const std::string producer = fields.producerId;
      // The registered consumer is matched by predicate and producer, not by index, since its
      // events are a separate sequence.
      listened_.judgeRegistrant(
          [about, producer](const std::vector<CORBA::Any>& received) {
            for (const CORBA::Any& any : received)
              if (about(any) && fieldsOf(any).producerId == producer) return true;
            return false;
          },
          "the event about " + (fields.sourceId.empty() ? fields.sourceName : fields.sourceId),
          results);
      return Arrival::Received;
    }
  }
  // Reached when no event matched or there is no consumer. The identifier and its code are
  // ignored; only whether the call was answered decides the result.
  const CommunicationWatch watch;
  std::string identifier;
  domainManager_.identifier(identifier, results);
  return watch.unanswered() ? Arrival::Unanswered : Arrival::None;
}
