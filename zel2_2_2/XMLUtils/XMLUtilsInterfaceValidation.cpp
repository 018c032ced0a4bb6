// XMLUtilsInterface: validating a profile file together with every file it references, and the
// profile elements that Core Framework attributes return.
#include "Core.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {
// Walks the tree of profile files below a starting file, checks each one against its DTD and
// records the verdict in a list that the walkers share. validateXML seeds the list and calls the
// walker for the file type; a walker checks its own file with validateOwnFile, reads the names it
// references and mostly uses followReference to reach the next walker. The list also serves as the
// set of visited files, which ends cycles. A file that merely breaks its DTD is remembered in
// departed_ and still read for references, while a harder failure stops its branch. The remaining
// methods interpret profile attributes.
const char* const kUntested = "XML UNTESTED";
const char* const kPassed = "XML PASSED VALIDATION";
// Compared by setFileValidationStatus to choose the log level, so failures must be recorded with
// this constant and not with another text.
const char* const kFailed = "XML FAILED VALIDATION";
// A profile attribute holds a bare element. This prologue turns it into a document the parser can
// read, with the DTD that declares it.
const char* const kProfilePrefix =
    "<?xml version=\"1.0\" standalone=\"no\"?>\n<!DOCTYPE profile SYSTEM \"profile.2.2.2.dtd\">\n";

// The match is exact from the first character: leading white space or a text shorter than five
// characters gives false.
bool isXmlText(const std::string& input) { return input.compare(0, 5, "<?xml") == 0; }
}  // namespace

// ---- The validation list
// -------------------------------------------------------------------------

bool XMLUtilsInterface::enterFile(const std::string& fileName, const std::string& fullName,
                                  std::vector<IdValuePair>& list, CResultsString& results) {
  bool present = false;
  for (const IdValuePair& entry : list) {
    if (entry.id != fullName) continue;
    results << CLogMsg::DBG << fileName << " already in list of files to validate" << endl;
    present = true;
  }
  // False tells the caller not to walk the file again. A file is entered before it is walked, so
  // one that leads back to itself finds its own entry and the recursion ends.
  if (present) return false;
  results << CLogMsg::DBG << "Add " << fileName << " to list of XML to validate" << endl;
  list.push_back({fullName, kUntested});
  return true;
}

// Returns true when the file is new and should be walked. False covers both a name that could not
// be resolved and a file already listed.
bool XMLUtilsInterface::addFileToValidationList(const std::string& referencingFile,
                                                const std::string& fileName, std::string& fullName,
                                                std::vector<IdValuePair>& list,
                                                CResultsString& results) {
  const std::string path = getAbsoluteFileName(referencingFile, fileName, results);
  // An empty path counts as a failure just when a name was given; an empty name passes and is
  // entered. On failure fullName keeps its old value.
  if (path.empty() && !fileName.empty()) return false;
  fullName = path;
  return enterFile(fileName, fullName, list, results);
}

void XMLUtilsInterface::setFileValidationStatus(const std::string& fileName,
                                                const std::string& status,
                                                std::vector<IdValuePair>& list,
                                                CResultsString& results) {
  for (IdValuePair& entry : list) {
    // Entries are found by exact name, so callers must pass the full name under which the file was
    // entered. For another spelling nothing is changed or logged.
    if (entry.id != fileName) continue;
    // A later verdict replaces an earlier one, which is how failReference turns a file that had
    // passed into a failed one.
    entry.value = status;
    results << (status == kFailed ? CLogMsg::ERR : CLogMsg::INF) << fileName << " : " << status
            << endl;
  }
}

// ---- Validating one file
// -------------------------------------------------------------------------

uint32_t XMLUtilsInterface::validateXMLString(const std::string& xml, XMLFileType type,
                                              CResultsString& results) {
  // The parse has to come first: validateDTD is not given the text, so it relies on what the parse
  // left in the members.
  if (const uint32_t status = validateAgainstDTD(xml, results)) return status;
  results << CLogMsg::DBG << "Input string contained valid XML, verify it used the expected dtd\n";
  results << CLogMsg::DBG << "dtd used = " << handler.dtdFileName << "\n";
  return validateDTD(type, results);
}

