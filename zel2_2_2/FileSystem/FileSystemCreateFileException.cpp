// create of a file that exists raises FileException CF_EEXIST.
#include "Core.h"
#include "FileSystem/FileSystemExceptionTest.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = FileSystemStatusTable;

// Creates a file in the working directory, closes it, then creates the same name again and expects
// FileException with CF_EEXIST. The base class's RunTest finds the FileSystem, runs provoke and
// passes its code to the clean-up, so an early return here still gets its files and directory
// removed. files[0] holds the first create and files[1] the second; the inherited errorNumber
// carries what the exception reported from create to checkErrorNumber.
class FileSystemCreateFileException : public FileSystemExceptionTest {
 protected:
  uint32_t provoke(CResultsString& results) override {
    if (const uint32_t code = prepare(results)) return code;
    const std::string name = directory() + FileUtility::kTestFileName;
    results << CLogMsg::INF << "Create the file named " << name << ".\n";
    if (const uint32_t code = create(files[0], name, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Failed to create file, unable to proceed.\n";
      return code;
    }
    results << CLogMsg::INF << "Close the created file.\n";
    if (const uint32_t code = closeTestFile(files[0], results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Failed to close file.\n";
      return code;
    }

    results << CLogMsg::INF
            << "Generate the FileException exception by calling create() using the previously "
               "created fileName.\n";
    // check receives the verdict's code from checkFileException, while again keeps the second
    // create's own status, which later tells whether a file was opened.
    uint32_t check = 0;
    uint32_t again = 0;
    switch (checkFileException([&] { return again = create(files[1], name, results); }, check,
                               results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::valueRefused:
        return errorNumberRefused(results);
      case ExpectedException::notRaised:
        results << CLogMsg::ERR << "Failed to generate a FileException.\n";
        reportJudged("OE0550", false, results);
        // Zero means the second create succeeded and left files[1] open; with any other code
        // create returned before filling files[1], so there is nothing to close.
        if (again == 0) {
          results << CLogMsg::DBG << "Close the created file.\n";
          closeTestFile(files[1], results);
        }
        // The same file, which the clean-up removes once.
        files[1].created = false;
        return Codes::kCreateNoFileException;
      case ExpectedException::raised:
        break;
    }
    reportJudged("OE0550", true, results);
    // The two requirements are judged apart: a FileException with another error number passes
    // OE0550 but fails OE0598, and that failure becomes the test's result.
    const uint32_t errorNumberFailure = checkErrorNumber(CF::CF_EEXIST, results);
    reportJudged("OE0598", errorNumberFailure == 0, results);
    return errorNumberFailure;
  }

 private:
  // create through the wrapper; a File it hands out goes into the test file, open.
  uint32_t create(TestFile& file, const std::string& name, CResultsString& results) {
    CF::File_var created;
    const CommunicationWatch watch;
    const uint32_t code = fileSystem.create(created, name, errorNumber, message, results);
    // Only the first create is judged for OE0547, as the second is meant to fail.
    if (&file == &files[0]) {
      CallJudgement::report(results, "OE0547", CallJudgement::returnVerdict(code, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      // The test file may be there all the same: it goes by its name, and the working directory
      // that may still hold it judges nothing by its rmdir.
      if (code != 0 && CallJudgement::mayHaveRun(code, watch)) {
        FileUtility::removeIfMade(fileSystem, name, results);
        mayHaveLeftAFile = true;
      }
    }
    if (code != 0) return code;
    // Reached only on success, so a refused second create leaves files[1].created false and the
    // clean-up has one file to remove.
    file.name = name;
    file.created = file.open = true;
    file.file.initializeInterface(created, results);
    return 0;
  }
};

const TestRegistrar<FileSystemCreateFileException> reg("FileSystem create FileException",
                                                       {"OE0550", "OE0598"});

}  // namespace
