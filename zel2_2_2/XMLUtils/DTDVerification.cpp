/*
 * Compares the DTD files in a radio directory with the station's copies and scores both
 * requirements from the result. RunTest resets the run's state, checks the parameter and calls
 * verifyDTDs, which finds the station's directory, reaches the File Manager, lists the directory
 * and hands its entries to verifyFile. dtdUtils_ remembers across the files which SCA DTDs were
 * identified, so reportMissingDTDs can only follow the loop. Verdicts go into tally_ with the
 * calls they rest on, taken from listing_ or run_; the returned status is kept separately and can
 * be 0 for a file that was never compared.
 */
#include "XMLUtils/DTDVerification.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Utils/TestTrace.h"

namespace {

const char* const kSameDtds = "OE0588";
const char* const kDtdExtension = "OE0589";
// The next two ids are judged directly through CallJudgement and never enter tally_, so they have
// no line in the closing summaries.
const char* const kListing = "OE0528";
const char* const kFileManagerRead = "OE0210";

void banner(const char* phase, CResultsString& results) {
  ZelUtils::printTestBanner(phase, "DTD Verification", "1.1.3", "November 2007", results);
}

}  // namespace

// The local object is built for the effect of its constructor alone; nothing reads it afterwards.
DTDVerification::DTDVerification() { XMLUtilsInterface registersTheTexts; }