uint32_t XMLUtilsInterface::validateXMLFile(const std::string& fileName, XMLFileType type,
                                            CF::FileSystem_ptr fileSystem,
                                            CResultsString& results) {
  std::string xml;
  uint32_t status = readXML(fileName, xml, fileSystem, results);
  // A file that could not be read is not parsed; the status of the read is the one logged and
  // returned.
  if (status == 0) status = validateXMLString(xml, type, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Error validating " << fileName << endl;
    LogErrorMessage(status, results);
  }
  return status;
}

// ---- The walkers
// ---------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::validateOwnFile(const std::string& fileName, XMLFileType type,
                                            std::vector<IdValuePair>& list,
                                            CF::FileSystem_ptr fileSystem,
                                            CResultsString& results) {
  results << CLogMsg::INF << "Validate XML for " << fileName << endl;
  // The references read before this file may have kept their own files' departures.
  handler.validityErrors.clear();
  const uint32_t status = validateXMLFile(fileName, type, fileSystem, results);
  // Status 0 with validity errors means that the text could be parsed but departs from its DTD.
  // The errors are copied to the log before they are cleared.
  if (status == 0 && !handler.validityErrors.empty()) {
    for (const std::string& error : handler.validityErrors)
      results << CLogMsg::ERR << fileName << " does not validate against its DTD: " << error
              << endl;
    handler.validityErrors.clear();
    results << CLogMsg::ERR << "Error validating " << fileName
            << "; it is read as it stands for the files it references." << endl;
    LogErrorMessage(kXmlParseErrors, results);
    setFileValidationStatus(fileName, kFailed, list, results);
    // The 0 returned below hides the failure from the walkers, so this entry is what lets
    // validateXML still report it at the end.
    departed_.push_back(fileName);
    return 0;
  }
  // A status other than 0 is passed on, and the walker returns before it tries to read references
  // from the file.
  setFileValidationStatus(fileName, status == 0 ? kPassed : kFailed, list, results);
  return status;
}

void XMLUtilsInterface::followDepartures() { readAsItStands(); }

// Resolves the name against the file that contains it, enters it in the list and runs the given
// walker on it. A name that does not resolve returns its status and gets no entry of its own.
uint32_t XMLUtilsInterface::followReference(const std::string& referencingFile,
                                            const std::string& fileName,
                                            std::vector<IdValuePair>& list,
                                            CF::FileSystem_ptr fileSystem, Walker walker,
                                            CResultsString& results) {
  std::string fullName;
  if (const uint32_t status =
          ProfilePath::resolveChecked(referencingFile, fileName, fullName, results))
    return status;
  // A file already listed yields 0 here, since its verdict belongs to the walk that entered it
  // first.
  if (!addFileToValidationList(referencingFile, fileName, fullName, list, results)) return 0;
  // The walker gets the resolved name, because its status updates look the file up in the list
  // under that name.
  return (this->*walker)(fullName, list, fileSystem, results);
}

// Marks the referencing file as failed when its references cannot be read, even if it passed its
// own validation. The status is handed back so that callers can return the call directly.
uint32_t XMLUtilsInterface::failReference(uint32_t status, const std::string& fileName,
                                          const std::string& errLine,
                                          std::vector<IdValuePair>& list, CResultsString& results) {
  results << CLogMsg::ERR << errLine << endl;
  LogErrorMessage(status, results);
  setFileValidationStatus(fileName, kFailed, list, results);
  return status;
}

// Reports two results separately. The return value is a failure to read the reference, which ends
// the walk of this file; walked is the outcome of the referenced file, which the caller weighs
// after it has followed its other references.
template <typename Get>
uint32_t XMLUtilsInterface::optionalReference(
    const std::string& fileName, Get get, Walker walker, const std::string& errLine,
    CLogMsg::ELevel absentLevel, const std::string& absentLine, std::vector<IdValuePair>& list,
    CF::FileSystem_ptr fileSystem, uint32_t& walked, CResultsString& results) {
  std::string name;
  const uint32_t status = get(name);
  // Having no such reference is allowed. walked keeps the value the caller gave it, which is 0 at
  // the calls here.
  if (status == kXmlZeroEntries) {
    results << absentLevel << absentLine << endl;
    return 0;
  }
  if (status != 0) return failReference(status, fileName, errLine, list, results);
  walked = followReference(fileName, name, list, fileSystem, walker, results);
  return 0;
}

