/*
 * Connects the station's push consumers to the domain's ODM and IDM channels, undoes those
 * connections, and judges the object-added and object-removed events that came over them. A
 * connect builds the connection id and registers; the matching disconnect uses the id stored by
 * that connect, so it has to come after one. A validate call stores the expected values in
 * members, and validateEventRecords then compares every event with them, picks the one whose
 * fields give the verdicts, and reports the requirements by their position in the list. The
 * DomainManager's producer id is remembered once read from the DMD.
 */
#include "support/EventChannelChecker.h"

#include <unistd.h>

#include <functional>
#include <vector>

#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/ResultsPrintUtils.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wrappers/EventServiceStatusTable.h"
#include "support/ObjectEventSeen.h"
#include "support/RegistrationLeftWarning.h"
#include "Utils/CommunicationWatch.h"
#include "idl/KivoEvent_PushConsumer_i.h"

namespace {

using Codes = EventServiceStatusTable;

const char* categoryName(StandardEvent::SourceCategoryType category) {
  switch (category) {
    case StandardEvent::DEVICE_MANAGER:
      return "DEVICE_MANAGER";
    case StandardEvent::DEVICE:
      return "DEVICE";
    case StandardEvent::APPLICATION_FACTORY:
      return "APPLICATION_FACTORY";
    case StandardEvent::APPLICATION:
      return "APPLICATION";
    case StandardEvent::SERVICE:
      return "SERVICE";
    default:
      return "NOT A SOURCECATEGORYTYPE!";
  }
}

// A connection an earlier run left under the id is undone, and the connection made again: its
// consumer is gone with the test that made it, and this test's takes its place.
uint32_t connectAfresh(const std::function<uint32_t()>& connect,
                       const std::function<uint32_t()>& disconnect, CResultsString& results,
                       const std::function<void(CResultsString&)>& leftOver = nullptr) {
  const uint32_t code = connect();
  if (code != DomainManagerStatusTable::kAlreadyConnected) return code;
  if (leftOver)
    leftOver(results);
  else
    results << CLogMsg::DBG << "A registration left under the same id is undone first.\n";
  // The code of the undo is dropped, and the second connect decides: should the old registration
  // still stand, its kAlreadyConnected goes back to the caller, with no third attempt.
  disconnect();
  return connect();
}

// Whether the domain manager answered the registration itself with an exception, or a value our
// ORB refused. AlreadyConnected speaks of a registration an earlier run left, and an unknown channel
// of a domain without event channels, which SCA allows: neither is the registration's fault.
bool registrationRefused(uint32_t code, const CommunicationWatch& watch) {
  if (code == 0 || code == DomainManagerStatusTable::kAlreadyConnected ||
      code == DomainManagerStatusTable::kInvalidEventChannelName)
    return false;
  const CallJudgement::Answer answer = CallJudgement::answerOf(code, watch);
  // Connecting also initialises the DomainManager wrapper, so an exception may belong to an
  // earlier call than the registration. Only when the last call recorded is
  // registerWithEventChannel is the failure taken as its refusal; a list that ends in a resolve,
  // or an empty one, gives false.
  const VerdictBasis calls = watch.calls();
  return (answer == CallJudgement::Answer::Raised ||
          answer == CallJudgement::Answer::ValueRefused) &&
         !calls.calls.empty() && calls.calls.back().operation == "registerWithEventChannel";
}

std::string hostName() {
  // gethostname need not end a cut name with a zero, so it is given 150 of the 151 zeroed bytes
  // and the last one stays the terminator. On failure the name is empty, and a connection id then
  // ends in its two dashes.
  char name[151] = {};
  if (gethostname(name, sizeof name - 1) != 0) return std::string();
  return name;
}

// One event of the queue, read and compared; its lines are written once the event whose fields
// give the verdicts has been chosen.
struct EvaluatedEvent {
  bool wantedType = false;
  std::string producerId, sourceId, sourceName;
  StandardEvent::SourceCategoryType sourceCategory = StandardEvent::DEVICE_MANAGER;
  CORBA::Object_var sourceObject;
  bool producerMatched = false, sourceIdMatched = false, sourceNameMatched = false,
       sourceObjectMatched = false, categoryMatched = false;
  // The station had no object to compare: the reference is not the event's to fail.
  bool sourceObjectUnknown = false;
  // A reference that is not equivalent is shown to name another object by what that object
  // answered (told), or its object could not tell.
  bool sourceObjectDiffers = false;
  std::string sourceObjectTold;

