// FileMgr's run of an InvalidFileName test: the station's file system refuses every name with
// InvalidFileName CF_EINVAL and a message of its own, so the message tells whether the FileManager
// refused a name itself or handed it on; either is right, as long as every name is treated alike.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "Utils/CallJudgement.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

// What judge() made of one call, which decides how the run goes on. After refused, notRefused and
// valueRefused the next name is still tried, because they leave the member status alone; lost puts
// the received code into status and so ends the calls.
enum class Refusal { refused, notRefused, lost, valueRefused };

// What the names of one run gave.
struct Outcome {
  std::string handled;    // refused by the FileManager itself
  std::string passedOn;   // refused by the file system, the refusal handed back
  std::string unrefused;  // no InvalidFileName
  // One verdict each for the run: the operation's requirement, OE0739 (every name refused or
  // handed back) and OE0599 (every error number).
  RequirementVerdict operation;
  // Fed only by the calls that test a character. The wildcard directory and the name that is not
  // absolute leave it untouched.
  RequirementVerdict handedBack;
  RequirementVerdict errorNumbers;
  // Kept apart from the member status so that one wrongly treated name fails the run without
  // ending it. It outranks errorNumberStatus when the final status is chosen.
  uint32_t failStatus = 0;
  uint32_t errorNumberStatus = 0;
};

// Gets its answer from which of the three strings hold characters. Handled alone or passedOn alone
// gives 0, as both are consistent behaviour; a mix of the two, or anything in unrefused, gives
// kInvalidCharactersPassedOn. With all three empty, as after a first call that was lost, only the
// heading is printed.
uint32_t printSummary(const Outcome& outcome, const char* noneCaught, const PosixErrorUtils& posix,
                      CResultsString& results) {
  uint32_t status = 0;
  results << CLogMsg::INF << "InvalidFileName Character Test Summary:\n";
  if (!outcome.handled.empty() && outcome.passedOn.empty() && outcome.unrefused.empty())
    results << CLogMsg::INF << "  The FileManager caught ALL of the invalid characters.\n";
  if (outcome.handled.empty() && !outcome.passedOn.empty() && outcome.unrefused.empty())
    results << CLogMsg::INF << noneCaught
            << "  The FileManager did rethrow the exceptions from the FileSystem.\n";
  if (!outcome.handled.empty() && !outcome.passedOn.empty()) {
    results << CLogMsg::ERR << "The FileManager did not catch all of the invalid characters.\n"
            << CLogMsg::INF
            << "  Characters that the FileManager caught and threw an InvalidFileName exception: "
               "\n";
    posix.printCharacters(outcome.handled, results);
    results << CLogMsg::ERR
            << "  Characters that the FileManager did NOT throw an InvalidFileName exception.\n"
            << CLogMsg::INF
            << "  The FileManager did rethrow the exceptions from the FileSystem for:\n";
    posix.printCharacters(outcome.passedOn, results);
    status = FileManagerStatusTable::kInvalidCharactersPassedOn;
  }
  // Tested apart from the mix above, so a run with characters in all three strings prints both
  // reports.
  if (!outcome.unrefused.empty()) {
    results << CLogMsg::ERR
            << "  No InvalidFileName exception was received for some invalid characters.\n"
            << "  If the FileManager did not throw the exception itself, it should have passed "
               "the name\n"
            << "  to the Kivo FileSystem which would have thrown the exception. Either the "
               "FileManager\n"
            << "  did not pass the name to the FileSystem or it did not rethrow the FileSystem "
               "exception.\n";
    posix.printCharacters(outcome.unrefused, results);
    status = FileManagerStatusTable::kInvalidCharactersPassedOn;
  }
  return status;
}

}  // namespace