uint32_t XMLUtilsInterface::validateDMD(const std::string& fileName, std::vector<IdValuePair>& list,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  if (const uint32_t status = validateOwnFile(fileName, DMD_FILE, list, fileSystem, results))
    return status;
  results << CLogMsg::INF << "Find files referenced by " << fileName << endl;
  results << CLogMsg::INF << "Retrieve softpkg referenced by " << fileName << endl;
  std::string spd;
  // The softpkg is required, so finding none is a failure here, unlike in optionalReference.
  if (const uint32_t status = getDomainManagerSoftPkgName(fileName, spd, fileSystem, results))
    return failReference(status, fileName, "unable to retrieve softpkg referenced by " + fileName,
                         list, results);
  return followReference(fileName, spd, list, fileSystem, &XMLUtilsInterface::validateSPD, results);
}

uint32_t XMLUtilsInterface::validateDCD(const std::string& fileName, std::vector<IdValuePair>& list,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  if (const uint32_t status = validateOwnFile(fileName, DCD_FILE, list, fileSystem, results))
    return status;
  results << CLogMsg::INF << "Find files referenced by " << fileName << endl;
  results << CLogMsg::INF << "Retrieve softpkg referenced by " << fileName << endl;
  std::string spd;
  if (const uint32_t status = getDeviceManagerSoftPkgName(fileName, spd, fileSystem, results))
    return failReference(status, fileName,
                         "Error retrieving devicemanagersoftpkg referenced by " + fileName, list,
                         results);
  // A failure below the device manager's package is kept and not returned yet, so that the
  // component files and device packages are still walked and get a verdict in the summary.
  const uint32_t managerStatus =
      followReference(fileName, spd, list, fileSystem, &XMLUtilsInterface::validateSPD, results);
  uint32_t lastFailure = 0;

  results << CLogMsg::INF << "Retrieve componentfiles referenced by " << fileName << endl;
  CF::Properties componentFiles;
  if (const uint32_t status =
          getDeviceConfigurationComponentFiles(fileName, componentFiles, fileSystem, results))
    return failReference(status, fileName,
                         "Error retrieving componentfiles referenced by " + fileName, list,
                         results);
  for (CORBA::ULong i = 0; i < componentFiles.length(); ++i) {
    // Preset so that a failed extraction leaves an empty name and not a wild pointer. After a
    // successful one the pointer belongs to the any in componentFiles, which outlives the call.
    const char* name = "";
    componentFiles[i].value >>= name;
    if (const uint32_t status = followReference(fileName, name, list, fileSystem,
                                                &XMLUtilsInterface::validateSPD, results))
      lastFailure = status;
  }

  results << CLogMsg::INF << "Retrieve componentplacement devicepkg's referenced by " << fileName
          << endl;
  std::vector<std::string> names;
  const uint32_t packagesStatus = getDevicePkgFileLocalfiles(fileName, names, fileSystem, results);
  // No device packages is a normal case; names is then expected to hold nothing and the loops
  // below have no work.
  if (packagesStatus == kXmlZeroEntries) {
    results << CLogMsg::INF << fileName << " does not reference any componentplacement devicepkg's."
            << endl;
  } else if (packagesStatus != 0) {
    return failReference(
        packagesStatus, fileName,
        "Error retrieving componentplacement devicepkg's referenced by " + fileName, list, results);
  }
  // The DPDs append their child packages as paths; the loop runs while the list grows, and each
  // path is walked once.
  std::vector<std::string> packages;
  // These names are relative to this DCD, while the children added later are relative to their own
  // DPD. Resolving each against its own file lets both stand in one list.
  for (const std::string& name : names) {
    std::string path;
    if (const uint32_t status = ProfilePath::resolveChecked(fileName, name, path, results))
      lastFailure = status;
    else
      packages.push_back(path);
  }
  uint32_t lastPackageStatus = 0;
  // An index is needed because validateDPD appends to packages, which would invalidate the
  // iterators of a range loop.
  for (std::size_t i = 0; i < packages.size(); ++i) {
    // A copy and not a reference, since an append during the walk may reallocate the vector.
    const std::string path = packages[i];
    results << CLogMsg::DBG << "Check if " << path << " has been validated." << endl;
    // The path is already resolved, so it is entered directly. Skipping listed paths also ends the
    // loop when packages name each other as children.
    if (!enterFile(path, path, list, results)) continue;
    lastPackageStatus = validateDPD(path, list, packages, fileSystem, results);
    // lastPackageStatus is overwritten by each package walked, so a later success resets it to 0.
    // lastFailure keeps the earlier failure.
    if (lastPackageStatus != 0) lastFailure = lastPackageStatus;
  }
  // The manager's package comes first, then the last package walked, then the latest other
  // failure. If package A fails and B passes, lastPackageStatus is 0 and the status of A is
  // returned through lastFailure.
  if (managerStatus != 0) return managerStatus;
  if (lastPackageStatus != 0) return lastPackageStatus;
  return lastFailure;
}

