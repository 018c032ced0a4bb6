// copy makes a byte-exact copy: of an empty file, of a file of test data, into another directory
// and onto an existing file it replaces; copying a file over itself is refused.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "Core.h"
#include "wrappers/FileInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemCopy : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithFileSystemParameters(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint, CResultsString& r) {
          return copy(identifier, mountPoint, r);
        });
  }

 private:
  uint32_t copy(const std::string& identifier, const std::string& mountPoint,
                CResultsString& results) {
    const std::string directory = FileUtility::kTestDirectory;
    const std::string source = directory + "/kivo_file";
    const std::string emptyCopy = directory + "/kivo_copied_empty_file";
    const std::string dataCopy = directory + "/kivo_copied_file";
    const std::string secondDirectory = directory + "/kivo_directory";
    const std::string inSecondDirectory = secondDirectory + "/kivo_file";
    const std::string copiedDirectory = directory + "/kivo_copied_directory";
    const std::string inCopiedDirectory = copiedDirectory + "/kivo_file";
    const std::string emptyCopiedDirectory = directory + "/kivo_copied_empty_directory";

    FileSystemInterface fileSystem;
    if (fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results) != 0)
      return Codes::kNoFileSystemForTest;

    FileInterface file;
    bool directoryFlag = false, fileFlag = false, openFlag = false, fileKept = false;
    CF::OctetSequence data;
    uint32_t status =
        fileUtility.makeVerifiedWorkingDirectory(fileSystem, directory, directoryFlag, results);
    if (status == 0) {
      results << CLogMsg::INF << "Call create() with a fileName of '" << source << "'.\n";
      status = fileUtility.createFile(fileSystem, file, source, fileFlag, openFlag, results, true);
    }
    if (status == 0) status = fileUtility.verifyFileExists(fileSystem, source, results, true);
    const uint32_t closed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
    if (status == 0) status = closed;

    if (status == 0) {
      bool contentMatches = true;
      results << CLogMsg::INF << "Copy an empty file by calling copy() with '" << source
              << "' as the sourceFileName and '" << emptyCopy << "' as the destinationFileName.\n";
      status = copyAndCheck(fileSystem, source, emptyCopy, data, contentMatches, results);
      if (status == 0) {
        status = fileUtility.openFile(fileSystem, file, source, false, openFlag, results, true);
        if (status == 0) {
          results << CLogMsg::INF << "Call write() on the File using the generic test data.\n";
          status = fileUtility.writeFile(file, data, results, true);
        }
        const uint32_t reclosed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
        if (status == 0) status = reclosed;
        // The copies are judged against what the source holds, a write that stored otherwise
        // failing alone.
        if (status == 0)
          fileUtility.judgeWrite(fileSystem, source, data, CLogMsg::SECONDARY_REQUIREMENT, results);
      }
      if (status == 0) {
        results << CLogMsg::INF << "Copy the test file by calling copy() with '" << source
                << "' as the sourceFileName and '" << dataCopy << "' as the destinationFileName.\n";
        status = copyAndCheck(fileSystem, source, dataCopy, data, contentMatches, results);
      }
      if (status == 0) {
        bool made = false;
        results << CLogMsg::INF
                << "call mkdir() to create a test directory using "
                   "/kivo_testDirectory/kivo_directory.\n";
        // A directory not there after mkdir returned is mkdir's failure, not the copy's into it.
        status = fileUtility.makeVerifiedDirectory(fileSystem, secondDirectory, made, results);
      }
      if (status == 0) {
        results << CLogMsg::INF
                << "Verify that a file can be copied from one directory to another by calling "
                   "copy() with '"
                << source << "' as the sourceFileName and '" << inSecondDirectory
                << "' as the destinationFileName.\n";
        status = copyAndCheck(fileSystem, source, inSecondDirectory, data, contentMatches, results);
        // The close after the last copy was read takes nothing from what the copies hold.
        if (contentMatches)
          CallJudgement::report(results, "OE0535", CallJudgement::Verdict::Passed.restsOn(copies_));
      }
    }
    if (status == 0) {
      status = VerifyFileSystemCopyUnidenticalfiles(fileSystem, secondDirectory, copiedDirectory,
                                                    results, &fileKept);
      const uint32_t overItself = VerifyCopyException(fileSystem, secondDirectory, results);
      if (status == 0) status = overItself;
    }

    results << CLogMsg::INF << "Remove all directories and files used during test.\n";
    // Tried even after a call went unanswered: a late answer usually means a slow radio.
    cleanUpSilent_ = false;
    const uint32_t filesRemoved = removeTestFiles(
        fileSystem, {source, emptyCopy, dataCopy, inSecondDirectory, inCopiedDirectory}, results);
    if (status == 0) status = filesRemoved;
    // A file the radio would not remove keeps its directory: their rmdir judges nothing then. Nor
    // after a call went unanswered: it may have made a file the test does not know of.
    const uint32_t directoriesRemoved = removeTestDirectories(
        fileSystem, {copiedDirectory, emptyCopiedDirectory, secondDirectory, directory},
        filesRemoved == 0 && !fileKept && !watch().unanswered(), results);
    if (status == 0) status = directoriesRemoved;
    // What exists did not show goes by the name of the directory it was made in, unless rmdir
    // already took that directory away.
    if (directoryFlag && !cleanUpSilent_ && !removed_.count(directory))
      FileUtility::removeWhatIsLeft(fileSystem, directory, CommunicationWatch(), results);
    return status;
  }

  // One copy and its check: the destination must exist and hold exactly `expected`.
  uint32_t copyAndCheck(FileSystemInterface& fileSystem, const std::string& source,
                        const std::string& destination, const CF::OctetSequence& expected,
                        bool& contentMatches, CResultsString& results) {
    const CommunicationWatch copy;
    const uint32_t copied = fileSystem.copy(source, destination, results);
    if (copied != 0) {
      contentMatches = false;
      LogErrorMessage(copied, results);
      if (!answers(results)) return copied;
      CallJudgement::report(results, "OE0535", CallJudgement::Verdict::Failed.restsOn(copy));
      LogErrorMessage(Codes::kCopyFailed, results);
      return Codes::kCopyFailed;
    }
    VerdictBasis basis = copy.calls();
    const CommunicationWatch look;
    if (const uint32_t missing =
            fileUtility.verifyFileExists(fileSystem, destination, results, true)) {
      contentMatches = false;
      if (!answers(results)) return missing;
      CallJudgement::report(results, "OE0535",
                            CallJudgement::Verdict::Failed.restsOn(basis).restsOn(look));
      results << CLogMsg::ERR << "The destination file does not exist, copy did not work.\n";
      LogErrorMessage(Codes::kCopyFailed, results);
      return Codes::kCopyFailed;
    }
    results << CLogMsg::INF << "Verify that the copy() was accomplished by comparing the "
            << "source and destination file size and content.\n";
    const uint32_t code = compareSizeAndContent(fileSystem, destination, source, expected,
                                                "OE0535", contentMatches, basis, results);
    copies_.add(basis);
    return code;
  }

  // Each name that exists is removed; the first failure is the result. report: give the
  // removals' verdicts.
  uint32_t removeTestFiles(FileSystemInterface& fileSystem,
                           std::initializer_list<std::string> names, CResultsString& results) {
    return removeEach(fileSystem, names, false, true, results);
  }
  uint32_t removeTestDirectories(FileSystemInterface& fileSystem,
                                 std::initializer_list<std::string> names, bool report,
                                 CResultsString& results) {
    return removeEach(fileSystem, names, true, report, results);
  }
  uint32_t removeEach(FileSystemInterface& fileSystem, std::initializer_list<std::string> names,
                      bool directories, bool report, CResultsString& results) {
    uint32_t result = 0;
    for (const std::string& name : names) {
      // A radio that left a call of the clean-up unanswered is asked nothing more.
      if (cleanUpSilent_) {
        results << CLogMsg::WRN << "The radio no longer answers: \"" << name
                << "\" may be left on it.\n";
        continue;
      }
      bool found = false;
      const CommunicationWatch watch;
      const uint32_t asked = fileSystem.exists(name, found, results);
      // exists' verdict, given once the removal showed whether its answer held, rests on its
      // own call.
      const VerdictBasis existsCall = watch.calls();
      const bool existsUnanswered = watch.unanswered();
      const CF::FileSystem::FileType kind =
          directories ? CF::FileSystem::DIRECTORY : CF::FileSystem::PLAIN;
      // What exists denies that list shows is removed all the same: left, it would keep the
      // directory it is in from its rmdir.
      const std::optional<bool> shown =
          asked == 0 && !found ? FileUtility::listShows(fileSystem, name, kind)
                               : std::optional<bool>(false);
      if (!shown)
        results << CLogMsg::WRN << "list() of \"" << name
                << "\" was refused or not answered: whether it is left on the radio is not "
                   "known.\n";
      bool existsWrong = shown == true;
      uint32_t code = asked;
      if (asked == 0 && (found || existsWrong)) {
        bool made = true;
        // A directory the radio would not remove keeps the one it is in: that rmdir judges
        // nothing then.
        const bool holdsKept = std::any_of(kept_.begin(), kept_.end(), [&](const std::string& left) {
          return left.compare(0, name.size() + 1, name + "/") == 0;
        });
        const CommunicationWatch removal;
        code = directories ? fileUtility.removeDirectory(fileSystem, name, made, results, false)
                           : fileUtility.removeFile(fileSystem, name, made, results, false);
        // A removal refused of what list shows is not there is right: exists answered it there.
        if (code != 0 && found && removal.raised() && !removal.raisedSystemException() &&
            FileUtility::listShows(fileSystem, name, kind) == false) {
          results << CLogMsg::INF << "No verdict on " << (directories ? "OE0564" : "OE0532")
                  << ": list() shows nothing at '" << name << "'.\n";
          existsWrong = true;
          code = 0;
        } else if (report && (!directories || !holdsKept)) {
          fileUtility.reportRemoval(directories ? "OE0564" : "OE0532", code, removal, results);
          if (code == 0) FileUtility::failExistsIfDenied(fileSystem, removal, results);
        }
        if (code == 0) removed_.insert(name);
        else kept_.insert(name);
      }
      // A refused look leaves the name where it may still be: the directory that holds it judges
      // nothing by its rmdir.
      if (asked != 0) kept_.insert(name);
      if (existsWrong)
        FileUtility::existsAnsweredWrongly(name, found, existsCall, watch, true, results);
      else if (existsUnanswered)
        FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0538", asked, watch, results);
      else
        FileUtility::reportOfRadio(results, "OE0538",
                                   CallJudgement::verdictOf(asked == 0).restsOn(existsCall), watch);
      cleanUpSilent_ = watch.unanswered();
      if (cleanUpSilent_)
        results << CLogMsg::WRN << "The radio no longer answers: \"" << name
                << "\" may be left on it.\n";
      if (result == 0) result = code;
    }
    return result;
  }

  // The copies checked and the reads that showed what they hold: what OE0535 rests on.
  VerdictBasis copies_;
  bool cleanUpSilent_ = false;
  std::set<std::string> removed_;
  std::set<std::string> kept_;  // what the clean-up could not remove
};

const TestRegistrar<FileSystemCopy> reg("FileSystem copy", {"OE0535", "OE0734", "OE0735"});

}  // namespace
