#pragma once
// Checks the domain-management events the radio's domain manager publishes when something is
// registered or unregistered. It connects one of the station's event consumers to the domain's
// "ODM_Channel" or "IDM_Channel" through the domain manager and disconnects it again; given the
// events the consumer collected, it looks for the ObjectAdded or ObjectRemoved event the test
// expects and reports, on behalf of its caller, one requirement per field and one for the whole
// check.
//
// Requirement list, by position: 1 the whole check, 2 producer id, 3 source id, 4 source name;
// added events 5 source object reference and 6 source category, removed events 5 source category.
//
// The consumer holds every event since it connected, so the queue usually holds events that are
// not the one a test provoked. Every event of the wanted type is evaluated and its lines written,
// but the field verdicts come from one chosen event about the expected source (its id or its
// reference): the first exact match, else the first with the expected source id and category, else
// the one that matches most fields. When no event is about that source, only the whole check
// fails. Mismatches of the other events are written at INF and fail nothing. A nil source object
// (the station could not find the object) leaves the reference out of the match.
//
// The domain's events on ODM_Channel are judged from what the channel carries: the consumer a test
// gives connectToODM (and its other forms) is connected through the channel itself, while the
// registration step registers a consumer of the checker's own. What that registration did is the
// registration's requirement alone: an event the channel carried that the registered consumer
// missed fails OE0338 (secondary) on the registration's calls, and no event check. The IDM forms,
// and registerWithODM, register the consumer given, for the tests that judge the registration.
#include <cstdint>
#include <list>
#include <functional>
#include <string>

#include "CResultsString.h"
#include "VerdictBasis.h"
#include "Utils/CallJudgement.h"
#include "wrappers/DomainManagerInterface.h"
#include "KivoEvent.hh"
#include "StandardEvent.hh"
#include "support/ListenedRegistration.h"

class KivoEvent_PushConsumer_i;

class EventChannelChecker {
 public:
  EventChannelChecker();
  // Unregisters nothing: a test disconnects before it ends.
  ~EventChannelChecker();
  EventChannelChecker(const EventChannelChecker&) = delete;
  EventChannelChecker& operator=(const EventChannelChecker&) = delete;

  // "KivoTestODM--<host>" on "ODM_Channel" and "KivoTestIDM--<host>" on "IDM_Channel". On ODM the
  // checker's own consumer is registered, and once the registration is made the consumer given is
  // connected through the channel itself: 0x1E0001 for no consumer, the registration's code, else
  // the code of the connection to the channel (a WRN line says what failed).
  uint32_t connectToODM(KivoEvent_PushConsumer_i* consumer, CResultsString& results);
  uint32_t connectToIDM(KivoEvent_PushConsumer_i* consumer, CResultsString& results);
  // connectToODM; a connection an earlier run left under the same id (AlreadyConnected) is
  // undone first, and this consumer connected in its place. A registration the domain manager
  // refused fails OE0338 (secondary) on its calls.
  uint32_t connectToODMTakingOver(KivoEvent_PushConsumer_i* consumer, CResultsString& results);
  // Appends "--" and the host name to connectionId (every call appends again), takes the
  // consumer's reference into consumerReference, asks the consumer for its events once (which
  // waits the consumer's delay) and registers it with the domain manager. 0x1E0001 when the
  // servant gives no reference; otherwise the domain manager wrapper's codes.
  uint32_t connectToEventChannel(KivoEvent_PushConsumer_i* consumer,
                                 CORBA::Object_var& consumerReference, std::string& connectionId,
                                 std::string channelName, CResultsString& results);
  // The same, but a registration an earlier run left under the id (AlreadyConnected) is undone
  // and made again, after leftOver, when given, has written what it has to say. A registration
  // the domain manager refused fails OE0338 (secondary) on its calls.
  uint32_t reconnectToODM(KivoEvent_PushConsumer_i* consumer, CResultsString& results,
                          const std::function<void(CResultsString&)>& leftOver = nullptr);
  uint32_t reconnectToIDM(KivoEvent_PushConsumer_i* consumer, CResultsString& results);
  // reconnectToODM for a test that judges the registration: the consumer given is the one
  // registered, and nothing is connected through the channel.
  uint32_t registerWithODM(KivoEvent_PushConsumer_i* consumer, CResultsString& results);
  // The consumer connected through ODM_Channel is disconnected first.
  uint32_t disconnectFromODM(CResultsString& results);
  uint32_t disconnectFromIDM(CResultsString& results);
  uint32_t disconnectFromEventChannel(const std::string& connectionId,
                                      const std::string& channelName, CResultsString& results);
  // The clean-up of connectToODM / connectToIDM (and their reconnect forms): unregisters whenever
  // the registration reached the radio, whatever it answered, since one refused with an exception
  // or left unanswered may have been made all the same. A WRN names the registration when the
  // unregistration fails with anything but NotConnected (the radio holds none). 0 when nothing
  // was asked; otherwise the unregistration's code. Asks once per registration.
  uint32_t undoODM(CResultsString& results);
  uint32_t undoIDM(CResultsString& results);

