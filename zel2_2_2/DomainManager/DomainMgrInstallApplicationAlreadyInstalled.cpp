// "DomainManager installApplication ApplicationAlreadyInstalled": the station's valid test
// application installs; installing it again must raise ApplicationAlreadyInstalled and write a
// FAILURE_ALARM; then it is uninstalled. The SAD comes from the station's own file system, mounted
// at /kivoFileSystem in install mode.
#include <chrono>
#include <string>

#include "wrappers/ApplicationFactoryInterface.h"
#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/InstallationTest.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager installApplication ApplicationAlreadyInstalled";
const char* const kProfile =
    "/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml";
const uint32_t kSecondInstallAccepted = 0x40095;
const uint32_t kSecondInstallOtherException = 0x40096;

class DomainMgrInstallApplicationAlreadyInstalled : public InstallationTest {
 public:
  DomainMgrInstallApplicationAlreadyInstalled()
      : InstallationTest(kTestName, "1.0", "Apr 2008", __FILE__) {}

  uint32_t domainMgrInstallApplicationAlreadyInstalled(bool logServicePresent, std::string logName,
                                                       std::string logAdminName,
                                                       std::string logProducerName,
                                                       std::string logConsumerName,
                                                       unsigned long logServiceDelay,
                                                       CResultsString& results);

 protected:
  uint32_t body(const LogServiceParameters& p, CResultsString& results) override {
    return domainMgrInstallApplicationAlreadyInstalled(p.present, p.logName, p.logAdminName,
                                                       p.logProducerName, p.logConsumerName,
                                                       p.delay, results);
  }
};

