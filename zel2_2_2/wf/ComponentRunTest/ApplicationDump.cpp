#include "wf/ComponentRunTest/ApplicationDump.h"

#include <string>

#include "CoreStatusCodes.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RefusedStep.h"
#include "support/PseudoWaveform.h"
#include "support/PseudoWaveformSetup.h"
#include "wrappers/ApplicationInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// The SAD the listing walks: for the pseudo waveform the one the station created it from, which
// its profile answer cannot change (a line says when the profile names another); else "", and
// each component reads the SAD the profile names.
std::string sadToWalk(const std::string& name, DomainManagerInterface& domainManager,
                      ApplicationInterface& application, CResultsString& results) {
  std::string own;
  if (name != pseudo_waveform::kApplicationName ||
      PseudoWaveformSetup::createdFrom(domainManager, own, results) != 0)
    return "";
  std::string profileSad;
  const CommunicationWatch profileRead;
  const uint32_t read = ZelUtils::getSADFileFromApplication(application, profileSad, results);
  CallJudgement::failRefusedStep(results, "OE0121", read, profileRead);
  if (read != 0)
    results << CLogMsg::WRN << "The application's profile names no SAD that could be read; the "
            << "SAD it was created from, " << own << ", is the one walked.\n";
  else if (profileSad != own)
    results << CLogMsg::WRN << "The application's profile names " << profileSad
            << ", not the SAD it was created from, " << own << ", which is the one walked.\n";
  return own;
}

// The application's components with their profile files, found through the SAD sadToWalk gives.
uint32_t findComponents(const std::string& name, std::vector<ComponentInfo>& components,
                        CResultsString& results) {
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  uint32_t status = domainManager.initializeInterface(results);
  if (status == 0) status = ZelUtils::findApplication(domainManager, name, application, results);
  if (status != 0) return status;
  const std::string sad = sadToWalk(name, domainManager, application, results);
  CF::Application::ComponentElementSequence_var implementations;
  const CommunicationWatch implementationsRead;
  status = application.componentImplementations(implementations.out(), results);
  CallJudgement::failRefusedStep(results, "OE0126", status, implementationsRead);
  if (status != 0) return status;
  for (CORBA::ULong i = 0; i < implementations->length(); ++i) {
    ZelUtils::addComponentInfo(components, results, application,
                               implementations[i].componentId.in(),
                               implementations[i].elementId.in(), sad);
  }
  results << CLogMsg::DBG << "Found " << static_cast<unsigned int>(components.size())
          << " components\n";
  return 0;
}

}  // namespace

uint32_t ApplicationDump::RunTest(char* params, CResultsString& results) {
  std::string name;
  if (const uint32_t status = getStringParameter(name, params)) return status;
  if (const uint32_t status = checkNoMoreParameters("Unexpected parameters provided.\n", results))
    return status;
  if (const uint32_t status = mountStationFiles(results)) return status;
  // A listing the radio stopped answering in the middle of is not complete.
  const CommunicationWatch watch;
  std::vector<ComponentInfo> components;
  uint32_t status = findComponents(name, components, results);
  if (status != 0)
    results << CLogMsg::ERR << "Unable to obtain application components.\n";
  else
    printListing(components, results);
  // The listing is what its reads answered; the unmount after it is the test's clean-up, whose
  // failure its own lines and the status say.
  if (status == 0 && watch.unanswered()) status = kCoreSystemException;
  // Nor is one the radio refused a read of: the refused read fails its own requirement, and the
  // listing stands without the pseudo requirement.
  if (status == 0 && (watch.raisedSystemException() || watch.refusedOnReceipt())) {
    results << CLogMsg::WRN << "The radio refused a read of the listing; it is not complete.\n";
    status = kCoreSystemException;
  }
  // The listing's reads of the application and its components.
  if (status == 0)
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement(), CLogMsg::PASSED, watch.calls());
  const uint32_t unmounted = unmountStationFiles(results);
  if (status == 0) status = unmounted;
  return status;
}
