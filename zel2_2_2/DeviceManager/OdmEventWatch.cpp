#include "DeviceManager/OdmEventWatch.h"

#include <string>

#include "DomainManager/DomainManagerInterface.h"
#include "Utils/CommunicationWatch.h"

OdmEventWatch::OdmEventWatch(DomainManagerInterface& domainManager)
    : domainManager_(domainManager) {}

OdmEventWatch::~OdmEventWatch() = default;

uint32_t OdmEventWatch::connect(CResultsString& results) {
  CORBA::Object_var reference;
  try {
    if (!consumer_) consumer_ = station::activate(new KivoEvent_PushConsumer_i);
    reference = consumer_.reference();
  } catch (...) {
    results << CLogMsg::INF << "Extracting CORBA Object from Event Consumer failed.\n";
  }
  results << CLogMsg::DBG << "Unregister the name " << kConnectionId
          << " from the ODM event channel just in case we are still registered.\n";
  domainManager_.unregisterFromEventChannel(kConnectionId, kChannel, results);
  results << CLogMsg::INF << "Use the DomainManager object to register the name " << kConnectionId
          << " with the ODM event channel.\n";
  const uint32_t code =
      domainManager_.registerWithEventChannel(reference._retn(), kConnectionId, kChannel, results);
  connected_ = code == 0;
  if (!connected_) results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0338", CLogMsg::FAILED);
  return code;
}

uint32_t OdmEventWatch::disconnect(CResultsString& results) {
  if (!connected_) return 0;
  results << CLogMsg::DBG << "Unregister the name " << kConnectionId
          << " from the ODM event channel.\n";
  connected_ = false;
  return domainManager_.unregisterFromEventChannel(kConnectionId, kChannel, results);
}

CORBA::ULong OdmEventWatch::mark() {
  if (!consumer_) return 0;
  KivoEvent::anySeq_var events = consumer_->getEvents();
  return events->length();
}

OdmEventWatch::Arrival OdmEventWatch::lastSince(CORBA::ULong mark, CORBA::Any& event,
                                                CResultsString& results) {
  if (consumer_) {
    KivoEvent::anySeq_var events = consumer_->getEvents();
    if (events->length() > mark) {
      event = events[events->length() - 1];
      return Arrival::Received;
    }
  }
  const CommunicationWatch watch;
  std::string identifier;
  domainManager_.identifier(identifier, results);
  return watch.unanswered() ? Arrival::Unanswered : Arrival::None;
}
