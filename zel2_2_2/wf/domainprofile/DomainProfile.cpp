/*
 * Runs the domain profile test as a walk from the SAD down to the property files, each level
 * reading its references from the file above. RunTest reads the input, mounts the profile, walks
 * it and unmounts it, then picks one code for the run out of several candidates. Each reference
 * found passes through enterReference, which puts the file in the validation list and remembers
 * the read that named it, before checkFile and verifyDTD judge that file. The reference readers
 * share one scheme: a CommunicationWatch is started just before the read, and its calls become the
 * basis of the requirement concerned. Verdicts gather in the tally and the validation list, which
 * writeSummary prints at the end.
 */
#include "wf/domainprofile/DomainProfile.h"

#include "TestRegistrar.h"
#include "support/PseudoWaveform.h"
#include "support/PseudoWaveformSetup.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// RunTest registers, settles and prints the requirements in this order. The registrar at the end
// of the file lists the same ids separately, so a change here has to be made there too.
const char* const kRequirements[] = {"AP0588", "AP0589", "AP0590", "AP0591",
                                     "AP0592", "AP0593", "AP0594"};
const char* const kTestId = "AP0588-594";
// Serves both as the status written for a failed file and as the text writeSummary compares with
// to log an entry as an error.
const char* const kFailed = "XML FAILED VALIDATION";

}  // namespace

DomainProfile::DomainProfile() { UserParamStatusTable::family.registerRows(); }

uint32_t DomainProfile::RunTest(char* params, CResultsString& results) {
  const TraceScope trace("DomainProfile::RunTest", __FILE__, __LINE__, results);
  // The codes and the tally belong to one run, so what an earlier run on the same object left in
  // them is dropped first.
  dtdFailure = false;
  firstFailure = 0;
  firstUnanswered = 0;
  tally.clear();
  // The requirements are entered before the input is read, because a blank application name
  // already records all of them as untested.
  for (const char* requirement : kRequirements) tally.addRequirement(requirement);
  ZelUtils::printTestBanner("Start", kTestId, "1.1.3", "March 2007", results);
  bool sadExists = false;
  namedBy_.clear();
  // Each step runs only if the one before it succeeded, so the first failure's code is kept and
  // the walk never starts without a mounted profile.
  uint32_t status = getInputParameters(params, results);
  if (status == 0) status = mount.open(domainManager, sadPath, results);
  if (status == 0) status = doTest(results, sadExists);
  // The close is made whatever happened before, even when the input failed and open was not
  // called. Its code is held apart so that it cannot hide an earlier one.
  const uint32_t unmounted = mount.close(results);
  // The order sets the precedence: the walk's own code, then the first failed check, then the
  // first unanswered read, and last the unmounting. If the first of two SPDs fails a check and the
  // second passes, the walk can return 0, and the run then reports firstFailure.
  if (status == 0) status = firstFailure;
  if (status == 0) status = firstUnanswered;
  if (status == 0) status = unmounted;
  // A SAD whose existence the radio refused to tell fails its name's check: the summary says so.
  if (sadExists || firstFailure != 0) writeSummary(results);
  ZelUtils::printTestBanner("End", kTestId, "1.1.3", "March 2007", results);
  return status;
}

void DomainProfile::writeSummary(CResultsString& results) {
  results << CLogMsg::INF << "Summary of validated files\n"
          << "------------------------------\n";
  for (const auto& entry : validationList) {
    if (entry.value == kFailed) {
      results << CLogMsg::ERR << "Filename: " << entry.id << "\n"
              << "validation status: " << entry.value << "\n";
    } else {
      results << CLogMsg::INF << "\n"
              << "Filename: " << entry.id << "\n"
              << "validation status: " << entry.value << "\n";
    }
  }
  // All requirements are settled before the first summary is printed.
  for (const char* requirement : kRequirements) tally.finalizeRequirement(requirement, results);
  for (const char* requirement : kRequirements) tally.printSummary(requirement, results);
}

