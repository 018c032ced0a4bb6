// query of a property no file system knows raises UnknownFileSystemProperties naming it.
#include "Core.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "support/InvalidPropertiesList.h"

namespace {

using Codes = FileSystemStatusTable;

const char kUnknownProperty[] = "KIVO_UNKNOWN_PROPERTY";

// RunTest() has runWithFileSystemParameters() work out the identifier and mount point from params,
// and query() does the test with them. OE0569 passes when two things hold: the exception is
// raised, and its list names the unknown id and nothing else.
class FileSystemQueryUnknownFileSystemProperties : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithFileSystemParameters(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint, CResultsString& r) {
          return query(identifier, mountPoint, r);
        });
  }

 private:
  uint32_t query(const std::string& identifier, const std::string& mountPoint,
                 CResultsString& results) {
    FileSystemInterface fileSystem;
    // A FileSystem that cannot be obtained ends the test here with the code of that failure,
    // before a verdict on OE0569 is reported.
    if (const uint32_t code =
            fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results))
      return code;
    results << CLogMsg::INF << "Generate the UnknownFileSystemProperties "
            << "exception by calling query() on the FileSystem under test "
            << "with a fileSystemProperties id of '" << kUnknownProperty << "'.\n";
    CF::Properties properties, invalidProperties;
    properties.length(1);
    properties[0].id = kUnknownProperty;
    // The value is an ordinary CORBA Long, which leaves the id as the one odd part of the
    // property.
    properties[0].value <<= CORBA::Long(0);
    // Started after getFileSystem() and directly before query(), so that the verdicts rest on the
    // query and not on the calls that obtained the FileSystem.
    const CommunicationWatch watch;
    const uint32_t queried = fileSystem.query(properties, invalidProperties, results);
    results << CLogMsg::INF << "Verify that the exception was thrown.\n";
    uint32_t check = 0;
    const ExpectedException outcome = checkExpectedException(
        Codes::kUnknownFileSystemProperties, queried, check, results, &watch);
    // An answer our ORB refused on receipt names no exception: its kind is not known.
    if (outcome == ExpectedException::unanswered || outcome == ExpectedException::valueRefused)
      return queried;
    // check goes to the log, while the caller gets kQueryNoUnknownProperties, the same code as for
    // an exception that names the wrong property.
    if (outcome == ExpectedException::notRaised) {
      LogErrorMessage(check, results);
      CallJudgement::report(results, "OE0569", CallJudgement::Verdict::Failed.restsOn(watch));
      return Codes::kQueryNoUnknownProperties;
    }
    results << CLogMsg::INF << "Verify that the returned invalidProperties parameter contains one "
            << "invalid property with the id of '" << kUnknownProperty << "'.\n";
    // The exception alone is not enough: a list with a further entry, or with another id, fails
    // the same requirement.
    const bool named = InvalidPropertiesList::namesUnknownAlone(invalidProperties, kUnknownProperty, results);
    CallJudgement::report(results, "OE0569", CallJudgement::verdictOf(named).restsOn(watch));
    return named ? 0 : Codes::kQueryNoUnknownProperties;
  }
};

const TestRegistrar<FileSystemQueryUnknownFileSystemProperties> reg(
    "FileSystem query UnknownFileSystemProperties", {"OE0569"});

}  // namespace
