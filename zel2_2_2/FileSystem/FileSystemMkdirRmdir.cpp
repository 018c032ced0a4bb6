// mkdir makes a directory that rmdir removes, a chain of directories up to a path of exactly 1024
// characters but not 1025, and two levels in one call; rmdir refuses a directory that is not empty.
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

constexpr int kPathLength = 1024;
const std::string kFirstDirectory = "/dir56789012345678901234";
const std::string kPiece = "/subdir890123456789012345678901234567890";

void report(CResultsString& results, const char* requirement, bool held,
            const VerdictBasis& basis) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(held).restsOn(basis));
}

class FileSystemMkdirRmdir : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntering("FileSystemMkdirRmdir::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", "FileSystem mkdir rmdir", "1.0.0", "May 2008", results);
    const uint32_t status = runWithFileSystemParameters(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint, CResultsString& r) {
          return mkdirRmdir(identifier, mountPoint, r);
        });
    ZelUtils::printTestBanner("End", "FileSystem mkdir rmdir", "1.0.0", "May 2008", results);
    ZelUtils::traceExiting("FileSystemMkdirRmdir::RunTest", __FILE__, __LINE__, results);
    return status;
  }

 private:
  // A stage of the test: reached or not, and its result.
  struct Stage {
    bool reached = false;
    uint32_t result = 0;
  };

  // The run's state: what it made, what it found of rmdir, and the stages.
  struct Run {
    FileSystemInterface fileSystem;
    bool firstFlag = false, nestedFlag = false;
    bool rmdirHeld = true;       // cleared by a removal that failed or a non-empty rmdir
    bool rmdirVerified = false;  // a removal was made and checked
    bool mkdirFailed = false;    // OE0560 FAILED once: it is not PASSED after
    bool chainMade = false;      // a level of the chain was made
    std::size_t levelsMade = 0;  // the levels of the chain mkdir returned for
    bool firstMayStay = false;   // a removal of the first directory failed, not since undone
    bool levelRefused = false;   // the radio refused an rmdir of a level with a system exception
    bool removalLost = false;    // a removal or its look went unanswered: rmdir is not PASSED
    uint32_t status = 0;         // the first failing step's code
    Stage chain, overLong, nested, nonEmpty;
    VerdictBasis removals;       // the removals rmdir's verdict judges, and their checks
    VerdictBasis precautions;    // the removals of levels not known to be there: judged by none
    void keep(uint32_t code) {
      if (status == 0) status = code;
    }
  };

  uint32_t mkdirRmdir(const std::string& identifier, const std::string& mountPoint,
                      CResultsString& results) {
    ZelUtils::traceEntering("FileSystemMkdirRmdir::mkdirRmdir", __FILE__, __LINE__, results);
    Run run;
    run.status = fileUtility.getFileSystem(run.fileSystem, identifier, mountPoint, results);
    if (run.status == 0 && removeLeftover(run, results) && makeAndRemove(run, results)) {
      const std::string longPath = makeChain(run, results);
      if (run.chain.result == 0) tryOverLong(run, longPath, results);
      if (removeChain(run, results)) makeNested(run, results);
    }
    const uint32_t result = cleanUp(run, results);
    ZelUtils::traceExiting("FileSystemMkdirRmdir::mkdirRmdir", __FILE__, __LINE__, results);
    return result;
  }

  // made: the mkdir and the look that found what it made.
  void judgeMkdir(Run& run, uint32_t verified, const CommunicationWatch& made,
                  CResultsString& results) {
    if (verified != 0) run.mkdirFailed = true;
    if (verified == 0 && run.mkdirFailed) return;
    if (verified == 0 || verified == Codes::kDirectoryMissing || answers(results))
      report(results, "OE0560", verified == 0, made.calls());
  }

  // What an earlier run left is removed first; false when it could not be.
  bool removeLeftover(Run& run, CResultsString& results) {
    FileUtility::clearLeftovers(run.fileSystem, {kFirstDirectory}, results);
    results << CLogMsg::INF << "Checking to see if directory name \"" << kFirstDirectory
            << "\" already exists." << endl;
    bool found = false;
    if (run.fileSystem.exists(kFirstDirectory, found, results) != 0) {
      results << CLogMsg::ERR << "Call to exists() failed with the directory name \""
              << kFirstDirectory << "\".\n";
      run.status = Codes::kExistsFailed;
      return false;
    }
    if (!found) return true;
    results << CLogMsg::INF << "Removing directory name \"" << kFirstDirectory
            << "\" and all its files and sub-directories." << endl;
    return treeRemovalChecked(run, 0, results);
  }

  // Removes the first directory with everything in it. The chain below it goes a level at a time
  // from its deepest level up: listing that level names a path longer than a file system has to
  // take, so the leaf-by-leaf removal cannot reach it. made: the levels this run made, which go by
  // rmdir even when neither exists nor list shows them.
  uint32_t removeTree(Run& run, std::size_t made, CResultsString& results) {
    std::vector<std::string> levels = {kFirstDirectory};
    while (levels.back().size() < static_cast<std::size_t>(kPathLength))
      levels.push_back(levels.back() + kPiece);
    levels.push_back(levels.back() + "1");
    // Tried even after a step's call went unanswered: a late answer usually means a slow radio.
    const CommunicationWatch cleanUp;
    // The level below's rmdir returned: the level above must now be rid of it.
    bool belowRemoved = false;
    for (auto level = levels.rbegin(); level != levels.rend() && !cleanUp.unanswered(); ++level) {
      bool found = false;
      const CommunicationWatch look;
      const uint32_t asked = run.fileSystem.exists(*level, found, results);
      const auto depth = static_cast<std::size_t>(levels.rend() - level);
      if (asked == 0 && found) {
        const CommunicationWatch removal;
        const uint32_t removed = run.fileSystem.rmdir(*level, results);
        if (removed != 0) {
          // A FileException may be right for a level exists wrongly shows; a system exception
          // refuses the rmdir itself.
          if (removal.raisedSystemException() && !removal.unanswered()) run.levelRefused = true;
          // The wrapper's look found the level there after the rmdir returned, as list shows it.
          if (removed == Codes::kRmdirFailed) run.rmdirHeld = false;
          if (removed == Codes::kFileException && depth <= made && level != levels.rbegin())
            judgeLevelKept(run, *level, *std::prev(level), belowRemoved, results);
          break;
        }
        belowRemoved = true;
        continue;
      }
      belowRemoved = false;
      if (asked != 0 && look.raisedSystemException() && !look.unanswered())
        results << CLogMsg::WRN << "exists() of \"" << *level
                << "\" was answered with an exception: the level goes by its name.\n";
      // exists may answer wrongly: a level the test may have made goes by its name all the same.
      if (depth <= made && FileUtility::removeEmptyDirectory(run.fileSystem, *level, results))
        continue;
      // What may be left of a level no look found (or whose rmdir above did not take it) goes on
      // the off chance: the radio's answers there are warned of, and judged by no verdict.
      const CommunicationWatch precaution;
      FileUtility::removeIfMade(run.fileSystem, *level, results);
      run.precautions.add(precaution.calls());
    }
    if (cleanUp.unanswered()) {
      results << CLogMsg::WRN << "The radio no longer answers: \"" << kFirstDirectory
              << "\" and what it holds may be left on it.\n";
      return kCoreSystemException;
    }
    // What exists still shows is looked at again through list, as after each removal: a directory
    // list shows gone is not removed again, and the check after the removal judges exists.
    bool found = false;
    const CommunicationWatch look;
    if (const uint32_t asked = run.fileSystem.exists(kFirstDirectory, found, results)) {
      CallJudgement::warnCleanUpFailed(results, "exists of '" + kFirstDirectory + "'", asked, look);
      return 0;
    }
    if (!found ||
        FileUtility::listShows(run.fileSystem, kFirstDirectory, CF::FileSystem::DIRECTORY) == false)
      return 0;
    return run.fileSystem.removeRecursive(kFirstDirectory, true, results);
  }

  // An rmdir of a level this run made refused with a FileException, as a directory that holds
  // something is. below: the level in it, the one thing this run made there. Where its rmdir
  // returned and list still shows it, that rmdir did not remove it; where list shows it gone and
  // the level there, the level's own rmdir refused a directory rid of what this run made. Either
  // fails rmdir.
  void judgeLevelKept(Run& run, const std::string& level, const std::string& below,
                      bool belowRemoved, CResultsString& results) {
    const std::optional<bool> belowShown =
        FileUtility::listShows(run.fileSystem, below, CF::FileSystem::DIRECTORY);
    if (belowRemoved && belowShown == true) {
      results << CLogMsg::ERR << "rmdir() of \"" << below
              << "\" returned, but list() still shows the directory there.\n";
      run.rmdirHeld = false;
      return;
    }
    if (belowShown != false ||
        FileUtility::listShows(run.fileSystem, level, CF::FileSystem::DIRECTORY) != true)
      return;
    results << CLogMsg::ERR << "rmdir() of \"" << level
            << "\" was refused with a FileException, but list() shows it there without the "
               "directory this test made in it.\n";
    run.rmdirHeld = false;
  }

  // A removal and its check: true when the directory is gone.
  // removal: the calls of the removal and of the look after it.
  bool removalChecked(Run& run, uint32_t code, const VerdictBasis& removal,
                      CResultsString& results) {
    run.removals.add(removal);
    if (run.levelRefused) run.rmdirHeld = false;
    run.keep(code);
    if (code != 0) {
      results << CLogMsg::ERR << "Directory was not removed." << endl;
      if (answers(results)) run.rmdirHeld = false;
      else run.removalLost = true;
      run.firstMayStay = true;
      return false;
    }
    results << CLogMsg::DBG << "Directory was removed." << endl;
    run.rmdirVerified = true;
    return true;
  }

  // One directory made, found, removed and gone.
  bool makeAndRemove(Run& run, CResultsString& results) {
    const CommunicationWatch made;
    if (const uint32_t code = fileUtility.makeDirectory(run.fileSystem, kFirstDirectory,
                                                        run.firstFlag, results, false)) {
      judgeMkdir(run, code, made, results);
      run.keep(code);
      return false;
    }
    const uint32_t verified =
        fileUtility.verifyDirectoryExists(run.fileSystem, kFirstDirectory, results, true);
    judgeMkdir(run, verified, made, results);
    run.keep(verified);
    if (verified == Codes::kDirectoryMissing) {
      // Nothing was made for rmdir to remove.
      run.firstFlag = false;
      return false;
    }
    results << CLogMsg::INF << "Removing directory " << kFirstDirectory << "." << endl;
    const CommunicationWatch removal;
    uint32_t code =
        fileUtility.removeDirectory(run.fileSystem, kFirstDirectory, run.firstFlag, results, false);
    if (code == 0) {
      FileUtility::failExistsIfDenied(run.fileSystem, removal, results);
      results << CLogMsg::INF << "Verifing the directory was removed.\n";
      code = fileUtility.verifyDirectoryRemoved(run.fileSystem, kFirstDirectory, results, true);
    }
    return removalChecked(run, code, removal.calls(), results);
  }

  // removeTree and the look after it. The looks, lists and removes of the walk only find what its
  // rmdirs are to take: rmdir's verdict rests on those rmdirs and the look after them.
  bool treeRemovalChecked(Run& run, std::size_t made, CResultsString& results) {
    const CommunicationWatch removal;
    uint32_t code = removeTree(run, made, results);
    VerdictBasis basis;
    for (const RadioCall& call :
         removal.calls().without("exists").without("list").without("remove").calls)
      if (std::find(run.precautions.calls.begin(), run.precautions.calls.end(), call) ==
          run.precautions.calls.end())
        basis.add(call);
    if (code == 0) {
      results << CLogMsg::INF << "Verifing the directory was removed.\n";
      const CommunicationWatch look;
      code = fileUtility.verifyDirectoryRemoved(run.fileSystem, kFirstDirectory, results, true);
      basis.add(look.calls());
    }
    return removalChecked(run, code, basis, results);
  }

  // Directories nested one in the other until the path is 1024 characters long; the path.
  std::string makeChain(Run& run, CResultsString& results) {
    run.chain.reached = true;
    results << CLogMsg::INF << "Create a path containing " << kPathLength
            << " characters (counting the / separators)\n";
    std::string path = kFirstDirectory;
    int length = static_cast<int>(path.size());
    // The mkdirs of the chain and the look at its last level.
    const CommunicationWatch chain;
    for (;;) {
      results << CLogMsg::DBG << "Call mkdir() to create the directory " << path << ".\n";
      const CommunicationWatch watch;
      const uint32_t made = run.fileSystem.mkdir(path, results);
      if (made != 0) {
        results << CLogMsg::INF << "Failed to create a directory with " << path.size()
                << " characters.\n";
        FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0560", made, watch, results);
        if (!answers(results)) {
          run.chain.result = made;
          return path;
        }
        length -= static_cast<int>(kPiece.size());
        results << CLogMsg::ERR << "Could not create a path containing " << kPathLength
                << " characters (counting the / separators).\n"
                << "A path containing " << length
                << " characters was the maximum that could be created under the FileSystem.\n"
                << "This means the FileSystem's physical mount point path must be at least "
                << kPathLength - length << " characters long for OE0002 to pass.\n";
        report(results, "OE0002", false, chain.calls());
        run.chain.result = Codes::kPathLength1024Unsupported;
        return path;
      }
      ++run.levelsMade;
      if (length >= kPathLength) break;
      run.chainMade = true;
      // The next level's mkdir makes this one too where it is missing: it is looked at first.
      const CommunicationWatch look;
      const uint32_t found = fileUtility.verifyDirectoryExists(run.fileSystem, path, results, true);
      if (found == Codes::kDirectoryMissing) {
        results << CLogMsg::ERR << "mkdir() of " << path
                << " returned, but the directory is not there.\n";
        run.mkdirFailed = true;
        CallJudgement::report(results, "OE0560",
                              CallJudgement::Verdict::Failed.restsOn(watch).restsOn(look),
                              CLogMsg::SECONDARY_REQUIREMENT);
        run.chain.result = Codes::kMkdirFailed;
        return path;
      }
      if (found != 0) {
        run.chain.result = found;
        return path;
      }
      CallJudgement::report(results, "OE0560", CallJudgement::Verdict::Passed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
      path += kPiece;
      length += static_cast<int>(kPiece.size());
    }
    results << CLogMsg::INF << "Checking that directory " << path << " exists.\n";
    const uint32_t verified =
        fileUtility.verifyDirectoryExists(run.fileSystem, path, results, true);
    if (verified != 0) {
      results << CLogMsg::ERR << "The directory does not exist.\n";
      if (verified == Codes::kDirectoryMissing || answers(results)) {
        report(results, "OE0002", false, chain.calls());
        run.chain.result = Codes::kPathLength1024Unsupported;
      } else {
        run.chain.result = verified;
      }
      return path;
    }
    results << CLogMsg::INF << "The directory (pathname length 1024) exists.\n";
    report(results, "OE0002", true, chain.calls());
    return path;
  }

  // A path of 1025 characters must be refused with InvalidFileName.
  void tryOverLong(Run& run, const std::string& longPath, CResultsString& results) {
    run.overLong.reached = true;
    const std::string overLong = longPath + "1";
    results << CLogMsg::INF << "Trying to make a directory with a pathname of 1025 characters.\n";
    const CommunicationWatch call;
    const uint32_t made = run.fileSystem.mkdir(overLong, results);
    if (made == Codes::kInvalidFileName) {
      results << CLogMsg::EXP << "Caught an InvalidFileName exception. (This was expected).\n";
      report(results, "OE0733", true, call.calls());
    } else if (made != 0) {
      results << CLogMsg::ERR << "Caught exception other than InvalidFileName." << endl;
      // Any other answer is the radio's, and not the one required.
      if (CallJudgement::answered(made, call)) report(results, "OE0733", false, call.calls());
      run.overLong.result = Codes::kMkdirFailed;
    } else if (fileUtility.verifyDirectoryExists(run.fileSystem, overLong, results, false) == 0) {
      judgeMkdir(run, 0, call, results);
      results << CLogMsg::ERR << "Created pathname longer than 1024 characters." << endl;
      report(results, "OE0733", false, call.calls());
      run.overLong.result = Codes::kPathLongerThan1024;
    } else {
      // Made or not, a name over the length had to be refused.
      results << CLogMsg::ERR << "mkdir() reported SUCCESS but directory was not created!" << endl;
      report(results, "OE0733", false, call.calls());
      run.overLong.result = Codes::kMkdirFailed;
    }
  }

  // The chain goes with everything in it; false when it could not be removed.
  bool removeChain(Run& run, CResultsString& results) {
    if (!run.chainMade) return true;
    results << CLogMsg::INF << "Removing directory " << kFirstDirectory
            << " and all its files and sub-directories." << endl;
    return treeRemovalChecked(run, run.levelsMade, results);
  }

  // Two levels in one mkdir, then the first level must refuse rmdir while it holds the second.
  void makeNested(Run& run, CResultsString& results) {
    run.nested.reached = true;
    const std::string nested = kFirstDirectory + kPiece;
    const CommunicationWatch made;
    uint32_t code =
        fileUtility.makeDirectory(run.fileSystem, nested, run.nestedFlag, results, false);
    if (code != 0) {
      results << CLogMsg::ERR << "Failed to create multiple directories "
              << " with a single call to mkdir.\n";
      if (answers(results)) report(results, "OE0561", false, made.calls());
    } else {
      run.firstFlag = true;
      code = fileUtility.verifyDirectoryExists(run.fileSystem, nested, results, true);
      if (code == 0 || code == Codes::kDirectoryMissing || answers(results))
        report(results, "OE0561", code == 0, made.calls());
    }
    run.nested.result = code;
    if (code != 0 && !makeOneByOne(run, nested, results)) return;

    run.nonEmpty.reached = true;
    results << CLogMsg::INF << "Removing directory " << kFirstDirectory << "." << endl;
    const CommunicationWatch removal;
    const uint32_t removed = run.fileSystem.rmdir(kFirstDirectory, results);
    if (removed != Codes::kFileException) run.removals.add(removal.calls());
    if (removed == 0) {
      results << CLogMsg::ERR << "Removed a directory that was not empty." << endl;
      run.rmdirHeld = false;
      report(results, "OE0738", false, removal.calls());
      run.nonEmpty.result = Codes::kRemovedNonEmptyDirectory;
    } else if (removed == Codes::kFileException) {
      results << CLogMsg::EXP << "Caught a FileException. (This was expected)." << endl;
      report(results, "OE0738", true, removal.calls());
    } else {
      results << CLogMsg::ERR << "Caught exception other than FileException." << endl;
      if (answers(results)) run.rmdirHeld = false;
      else
        run.removalLost = true;
      run.nonEmpty.result = Codes::kRmdirFailed;
    }
  }

  // The two levels one mkdir at a time; false when that fails too.
  bool makeOneByOne(Run& run, const std::string& nested, CResultsString& results) {
    const std::pair<const std::string*, bool*> levels[] = {{&kFirstDirectory, &run.firstFlag},
                                                           {&nested, &run.nestedFlag}};
    for (const auto& [name, flag] : levels) {
      const CommunicationWatch made;
      uint32_t code = fileUtility.makeDirectory(run.fileSystem, *name, *flag, results, false);
      if (code == 0) {
        code = fileUtility.verifyDirectoryExists(run.fileSystem, *name, results, true);
        judgeMkdir(run, code, made, results);
      }
      run.keep(code);
      if (code != 0) return false;
    }
    return true;
  }

  // removeDirectory, whose look exists answered wrongly, as list shows, failing exists.
  uint32_t removeJudgingLook(Run& run, const std::string& name, bool& flag,
                             CResultsString& results) {
    const CommunicationWatch removal;
    const uint32_t code = fileUtility.removeDirectory(run.fileSystem, name, flag, results, false);
    if (code == 0) FileUtility::failExistsIfDenied(run.fileSystem, removal, results);
    return code;
  }

  // Removes the nested pair, judges OE0564 and gives the result: the last failing stage's code,
  // else the first failing step's.
  uint32_t cleanUp(Run& run, CResultsString& results) {
    if (run.firstFlag) {
      const std::string nested = kFirstDirectory + kPiece;
      results << CLogMsg::INF << "Remove each test "
              << "directory starting with the child directory.\n"
              << "Removing directory " << nested << "." << endl;
      const CommunicationWatch removal;
      uint32_t code = removeJudgingLook(run, nested, run.nestedFlag, results);
      if (code == 0) {
        results << CLogMsg::INF << "Removing directory " << kFirstDirectory << "." << endl;
        code = removeJudgingLook(run, kFirstDirectory, run.firstFlag, results);
      }
      if (code == 0) {
        results << CLogMsg::INF << "Verifying that both directories were "
                << "removed by calling exists() on the parent "
                << "directory.\n";
        code = fileUtility.verifyDirectoryRemoved(run.fileSystem, kFirstDirectory, results, true);
        if (code == 0) results << CLogMsg::DBG << "Both directories were removed." << endl;
      }
      run.removals.add(removal.calls());
      if (code != 0) {
        run.keep(code);
        results << CLogMsg::ERR << "Directory was not removed." << endl;
        if (answers(results)) run.rmdirHeld = false;
        else run.removalLost = true;
      } else {
        run.rmdirVerified = true;
      }
      run.firstMayStay = code != 0;
    }
    if (run.firstMayStay)
      results << CLogMsg::WRN << "\"" << kFirstDirectory
              << "\" and what it holds may be left on the radio.\n";
    uint32_t result = run.status;
    if (!run.rmdirHeld) {
      results << CLogMsg::ERR << "At least one of the rmdir calls failed during this test.\n";
      report(results, "OE0564", false, run.removals);
      result = Codes::kRmdirFailed;
    } else if (run.rmdirVerified && !run.removalLost) {
      results << CLogMsg::INF << "The calls to rmdir calls passed during this test.\n";
      report(results, "OE0564", true, run.removals);
    }
    for (const Stage* stage : {&run.chain, &run.overLong, &run.nested, &run.nonEmpty})
      if (stage->reached && stage->result != 0) result = stage->result;
    return result;
  }
};

const TestRegistrar<FileSystemMkdirRmdir> reg("FileSystem mkdir rmdir",
                                              {"OE0002", "OE0560", "OE0561", "OE0564", "OE0733",
                                               "OE0738"});

}  // namespace