uint32_t DTDVerification::RunTest(char* params, CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  // The object keeps its verdicts in members, so a second run would otherwise add to those of the
  // first. Both requirements are added before the parameter is looked at, so that the closing loop
  // finds them even when the run stops early.
  tally_.clear();
  unansweredRead_ = false;
  run_ = CommunicationWatch();
  listing_ = VerdictBasis();
  tally_.addRequirement(kSameDtds);
  tally_.addRequirement(kDtdExtension);
  banner("Start", results);

  std::string dtdDir;
  // The text "Empty Param" stands for a parameter that was not given. It is tested before the
  // check for surplus parameters, and either case ends the run before verifyDTDs is called.
  uint32_t status = getStringParameter(dtdDir, params);
  if (status != 0) {
    results << CLogMsg::INF << "Error retrieving the identifier parameter.\n";
  } else if (dtdDir == "Empty Param") {
    status = kXmlNoDtdDirectoryGiven;
    LogErrorMessage(status, results);
  } else if (!checkParameterEnd(nullptr)) {
    status = kCoreTooManyParameters;
    LogErrorMessage(status, results);
  } else {
    status = verifyDTDs(dtdDir, results);
  }

  // Reached on each path, a refused parameter included, so both requirements get a summary.
  for (const char* requirement : {kSameDtds, kDtdExtension}) {
    tally_.finalizeRequirement(requirement, results);
    tally_.printSummary(requirement, results);
  }
  banner("End", results);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

// The Domain Manager comes first because it hands out the File Manager. Its failure is returned as
// kNotInitialized whatever status it gave, while a failed fileMgr call returns its own.
uint32_t DTDVerification::initializeFileManager(CResultsString& results) {
  if (domainManager_.initializeInterface(results) != 0) {
    LogErrorMessage(DomainManagerStatusTable::kNotInitialized, results);
    return DomainManagerStatusTable::kNotInitialized;
  }
  CF::FileManager_var fileManager;
  // Started right before the call, so that a refusal is judged on this call and not on earlier
  // ones.
  const CommunicationWatch read;
  if (const uint32_t status = domainManager_.fileMgr(fileManager, results)) {
    results << CLogMsg::ERR << "Unable to get the File Manager\n";
    CallJudgement::failRefusedStep(results, kFileManagerRead, status, read);
    return status;
  }
  results << CLogMsg::DBG << "Initialize the FileManager Interface\n";
  fileManager_.initializeInterface(fileManager.in(), results);
  return 0;
}

// A refused step returns its own status at once. After the loop a missing SCA DTD outranks
// differing contents, which outrank the first nonzero file status: a wrong extension in file 1 and
// a differing DTD in file 3 give kXmlDtdDiffers, provided that no DTD is missing.
uint32_t DTDVerification::verifyDTDs(const std::string& dtdDir, CResultsString& results) {
  // Without the station's directory there is nothing to compare the radio's DTDs with.
  if (const uint32_t status = dtdUtils_.getLocalDTDDir(localDTDDir_, results)) return status;
  if (const uint32_t status = initializeFileManager(results)) return status;

  results << CLogMsg::INF << "List all files in " << dtdDir << ".\n"
          << CLogMsg::DBG << "List the files\n";
  CF::FileSystem::FileInformationSequence_var files;
  const CommunicationWatch listing;
  if (const uint32_t status = fileManager_.list(files.out(), dtdDir + "/*", results)) {
    results << CLogMsg::ERR << "Unable to List files\n";
    CallJudgement::failRefusedStep(results, kListing, status, listing);
    return status;
  }
  // Kept only once the listing succeeded, since extension verdicts and contradictions rest on
  // these calls.
  listing_ = listing.calls();
  // An empty directory does not end the test: the loop has nothing to do and reportMissingDTDs
  // then looks for the DTDs.
  if (files->length() == 0)
    results << CLogMsg::WRN << "No files found in " << dtdDir
            << ". Unable to verify DTD's against SCA defined DTD's.\n";

  results << CLogMsg::INF << "Verify files with the \".dtd\" extension.\n";
  uint32_t status = 0;
  std::set<std::string> seen;
  for (CORBA::ULong i = 0; i < files->length(); ++i) {
    // A directory names each of its files once: the second entry is the listing's fault.
    if (!seen.insert(files[i].name.in()).second) {
      // The basis is empty because the listing alone shows the fault. The repeated entry is
      // skipped, so one file is not tallied twice.
      listingContradicted(std::string(files[i].name.in()) + " is listed more than once",
                          VerdictBasis(), results);
      continue;
    }
    const uint32_t fileStatus = verifyFile(dtdDir, files[i], results);
    if (status == 0) status = fileStatus;
  }

  results << CLogMsg::INF
          << "Verify all DTD's defined in the SCA are also defined in the domain and have the "
             "\".dtd\" extension.\n";
  if (const uint32_t missing = reportMissingDTDs(results)) return missing;
  if (tally_.failedCount(kSameDtds) > 0) status = kXmlDtdDiffers;
  return status;
}

// Reports the failure directly and returns nothing, so neither tally_ nor the run's status changes
// and the caller carries on with the file.
void DTDVerification::listingContradicted(const std::string& what, const VerdictBasis& shownBy,
                                          CResultsString& results) {
  results << CLogMsg::ERR << "The list of the DTD directory is wrong: " << what << ".\n";
  CallJudgement::report(results, kListing,
                        CallJudgement::Verdict::Failed.restsOn(listing_).restsOn(shownBy),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

uint32_t DTDVerification::verifyFile(const std::string& dtdDir,
                                     const CF::FileSystem::FileInformationType& listed,
                                     CResultsString& results) {
  const std::string name = listed.name.in();
  const std::string path = dtdDir + "/" + name;
  bool hasExtension = false;
  dtdUtils_.hasDTDExtension(path, hasExtension, results);
  if (!hasExtension) {
    results << CLogMsg::ERR << kDtdExtension << " FAILED.  DTD file: " << name
            << " is not defined in the domain with the \".dtd\" extension.\n";
    // Returning here also skips identification. An SCA DTD under a wrong extension therefore
    // counts as missing too, unless another file is identified as it.
    tally_.recordFailed(kDtdExtension, name, listing_);
    return kXmlWrongExtension;
  }
  results << CLogMsg::INF << kDtdExtension << " PASSED.  DTD file: " << name
          << " is defined in the domain with the \".dtd\" extension.\n";
  tally_.recordPassed(kDtdExtension, name, listing_);

  results << CLogMsg::INF << "Read in " << path << " from the CoreFramework.\n";
  std::string radioText;
  const CommunicationWatch watch;
  if (const uint32_t read = domainManager_.openFile(path, radioText, CF::FileSystem::_nil(), results)) {
    results << CLogMsg::WRN << "Failure opening and reading " << path
            << ".  This dtd will not be validated against a Kivo DTD.\n";
    if (read == DomainManagerStatusTable::kFileDoesNotExist && watch.reachedRadio())
      listingContradicted(name + " is listed, and exists() answers that it is not there",
                          watch.calls(), results);
    if (!watch.unanswered()) return 0;
    unansweredRead_ = true;
    tally_.recordUntested(kSameDtds, name);
    return read;
  }
  // The file opened and read as a plain file of that many octets is what its entry must say.
  if (listed.kind != CF::FileSystem::PLAIN)
    listingContradicted(name + " is listed as another kind than a plain file, which it opened and "
                        "read as", watch.calls(), results);
  else if (listed.size != radioText.size())
    listingContradicted(name + " is listed with " + std::to_string(listed.size) +
                            " octets; its read gave " + std::to_string(radioText.size()),
                        watch.calls(), results);
  // A contradicted kind or size does not stop the check; the text that was read is still judged.
  results << CLogMsg::INF << "Parse elements and attributes of " << path << ".\n";
  std::vector<DTDDeclaration> radioDeclarations;
  dtdUtils_.parseDTD(radioText, radioDeclarations);
  results << CLogMsg::INF << "Determine the DTD type of " << path << ".\n";
  std::string localName;
  // Identification goes by the parsed declarations, so the file's name on the radio does not
  // decide which station copy it is compared with.
  dtdUtils_.identifyDTD(radioDeclarations, localName, results);
  if (localName == "not an SCA dtd") {
    results << CLogMsg::WRN << path
            << " does not appear to be an SCA dtd and will not be tested.\n";
    return 0;
  }

  // No separator is added here, so the two parts must bring their own.
  const std::string localPath = localDTDDir_ + localName;
  std::string localText;
  if (dtdUtils_.readLocalDTD(localPath, localText, results) != 0) {
    results << CLogMsg::ERR << "Unable to verify the contents of " << path << " and " << localPath
            << " are functionally the same.\n";
    // An unreadable station copy says nothing about the radio, so no OE0588 verdict is recorded.
    return 0;
  }
  std::vector<DTDDeclaration> localDeclarations;
  dtdUtils_.parseDTD(localText, localDeclarations);
  results << CLogMsg::INF << "Verify the contents of " << localPath << " and " << path
          << " are functionally the same.\n";
  // Text outside the markup makes the radio's file no DTD at all, whatever its declarations hold.
  const std::string stray = DTDUtils::strayText(radioText);
  if (!stray.empty())
    results << CLogMsg::WRN << path << " holds text outside its declarations and comments: \""
            << stray << "\"; an XML parser refuses the DTD for it.\n";
  // The comparison stands first in the condition so that its differences are logged even when
  // stray text alone would fail the file.
  if (dtdUtils_.compareDTDElements(path, localPath, radioDeclarations, localDeclarations,
                                   results) != 0 ||
      !stray.empty()) {
    tally_.recordFailed(kSameDtds, name, run_.calls().without("close"));
    return kXmlDtdDiffers;
  }
  tally_.recordPassed(kSameDtds, name, run_.calls().without("close"));
  return 0;
}

uint32_t DTDVerification::reportMissingDTDs(CResultsString& results) {
  const std::pair<bool, const char*> kinds[] = {
      {dtdUtils_.getSoftpkgFound(), "softpkg.2.2.2.dtd"},
      {dtdUtils_.getDevicepkgFound(), "devicepkg.2.2.2.dtd"},
      {dtdUtils_.getPropertiesFound(), "properties.2.2.2.dtd"},
      {dtdUtils_.getSoftwarecomponentFound(), "softwarecomponent.2.2.2.dtd"},
      {dtdUtils_.getSoftwareassemblyFound(), "softwareassembly.2.2.2.dtd"},
      {dtdUtils_.getDeviceconfigurationFound(), "deviceconfiguration.2.2.2.dtd"},
      {dtdUtils_.getDomainmanagerconfigurationFound(), "domainmanagerconfiguration.2.2.2.dtd"},
      {dtdUtils_.getProfileFound(), "profile.2.2.2.dtd"},
  };
  bool allFound = true;
  for (const auto& [found, name] : kinds) allFound = allFound && found;
  if (allFound) return 0;
  results << CLogMsg::ERR
          << "Not all DTD's are defined in the domain with the \".dtd\" extension.\n"
          << CLogMsg::DBG << "The following DTD's are not defined in the domain:\n";
  // With one read unanswered and seven DTDs identified, the eighth is named in the log but not
  // failed. The status returned below is nonzero all the same.
  for (const auto& [found, name] : kinds) {
    if (found) continue;
    results << CLogMsg::DBG << "   " << name << "\n";
    // A DTD the radio lacks is one it does not have as the SCA defines it; one among the files
    // whose read went unanswered may well be there.
    if (!unansweredRead_) tally_.recordFailed(kSameDtds, name, run_.calls().without("close"));
  }
  if (unansweredRead_)
    results << CLogMsg::INF << "No verdict on the DTD's not found: a file of the directory was "
                               "not read, its call did not come back with an answer.\n";
  return kXmlScaDtdsMissing;
}

// Runs during static initialization. The ids repeat kSameDtds and kDtdExtension and have to change
// together with them.
static const TestRegistrar<DTDVerification> reg("DTD Verification", {"OE0588", "OE0589"});
