// copy with a destination or a source name that holds an invalid character, or that is not
// absolute, raises InvalidFileName with CF_EINVAL; copy takes valid names.
#include "wrappers/FileInterface.h"
#include "FileSystem/FileSystemInvalidFileNameTest.h"
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/ValidFileNames.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

const char* const kPrimary = "OE0537";
// Has no leading slash, which is what makes it non-absolute and also what sends removeMade down
// its unjudged branch when a copy did make a file of this name.
const char* const kNonAbsolute = "kivo_fileName";
const char* const kErrorNumberLines =
    "Verify that the exception was thrown.\n"
    "Verify that the returned errorNumber (EINVAL) and msg parameters contain information.\n";

// Four probes run in a fixed order: bad characters in the destination, bad characters in the
// source, a non-absolute destination, a non-absolute source. Each copy goes through judgeCall, and
// one gathered verdict on OE0537 follows them all. An unanswered call skips the probes still to
// come, but not the clean-up.
class FileSystemCopyInvalidFileName : public FileSystemInvalidFileNameTest {
 protected:
  uint32_t body(const std::string& identifier, const std::string& mountPoint,
                CResultsString& results) override {
    const std::string directory = FileUtility::kTestDirectory;
    const std::string source = directory + FileUtility::kTestFileName;
    const std::string target = directory + "/kivo_copied_test";
    FileInterface file;
    bool fileFlag = false, openFlag = false;
    uint32_t setupCode = setUp(identifier, mountPoint, true, results);
    if (setupCode == 0) {
      results << CLogMsg::INF << "Call create() with a fileName of " << source
              << "' in the working directory.\n";
      setupCode =
          fileUtility.createFile(fileSystem, file, source, fileFlag, openFlag, results, true);
    }
    // Runs whether or not create succeeded, with openFlag carrying over what createFile left open.
    // Its code counts only when nothing failed before it.
    const uint32_t closed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
    if (setupCode == 0) setupCode = closed;

    Lists destinationLists, sourceLists;
    if (setupCode == 0) {
      // Set only once the setup held, so a run that never got to a probe prints no character
      // summary.
      summary = true;
      results << CLogMsg::INF << "Generate InvalidFileName exceptions for each "
              << "character in the defined invalid POSIX character array by "
              << "calling copy() with a valid sourceFileName of '" << source
              << "' and a destinationFileName of "
              << "'/kivo_fileName_X' (where X represents one of the defined "
              << " invalid POSIX characters).\n"
              << kErrorNumberLines;
      // The trace takes name.back() as the character under test, so the built name has to end in
      // it.
      bool answered = tryCharacters(destinationLists, true, results, [&](const std::string& name) {
        traceCall("Call copy() using ", name, name.back(), " for the destinationFileName.\n",
                  results);
        return copy(source, name, results);
      });
      if (answered) {
        results << CLogMsg::INF << "Generate InvalidFileName exceptions for "
                << "each character in the defined invalid POSIX character "
                << "array by calling copy() with a valid destinationFileName "
                << "of '" << target << "' and a sourceFileName of "
                << "'/kivo_fileName_X' (where X represents one of the defined "
                << "invalid POSIX characters).\n"
                << kErrorNumberLines;
        // The flag is false because the name under test is the source here: copy does not create
        // its source, so there is nothing of that name to undo.
        answered = tryCharacters(sourceLists, false, results, [&](const std::string& name) {
          traceCall("Call copy() using ", name, name.back(), " for the sourceFileName.\n", results);
          return copy(name, target, results);
        });
      }
      if (answered) {
        results << CLogMsg::INF
                << "Generate the InvalidFileName exception by calling copy() with a valid "
                   "sourceFileName of '"
                << source << "' and a non-absolute path of '" << kNonAbsolute
                << "' for the destinationFileName.\n";
        answered = tryNonAbsolute(source, kNonAbsolute, kNonAbsolute, results);
      }
      if (answered) {
        results << CLogMsg::INF
                << "Generate the InvalidFileName exception by calling copy() with a valid "
                   "destinationFileName of "
                << target << "'  and a non-absolute path of '" << kNonAbsolute
                << "' for the sourceFileName.\n";
        // The result is dropped since no probe follows; the status below is drawn from unanswered,
        // failureCode and errorNumberCode, not from answered.
        tryNonAbsolute(kNonAbsolute, target, target, results);
      }
      reportGathered(kPrimary, results);
    }

    // The first non-zero code wins, in order of weight: setup, no answer, a failed probe, then a
    // wrong error number. With setupCode 0, unanswered 0, failureCode 5 and errorNumberCode 7 the
    // status is 5.
    uint32_t status = setupCode != 0     ? setupCode
                      : unanswered != 0  ? unanswered
                      : failureCode != 0 ? failureCode
                                         : errorNumberCode;
    const uint32_t removed = fileUtility.removeFile(fileSystem, source, fileFlag, results, true);
    if (status == 0) status = removed;
    // Without the check, OE0605 and its parts get no verdict.
    ValidFileNames validFileNames;
    // Any earlier failure skips this check, even one held only in errorNumberCode or met while
    // removing the source.
    if (status == 0) status = validFileNames.testCopy(fileSystem, directory, results);
    // The source the radio would not remove stays in the working directory too.
    workingDirectoryMayHold = fileFlag || validFileNames.mayHaveLeftBehind();
    status = removeWorkingDirectory(status, results);
    // Printed even when a probe went unanswered; the lists then hold only the characters judged up
    // to that point.
    if (summary) printSummaries(destinationLists, sourceLists, results);
    return status;
  }

