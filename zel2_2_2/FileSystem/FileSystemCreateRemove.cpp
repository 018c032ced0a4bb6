// create makes files (a plain name, a name with dots, a 40-character name, a path of exactly 1024
// characters) that remove takes away again.
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

constexpr std::size_t kPathLength = 1024;
const char* const kFortyCharacterName = "/kivo_fileName_testing_40_characters_reqt";

class FileSystemCreateRemove : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string identifier, mountPoint;
    if (const uint32_t code = readIdentifierAndMountPoint(params, identifier, mountPoint, results))
      return code;
    if (!checkParameterEnd(nullptr))
      results << CLogMsg::WRN
              << "Kivo has identified additional and unexpected parameters in list.\n"
              << "Please investigate the source of the extra parameters.\n";
    return createRemove(identifier, mountPoint, results);
  }

 private:
  // What the run has found so far and what it still has to undo.
  struct Run {
    FileSystemInterface fileSystem;
    FileInterface file;
    bool directoryFlag = false, fileFlag = false, openFlag = false;
    bool nilCheckPassed = false, createPassed = false, removeFailed = false;
    // A removal left unanswered, or whose look after it failed: remove is not PASSED for the run.
    bool removeUnjudged = false;
    // A create that raised may have made its file all the same: the directories it was to be
    // made in may hold it, and their rmdir judges nothing.
    bool createRaised = false;
    // A file the radio would not remove stays in the working directory, whatever the test makes
    // after it: the directories that hold it judge nothing by their rmdir.
    bool fileKept = false;
    uint32_t status = 0;     // the first failure of the create, verify and mkdir steps
    uint32_t secondary = 0;  // the first failure of a close or remove
    void keepSecondary(uint32_t code) {
      if (secondary == 0) secondary = code;
    }
    // A removal's code: one that failed, but not for want of a confirmation, keeps its file.
    uint32_t noteRemoval(uint32_t code) {
      if (code != 0 && code != Codes::kRemovalUnconfirmed) fileKept = true;
      return code;
    }
    uint32_t noteCreate(uint32_t code) {
      if (code != 0 && !fileFlag) createRaised = true;
      return code;
    }
    // What each requirement's verdict rests on: the creates and the looks that found their files,
    // the removals and theirs, the creates and mkdir of the long names.
    VerdictBasis creates, removes, lengths;
  };

  static void report(CResultsString& results, const char* requirement, bool held,
                     const VerdictBasis& basis,
                     CLogMsg::EReqType type = CLogMsg::PRIMARY_REQUIREMENT) {
    CallJudgement::report(results, requirement, CallJudgement::verdictOf(held).restsOn(basis),
                          type);
  }

  uint32_t createRemove(const std::string& identifier, const std::string& mountPoint,
                        CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const std::string directory = FileUtility::kTestDirectory;
    Run run;
    run.status = fileUtility.getFileSystem(run.fileSystem, identifier, mountPoint, results);
    if (run.status == 0)
      run.status = fileUtility.makeVerifiedWorkingDirectory(run.fileSystem, directory,
                                                            run.directoryFlag, results);

    bool longDirectoryMade = false;
    std::string longPath;
    if (run.status == 0) {
      const std::string plain = directory + FileUtility::kTestFileName;
      results << CLogMsg::INF << "Call create() with a fileName of '" << plain
              << "' in the working directory.\n";
      createChecked(run, plain, false, results);
      removeChecked(run, plain, results);
    }
    if (run.status == 0) {
      const std::string dotted = directory + FileUtility::kTestFileName + ".1.2.3";
      results << CLogMsg::INF << "Call create() with a fileName of '" << dotted
              << "' in the working directory.\n";
      createChecked(run, dotted, true, results);
      if (removeChecked(run, dotted, results) && !run.removeFailed && !run.removeUnjudged)
        report(results, "OE0532", true, run.removes);
    }
    bool fortyCharacters = true;
    if (run.status == 0) fortyCharacters = createFortyCharacterFile(run, directory, results);
    if (run.status == 0) {
      longPath = createLongFile(run, directory, fortyCharacters, results);
      longDirectoryMade = !longPath.empty();
    }

    // Tried even after a call went unanswered: a late answer usually means a slow radio, whose
    // unanswered call may have made what the test knows nothing of, so the removals then judge
    // nothing. Once a call of the clean-up itself goes unanswered, the radio is asked nothing more.
    const bool callLost = watch().unanswered();
    const CommunicationWatch cleanUpWatch;
    uint32_t cleanUp = 0;
    const bool directoryMade = run.directoryFlag;
    if (longDirectoryMade) {
      // A file the radio would not remove keeps the directories that hold it: no rmdir of the
      // path is judged then.
      const bool emptied = !callLost && !run.createRaised && !run.fileKept;
      cleanUp = removeLongPath(run, longPath, emptied, results);
    } else if (run.directoryFlag && !callLost) {
      // A file the radio would not remove keeps the directory: its rmdir judges nothing then.
      cleanUp = fileUtility.removeDirectory(run.fileSystem, directory, run.directoryFlag, results,
                                            !run.fileFlag && !run.fileKept && !run.createRaised);
    }
    // What the steps left goes by the name of the directory it was made in.
    if (directoryMade &&
        (run.directoryFlag || run.fileFlag || run.fileKept || cleanUp != 0 || callLost))
      FileUtility::removeWhatIsLeft(run.fileSystem, directory, cleanUpWatch, results);
    if (run.status == 0) run.status = run.secondary;
    if (run.status == 0) run.status = cleanUp;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return run.status;
  }

  // The plain and then the dotted file: created, checked for a File and found. The dotted file
  // passes what held for both.
  void createChecked(Run& run, const std::string& name, bool dotted, CResultsString& results) {
    CF::File_var reference;
    const CommunicationWatch create;
    const uint32_t code = fileUtility.createFile(run.fileSystem, run.file, name, reference,
                                                 run.fileFlag, run.openFlag, results, false);
    run.creates.add(create.calls());
    if (code == Codes::kCreateReturnedNoFile) {
      // The radio made the file all the same: it is the test's to remove.
      run.fileFlag = true;
      report(results, "OE0548", false, create.calls());
    }
    run.noteCreate(code);
    if (code == Codes::kCreateFailed && answers(results)) report(results, "OE0547", false, create.calls());
    if (code != 0) {
      run.status = code;
      return;
    }
    if (!dotted) {
      results << CLogMsg::INF << "Kivo successfully created a filename of =" << name
              << ".\n In Kivo's test directory of = " << FileUtility::kTestDirectory << endl;
      run.nilCheckPassed = true;
    } else if (run.nilCheckPassed) {
      report(results, "OE0548", true, run.creates);
    }
    const CommunicationWatch look;
    const uint32_t missing = fileUtility.verifyFileExists(run.fileSystem, name, results, true);
    run.creates.add(look.calls());
    if (missing != 0) {
      results << CLogMsg::ERR << "The created file does not exist in the FileSystem.\n";
      if (missing == Codes::kFileForTestMissing || answers(results))
        report(results, "OE0547", false, create.calls());
      run.status = missing;
      return;
    }
    if (!dotted) {
      run.createPassed = true;
    } else if (run.createPassed) {
      report(results, "OE0547", true, run.creates);
    }
  }

  // Closes and removes the file when the run made it. True when it was removed and is gone.
  bool removeChecked(Run& run, const std::string& name, CResultsString& results) {
    run.keepSecondary(fileUtility.closeFile(run.fileSystem, run.file, run.openFlag, results, true));
    if (!run.fileFlag) return false;
    const CommunicationWatch removal;
    uint32_t code =
        run.noteRemoval(fileUtility.removeFile(run.fileSystem, name, run.fileFlag, results, false));
    // The removal's own look refused: exists fails, and remove is not judged.
    if (code == Codes::kRemovalUnconfirmed && !removal.unanswered())
      report(results, "OE0538", false, removal.calls().without("remove"),
             CLogMsg::SECONDARY_REQUIREMENT);
    if (code == 0) {
      // The removal's own look answered the file there, which list shows gone: exists fails.
      FileUtility::failExistsIfDenied(run.fileSystem, removal, results);
      const CommunicationWatch look;
      code = fileUtility.verifyFileRemoved(run.fileSystem, name, results, true);
      if (code != 0) results << CLogMsg::ERR << "The file was not removed from the FileSystem.\n";
      // The look only confirms the removal: refused, it fails exists' own requirement.
      if (look.raised()) CallJudgement::failRefusedStep(results, "OE0538", code, look);
    }
    run.removes.add(removal.calls());
    // One verdict a run, however many files stayed.
    if (code != 0 && code != Codes::kRemovalUnconfirmed && answers(results) && !run.removeFailed) {
      run.removeFailed = true;
      report(results, "OE0532", false, removal.calls());
    }
    if (code != 0 && !run.removeFailed) run.removeUnjudged = true;
    run.keepSecondary(code);
    return code == 0;
  }

  // False when the 40-character name failed.
  bool createFortyCharacterFile(Run& run, const std::string& directory, CResultsString& results) {
    const std::string name = directory + kFortyCharacterName;
    results << CLogMsg::INF << "Call create() in the working directory using " << name
            << "' as the fileName to test a minimum fileName length of 40 characters.\n";
    bool held = true;
    const CommunicationWatch made;
    const auto failed = [&](uint32_t code, const char* line) {
      results << CLogMsg::ERR << line;
      if (answers(results)) report(results, "OE0002", false, made.calls());
      held = false;
      run.status = code;
    };
    if (const uint32_t code = run.noteCreate(fileUtility.createFile(
            run.fileSystem, run.file, name, run.fileFlag, run.openFlag, results, true)))
      failed(code, "Could not create a file with a 40 character fileName.\n");
    run.keepSecondary(fileUtility.closeFile(run.fileSystem, run.file, run.openFlag, results, true));
    if (run.status == 0)
      if (const uint32_t code = fileUtility.verifyFileExists(run.fileSystem, name, results, true))
        failed(code, "The created file does not exist in the FileSystem.\n");
    // The close shows nothing of the name's length.
    run.lengths.add(made.calls().without("close"));
    run.keepSecondary(
        run.noteRemoval(fileUtility.removeFile(run.fileSystem, name, run.fileFlag, results, true)));
    return held;
  }

  // Makes the long directory with one mkdir and the 1024-character file in it; the path the
  // removal walk starts from; empty when the 40-character file stayed where the path's first
  // level goes.
  std::string createLongFile(Run& run, const std::string& directory, bool fortyCharacters,
                             CResultsString& results) {
    results << CLogMsg::INF
            << "\n--------------------< 1024 character folder test >-------------------\n"
            << "Kivo will create a filename containing up to " << kPathLength
            << " characters (counting the / separators)\n"
            << "-----------------------------------------------------------------------\n";
    std::string longDirectory = directory;
    while (longDirectory.size() < 984) longDirectory += kFortyCharacterName;
    results << CLogMsg::DBG << "Call mkdir() to create the folder at least 1024 \n "
            << "characters in length. The folder is named : \n"
            << longDirectory << ".\n";
    const CommunicationWatch watch;
    const uint32_t made = run.fileSystem.mkdir(longDirectory, results);
    // The 40-character file that stayed lies where the path's first level goes: the path cannot
    // be made through it, and nothing tells of the radio's path length.
    if (made != 0 && run.fileFlag) {
      results << CLogMsg::ERR << "The file " << directory << kFortyCharacterName
              << " could not be removed: the path of " << kPathLength
              << " characters cannot be made through its name, and the path length is not "
                 "judged.\n";
      run.status = made;
      return std::string();
    }
    // A directory not there after mkdir returned is mkdir's failure, not the create's in it.
    if (made == 0) {
      const uint32_t found =
          fileUtility.verifyDirectoryExists(run.fileSystem, longDirectory, results, true);
      if (found == Codes::kDirectoryMissing) {
        results << CLogMsg::ERR << "mkdir() of the folder returned, but the folder is not there.\n";
        CallJudgement::report(results, "OE0560", CallJudgement::Verdict::Failed.restsOn(watch),
                              CLogMsg::SECONDARY_REQUIREMENT);
      }
      if (found != 0) {
        run.status = found;
        return longDirectory;
      }
    }
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0560", made, watch, results);
    if (made != 0) {
      results << CLogMsg::ERR << "Could not create a path containing " << longDirectory.size()
              << " characters as part of the " << kPathLength << " path/filename.\n"
              << "The minimum path length of " << kPathLength
              << " cannot be reached, and the length of the physical mount point of the "
                 "FileSystem is unknown.\n";
      if (answers(results)) report(results, "OE0002", false, watch.calls());
      run.status = made;
      return longDirectory;
    }
    results << CLogMsg::DBG << "\nSuccessfully created the directory = \n"
            << longDirectory << "\n\n";
    std::string longFile = longDirectory + "/";
    for (int digit = 1; longFile.size() < kPathLength; ++digit)
      longFile += static_cast<char>('0' + digit % 10);
    results << CLogMsg::INF << "\nCall create() using \n"
            << longFile << "\n as the fileName to test a combined pathname/fileName of "
            << kPathLength << " characters.\n\nz";
    uint32_t code = run.noteCreate(fileUtility.createFile(run.fileSystem, run.file, longFile,
                                                          run.fileFlag, run.openFlag, results,
                                                          true));
    if (code == 0) {
      run.keepSecondary(
          fileUtility.closeFile(run.fileSystem, run.file, run.openFlag, results, true));
      code = fileUtility.verifyFileExists(run.fileSystem, longFile, results, true);
    }
    // The mkdir, the create and the look at the long file; the close shows nothing of the path.
    run.lengths.add(watch.calls().without("close"));
    if (code != 0) {
      if (code == Codes::kFileForTestMissing || answers(results))
        report(results, "OE0002", false, watch.calls());
      run.status = code;
    } else if (fortyCharacters) {
      results << CLogMsg::INF << "Both 40 character file names and " << kPathLength
              << " character paths are supported.\n";
      report(results, "OE0002", true, run.lengths);
    }
    run.keepSecondary(run.noteRemoval(
        fileUtility.removeFile(run.fileSystem, longFile, run.fileFlag, results, true)));
    return longFile;
  }

  // Removes every level of the long path above its last component, the working directory last.
  // report: give the removals' verdicts.
  uint32_t removeLongPath(Run& run, std::string path, bool report, CResultsString& results) {
    uint32_t result = 0;
    const auto keep = [&result](uint32_t code) {
      if (result == 0) result = code;
    };
    path.erase(path.rfind('/'));
    results << CLogMsg::INF << "Removing the directories used for the " << kPathLength
            << " character test.\n";
    const CommunicationWatch removals;
    // A level that may stay keeps the levels above it from their rmdir: those judge nothing then.
    bool levelsGone = report;
    while (!path.empty()) {
      // A radio that left a call of the removal unanswered is asked nothing more.
      if (removals.unanswered()) {
        results << CLogMsg::WRN << "The radio no longer answers: \"" << path
                << "\" may be left on it.\n";
        break;
      }
      bool found = false;
      const CommunicationWatch watch;
      const uint32_t asked = run.fileSystem.exists(path, found, results);
      const VerdictBasis existsCall = watch.calls();
      // A level exists denies that list shows goes all the same: left, it would keep the level
      // above from its rmdir.
      const bool denied =
          asked == 0 && !found &&
          FileUtility::listShows(run.fileSystem, path, CF::FileSystem::DIRECTORY) == true;
      if (denied)
        FileUtility::existsAnsweredWrongly(path, found, existsCall, watch, report, results);
      else if (report)
        FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0538", asked, watch, results);
      keep(asked);
      if (asked != 0) levelsGone = false;
      if (asked == 0 && (found || denied)) {
        bool made = true;
        const uint32_t removed =
            fileUtility.removeDirectory(run.fileSystem, path, made, results, levelsGone);
        keep(removed);
        if (removed != 0) levelsGone = false;
      }
      path.erase(path.rfind('/'));
    }
    run.directoryFlag = false;
    results << CLogMsg::INF << "Done removing the directories used for the " << kPathLength
            << " path/filename test.\n";
    return result;
  }
};

const TestRegistrar<FileSystemCreateRemove> reg("FileSystem create remove",
                                                {"OE0002", "OE0532", "OE0547", "OE0548"});

}  // namespace
