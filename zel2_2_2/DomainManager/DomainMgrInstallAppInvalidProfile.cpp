// "DomainManager installApplication InvalidProfile": the radio must refuse, with InvalidProfile, to
// install an application whose SAD, SPD, SCD or PRF holds an element its DTD does not allow, and
// log a FAILURE_ALARM naming the profile and the element. The profiles come from the station's own
// file system, mounted at /kivoFileSystem in install mode.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/InstallationTest.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager installApplication InvalidProfile";
const char* const kMountPoint = "/kivoFileSystem";
const char* const kDirectory = "/Zel2_2_2/DomainManagerXML";
const char* const kCases[] = {"SAD", "SPD", "SCD", "PRF", "Finish"};

class DomainMgrInstallAppInvalidProfile : public InstallationTest {
 public:
  DomainMgrInstallAppInvalidProfile() : InstallationTest(kTestName, "1.0", "Oct, 2007", __FILE__) {}

  uint32_t domainMgrInstallAppInvalidProfile(bool logServicePresent, std::string logName,
                                             std::string logAdminName, std::string logProducerName,
                                             std::string logConsumerName,
                                             unsigned long logServiceDelay,
                                             CResultsString& results);
  // mark is called immediately before the installation; unanswered as in installAfterMark.
  uint32_t installInvalidProfile(const std::string& fileCase, const std::function<void()>& mark,
                                 bool& unanswered);
  uint32_t validateLogRecordForInvalidProfile(const std::string& fileCase,
                                              CosLwLog::RecordId& nextRecordId);
  static std::string buildInvalidInstallName(const std::string& fileCase);
  static std::string buildInvalidProfileName(const std::string& fileCase);
  static std::string buildInvalidElement(const std::string& fileCase);
  static uint32_t translateToFileSpecificError(uint32_t code, const std::string& fileCase);
  static void logFileType(const std::string& fileCase);

 protected:
  uint32_t body(const LogServiceParameters& p, CResultsString& results) override {
    return domainMgrInstallAppInvalidProfile(p.present, p.logName, p.logAdminName,
                                             p.logProducerName, p.logConsumerName, p.delay,
                                             results);
  }
};