  // A removed event carries no source object, so four matches suffice for it. An added event needs
  // a fifth, which a missing expected object replaces: with four matches and sourceObjectUnknown
  // it is exact, with four matches and only the received reference nil it is not.
  bool exact(bool added) const {
    return producerMatched && sourceIdMatched && sourceNameMatched && categoryMatched &&
           (!added || sourceObjectMatched || sourceObjectUnknown);
  }
  // An event about the object the check expects, by its id or its reference: only such an event
  // says anything of how the radio described that object.
  bool aboutExpectedSource() const { return sourceIdMatched || sourceObjectMatched; }
  // Each bool counts as 0 or 1, giving 0 to 5 for an added event and at most 4 for a removed one,
  // whose sourceObjectMatched is never set. Only the order of the counts matters, when
  // validateEventRecords looks for the closest event.
  int matchedFields() const {
    return producerMatched + sourceIdMatched + sourceNameMatched + sourceObjectMatched +
           categoryMatched;
  }
};

// The identifier the object answers as the category's interface; false for a category whose
// interface has none.
bool askIdentifier(CORBA::Object_ptr object, StandardEvent::SourceCategoryType category,
                   std::string& identifier) {
  CORBA::String_var answered;
  switch (category) {
    case StandardEvent::DEVICE:
    case StandardEvent::APPLICATION:
      // Device and Application both get identifier from Resource. The unchecked narrow asks the
      // object nothing, so the attribute read is the first call on it, and an object of another
      // interface shows itself as an exception that tellSourceObject catches.
      answered = CF::Resource_var(CF::Resource::_unchecked_narrow(object))->identifier();
      break;
    case StandardEvent::DEVICE_MANAGER:
      answered = CF::DeviceManager_var(CF::DeviceManager::_unchecked_narrow(object))->identifier();
      break;
    case StandardEvent::APPLICATION_FACTORY:
      answered = CF::ApplicationFactory_var(CF::ApplicationFactory::_unchecked_narrow(object))
                     ->identifier();
      break;
    default:
      return false;
  }
  identifier = answered.in();
  return true;
}

// Two references _is_equivalent does not match may still name one object (another profile, a
// forwarding agent), so the object the event names is asked. It is another object when it answers
// an identifier other than the expected one, or no longer exists while the expected one does.
// Whatever else it answers leaves the comparison undetermined.
void tellSourceObject(EvaluatedEvent& event, CORBA::Object_ptr expected,
                      const std::string& expectedId, StandardEvent::SourceCategoryType category) {
  try {
    std::string identifier;
    if (askIdentifier(event.sourceObject.in(), category, identifier)) {
      // An equal identifier is no match either: it leaves both sourceObjectDiffers and
      // sourceObjectMatched false, and the reference comparison ends UNTESTED. With DCE:1
      // expected, an answer of DCE:2 sets sourceObjectDiffers and the requirement fails.
      event.sourceObjectDiffers = identifier != expectedId;
      event.sourceObjectTold = "an object that answers the identifier " + identifier;
      return;
    }
    if (!event.sourceObject->_non_existent()) {
      event.sourceObjectTold = "an object that exists";
      return;
    }
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    // OBJECT_NOT_EXIST has its own handler ahead of the general one, which would return with the
    // comparison undetermined. Here control goes on below the try, to the same place as a
    // _non_existent that answered true.
    CommunicationWatch::noteRaised();
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::noteRaised();
    event.sourceObjectTold =
        std::string("an object whose identifier could not be had (") + raised._name() + ")";
    return;
  }
  event.sourceObjectTold = "an object that no longer exists";
  try {
    // A vanished object proves a difference only while the expected one lives. When the expected
    // one is gone too, or its question raises, the flag stays false and the text gets its
    // reservation.
    event.sourceObjectDiffers = !expected->_non_existent();
  } catch (const CORBA::Exception&) {
    CommunicationWatch::noteRaised();
  }
  if (!event.sourceObjectDiffers) event.sourceObjectTold += ", as KIVO's may not either";
}

// The requirement ids by position; a short list has been refused before these are read.
struct Requirements {
  std::string whole, producer, sourceId, sourceName, sourceObject, category;
};

// Only an added list has a source object id, in the fifth place, so the category is the sixth id
// there and the fifth in a removed list. From removed ids A, B, C, D, E the category gets E and
// the source object an empty id. The resize drops ids past the sixth and pads a shorter list, so
// the indexes stay in range.
Requirements requirementsOf(const std::list<std::string>& list, bool added) {
  std::vector<std::string> ids(list.begin(), list.end());
  ids.resize(6);
  return added ? Requirements{ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]}
               : Requirements{ids[0], ids[1], ids[2], ids[3], "", ids[4]};
}

// Writes the lines of one event. Only the chosen event reports its fields and fails them; for
// another event a mismatch is information.
class EventWriter {
 public:
  EventWriter(CResultsString& results, bool chosen, const VerdictBasis& basis)
      : results_(results), chosen_(chosen), basis_(basis) {}

  void heading(const char* title) {
    results_ << CLogMsg::INF << "\n----------------< " << title << " ------------------------\n";
  }

  template <class Write>
  void field(bool matched, uint32_t code, const std::string& requirement, Write write) {
    // For the chosen event a mismatch writes the code's text first, then the explanation at ERR,
    // then FAILED. For another event the same explanation goes out at INF, and report drops the
    // verdict.
    if (!matched && chosen_) LogErrorMessage(code, results_);
    results_ << (matched || !chosen_ ? CLogMsg::INF : CLogMsg::ERR);
    write(results_);
    report(requirement, matched ? CLogMsg::PASSED : CLogMsg::FAILED);
  }

  void report(const std::string& requirement, CLogMsg::EReqStatus status,
              const VerdictBasis& more = VerdictBasis()) {
    if (!chosen_) return;
    // UNTESTED says that nothing was judged, so it goes to the results directly, without the calls
    // a verdict rests on. PASSED and FAILED carry the basis of the whole check plus what the
    // caller adds for this field.
    if (status == CLogMsg::UNTESTED)
      results_.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, status);
    else
      CallJudgement::report(
          results_, requirement.c_str(),
          CallJudgement::verdictOf(status == CLogMsg::PASSED).restsOn(basis_).restsOn(more));
  }
  CLogMsg::ELevel failureLevel(CLogMsg::ELevel level) const {
    return chosen_ ? level : CLogMsg::INF;
  }

 private:
  CResultsString& results_;
  bool chosen_;
  const VerdictBasis& basis_;
};

// What the event's source is, in the lines that compare its Source Id: the device and service
// tests' texts stay as they were, the other sources are named for what they are.
std::string sourceKind(StandardEvent::SourceCategoryType category) {
  if (category == StandardEvent::DEVICE || category == StandardEvent::SERVICE)
    return "Device or Service";
  return categoryName(category);
}

