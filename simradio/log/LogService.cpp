/*
 * Publishes one shared record store through two CORBA servants, one for each log interface, and
 * runs two background producers that write into it. The constructor finds or creates the child
 * POA, activates both servants and then starts the producers. A reset empties the store first and
 * afterwards brings back whichever servant a client has destroyed, under its old object id.
 */
#include "log/LogService.h"

#include "common/Faults.h"
#include "common/ServedObjects.h"
#include "log/Log_i.h"
#include "log/OtherProducer.h"
#include "log/ScaLog_i.h"

namespace simradio {

namespace {

// Both return paths hand the caller an owned reference, which the poa_ var takes over and
// releases.
PortableServer::POA_ptr logPoa(PortableServer::POA_ptr parent) {
  const char* name = "SimRadioLog";
  try {
    return parent->find_POA(name, false);
  } catch (const PortableServer::POA::AdapterNonExistent&) {
    // The first log of this ORB makes it.
  }
  CORBA::PolicyList policies;
  policies.length(2);
  // USER_ID lets this class choose the object ids; without it, activation under a fixed id would
  // be refused.
  policies[0] = parent->create_id_assignment_policy(PortableServer::USER_ID);
  policies[1] = parent->create_lifespan_policy(PortableServer::PERSISTENT);
  // Sharing the parent's manager means the child follows the parent's request state and needs no
  // activation of its own.
  PortableServer::POAManager_var manager = parent->the_POAManager();
  PortableServer::POA_ptr poa = parent->create_POA(name, manager, policies);
  // create_POA works on copies of the policy objects, so the originals are destroyed here.
  for (CORBA::ULong i = 0; i < policies.length(); ++i) policies[i]->destroy();
  return poa;
}

}  // namespace

LogService::LogService(PortableServer::POA_ptr parent, const std::string& objectId,
                       bool recordsSettings)
    : store_(std::make_shared<LogRecordStore>()),
      recordsSettings_(recordsSettings),
      poa_(logPoa(parent)),
      oid_(PortableServer::string_to_ObjectId(objectId.c_str())),
      scaOid_(PortableServer::string_to_ObjectId((objectId + "-sca").c_str())) {
  activateFaces();
  otherProducer_ = std::make_unique<OtherProducer>(store_, fault::kLogOtherProducerWrites,
                                                   std::chrono::milliseconds(7));
  slowOtherProducer_ = std::make_unique<OtherProducer>(
      store_, fault::kLogOtherProducerWritesSlowly, std::chrono::milliseconds(300));
}

// The other producer writes into the store: it stops before the store and the faces go.
LogService::~LogService() {
  otherProducer_.reset();
  slowOtherProducer_.reset();
}

// The two checks are independent, so restoring one face leaves a face that is still active
// untouched.
void LogService::activateFaces() {
  // A face a client just destroyed frees its id once that call has returned; activation waits.
  if (!log_.activation().active())
    log_ = serve(poa_.in(), oid_.in(), new Log_i(store_, poa_, recordsSettings_));
  if (!scaLog_.activation().active())
    scaLog_ = serve(poa_.in(), scaOid_.in(), new ScaLog_i(store_, poa_));
}

CosLwLog::Log_ptr LogService::reference() const {
  // The reference is built from the id and the interface's repository id without looking at the
  // servant, so this works even while the face is destroyed. The unchecked narrow avoids a remote
  // type query, which would fail then.
  CORBA::Object_var obj = poa_->create_reference_with_id(oid_, CosLwLog::_tc_Log->id());
  return CosLwLog::Log::_unchecked_narrow(obj);
}

::LogService::Log_ptr LogService::scaReference() const {
  CORBA::Object_var obj = poa_->create_reference_with_id(scaOid_, ::LogService::_tc_Log->id());
  return ::LogService::Log::_unchecked_narrow(obj);
}

bool LogService::destroyed() const { return !log_.activation().active(); }

void LogService::reset() {
  store_->reset();
  activateFaces();
}

}  // namespace simradio
