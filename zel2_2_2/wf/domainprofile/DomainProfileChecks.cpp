// The checks of one profile file and of the DTD it names, and the report of what a file that
// cannot be examined further leaves untested.
#include <filesystem>
#include <map>

#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Utils/TraceScope.h"
#include "wf/domainprofile/DomainProfile.h"

namespace {

// setStatus picks one of these three values for a file's entry in the validation list, and
// verifyDTDFile writes kFailed directly when the DTD it looks for is not confirmed to exist.
const char* const kPassed = "XML PASSED VALIDATION";
const char* const kFailed = "XML FAILED VALIDATION";
const char* const kUntested = "XML UNTESTED";

}  // namespace

// Answers with the requirements that can no longer be judged once a file of this kind has stopped
// at this point. A pair without a row gives an empty list: {kScd, kDtdDiffers} has none, so
// reportUntested then logs its message and records nothing.
std::vector<std::string> DomainProfile::untestedBy(int kind, int point) {
  using Rows = std::map<std::pair<int, int>, std::vector<std::string>>;
  // A row leaves out what the stopping check has already judged itself. The kMissingDeclaration
  // rows equal the kWrongExtension rows minus AP0590, because checkDeclarations has just failed
  // AP0590, and the kDtdDiffers rows omit AP0588 and AP0589, which have their verdicts by then.
  // Adding a check means deciding for each stopping point whether it still runs. The table is
  // built once, on the first call.
  static const Rows kRows = {
      {{kSad, kWrongExtension}, {"AP0588", "AP0589", "AP0590", "AP0591", "AP0592", "AP0594"}},
      {{kSpd, kWrongExtension}, {"AP0588", "AP0589", "AP0590", "AP0592", "AP0594"}},
      {{kScd, kWrongExtension}, {"AP0588", "AP0589", "AP0590"}},
      {{kPrf, kWrongExtension}, {"AP0588", "AP0589", "AP0590"}},
      {{kSad, kMissingDeclaration}, {"AP0588", "AP0589", "AP0591", "AP0592", "AP0594"}},
      {{kSpd, kMissingDeclaration}, {"AP0588", "AP0589", "AP0592", "AP0594"}},
      {{kScd, kMissingDeclaration}, {"AP0588", "AP0589"}},
      {{kPrf, kMissingDeclaration}, {"AP0588", "AP0589"}},
      {{kSad, kDtdDiffers}, {"AP0591", "AP0592", "AP0594"}},
      {{kSpd, kDtdDiffers}, {"AP0592", "AP0594"}},
      {{kSad, kFileMissing},
       {"AP0588", "AP0589", "AP0590", "AP0591", "AP0592", "AP0593", "AP0594"}},
      {{kSpd, kFileMissing}, {"AP0588", "AP0589", "AP0590", "AP0591", "AP0592", "AP0594"}},
      {{kScd, kFileMissing}, {"AP0588", "AP0589", "AP0590", "AP0592", "AP0594"}},
      {{kPrf, kFileMissing}, {"AP0588", "AP0589", "AP0590", "AP0594"}},
      {{kSad, kNoSpdReferences}, {"AP0588", "AP0589", "AP0590", "AP0591", "AP0592", "AP0594"}},
      {{kSpd, kNoScdReference}, {"AP0588", "AP0589", "AP0590", "AP0592", "AP0594"}},
  };
  const auto row = kRows.find({kind, point});
  return row == kRows.end() ? std::vector<std::string>() : row->second;
}

// The same message serves as the warning in the log and as the reason kept in the tally beside
// each requirement. Callers record the verdict of the check that stopped the file themselves,
// either before this call or through readFailed.
void DomainProfile::reportUntested(int kind, int point, std::string message,
                                   CResultsString& results) {
  const TraceScope trace("DomainProfile::reportUntested", __FILE__, __LINE__, results);
  results << CLogMsg::WRN << message << "\n";
  for (const auto& requirement : untestedBy(kind, point)) {
    results << CLogMsg::WRN << requirement << " UNTESTED\n";
    tally.recordUntested(requirement, message);
  }
}