uint32_t DomainMgrInstallAppInvalidProfile::domainMgrInstallAppInvalidProfile(
    bool logServicePresent, std::string logName, std::string logAdminName,
    std::string logProducerName, std::string logConsumerName, unsigned long logServiceDelay,
    CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  TestStatus T, L, G;
  CosLwLog::RecordId nextRecordId = 0;
  T.push(initializeDomainManager(results));
  bool mounted = false;
  // Without a log service the installations are still tried; only the log checks are left out.
  bool logChecks = false;
  if (T.top() == 0 && logServicePresent) {
    results << CLogMsg::DBG << "Find log service...\n";
    logChecks = L.push(prepareLogService(logName, logAdminName, logProducerName, logConsumerName,
                                         logServiceDelay, results)) == 0;
  }
  if (T.top() == 0) {
    results << CLogMsg::DBG << "Mount a Kivo FileSystem that contains all the application files.\n";
    mounted = T.push(createKivoFileSystem(true, results)) == 0;
  }
  if (mounted && T.push(setInstallAppMode(kivoFileSystem(), results)) == 0) {
    bool logChecked = false, unansweredCase = false;
    TestStatus refused;  // the cases that met the wrong answer
    VerdictBasis installations;  // every case's
    VerdictBasis logged;         // those of the cases whose records were looked for
    // Every case's reads of the log, each search's apart: a requirement rests on its own search.
    VerdictBasis ownReads, genericReads;
    for (const char* const* fileCase = kCases; std::string(*fileCase) != "Finish"; ++fileCase) {
      bool unanswered = false;
      const CommunicationWatch installing;
      const uint32_t code = installInvalidProfile(
          *fileCase,
          [&] {
            if (logChecks && L.top() == 0) L.push(findNextLogRecord(nextRecordId, results));
          },
          unanswered);
      const VerdictBasis installation = installationOf(installing.calls());
      installations.add(installation);
      if (code == 0 && logChecks && L.top() == 0) {
        logged.add(installation);
        results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
        CosLwLog::RecordId mark = nextRecordId;
        lastLogSearch_ = VerdictBasis();
        L.push(keptLogSearch(validateLogRecordForInvalidProfile(*fileCase, mark)));
        ownReads.add(lastLogSearch_);
        mark = nextRecordId;
        lastLogSearch_ = VerdictBasis();
        G.push(keptLogSearch(validateDomainManagerLogRecord(mark, "invalid Profile", kFailureAlarm)));
        genericReads.add(lastLogSearch_);
        logChecked = true;
      }
      if (code != 0 && !unanswered) refused.push(code);
      unansweredCase = unansweredCase || unanswered;
      T.push(code);
    }
    // An installation left unanswered judges nothing, unless another case was refused wrongly.
    if (refused.top() != 0 || !unansweredCase)
      reportPrimary(results, "OE0271", static_cast<uint32_t>(refused.top()), installations);
    // A log check that never ran gives no verdict: without a log service, and when no
    // installation raised InvalidProfile. Each rests on the refusals it looked for records of;
    // one whose case went unanswered may have been that case's, which shows nothing.
    if (logChecked && !unansweredCase) {
      lastLogSearch_ = ownReads;
      const bool otherProducerId =
          reportOtherProducerId(results, static_cast<uint32_t>(L.top()), logged);
      reportLogSearch(results, "OE0272", L.top(), logged);
      reportLogSearch(results, "OE0272-C058", L.top(), logged);
      lastLogSearch_ = genericReads;
      if (!otherProducerId) reportOtherProducerId(results, static_cast<uint32_t>(G.top()), logged);
      reportLogSearch(results, "OE0261", G.top(), logged);
    }
  }
  T += L;
  T += G;
  if (mounted) {
    results << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
    cleanupKivoFileSystem(true, results);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return T.top();
}

uint32_t DomainMgrInstallAppInvalidProfile::installInvalidProfile(const std::string& fileCase,
                                                                  const std::function<void()>& mark,
                                                                  bool& unanswered) {
  CResultsString results;
  const std::string fileName =
      std::string(kMountPoint) + kDirectory + buildInvalidInstallName(fileCase);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  logFileType(fileCase);
  results << CLogMsg::DBG << "Application's full path is " << fileName << "\n";
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  CallJudgement::Answer answer = CallJudgement::Answer::NotMade;
  const uint32_t status =
      installAfterMark(fileName, true, mark, errorNumber, message, answer, results);
  unanswered = answer == CallJudgement::Answer::Unanswered;
  if (unanswered) {
    // Made or not, the radio has not said: what it may hold is taken back.
    uninstallUnexpectedApplication(fileName, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }
  uint32_t result =
      PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidProfile, status, results);
  // Accepted, or refused otherwise than it must be: the radio may hold the application.
  if (result != 0) uninstallUnexpectedApplication(fileName, results);
  if (result != 0) result = translateToFileSpecificError(result, fileCase);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return result;
}

uint32_t DomainMgrInstallAppInvalidProfile::validateLogRecordForInvalidProfile(
    const std::string& fileCase, CosLwLog::RecordId& nextRecordId) {
  // The producerId is the identifier the first mark read: a read of it here would be a call to
  // the domain manager between the installation and its record.
  return validateDomainManagerLogRecord(
      nextRecordId,
      std::vector<std::string>{"installApplication::invalid Profile is",
                               buildInvalidProfileName(fileCase), buildInvalidElement(fileCase)},
      kFailureAlarm);
}

std::string DomainMgrInstallAppInvalidProfile::buildInvalidInstallName(
    const std::string& fileCase) {
  return std::string("/") + "kivoInvalid" + "Application" + fileCase + "Profile.sad.xml";
}

std::string DomainMgrInstallAppInvalidProfile::buildInvalidProfileName(
    const std::string& fileCase) {
  std::string lower = fileCase;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string("kivoInvalid") + "Application" + fileCase + "Profile." + lower + ".xml";
}

std::string DomainMgrInstallAppInvalidProfile::buildInvalidElement(const std::string& fileCase) {
  return "Invalid" + fileCase + "Element";
}

uint32_t DomainMgrInstallAppInvalidProfile::translateToFileSpecificError(
    uint32_t code, const std::string& fileCase) {
  const struct {
    const char* fileCase;
    uint32_t accepted;
    uint32_t otherException;
  } rows[] = {{"SAD", 0x40022, 0x40023},
              {"SPD", 0x40024, 0x40025},
              {"SCD", 0x40026, 0x40027},
              {"PRF", 0x40028, 0x40029}};
  for (const auto& row : rows)
    if (fileCase == row.fileCase)
      return code == kCoreNoExceptionThrown ? row.accepted : row.otherException;
  return code;
}

void DomainMgrInstallAppInvalidProfile::logFileType(const std::string& fileCase) {
  CResultsString results;
  if (fileCase == "PRF")
    results << CLogMsg::INF
            << "Installing an application that references a PRF file that contains invalid "
               "XML..\n";
  else if (fileCase == "SAD" || fileCase == "SPD" || fileCase == "SCD")
    results << CLogMsg::INF << "Installing an application that references a " << fileCase
            << " file that contains invalid XML...\n";
}

const TestRegistrar<DomainMgrInstallAppInvalidProfile> reg(kTestName, {"OE0271", "OE0261", "OE0272",
                                                                       "OE0272-C058"});

}  // namespace