uint32_t DomainMgrInstallApplicationAlreadyInstalled::domainMgrInstallApplicationAlreadyInstalled(
    bool logServicePresent, std::string logName, std::string logAdminName,
    std::string logProducerName, std::string logConsumerName, unsigned long logServiceDelay,
    CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  TestStatus T, L;
  CosLwLog::RecordId nextRecordId = 0;
  XMLUtilsInterface xml;
  std::string assemblyId, assemblyName;
  uint32_t first = 1;
  bool mounted = false;

  T.push(initializeDomainManager(results));
  if (T.top() == 0 && logServicePresent)
    L.push(
        getLogInterface(logName, logAdminName, logProducerName, logConsumerName, logServiceDelay));
  if (T.top() == 0) {
    results << CLogMsg::INF << "Mount a Kivo FileSystem containing the application files.\n";
    mounted = T.push(createKivoFileSystem(true, results)) == 0;
  }
  if (T.top() == 0) T.push(setInstallAppMode(kivoFileSystem(), results));
  if (T.top() == 0 && T.push(xml.getSoftwareAssemblyId(kProfile, assemblyId, results)) == 0)
    T.push(xml.getSoftwareAssemblyName(kProfile, assemblyName, results));
  // The factory of the SAD, looked at up to the delay until listed, or while still listed.
  ApplicationFactoryInterface found;
  bool byName = false;
  const auto lookForFactory = [&](bool untilListed, CResultsString& r) {
    return lookForInstalledFactory(kProfile, assemblyName, std::chrono::seconds(logServiceDelay),
                                   untilListed, found, byName, r);
  };
  // An installation whose answer never came, or that was answered with an exception, may have
  // been made: it is undone by the SAD's id.
  bool firstMade = false;
  // The first installation returned and its factory is listed.
  bool firstListed = false;
  if (T.top() == 0) {
    results << CLogMsg::INF
            << "First installation of the application with the profile:  " << kProfile << ".\n";
    const CommunicationWatch firstInstallation;
    first = domainManager.installApplication(kProfile, results, true);
    firstMade =
        CallJudgement::answerOf(first, firstInstallation) != CallJudgement::Answer::NotMade;
    // The installation's own call: the reads the install wrapper makes before it show nothing of it.
    VerdictBasis installed = installationOf(firstInstallation.calls());
    T.push(first);
    bool judged = !firstInstallation.unanswered();
    // The second installation is refused for the first one only once the domain lists it.
    if (first == 0) {
      const CommunicationWatch looking;
      const uint32_t listed = T.push(lookForFactory(true, results));
      installed.add(lookBasis(looking));
      if (listed == 0)
        confirmInstalledFactory(kProfile, assemblyName, byName, lookBasis(looking), found, results);
      if (listed == Codes::kApplicationFactoryNotFound)
        results << CLogMsg::ERR << "installApplication of " << kProfile
                << " returned, but the DomainManager lists no factory of it.\n";
      // A list that could not be read shows nothing of the installation.
      judged = listed == 0 || listed == Codes::kApplicationFactoryNotFound;
      firstListed = listed == 0;
    }
    if (judged)
      CallJudgement::report(results, "OE0259",
                            CallJudgement::verdictOf(T.top() == 0).restsOn(installed),
                            CLogMsg::SECONDARY_REQUIREMENT);
  }
  bool installedTwice = false;
  if (T.top() == 0) {
    if (logServicePresent && L.top() == 0) L.push(findNextLogRecord(nextRecordId, results));
    results << CLogMsg::INF << "\n"
            << "OE0722"
            << "\n"
            << "Second installation of the application with the profile:  " << kProfile << ".\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch secondInstallation;
    const uint32_t second =
        domainManager.installApplication(kProfile, errorNumber, message, results, false);
    const uint32_t r = PiloCommon::instance()->checkExpectedStatus(
        Codes::kApplicationAlreadyInstalled, second, results);
    if (secondInstallation.unanswered()) {
      // The radio's answer never came: OE0722 is not judged.
      T.push(second);
    } else if (r != 0) {
      installedTwice = r == kCoreNoExceptionThrown;
      T.push(installedTwice ? kSecondInstallAccepted : kSecondInstallOtherException);
      CallJudgement::report(results, "OE0722",
                            CallJudgement::Verdict::Failed.restsOn(secondInstallation));
    } else {
      CallJudgement::report(results, "OE0722",
                            CallJudgement::Verdict::Passed.restsOn(secondInstallation));
      if (logServicePresent && L.top() == 0) {
        results << CLogMsg::INF << "\n"
                << "OE0261"
                << "\n"
                << "Verify a FAILURE_ALARM was logged.\n";
        L.push(reportLogSearch(
            results, "OE0261",
            validateDomainManagerLogRecord(nextRecordId, "installApplication| install Application",
                                           kFailureAlarm),
            secondInstallation.calls()));
      }
    }
  }
  if (firstMade) {
    results << CLogMsg::INF << "Uninstall the application with Id " << assemblyId << ".\n";
    const CommunicationWatch uninstallation;
    const uint32_t uninstalled = domainManager.uninstallApplication(assemblyId, results);
    // The verdict is the uninstallation's own; a failure before it is no failure of it, nor is
    // the refusal of an installation that may never have been made or that the domain does not
    // list.
    if (firstListed) {
      T.push(uninstalled);
      // Judged by its answer and, once it returned, by the domain's list, unless the radio took
      // the second installation too and may list that one.
      CallJudgement::Verdict verdict =
          uninstallation.unanswered()
              ? CallJudgement::Verdict::None
              : CallJudgement::verdictOf(uninstalled == 0).restsOn(uninstallation);
      if (uninstalled == 0 && !installedTwice) {
        // Taken before the look: the watch goes on seeing its reads.
        VerdictBasis unlisted = uninstallation.calls();
        const CommunicationWatch looking;
        const uint32_t left = lookForFactory(false, results);
        unlisted.add(lookBasis(looking));
        if (left == 0) {
          results << CLogMsg::ERR << "uninstallApplication of " << assemblyId
                  << " returned, but the DomainManager still lists its factory.\n";
          T.push(Codes::kUninstalledFactoryListed);
          verdict = CallJudgement::Verdict::Failed.restsOn(unlisted);
          // Taken back all the same, unjudged.
          domainManager.uninstallApplication(assemblyId, results);
        } else if (left == Codes::kApplicationFactoryNotFound) {
          verdict = CallJudgement::Verdict::Passed.restsOn(unlisted);
        } else {
          // A list not read whole shows nothing of the factory gone.
          results << CLogMsg::WRN << "No verdict on the uninstallApplication of " << assemblyId
                  << ": the DomainManager's applicationFactories, read to see its factory gone, "
                     "could not be looked through.\n";
          verdict = CallJudgement::Verdict::None;
        }
      }
      CallJudgement::report(results, "OE0299", verdict, CLogMsg::SECONDARY_REQUIREMENT);
    }
    // A radio that took the second installation may hold the application twice.
    if (installedTwice && uninstalled == 0) domainManager.uninstallApplication(assemblyId, results);
  }
  T += L;
  if (mounted) {
    results << CLogMsg::INF << "Unmount the FileSystem.\n";
    cleanupKivoFileSystem(true, results);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return T.top();
}

const TestRegistrar<DomainMgrInstallApplicationAlreadyInstalled> reg(kTestName,
                                                                     {"OE0261", "OE0722"});

}  // namespace
