#pragma once
// Owns the radio's log: the record store and the Log servant over it, active
// under a fixed object id so that its reference (bound in naming, listed in
// the DMD) stays the same across a destroy and a reset.
#include <memory>
#include <string>

#include "CosLwLog.hh"
#include "log/LogRecordStore.h"

namespace simradio {

class Log_i;

class LogService {
public:
  // Activates the log in the child POA "SimRadioLog" of parent (made on first
  // use, with user ids and persistent references).
  LogService(PortableServer::POA_ptr parent, const std::string& objectId = "Log");
  ~LogService();
  LogService(const LogService&) = delete;
  LogService& operator=(const LogService&) = delete;

  CosLwLog::Log_ptr reference() const;
  // The store that the radio's own producers write into (see LogWriter).
  std::shared_ptr<LogRecordStore> store() const { return store_; }
  // True after a client destroyed the log.
  bool destroyed() const;
  // Back to the start state: an empty log with default settings, active again
  // when a client destroyed it.
  void reset();

private:
  void activate();

  std::shared_ptr<LogRecordStore> store_;
  PortableServer::POA_var poa_;
  PortableServer::ObjectId_var oid_;
};

}  // namespace simradio
