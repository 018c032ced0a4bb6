// The FileManager copies a file below each of its mount points: a copy beside its source holds
// the source's octets, a copy onto an existing different file replaces it, and a copy over itself
// is refused.
#include <algorithm>
#include <optional>

#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/FileStatusTable.h"
#include "support/HeldLook.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

class FileManagerCopy : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return copyAllMountedFS(identifier, lines);
        },
        results, "FileManagerCopy::RunTest", __FILE__);
  }

  uint32_t copyAllMountedFS(const std::string& identifier, CResultsString& results) {
    const EveryMountTest test = {
        "FileManagerCopy::copyAllMountedFS",
        "Testing FileManagerCopy::copyAllMountedFS on the FileSystem with ",
        {"OE0582"},
        {"OE0535", "OE0734", "OE0735"},
        false,
        false,
        [this](const std::string& prefix, const std::string&, CLogMsg::EReqStatus& verdict,
               CResultsString& lines) { return performTest(prefix, verdict, lines); },
        true};
    return runOnEveryMount(identifier, test, results);
  }

 private:
  // The directories a run makes below a mount point.
  struct Tree {
    std::string parent;  // P/target2_2_2, removed only when the run made it
    std::string base;    // P/target2_2_2/FileManagerTest
    std::string copied;  // P/kivo_copied_directory
    std::string test;    // P/kivo_testDirectory
    bool parentMade = false;
  };

  uint32_t performTest(const std::string& prefix, CLogMsg::EReqStatus& verdict,
                       CResultsString& results) {
    ZelUtils::traceEntering("FileManagerCopy::performTest", __FILE__, __LINE__, results);
    Tree tree{prefix + "/target2_2_2", prefix + "/target2_2_2/FileManagerTest",
              prefix + "/kivo_copied_directory", prefix + FileUtility::kTestDirectory};
    const uint32_t code = copyBelow(tree, verdict, results);
    // What the run made goes on every path, also after a call went unanswered; what fails here is
    // only logged.
    const CommunicationWatch cleanUp;
    for (const std::string* path : {&tree.base, &tree.copied, &tree.test})
      removeTestTree(*path, results, cleanUp);
    // The parent may hold the radio's own files: it goes only when the run made it and it is empty.
    if (tree.parentMade && !cleanUp.unanswered())
      FileUtility::removeEmptyDirectory(fileManager, tree.parent, results);
    ZelUtils::traceExiting("FileManagerCopy::performTest", __FILE__, __LINE__, results);
    return code;
  }

  uint32_t copyBelow(Tree& tree, CLogMsg::EReqStatus& verdict, CResultsString& results) {
    verdict = CLogMsg::FAILED;
    if (const uint32_t code = clearOldTrees(tree, results)) return code;
    const CommunicationWatch steps;
    const uint32_t code = copySteps(tree, verdict, results);
    // A step the radio left unanswered before the copy was judged leaves the copy untested.
    if (verdict == CLogMsg::FAILED && steps.unanswered()) verdict = CLogMsg::UNTESTED;
    return code;
  }

  uint32_t copySteps(Tree& tree, CLogMsg::EReqStatus& verdict, CResultsString& results) {
    bool parentFound = false;
    {
      // Only tells whether the clean-up may remove the parent.
      const CommunicationWatch looked;
      CallJudgement::warnCleanUpFailed(results, "exists of '" + tree.parent + "'",
                                       fileManager.exists(tree.parent, parentFound, results),
                                       looked);
    }
    bool made = false;
    uint32_t code = 0;
    for (const std::string* directory : {&tree.base, &tree.copied, &tree.test})
      if (code == 0) code = fileUtility.makeDirectory(fileManager, *directory, made, results, true);
    tree.parentMade = !parentFound;
    if (code == 0) code = fileUtility.verifyDirectoryExists(fileManager, tree.base, results, true);
    if (code != 0) return code;

    const std::string source = tree.base + "/kivo_file";
    const std::string destination = source + "_copy";
    FileInterface file;
    bool fileMade = false;
    bool open = false;
    code = fileUtility.createFile(fileManager, file, source, fileMade, open, results, true);
    if (code == 0) code = fileUtility.verifyFileExists(fileManager, source, results, true);
    if (code != 0) {
      results << CLogMsg::INF << "Failed to copy.\n";
      fileUtility.closeFile(fileManager, file, open, results, true);
      return code;
    }
    CF::OctetSequence data;
    const bool wrote = fileUtility.writeFile(file, data, results, true) == 0;
    // The copy is judged against what the station knows the source holds: the octets it wrote, as
    // the judgement of the write left them. A write that failed, or whose file was not closed,
    // leaves that unknown.
    std::optional<Written> written;
    if (fileUtility.closeFile(fileManager, file, open, results, true) == 0 && wrote) {
      const CF::OctetSequence given = data;
      FileUtility::ReadBack readBack = FileUtility::ReadBack::written;
      if (fileUtility.judgeWrite(fileManager, source, data, CLogMsg::SECONDARY_REQUIREMENT,
                                 results, &readBack) != FileStatusTable::kTransient) {
        // A first octet that differs alone from what was written is shown by reads from the
        // file's start only: what the source holds there is not told.
        const bool firstOctetUntold =
            readBack == FileUtility::ReadBack::otherOctets && data.length() == given.length() &&
            data.length() > 1 && data[0] != given[0] &&
            std::equal(data.get_buffer() + 1, data.get_buffer() + data.length(),
                       given.get_buffer() + 1);
        written = Written{firstOctetUntold ? given : data,
                          readBack != FileUtility::ReadBack::disagreeing, firstOctetUntold};
      }
    }

    results << CLogMsg::INF
            << "Verify that files can be copied within the same directory by calling copy() with "
            << source << " as the sourceFileName and " << destination << " as the destination.\n";
    copyChecked_ = VerdictBasis();
    const CommunicationWatch steps;
    code = copyAndVerify(source, destination, "OE0535", false, results, written);
    // The mount is judged by the copy's check, once it was reached; the steps after it judge
    // requirements of their own.
    if (copyChecked_.named()) judgedInStep(copyChecked_);
    if (code != 0) {
      results << CLogMsg::INF << "Failed to copy.\n";
      unjudgedWhenUnanswered("OE0535", steps, results);
      return code;
    }
    results << CLogMsg::INF << "The copy was successful.\n";
    reportPrimary("OE0535", CallJudgement::Verdict::Passed.restsOn(copyChecked_), results);
    verdict = CLogMsg::PASSED;

    bool copiedMade = false;
    bool found = false;
    const CommunicationWatch lookWatch;
    const uint32_t looked = fileUtility.lookFor(fileManager, tree.copied, found, results, true);
    const FileUtility::Look look = looked == 0              ? FileUtility::Look::Answered
                                   : lookWatch.unanswered() ? FileUtility::Look::Unanswered
                                                            : FileUtility::Look::Refused;
    if ((looked != 0 || !found) &&
        !fileUtility.shownByList(fileManager, tree.copied, CF::FileSystem::DIRECTORY, look,
                                 results) &&
        (code = fileUtility.makeDirectory(fileManager, tree.copied, copiedMade, results, true)) !=
            0)
      return code;
    const CommunicationWatch unidentical;
    if ((code = VerifyFileSystemCopyUnidenticalfiles(fileManager, tree.base, tree.copied,
                                                     results)) != 0) {
      unjudgedWhenUnanswered("OE0734", unidentical, results);
      return code;
    }
    const CommunicationWatch overItself;
    if ((code = VerifyCopyException(fileManager, tree.base, results)) != 0)
      unjudgedWhenUnanswered("OE0735", overItself, results);
    return code;
  }

  // A check of this mount that a call left unanswered before it was judged leaves its requirement
  // unjudged for every mount: what the other mounts showed does not stand for this one. A call
  // after its verdict (the clean-up of the check's files) takes nothing from it.
  void unjudgedWhenUnanswered(const char* requirement, const CommunicationWatch& check,
                              CResultsString& results) {
    if (check.unanswered() && !judgedForItem(requirement))
      reportPrimary(requirement, CallJudgement::Verdict::None, results);
  }

  // Trees of the same names left by an earlier run go first.
  uint32_t clearOldTrees(const Tree& tree, CResultsString& results) {
    FileUtility::clearLeftovers(fileManager, {tree.base, tree.copied, tree.test}, results);
    results << CLogMsg::INF << "Checking to see if directoryName \"" << tree.base
            << "\" already exists." << endl;
    bool found = false;
    if (fileManager.exists(tree.base, found, results) != 0) {
      results << CLogMsg::ERR << "Call to exists() failed with the directoryName \"" << tree.base
              << "\".\n";
    } else if (found) {
      results << CLogMsg::INF << "Removing directoryName \"" << tree.base
              << "\" and all its files and sub-directories." << endl;
      fileManager.removeRecursive(tree.base, true, results);
    }
    // A copied directory that cannot go leaves the test directory as it is; a test directory that
    // cannot go ends the step.
    if (fileUtility.lookFor(fileManager, tree.copied, found, results, true) == 0 && found &&
        fileManager.removeRecursive(tree.copied, true, results) != 0)
      return 0;
    if (fileUtility.lookFor(fileManager, tree.test, found, results, true) == 0 && found)
      return fileManager.removeRecursive(tree.test, true, results);
    return 0;
  }

  // What a file the station wrote holds, as far as it knows.
  struct Written {
    CF::OctetSequence octets;
    // Reads of the same octets from different places agreed: the octets are told, not only their
    // number.
    bool octetsTold = false;
    // Its first octet is not told: the copy's is not compared with it.
    bool firstOctetUntold = false;
  };

  uint32_t copyAndVerify(const std::string& source, const std::string& destination,
                         const char* requirement, bool isDirectory, CResultsString& results,
                         const std::optional<Written>& written) {
    ZelUtils::traceEntering("FileManagerCopy::copyAndVerify", __FILE__, __LINE__, results);
    const uint32_t code =
        copyAndList(source, destination, requirement, isDirectory, results, written);
    ZelUtils::traceExiting("FileManagerCopy::copyAndVerify", __FILE__, __LINE__, results);
    return code;
  }

  uint32_t copyAndList(const std::string& source, const std::string& destination,
                       const char* requirement, bool isDirectory, CResultsString& results,
                       const std::optional<Written>& written) {
    const char* kind = isDirectory ? "directory" : "file";
    results << CLogMsg::INF << "Verify the destination " << kind << destination
            << " does not already exist.\n";
    bool found = false;
    const CommunicationWatch looked;
    uint32_t code = fileManager.exists(destination, found, results);
    const VerdictBasis existsCall = looked.calls();
    // A destination exists shows that list does not is not there to be removed: exists answered
    // wrongly, and a remove would be rightly refused.
    const bool existsWrong = code == 0 && found &&
                             FileUtility::listShows(fileManager, destination,
                                                    isDirectory ? CF::FileSystem::DIRECTORY
                                                                : CF::FileSystem::PLAIN) == false;
    if (existsWrong)
      FileUtility::existsAnsweredWrongly(destination, found, existsCall, looked, true, results);
    else
      FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0538", code, looked, results);
    results << CLogMsg::DBG << "***fileExits ========= " << found << endl;
    if (code != 0) {
      LogErrorMessage(code, results);
      return code;
    }
    if (found && !existsWrong) {
      results << CLogMsg::INF << "The destination " << kind
              << " already exists, will attempt to remove it.\n";
      if ((code = deleteAndVerify(destination, isDirectory, results)) != 0) return code;
    }
    results << CLogMsg::INF << "Copy the " << kind << ".\n";
    const CommunicationWatch copied;
    code = fileUtility.copyFile(fileManager, source, destination, true, results);
    // The copy is judged by its own answer, the list that shows what it made and, when both files
    // could be looked at, what they hold; the looks' closes show nothing of it.
    copyChecked_ = copied.calls();
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "The copy() call was unsuccessful.\n";
      reportPrimaryCall(requirement, code, copied, results);
      return code;
    }
    results << CLogMsg::DBG << "The copy() call was successful.\n";
    // The copy is judged by what its file holds, sized and read back through a File of the
    // station's own; list shows only that it is there, and of which kind.
    std::optional<FileUtility::HeldOctets> sourceHeld;
    VerdictBasis sourceLook;
    bool lookUnanswered = false;
    if (!isDirectory) {
      results << CLogMsg::INF << "Look at what the source file holds: sizeOf() and read back.\n";
      sourceHeld = lookAtWritten(source, written, sourceLook, lookUnanswered, results);
      if (lookUnanswered) return FileStatusTable::kTransient;
    }
    CF::FileSystem::FileInformationSequence_var listed;

    results << CLogMsg::INF
            << "Verify that the copy() was accomplished by calling list() with the "
               "destinationFileName.\n";
    {
      const CommunicationWatch listWatch;
      code = listOne(destination, listed, results);
      copyChecked_.add(listWatch.calls());
    }
    if (code != 0) return code;
    if (listed->length() == 0) {
      results << CLogMsg::ERR
              << "List did not return the file, this implies that the copy was not successful.\n";
      reportPrimary(requirement, CallJudgement::Verdict::Failed.restsOn(copyChecked_), results);
      return Codes::kCopyUnsuccessful;
    }
    if (listed->length() > 1) {
      results << CLogMsg::ERR
              << "List returned more than one file, this implies that list is not functioning "
                 "properly.\n"
              << "Unable to test the copy requirement.\n";
      return Codes::kCopyUnsuccessful;
    }
    if (listed[0].kind != (isDirectory ? CF::FileSystem::DIRECTORY : CF::FileSystem::PLAIN)) {
      results << CLogMsg::ERR << "The kind of the destination " << kind << " is not correct.\n";
      reportPrimary(requirement, CallJudgement::Verdict::Failed.restsOn(copyChecked_), results);
      return Codes::kCopyUnsuccessful;
    }
    const auto told = [](const std::optional<FileUtility::HeldOctets>& look) {
      return look && look->sizeOf == look->readBack;
    };
    if (isDirectory || (!written && !told(sourceHeld))) {
      results << CLogMsg::INF << "The copy() call was successful.\n";
      return 0;
    }
    results << CLogMsg::INF << "Look at what the destination file holds: sizeOf() and read back.\n";
    VerdictBasis destinationLook;
    std::optional<VerdictBasis> destinationAgrees;
    const std::optional<FileUtility::HeldOctets> destinationHeld = lookAtWritten(
        destination, written, destinationLook, lookUnanswered, results, &destinationAgrees);
    if (lookUnanswered) return FileStatusTable::kTransient;
    // The look's other answers show the destination holding what the station wrote: the copy
    // holds, and the one answer that said otherwise failed its own call.
    if (destinationAgrees) {
      copyChecked_.add(*destinationAgrees);
      results << CLogMsg::INF << "The copy() call was successful.\n";
      return 0;
    }
    if (!told(destinationHeld)) {
      results << CLogMsg::INF << "The copy() call was successful.\n";
      return 0;
    }
    if (!written) copyChecked_.add(sourceLook);
    copyChecked_.add(destinationLook);
    const CORBA::ULongLong sourceLength = written ? written->octets.length() : sourceHeld->readBack;
    if (destinationHeld->readBack != sourceLength) {
      results << CLogMsg::ERR << "The destination file holds " << destinationHeld->readBack
              << " octets, the source file " << sourceLength << ".\n";
      reportPrimary(requirement, CallJudgement::Verdict::Failed.restsOn(copyChecked_), results);
      return Codes::kCopyUnsuccessful;
    }
    // Octets are compared only where both files' reads told them.
    if (written && written->octetsTold && destinationHeld->octetsAgree) {
      const CORBA::ULong from = written->firstOctetUntold ? 1 : 0;
      const CORBA::Octet* const expected = written->octets.get_buffer() + from;
      const CORBA::Octet* const held = destinationHeld->octets.get_buffer() + from;
      const CORBA::Octet* const end = held + (sourceLength - from);
      const auto differs = std::mismatch(held, end, expected);
      if (differs.first != end) {
        results << CLogMsg::ERR << "The destination file holds octet "
                << static_cast<unsigned>(*differs.first) << " at zero-based location "
                << differs.first - held + from << ", where the source file the station wrote holds "
                << static_cast<unsigned>(*differs.second) << ".\n";
        reportPrimary(requirement, CallJudgement::Verdict::Failed.restsOn(copyChecked_), results);
        return Codes::kCopyUnsuccessful;
      }
    }
    results << CLogMsg::INF << "The copy() call was successful.\n";
    return 0;
  }

  // What a file holds, as a look of the station's own tells it (lookAtHeldFor). Where the station
  // knows the octets the file is to hold (written), a call of the look whose answer alone
  // contradicts them, where the look's others agree with them, fails its own requirement; agrees
  // then gets the calls that agreed.
  std::optional<FileUtility::HeldOctets> lookAtWritten(const std::string& fileName,
                                                       const std::optional<Written>& written,
                                                       VerdictBasis& told, bool& unanswered,
                                                       CResultsString& results,
                                                       std::optional<VerdictBasis>* agrees = nullptr) {
    heldLook::LookCalls calls;
    calls.failed = heldLook::failedCall(fileName, results);
    const CommunicationWatch watch;
    std::optional<FileUtility::HeldOctets> look =
        heldLook::look(fileManager, fileName, FileUtility::kTestDataLength, calls);
    unanswered = calls.unanswered;
    if (unanswered) return std::nullopt;
    if (!look) return look;
    told = calls.told;
    told.add(calls.again);
    if (!written) return look;
    const CF::OctetSequence* const octets = written->octetsTold ? &written->octets : nullptr;
    const std::optional<heldLook::Contradicted> contradicted = heldLook::judgeContradicted(
        fileName, written->octets.length(), octets, *look, calls, watch, results);
    if (contradicted && agrees) *agrees = contradicted->agreeing;
    if (!contradicted && octets && !written->firstOctetUntold && look->readAgain &&
        !look->octetsAgree && look->sizeOf == octets->length() &&
        look->octets.length() == octets->length() &&
        std::equal(look->octets.get_buffer(), look->octets.get_buffer() + octets->length(),
                   octets->get_buffer())) {
      // The seek and the reads again alone answer otherwise than the octets written, which the
      // file's sizeOf and its reads from the start answer.
      results << CLogMsg::ERR << "'" << fileName
              << "' answers read() from its second octet on with other octets than its reads "
                 "from the start, its sizeOf() and the octets written: read() did not answer "
                 "what the file holds.\n";
      FileUtility::reportOfRadio(results, "OE0511",
                                 CallJudgement::Verdict::Failed.restsOn(calls.again), watch);
      if (agrees) {
        VerdictBasis agreeing = calls.sizeOf;
        agreeing.add(calls.reads);
        *agrees = agreeing;
      }
    }
    return look;
  }

  // list() of one name, reported as OE0541.
  uint32_t listOne(const std::string& name, CF::FileSystem::FileInformationSequence_var& listed,
                   CResultsString& results) {
    const CommunicationWatch listWatch;
    const uint32_t code = fileManager.list(listed.out(), name, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0541", code, listWatch, results);
    if (code == 0) return 0;
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "The list() call was unsuccessful, unable to continue test.\n";
    return code;
  }

  uint32_t deleteAndVerify(const std::string& name, bool isDirectory, CResultsString& results) {
    ZelUtils::traceEntering("FileManagerCopy::deleteAndVerify", __FILE__, __LINE__, results);
    const char* kind = isDirectory ? "directory" : "file";
    const char* operation = isDirectory ? "rmdir" : "remove";
    results << CLogMsg::INF << "Delete the " << kind << " " << name << " by calling " << operation
            << "().\n";
    const CommunicationWatch called;
    uint32_t code =
        isDirectory ? fileManager.rmdir(name, results) : fileManager.remove(name, results);
    fileUtility.reportRemoval(isDirectory ? "OE0564" : "OE0532", code, called, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "The " << operation << "() call was unsuccessful.\n";
    } else {
      results << CLogMsg::INF << "The " << operation << "() call was successful.\n"
              << CLogMsg::DBG << "Call exist() to verify that the delete was successful.\n";
      bool found = false;
      const CommunicationWatch called;
      code = fileManager.exists(name, found, results);
      FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0538", code, called, results);
      if (code != 0) {
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "Call to exists() failed.\n";
      } else if (found) {
        results << CLogMsg::ERR << "Failed to remove the " << kind << ".\n";
        LogErrorMessage(Codes::kCopyUnsuccessful, results);
        code = Codes::kCopyUnsuccessful;
      } else {
        results << CLogMsg::INF << "The " << operation << "() call was successful.\n";
      }
    }
    ZelUtils::traceExiting("FileManagerCopy::deleteAndVerify", __FILE__, __LINE__, results);
    return code;
  }

  // The calls the last copy's check rests on: the copy, the list and the looks that showed it.
  VerdictBasis copyChecked_;
};

const TestRegistrar<FileManagerCopy> reg("FileManager copy",
                                         {"OE0535", "OE0582", "OE0583", "OE0734", "OE0735"});

}  // namespace