uint32_t XMLUtilsInterface::validateSAD(const std::string& fileName, std::vector<IdValuePair>& list,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  if (const uint32_t status = validateOwnFile(fileName, SAD_FILE, list, fileSystem, results))
    return status;
  results << CLogMsg::INF << "Retrieve componentfiles referenced by " << fileName << endl;
  CF::Properties componentFiles;
  if (const uint32_t status =
          getSoftwareAssemblyComponentFiles(fileName, componentFiles, fileSystem, results))
    return failReference(status, fileName,
                         "Error retrieving componentfiles referenced by " + fileName, list,
                         results);
  uint32_t lastFailure = 0;
  for (CORBA::ULong i = 0; i < componentFiles.length(); ++i) {
    const char* name = "";
    componentFiles[i].value >>= name;
    // A failing component does not stop the loop. Each one gets its verdict in the list, and the
    // status of the last failure is returned.
    if (const uint32_t status = followReference(fileName, name, list, fileSystem,
                                                &XMLUtilsInterface::validateSPD, results))
      lastFailure = status;
  }
  return lastFailure;
}

// Follows three kinds of reference, each of them optional: the property file, the descriptor and
// the property files of the implementations. One that cannot be read ends the walk, but one that
// leads to a failing file does not.
uint32_t XMLUtilsInterface::validateSPD(const std::string& fileName, std::vector<IdValuePair>& list,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  if (const uint32_t status = validateOwnFile(fileName, SPD_FILE, list, fileSystem, results))
    return status;
  results << CLogMsg::INF << "Find files referenced by " << fileName << endl;
  results << CLogMsg::INF << "Retrieve propertyfile referenced by " << fileName << endl;
  uint32_t prfStatus = 0;
  if (const uint32_t status = optionalReference(
          fileName,
          [&](std::string& name) {
            return getSoftPkgPropertyfileLocalfile(fileName, name, fileSystem, results);
          },
          &XMLUtilsInterface::validatePRF,
          "Unable to retrieve propertyfile referenced by " + fileName, CLogMsg::INF,
          fileName + " does not reference a propertyfile.", list, fileSystem, prfStatus, results))
    return status;

  results << CLogMsg::INF << "Retrieve descriptor referenced by " << fileName << endl;
  uint32_t scdStatus = 0;
  if (const uint32_t status = optionalReference(
          fileName,
          [&](std::string& name) {
            return getSoftPkgDescriptorLocalfile(fileName, name, fileSystem, results);
          },
          &XMLUtilsInterface::validateSCD,
          "Unable to retrieve descriptor referenced by " + fileName, CLogMsg::DBG,
          "SPD does not reference an SCD.", list, fileSystem, scdStatus, results))
    return status;

  results << CLogMsg::INF << "Retrieve implementation propertyfile referenced by " << fileName
          << endl;
  std::vector<std::string> implementationPrfs;
  uint32_t implementationStatus = 0;
  if (const uint32_t status = getSoftPkgImplementationPropertyfileLocalfile(
          fileName, implementationPrfs, fileSystem, results)) {
    // Implementations can name several property files, so this does by hand what optionalReference
    // does for a single name, including the allowance for none.
    if (status != kXmlZeroEntries)
      return failReference(status, fileName,
                           "Error retrieving implementation propertyfile referenced by " + fileName,
                           list, results);
    results << CLogMsg::INF << fileName
            << " does not reference a propertyfile in any implementations" << endl;
  } else {
    results << CLogMsg::INF << "SPD implementation propertyfiles found" << endl;
    for (const std::string& name : implementationPrfs)
      if (const uint32_t status = followReference(fileName, name, list, fileSystem,
                                                  &XMLUtilsInterface::validatePRF, results))
        implementationStatus = status;
  }
  // One status has to stand for three branches, in the order they were walked. If both the
  // descriptor and an implementation's property file fail, the descriptor's status is returned;
  // the list still shows both failures.
  if (prfStatus != 0) return prfStatus;
  if (scdStatus != 0) return scdStatus;
  return implementationStatus;
}

