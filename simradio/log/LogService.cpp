#include "log/LogService.h"

#include <chrono>
#include <thread>

#include "log/Log_i.h"
#include "log/ScaLog_i.h"

namespace simradio {

namespace {

PortableServer::POA_ptr logPoa(PortableServer::POA_ptr parent) {
  const char* name = "SimRadioLog";
  try {
    return parent->find_POA(name, false);
  } catch (const PortableServer::POA::AdapterNonExistent&) {
  }
  CORBA::PolicyList policies;
  policies.length(2);
  policies[0] = parent->create_id_assignment_policy(PortableServer::USER_ID);
  policies[1] = parent->create_lifespan_policy(PortableServer::PERSISTENT);
  PortableServer::POAManager_var manager = parent->the_POAManager();
  PortableServer::POA_ptr poa = parent->create_POA(name, manager, policies);
  for (CORBA::ULong i = 0; i < policies.length(); ++i) policies[i]->destroy();
  return poa;
}

}  // namespace

LogService::LogService(PortableServer::POA_ptr parent, const std::string& objectId)
    : store_(std::make_shared<LogRecordStore>()),
      poa_(logPoa(parent)),
      oid_(PortableServer::string_to_ObjectId(objectId.c_str())),
      scaOid_(PortableServer::string_to_ObjectId((objectId + "-sca").c_str())) {
  activate(oid_, PortableServer::Servant_var<Log_i>(new Log_i(store_, poa_)));
  activate(scaOid_, PortableServer::Servant_var<ScaLog_i>(new ScaLog_i(store_, poa_)));
}

LogService::~LogService() {
  for (const PortableServer::ObjectId* oid : {&oid_.in(), &scaOid_.in()}) {
    try {
      poa_->deactivate_object(*oid);
    } catch (const CORBA::Exception&) {
      // Already destroyed by a client, or the ORB is shutting down.
    }
  }
}

void LogService::activate(const PortableServer::ObjectId& oid, PortableServer::Servant servant) {
  // A destroy that a client just made completes only when its own call has
  // returned; wait briefly for the id to become free.
  for (int attempt = 0;; ++attempt) {
    try {
      poa_->activate_object_with_id(oid, servant);
      return;
    } catch (const PortableServer::POA::ObjectAlreadyActive&) {
      if (attempt == 200) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
}

CosLwLog::Log_ptr LogService::reference() const {
  CORBA::Object_var obj = poa_->create_reference_with_id(oid_, CosLwLog::_tc_Log->id());
  return CosLwLog::Log::_unchecked_narrow(obj);
}

::LogService::Log_ptr LogService::scaReference() const {
  CORBA::Object_var obj = poa_->create_reference_with_id(scaOid_, ::LogService::_tc_Log->id());
  return ::LogService::Log::_unchecked_narrow(obj);
}

bool LogService::active(const PortableServer::ObjectId& oid) const {
  try {
    PortableServer::Servant servant = poa_->id_to_servant(oid);
    servant->_remove_ref();
    return true;
  } catch (const PortableServer::POA::ObjectNotActive&) {
    return false;
  }
}

bool LogService::destroyed() const { return !active(oid_); }

void LogService::reset() {
  store_->reset();
  if (!active(oid_)) activate(oid_, PortableServer::Servant_var<Log_i>(new Log_i(store_, poa_)));
  if (!active(scaOid_))
    activate(scaOid_, PortableServer::Servant_var<ScaLog_i>(new ScaLog_i(store_, poa_)));
}

}  // namespace simradio
