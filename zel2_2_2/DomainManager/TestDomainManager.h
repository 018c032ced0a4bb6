#pragma once
// The base of every test of the radio's DomainManager: the domain manager as the test sees it, the
// log machinery that checks the records the domain manager writes, the installation and test
// device-manager operations, and the test's running status.
//
// A test calls initializeDomainManager first. A test that checks log records then calls
// prepareLogService (when the operator said the radio has a log service), takes the next record
// id with findNextLogRecord, acts on the domain manager and calls validateDomainManagerLogRecord.
#include <cstdint>
#include <string>
#include <vector>

#include "CResultsString.h"
#include "CosLwLog.hh"
#include "DomainManager/AppInstallUtilities.h"
#include "DomainManager/DomainManagerInterface.h"
#include "Log/NewLogBase.h"

class TestDomainManager : public NewLogBase, public AppInstallUtilities {
 public:
  // The six leading parameters of the tests that check the domain manager's log records.
  struct LogServiceParameters {
    bool present = false;
    std::string logName;
    std::string logAdminName;
    std::string logProducerName;
    std::string logConsumerName;
    unsigned long delay = 0;
  };

  TestDomainManager();
  ~TestDomainManager() override;

  // Resolves the domain manager under the name the naming-service test set (secondary
  // requirement OE0215) and hands it to the installation operations. 0, or the resolve's code,
  // such as 0x40004.
  uint32_t initializeDomainManager(CResultsString& results);

  // Finds and readies the log service, then has the domain manager log FAILURE_ALARM and
  // ADMINISTRATIVE_EVENT. Saves nothing: what it changed is the caller's to put back.
  uint32_t prepareLogService(const std::string& logName, const std::string& logAdminName,
                             const std::string& logProducerName, const std::string& logConsumerName,
                             unsigned long logServiceDelay, CResultsString& results);

  // Searches the records written since startId (which it advances) for one of the domain
  // manager's identifier, of that level, whose data holds every keyword. 0, 0x30022 (no record
  // since startId), 0x30021 (none matched), 0x30023 (its producerName empty), or the code of the
  // identifier read (OE0213 secondary). Its lines go to the log through results of its own.
  uint32_t validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                          const std::vector<std::string>& keywords,
                                          CosLwLog::LogLevel level);
  // One keyword, ADMINISTRATIVE_EVENT.
  uint32_t validateDomainManagerLogRecord(CosLwLog::RecordId& startId, const std::string& keyword);
  uint32_t validateDomainManagerLogRecord(CosLwLog::RecordId& startId, const std::string& keyword,
                                          CosLwLog::LogLevel level);

 protected:
  static constexpr CosLwLog::LogLevel kFailureAlarm = 2;
  static constexpr CosLwLog::LogLevel kAdministrativeEvent = 8;

  // Reads the log-service parameters in order, writing an ERR line for each that is missing.
  // 0x10009 when the LogConsumer name or the delay is missing (the delay is then not read); the
  // caller checks the parameter end itself.
  uint32_t readLogServiceParameters(char* params, LogServiceParameters& parameters,
                                    CResultsString& results);

  DomainManagerInterface domainManager;
  // The test's running status: the code of its first failing step, 0 while none failed.
  unsigned long status = 0;
};