// Takes the caller's package list as an extra argument and so does not fit the Walker signature.
// Child packages are not walked from here but appended to that list, and the loop in validateDCD
// reaches them later.
uint32_t XMLUtilsInterface::validateDPD(const std::string& fileName, std::vector<IdValuePair>& list,
                                        std::vector<std::string>& devicePackages,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  if (const uint32_t status = validateOwnFile(fileName, DPD_FILE, list, fileSystem, results))
    return status;
  results << CLogMsg::INF << "Find files referenced by " << fileName << endl;
  results << CLogMsg::INF << "Retrieve hwdeviceregistration propertyfile referenced by " << fileName
          << endl;
  uint32_t prfStatus = 0;
  if (const uint32_t status = optionalReference(
          fileName,
          [&](std::string& name) {
            return getDevicePkgPropertyfileLocalfile(fileName, name, fileSystem, results);
          },
          &XMLUtilsInterface::validatePRF,
          "Unable to retrieve hwdeviceregistration propertyfile referenced by " + fileName,
          CLogMsg::INF, fileName + " does not reference a hwdeviceregistration propertyfile.", list,
          fileSystem, prfStatus, results))
    return status;

  results << CLogMsg::INF
          << "Retrieve hwdeviceregistration childhwdevice devicepkgref referenced by " << fileName
          << endl;
  std::vector<std::string> children;
  // Kept and not returned at once, so that children which were found are still queued and the
  // status of the property file can take precedence.
  const uint32_t childStatus =
      getChildDevicePkgRefLocalfiles(fileName, children, fileSystem, results);
  if (childStatus == kXmlZeroEntries)
    results << CLogMsg::INF << "No hwdeviceregistration childhwdevice devicepkgref referenced by "
            << fileName << endl;
  uint32_t pathStatus = 0;
  for (const std::string& child : children) {
    std::string path;
    // Children are relative to this DPD, so they must be resolved here; validateDCD no longer
    // knows which file named them. One bad path does not keep the other children out.
    if (const uint32_t status = ProfilePath::resolveChecked(fileName, child, path, results))
      pathStatus = status;
    else
      devicePackages.push_back(path);
  }
  if (prfStatus != 0) return prfStatus;
  if (childStatus != 0 && childStatus != kXmlZeroEntries) return childStatus;
  return pathStatus;
}

// Follows at most one reference, the component's own property file, and returns the outcome of
// that file.
uint32_t XMLUtilsInterface::validateSCD(const std::string& fileName, std::vector<IdValuePair>& list,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  if (const uint32_t status = validateOwnFile(fileName, SCD_FILE, list, fileSystem, results))
    return status;
  results << CLogMsg::INF << "Find files referenced by " << fileName << endl;
  results << CLogMsg::INF << "Retrieve propertyfile referenced by " << fileName << endl;
  uint32_t prfStatus = 0;
  if (const uint32_t status = optionalReference(
          fileName,
          [&](std::string& name) {
            return getSoftwareComponentPropertyfileLocalfile(fileName, name, fileSystem, results);
          },
          &XMLUtilsInterface::validatePRF,
          "Error retrieving propertyfile referenced by " + fileName, CLogMsg::INF,
          fileName + " does not reference an propertyfile", list, fileSystem, prfStatus, results))
    return status;
  return prfStatus;
}

