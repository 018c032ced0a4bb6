#include "DomainManager/TestDomainManager.h"

#include "Core.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "wf/Utils/ZelUtils.h"

TestDomainManager::TestDomainManager() { DomainManagerStatusTable::family.registerRows(); }

TestDomainManager::~TestDomainManager() = default;

uint32_t TestDomainManager::initializeDomainManager(CResultsString& results) {
  const uint32_t code = domainManager.initializeInterface(results);
  if (code == 0) setDomainManagerInterface(domainManager);
  return code;
}

uint32_t TestDomainManager::prepareLogService(
    const std::string& logName, const std::string& logAdminName, const std::string& logProducerName,
    const std::string& logConsumerName, unsigned long logServiceDelay, CResultsString& results) {
  results << CLogMsg::INF << "Attempting to get the Log Service Interface\n";
  uint32_t code =
      getLogInterface(logName, logAdminName, logProducerName, logConsumerName, logServiceDelay);
  if (code != 0) {
    results << CLogMsg::INF << "Log Service Interface not found.\n";
    return code;
  }
  results << CLogMsg::INF << "Found Log Service Interface.\n"
          << "Verify the Log Service is ready to use.\n";
  if ((code = initLogService(results)) != 0) return code;
  results << CLogMsg::INF << "Log Service is ready to use.\n";
  code = domainManager.addProducerLogLevel(kFailureAlarm, results);
  if (code == 0) code = domainManager.addProducerLogLevel(kAdministrativeEvent, results);
  return code;
}

uint32_t TestDomainManager::validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                                           const std::vector<std::string>& keywords,
                                                           CosLwLog::LogLevel level) {
  CResultsString results;
  results << CLogMsg::INF
          << "Using DomainManager's name registered in the NameService as the producerName for "
             "the Log Record.\n";
  const std::string expectedProducerName = domainManager.getDomainManagerName();
  results << CLogMsg::INF
          << "Using DomainManager's identifier attribute as the producerId for the Log Record.\n";
  std::string expectedProducerId;
  const uint32_t code = domainManager.identifier(expectedProducerId, results);
  results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0213",
                    code != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
  if (code != 0) return code;
  return validateLogRecordGeneric(startId, keywords, expectedProducerId, expectedProducerName,
                                  level, false, 0.0);
}

uint32_t TestDomainManager::validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                                           const std::string& keyword) {
  return validateDomainManagerLogRecord(startId, keyword, kAdministrativeEvent);
}

uint32_t TestDomainManager::validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                                           const std::string& keyword,
                                                           CosLwLog::LogLevel level) {
  return validateDomainManagerLogRecord(startId, std::vector<std::string>{keyword}, level);
}

uint32_t TestDomainManager::checkAttributeAccess(const LogServiceParameters& log,
                                                 const AttributeAccess& access,
                                                 CResultsString& results) {
  TestStatus status;
  TestStatus logStatus;
  if (status.push(initializeDomainManager(results)) != 0) {
    status.push(access.unresolved);
    return status.top();
  }
  CosLwLog::RecordId nextRecord = 0;
  const bool checkLog = startLogCheck(log, logStatus, nextRecord, results);
  results << CLogMsg::INF << access.accessMessage;
  access.readAndCheck(status, results);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, access.attributeRequirement,
                    0 == status ? CLogMsg::PASSED : CLogMsg::FAILED);
  if (0 == status && checkLog) {
    results << CLogMsg::INF << "Verify that an ADMINISTRATIVE_EVENT was logged.\n";
    logStatus.push(validateDomainManagerLogRecord(nextRecord, access.logKeyword));
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, access.logRequirement,
                      0 == logStatus ? CLogMsg::PASSED : CLogMsg::FAILED);
  }
  status += logStatus;
  return static_cast<uint32_t>(status.top());
}

bool TestDomainManager::startLogCheck(const LogServiceParameters& log, TestStatus& logStatus,
                                      CosLwLog::RecordId& nextRecord, CResultsString& results) {
  if (!log.present) return false;
  if (logStatus.push(prepareLogService(log.logName, log.logAdminName, log.logProducerName,
                                       log.logConsumerName, log.delay, results)) != 0)
    return false;
  return logStatus.push(findNextLogRecord(nextRecord, results)) == 0;
}

uint32_t TestDomainManager::runWithoutParameters(
    const char* className, const char* testName, char* params, CResultsString& results,
    const std::function<uint32_t(CResultsString&)>& body) {
  const std::string operation = std::string(className) + "::RunTest";
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  ZelUtils::printTestBanner("Start", testName, "1.1.0", "Nov, 2007", results);
  uint32_t code = 0;
  if (!checkParameterEnd(params)) {
    results << "Unexpected parameters in list\n";
    code = kCoreTooManyParameters;
  } else {
    code = body(results);
  }
  ZelUtils::printTestBanner("End", testName, "1.1.0", "Nov, 2007", results);
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return code;
}
