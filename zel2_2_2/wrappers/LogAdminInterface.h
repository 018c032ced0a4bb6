#pragma once
// Wrapper of the radio's CosLwLog::LogAdministrator: the log's settings and its state, clearing
// and destroying it.
#include <cstdint>

#include "wrappers/LogStatusInterface.h"

class LogAdminInterface : public LogStatusInterface<CosLwLog::LogAdministrator> {
 public:
  LogAdminInterface();

  // A duplicate of the held reference; the caller releases it.
  CosLwLog::LogAdministrator_ptr getLogAdministrator() const;

  // A size the log refuses is LogStatusTable::kInvalidParam.
  uint32_t setMaxSize(CORBA::ULongLong size, CResultsString& results);
  uint32_t setLogFullAction(CosLwLog::LogFullAction action, CResultsString& results);
  uint32_t setAdministrativeState(CosLwLog::AdministrativeState state, CResultsString& results);
  uint32_t clearLog(CResultsString& results);
  uint32_t destroy(CResultsString& results);

  using LogStatusInterface::getAdministrativeState;
  using LogStatusInterface::getAvailabilityStatus;  // delayed
  using LogStatusInterface::getCurrentSize;         // delayed
  using LogStatusInterface::getLogFullAction;
  using LogStatusInterface::getMaxSize;
};