// Finds the application and decides which SAD is walked. The order matters: the domain manager
// must be found before the application can be looked up, and the application before its profile
// can name a SAD. On return of 0, sadPath holds the chosen path.
uint32_t DomainProfile::getInputParameters(char* params, CResultsString& results) {
  const TraceScope trace("DomainProfile::getInputParameters", __FILE__, __LINE__, results);
  uint32_t status = getStringParameter(applicationName, params);
  ZelUtils::checkInputParameter(status, "Failed to get user input application name.", results);
  bool empty = false;
  if (status == 0) status = ZelUtils::checkParamEmpty(applicationName, 0, empty, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Application field left blank! Cannot continue with test.\n";
    for (const char* requirement : kRequirements)
      tally.recordUntested(requirement, "Incorrect Input, UNTESTED");
    return status;
  }
  if ((status = initFileSystem(results)) != 0) return status;
  ApplicationInterface application;
  if ((status = domainManager.findApplication(applicationName, application, results)) != 0)
    return status;
  results << CLogMsg::INF << "Will get user input SAD path\n";
  status = getStringParameter(sadPath, nullptr);
  results << CLogMsg::INF << "Check if get user input is successful\n";
  ZelUtils::checkInputParameter(status, "Failed to get user input SAD path.", results);
  if (status != 0) return status;
  results << CLogMsg::INF << "Get user input successful\n"
          << "Check if parameter is optional or required\n";
  // A blank SAD path is no error, so the returned status is not used. Only the empty flag counts,
  // and it selects the profile's SAD further down.
  ZelUtils::checkParamEmpty(sadPath, 1, empty, results);
  std::string profileSad;
  if ((status = ZelUtils::getSADFileFromApplication(application, profileSad, results)) != 0) {
    results << CLogMsg::ERR << "Failed to access SAD or DTD file from application's "
            << "profile.  SAD or DTD file may corrupted or missing\n";
    return status;
  }
  // The profile is the application's answer: the SAD the station created the application from,
  // when it knows it, is the one walked.
  std::string own;
  // The conditions are tried in order: the station is asked only about its own pseudo waveform,
  // and own is compared only once createdFrom has succeeded. If any of them does not hold, the SAD
  // named by the profile stands.
  if (applicationName == pseudo_waveform::kApplicationName &&
      PseudoWaveformSetup::createdFrom(domainManager, own, results) == 0 && own != profileSad) {
    results << CLogMsg::WRN << "The application's profile names " << profileSad
            << ", not the SAD it was created from, " << own << ", which is the one checked.\n";
    profileSad = own;
  }
  // A blank entry takes the SAD found above, an entry equal to it is kept silently, and a
  // different entry is kept with a notice. So a path the user typed always wins over the
  // profile's.
  if (empty) {
    results << CLogMsg::INF << "User left SAD path parameter empty. Will use "
            << "path found in application profile: '\n"
            << profileSad << "' for processing test.\n";
    sadPath = profileSad;
  } else if (sadPath != profileSad) {
    results << CLogMsg::INF << "SAD path and name entered: " << sadPath
            << "\nDoes NOT match path found in application's "
            << "profile: \n"
            << profileSad << "\nWill use the user entered SAD path and name.\n";
  }
  return 0;
}

// Fills the three members in the order of their dependence: the domain manager gives the file
// manager, and the file manager is what the file system interface works on.
uint32_t DomainProfile::initFileSystem(CResultsString& results) {
  const TraceScope trace("DomainProfile::initFileSystem", __FILE__, __LINE__, results);
  uint32_t status = ZelUtils::findDomainManager(domainManager, results);
  if (status == 0) status = domainManager.fileMgr(fileManager, results);
  if (status == 0)
    status = fileSystem.initializeInterface(CF::FileSystem::_duplicate(fileManager.in()), results);
  return status;
}

// The step text must bring its own line end, as in ": Steps 2.a - 2.c\n"; otherwise the closing
// rule would run on in the same line.
void DomainProfile::banner(const char* step, CResultsString& results) {
  results << CLogMsg::INF << "----------------------------------------\n"
          << kTestId << step << "----------------------------------------\n";
}

