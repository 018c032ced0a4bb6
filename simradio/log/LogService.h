#pragma once
// Owns the radio's log: the record store and its two faces over it, the
// CosLwLog::Log servant and the SCA LogService::Log servant that the browser
// shows, each active under a fixed object id so that its reference (bound in
// naming, listed in the DMD) stays the same across a destroy and a reset.
#include <memory>
#include <string>

#include "CosLwLog.hh"
#include "LogService.hh"
#include "ServantLifetime.h"
#include "log/LogRecordStore.h"

namespace simradio {

class Log_i;
class OtherProducer;
class ScaLog_i;

class LogService {
 public:
  // Activates both faces in the child POA "SimRadioLog" of parent (made on
  // first use, with user ids and persistent references); the SCA face under
  // objectId + "-sca". recordsSettings: the log writes a record of its own each time a client
  // sets one of its settings.
  LogService(PortableServer::POA_ptr parent, const std::string& objectId = "Log",
             bool recordsSettings = false);
  ~LogService();
  LogService(const LogService&) = delete;
  LogService& operator=(const LogService&) = delete;

  CosLwLog::Log_ptr reference() const;
  ::LogService::Log_ptr scaReference() const;
  // The store that the radio's own producers write into (see LogWriter).
  std::shared_ptr<LogRecordStore> store() const { return store_; }
  // True after a client destroyed the CosLwLog face.
  bool destroyed() const;
  // Back to the start state: an empty log with default settings, each face
  // active again when a client destroyed it.
  void reset();

 private:
  // Activates each face that is not active (a client's destroy ends one).
  void activateFaces();

  std::shared_ptr<LogRecordStore> store_;
  const bool recordsSettings_;
  PortableServer::POA_var poa_;
  PortableServer::ObjectId_var oid_;
  PortableServer::ObjectId_var scaOid_;
  sca::ActiveServant<Log_i> log_;
  sca::ActiveServant<ScaLog_i> scaLog_;
  std::unique_ptr<OtherProducer> otherProducer_;
  std::unique_ptr<OtherProducer> slowOtherProducer_;
};

}  // namespace simradio