// The kind of object a reference denotes, for the lines that compare the source objects. The
// kind only names the object; an is_a question the radio did not answer is said, naming it.
std::string describedObject(CORBA::Object_ptr object, const char* whose, CResultsString& results) {
  std::string met;
  const std::string kind = objectKind(object, met);
  if (!met.empty())
    results << CLogMsg::WRN << "What " << whose << " is could not be told: the ORB's is_a question "
            << "met " << met << ".\n";
  return kind;
}

}  // namespace

EventChannelChecker::EventChannelChecker() { EventServiceStatusTable::family.registerRows(); }

EventChannelChecker::~EventChannelChecker() = default;

uint32_t EventChannelChecker::connectToODM(KivoEvent_PushConsumer_i* consumer,
                                           CResultsString& results) {
  // Checked here because the registration below is made with odmListened_'s registrant, so
  // connectToEventChannel would not notice a null consumer, and the listen call dereferences it.
  if (consumer == nullptr) {
    LogErrorMessage(Codes::kNoPushConsumer, results);
    return Codes::kNoPushConsumer;
  }
  const CommunicationWatch registration;
  const uint32_t code = registerOnODM(&odmListened_.registrant(), results);
  odmListened_.registeredBy(registration.calls());
  // Keeps the calls of a refused registration for the methods that report it, and is emptied by
  // any other outcome, so that a second attempt does not inherit the refusal of the first.
  refusedOdmRegistration_ = registrationRefused(code, registration)
                                ? registrationCalls(registration.calls())
                                : VerdictBasis();
  if (code != 0) return code;
  // Registering and listening are two steps: the DomainManager is given the registrant, and listen
  // then takes the caller's consumer. When listen fails, its code is the one returned, and that of
  // the undo is dropped.
  const uint32_t connected = odmListened_.listen(*consumer, domainManager_, results);
  // A caller that got no connection holds nothing to undo.
  if (connected != 0) undoODM(results);
  return connected;
}

uint32_t EventChannelChecker::registerOnODM(KivoEvent_PushConsumer_i* consumer,
                                            CResultsString& results) {
  // Set back to the bare prefix on each call, because connectToEventChannel appends to it in
  // place. On a host named lab1 the id becomes KivoTestODM--lab1; without the reset a second
  // connect would make KivoTestODM--lab1--lab1, and the disconnect would miss the first
  // registration.
  odmConnectionId_ = "KivoTestODM";
  registrationReached_ = false;
  const uint32_t code =
      connectToEventChannel(consumer, odmConsumer_, odmConnectionId_, "ODM_Channel", results);
  // Once set, it outlives a later connect that stops before registering, so the earlier
  // registration is still undone; undo clears it.
  odmReached_ = odmReached_ || registrationReached_;
  return code;
}

// Connects as connectToODM does, but replaces a connection left under the same id, once. The
// second attempt writes refusedOdmRegistration_ anew, so the failure reported below is that of the
// last registration; a failure that was no refusal by the DomainManager is only returned.
uint32_t EventChannelChecker::connectToODMTakingOver(KivoEvent_PushConsumer_i* consumer,
                                                     CResultsString& results) {
  uint32_t code = connectToODM(consumer, results);
  if (code == DomainManagerStatusTable::kAlreadyConnected) {
    results << CLogMsg::WRN << "An earlier run left its connection to the ODM channel; it is "
            << "replaced.\n";
    disconnectFromODM(results);
    code = connectToODM(consumer, results);
  }
  // As in reconnectToODM: the registration only leads to the events the test hears.
  if (code != 0 && refusedOdmRegistration_.named())
    CallJudgement::report(results, "OE0338",
                          CallJudgement::Verdict::Failed.restsOn(refusedOdmRegistration_),
                          CLogMsg::SECONDARY_REQUIREMENT);
  return code;
}

// The given consumer itself is registered on this channel, with no registrant in between, and a
// refusal is only returned as a code: nothing is kept here for OE0338.
uint32_t EventChannelChecker::connectToIDM(KivoEvent_PushConsumer_i* consumer,
                                           CResultsString& results) {
  idmConnectionId_ = "KivoTestIDM";
  registrationReached_ = false;
  const uint32_t code =
      connectToEventChannel(consumer, idmConsumer_, idmConnectionId_, "IDM_Channel", results);
  idmReached_ = idmReached_ || registrationReached_;
  return code;
}

