#include "support/TestAppFac.h"

#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/Wait.h"

namespace {

// The reads of the factory list that show whether the installed factory is listed. Each factory's
// profile and name, read to tell which one it is, are judged by their own requirements, and one
// that cannot be read is passed over for the other: neither shows the installation.
VerdictBasis factoryListReads(const CommunicationWatch& watch) {
  return watch.calls().without("_get_softwareProfile").without("_get_name");
}

}  // namespace

TestAppFac::TestAppFac() { ApplicationFactoryStatusTable::family.registerRows(); }

TestAppFac::~TestAppFac() = default;

std::string TestAppFac::sadPath(const std::string& sadFileName) {
  return std::string(kMountPoint) + kSadDirectory + sadFileName;
}

uint32_t TestAppFac::initializeDomainManager(CResultsString& results) {
  const uint32_t code = domainManager.initializeInterface(results);
  if (code == 0) setDomainManagerInterface(domainManager);
  return code;
}

uint32_t TestAppFac::verifySADProfilePath(const std::string& sadFileName, std::string& sadName,
                                          std::string& sadId, ApplicationFactoryInterface& factory,
                                          CResultsString& results) {
  XMLUtilsInterface xml;
  const std::string path = sadPath(sadFileName);
  uint32_t status = createKivoFileSystem(true, kivoFileSystemServant, kivoFileSystem, results);
  if (status == 0) status = setInstallAppMode(kivoFileSystem, results);
  const bool mounted = status == 0;
  if (mounted) status = xml.getSoftwareAssemblyId(path, sadId, results);
  // The name only matters to the name test, which judges it itself; the others find the factory by
  // its profile alone without it.
  if (mounted && testStatus == 0) {
    testStatus = xml.getSoftwareAssemblyName(path, sadName, results);
    if (testStatus != 0)
      results << CLogMsg::WRN << "Could not read the SoftwareAssembly name of " << path
              << "; the ApplicationFactory is looked for by its profile only.\n";
  }
  installedSadPath_ = path;
  installedSadName_ = sadName;

  results << CLogMsg::INF << "Verifying that the profile filename: " << sadFileName
          << " is the absolute pathname of the application SAD...\n";
  const bool absolute = !sadFileName.empty() && sadFileName[0] == '/';
  if (absolute)
    results << CLogMsg::INF << "The profile filename: " << sadFileName
            << " is the absolute pathname of the SAD.\n";
  else
    results << CLogMsg::ERR << "The profile filename: " << sadFileName
            << "is NOT the absolute pathname of the SAD.\n";

  // Only an installation that was tried is judged: a station that cannot mount its file system
  // or read its own SAD says nothing of the radio.
  if (status != 0) return status;
  results << CLogMsg::INF << "Install the " << sadFileName << " application.\n";
  domainManagerInterface().uninstallIfInstalledById(sadId, results);
  const CommunicationWatch installWatch;
  status = domainManagerInterface().installApplication(path, results, false);
  installAnswer_ = CallJudgement::answerOf(status, installWatch);
  installMayStand_ = status != 0 && CallJudgement::mayHaveRun(status, installWatch);
  judgeProfileName(absolute, status, installWatch, results);
  // A radio that left the installation unanswered has shown nothing of it.
  if (!CallJudgement::answered(installAnswer_)) return status;
  // The installation is judged by what the radio answered and by the factory it then lists.
  VerdictBasis installed = installWatch.calls();
  if (status == 0) {
    results << CLogMsg::INF << "Find the " << sadFileName
            << " in the applicationFactories sequence.\n";
    const CommunicationWatch findWatch;
    status = waitForInstalledFactory(true, factory, results);
    if (status != 0 && findWatch.unanswered()) return status;
    installed.add(factoryListReads(findWatch));
  }
  CallJudgement::report(results, "OE0259",
                        CallJudgement::verdictOf(status == 0).restsOn(installed));
  return status;
}

uint32_t TestAppFac::findInstalledFactory(ApplicationFactoryInterface& factory,
                                          CResultsString& results) {
  const uint32_t byProfile =
      domainManagerInterface().findApplicationFactoryByProfile(installedSadPath_, factory, results);
  if (byProfile != DomainManagerStatusTable::kApplicationFactoryNotFound ||
      installedSadName_.empty())
    return byProfile;
  results << CLogMsg::INF << "Find the ApplicationFactory by its name instead.\n";
  return domainManagerInterface().findApplicationFactory(installedSadName_, factory, results);
}

uint32_t TestAppFac::waitForInstalledFactory(bool listed, ApplicationFactoryInterface& factory,
                                             CResultsString& results) {
  uint32_t code = 0;
  Wait::until(factoryListDelay, [&] {
    code = findInstalledFactory(factory, results);
    if (code == DomainManagerStatusTable::kApplicationFactoryNotFound) return !listed;
    return code != 0 || listed;
  });
  return code;
}

void TestAppFac::judgeProfileName(bool absolute, uint32_t installed,
                                  const CommunicationWatch& watch, CResultsString& results) {
  // A name the station got wrong says nothing of the radio.
  if (!absolute) return;
  using CallJudgement::Verdict;
  Verdict verdict = Verdict::None;
  if (installed == 0) verdict = Verdict::Passed.restsOn(watch);
  // An absolute name taken for an invalid one; any other refusal is about the profile.
  else if (installed == DomainManagerStatusTable::kInvalidFileName &&
           CallJudgement::answerOf(installed, watch) == CallJudgement::Answer::Raised)
    verdict = Verdict::Failed.restsOn(watch);
  CallJudgement::report(results, "OE0259-C052", verdict);
}