// Every failed verdict in these checks goes through here rather than straight to the tally,
// because this is where the failure code is kept as well.
void DomainProfile::recordFailed(const std::string& requirement, const std::string& file,
                                 uint32_t code, const VerdictBasis& basis) {
  tally.recordFailed(requirement, file, basis);
  // Zero means that no failure has been kept yet, so the earliest code wins. If codes 5 and then 9
  // are recorded, firstFailure stays 5.
  if (firstFailure == 0) firstFailure = code;
}

void DomainProfile::recordPassed(const std::string& requirement, const std::string& file,
                                 const VerdictBasis& basis) {
  tally.recordPassed(requirement, file, basis);
}

// Turns a failed call into a verdict on the requirement. A call that went unanswered makes it
// untested, while a raised exception or a refused value makes it failed. Any other answer records
// nothing and returns false, which tells the caller that no verdict was given here.
bool DomainProfile::readFailed(const std::string& requirement, const std::string& file,
                               uint32_t status, const CommunicationWatch& watch,
                               const VerdictBasis& basis) {
  switch (CallJudgement::answerOf(status, watch)) {
    case CallJudgement::Answer::Unanswered:
      keptUnanswered(status, watch);
      tally.recordUntested(requirement, file);
      return true;
    case CallJudgement::Answer::Raised:
    case CallJudgement::Answer::ValueRefused: {
      // The passed basis is const and may serve the caller again, so the calls of this watch are
      // added to a copy. The failure then rests on what the caller already relied on plus the call
      // that went wrong.
      VerdictBasis failed = basis;
      failed.add(watch.calls());
      recordFailed(requirement, file, status, failed);
      return true;
    }
    default:
      return false;
  }
}

// Keeps the first unanswered status apart from firstFailure, so that silence from the radio is not
// mistaken for a failed requirement. It returns true just when the status is an error and the
// watch saw an unanswered call; a zero status is never kept, even if some call went unanswered.
bool DomainProfile::keptUnanswered(uint32_t status, const CommunicationWatch& watch) {
  if (status == 0 || !watch.unanswered()) return false;
  if (firstUnanswered == 0) firstUnanswered = status;
  return true;
}

void DomainProfile::setStatus(const std::string& file, uint32_t status,
                              const CommunicationWatch& watch, CResultsString& results) {
  // The order of the tests matters. Status 0 gives passed even when the watch holds an unanswered
  // call; an error is untested if a call went unanswered and failed otherwise.
  const char* value = status == 0 ? kPassed : watch.unanswered() ? kUntested : kFailed;
  xmlUtils.setFileValidationStatus(file, value, validationList, results);
}

// Runs the checks of one file in order: existence, extension, reading, declarations. `requirement`
// is the one judged on the file's name and existence; the declarations are judged under AP0590.
// The result is 0 or the code of the first check that stopped the file.
uint32_t DomainProfile::checkFile(int kind, std::string file, std::string requirement, bool& exists,
                                  CResultsString& results) {
  const TraceScope trace("DomainProfile::checkFile", __FILE__, __LINE__, results);
  // Started before the existence check and handed to setStatus at the end, so the file's final
  // state takes account of the calls made throughout this method.
  const CommunicationWatch watch;
  uint32_t status = DTDUtils::fileExists(fileSystem, file, kind, results);
  // The name is judged on the read that named the file and the answer that it is there.
  VerdictBasis named = namedBy_[file];
  if (status != 0) {
    // This must come before reportUntested: it settles `requirement` itself, whereas the rows of
    // kFileMissing cover the checks that would have followed.
    readFailed(requirement, file, status, watch, named);
    exists = false;
    reportUntested(kind, kFileMissing, "Failed verifying if file: '" + file + "' exists", results);
    return status;
  }
  // From here on `exists` stays true even if validation fails, so the caller can tell a file that
  // is absent from one that is there but invalid.
  exists = true;
  named.add(watch.calls());
  status = validateXMLFile(file, kind, requirement, named, results);
  setStatus(file, status, watch, results);
  return status;
}