  // Of the calls a registration step sent, those that judge the registration: registerWithEventChannel,
  // and the undoing of one an earlier run left. The resolve of the DomainManager that leads to them
  // is judged by its own requirement; when the step sent no registration, the basis is empty and
  // the registration gets no verdict.
  static VerdictBasis registrationCalls(const VerdictBasis& step);
  // The verdict of a registration step whose code and watch are given: returned PASSED, refused
  // FAILED, on the registration's calls alone; none when it went unanswered or was never sent.
  static CallJudgement::Verdict registrationVerdict(uint32_t code, const CommunicationWatch& watch,
                                                    CResultsString& results);

  // The id of the DMD's domainmanagerconfiguration, which the domain's events carry as producer id;
  // read from the radio once, then kept; a read that failed keeps its code.
  uint32_t getProducerId(std::string& producerId, CResultsString& results);
  // The same for a wait for a domain event, which reads it first so as to end only on the event
  // the check then finds exact: empty (not compared), with a warning, when it cannot be read.
  std::string producerIdForWait(CResultsString& results);

  // 0 when an event matched in every field; 0x1E0009 no events, 0x1E000A none about the source
  // (0x1E000B for a removal), 0x1E001A one about it that did not match in every field, 0x1E0016 a
  // list too short. The forms without a producer id read it from the DMD and return the
  // lookup's code, with nothing checked, when that fails.
  uint32_t validateObjectAddedEventRecord(
      const KivoEvent::anySeq& events, const std::string& sourceId, const std::string& sourceName,
      CORBA::Object_var sourceObject, StandardEvent::SourceCategoryType sourceCategory,
      const std::list<std::string>& requirements, CResultsString& results);
  uint32_t validateObjectAddedEventRecord(
      const KivoEvent::anySeq& events, const std::string& producerId, const std::string& sourceId,
      const std::string& sourceName, CORBA::Object_var sourceObject,
      StandardEvent::SourceCategoryType sourceCategory, const std::list<std::string>& requirements,
      CResultsString& results);
  uint32_t validateObjectRemovedEventRecord(const KivoEvent::anySeq& events,
                                            const std::string& sourceId,
                                            const std::string& sourceName,
                                            StandardEvent::SourceCategoryType sourceCategory,
                                            const std::list<std::string>& requirements,
                                            CResultsString& results);
  uint32_t validateObjectRemovedEventRecord(
      const KivoEvent::anySeq& events, const std::string& producerId, const std::string& sourceId,
      const std::string& sourceName, StandardEvent::SourceCategoryType sourceCategory,
      const std::list<std::string>& requirements, CResultsString& results);
  // The calls the verdicts of the validations below rest on: the call that made the events (a
  // registration, an installation), and the reads of what the station compares them with. Kept
  // until set again. The read of the producer id, when the events are compared with the one
  // getProducerId read, is added by the validations themselves.
  void restVerdictsOn(const VerdictBasis& basis) { verdictBasis_ = basis; }
  // The reads that got the expected source object, which only the comparison of the source
  // references rests on besides the above. Kept until set again.
  void restSourceObjectOn(const VerdictBasis& reads) { sourceObjectBasis_ = reads; }
  // The evaluation both kinds share, with the expected values and the mode set.
  uint32_t validateEventRecords(const KivoEvent::anySeq& events,
                                const std::list<std::string>& requirements,
                                CResultsString& results);

 private:
  enum Mode { kAdded = 0, kRemoved = 1 };
  using Disconnect = uint32_t (EventChannelChecker::*)(CResultsString&);
  // A registration that reached the radio taken back, whatever its answer was; one that stays is
  // named.
  uint32_t undo(bool& reached, Disconnect disconnect, const char* channelName,
                const std::string& connectionId, CResultsString& results);
  // The ODM registration of this consumer, under the checker's ODM id.
  uint32_t registerOnODM(KivoEvent_PushConsumer_i* consumer, CResultsString& results);

  VerdictBasis verdictBasis_;
  VerdictBasis sourceObjectBasis_;
  // The calls of connectToODM's last registration when the domain manager refused it; else empty.
  VerdictBasis refusedOdmRegistration_;
  CORBA::Object_var idmConsumer_;
  CORBA::Object_var odmConsumer_;
  // Not listening when registerWithODM registered the test's consumer.
  ListenedRegistration odmListened_{"ODM_Channel"};
  DomainManagerInterface domainManager_;
  std::string odmConnectionId_;
  std::string idmConnectionId_;
  // registerWithEventChannel was called: set by connectToEventChannel, taken per channel.
  bool registrationReached_ = false;
  bool odmReached_ = false;
  bool idmReached_ = false;
  std::string producerIdRead_;
  // The calls of the read that gave producerIdRead_.
  VerdictBasis producerIdCalls_;
  // The code of a read of the producer id that failed, which is not made again.
  uint32_t producerIdFailure_ = 0;
  std::string expectedProducerId_;
  std::string expectedSourceId_;
  std::string expectedSourceName_;
  CORBA::Object_var expectedSourceObject_;
  StandardEvent::SourceCategoryType expectedSourceCategory_ = StandardEvent::DEVICE_MANAGER;
  Mode mode_ = kAdded;
};