uint32_t XMLUtilsInterface::validatePRF(const std::string& fileName, std::vector<IdValuePair>& list,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  // A property file is a profile file like the others: one that breaks its DTD, or that the radio
  // would not hand over, leaves the profile's files not shown valid.
  return validateOwnFile(fileName, PRF_FILE, list, fileSystem, results);
}

uint32_t XMLUtilsInterface::validateXML(const std::string& fileName, XMLFileType type,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results) {
  std::vector<IdValuePair> list;
  // The starting file stands in the list under the name its walker validates.
  std::string start = fileName;
  ProfilePath::resolve(std::string(), fileName, start);
  // Entered before the walk, since setFileValidationStatus would otherwise find no entry for it
  // and a reference leading back to it would start a second walk.
  enterFile(fileName, start, list, results);
  // Both members outlive the call, so they are reset here to keep the departures of an earlier
  // profile out of this result.
  departed_.clear();
  onlyDepartures_ = false;
  uint32_t status = 0;
  switch (type) {
    case SPD_FILE:
      status = validateSPD(start, list, fileSystem, results);
      break;
    case SAD_FILE:
      status = validateSAD(start, list, fileSystem, results);
      break;
    case DCD_FILE:
      status = validateDCD(start, list, fileSystem, results);
      break;
    case DMD_FILE:
      status = validateDMD(start, list, fileSystem, results);
      break;
    default:
      results << CLogMsg::ERR << "Invalid target file type (" << static_cast<int>(type)
              << ") referenced from a profile attribute" << endl;
      // No walker runs in this case, so the starting file is listed as XML UNTESTED in the
      // summary.
      status = kXmlInvalidTargetType;
      break;
  }
  // A harder failure keeps its own status. If the walk returned 0 and files merely broke their
  // DTD, the result becomes kXmlParseErrors, and onlyDepartures_ lets that be told apart from a
  // parse that failed outright.
  if (status == 0 && !departed_.empty()) {
    onlyDepartures_ = true;
    status = kXmlParseErrors;
  }
  results << CLogMsg::INF << endl
          << "Summary of validated XML files" << endl
          << "------------------------------" << endl;
  // Written after success and failure alike, in the order in which the files were first reached.
  for (const IdValuePair& entry : list)
    results << endl
            << "filename: " << entry.id << endl
            << "XML validation status: " << entry.value << endl;
  results << endl;
  return status;
}

// ---- Profile elements
// ----------------------------------------------------------------------------

uint32_t XMLUtilsInterface::getProfileAttribute(const std::string& profile, const char* attribute,
                                                const char* noneText, const char* manyText,
                                                std::string& value, CResultsString& results) {
  std::vector<IdValuePair> pairs;
  // For the attribute "filename" the query is /profile/@filename, run on the element with the
  // prologue put in front.
  if (const uint32_t status = query(kProfilePrefix + profile, "/",
                                    std::string("/profile/@") + attribute, pairs, results)) {
    results << CLogMsg::INF << "Error parsing profile element:\n" << profile << "\n";
    return status;
  }
  // value is written solely when exactly one attribute is found; on the other paths the caller's
  // string is unchanged.
  if (pairs.size() > 1) {
    results << CLogMsg::INF << manyText;
    return kXmlMoreThanOne;
  }
  if (pairs.empty()) {
    results << CLogMsg::INF << noneText;
    return kXmlZeroEntries;
  }
  value = pairs[0].value;
  return 0;
}

uint32_t XMLUtilsInterface::getFileNameFromProfile(const std::string& profile,
                                                   std::string& fileName, CResultsString& results) {
  return getProfileAttribute(profile, "filename", "No filename attribute found\n",
                             "More than one filename attribute found\n", fileName, results);
}

