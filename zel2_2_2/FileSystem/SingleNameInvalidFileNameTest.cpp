/*
 * Drives one FileSystem operation through invalid names and then through its valid-name check,
 * with the differences between operations held in member_. body() sets up, runs tryCharacters()
 * and, if that got answers throughout, tryTrailingCalls(), then reports, runs the check and
 * removes the working directory. The loops leave their results in inherited state such as
 * failureCode and errorNumberCode, which body() reads afterwards, so the check must follow them.
 */
#include "FileSystem/SingleNameInvalidFileNameTest.h"

uint32_t SingleNameInvalidFileNameTest::body(const std::string& identifier,
                                             const std::string& mountPoint,
                                             CResultsString& results) {
  const uint32_t setupCode = setUp(identifier, mountPoint, member_.workingDirectory, results);
  std::string thrown, notThrown;
  if (setupCode == 0) {
    // Set once setup has succeeded, so that the summary at the end is printed only if the
    // character loop was started.
    summary = true;
    results << CLogMsg::INF << "Generate InvalidFileName exceptions for "
            << "each character in the defined invalid POSIX character " << member_.callPiece
            << member_.namePiece << "invalid POSIX characters).\n"
            << "Verify that the exception was thrown.\n"
            << member_.errorNumberLine;
    if (tryCharacters(thrown, notThrown, results)) tryTrailingCalls(results);
    reportGathered(member_.primary, results);
  }

  // A non-zero gate skips the valid-name check and becomes the status. A failed setup or a lost
  // answer gates for all operations, a failed invalid name only where the member asks for it.
  uint32_t gate = setupCode != 0 ? setupCode : unanswered;
  if (gate == 0 && member_.failuresGateTheCheck)
    gate = failureCode != 0 ? failureCode : errorNumberCode;
  ValidFileNames validFileNames;
  uint32_t status = gate;
  // Without the check, OE0605 and its parts get no verdict.
  if (gate == 0)
    status = (validFileNames.*member_.check)(fileSystem, FileUtility::kTestDirectory, results);
  // Must be set before removeWorkingDirectory(), since the check may have left entries in that
  // directory.
  workingDirectoryMayHold = validFileNames.mayHaveLeftBehind();
  // A failure of the valid names outranks those of the invalid names, and a missing exception
  // outranks a wrong error number.
  if (status == 0) status = failureCode != 0 ? failureCode : errorNumberCode;

  // Runs after a failed setup too, because setUp() may have got part of the way.
  status = removeWorkingDirectory(status, results);
  if (summary) posix.printInvalidFileNameSummary(thrown, notThrown, results);
  return status;
}

bool SingleNameInvalidFileNameTest::tryCharacters(std::string& thrown, std::string& notThrown,
                                                  CResultsString& results) {
  const std::string& characters = member_.withoutWildcards
                                      ? PosixErrorUtils::kInvalidCharactersNoWildcards
                                      : PosixErrorUtils::kInvalidCharacters;
  const std::string prefix = member_.workingDirectory ? FileUtility::kTestDirectory : "";
  for (std::size_t i = 0; i < characters.size(); ++i) {
    std::string name;
    if (member_.directoryNames)
      posix.buildInvalidDirectoryName(i, name, results);
    else if (member_.withoutWildcards)
      posix.buildInvalidFileNameNoWildcards(i, name, results);
    else
      posix.buildInvalidFileName(i, name, results);
    name = prefix + name;
    traceCall(member_.callPrefix, name, characters[i], ".\n", results);
    // A new watch for each call, so that raised() below speaks of this name alone.
    const CommunicationWatch callWatch;
    const uint32_t status = call(name, results);
    switch (judgeCall(status, callWatch, member_.failureCode, results)) {
      case ExpectedException::unanswered:
        return false;
      case ExpectedException::valueRefused:
        break;
      // Covers a normal return as well as some other exception; raised() tells undoTaken() which
      // of the two it was.
      case ExpectedException::notRaised:
        notThrown += characters[i];
        undoTaken(name, false, !callWatch.raised(), results);
        break;
      case ExpectedException::raised:
        thrown += characters[i];
        break;
    }
  }
  return true;
}

bool SingleNameInvalidFileNameTest::tryTrailingCalls(CResultsString& results) {
  for (std::size_t i = 0; i < member_.trailing.size(); ++i) {
    const TrailingCall& trailing = member_.trailing[i];
    results << CLogMsg::INF << trailing.lines;
    if (trailing.trace) results << CLogMsg::DBG << trailing.trace;
    const CommunicationWatch callWatch;
    const uint32_t status = call(trailing.name, results);
    results << CLogMsg::INF << "Verify that the exception was thrown.\n";
    // Judged like the characters, but not added to thrown or notThrown: the printed summary covers
    // the character loop alone.
    switch (judgeCall(status, callWatch, member_.failureCode, results)) {
      case ExpectedException::unanswered:
        return false;
      case ExpectedException::notRaised:
        undoTaken(trailing.name, true, !callWatch.raised(), results);
        break;
      case ExpectedException::valueRefused:
      case ExpectedException::raised:
        break;
    }
  }
  return true;
}
