/*
 * Follows the references from one domain profile file to the next. The chain runs from a directory
 * listing to the SAD, from the SAD's component files and instantiations to an SPD name, from the
 * SPD to its SCD path and from there to the port names. What one step gives is the input of the
 * next; the class holds no state between them. Failures travel in a status that is 0 on success.
 * The traced methods have one return, at the end, which keeps entry and exit lines paired: an
 * early return would lose the exit line.
 */
#include "wf/Utils/FileHelper.h"

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Utils/TestTrace.h"

namespace {

// The string value of a property; "" when it holds none.
std::string stringValue(const CF::DataType& property) {
  const char* text = nullptr;
  if (!(property.value >>= text) || text == nullptr) return std::string();
  return text;
}

bool endsWith(const std::string& text, const std::string& ending) {
  // The length test must come first: for "xml" against "sad.xml" the unsigned 3 - 7 would wrap to
  // a huge position, and compare would throw out_of_range.
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

uint32_t FileHelper::resolveRelativePath(std::string referencingFile, std::string reference,
                                         std::string& resolvedPath, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  const uint32_t status =
      ProfilePath::resolveChecked(referencingFile, reference, resolvedPath, results);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::getFinalPathAndName(std::string referencingFile, std::string referencedFile,
                                         std::string& finalPath, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  const uint32_t status = resolveRelativePath(referencingFile, referencedFile, finalPath, results);
  if (status == 0) results << CLogMsg::DBG << "finalPathAndName= " << finalPath << "\n";
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

// Cuts at the last '/': "/a/b.xml" gives "b.xml" and true, "b.xml" gives itself and false, "/a/"
// gives an empty name and true. False therefore reports a path without a directory, not a failure,
// and fileName is set in both cases.
bool FileHelper::removeDirPath(std::string path, std::string& fileName, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  const auto slash = path.rfind('/');
  const bool hadDirectory = slash != std::string::npos;
  if (!hadDirectory) {
    fileName = path;
    results << CLogMsg::INF << "No dir path to remove from: '" << path << "' \n";
  } else {
    fileName = path.substr(slash + 1);
    results << CLogMsg::INF << "file name after removing dir path: '" << fileName << "' \n";
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return hadDirectory;
}

int FileHelper::tokenize(std::string text, std::vector<std::string>& tokens, std::string delimiters,
                         CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  // Delimiters are skipped before a token starts, so no empty token arises: ",a,,b" split at ","
  // starts at 1, stores "a", jumps from 2 to 4 and stores "b". Text made of delimiters alone never
  // enters the loop.
  for (auto start = text.find_first_not_of(delimiters); start != std::string::npos;) {
    const auto end = text.find_first_of(delimiters, start);
    tokens.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return static_cast<int>(tokens.size());
}

uint32_t FileHelper::listFiles(std::string directory,
                               CF::FileSystem::FileInformationSequence_out files,
                               CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  // Three steps must succeed in turn: the domain manager interface, its FileManager and the
  // listing. A failed initialization is reported as kNotInitialized whatever code it gave, while
  // the codes of the two later steps reach the caller as they are.
  uint32_t status = 0;
  DomainManagerInterface domainManager;
  CF::FileManager_var fileManager;
  if (domainManager.initializeInterface(results) != 0) {
    status = DomainManagerStatusTable::kNotInitialized;
    LogErrorMessage(status, results);
  } else if ((status = domainManager.fileMgr(fileManager, results)) != 0) {
    results << CLogMsg::ERR << "Unable to get the File Manager\n";
  } else {
    results << CLogMsg::DBG << "Initialize the FileManager Interface\n";
    FileManagerInterface fileManagerInterface(fileManager.in(), results);
    const std::string pattern = directory + "/*";
    results << CLogMsg::INF << "Searching for files with pattern '" << pattern << "'\n";
    status = fileManagerInterface.list(files, pattern, results);
    if (status != 0) results << CLogMsg::ERR << "Unable to List files in: " << pattern << "\n";
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::getFileList(std::string directory,
                                 CF::FileSystem::FileInformationSequence_out files,
                                 CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  // The listing goes into a local _var, so that its length can be examined before ownership passes
  // to the caller's out parameter.
  CF::FileSystem::FileInformationSequence_var listed;
  uint32_t status = listFiles(directory, listed.out(), results);
  if (status == 0 && listed->length() == 0) {
    results << CLogMsg::ERR << "No files found in " << directory << ".\n";
    status = kXmlSadFileNotFound;
  }
  // _retn gives up ownership; without it listed would free the sequence on return and leave the
  // caller a dangling pointer. An empty listing is handed over too, along with its failure code.
  files = listed._retn();
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::findSADFile(std::string directory, std::string sadFileName,
                                 CF::FileSystem::FileInformationSequence files,
                                 CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  // Doubles as the loop condition: the first match sets it to 0 and ends the search. An empty
  // sequence leaves the failure standing.
  uint32_t status = kXmlSadFileNotFound;
  for (CORBA::ULong i = 0; status != 0 && i < files.length(); ++i) {
    std::string name;
    // Only the last part of an entry's name is compared, so full paths and bare names in the
    // listing both work. sadFileName itself must be bare, since a name with a '/' in it can equal
    // no such part.
    removeDirPath(files[i].name.in(), name, results);
    // Both tests must hold: a request for "app.xml" fails even when the directory has that file,
    // because the name also has to end in "sad.xml".
    if (endsWith(name, "sad.xml") && name == sadFileName) {
      results << CLogMsg::DBG << "Found SAD file: " << files[i].name.in() << "\n";
      status = 0;
    }
  }
  if (status != 0)
    results << CLogMsg::ERR << "The given SAD file: " << sadFileName
            << " is not found in the given directory: " << directory << "\n";
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::getSCDPortNames(std::string scdFile, int kind, std::vector<std::string>& names,
                                     CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  CF::StringSequence_var found;
  // This stays the answer for a kind other than 0 or 1, for which no file is read. A reader's own
  // failure code is replaced by it as well.
  uint32_t status = kXmlNoScdPortNames;
  if (kind == 0 || kind == 1) {
    XMLUtilsInterface xml;
    status = kind == 0 ? xml.getPortUsesNames(scdFile, found, results)
                       : xml.getPortProvidesNames(scdFile, found, results);
    if (status != 0) status = kXmlNoScdPortNames;
  }
  if (status != 0) {
    results << CLogMsg::ERR << "Problem getting port name from the "
            << "given SCD file: " << scdFile << " \n";
  } else {
    for (CORBA::ULong i = 0; found.operator->() != nullptr && i < found->length(); ++i)
      names.push_back(found[i].in());
    const char* const which = kind == 0 ? "usesnames" : "providesnames";
    // An SCD without ports of the kind is a valid answer: an INF line and status 0. The caller's
    // vector is not cleared, so names it held earlier count here and are printed too.
    if (names.empty()) {
      results << CLogMsg::INF << "No " << which << " found in the "
              << "following SCD file: " << scdFile << "\n";
    } else {
      printNameList(std::string("All port ") + which + " found in: ", scdFile, names, results);
    }
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

void FileHelper::printNameList(std::string title, std::string fileName,
                               std::vector<std::string> names, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  results << CLogMsg::INF << title << " '" << fileName << "':"
          << "\n";
  for (const std::string& name : names) results << CLogMsg::INF << " ---> " << name << "\n";
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

// Gives the pairs getComponentSPDFileName takes as componentFiles. They must come from the same
// SAD as the instantiation pairs, since the refids that join the two lists belong to that file.
uint32_t FileHelper::getComponentFiles(std::string sadFile, CF::Properties& componentFiles,
                                       CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  XMLUtilsInterface xml;
  const uint32_t status = xml.getSoftwareAssemblyComponentFiles(sadFile, componentFiles, results);
  if (status == 0)
    results << CLogMsg::INF << "Successfully retrieved all "
            << "componentfiles from the following SAD file: " << sadFile << endl;
  else
    results << CLogMsg::ERR << "Error retrieving componentfiles from "
            << "the following SAD file: " << sadFile << endl;
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::getComponentInstantiationIds(std::string sadFile,
                                                  CF::Properties& instantiationRefs,
                                                  CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  XMLUtilsInterface xml;
  const uint32_t status =
      xml.getComponentInstantiationFileRefs(sadFile, instantiationRefs, results);
  if (status != 0)
    results << CLogMsg::ERR << "Error retrieving componentfilerefIDs and "
            << "componentinstantiationIDs from the following SAD file: " << sadFile << "\n";
  else
    results << CLogMsg::INF << "Successfully retrieved all "
            << "componentfilerefIDs and componentinstantiationIDs "
            << "from the following SAD file: " << sadFile << endl;
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

// Joins the two lists over the refid. With the instantiation {"f1", "comp:1"} and the component
// file {"f1", "a.spd.xml"}, componentId "comp:1" selects refid "f1", which selects "a.spd.xml".
// The result is the local name as the SAD gives it, still to be resolved against the SAD's path.
// When nothing matches, spdFileName is left as it was.
uint32_t FileHelper::getComponentSPDFileName(CF::Properties componentFiles,
                                             CF::Properties instantiationRefs,
                                             std::string componentId, std::string& spdFileName,
                                             CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  uint32_t status = 0;
  bool instantiationFound = false;
  bool fileFound = false;
  for (CORBA::ULong i = 0; !fileFound && i < instantiationRefs.length(); ++i) {
    if (stringValue(instantiationRefs[i]) != componentId) continue;
    instantiationFound = true;
    const std::string refid = instantiationRefs[i].id.in();
    for (CORBA::ULong j = 0; !fileFound && j < componentFiles.length(); ++j) {
      if (refid != componentFiles[j].id.in()) continue;
      spdFileName = stringValue(componentFiles[j]);
      fileFound = true;
    }
    if (!fileFound) {
      results << CLogMsg::ERR << "Error msg from this file: " << __FILE__
              << "\nat this line: " << __LINE__ << "\n"
              << "The following componentfileref refid: " << refid << "\n"
              << "does not match any  "
              << "componentfile  ids in the SAD file.";
      status = kXmlRefidWithoutComponentFile;
    }
  }
  // Kept apart from the failure in the loop: here the caller's id is unknown, there the SAD refers
  // to a component file it does not list.
  if (!instantiationFound) {
    results << CLogMsg::ERR << "Error msg from this file: " << __FILE__
            << "\nat this line: " << __LINE__ << "\n"
            << "The following user-given compID: " << componentId << "\n"
            << "does not match any  "
            << "componentinstantiation ids in the SAD file.";
    status = kXmlNoMatchingComponentId;
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::checkSCACompliantType(std::string spdFile, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Checking for 'sca_compliant' type attribute in SPD file:\n"
          << spdFile << "\n";
  XMLUtilsInterface xml;
  std::string type;
  uint32_t status = 0;
  // An unreadable type and a wrong one get different codes, so a caller can tell an SPD that could
  // not be read from a component that declares another type. The comparison is exact, and case
  // counts.
  if (xml.getSoftPkgType(spdFile, type, results) != 0) {
    results << CLogMsg::ERR << "XMLUtilsInterface::getSoftPkgType failed.\n"
            << "   SPD File = " << spdFile << "\n";
    status = kXmlNoSoftPkgType;
  } else if (type != "sca_compliant") {
    results << CLogMsg::ERR << "Component is not SCA compliant\n"
            << "  SPD File = " << spdFile << "\n"
            << "  SoftPkg Type Attribute = '" << type << "'\n";
    status = kXmlNotScaCompliant;
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t FileHelper::getSCDFilePath(std::string spdFile, std::string& scdPath,
                                    CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Will get SCD reference from the following SPD: " << spdFile << ".\n";
  XMLUtilsInterface xml;
  std::string scdName;
  // This yields only the name as written in the SPD. It is relative to the SPD and not to the SAD,
  // so the second step resolves it with spdFile as the referencing file; a failure here leaves
  // scdPath as it was.
  uint32_t status = xml.getSoftPkgDescriptorLocalfile(spdFile, scdName, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Failed to get SCD file name from the "
            << "following SPD file: " << spdFile << "\n";
  } else {
    results << CLogMsg::INF << "Found the following SCD file reference: " << scdName << "\n"
            << "Will get the absolute path to the above SCD file.\n";
    status = getFinalPathAndName(spdFile, scdName, scdPath, results);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}