// Clears away what a call made although its name should have been refused, so that it does not
// stay on the radio. It returns nothing and leaves the test's status alone: what cannot be removed
// is only logged.
void FileMgr::removeTaken(const std::vector<std::string>& names, CResultsString& results) {
  // Tried even after a step's call went unanswered: a late answer usually means a slow radio.
  const CommunicationWatch cleanUp;
  for (const std::string& name : names) {
    // A FileManager that took a name that is not absolute made it below "/", and refuses the
    // name as given to its remove, list and rmdir.
    const std::string path = !name.empty() && name[0] == '/' ? name : "/" + name;
    // The order of the branches limits the calls to a silent radio. Once cleanUp has seen a call
    // go unanswered, the remaining paths are only warned about; the second test catches a radio
    // that fell silent during this very removeTree(). Only a radio that still answers is asked by
    // mayHold() whether the path is there.
    if (!cleanUp.unanswered() && FileUtility::removeTree(fileManager, path))
      results << CLogMsg::INF << "Removed " << path
              << ", made by a call that should have been refused.\n";
    else if (cleanUp.unanswered())
      results << CLogMsg::WRN << "The radio no longer answers: \"" << path
              << "\" may be left on it.\n";
    else if (FileUtility::mayHold(fileManager, path))
      results << CLogMsg::WRN << "\"" << path << "\", made by a call that should have been "
              << "refused, may be left on the radio: its removal was refused.\n";
  }
}

// Returns before the first trace if the parameters cannot be read. A test without a sourceFile
// runs the same steps untraced.
uint32_t FileMgr::runInvalidFileNameTest(char* params, const InvalidFileNameTest& test,
                                         CResultsString& results) {
  std::string identifier;
  uint32_t code = readIdentifier(params, identifier,
                                 "Error retrieving the identifier / software profile parameter.\n",
                                 test.extraMessage, results);
  if (code != 0) return code;
  if (test.sourceFile) ZelUtils::traceExit(test.sourceFile, __LINE__, results);
  code = invalidFileNameSteps(identifier, test, results);
  if (test.sourceFile) ZelUtils::traceExit(test.sourceFile, __LINE__, results);
  return code;
}