uint32_t DomainProfile::doTest(CResultsString& results, bool& sadExists) {
  const TraceScope trace("DomainProfile::doTest", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "*** In doTest\n";
  uint32_t status = testSAD(results, sadExists);
  // A SAD whose DTD could not be verified is still walked; one whose DTD differs is not.
  if (status == 0 || dtdFailure) status = testSPDs(results);
  return status;
}

uint32_t DomainProfile::testSAD(CResultsString& results, bool& sadExists) {
  const TraceScope trace("DomainProfile::testSAD", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "*** IN testSAD\n";
  std::string fullName;
  // The SAD is entered as its own referencing file. It does not go through enterReference because
  // no read of the profile named it, so namedBy_ gets no entry for it.
  xmlUtils.addFileToValidationList(sadPath, sadPath, fullName, validationList, results);
  banner(": Steps 2.a - 2.c\n", results);
  // sadExists travels back to RunTest, where it helps decide whether a summary is written. The DTD
  // is looked at only when the file itself passed.
  uint32_t status = checkFile(kSad, sadPath, "AP0593", sadExists, results);
  if (status == 0) {
    banner(": Steps 2.d - 2.e\n", results);
    status = verifyDTD(sadPath, kSad, results);
  }
  return status;
}

uint32_t DomainProfile::testSPDs(CResultsString& results) {
  const TraceScope trace("DomainProfile::testSPDs", __FILE__, __LINE__, results);
  banner(": Steps 3.a\n", results);
  results << CLogMsg::INF << "Retrieve SPD componentfiles referenced by:\n" << sadPath << "\n";
  CF::Properties componentFiles;
  // Started right before the read, so that the watch covers the calls of this read and none made
  // earlier.
  const CommunicationWatch watch;
  if (const uint32_t status =
          xmlUtils.getSoftwareAssemblyComponentFiles(sadPath, componentFiles, results)) {
    results << CLogMsg::ERR << "Error retrieving SPD files referenced by " << sadPath << "\n";
    // The SAD the radio did not hand over again fails nothing: the read's code. Refused, the SPDs
    // it was to name fail.
    if (readFailed("AP0591", sadPath, status, watch, VerdictBasis()) && watch.unanswered())
      return status;
    xmlUtils.setFileValidationStatus(sadPath, kFailed, validationList, results);
    return kXmlSpdsUnreadable;
  }
  // Taken before the count is looked at, so AP0591 rests on this read even when the SAD names no
  // SPD.
  const VerdictBasis named = referenceRead("AP0591", watch);
  if (componentFiles.length() == 0) {
    const std::string message = "No SPD files found inside the following SAD file: " + sadPath;
    results << CLogMsg::ERR << message << "\n";
    reportUntested(kSad, kNoSpdReferences, "Missing SPD references in SAD, abort all tests",
                   results);
    return kXmlNoSpdReference;
  }
  results << CLogMsg::INF << "Found " << static_cast<unsigned long>(componentFiles.length())
          << " SPD references inside the following SAD: " << sadPath << "\n";
  ZelUtils::dumpProperties(componentFiles, 1, results);
  return testSPDFiles(componentFiles, sadPath, named, results);
}

// A failing SPD does not stop the loop, so the others are still examined. The status returned is
// that of the last file, and 0 for an empty list; earlier failures do not show in it.
uint32_t DomainProfile::testSPDFiles(CF::Properties& componentFiles, std::string sadFile,
                                     const VerdictBasis& named, CResultsString& results) {
  const TraceScope trace("DomainProfile::testSPDFiles", __FILE__, __LINE__, results);
  uint32_t status = 0;
  for (CORBA::ULong i = 0; i < componentFiles.length(); ++i) {
    const char* name = "";
    // The extracted text stays the property of the Any. enterReference receives it as a string
    // copy, so nothing has to be freed here.
    componentFiles[i].value >>= name;
    const std::string spdFile = enterReference(sadFile, name, named, results);
    banner(": Steps 3.b.i - 3.b.iii\n", results);
    bool exists = false;
    status = checkFile(kSpd, spdFile, "AP0591", exists, results);
    // A file that failed its own check is not searched for references.
    if (status != 0) continue;
    banner(": Steps 3.b.iv\n", results);
    // The result is left aside on purpose of the walk: an SPD whose DTD fails still has its SCD
    // and property files followed. testSCD is stricter and stops at a failed DTD.
    verifyDTD(spdFile, kSpd, results);
    status = testSCD(spdFile, results);
    if (status == 0) status = testSPDPropertyFiles(spdFile, results);
  }
  return status;
}

uint32_t DomainProfile::testSCD(std::string spdFile, CResultsString& results) {
  const TraceScope trace("DomainProfile::testSCD", __FILE__, __LINE__, results);
  std::string scdFile;
  uint32_t status = getSCDReference(spdFile, scdFile, results);
  if (status != 0) return status;
  // getSCDReference returns 0 both for a reference found and for none named, and the empty string
  // tells them apart. Having no SCD is reported as untested but returns 0, so the SPD's property
  // files are still tested.
  if (scdFile.empty()) {
    reportUntested(kSpd, kNoScdReference, "No SCDs inside the following SPD: " + spdFile, results);
    return 0;
  }
  banner(": Steps 3.b.v.1.g to 3.b.v.1.j\n", results);
  bool exists = false;
  if ((status = checkFile(kScd, scdFile, "AP0592", exists, results)) != 0) return status;
  banner(": Steps 3.b.v.1.k\n", results);
  if ((status = verifyDTD(scdFile, kScd, results)) != 0) return status;
  std::string prfFile;
  status = getSCDPropertyFileReference(scdFile, prfFile, results);
  // Both a failed read and an SCD without a property file end here, the first with its code and
  // the second with 0.
  if (status != 0 || prfFile.empty()) return status;
  return testPRF(prfFile, results);
}

uint32_t DomainProfile::testSPDPropertyFiles(std::string spdFile, CResultsString& results) {
  const TraceScope trace("DomainProfile::testSPDPropertyFiles", __FILE__, __LINE__, results);
  std::string prfFile;
  uint32_t status = getSPDPropertyFileReference(spdFile, prfFile, results);
  if (status != 0) return status;
  // A failure of the SPD's own property file ends the method before the implementation references
  // are read.
  if (!prfFile.empty() && (status = testPRF(prfFile, results)) != 0) return status;
  std::vector<std::string> prfFiles;
  if ((status = getImplementationPropertyFileReferences(spdFile, prfFiles, results)) != 0)
    return status;
  // These files are judged one by one inside the call, and their status is not passed on: the
  // method returns 0 once the references could be read.
  if (!prfFiles.empty()) testImplementationPRFs(prfFiles, results);
  return 0;
}

uint32_t DomainProfile::testPRF(std::string prfFile, CResultsString& results) {
  const TraceScope trace("DomainProfile::testPRF", __FILE__, __LINE__, results);
  banner(":  Steps 3.b.v.1.b to 3.b.v.1.d also\nSteps 3.b.v.1.m to 3.b.v.1.o\n", results);
  bool exists = false;
  uint32_t status = checkFile(kPrf, prfFile, "AP0594", exists, results);
  if (status == 0) {
    banner(": Steps 3.b.v.1.e to 3.b.v.1.f also\nSteps 3.b.v.1.p to 3.b.v.1.r\n", results);
    status = verifyDTD(prfFile, kPrf, results);
  }
  return status;
}

// Goes through the whole list even after a failure, so each file gets its own verdict; the status
// returned is the last file's.
uint32_t DomainProfile::testImplementationPRFs(std::vector<std::string> prfFiles,
                                               CResultsString& results) {
  const TraceScope trace("DomainProfile::testImplementationPRFs", __FILE__, __LINE__, results);
  uint32_t status = 0;
  for (const auto& file : prfFiles) {
    bool exists = false;
    status = checkFile(kPrf, file, "AP0594", exists, results);
    if (status == 0) status = verifyDTD(file, kPrf, results);
  }
  return status;
}

// Callers must use the returned path for the checks that follow, since the validation list and
// namedBy_ know the file under that path. For example, y.scd.xml named by /wf/a/x.spd.xml is
// looked for in /wf/a.
std::string DomainProfile::enterReference(const std::string& referencingFile,
                                          const std::string& name, const VerdictBasis& read,
                                          CResultsString& results) {
  std::string resolved;
  fileHelper.resolveRelativePath(referencingFile, name, resolved, results);
  std::string fullName;
  xmlUtils.addFileToValidationList(referencingFile, resolved, fullName, validationList, results);
  // Two SPDs may name the same property file. The map then holds one entry for it, to which the
  // read of each is added.
  namedBy_[resolved].add(read);
  return resolved;
}

VerdictBasis DomainProfile::referenceRead(const std::string& requirement,
                                          const CommunicationWatch& watch) {
  // Calls to close are left out of the basis, so the requirement rests on the other calls made
  // since the watch began.
  VerdictBasis read = watch.calls().without("close");
  tally.restsOn(requirement, read);
  return read;
}

void DomainProfile::referenceUnreadable(const std::string& file, const std::string& requirement,
                                        const std::string& untestedId, uint32_t status,
                                        const CommunicationWatch& watch, CResultsString& results) {
  // A file the radio did not hand over fails nothing.
  if (!watch.unanswered()) xmlUtils.setFileValidationStatus(file, kFailed, validationList, results);
  // readFailed records the unanswered and the refused reads itself. What is left is a failure of
  // neither kind, and the requirement is then noted as untested.
  if (!readFailed(requirement, file, status, watch, VerdictBasis()))
    tally.recordUntested(requirement, untestedId);
}

// When the SPD names no SCD, scdFile is not touched and 0 is returned, so the caller must pass in
// an empty string to recognise that case.
uint32_t DomainProfile::getSCDReference(std::string spdFile, std::string& scdFile,
                                        CResultsString& results) {
  const TraceScope trace("DomainProfile::getSCDReference", __FILE__, __LINE__, results);
  banner(": Steps 3.b.v.1.a\n", results);
  results << CLogMsg::INF << "Retrieve SCD componentfile referenced by " << spdFile << "\n";
  std::string name;
  const CommunicationWatch watch;
  const uint32_t status = xmlUtils.getSoftPkgDescriptorLocalfile(spdFile, name, results);
  // kXmlZeroEntries is an answer too: the file was read and names nothing. For other codes the
  // basis stays empty, and referenceUnreadable takes care of the record.
  const VerdictBasis read =
      status == 0 || status == kXmlZeroEntries ? referenceRead("AP0592", watch) : VerdictBasis();
  if (status == kXmlZeroEntries) {
    results << CLogMsg::INF << spdFile << " does not reference an SCD."
            << "\n";
    return 0;
  }
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to retrieve SCD inside the following SPD: '" << spdFile
            << "'\n"
            << "SCA592 UNTESTED\n";
    results << CLogMsg::ERR << "AP0592"
            << " UNTESTED\n";
    referenceUnreadable(spdFile, "AP0592", name, status, watch, results);
    return status;
  }
  results << CLogMsg::INF << "Found the following SCD reference: '" << name << "' \n"
          << "inside the following SPD: '" << spdFile << "'\n";
  scdFile = enterReference(spdFile, name, read, results);
  return 0;
}

// Works like getSCDReference, but for AP0594 and the property file named by the SPD itself. An
// untouched prfFile together with 0 means that none is named.
uint32_t DomainProfile::getSPDPropertyFileReference(std::string spdFile, std::string& prfFile,
                                                    CResultsString& results) {
  const TraceScope trace("DomainProfile::getSPDPropertyFileReference", __FILE__, __LINE__, results);
  banner(": Steps 3.b.v.1.a\n", results);
  results << CLogMsg::INF << "Retrieve PRF componentfile referenced by " << spdFile << "\n";
  std::string name;
  const CommunicationWatch watch;
  const uint32_t status = xmlUtils.getSoftPkgPropertyfileLocalfile(spdFile, name, results);
  const VerdictBasis read =
      status == 0 || status == kXmlZeroEntries ? referenceRead("AP0594", watch) : VerdictBasis();
  if (status == kXmlZeroEntries) {
    results << CLogMsg::DBG << spdFile << " does not reference a propertyfile."
            << "\n";
    return 0;
  }
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to retrieve PRF's inside the following SPD: '" << spdFile
            << "'\n"
            << "SCA594 UNTESTED\n";
    // Leaves without entering a reference, so no unnamed file appears in the validation list.
    referenceUnreadable(spdFile, "AP0594", name, status, watch, results);
    return status;
  }
  results << CLogMsg::INF << "Found the following PRF reference: '" << name
          << "' inside the following SPD: " << spdFile << "\n";
  prfFile = enterReference(spdFile, name, read, results);
  return 0;
}

