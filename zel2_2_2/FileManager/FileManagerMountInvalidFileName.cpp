// mount refuses a mount point that holds an invalid character, or is not absolute, with
// InvalidFileName CF_EINVAL.
#include <cstdlib>

#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/PosixErrorUtils.h"

namespace {

using Codes = FileSystemStatusTable;

// Mounts one activated file system under a series of bad mount points and checks that each mount
// is refused with InvalidFileName and CF_EINVAL. RunTest hands the identifier to
// fileManagerMountInvalidFileName, which calls tryMount once per invalid character and then once
// for a name that is not absolute. An Outcome passed by reference gathers the verdicts across
// those calls, and they are reported only after the last one. The inherited status ends the run
// early when a mount gets no usable answer.
class FileManagerMountInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in mount.\n",
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerMountInvalidFileName(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerMountInvalidFileName(const std::string& identifier, CResultsString& results) {
    const PosixErrorUtils posix;
    // A file system in its normal mode: the FileManager is to refuse the names itself.
    Servant servant;
    // Declared outside the try, as servant is, so that both last through every mount below.
    CF::FileSystem_var fileSystem;
    try {
      servant = station::activate(new Kivo_FileSystem_i(std::getenv("KIVO_FS_DIRECTORY")));
      fileSystem = servant.reference<CF::FileSystem>();
    } catch (const CORBA::Exception&) {
      results << CLogMsg::ERR << "The Kivo FileSystem could not be created.\n";
      LogErrorMessage(FileManagerStatusTable::kNoKivoFileSystem, results);
      return FileManagerStatusTable::kNoKivoFileSystem;
    }
    // A zero status here matters later: tryMount sets it only when it returns false, so after the
    // loop a non-zero value means the run broke off.
    if ((status = obtainFileManager(identifier, results)) != 0) return status;
    results << CLogMsg::INF << "Generate InvalidFileName exceptions for "
            << "each character in the defined invalid POSIX character "
            << "array by calling mount() with a mountPoint of "
            << "'/kivo_mountPoint_X' (where X represents one of the defined "
            << "invalid POSIX characters).\n"
            << "Verify that the exception was thrown.\n"
            << "Verify the returned errorNumber (EINVAL) and msg parameters contain information.\n";

    Outcome outcome;
    for (const char character : PosixErrorUtils::kInvalidCharacters) {
      // The character goes last in an otherwise absolute name, so it alone gives cause for
      // refusal.
      const std::string mountPoint = std::string(kMountPoint) + "_" + character;
      results << CLogMsg::DBG << "Call mount() using " << mountPoint << ".\n";
      // Space and tab can't be made out in the logged path, so they are named in words.
      if (character == ' ')
        results << CLogMsg::DBG << "Testing the space character (ASCII 0x20).\n";
      if (character == '\t') results << CLogMsg::DBG << "Testing the tab character (ASCII 0x9).\n";
      if (!tryMount(fileSystem, mountPoint, character, outcome, results)) break;
    }
    // The name that is not absolute was never tried on this path, so OE0574 is left out of the
    // report.
    if (status != 0) {
      outcome.everyName.report(results, "OE0575");
      outcome.errorNumbers.report(results, "OE0599");
      return status;
    }

    // Dropping the first character takes away the leading slash: "/kivo_mountPoint" would become
    // "kivo_mountPoint".
    const std::string notAbsolute = std::string(kMountPoint).substr(1);
    results << CLogMsg::INF
            << "Generate an InvalidFileName exception by calling mount() using a non-absolute "
               "path mountPoint '"
            << notAbsolute << "'.\n";
    if (tryMount(fileSystem, notAbsolute, 0, outcome, results)) {
      // An accepted name outranks a wrong error number. If one character is accepted and another
      // is refused with the wrong number, the result is kMountNoInvalidFileName; if neither
      // happened, both fields are 0 and so is the status.
      status = outcome.notRejected != 0 ? outcome.notRejected : outcome.errorNumberStatus;
      summarize(outcome, posix, results);
    }
    outcome.notAbsolute.report(results, "OE0574");
    outcome.everyName.report(results, "OE0575");
    outcome.errorNumbers.report(results, "OE0599");
    return status;
  }

 private:
  // Collects results over all the mounts of one run; tryMount adds to it and never resets it.
  struct Outcome {
    // Holds characters only: the name that is not absolute adds to neither string, since its
    // marker 0 is no character to print.
    std::string refused;
    std::string accepted;
    RequirementVerdict notAbsolute;   // OE0574
    RequirementVerdict everyName;     // OE0575
    RequirementVerdict errorNumbers;  // OE0599
    uint32_t notRejected = 0;
    uint32_t errorNumberStatus = 0;
  };

  // One mount that must be refused; a character of 0 is the name that is not absolute, after
  // which the verdicts and the status are settled. False when the radio no longer answers.
  bool tryMount(CF::FileSystem_var& fileSystem, const std::string& mountPoint, char character,
                Outcome& outcome, CResultsString& results) {
    // Reset for each mount, so that a number left from an earlier refusal can't be taken for this
    // one's.
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Created just before the mount so that the judgements below concern this call.
    const CommunicationWatch callWatch;
    // The duplicate gives the call a reference of its own, and fileSystem keeps its reference for
    // the next mount.
    const uint32_t received = fileManager.mount(CF::FileSystem::_duplicate(fileSystem.in()),
                                                mountPoint, errorNumber, message, results);
    // Each check rests on the mount it judged, before any call that takes a mount back.
    if (!character) outcome.notAbsolute.restsOn(callWatch);
    outcome.everyName.restsOn(callWatch);
    outcome.errorNumbers.restsOn(callWatch);
    if (!character) results << CLogMsg::INF << "Verify that the exception was thrown.\n";
    const uint32_t checked = PiloCommon::instance()->checkExpectedStatus(
        FileManagerStatusTable::kMountInvalidFileName, received, results);
    const CallJudgement::Verdict refusal = CallJudgement::refusalVerdict(
        FileManagerStatusTable::kMountInvalidFileName, received, callWatch, results);
    // Handled before the refusal verdict is looked at: an exception whose value could not be read
    // fails the error number check but leaves open whether the name was properly refused. The run
    // goes on.
    if (CallJudgement::valueRefused(callWatch)) {
      // An InvalidFileName or another exception: which, our ORB could not read.
      if (!character) outcome.notAbsolute.unanswered();
      outcome.everyName.unanswered();
      outcome.errorNumbers.failed();
      outcome.errorNumberStatus = FileUtility::errorNumberRefused(
          "InvalidFileName", Codes::kInvalidFileNameErrorNumberNotSet, results);
      return true;
    }
    // No verdict can be drawn from this call, so its code becomes the status and false stops
    // further mounts.
    if (refusal == CallJudgement::Verdict::None) {
      if (!character) outcome.notAbsolute.unanswered();
      outcome.everyName.unanswered();
      outcome.errorNumbers.unanswered();
      status = received;
      return false;
    }
    if (refusal == CallJudgement::Verdict::Failed) {
      LogErrorMessage(checked, results);
      results << CLogMsg::ERR << "Failed to generate an InvalidFileName exception.\n";
      if (!character) outcome.notAbsolute.failed();
      outcome.everyName.failed();
      if (character) outcome.accepted += character;
      // Without an InvalidFileName there is no error number to judge, so OE0599 is not failed for
      // it.
      outcome.errorNumbers.unanswered();
      outcome.notRejected = FileManagerStatusTable::kMountNoInvalidFileName;
      // A mount the FileManager took goes again.
      if (unmountedStillListed(mountPoint, results)) {
        results << CLogMsg::INF << "Unmount the mounted FileSystem.\n";
        // The result of unmount is dropped, so this clean-up changes neither status nor verdicts.
        fileManager.unmount(mountPoint, results);
      }
      // True even though the check failed, so the remaining characters are still tried.
      return true;
    }
    if (character) {
      results << CLogMsg::INF
              << "This invalid character was handled by the FileManager directly.\n";
      outcome.refused += character;
    } else {
      outcome.notAbsolute.passed();
    }
    outcome.everyName.passed();
    // The refusal has already passed by now; a wrong number counts against OE0599 alone.
    const uint32_t numbered = verifyInvalidFileNameErrorNumber(CF::CF_EINVAL, errorNumber, results);
    outcome.errorNumbers.add(CallJudgement::verdictOf(numbered == 0));
    // Written only on failure, so a later correct number can't clear an earlier wrong one.
    if (numbered != 0) outcome.errorNumberStatus = numbered;
    return true;
  }

  // Reached only when every mount was answered. With some characters refused and others accepted,
  // both groups are printed; with none refused, just the accepted ones.
  void summarize(const Outcome& outcome, const PosixErrorUtils& posix, CResultsString& results) {
    results << CLogMsg::INF << "InvalidFileName Character Test Summary:\n";
    if (outcome.accepted.empty()) {
      results << CLogMsg::INF << "  The FileManager caught ALL of the invalid characters.\n";
    } else if (!outcome.refused.empty()) {
      results << CLogMsg::ERR << "The FileManager did not catch all of the invalid characters.\n"
              << CLogMsg::INF
              << "  Characters that the FileManager caught and threw an InvalidFileName "
                 "exception: \n";
      posix.printCharacters(outcome.refused, results);
      results << CLogMsg::ERR
              << "  Characters that the FileManager did NOT throw an InvalidFileName exception:\n";
      posix.printCharacters(outcome.accepted, results);
    } else {
      results << CLogMsg::ERR << "The FileManager did not catch any of the invalid characters.\n";
      posix.printCharacters(outcome.accepted, results);
    }
  }
};

// The ids listed are the three that fileManagerMountInvalidFileName reports.
const TestRegistrar<FileManagerMountInvalidFileName> reg("FileManager mount InvalidFileName",
                                                         {"OE0574", "OE0575", "OE0599"});

}  // namespace
