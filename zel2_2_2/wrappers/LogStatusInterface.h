#pragma once
// What the three log-service wrappers share: the object and its initialisation, the delay before a
// query that reads, counts or measures records, and the CosLwLog::LogStatus queries. Each wrapper
// derives from it and makes public the queries its interface is used for.
//
// Every operation answers LogStatusTable::kNotInitialized without a line and without waiting while
// the wrapper is not initialised, writes its trace line at DBG, waits where it is delayed, and maps
// OBJECT_NOT_EXIST and TRANSIENT to the family's kObjectNotExist and kTransient.
#include <cstdint>

#include "CResultsString.h"
#include "CosLwLog.hh"
#include "wrappers/LogDelay.h"
#include "Utils/WrappedObject.h"
#include "Utils/WrapperFamily.h"

class TestStatus;

// The family constant of one log wrapper: the lines that name it, the rest shared.
WrapperFamily logWrapperFamily(const char* overwriting, const char* initialized);

template <class Interface>
class LogStatusInterface {
 public:
  using Var = typename Interface::_var_type;

  // Takes the reference over.
  uint32_t initializeInterface(Var log, CResultsString& results);
  void uninitialize(CResultsString results);
  // Needs no initialisation and makes no remote call.
  void setDelay(unsigned long seconds, TestStatus& status);
  // For a search of new records made through several calls (LogDelay::Search).
  LogDelay& delay() { return delay_; }

 protected:
  explicit LogStatusInterface(const WrapperFamily& family);

  uint32_t getMaxSize(CORBA::ULongLong& size, CResultsString& results);
  uint32_t getCurrentSize(CORBA::ULongLong& size, CResultsString& results);
  uint32_t getNumRecords(CORBA::ULongLong& count, CResultsString& results);
  uint32_t getLogFullAction(CosLwLog::LogFullAction& action, CResultsString& results);
  uint32_t getAvailabilityStatus(CosLwLog::AvailabilityStatus& status, CResultsString& results);
  uint32_t getAdministrativeState(CosLwLog::AdministrativeState& state, CResultsString& results);
  uint32_t getOperationalState(CosLwLog::OperationalState& state, CResultsString& results);

  WrappedObject<Interface> log_;
  LogDelay delay_;
};

extern template class LogStatusInterface<CosLwLog::LogAdministrator>;
extern template class LogStatusInterface<CosLwLog::LogConsumer>;
extern template class LogStatusInterface<CosLwLog::LogProducer>;
