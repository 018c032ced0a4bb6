#pragma once
// The station's consumer on the domain's "ODM_Channel", as the device manager registration tests
// use it: connected through the channel itself, while the registration step registers another
// consumer under the connection id "TestODMPushConsumer" (ListenedRegistration); a mark taken
// before the operation judged, and the event about the test's own object received after it.
#include <cstdint>
#include <functional>
#include <string>

#include "CResultsString.h"
#include "KivoEvent.hh"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"
#include "support/ListenedRegistration.h"

class DomainManagerInterface;

class OdmEventWatch {
 public:
  static constexpr const char* kConnectionId = "TestODMPushConsumer";
  static constexpr const char* kChannel = "ODM_Channel";

  // The consumer is made with the watch and goes with it.
  explicit OdmEventWatch(DomainManagerInterface& domainManager);
  ~OdmEventWatch();
  OdmEventWatch(const OdmEventWatch&) = delete;
  OdmEventWatch& operator=(const OdmEventWatch&) = delete;

  // Clears a registration left under the connection id, then registers the registration step's
  // consumer (secondary OE0338 FAILED when that fails) and connects the watch's own through the
  // channel. 0, the registration's code, or the connection's.
  uint32_t connect(CResultsString& results);
  bool connected() const { return connected_; }
  // Unregisters the consumer whenever connect reached the radio, since a registration refused with
  // an exception or left unanswered may have been made; a WRN names one that may stay. The
  // unregistration's code for a confirmed registration, 0 otherwise.
  uint32_t disconnect(CResultsString& results);

  // How many events the consumer holds (after its delay): the mark before an operation.
  CORBA::ULong mark();
  enum class Arrival {
    Received,
    None,        // the domain manager answers, yet published nothing
    Unanswered,  // the domain manager no longer answers: a missing event judges nothing
  };
  // Of the events received since the mark, the last one `about` the test's own object, one the
  // domain manager published (its producer id) before any other producer's. Other producers'
  // events about other objects are passed over: a domain with other activity publishes them too.
  // When none came the domain manager is asked for its identifier, since a domain that died could
  // not have published it. One that came is looked for among what the registered consumer
  // received: one it missed fails the registration (secondary OE0338), not the event.
  // The kind of domain-management event a wait is for: an addition's wait never takes a removal
  // for its own, nor the other way round, however late the other comes.
  enum class Kind { Added, Removed };
  // An event of this kind about the source with this identifier or this name ("" matches
  // nothing): one whose other fields are wrong is still about it, and judged.
  static std::function<bool(const CORBA::Any&)> aboutSource(Kind kind, const std::string& sourceId,
                                                            const std::string& sourceName);
  Arrival lastAbout(CORBA::ULong mark, const std::function<bool(const CORBA::Any&)>& about,
                    CORBA::Any& event, CResultsString& results);

 private:
  DomainManagerInterface& domainManager_;
  station::Active<KivoEvent_PushConsumer_i> consumer_;
  ListenedRegistration listened_{kChannel};
  bool connected_ = false;
  bool reached_ = false;
};