// Gathers all the property files named by the SPD's implementations in a single read. If there are
// none, prfFiles is left as it was passed in and 0 is returned.
uint32_t DomainProfile::getImplementationPropertyFileReferences(std::string spdFile,
                                                                std::vector<std::string>& prfFiles,
                                                                CResultsString& results) {
  const TraceScope trace("DomainProfile::getImplementationPropertyFileReferences", __FILE__,
                         __LINE__, results);
  banner(": Steps 3.b.v.1.a\n", results);
  results << CLogMsg::INF << "Retrieve Implementation PRF componentfiles referenced by '" << spdFile
          << "'\n";
  std::vector<std::string> names;
  const CommunicationWatch watch;
  const uint32_t status =
      xmlUtils.getSoftPkgImplementationPropertyfileLocalfile(spdFile, names, results);
  const VerdictBasis read =
      status == 0 || status == kXmlZeroEntries ? referenceRead("AP0594", watch) : VerdictBasis();
  if (status == kXmlZeroEntries) {
    results << CLogMsg::DBG << spdFile << " does not reference any implementation property files."
            << "\n";
    return 0;
  }
  if (status != 0) {
    results << CLogMsg::ERR << "Failure occurred in retrieving Implementation PRFs "
            << "inside the following SPD: '" << spdFile << "'\n"
            << "AP0594"
            << " UNTESTED\n";
    referenceUnreadable(spdFile, "AP0594", "", status, watch, results);
    return status;
  }
  results << CLogMsg::INF << "Found " << static_cast<unsigned long>(names.size())
          << " Implementation PRFs inside the following SPD: '" << spdFile << "'\n";
  if (!names.empty()) results << CLogMsg::INF << "Implementation PRFs found consist of:\n";
  for (const auto& name : names) results << CLogMsg::INF << "====>" << name << "\n";
  // The list is emptied only after a successful read, so that it ends up with this SPD's
  // references and no others.
  prfFiles.clear();
  // One read named all these files, so each is entered with the same basis.
  for (const auto& name : names) prfFiles.push_back(enterReference(spdFile, name, read, results));
  return 0;
}

