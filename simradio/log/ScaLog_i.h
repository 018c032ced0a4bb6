#pragma once
// The radio's SCA LogService::Log servant, the face of the log that the
// browser shows. It shares the LogRecordStore with the CosLwLog servant, so a
// record or a setting made through either face is seen through both.
#include <memory>

#include "LogService.hh"
#include "ServantLifetime.h"
#include "log/LogRecordStore.h"

namespace simradio {

class ScaLog_i : public POA_LogService::Log {
 public:
  ScaLog_i(std::shared_ptr<LogRecordStore> store, PortableServer::POA_ptr poa);
  void activated(const sca::Activation& self);

  PortableServer::POA_ptr _default_POA() override;

  CORBA::ULongLong getMaxSize() override;
  void setMaxSize(CORBA::ULongLong size) override;
  CORBA::ULongLong getCurrentSize() override;
  CORBA::ULongLong getNumRecords() override;
  ::LogService::Log::LogFullActionType getLogFullAction() override;
  void setLogFullAction(::LogService::Log::LogFullActionType action) override;
  ::LogService::Log::AvailabilityStatusType getAvailabilityStatus() override;
  ::LogService::Log::AdministrativeStateType getAdministrativeState() override;
  void setAdministrativeState(::LogService::Log::AdministrativeStateType state) override;
  ::LogService::Log::OperationalStateType getOperationalState() override;
  void writeRecords(const ::LogService::ProducerLogRecordSequence& records) override;
  ::LogService::Log::RecordIdType getRecordIdFromTime(
      const ::LogService::Log::LogTimeType& fromTime) override;
  ::LogService::Log::LogRecordSequence* retrieveById(::LogService::Log::RecordIdType& currentId,
                                                     CORBA::ULong howMany) override;
  void clearLog() override;
  // Deactivates this face only: the CosLwLog face and the records stay.
  void destroy() override;

 private:
  std::shared_ptr<LogRecordStore> store_;
  PortableServer::POA_var poa_;
  sca::Activation self_;  // what destroy ends
};

}  // namespace simradio
