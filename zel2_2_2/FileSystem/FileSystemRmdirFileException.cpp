// rmdir of a directory that does not exist raises FileException CF_ENOENT, and of one that holds
// an open file CF_ENOTEMPTY.
#include "Core.h"
#include "FileSystem/FileSystemExceptionTest.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/RequirementVerdict.h"

namespace {

using Codes = FileSystemStatusTable;

// provoke() makes two rmdir calls that must fail for different reasons, first on a missing
// directory and then on the working directory while it holds a file. Both feed the same two
// requirements, reported once at the end: OE0565 for the exception and OE0598 for its error
// number.
class FileSystemRmdirFileException : public FileSystemExceptionTest {
 protected:
  uint32_t provoke(CResultsString& results) override {
    if (const uint32_t code = prepare(results)) return code;
    const std::string missing = directory() + "/kivo_nonexistent_directoryName";
    results << CLogMsg::INF
            << "Generate the FileException exception by calling rmdir() using the non-existent "
               "directoryName '"
            << missing << "'.\n";
    RequirementVerdict operation, errorNumbers;
    uint32_t firstFailure = 0, errorNumberFailure = 0, check = 0;
    // Adds the outcome of one rmdir to both requirements and hands it back, so that the caller can
    // decide whether to go on.
    const auto judge = [&](ExpectedException outcome, CF::ErrorNumberType expected) {
      // Both checks rest on the rmdir judged; no verdict yet.
      const CallJudgement::Verdict call = CallJudgement::Verdict::None.restsOn(judgedCall());
      operation.add(call);
      errorNumbers.add(call);
      switch (outcome) {
        case ExpectedException::unanswered:
          operation.unanswered();
          errorNumbers.unanswered();
          break;
        // The two requirements part here: a refused value leaves the exception itself undecided
        // but counts against the error number.
        case ExpectedException::valueRefused:
          operation.unanswered();
          errorNumbers.failed();
          errorNumberFailure = FileUtility::errorNumberRefused(
              "FileException", Codes::kFileExceptionErrorNumberNotSet, results);
          break;
        // With no exception there is no error number to look at, so OE0598 is left unanswered
        // rather than failed.
        case ExpectedException::notRaised:
          results << CLogMsg::ERR << "Failed to generate a FileException.\n";
          operation.failed();
          errorNumbers.unanswered();
          if (firstFailure == 0) firstFailure = Codes::kRmdirNoFileException;
          break;
        case ExpectedException::raised: {
          operation.passed();
          const uint32_t code = checkErrorNumber(expected, results);
          errorNumbers.add(CallJudgement::verdictOf(code == 0));
          if (code != 0) errorNumberFailure = code;
          break;
        }
      }
      return outcome;
    };
    const auto report = [&] {
      operation.report(results, "OE0565");
      errorNumbers.report(results, "OE0598");
    };
    // Without an answer to the first call the second is not tried; what was gathered so far is
    // still reported.
    if (judge(checkFileException(
                  [&] { return fileSystem.rmdir(missing, errorNumber, message, results); }, check,
                  results),
              CF::CF_ENOENT) == ExpectedException::unanswered) {
      report();
      return check;
    }

    // The file is what makes the directory non-empty; without it the next rmdir could succeed and
    // take the working directory away.
    if (const uint32_t code = createTestFile(directory() + FileUtility::kTestFileName, results)) {
      report();
      return code;
    }
    results << CLogMsg::INF
            << "Generate the FileException exception by calling rmdir() using the non-empty "
               "directoryName '"
            << directory() << "'.\n";
    const ExpectedException nonEmpty = judge(
        checkFileException(
            [&] { return fileSystem.rmdir(directory(), errorNumber, message, results); }, check,
            results),
        CF::CF_ENOTEMPTY);
    report();
    // Order of the returned codes: the second call's own failure comes first, then a missing
    // exception from the first call, then a wrong error number. If the first rmdir raised nothing
    // and the second raised the wrong number, the result is kRmdirNoFileException.
    if (nonEmpty == ExpectedException::unanswered) return check;
    if (nonEmpty == ExpectedException::notRaised) return check;
    return firstFailure != 0 ? firstFailure : errorNumberFailure;
  }
};

const TestRegistrar<FileSystemRmdirFileException> reg("FileSystem rmdir FileException",
                                                      {"OE0565", "OE0598"});

}  // namespace
