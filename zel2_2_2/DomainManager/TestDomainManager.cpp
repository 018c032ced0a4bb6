#include "DomainManager/TestDomainManager.h"

#include "Core.h"
#include "CoreStatusCodes.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "FileManager/FileManagerStatusTable.h"
#include "eventservice/EventChannelChecker.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = DomainManagerStatusTable;

}  // namespace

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

uint32_t TestDomainManager::findNextLogRecord(CosLwLog::RecordId& nextRecordId,
                                              CResultsString& results) {
  logProducerId_.clear();
  std::string identifier;
  const uint32_t code = domainManager.identifier(identifier, results);
  results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0213",
                    code != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
  if (code != 0) return code;
  logProducerId_ = identifier;
  return NewLogBase::findNextLogRecord(nextRecordId, results);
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
  std::string expectedProducerId = logProducerId_;
  if (expectedProducerId.empty()) {
    const uint32_t code = domainManager.identifier(expectedProducerId, results);
    results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0213",
                      code != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
    if (code != 0) return code;
  }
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
  const CommunicationWatch watch;
  access.readAndCheck(status, results);
  if (watch.unanswered()) {
    status += logStatus;
    return static_cast<uint32_t>(status.top());
  }
  reportPrimary(results, access.attributeRequirement, static_cast<uint32_t>(status.top()));
  if (0 == status && checkLog) {
    results << CLogMsg::INF << "Verify that an ADMINISTRATIVE_EVENT was logged.\n";
    reportLogSearch(results, access.logRequirement,
                    logStatus.push(validateDomainManagerLogRecord(nextRecord, access.logKeyword)));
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

void TestDomainManager::reportLogSearch(CResultsString& results, const char* requirement,
                                        uint32_t code) {
  if (searchMade(code)) reportPrimary(results, requirement, code);
}

void TestDomainManager::reportPrimary(CResultsString& results, const char* requirement,
                                      uint32_t code) {
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement,
                    code == 0 ? CLogMsg::PASSED : CLogMsg::FAILED);
}

uint32_t TestDomainManager::connectToODM(EventChannelChecker& checker,
                                         KivoEvent_PushConsumer_i* consumer,
                                         CResultsString& results,
                                         const std::function<void(CResultsString&)>& leftOver) {
  uint32_t code = checker.connectToODM(consumer, results);
  if (code != Codes::kAlreadyConnected) return code;
  if (leftOver) leftOver(results);
  // Its consumer is gone with the test that made it: this test's takes its place.
  checker.disconnectFromODM(results);
  return checker.connectToODM(consumer, results);
}

uint32_t TestDomainManager::compareMountedFileSystem(const std::string& mountPoint,
                                                     CF::FileSystem_ptr own,
                                                     CResultsString& results) {
  CF::FileSystem_var mounted;
  const uint32_t found = domainManager.findFileSystem(mountPoint, mounted, results);
  if (found == FileManagerStatusTable::kNoFileSystemFound) return Codes::kFileSystemNotMounted;
  if (found != 0) return found;
  try {
    if (!CORBA::is_nil(own) && !CORBA::is_nil(mounted) && own->_is_equivalent(mounted.in()))
      return 0;
  } catch (const CORBA::Exception& e) {
    // _is_equivalent may ask the objects themselves; one that does not answer tells nothing.
    results << CLogMsg::ERR << "Comparing the file systems raised " << e._name() << ".\n";
    if (CommunicationWatch::isUnanswered(e)) return kCoreSystemException;
  }
  return Codes::kOtherFileSystemAtMountPoint;
}