uint32_t TestAppFac::uninstallAndVerify(const std::string& sadId, CResultsString& results) {
  results << CLogMsg::INF << "Uninstalling the application with a SAD Id of " << sadId << ".\n";
  // The uninstallation is judged by the factory list that follows it.
  const CommunicationWatch uninstalling;
  uint32_t status = domainManagerInterface().uninstallApplication(sadId, results);
  const VerdictBasis uninstall = uninstalling.calls();
  if (status != 0) {
    results << CLogMsg::WRN << "Unable to uninstall application.\n";
    // The radio refusing to uninstall what it installed fails the uninstallation.
    if (installAnswer_ == CallJudgement::Answer::Returned)
      CallJudgement::report(results, "OE0299",
                            CallJudgement::returnVerdict(status, uninstalling, results));
  } else {
    results << CLogMsg::INF << "Verify the ApplicationFactory is no longer in the "
            << "ApplicationFactories sequence...\n";
    ApplicationFactoryInterface factory;
    const CommunicationWatch looking;
    const uint32_t found = waitForInstalledFactory(false, factory, results);
    VerdictBasis judged = uninstall;
    judged.add(factoryListReads(looking));
    if (found == DomainManagerStatusTable::kApplicationFactoryNotFound) {
      results << CLogMsg::INF << "The ApplicationFactory was not found as expected.\n";
      CallJudgement::report(results, "OE0299", CallJudgement::Verdict::Passed.restsOn(judged));
    } else if (found == 0) {
      results << CLogMsg::ERR << "ApplicationFactory for SAD Id: " << sadId
              << " still exists in the ApplicationFactories sequence.\n";
      CallJudgement::report(results, "OE0299", CallJudgement::Verdict::Failed.restsOn(judged));
      status = DomainManagerStatusTable::kFactoryNotRemoved;
    } else {
      // The list could not be read: nothing is judged.
      results << CLogMsg::ERR << "Unable to verify if ApplicationFactory for SAD Id: " << sadId
              << " still exists in the ApplicationFactories sequence.\n";
      status = found;
    }
  }
  cleanupKivoFileSystem(true, kivoFileSystemServant, kivoFileSystem, results);
  return status;
}

uint32_t TestAppFac::readFactoryProducer(Producer& producer, const std::string& sadId,
                                         CResultsString& results) {
  results << CLogMsg::INF
          << "Using ApplicationFactory's name attribute as producerName for the LogRecord.\n";
  if (const uint32_t code = applicationFactory.name(producer.name, results)) return code;
  // The factory's identifier is to be the id of the SAD the station installed, which the station
  // knows on its own: a wrong identifier attribute is the attribute's fault, not its records'.
  results << CLogMsg::INF << "Using the id of the installed SAD, " << sadId
          << ", as producerId for the LogRecord.\n";
  producer.identifier = sadId;
  return 0;
}

void TestAppFac::releaseMade(ApplicationInterface& application, CResultsString& results) {
  const CF::Application_var made = application.getApplication();
  if (CORBA::is_nil(made)) return;
  if (application.releaseObject(results) == 0) return;
  results << CLogMsg::WRN << "The application this test created could not be released "
          << "(releaseObject); it may still run.\n";
}

uint32_t TestAppFac::putBackInstallation(const std::string& sadId, CResultsString& results) {
  uint32_t status = 0;
  if (installAnswer_ == CallJudgement::Answer::Returned ||
      installAnswer_ == CallJudgement::Answer::Unanswered) {
    results << CLogMsg::INF << "Uninstalling the application with a SAD Id of " << sadId << ".\n";
    status = domainManagerInterface().uninstallApplication(sadId, results);
    if (status != 0) results << CLogMsg::WRN << "Unable to uninstall application.\n";
    installAnswer_ = CallJudgement::Answer::NotMade;
  } else if (installMayStand_) {
    // Refused after it may have been made: whatever it installed goes too, if it is there.
    domainManagerInterface().uninstallIfInstalledById(sadId, results);
  }
  installMayStand_ = false;
  const uint32_t unmounted =
      cleanupKivoFileSystem(true, kivoFileSystemServant, kivoFileSystem, results);
  return status != 0 ? status : unmounted;
}

uint32_t TestAppFac::runInBanners(const std::string& className, const std::string& testName,
                                  const char* date, CResultsString& results,
                                  const std::function<uint32_t(CResultsString&)>& body) {
  const std::string operation = className + "::RunTest";
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  ZelUtils::printTestBanner("Start", testName, "1.0.0", date, results);
  const uint32_t status = body(results);
  ZelUtils::printTestBanner("End", testName, "1.0.0", date, results);
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return status;
}

uint32_t TestAppFac::runWithoutParameters(const std::string& className, const std::string& testName,
                                          const char* date, char* params, CResultsString& results,
                                          const std::function<uint32_t(CResultsString&)>& body,
                                          const char* extraMessage) {
  return runInBanners(className, testName, date, results, [&](CResultsString& r) {
    if (checkParameterEnd(params)) return body(r);
    if (extraMessage)
      r << CLogMsg::ERR << extraMessage;
    else
      LogErrorMessage(kCoreTooManyParameters, r);
    return kCoreTooManyParameters;
  });
}