 private:
  // Holds the characters themselves, not the names built from them, in the order they were tried.
  struct Lists {
    std::string thrown, notThrown;
  };

  // errorNumber and message are members, and judgeCall is not passed them, so each copy has to be
  // judged before the next one is made.
  uint32_t copy(const std::string& source, const std::string& destination,
                CResultsString& results) {
    return fileSystem.copy(source, destination, errorNumber, message, results);
  }

  // One copy per invalid character; a copy that took its invalid destination is undone. False
  // when the file system stopped answering.
  template <class Copy>
  bool tryCharacters(Lists& lists, bool destination, CResultsString& results,
                     const Copy& copyWith) {
    const std::string& characters = PosixErrorUtils::kInvalidCharacters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      std::string name;
      posix.buildInvalidFileName(i, name, results);
      // The directory in front makes the name absolute, so the character is the only thing wrong
      // with it, and an undo takes the judged removal.
      name = FileUtility::kTestDirectory + name;
      // Made afresh for each character and before the call, so that it covers this one copy and
      // undo can ask it how that copy ended.
      const CommunicationWatch callWatch;
      const uint32_t status = copyWith(name);
      switch (judgeCall(status, callWatch, Codes::kCopyNoInvalidFileName, results)) {
        case ExpectedException::unanswered:
          return false;
        // The character goes into neither list. Of three characters where the first raises, the
        // second does not and the third ends here, thrown holds one, notThrown holds one and the
        // summary lacks the third.
        case ExpectedException::valueRefused:
          break;
        case ExpectedException::notRaised:
          lists.notThrown += characters[i];
          if (destination) undo(name, "Remove the created file.\n", callWatch, results);
          break;
        case ExpectedException::raised:
          lists.thrown += characters[i];
          break;
      }
    }
    return true;
  }

  // made is the name to remove if the copy went through. Both callers pass the destination again:
  // kNonAbsolute when that is the bad name, the valid target when the source is.
  bool tryNonAbsolute(const std::string& source, const std::string& destination,
                      const std::string& made, CResultsString& results) {
    const CommunicationWatch callWatch;
    const uint32_t status = copy(source, destination, results);
    results << CLogMsg::INF << "Verify that the exception was thrown.\n";
    switch (judgeCall(status, callWatch, Codes::kCopyNoInvalidFileName, results)) {
      case ExpectedException::unanswered:
        return false;
      case ExpectedException::notRaised:
        undo(made, "Remove the created file\n", callWatch, results);
        break;
      case ExpectedException::valueRefused:
      case ExpectedException::raised:
        break;
    }
    return true;
  }

  // After a copy that raised no InvalidFileName: one that returned made its destination, whose
  // removal is judged; one refused otherwise may have made nothing, and what it made goes by its
  // name, unjudged.
  void undo(const std::string& name, const char* line, const CommunicationWatch& call,
            CResultsString& results) {
    if (!call.raised() && !call.refusedOnReceipt()) {
      removeMade(name, line, results);
      return;
    }
    FileUtility::removeIfMade(fileSystem, name, results);
  }

  void removeMade(const std::string& name, const char* line, CResultsString& results) {
    results << CLogMsg::INF << line;
    // A file system that took a name that is not absolute may refuse to say whether it is there:
    // the file goes by that name alone, and a WRN names it when it may stay.
    if (name.empty() || name[0] != '/') {
      FileUtility::removeIfMade(fileSystem, name, results);
      return;
    }
    // Starts true because the copy returned, so the file is taken to be there; the value left in
    // it is not read.
    bool made = true;
    fileUtility.removeFile(fileSystem, name, made, results, true);
  }

  // Comparing the strings is enough, since both lists are filled in the order of the same
  // character array. If five characters raise for the destination but the source run stops after
  // three, the strings differ and two summaries are printed.
  void printSummaries(const Lists& destination, const Lists& source, CResultsString& results) {
    if (source.thrown == destination.thrown && source.notThrown == destination.notThrown) {
      results << CLogMsg::INF << "The InvalidFileName Character Summary for "
              << "invalid destinationFileNames and sourceFileNames are the same.\n"
              << "They are as follows:\n";
      posix.printInvalidFileNameSummary(source.thrown, source.notThrown, results);
      return;
    }
    results << CLogMsg::INF
            << "The InvalidFileName Character Summary for an invalid destinationFileName is as "
               "follows:\n";
    posix.printInvalidFileNameSummary(destination.thrown, destination.notThrown, results);
    results << CLogMsg::INF
            << "The InvalidFileName Character Summary for an invalid sourceFileName is as "
               "follows:\n";
    posix.printInvalidFileNameSummary(source.thrown, source.notThrown, results);
  }
};

// A namespace-scope object, so its construction does the registering and nothing has to call it.
// OE0537 is spelled out here as well as in kPrimary, so the two must change together.
const TestRegistrar<FileSystemCopyInvalidFileName> reg("FileSystem copy InvalidFileName",
                                                       {"OE0537", "OE0599", "OE0605", "OE0605-C123",
                                                        "OE0605-C124", "OE0605-C125"});

}  // namespace
