// "DomainManager installApplication InvalidFileName": the radio must refuse, with InvalidFileName,
// to install an application whose SAD is missing, whose profiles reference a missing SPD, PRF,
// SCD, DTD or code file, or whose profile name is no absolute path; log a FAILURE_ALARM naming the
// missing file; and raise an exception whose error number is a CF::ErrorNumberType. The profiles
// come from the station's own file system, mounted at /kivoFileSystem in install mode.
//
// Without a log service, or with one that cannot be found, the cases still run; only the log
// checks are left out. An installation the radio leaves unanswered judges nothing, and what the
// radio may have installed all the same is taken back.
#include <functional>
#include <string>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/InstallationTest.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager installApplication InvalidFileName";
const char* const kMountPoint = "/kivoFileSystem";
const char* const kDirectory = "/Zel2_2_2/DomainManagerXML";
const char* const kValidSad = "/kivoValidApplicationVax.sad.xml";
const char* const kNonAbsolute1 = "Non-Absolute Path 1";
const char* const kNonAbsolute2 = "Non-Absolute Path 2";
const char* const kCases[] = {"SAD",  "SPD",         "PRF",         "SCD",   "DTD",
                              "CODE", kNonAbsolute1, kNonAbsolute2, "Finish"};

bool nonAbsolute(const std::string& fileCase) {
  return fileCase == kNonAbsolute1 || fileCase == kNonAbsolute2;
}

class DomainMgrInstallAppInvalidFileName : public InstallationTest {
 public:
  DomainMgrInstallAppInvalidFileName()
      : InstallationTest(kTestName, "1.1.0", "Nov, 2007", __FILE__) {}

  uint32_t domainMgrInstallAppInvalidFileName(bool logServicePresent, std::string logName,
                                              std::string logAdminName, std::string logProducerName,
                                              std::string logConsumerName,
                                              unsigned long logServiceDelay,
                                              CResultsString& results);
  // mark is called immediately before the installation; unanswered tells that the radio left it
  // unanswered, and the code is then the wrapper's own.
  uint32_t installInvalidFileName(const std::string& fileCase, CF::ErrorNumberType& errorNumber,
                                  std::string& message, const std::function<void()>& mark,
                                  bool& unanswered);
  uint32_t validateLogRecordForInvalidFileName(const std::string& fileCase,
                                               CosLwLog::RecordId& nextRecordId,
                                               CResultsString& results);
  static std::string buildInvalidInstallName(const std::string& fileCase);
  static std::string buildMissingFileName(const std::string& fileCase);
  static uint32_t translateToFileSpecificError(uint32_t code, const std::string& fileCase);
  static void logFileType(const std::string& fileCase);

 protected:
  uint32_t body(const LogServiceParameters& p, CResultsString& results) override {
    return domainMgrInstallAppInvalidFileName(p.present, p.logName, p.logAdminName,
                                              p.logProducerName, p.logConsumerName, p.delay,
                                              results);
  }
};

