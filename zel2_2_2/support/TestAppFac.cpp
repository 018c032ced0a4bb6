#include "support/TestAppFac.h"

#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ListedEntries.h"
#include "Utils/RefusedStep.h"
#include "Utils/Wait.h"

namespace {

// The reads of the factory list that show whether the installed factory is listed. The identifier
// and name of several new factories, read only to tell them apart, are judged by their own
// requirements: neither shows the installation.
VerdictBasis factoryListReads(const CommunicationWatch& watch) {
  return watch.calls().without("_get_identifier").without("_get_name");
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
  // The name is what the name test and the factory's log records are judged against; the factory
  // itself is found without it.
  if (mounted && testStatus == 0) {
    testStatus = xml.getSoftwareAssemblyName(path, sadName, results);
    if (testStatus != 0)
      results << CLogMsg::WRN << "Could not read the SoftwareAssembly name of " << path
              << "; the ApplicationFactory's name is not judged against it.\n";
  }
  installedSadId_ = sadId;
  installedSadName_ = sadName;
  installedFactory_ = CF::ApplicationFactory::_nil();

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
  // What the installation adds is told from what the list held before it.
  results << CLogMsg::INF << "Read the ApplicationFactories sequence before the installation.\n";
  if (const uint32_t listed = readFactoryList(listedBeforeInstall_, results)) return listed;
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

uint32_t TestAppFac::readFactoryList(CF::DomainManager::ApplicationFactorySequence_var& factories,
                                     CResultsString& results) {
  const CommunicationWatch watch;
  const uint32_t status = domainManagerInterface().applicationFactories(factories.out(), results);
  // Read to tell the installed factory from the others, not knowing which others must be listed:
  // the read can fail the list, never pass it.
  CallJudgement::report(results, "OE0208",
                        ListedEntries::readVerdict(status, watch, factories,
                                                   "DomainManager's applicationFactories", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return status;
}

bool TestAppFac::listedBeforeInstall(CF::ApplicationFactory_ptr factory) const {
  if (listedBeforeInstall_.operator->() == nullptr) return false;
  const CF::DomainManager::ApplicationFactorySequence& before = listedBeforeInstall_.in();
  for (CORBA::ULong i = 0; i < before.length(); ++i)
    if (!CORBA::is_nil(before[i]) && factory->_is_equivalent(before[i])) return true;
  return false;
}

uint32_t TestAppFac::findInstalledFactory(ApplicationFactoryInterface& factory,
                                          CResultsString& results) {
  CF::DomainManager::ApplicationFactorySequence_var listed;
  if (const uint32_t code = readFactoryList(listed, results)) return code;
  const bool known = !CORBA::is_nil(installedFactory_);
  std::vector<CF::ApplicationFactory_var> matching;
  for (CORBA::ULong i = 0; i < listed->length(); ++i) {
    CF::ApplicationFactory_ptr entry = listed[i].in();
    if (CORBA::is_nil(entry)) continue;
    if (known ? entry->_is_equivalent(installedFactory_) : !listedBeforeInstall(entry))
      matching.push_back(CF::ApplicationFactory::_duplicate(entry));
  }
  results << CLogMsg::DBG << "The DomainManager lists " << listed->length()
          << " ApplicationFactories, " << matching.size()
          << (known ? " of them the one the installation added.\n"
                    : " of them not listed before the installation.\n");
  CF::ApplicationFactory_var found;
  if (matching.size() == 1 || (known && !matching.empty()))
    found = matching.front();
  else if (matching.size() > 1)
    found = amongSeveral(matching, results);
  if (CORBA::is_nil(found)) {
    factory.uninitialize(results);
    results << CLogMsg::INF
            << "The specified ApplicationFactory was not found in the DomainManager's sequence.\n";
    return DomainManagerStatusTable::kApplicationFactoryNotFound;
  }
  installedFactory_ = CF::ApplicationFactory::_duplicate(found.in());
  return factory.initializeInterface(found, results);
}

CF::ApplicationFactory_var TestAppFac::amongSeveral(
    const std::vector<CF::ApplicationFactory_var>& added, CResultsString& results) {
  results << CLogMsg::INF << "The installation is not the only one meanwhile: the factory is told "
          << "by the installed SAD's id " << installedSadId_ << ", else its name "
          << installedSadName_ << ".\n";
  for (const bool byIdentifier : {true, false}) {
    for (const CF::ApplicationFactory_var& candidate : added) {
      ApplicationFactoryInterface entry;
      if (entry.initializeInterface(candidate, results) != 0) continue;
      std::string value;
      const CommunicationWatch read;
      const uint32_t code =
          byIdentifier ? entry.identifier(value, results) : entry.name(value, results);
      CallJudgement::warnPassedOver(results, "A new ApplicationFactory",
                                    byIdentifier ? "identifier" : "name", code, read);
      if (code == 0 && value == (byIdentifier ? installedSadId_ : installedSadName_))
        return CF::ApplicationFactory::_duplicate(candidate.in());
    }
  }
  return CF::ApplicationFactory::_nil();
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
    // The radio refusing to uninstall what it installed fails the uninstallation; an installation
    // that listed no factory may have installed nothing to uninstall.
    if (installAnswer_ == CallJudgement::Answer::Returned && !CORBA::is_nil(installedFactory_))
      CallJudgement::report(results, "OE0299",
                            CallJudgement::returnVerdict(status, uninstalling, results));
  } else if (CORBA::is_nil(installedFactory_) && listedBeforeInstall_.operator->() == nullptr) {
    // Nothing tells the installed factory from the others: its going is not judged.
    results << CLogMsg::WRN << "The ApplicationFactories sequence was not read before the "
            << "installation: whether the factory of " << sadId << " has gone is not known.\n";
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

uint32_t TestAppFac::readFactoryProducer(Producer& producer, const std::string& sadName,
                                         const std::string& sadId, CResultsString& results) {
  // The factory's name and identifier are to be the name and id of the SAD the station installed,
  // which it knows on its own: a wrong attribute is the attribute's fault, not its records'.
  producer.name = sadName;
  producer.identifier = sadId;
  std::string name;
  const CommunicationWatch read;
  const uint32_t code = applicationFactory.name(name, results);
  CallJudgement::failRefusedStep(results, "OE0153", code, read);
  if (code != 0 && !CallJudgement::answered(code, read))
    results << CLogMsg::WRN << "The ApplicationFactory's name attribute was not answered; the "
            << "LogRecord is looked for under the installed SAD's name.\n";
  if (producer.name.empty()) {
    // The station could not read the SAD's name: the factory's own answer is all there is.
    producer.name = name;
  } else if (code == 0 && name != sadName) {
    results << CLogMsg::ERR << "The ApplicationFactory's name attribute is " << name
            << ", not the name of the SAD it was installed from, " << sadName << ".\n";
    CallJudgement::report(results, "OE0153", CallJudgement::Verdict::Failed.restsOn(read),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
  results << CLogMsg::INF << "Using " << producer.name << " as producerName and the id of the "
          << "installed SAD, " << sadId << ", as producerId for the LogRecord.\n";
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
