#include "support/PseudoWaveformSetup.h"

#include <chrono>

#include "wrappers/ApplicationInterface.h"
#include "support/PseudoWaveform.h"
#include "support/ReleasedApplication.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "Core.h"
#include "support/AppInstallUtilities.h"
#include "support/MountLook.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RefusedStep.h"
#include "Utils/Wait.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

// The factory found by the profile of the SAD the station installed, once the search by the SAD's
// name passed it over: it is to answer that name, which the station knows on its own. Another
// name fails its attribute (OE0153, secondary); the right one now leaves unknown which read of the
// search answered otherwise, and a line says so.
void judgeNameOfInstalled(ApplicationFactoryInterface& factory, CResultsString& results) {
  std::string name;
  const CommunicationWatch read;
  const uint32_t code = factory.name(name, results);
  if (code != 0) {
    CallJudgement::failRefusedStep(results, "OE0153", code, read);
    CallJudgement::warnPassedOver(results, "The ApplicationFactory of the PseudoWaveform's SAD",
                                  "name", code, read);
    return;
  }
  if (name == pseudo_waveform::kFactoryName) {
    results << CLogMsg::WRN << "The ApplicationFactory of the PseudoWaveform's SAD answers its "
            << "name " << name << " now, which the search by name did not find: a name read of "
            << "the search answered otherwise.\n";
    return;
  }
  results << CLogMsg::ERR << "The ApplicationFactory installed from "
          << PseudoWaveformSetup::profile() << " answers the name " << name << ", not "
          << pseudo_waveform::kFactoryName << ", its SAD's name.\n";
  CallJudgement::report(results, "OE0153", CallJudgement::Verdict::Failed.restsOn(read),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

}  // namespace

std::string PseudoWaveformSetup::profile() {
  return std::string(AppInstallUtilities::kMountPoint) + pseudo_waveform::kSadDirectory + "/" +
         pseudo_waveform::kSadFile;
}

CF::Properties PseudoWaveformSetup::initialConfiguration() {
  CF::Properties configuration;
  configuration.length(1);
  configuration[0].id = pseudo_waveform::kWriteOnly;
  configuration[0].value <<= static_cast<CORBA::ULong>(pseudo_waveform::kWriteOnlyAtCreate);
  return configuration;
}

uint32_t PseudoWaveformSetup::releaseRunning(DomainManagerInterface& domainManager,
                                             ApplicationInterface& application,
                                             uint32_t stillRunning, CResultsString& results,
                                             bool* noneRunning, ListSeen* listed) {
  results << CLogMsg::INF << "Verify that the PseudoWaveform is not already created\n";
  // "Not found" shows that none runs only when every call of the search was answered as asked:
  // the search passes over an application whose name it could not read.
  const auto shownNone = [&](uint32_t found, const CommunicationWatch& watch) {
    if (listed) listed->basis = watch.calls();
    if (noneRunning)
      *noneRunning = found == DomainManagerStatusTable::kApplicationNotFound &&
                     !watch.unanswered() && !watch.raised() && !watch.refusedOnReceipt();
    // The search passed over what it could not read: the operator learns that it proves nothing.
    if (found != 0 && watch.unanswered())
      results << CLogMsg::WRN << "A call of the search of the DomainManager's applications for "
              << "a running PseudoWaveform did not come back with an answer: whether one runs is "
              << "not known.\n";
    return found != 0;
  };
  const CommunicationWatch first;
  if (shownNone(domainManager.findApplication(pseudo_waveform::kApplicationName, application,
                                              results, listed ? &listed->entries : nullptr),
                first))
    return 0;
  results << CLogMsg::INF
          << "PseudoWaveform has already been created attempting to release waveform." << endl;
  const CF::Application_var released = application.getApplication();
  const CommunicationWatch releasing;
  CallJudgement::warnCleanUpFailed(results, "The releaseObject of the PseudoWaveform found running",
                                   application.releaseObject(results), releasing);
  results << CLogMsg::INF << "Delaying 10 seconds to ensure PseudoWaveform has had time to release."
          << endl;
  // Over as soon as the application's object is gone and the domain no longer lists it; the looks
  // judge nothing (a name read of an entry the domain has yet to drop would). The one judged
  // search follows, as after the whole 10 seconds. A look the radio refused or left unanswered is
  // named on a line, as no verdict rests on it.
  const CF::DomainManager_var domain = domainManager.getDomainManager();
  ReleasedApplication::Looks looks;
  Wait::until(std::chrono::seconds(10), [&] {
    return looks.look("released application's _non_existent", [&] {
      return ReleasedApplication::objectGone(released.in());
    }) && !looks.look("domain's applications", [&] {
      return ReleasedApplication::listed(domain.in(), released.in());
    });
  });
  looks.warn(results, "the search after it judges its own calls");
  ApplicationInterface stillThere;
  const CommunicationWatch again;
  if (shownNone(domainManager.findApplication(pseudo_waveform::kApplicationName, stillThere,
                                              results, listed ? &listed->entries : nullptr),
                again))
    return 0;
  results << CLogMsg::ERR
          << "The PseudoWaveform is already created. The PseudoWaveform that is currently running "
             "needs to be stopped before this test can run.";
  return stillRunning;
}

uint32_t PseudoWaveformSetup::install(DomainManagerInterface& domainManager, bool& installed,
                                      CResultsString& results) {
  results << CLogMsg::INF << "Determining if the PseudoWaveform ApplicationFactory already exist\n";
  ApplicationFactoryInterface existing;
  const CommunicationWatch looking;
  const uint32_t found =
      domainManager.findApplicationFactory(pseudo_waveform::kFactoryName, existing, results);
  if (found != 0 && looking.unanswered())
    results << CLogMsg::WRN << "A call of the search of the DomainManager's applicationFactories "
            << "for the PseudoWaveform's did not come back with an answer: it is installed as if "
            << "none were there.\n";
  if (found == 0) {
    results << CLogMsg::WRN << "PseudoWaveform already installed on the Core Framework.\n"
            << "Proceeding to create Pseudo Waveform with the existing ApplicationFactory.\n";
    return 0;
  }
  const std::string sad = profile();
  results << CLogMsg::INF << "Installing waveform with the profile:  " << sad << ".\n";
  domainManager.uninstallIfInstalled(sad, results);
  const CommunicationWatch watch;
  const uint32_t code = domainManager.installApplication(sad, results, false);
  CallJudgement::Verdict verdict = CallJudgement::returnVerdict(code, watch, results);
  // A profile below a mount the FileManager lost meanwhile cannot be read by any installation.
  if (verdict == CallJudgement::Verdict::Failed &&
      MountLook::goneBeforeStep(domainManager, AppInstallUtilities::kMountPoint, "OE0259",
                                results))
    verdict = CallJudgement::Verdict::None;
  CallJudgement::report(results, "OE0259", verdict, CLogMsg::SECONDARY_REQUIREMENT);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to install the PseudoWaveform.\n";
    return code;
  }
  installed = true;
  return 0;
}