// The SCD is the referencing file here, so a relative name is resolved beside the SCD and not
// beside the SPD that led to it.
uint32_t DomainProfile::getSCDPropertyFileReference(std::string scdFile, std::string& prfFile,
                                                    CResultsString& results) {
  const TraceScope trace("DomainProfile::getSCDPropertyFileReference", __FILE__, __LINE__, results);
  banner(": Steps 3.b.v.1.l\n", results);
  results << CLogMsg::INF << "Will retrieve PRF componentfile referenced by '" << scdFile << "'\n";
  std::string name;
  const CommunicationWatch watch;
  const uint32_t status =
      xmlUtils.getSoftwareComponentPropertyfileLocalfile(scdFile, name, results);
  // The read counts for AP0594, the requirement of the property file it may name, and not for
  // AP0592, under which the SCD itself is checked.
  const VerdictBasis read =
      status == 0 || status == kXmlZeroEntries ? referenceRead("AP0594", watch) : VerdictBasis();
  if (status == kXmlZeroEntries) {
    results << CLogMsg::DBG << scdFile << " does not reference a propertyfile."
            << "\n";
    return 0;
  }
  if (status != 0) {
    results << CLogMsg::ERR << "Failure occurred in retriving PRF inside the following SCD: '"
            << scdFile << "'\n"
            << "AP0594"
            << " UNTESTED\n";
    referenceUnreadable(scdFile, "AP0594", scdFile, status, watch, results);
    return status;
  }
  results << CLogMsg::INF << "Found the following PRF reference: '" << name
          << "' inside the following SCD: '" << scdFile << "'\n";
  prfFile = enterReference(scdFile, name, read, results);
  return 0;
}

namespace {

// Constructed when the program loads, this object registers the test under its name and
// requirement ids without a call from elsewhere in the file.
const TestRegistrar<DomainProfile> reg("DomainProfiles Tests",
                                       {"AP0588", "AP0589", "AP0590", "AP0591", "AP0592", "AP0593",
                                        "AP0594"});

}  // namespace