// Fills in the connection id, takes a reference to the consumer, lets its pending events be read
// off, and registers. registrationReached_ ends true only when the wrapper and the reference were
// both had; the callers clear it first. The id and the reference are the caller's members, so they
// outlast the call.
uint32_t EventChannelChecker::connectToEventChannel(KivoEvent_PushConsumer_i* consumer,
                                                    CORBA::Object_var& consumerReference,
                                                    std::string& connectionId,
                                                    std::string channelName,
                                                    CResultsString& results) {
  // The id is whole before any call: a registration that stops early must not change the id an
  // earlier one of the same channel is undone by.
  connectionId += "--" + hostName();
  uint32_t code = domainManager_.initializeInterface(results);
  if (code == 0) {
    try {
      if (consumer == nullptr) throw CORBA::BAD_PARAM();
      KivoEvent::PushConsumer_var reference = consumer->_this();
      consumerReference = CORBA::Object::_duplicate(reference.in());
    } catch (...) {
      code = Codes::kNoPushConsumer;
      LogErrorMessage(code, results);
    }
  }
  if (!CORBA::is_nil(consumerReference)) {
    // Lets an event the radio sent just before arrive first; the events themselves are not used.
    try {
      KivoEvent::PushConsumer_var pushConsumer =
          KivoEvent::PushConsumer::_narrow(consumerReference.in());
      if (!CORBA::is_nil(pushConsumer)) KivoEvent::anySeq_var ignored = pushConsumer->getEvents();
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::INF << "The event consumer did not answer getEvents: " << e._name()
              << ".\n";
    }
  }
  // Noted before the call rather than after its success, because a registration that raises or
  // stays unanswered may still have taken effect and then has to be undone.
  registrationReached_ = registrationReached_ || code == 0;
  if (code != 0) return code;
  const CommunicationWatch registering;
  code = domainManager_.registerWithEventChannel(CORBA::Object::_duplicate(consumerReference.in()),
                                                 connectionId, channelName, results);
  // A refusal is judged by the callers; silence leaves the consumer perhaps connected, perhaps not.
  if (registering.unanswered())
    results << CLogMsg::WRN << "The registerWithEventChannel of " << connectionId << " on "
            << channelName << " did not come back with an answer.\n";
  return code;
}

uint32_t EventChannelChecker::reconnectToODM(KivoEvent_PushConsumer_i* consumer,
                                             CResultsString& results,
                                             const std::function<void(CResultsString&)>& leftOver) {
  // When the first connect meets an old registration it has already built odmConnectionId_, and
  // the disconnect uses it. As the id holds the host name, a rerun on the same host finds its own
  // leftover: KivoTestODM--lab1 is undone from lab1, while KivoTestODM--lab2 is left alone.
  const uint32_t code = connectAfresh([&] { return connectToODM(consumer, results); },
                                      [&] { return disconnectFromODM(results); }, results, leftOver);
  // The registration only leads to the events the test hears: refused, it fails its own
  // requirement, and the event checks it led to are left unmade by the caller.
  if (code != 0 && refusedOdmRegistration_.named())
    CallJudgement::report(results, "OE0338",
                          CallJudgement::Verdict::Failed.restsOn(refusedOdmRegistration_),
                          CLogMsg::SECONDARY_REQUIREMENT);
  return code;
}

uint32_t EventChannelChecker::registerWithODM(KivoEvent_PushConsumer_i* consumer,
                                              CResultsString& results) {
  return connectAfresh([&] { return registerOnODM(consumer, results); },
                       [&] { return disconnectFromODM(results); }, results);
}

uint32_t EventChannelChecker::reconnectToIDM(KivoEvent_PushConsumer_i* consumer,
                                             CResultsString& results) {
  return connectAfresh([&] { return connectToIDM(consumer, results); },
                       [&] { return disconnectFromIDM(results); }, results);
}

// Listening stops before the registration is undone. odmReached_ is left as it was: a later
// undoODM calls the DomainManager again, and a kNotConnected answer raises no warning there.
uint32_t EventChannelChecker::disconnectFromODM(CResultsString& results) {
  odmListened_.stopListening(results);
  return disconnectFromEventChannel(odmConnectionId_, "ODM_Channel", results);
}

uint32_t EventChannelChecker::disconnectFromIDM(CResultsString& results) {
  return disconnectFromEventChannel(idmConnectionId_, "IDM_Channel", results);
}

uint32_t EventChannelChecker::disconnectFromEventChannel(const std::string& connectionId,
                                                         const std::string& channelName,
                                                         CResultsString& results) {
  if (const uint32_t code = domainManager_.initializeInterface(results)) return code;
  return domainManager_.unregisterFromEventChannel(connectionId, channelName, results);
}

uint32_t EventChannelChecker::undoODM(CResultsString& results) {
  return undo(odmReached_, &EventChannelChecker::disconnectFromODM, "ODM_Channel",
              odmConnectionId_, results);
}

uint32_t EventChannelChecker::undoIDM(CResultsString& results) {
  return undo(idmReached_, &EventChannelChecker::disconnectFromIDM, "IDM_Channel",
              idmConnectionId_, results);
}

uint32_t EventChannelChecker::undo(bool& reached, Disconnect disconnect, const char* channelName,
                                   const std::string& connectionId, CResultsString& results) {
  if (!reached) return 0;
  // Cleared before the disconnect, so a failed undo is not tried again; what stays behind is named
  // by the warning instead.
  reached = false;
  const uint32_t code = (this->*disconnect)(results);
  // kNotConnected means there is nothing left to warn of, for instance after a registration that
  // failed or an earlier disconnect. The code still goes back to the caller.
  if (code != 0 && code != DomainManagerStatusTable::kNotConnected)
    warnRegistrationLeft(results, channelName, connectionId);
  return code;
}

// Picks the register and unregister calls out of a step, in their order. An unregister alone is no
// registration and gives an empty basis: [resolve, unregister, register] gives [unregister,
// register], while [resolve, unregister] gives none.
VerdictBasis EventChannelChecker::registrationCalls(const VerdictBasis& step) {
  VerdictBasis registration;
  bool registered = false;
  for (const RadioCall& call : step.calls) {
    if (call.operation != "registerWithEventChannel" &&
        call.operation != "unregisterFromEventChannel")
      continue;
    registered = registered || call.operation == "registerWithEventChannel";
    registration.add(call);
  }
  return registered ? registration : VerdictBasis();
}