uint32_t PseudoWaveformSetup::findFactory(DomainManagerInterface& domainManager,
                                          ApplicationFactoryInterface& factory,
                                          CResultsString& results) {
  // An installation may show in the list a moment after it returned: looked at again up to the
  // domain's list delay while neither finds it. The name goes first: another factory may answer
  // this SAD as its profile, while the name is the SAD's own, which the station knows.
  uint32_t code = 0;
  bool byProfile = false;
  Wait::until(DomainManagerInterface::kListDelay, [&] {
    code = domainManager.findApplicationFactory(pseudo_waveform::kFactoryName, factory, results);
    byProfile = code == DomainManagerStatusTable::kApplicationFactoryNotFound;
    if (byProfile) {
      results << CLogMsg::INF << "Find the ApplicationFactory by its profile instead.\n";
      code = domainManager.findApplicationFactoryByProfile(profile(), factory, results);
    }
    return code != DomainManagerStatusTable::kApplicationFactoryNotFound;
  });
  if (code == 0 && byProfile) judgeNameOfInstalled(factory, results);
  return code;
}


uint32_t PseudoWaveformSetup::uninstall(DomainManagerInterface& domainManager,
                                        CResultsString& results) {
  const uint32_t code = domainManager.uninstallApplication(pseudo_waveform::kFactoryId, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << "Failure occured while cleaning up and removing ApplicationFactory "
          << pseudo_waveform::kFactoryName << "\n";
  return code;
}

uint32_t PseudoWaveformSetup::createdFrom(DomainManagerInterface& domainManager, std::string& sad,
                                        CResultsString& results) {
  sad = PseudoWaveformSetup::profile();
  ApplicationFactoryInterface factory;
  const uint32_t found = domainManager.findApplicationFactory(
      pseudo_waveform::kFactoryName, factory, results);
  if (found == DomainManagerStatusTable::kApplicationFactoryNotFound) return 0;
  const char* const unknown = ": the SAD the application was created from is not known.\n";
  if (found != 0) {
    results << CLogMsg::WRN << "The domain's ApplicationFactories could not be looked through"
            << unknown;
    return found;
  }
  std::string profile;
  if (const uint32_t code = factory.softwareProfile(profile, results)) {
    results << CLogMsg::WRN << "The PseudoWaveform's ApplicationFactory did not answer its "
            << "softwareProfile" << unknown;
    return code;
  }
  const auto start = profile.find_first_not_of(" \t\r\n");
  if (start == std::string::npos || profile[start] != '<') {
    sad = profile;
    return 0;
  }
  XMLUtilsInterface xml;
  if (const uint32_t code = xml.getFileNameFromProfile(profile, sad, results)) {
    results << CLogMsg::WRN << "The PseudoWaveform's ApplicationFactory's softwareProfile names "
            << "no file" << unknown;
    return code;
  }
  return 0;
}