// The extension is checked first, and a wrong one ends the work before the file is read.
// checkXMLExtension has by then recorded the failure and the untested requirements, so its status
// is simply passed on.
uint32_t DomainProfile::validateXMLFile(std::string file, int kind, std::string requirement,
                                        const VerdictBasis& named, CResultsString& results) {
  const TraceScope trace("DomainProfile::validateXMLFile", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "***\n IN validate XMLFile '";
  results << CLogMsg::INF << "***Will validate the following file: '" << file << "'\n";
  results << CLogMsg::DBG << "Will validate the following file: '" << file << "'\n";
  uint32_t status = checkXMLExtension(file, kind, requirement, named, results);
  if (status != 0) return status;
  std::string text;
  // Started after the extension check, so the verdict on AP0590 rests on the reading of the file
  // and not on the calls that named it.
  const CommunicationWatch watch;
  if ((status = dtdUtils.readFileToString(file, text, results)) != 0) {
    // The declarations of a file the radio did not hand over are not looked at; those of one it
    // refused to hand over fail.
    readFailed("AP0590", file, status, watch, VerdictBasis());
    return status;
  }
  // The text is already complete when the file is closed, so the close call is left out of what
  // the declarations' verdict rests on.
  return checkDeclarations(kind, file, text, watch.calls().without("close"), results);
}

// Judges the bare file name, without its directories, and records the verdict under `requirement`.
// The log and the warning use the short name, but the tally is given the full path.
uint32_t DomainProfile::checkXMLExtension(std::string file, int kind, std::string requirement,
                                          const VerdictBasis& named, CResultsString& results) {
  const TraceScope trace("DomainProfile::checkXMLExtension", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Will extract the name portion from the following directory "
          << "and name path:\n"
          << file << "\n";
  std::string name = file;
  fileHelper.removeDirPath(file, name, results);
  results << CLogMsg::INF << "Will check if file: '" << name << "' has correct xml extension\n";
  // The cast relies on the kind constants having the same numbers as XMLFileType. Renumbering
  // either one would check a file against the extension of another kind.
  const uint32_t status =
      xmlUtils.validateFileExtension(name, static_cast<XMLFileType>(kind), results);
  if (status != 0) {
    const std::string message = "File: '" + name + "' does NOT have correct xml extension!\n";
    results << CLogMsg::ERR << message << "PRIMARY REQUIREMENT: " << requirement << " FAILED \n";
    recordFailed(requirement, file, status, named);
    reportUntested(kind, kWrongExtension, message, results);
  } else {
    results << CLogMsg::INF << "File: '" << name << "' has correct xml extension\n"
            << "PRIMARY REQUIREMENT: " << requirement << " PASSED \n";
    recordPassed(requirement, file, named);
  }
  return status;
}

// Needs both declarations for AP0590 to pass. Without the XML declaration it returns before
// looking for DOCTYPE, so a text lacking both yields kXmlNoXmlDeclaration, and kXmlNoDoctype means
// that the XML declaration was found.
uint32_t DomainProfile::checkDeclarations(int kind, std::string file, std::string text,
                                          const VerdictBasis& read, CResultsString& results) {
  const TraceScope trace("DomainProfile::checkDeclarations", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Will check for '<?XMl' declaration in the following file: " << file
          << "\n";
  if (findDeclaration(file, text, "<?xml", kXmlNoXmlDeclaration, results) != 0) {
    const std::string message = "Missing XML declaration in the following xml file: '" + file +
                                "'\nWill not continue checking for DOCTYPE declaration\n";
    results << CLogMsg::ERR << message << "\nPRIMARY REQUIREMENT: "
            << "AP0590"
            << " FAILED\n";
    recordFailed("AP0590", file, kXmlNoXmlDeclaration, read);
    reportUntested(kind, kMissingDeclaration, message, results);
    return kXmlNoXmlDeclaration;
  }
  results << CLogMsg::INF << "Found XML declaration in: " << file << "\n"
          << "Will check for DOCTYPE declaration\n";
  if (findDeclaration(file, text, "<!DOCTYPE", kXmlNoDoctype, results) == 0) {
    results << CLogMsg::INF << "Found DOCTYPE declaration in: " << file << "\n"
            << "PRIMARY REQUIREMENT: SCA590 PASSED\n";
    recordPassed("AP0590", file, read);
    return 0;
  }
  const std::string message =
      "Missing DOCTYPE declaration in the following xml file: '" + file + "'";
  results << CLogMsg::ERR << message << "\nPRIMARY REQUIREMENT: "
          << "AP0590"
          << " FAILED\n";
  recordFailed("AP0590", file, kXmlNoDoctype, read);
  reportUntested(kind, kMissingDeclaration, message, results);
  return kXmlNoDoctype;
}

// A plain, case-sensitive substring search over the whole text. It returns 0 when the token occurs
// and otherwise the code the caller chose for it.
uint32_t DomainProfile::findDeclaration(std::string file, std::string text, std::string token,
                                        uint32_t code, CResultsString& results) {
  const TraceScope trace("DomainProfile::findDeclaration", __FILE__, __LINE__, results);
  if (text.find(token) != std::string::npos) return 0;
  const std::string message = "Unable to find position where " + token +
                              " is inside the following xml file: " + file + "\n";
  results << CLogMsg::ERR << message;
  tally.recordUntested("AP0590", message);
  return code;
}

// Checks the DTD in two stages, first that it exists with the right extension, then that its
// contents match the local copy. The second stage needs the dtdPath filled in by the first and is
// skipped when the first fails.
uint32_t DomainProfile::verifyDTD(std::string file, int kind, CResultsString& results) {
  const TraceScope trace("DomainProfile::verifyDTD", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "\n*** CAlling verifyDTDFile. ";
  const CommunicationWatch watch;
  std::string dtdPath;
  uint32_t status = verifyDTDFile(file, dtdPath, results);
  if (status != 0) {
    results << CLogMsg::INF << "\n*** FAIL CAlling verifyDTDFile. ";
    // Set for any error of the first stage, including an unanswered call. A mismatch found by
    // validateDTDContents does not set it here.
    dtdFailure = true;
  } else {
    results << CLogMsg::INF << "\n*** SUCCESS Calling verifyDTDFile. ";
    results << CLogMsg::INF << "Will validate radio DTD contents against "
            << "Kivo DTD contents.\n";
    status = validateDTDContents(kind, dtdPath, results);
  }
  setStatus(dtdPath, status, watch, results);
  return status;
}

uint32_t DomainProfile::verifyDTDFile(std::string file, std::string& dtdPath,
                                      CResultsString& results) {
  const TraceScope trace("DomainProfile::verifyDTDFile", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Will retrieve absolute path to the DTD file referenced in "
          << "the following xml file: '" << file << "'\n";
  const CommunicationWatch watch;
  uint32_t status = dtdUtils.getDTDPath(file, dtdPath, results);
  if (status == 0) {
    results << CLogMsg::INF << "DTD reference path: '" << dtdPath << "'\nWill check if: '"
            << dtdPath << "' exists in the File System\n";
    std::string fullName;
    // The DTD enters the validation list before its existence is checked, so one that turns out to
    // be missing is listed too.
    xmlUtils.addFileToValidationList(file, dtdPath, fullName, validationList, results);
    status = DTDUtils::fileExists(fileSystem, dtdPath, kDtd, results);
  }
  // This test covers an error of either getDTDPath or fileExists, and it must precede the general
  // error branch, which would record silence from the radio as a failure of AP0589.
  if (keptUnanswered(status, watch)) {
    // The radio never said whether the DTD is there.
    tally.recordUntested("AP0589", dtdPath);
    return status;
  }
  if (status != 0) {
    xmlUtils.setFileValidationStatus(dtdPath, kFailed, validationList, results);
    results << CLogMsg::ERR << "SECONDARY REQUIREMENT: "
            << "AP0588"
            << " UNTESTED\n"
            << "PRIMARAY REQUIREMENT: "
            << "AP0589"
            << " FAILED\n";
    tally.recordUntested("AP0588", dtdPath);
    recordFailed("AP0589", dtdPath, status, watch.calls());
    return status;
  }
  // The DTD's existence rests on the read of the file that names it and on exists' answer.
  const VerdictBasis found = watch.calls().without("close");
  results << CLogMsg::INF << "The following DTD file exists in the File System: '" << dtdPath
          << "'\nWill check for .dtd extension\n";
  bool hasExtension = false;
  status = dtdUtils.hasDTDExtension(dtdPath, hasExtension, results);
  if (status != 0) {
    results << CLogMsg::ERR << "SECONDARY REQUIREMENT: "
            << "AP0588"
            << " UNTESTED\n"
            << "PRIMARY REQUIREMENT: "
            << "AP0589"
            << " FAILED\n";
    tally.recordUntested("AP0588", dtdPath);
    recordFailed("AP0589", dtdPath, status, found);
  } else {
    results << CLogMsg::INF << "PRIMARY REQUIREMENT: "
            << "AP0589"
            << " PASSED\n";
    recordPassed("AP0589", dtdPath, found);
  }
  return status;
}

// Builds the path of the local copy from the radio's file name and accepts it only if it is a
// regular file with a DTD name. No separator is put between directory and name, so localDir has to
// end with one.
uint32_t DomainProfile::localDTDPath(const std::string& localDir, const std::string& dtdPath,
                                     std::string& localPath, CResultsString& results) {
  namespace fs = std::filesystem;
  std::string name = dtdPath;
  fileHelper.removeDirPath(dtdPath, name, results);
  localPath = localDir + name;
  results << CLogMsg::INF << "Local DTD file on Kivo machine to look for: " << localPath << "\n";
  // The length test comes first because size() - 4 would wrap around for a shorter name. "a.dtd"
  // has 5 characters and is accepted, ".dtd" has 4 and is refused, and so is a mixed-case ending
  // such as ".Dtd".
  const bool dtdName = name.size() > 4 && (name.compare(name.size() - 4, 4, ".dtd") == 0 ||
                                           name.compare(name.size() - 4, 4, ".DTD") == 0);
  std::error_code error;
  const bool regular =
      dtdName && name.find('\\') == std::string::npos &&
      fs::symlink_status(fs::path(localPath), error).type() == fs::file_type::regular;
  if (regular) return 0;
  results << CLogMsg::ERR << "Error opening " << localPath << ".\n"
          << "Core Framework DTD may not be a 2.2.2 DTD.\n";
  return kXmlNoLocalDtd;
}

// Reads and parses the radio's DTD, then the local one, and compares the two lists of
// declarations. AP0588 gets its verdict from the comparison or from a failed radio read. Trouble
// with the local directory or copy returns its code without a verdict here, since it says nothing
// about the radio's DTD.
uint32_t DomainProfile::validateDTDContents(int kind, std::string dtdPath,
                                            CResultsString& results) {
  const TraceScope trace("DomainProfile::validateDTDContents", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "*** In validateDTDContents()\n";
  std::string localDir;
  uint32_t status = dtdUtils.getLocalDTDDir(localDir, results);
  if (status != 0) return status;
  results << CLogMsg::DBG << "Will read entire CF DTD file into one big string\n";
  std::string radioText;
  const CommunicationWatch watch;
  if ((status = dtdUtils.readDTDToString(domainManager, dtdPath, radioText, results)) != 0) {
    // A DTD the radio refused to hand over does not match; one it left unanswered is not judged.
    readFailed("AP0588", dtdPath, status, watch, VerdictBasis());
    return status;
  }
  const VerdictBasis read = watch.calls().without("close");
  results << CLogMsg::DBG << "Will parse elements and attributes of the following "
          << "DTD file from the CF: '" << dtdPath << "'\n";
  std::vector<DTDDeclaration> radioDeclarations;
  dtdUtils.parseDTD(radioText, radioDeclarations);
  std::string localPath;
  if ((status = localDTDPath(localDir, dtdPath, localPath, results)) != 0) return status;
  std::string localText;
  if ((status = dtdUtils.readLocalDTD(localPath, localText, results)) != 0) return status;
  const std::string pair = "the following DTDs: " + dtdPath + " and " + localPath;
  std::vector<DTDDeclaration> localDeclarations;
  dtdUtils.parseDTD(localText, localDeclarations);
  results << CLogMsg::INF << "Compare " << pair << "\n";
  status = dtdUtils.compareDTDElements(dtdPath, localPath, radioDeclarations, localDeclarations,
                                       results);
  if (status != 0) {
    results << CLogMsg::ERR << pair << "\ndo NOT appear to match in format and content.\n"
            << "PRIMARY REQUIREMENT: SCA588 FAILED\n";
    // The basis holds the radio's read alone; the local copy is the yardstick, not an answer of
    // the radio.
    recordFailed("AP0588", dtdPath, status, read);
    reportUntested(kind, kDtdDiffers, "No matching DTD content", results);
  } else {
    results << CLogMsg::INF << pair << "\nappear to match in format and content.\n"
            << "PRIMARY REQUIREMENT: "
            << "AP0588"
            << " PASSED\n";
    recordPassed("AP0588", dtdPath, read);
  }
  return status;
}
