/*
 * Gives FileSystem tests their shared steps: reading the parameters, checking exceptions and error
 * numbers, and turning outcomes into requirement verdicts. A call's code first goes through lost,
 * so that a FileSystem that stopped answering yields neither a pass nor a fail. A verdict is then
 * reported at once or, while gathering_ is set, kept in gathered_ under its requirement and the
 * current item_. reportGathered later merges the items into one verdict per requirement. Both
 * gathering_ and item_ are read at the moment of reporting, so they must be set before the step
 * that judges.
 */
#include "support/FileSystemBase.h"

#include "CoreStatusCodes.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "Utils/PosixErrorUtils.h"

namespace {

uint32_t verifyErrorNumber(CF::ErrorNumberType expected, CF::ErrorNumberType& returned,
                           const FileUtility::ErrorNumberTexts& texts, uint32_t failureCode,
                           CResultsString& results) {
  std::string expectedName;
  PosixErrorUtils().getErrorName(expected, expectedName);
  results << CLogMsg::INF << "Verify that the errorNumber (" << expectedName << ") was returned.\n";
  const uint32_t code =
      FileUtility::checkErrorNumber(returned, expected, texts, failureCode, results);
  // The number is used up by the check, whatever its result, so that a later check cannot pass on
  // a number left from an earlier exception. A caller that still needs it must copy it first.
  returned = CF::CF_NOTSET;
  return code;
}

}  // namespace

uint32_t FileSystemBase::verifyInvalidFileNameErrorNumber(CF::ErrorNumberType expected,
                                                          CF::ErrorNumberType& returned,
                                                          CResultsString& results) {
  static const FileUtility::ErrorNumberTexts texts = {"InvalidFileName", "Returned error number ",
                                                      " but was expecting "};
  return verifyErrorNumber(expected, returned, texts,
                           FileSystemStatusTable::kInvalidFileNameErrorNumberNotSet, results);
}

uint32_t FileSystemBase::verifyFileExceptionErrorNumber(CF::ErrorNumberType expected,
                                                        CF::ErrorNumberType& returned,
                                                        CResultsString& results) {
  static const FileUtility::ErrorNumberTexts texts = {
      "FileException", "Exception contained the error number ", ", would have expected "};
  return verifyErrorNumber(expected, returned, texts,
                           FileSystemStatusTable::kFileExceptionErrorNumberNotSet, results);
}

void FileSystemBase::reportPrimary(const char* requirement, const CallJudgement::Verdict& verdict,
                                   CResultsString& results) {
  if (!gathering_)
    CallJudgement::report(results, requirement, verdict);
  else
    gathered_[requirement][item_].judged(verdict);
}

// Looks up with find, since operator[] would add an empty entry that reportGathered would then
// merge. An entry that is neither passed nor failed counts as not judged.
bool FileSystemBase::judgedForItem(const char* requirement) const {
  const auto found = gathered_.find(requirement);
  if (found == gathered_.end()) return false;
  const auto item = found->second.find(item_);
  return item != found->second.end() && (item->second.isPassed() || item->second.isFailed());
}

CallJudgement::Verdict FileSystemBase::statusVerdict(int status, const VerdictBasis& basis) {
  using Kind = CallJudgement::Verdict::Kind;
  return CallJudgement::Verdict(status == CLogMsg::PASSED   ? Kind::Passed
                                : status == CLogMsg::FAILED ? Kind::Failed
                                                            : Kind::None,
                                basis);
}

// Drops the item under every requirement, so that a repeated item does not add to its earlier
// verdicts. The requirement keys stay, even with no items left.
void FileSystemBase::forgetGathered(const std::string& item) {
  for (auto& requirement : gathered_) requirement.second.erase(item);
}

void FileSystemBase::reportGathered(const char* requirement, CResultsString& results) const {
  RequirementVerdict verdict;
  const auto found = gathered_.find(requirement);
  if (found != gathered_.end())
    for (const auto& item : found->second) verdict.judged(item.second.verdict());
  // Reached even when nothing was gathered; the verdict reported is then one that no item has
  // judged.
  verdict.report(results, requirement);
}

uint32_t FileSystemBase::runWithFileSystemParameters(char* params, CResultsString& results,
                                                     const Body& body) {
  std::string identifier, mountPoint;
  if (const uint32_t code = readFileSystemParameters(params, identifier, mountPoint, results))
    return code;
  return body(identifier, mountPoint, results);
}

bool FileSystemBase::answered(const CommunicationWatch& watch, CResultsString& results) {
  if (!watch.unanswered()) return true;
  results << CLogMsg::ERR << "The FileSystem no longer answers: the step cannot be judged.\n";
  return false;
}

bool FileSystemBase::lost(uint32_t code, CResultsString& results) const {
  // A code of 0 settles it without calling answers, which is asked only after a failure.
  return code != 0 && !answers(results);
}

// With expected 5, a status of 5 or 0 goes straight to checkExpectedStatus, while 7 must first
// pass the two checks above it. checkCode is nonzero for every outcome but raised, so only the
// returned value tells a wrong exception from one that cannot be judged.
FileSystemBase::ExpectedException FileSystemBase::checkExpectedException(
    uint32_t expected, uint32_t status, uint32_t& checkCode, CResultsString& results,
    const CommunicationWatch* callWatch) const {
  if (status != 0 && status != expected && !answers(results)) {
    checkCode = status;
    return ExpectedException::unanswered;
  }
  // Without a callWatch this case cannot be told apart, and the status is compared like any other.
  if (status != 0 && status != expected && callWatch && callWatch->refusedOnReceipt()) {
    results << CLogMsg::INF << "No verdict on the exception: its value was refused on receipt.\n";
    checkCode = status;
    return ExpectedException::valueRefused;
  }
  checkCode = PiloCommon::instance()->checkExpectedStatus(expected, status, results);
  return checkCode == 0 ? ExpectedException::raised : ExpectedException::notRaised;
}

void FileSystemBase::reportPrimaryCall(const char* requirement, uint32_t code,
                                       const CommunicationWatch& watch, CResultsString& results) {
  if (lost(code, results)) {
    results << CLogMsg::ERR << requirement << " cannot be judged.\n";
    // Noted for the item only while gathering; otherwise the ERR line is the only trace.
    if (gathering_) gathered_[requirement][item_].unanswered();
    return;
  }
  reportPrimary(requirement, CallJudgement::verdictOf(code == 0).restsOn(watch), results);
}

bool FileSystemBase::isStationFileSystem(CF::FileSystem_ptr fileSystem,
                                         const std::string& mountPoint, CResultsString* results) {
  try {
    return fileSystem->_is_a("IDL:KivoFileSystem/FileSystem:1.0");
  } catch (const CORBA::Exception& raised) {
    if (results)
      *results << CLogMsg::WRN << "Whether the file system mounted at " << mountPoint
               << " is the station's own is not known (the ORB's is_a question met "
               << raised._name() << "): it is taken as the radio's.\n";
    // False therefore means either another type or an unanswered question; only the warning,
    // written when results is given, tells them apart.
    return false;
  }
}