uint32_t XMLUtilsInterface::getTypeFromProfile(const std::string& profile, std::string& type,
                                               CResultsString& results) {
  return getProfileAttribute(profile, "type", "No type attribute found\n",
                             "More than one type attribute found\n", type, results);
}

// Gives the file name a profile element refers to, after checking that its extension suits the
// type. The three public getters differ just in the type they pass.
uint32_t XMLUtilsInterface::fileNameFromProfileAttribute(const std::string& profile,
                                                         XMLFileType type, std::string& fileName,
                                                         CResultsString& results) {
  if (isXmlText(profile)) {
    results << CLogMsg::INF << "Profile does not reference a file, rather it is the XML\n";
    // Has its own status because the profile is then the document itself and there is no name to
    // return.
    return kXmlProfileIsXml;
  }
  std::string name;
  if (const uint32_t status = getFileNameFromProfile(profile, name, results)) return status;
  results << CLogMsg::DBG << "profile string was a profile element\n";
  if (const uint32_t status = validateFileExtension(name, type, results)) return status;
  // Set last, so a name with the wrong extension does not reach the caller.
  fileName = name;
  return 0;
}

uint32_t XMLUtilsInterface::getDCDFileNameFromProfileAttribute(const std::string& profile,
                                                               std::string& fileName,
                                                               CResultsString& results) {
  return fileNameFromProfileAttribute(profile, DCD_FILE, fileName, results);
}

uint32_t XMLUtilsInterface::getSADFileNameFromProfileAttribute(const std::string& profile,
                                                               std::string& fileName,
                                                               CResultsString& results) {
  return fileNameFromProfileAttribute(profile, SAD_FILE, fileName, results);
}

uint32_t XMLUtilsInterface::getSPDFileNameFromProfileAttribute(const std::string& profile,
                                                               std::string& fileName,
                                                               CResultsString& results) {
  return fileNameFromProfileAttribute(profile, SPD_FILE, fileName, results);
}

uint32_t XMLUtilsInterface::validateProfileAttribute(const std::string& profile, XMLFileType type,
                                                     bool& isProfileElement, std::string& fileName,
                                                     CResultsString& results) {
  // A profile given as the XML itself is checked against the DTD of its type.
  if (isXmlText(profile)) return validateXMLString(profile, type, results);
  // Not reached when the profile is XML text, in which case isProfileElement and fileName keep the
  // values the caller gave them.
  isProfileElement = true;
  uint32_t status = getFileNameFromProfile(profile, fileName, results);
  if (status == 0) {
    results << CLogMsg::DBG << "profile string was a profile element\n";
    status = validateFileExtension(fileName, type, results);
  }
  // Without a usable file name the string is not treated as a profile element after all, and the
  // verdict comes from parsing it as XML. fileName may still hold a name whose extension was
  // refused, so callers should look at isProfileElement first.
  if (status != 0) {
    isProfileElement = false;
    return validateXMLString(profile, type, results);
  }
  results << CLogMsg::INF
          << "Check if the profile element attribute 'type' is the expected "
             "value...\n";
  std::string typeText;
  // The type attribute is not required: if it cannot be read, the result stays 0 on the strength
  // of the file name.
  if (getTypeFromProfile(profile, typeText, results) != 0) return 0;
  results << CLogMsg::DBG << "profile type attribute= " << typeText << endl;
  std::string typeName;
  getFileTypeName(type, typeName, results);
  // A different type is logged as a warning and does not change the result.
  if (typeText == typeName)
    results << CLogMsg::INF << "The profile type attribute matches the expected type.\n";
  else
    results << CLogMsg::WRN << "mismatch: profile type attribute= " << typeText
            << " expected type= " << typeName << endl;
  return 0;
}

// For callers that need just the verdict; the flag and the file name are dropped.
uint32_t XMLUtilsInterface::validateProfileAttribute(const std::string& profile, XMLFileType type,
                                                     CResultsString& results) {
  bool isProfileElement = false;
  std::string fileName;
  return validateProfileAttribute(profile, type, isProfileElement, fileName, results);
}