// Gives no verdict for a step that ended before the registration. Otherwise the kind comes from
// how the whole step ended and the basis is narrowed to the registration's own calls, so that a
// resolve or another call of the step is not named with it.
CallJudgement::Verdict EventChannelChecker::registrationVerdict(uint32_t code,
                                                               const CommunicationWatch& watch,
                                                               CResultsString& results) {
  const VerdictBasis registration = registrationCalls(watch.calls());
  if (!registration.named()) return CallJudgement::Verdict::None;
  return CallJudgement::Verdict(CallJudgement::returnVerdict(code, watch, results).kind(),
                                registration);
}

uint32_t EventChannelChecker::getProducerId(std::string& producerId, CResultsString& results) {
  if (!producerIdRead_.empty()) {
    producerId = producerIdRead_;
    return 0;
  }
  // A read that failed is not made again: the checks that compare with the id rest on the one
  // read, and judge nothing without it.
  if (producerIdFailure_ != 0) return producerIdFailure_;
  // Assigned and returned in one statement: a step added here has to store its code the same way,
  // or the failed read would be made again. producerId is written only on success.
  if (const uint32_t code = domainManager_.initializeInterface(results))
    return producerIdFailure_ = code;
  const CommunicationWatch reading;
  std::string dmdFileName;
  if (const uint32_t code = domainManager_.getDMDFileName(dmdFileName, results))
    return producerIdFailure_ = code;
  XMLUtilsInterface xml;
  std::string id;
  if (const uint32_t code = xml.getDomainManagerConfigurationId(dmdFileName, id, results))
    return producerIdFailure_ = code;
  producerId = producerIdRead_ = id;
  // The DMD's close after its content was read shows nothing of the id, nor does the naming
  // service's resolve that reached the DomainManager (judged on its own, and made again when left
  // unanswered).
  producerIdCalls_ = reading.calls().without("close").without("resolve");
  return 0;
}

std::string EventChannelChecker::producerIdForWait(CResultsString& results) {
  std::string producerId;
  if (getProducerId(producerId, results) == 0) return producerId;
  // The check judges nothing without it; a wait that took any producer's event is said all the
  // same.
  results << CLogMsg::WRN << "The DomainManager's producer id could not be read from the DMD "
          << "its domainManagerProfile names: the wait for its event ends on an event of any "
          << "producer.\n";
  return std::string();
}

uint32_t EventChannelChecker::validateObjectAddedEventRecord(
    const KivoEvent::anySeq& events, const std::string& sourceId, const std::string& sourceName,
    CORBA::Object_var sourceObject, StandardEvent::SourceCategoryType sourceCategory,
    const std::list<std::string>& requirements, CResultsString& results) {
  std::string producerId;
  // Without the producer id nothing is judged: the code goes back before any requirement is
  // reported, neither PASSED nor FAILED.
  if (const uint32_t code = getProducerId(producerId, results)) {
    results << CLogMsg::ERR
            << "KIVO could not retrive the DomainManager's (ProducerId) DCE ID #.\n";
    return code;
  }
  results << CLogMsg::INF << "KIVO retrived the DomainManager's (ProducerId) DCE ID #.\n";
  return validateObjectAddedEventRecord(events, producerId, sourceId, sourceName, sourceObject,
                                        sourceCategory, requirements, results);
}

uint32_t EventChannelChecker::validateObjectAddedEventRecord(
    const KivoEvent::anySeq& events, const std::string& producerId, const std::string& sourceId,
    const std::string& sourceName, CORBA::Object_var sourceObject,
    StandardEvent::SourceCategoryType sourceCategory, const std::list<std::string>& requirements,
    CResultsString& results) {
  // validateEventRecords takes the expected values from these members, so each of them and mode_
  // must be set before it runs; one left out would keep the value of the previous check.
  expectedProducerId_ = producerId;
  expectedSourceId_ = sourceId;
  expectedSourceName_ = sourceName;
  expectedSourceObject_ = sourceObject;
  expectedSourceCategory_ = sourceCategory;
  mode_ = kAdded;
  return validateEventRecords(events, requirements, results);
}

uint32_t EventChannelChecker::validateObjectRemovedEventRecord(
    const KivoEvent::anySeq& events, const std::string& sourceId, const std::string& sourceName,
    StandardEvent::SourceCategoryType sourceCategory, const std::list<std::string>& requirements,
    CResultsString& results) {
  std::string producerId;
  if (const uint32_t code = getProducerId(producerId, results)) {
    results << CLogMsg::ERR
            << "KIVO could not retrive the DomainManager's (ProducerId) DCE ID #.\n";
    return code;
  }
  return validateObjectRemovedEventRecord(events, producerId, sourceId, sourceName, sourceCategory,
                                          requirements, results);
}

uint32_t EventChannelChecker::validateObjectRemovedEventRecord(
    const KivoEvent::anySeq& events, const std::string& producerId, const std::string& sourceId,
    const std::string& sourceName, StandardEvent::SourceCategoryType sourceCategory,
    const std::list<std::string>& requirements, CResultsString& results) {
  results << CLogMsg::INF << "KIVO retrived the DomainManager's (ProducerId) DCE ID #.\n";
  expectedProducerId_ = producerId;
  expectedSourceId_ = sourceId;
  expectedSourceName_ = sourceName;
  // A removal names no object, and the nil overwrites the reference an earlier added check left.
  expectedSourceObject_ = CORBA::Object::_nil();
  expectedSourceCategory_ = sourceCategory;
  mode_ = kRemoved;
  return validateEventRecords(events, requirements, results);
}