// Puts three kinds of bad name to the operation: one per invalid character, a wildcard as
// directory name if the test asks for it, and a name that is not absolute. One lambda, judge,
// weighs each answer and adds it to outcome; the verdicts are reported once, after the last call.
// The member status doubles as the stop signal: while it is 0, further calls are made.
uint32_t FileMgr::invalidFileNameSteps(const std::string& identifier,
                                       const InvalidFileNameTest& test, CResultsString& results) {
  const PosixErrorUtils posix;
  if ((status = obtainFileManager(identifier, results)) != 0) return status;
  Servant servant;
  CF::FileSystem_var fileSystem;
  bool mounted = false;
  status = mountInMode(KivoFileSystem::FS_INVALID_FILENAME_MODE, "FS_INVALID_FILENAME_MODE",
                       servant, fileSystem, mounted, results);
  // Unlike a failed mount, a mode that could not be set leaves a mount behind, which has to go
  // before the return. The unmount's own code is dropped so that the caller sees the first
  // failure.
  if (status != 0) {
    if (mounted) unmountKivoFileSystem(kMountPoint, &servant, results);
    return status;
  }

  results << CLogMsg::INF << "Generate InvalidFileName exceptions for "
          << "each character in the defined invalid POSIX character " << test.pieces[0]
          << test.pieces[1] << "invalid POSIX characters).\n"
          << "Verify that the exception was thrown.\n"
          << "Verify the returned errorNumber (EINVAL) and msg parameters contain information.\n";
  Outcome outcome;
  // How the FileManager answered one call; a character of 0 is a name of no character's.
  const auto judge = [&](uint32_t received, const CommunicationWatch& callWatch,
                         CF::ErrorNumberType errorNumber, const std::string& message,
                         const std::string& failure, char character) {
    // Each check rests on the call it judged.
    outcome.operation.restsOn(callWatch);
    if (character) outcome.handedBack.restsOn(callWatch);
    outcome.errorNumbers.restsOn(callWatch);
    // This code serves only the error message below; the verdict comes from refusalVerdict().
    const uint32_t checked =
        PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidFileName, received, results);
    const CallJudgement::Verdict refusal =
        CallJudgement::refusalVerdict(Codes::kInvalidFileName, received, callWatch, results);
    // Status stays 0, so the next name is still tried. Tested ahead of the refusal verdict, since
    // that verdict cannot be relied on while the kind of exception is unknown.
    if (CallJudgement::valueRefused(callWatch)) {
      // An InvalidFileName or another exception: which, our ORB could not read.
      outcome.operation.unanswered();
      if (character) outcome.handedBack.unanswered();
      outcome.errorNumbers.failed();
      outcome.errorNumberStatus = FileUtility::errorNumberRefused(
          "InvalidFileName", Codes::kInvalidFileNameErrorNumberNotSet, results);
      return Refusal::valueRefused;
    }
    if (refusal == CallJudgement::Verdict::None) {
      outcome.operation.unanswered();
      if (character) outcome.handedBack.unanswered();
      outcome.errorNumbers.unanswered();
      // The one place in judge that writes status. It ends the character loop and skips the
      // wildcard and not absolute calls, while the reports, the unmount and the summary still
      // follow.
      status = received;
      return Refusal::lost;
    }
    if (refusal == CallJudgement::Verdict::Failed) {
      LogErrorMessage(checked, results);
      results << CLogMsg::ERR << failure;
      outcome.operation.failed();
      // Without an InvalidFileName there is no error number to judge, so OE0599 is left open
      // instead of failed.
      outcome.errorNumbers.unanswered();
      if (character) {
        outcome.handedBack.failed();
        outcome.unrefused += character;
      }
      outcome.failStatus = test.notRaised;
      return Refusal::notRefused;
    }
    outcome.operation.passed();
    if (character) {
      outcome.handedBack.passed();
      // The comparison is exact: any message other than the station's own, an empty one included,
      // counts the character as handled by the FileManager.
      const bool passedOn = message == kKivoInvalidFileNameMessage;
      results << CLogMsg::INF
              << (passedOn ? "This invalid character was not handled by the FileManager, it was "
                             "passed on to the FileSystem.\n"
                           : "This invalid character was handled by the FileManager directly.\n");
      (passedOn ? outcome.passedOn : outcome.handled) += character;
    }
    const uint32_t numbered = verifyInvalidFileNameErrorNumber(CF::CF_EINVAL, errorNumber, results);
    // A wrong number fails OE0599 alone. The name was still refused, so the operation's verdict
    // stands and Refusal::refused is returned.
    outcome.errorNumbers.add(CallJudgement::verdictOf(numbered == 0));
    if (numbered != 0) outcome.errorNumberStatus = numbered;
    return Refusal::refused;
  };

  // Only the length of this list is used, to count the names. The character under test is read
  // back from the name that was built for index i.
  const std::string& characters = test.withWildcards
                                      ? PosixErrorUtils::kInvalidCharacters
                                      : PosixErrorUtils::kInvalidCharactersNoWildcards;
  for (std::size_t i = 0; i < characters.size() && status == 0; ++i) {
    std::string name;
    const uint32_t built = test.directory ? posix.buildInvalidDirectoryName(i, name, results)
                           : test.withWildcards
                               ? posix.buildInvalidFileName(i, name, results)
                               : posix.buildInvalidFileNameNoWildcards(i, name, results);
    if (built != 0) {
      LogErrorMessage(built, results);
      // Setting status keeps the later calls from running, but the break still leads to the
      // reports and the unmount.
      status = Codes::kInvalidFileNameNotBuilt;
      results << CLogMsg::ERR << "Failed to build an invalid filename for the exception test.\n";
      break;
    }
    const std::string path = kMountPoint + name;
    // Relies on the builders putting the invalid character last and on the name not being empty.
    const char character = name.back();
    results << CLogMsg::DBG << test.callLine(path);
    // A space or tab cannot be made out in the logged call line, so it is named.
    if (character == ' ') results << CLogMsg::DBG << "Testing the space character (ASCII 0x20).\n";
    if (character == '\t') results << CLogMsg::DBG << "Testing the tab character (ASCII 0x9).\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Made anew for each call, so that a verdict rests on this name's call and not on those before
    // it.
    const CommunicationWatch callWatch;
    const uint32_t received = test.call(path, errorNumber, message, results);
    const Refusal refusal = judge(received, callWatch, errorNumber, message,
                                  "Failed to generate an InvalidFileName exception.\n", character);
    // A call left unanswered may have been carried out all the same.
    if ((received == 0 || refusal == Refusal::lost) && test.makes)
      removeTaken(test.makes(path), results);
    if (refusal == Refusal::lost) break;
  }
  // Each name was refused, so the single verdicts all passed; treating them unequally is what
  // fails the operation. With some characters in handled and others in passedOn the run ends in
  // 0x20132 with the operation's requirement FAILED, while OE0739 and OE0599 can still be PASSED.
  // It replaces a failStatus set in the loop.
  if (!outcome.handled.empty() && !outcome.passedOn.empty()) {
    results << CLogMsg::ERR << "The FileManager did not catch all of the invalid characters.\n"
            << "A character summary provided at the end of the test.\n";
    outcome.operation.failed();
    outcome.failStatus = FileManagerStatusTable::kInvalidCharactersPassedOn;
  }

  for (const char wildcard : {'*', '?'}) {
    if (status != 0 || !test.listWildcards) break;
    const std::string mark(1, wildcard);
    results << CLogMsg::INF << "Verify that the InvalidFileName exception is "
            << "thrown when calling list() with the " << mark
            << " wildcard in the directory name of the search pattern.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch callWatch;
    const uint32_t received =
        test.call(kMountPoint + ("/" + mark) + "/kivo_fileName", errorNumber, message, results);
    if (received == Codes::kInvalidFileName) {
      if (message == kKivoInvalidFileNameMessage)
        results << CLogMsg::WRN << "The FileManager did not catch the " << mark
                << " wildcard in the directory path, it was passed on to the FileSystem.\n";
      else
        results << CLogMsg::INF << "The FileManager caught the wildcard in the directory path.\n";
    }
    judge(received, callWatch, errorNumber, message,
          "Failed to generate an InvalidFileName exception for a " + mark +
              " wildcard in the directory name.\n",
          0);
  }

  // Needs only that the calls so far were answered: names that were not refused are kept in
  // failStatus and do not prevent this one.
  if (status == 0) {
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch callWatch;
    const uint32_t received = test.callNotAbsolute(errorNumber, message, results);
    results << CLogMsg::INF << "Verify that the exception was thrown.\n";
    const Refusal refusal = judge(received, callWatch, errorNumber, message,
                                  "Failed to generate an InvalidFileName exception.\n", 0);
    // A call that returned took the name, and a lost one may have. One refused with some other
    // exception is also notRefused, but has a received code other than 0 and is taken to have made
    // nothing.
    if ((refusal == Refusal::notRefused && received == 0) || refusal == Refusal::lost)
      removeTaken(test.notAbsoluteMakes, results);
  }
  outcome.operation.report(results, test.requirement);
  outcome.handedBack.report(results, "OE0739");
  outcome.errorNumbers.report(results, "OE0599");
  // The order of precedence is a lost call or unbuilt name, then a name not refused or a mix, then
  // a wrong error number. If all names are refused with the number unset, failStatus is 0 and the
  // run ends in 0x110033.
  if (status == 0) status = outcome.failStatus != 0 ? outcome.failStatus : outcome.errorNumberStatus;

  results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
  const uint32_t unmounted = unmountKivoFileSystem(kMountPoint, &servant, results);
  if (status == 0) status = unmounted;
  // Called whatever the status, for the text it prints. Its code comes last because the cases that
  // give it one have already written failStatus.
  const uint32_t summary = printSummary(outcome, test.noneCaught, posix, results);
  if (status == 0) status = summary;
  return status;
}