uint32_t DomainMgrInstallAppInvalidFileName::domainMgrInstallAppInvalidFileName(
    bool logServicePresent, std::string logName, std::string logAdminName,
    std::string logProducerName, std::string logConsumerName, unsigned long logServiceDelay,
    CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  TestStatus T, L, G, E;
  CosLwLog::RecordId nextRecordId = 0;
  PosixErrorUtils posix;

  T.push(initializeDomainManager(results));
  bool logChecks = false;
  bool mounted = false;
  if (T.top() == 0 && logServicePresent) {
    results << CLogMsg::INF << "Initializing the log interface...\n";
    L.push(prepareLogService(logName, logAdminName, logProducerName, logConsumerName,
                             logServiceDelay, results));
    logChecks = L.top() == 0;
  }
  if (T.top() == 0) {
    results << CLogMsg::INF << "Mount the Kivo FileSystem containing the application files.\n";
    mounted = T.push(createKivoFileSystem(true, results)) == 0;
  }
  if (mounted && T.push(setInstallAppMode(kivoFileSystem(), results)) == 0) {
    bool logChecked = false, numberChecked = false, unansweredCase = false;
    // Each requirement is judged on its own cases: every case on OE0269 and OE0259, the profile
    // names that are no path on OE0259-C052 too.
    RequirementVerdict refusedAsFile, refusedAsPath;
    VerdictBasis refusals;  // every case's installation
    // Every case's reads of the log, each search's apart: a requirement rests on its own search.
    VerdictBasis ownReads, genericReads;
    for (const char* const* fileCase = kCases; std::string(*fileCase) != "Finish"; ++fileCase) {
      results << CLogMsg::INF << "\n"
              << "**** Test using invalid " << *fileCase << " file. ****\n";
      CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
      std::string message;
      bool unanswered = false;
      const CommunicationWatch installing;
      const uint32_t code = installInvalidFileName(
          *fileCase, errorNumber, message,
          [&] {
            if (logChecks && L.top() == 0) L.push(findNextLogRecord(nextRecordId, results));
          },
          unanswered);
      const VerdictBasis installation = installationOf(installing.calls());
      const CallJudgement::Verdict verdict =
          (unanswered ? CallJudgement::Verdict::None : CallJudgement::verdictOf(code == 0))
              .restsOn(installation);
      refusals.add(installation);
      refusedAsFile.judged(verdict);
      if (nonAbsolute(*fileCase)) refusedAsPath.judged(verdict);
      if (code == 0) {
        if (logChecks && L.top() == 0) {
          results << CLogMsg::INF << "\n"
                  << "OE0270"
                  << "\n"
                  << "Verify a FAILURE_ALARM was logged.\n";
          CosLwLog::RecordId mark = nextRecordId;
          lastLogSearch_ = VerdictBasis();
          L.push(keptLogSearch(validateLogRecordForInvalidFileName(*fileCase, mark, results)));
          ownReads.add(lastLogSearch_);
          results << CLogMsg::INF << "\n"
                  << "OE0261"
                  << "\n"
                  << "Verify a generic FAILURE_ALARM was logged.\n";
          mark = nextRecordId;
          lastLogSearch_ = VerdictBasis();
          G.push(keptLogSearch(validateDomainManagerLogRecord(mark, "invalid file", kFailureAlarm)));
          genericReads.add(lastLogSearch_);
          logChecked = true;
        }
        if (E.top() == 0) {
          results << CLogMsg::INF << "\n"
                  << "OE0599"
                  << "\n"
                  << "Verify the exception returned a valid ErrorNumberType.\n";
          std::string name;
          if (E.push(posix.getErrorName(errorNumber, name)) == 0)
            results << CLogMsg::DBG << "InstallApplication's ErrorNumber was:  " << name << "\n";
          numberChecked = true;
        }
      }
      unansweredCase = unansweredCase || unanswered;
      T.push(code);
    }
    if (refusedAsFile.isFailed())
      results << CLogMsg::ERR << "InvalidFilename Exception failed to occur\n";
    else if (unansweredCase)
      results << CLogMsg::ERR << "The radio left an installation unanswered: the requirements "
              << "of its case get no verdict unless another case failed them.\n";
    refusedAsFile.report(results, "OE0269");
    refusedAsFile.report(results, "OE0259");
    refusedAsPath.report(results, "OE0259-C052");
    // The records and the error number are judged once every case was refused as it must be.
    if (T.top() == 0) {
      // The refusals that should have been logged, and the log's reads.
      if (logChecked) {
        lastLogSearch_ = ownReads;
        const bool otherProducerId =
            reportOtherProducerId(results, static_cast<uint32_t>(L.top()), refusals);
        reportLogSearch(results, "OE0270", L.top(), refusals);
        lastLogSearch_ = genericReads;
        if (!otherProducerId)
          reportOtherProducerId(results, static_cast<uint32_t>(G.top()), refusals);
        reportLogSearch(results, "OE0261", G.top(), refusals);
      }
      // The error numbers the refusals carried.
      if (numberChecked) reportPrimary(results, "OE0599", E.top(), refusals);
    }
  }
  // The histories join in a fixed order and the last code wins. The generic log check joins
  // them too: a FAILED OE0261 never leaves the status 0.
  T += L;
  T += G;
  T += E;
  const uint32_t status = T.top();
  if (mounted) {
    results << CLogMsg::INF << "Unmounting Kivo FileSystem.\n";
    cleanupKivoFileSystem(true, results);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t DomainMgrInstallAppInvalidFileName::installInvalidFileName(
    const std::string& fileCase, CF::ErrorNumberType& errorNumber, std::string& message,
    const std::function<void()>& mark, bool& unanswered) {
  CResultsString results;
  std::string fileName;
  if (fileCase == kNonAbsolute1)
    fileName = std::string(".") + kDirectory + kValidSad;
  else if (fileCase == kNonAbsolute2)
    fileName = (std::string(kDirectory) + kValidSad).substr(1);
  else
    fileName = std::string(kMountPoint) + kDirectory + buildInvalidInstallName(fileCase);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  logFileType(fileCase);
  results << CLogMsg::DBG << "Calling installApplication using " << fileName << "...\n";
  // The uninstall-first precaution reads the SAD by the name given, through the domain's
  // FileManager, which refuses a name that is no absolute path (a failed read of its own): it
  // runs for the file cases only.
  CallJudgement::Answer answer = CallJudgement::Answer::NotMade;
  const uint32_t status = installAfterMark(fileName, !nonAbsolute(fileCase), mark, errorNumber,
                                           message, answer, results);
  unanswered = answer == CallJudgement::Answer::Unanswered;
  results << CLogMsg::INF << "\n"
          << "OE0269"
          << " "
          << "OE0259"
          << " " << (nonAbsolute(fileCase) ? "OE0259-C052" : "") << "\n";
  if (unanswered) {
    // Made or not, the radio has not said: what it may hold is taken back.
    uninstallUnexpectedApplication(fileName, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }
  uint32_t result =
      PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidFileName, status, results);
  // Accepted, or refused otherwise than it must be: the radio may hold the application.
  if (result != 0) uninstallUnexpectedApplication(fileName, results);
  if (result != 0) result = translateToFileSpecificError(result, fileCase);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return result;
}

uint32_t DomainMgrInstallAppInvalidFileName::validateLogRecordForInvalidFileName(
    const std::string& fileCase, CosLwLog::RecordId& nextRecordId, CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  const std::string name = buildMissingFileName(fileCase);
  results << CLogMsg::DBG << "Expecting log record logData value to contain references "
          << "to installApplication operation and to file name " << name << ".\n";
  // The producerId is the identifier the first mark read: a read of it here would be a call to
  // the domain manager between the installation and its record.
  const uint32_t code = validateDomainManagerLogRecord(
      nextRecordId, std::vector<std::string>{"installApplication::invalid file is ", name},
      kFailureAlarm);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return code;
}

std::string DomainMgrInstallAppInvalidFileName::buildInvalidInstallName(
    const std::string& fileCase) {
  return std::string("/") + "kivoInvalid" + "Application" + fileCase + ".sad.xml";
}

std::string DomainMgrInstallAppInvalidFileName::buildMissingFileName(const std::string& fileCase) {
  if (nonAbsolute(fileCase)) {
    const std::string path = std::string(kDirectory) + kValidSad;
    return fileCase == kNonAbsolute1 ? "." + path : path.substr(1);
  }
  if (fileCase == "DTD") return "invalid.dtd";
  if (fileCase == "CODE")
    return std::string("kivoInvalid") + "Application" + fileCase + "." + "out";
  return std::string("kivoInvalid") + "Application" + fileCase + "." + fileCase + ".xml";
}

uint32_t DomainMgrInstallAppInvalidFileName::translateToFileSpecificError(
    uint32_t code, const std::string& fileCase) {
  const struct {
    const char* fileCase;
    uint32_t accepted;
    uint32_t otherException;
  } rows[] = {{"SAD", 0x40018, 0x40019}, {"SPD", 0x4001A, 0x4001B}, {"PRF", 0x4001C, 0x4001D},
              {"SCD", 0x4001E, 0x4001F}, {"DTD", 0x40020, 0x40021}, {"CODE", 0x40032, 0x40033}};
  for (const auto& row : rows)
    if (fileCase == row.fileCase)
      return code == kCoreNoExceptionThrown ? row.accepted : row.otherException;
  return code;
}

void DomainMgrInstallAppInvalidFileName::logFileType(const std::string& fileCase) {
  CResultsString results;
  results << CLogMsg::INF;
  if (fileCase == kNonAbsolute1)
    results << "Installing an application using SAD file that is "
            << "non-absolute (leading .).\n";
  else if (fileCase == kNonAbsolute2)
    results << "Installing an application using SAD file that is "
            << "non-absolute (no root directory).\n";
  else
    results << "Installing an application that references a missing "
            << (fileCase == "CODE" ? "Code" : fileCase) << " file.\n";
}

const TestRegistrar<DomainMgrInstallAppInvalidFileName> reg(kTestName,
                                                            {"OE0270", "OE0261", "OE0269", "OE0259",
                                                             "OE0259-C052", "OE0599"});

}  // namespace