// Works in passes over the same events: read and compare them all, choose one, write the lines of
// each, then give the verdict of the whole check. The choice has to come before the writing
// because the lines of an event depend on whether it is the chosen one. Returns 0 only for an
// exact event; each failure return goes through fail, which also reports the first requirement,
// when there is one, as FAILED.
uint32_t EventChannelChecker::validateEventRecords(const KivoEvent::anySeq& events,
                                                   const std::list<std::string>& requirements,
                                                   CResultsString& results) {
  const bool added = mode_ == kAdded;
  // What the station's consumer received rests on its connection to the channel as well.
  VerdictBasis basis = verdictBasis_;
  if (odmListened_.listening()) basis.add(odmListened_.listeningCalls());
  // The producer id the events are compared with, when it is the one read from the DMD.
  if (!expectedProducerId_.empty() && expectedProducerId_ == producerIdRead_)
    basis.add(producerIdCalls_);
  const uint32_t noneMatched = added ? Codes::kNoObjectAddedEvents : Codes::kNoObjectRemovedEvents;
  // The failure tail: the code's text and, when the list names it, the whole check FAILED.
  const auto fail = [&](uint32_t code) {
    LogErrorMessage(code, results);
    if (!requirements.empty())
      CallJudgement::report(results, requirements.front().c_str(),
                            CallJudgement::Verdict::Failed.restsOn(basis));
    return code;
  };

  // Five ids are enough for a removed check and one too few for an added one. A short list fails
  // the first requirement alone, before an event is looked at, because the positions of the others
  // cannot be relied on.
  if (requirements.size() < (added ? 6u : 5u)) {
    if (!requirements.empty()) results << CLogMsg::ERR << requirements.front() << endl;
    if (added && !requirements.empty())
      results << CLogMsg::ERR << "validateObjectAddedEventRecord not called"
              << " due to the number of items is less than 6 in the list." << endl;
    return fail(Codes::kRequirementListShort);
  }
  const Requirements ids = requirementsOf(requirements, added);

  const std::size_t count = events.length();
  if (count == 0) {
    results << CLogMsg::ERR
            << "KIVO has detected that there is NO information for the Event Type.\n";
    return fail(Codes::kNoEvents);
  }
  results << CLogMsg::INF << "There are " << count << " ODM Event Type msgs in the ODM/IDM Que.\n";

  // Read and compare every event first.
  std::vector<EvaluatedEvent> evaluated(count);
  std::size_t wantedCount = 0;
  for (std::size_t i = 0; i < count; ++i) {
    EvaluatedEvent& event = evaluated[i];
    const CORBA::Any& any = events[static_cast<CORBA::ULong>(i)];
    if (added) {
      const StandardEvent::DomainManagementObjectAddedEventType* received = nullptr;
      // The extraction hands out a pointer into the Any, which keeps ownership: received is not
      // freed, and the fields are copied so that the later passes need no Any. Another type in the
      // Any makes >>= false and leaves wantedType unset.
      if (!(any >>= received) || received == nullptr) continue;
      event.producerId = received->producerId.in();
      event.sourceId = received->sourceId.in();
      event.sourceName = received->sourceName.in();
      event.sourceCategory = received->sourceCategory;
      event.sourceObject = CORBA::Object::_duplicate(received->sourceIOR.in());
    } else {
      const StandardEvent::DomainManagementObjectRemovedEventType* received = nullptr;
      if (!(any >>= received) || received == nullptr) continue;
      event.producerId = received->producerId.in();
      event.sourceId = received->sourceId.in();
      event.sourceName = received->sourceName.in();
      event.sourceCategory = received->sourceCategory;
    }
    event.wantedType = true;
    ++wantedCount;
    event.producerMatched = event.producerId == expectedProducerId_;
    event.sourceIdMatched = event.sourceId == expectedSourceId_;
    event.sourceNameMatched = event.sourceName == expectedSourceName_;
    event.categoryMatched = event.sourceCategory == expectedSourceCategory_;
    event.sourceObjectUnknown = CORBA::is_nil(expectedSourceObject_);
    if (added && !CORBA::is_nil(expectedSourceObject_) && !CORBA::is_nil(event.sourceObject)) {
      try {
        // A false answer and an exception have the same effect here: sourceObjectMatched stays
        // false. Only for the chosen event is the question taken further, by tellSourceObject.
        event.sourceObjectMatched = expectedSourceObject_->_is_equivalent(event.sourceObject);
      } catch (const CORBA::Exception& e) {
        results << CLogMsg::INF << "Comparing the source object references raised " << e._name()
                << ".\n";
      }
    }
  }

  // The event whose fields give the verdicts.
  const auto firstWanted = [&](auto holds) {
    // Answers count when no event holds, so chosen equal to count means no choice from here on and
    // must be tested before evaluated[chosen] is read.
    for (std::size_t i = 0; i < count; ++i)
      if (evaluated[i].wantedType && holds(evaluated[i])) return i;
    return count;
  };
  // The first exact event wins. Failing that, the first with the right source id and category
  // does, even when a later one matches more fields: if event 0 matches just these two and event 1
  // matches them and the name, event 0 is chosen.
  std::size_t chosen = firstWanted([&](const EvaluatedEvent& e) { return e.exact(added); });
  if (chosen == count)
    chosen =
        firstWanted([](const EvaluatedEvent& e) { return e.sourceIdMatched && e.categoryMatched; });
  // The last resort takes events that share the source id or the object with the expected source,
  // and of these the one with the most matching fields. The comparison is strict, so the earliest
  // wins a tie: counts of 2, 3 and 3 choose the second event.
  if (chosen == count) {
    for (std::size_t i = 0; i < count; ++i)
      if (evaluated[i].wantedType && evaluated[i].aboutExpectedSource() &&
          (chosen == count || evaluated[i].matchedFields() > evaluated[chosen].matchedFields()))
        chosen = i;
  }
  // Asks the object only for the chosen event, which spares calls to the radio for events that
  // give no verdict. It has to be settled before the lines are written, since they and the quality
  // below read sourceObjectDiffers. A matched, unknown or nil reference needs no question.
  if (added && chosen < count) {
    EvaluatedEvent& event = evaluated[chosen];
    if (!event.sourceObjectMatched && !event.sourceObjectUnknown &&
        !CORBA::is_nil(event.sourceObject))
      tellSourceObject(event, expectedSourceObject_, expectedSourceId_, expectedSourceCategory_);
  }
  // Another object's event judges nothing of this one: without an event about it, only the whole
  // check fails.
  if (chosen == count && wantedCount > 0)
    results << CLogMsg::ERR << "None of the events is about the source " << expectedSourceId_
            << ".\n";

  // If any event is exact, the first such event is the chosen one, so found and a chosenQuality of
  // 0 go together. The values are 0 for exact, 1 for all but an undetermined object, and 3 for no
  // match.
  bool found = false;
  int chosenQuality = 3;
  for (std::size_t i = 0; i < count; ++i) {
    const EvaluatedEvent& event = evaluated[i];
    results << CLogMsg::INF << "\n-------------------------------------------------\n"
            << "Evaluating ODM/IDM Event Type msg number = " << (i + 1) << " of " << count
            << " Event messages.\n";
    if (!event.wantedType) {
      results << CLogMsg::INF << "ODM/IDM Event Type msg number = " << (i + 1) << " of " << count
              << " does NOT match the event message KIVO is searching for.\n";
    } else {
      // When nothing was chosen, chosen equals count and no event gets true: all mismatches are
      // then written as information and no field requirement is reported.
      const bool isChosen = i == chosen;
      EventWriter write(results, isChosen, basis);

      write.heading("Evaluting Producer ID>");
      write.field(
          event.producerMatched, Codes::kIncorrectProducerId, ids.producer, [&](CResultsString& r) {
            if (event.producerMatched)
              r << "The expected Producer Id (DomainManager's DCE#) :  " << expectedProducerId_
                << "\nmatches the ODM's EventType Producer Id:  " << event.producerId << "\n";
            else
              r << "Expecting DomainManager's DCE# (Producer Id) of:  " << expectedProducerId_
                << "\nHowever, the ODM EventType msg retireved a Producer Id of:  "
                << event.producerId << "\n";
          });

      write.heading("Evaluting Source ID>");
      write.field(
          event.sourceIdMatched, Codes::kIncorrectSourceId, ids.sourceId, [&](CResultsString& r) {
            if (event.sourceIdMatched)
              r << "The expected Source Id (KIVO's " << sourceKind(expectedSourceCategory_)
                << " DCE#) :  " << expectedSourceId_
                << "\nmatches the ODM's EventType Source Id:  " << event.sourceId << ".\n";
            else
              r << "Expecting KIVO's " << sourceKind(expectedSourceCategory_)
                << " Source Id (DCE#) of :  " << expectedSourceId_
                << ". However, KIVO retrieve a Source Id from the ODM/IDM's EventType of: "
                << event.sourceId << ".\n";
          });

      write.heading("Evaluting Source Name >");
      write.field(event.sourceNameMatched, Codes::kIncorrectSourceName, ids.sourceName,
                  [&](CResultsString& r) {
                    if (event.sourceNameMatched)
                      r << "KIVO matched a Source Name (=usageName) of = " << expectedSourceName_
                        << "\nthat matches the ODM/IDM EventType message, SourceName of = "
                        << event.sourceName << "\n";
                    else
                      r << "KIVO expected a Source Name (usageName) of:  " << expectedSourceName_
                        << ".\nHowever, from the ODM/IDM EventType message, KIVO retreive a "
                           "SourceName of: "
                        << event.sourceName << ".\n";
                  });

      if (added) {
        write.heading("Evaluting Source IOR >");
        // A nil on either side leaves nothing to compare, but the two differ in the outcome.
        // Without an expected object the event can still be exact; with one, a nil received
        // reference bars that and leaves quality 1 at best, so it cannot pass the whole check.
        const bool expectedNil = CORBA::is_nil(expectedSourceObject_);
        const bool receivedNil = CORBA::is_nil(event.sourceObject);
        if (expectedNil) {
          results << CLogMsg::INF << "KIVO Source Object is NIL. \n";
          write.report(ids.sourceObject, CLogMsg::UNTESTED);
        }
        if (receivedNil) {
          results << CLogMsg::INF << "ODM/IDM EventType SourceIOR is NIL.\n";
          write.report(ids.sourceObject, CLogMsg::UNTESTED);
        }
        if (!expectedNil && !receivedNil) {
          const std::string expectedKind =
              describedObject(expectedSourceObject_.in(), "KIVO's source object", results);
          const std::string receivedKind = describedObject(
              event.sourceObject.in(), "the ODM/IDM EventType's Source IOR", results);
          results << CLogMsg::INF
                  << "KIVO's will compare KIVO's source object IOR of : " << expectedKind
                  << "to that of the ODM/IDM Source IOR EventType of : " << receivedKind;
          if (event.sourceObjectMatched) {
            results << CLogMsg::INF
                    << "KIVO's Source Reference IOR matches the ODM/IDM EventType Source "
                       "Reference IOR.\n";
            write.report(ids.sourceObject, CLogMsg::PASSED, sourceObjectBasis_);
          } else if (event.sourceObjectDiffers) {
            // Only the chosen event comes here, as tellSourceObject is asked for no other. A
            // second event with the same foreign reference gets the undetermined lines below, with
            // sourceObjectTold empty.
            results << write.failureLevel(CLogMsg::ERR)
                    << "The ODM/IDM EventType's Source IOR Reference of =" << receivedKind
                    << "\nis not equivalent to KIVO's source object IOR Reference of ="
                    << expectedKind << "\nand names " << event.sourceObjectTold << ", not KIVO's "
                    << expectedSourceId_ << ".\n";
            write.report(ids.sourceObject, CLogMsg::FAILED, sourceObjectBasis_);
          } else {
            if (!event.sourceObjectTold.empty())
              results << CLogMsg::INF << "The ODM/IDM EventType's Source IOR names "
                      << event.sourceObjectTold << ".\n";
            results << write.failureLevel(CLogMsg::WRN)
                    << "KIVO's source object IOR Reference of =" << expectedKind
                    << "\ndoes NOT equate to the Source IOR Reference of the ODM/IDM EventType of ="
                    << receivedKind
                    << "\nHowever, that does NOT imply the References are NOT equal to the "
                       "Objects.\n";
            write.report(ids.sourceObject, CLogMsg::UNTESTED);
          }
        }
      }

      write.heading("Evaluting CategoryType >");
      write.field(event.categoryMatched, Codes::kIncorrectSourceCategory, ids.category,
                  [&](CResultsString& r) {
                    if (event.categoryMatched)
                      r << "KIVO's Source Category of = " << categoryName(expectedSourceCategory_)
                        << "\nmatches the Source Category of the ODM/IDM EventType msg = "
                        << categoryName(event.sourceCategory) << "\n";
                    else
                      r << "KIVO expected a Source Category of = "
                        << categoryName(expectedSourceCategory_)
                        << "\nHowever, KIVO read from the ODM/IDM EventType msg a Source Category "
                           "of : "
                        << categoryName(event.sourceCategory) << ".\n";
                  });

      results << CLogMsg::INF
              << "-------------< Overall status for this Event msg >-------------.\n";
      // An added event with four matching fields and a reference that could not be settled gets 1;
      // the same event keeps 3 once sourceObjectDiffers is set. A removed event gets 0 or 3,
      // because four matching fields already make it exact.
      int quality = 3;
      if (event.exact(added)) {
        results << CLogMsg::INF
                << "Exact KIVO msg match to ODM/IDM Event Type msg. SourceIOR matches.\n";
        quality = 0;
        found = true;
      } else if (added && event.producerMatched && event.sourceIdMatched &&
                 event.sourceNameMatched && event.categoryMatched && !event.sourceObjectDiffers) {
        results << CLogMsg::INF
                << "Possible KIVO msg match to ODM/IDM Event Type msg. However, SourceIOR is "
                   "undetermined.\n";
        quality = 1;
      } else {
        results << write.failureLevel(CLogMsg::ERR)
                << "There are no KIVO msg matches to ODM/IDM Event Type msg. Requirements "
                   "failed\n";
      }
      if (isChosen) chosenQuality = quality;
    }
    results << CLogMsg::INF << "End of evaluating Event Msg number " << (i + 1) << " of " << count
            << " ODM/IDM Event messages.\n"
            << "\n-------------------------------------------------\n";
  }

  // This validation's own source-object flag: the chosen event's.
  const bool sourceObjectFlag = added && chosen < count && evaluated[chosen].sourceObjectMatched;
  if (!sourceObjectFlag && wantedCount == 0) {
    results << CLogMsg::ERR
            << "KIVO is unable to locate the corresponding EVENT in the list of EVENTs from the "
               "ODM/IDM.\n";
    return fail(noneMatched);
  }
  // From here to the test of found only the closing text is chosen. sourceObjectFlag is false for
  // each removed check and for an added one without an expected object, so neither gets the EXACT
  // line even when its event is exact.
  if (!sourceObjectFlag && wantedCount >= 2) {
    results << CLogMsg::INF << "KIVO found " << wantedCount
            << " SIMILAR events in the ODM/IDM Event Channel messages Que out of " << count
            << " total events.\n";
  } else if (sourceObjectFlag && chosenQuality == 0) {
    results << CLogMsg::INF << "KIVO located and successfully compared KIVO's device information \n"
            << "to the ODM/IDM Event Channel's DomainManagementObjectAddedType msg \n"
            << "and has determined there is an EXACT match.\n";
  } else {
    results << CLogMsg::INF
            << "KIVO extracted information from the ODM/IDM Event Channel via the "
               "DomainManagementObjectAddedType msg.\n";
  }
  if (found) {
    CallJudgement::report(results, ids.whole.c_str(),
                          CallJudgement::Verdict::Passed.restsOn(basis));
    // The registrant is judged only after the pass, by the expected values just confirmed; for an
    // added event the source object is left nil.
    odmListened_.judgeRegistrant(
        added ? ObjectEventSeen::added(expectedProducerId_, expectedSourceId_,
                                       expectedSourceName_, CORBA::Object::_nil(),
                                       expectedSourceCategory_)
              : ObjectEventSeen::removed(expectedProducerId_, expectedSourceId_,
                                         expectedSourceName_, expectedSourceCategory_),
        std::string(added ? "the ObjectAdded" : "the ObjectRemoved") + " event about " +
            expectedSourceId_,
        results);
    return 0;
  }
  // An event about the source did come: the lines above name the field it did not match.
  if (chosen < count) return fail(Codes::kEventFieldMismatched);
  // Reached with events of the right type that are all about other sources. An event about the
  // source that falls short, for example with four fields matched and the object undetermined, has
  // returned kEventFieldMismatched just above, with its field verdicts already reported.
  return fail(noneMatched);
}
