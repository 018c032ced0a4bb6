// query of a property no file system knows raises UnknownFileSystemProperties naming it.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "support/InvalidPropertiesList.h"

namespace {

using Codes = FileManagerStatusTable;

// The request, the log line and the check of the exception's list share this one id, so they
// cannot drift apart.
const char* const kUnknownProperty = "KIVO_UNKNOWN_PROPERTY";

class FileManagerQueryUnknownFileSystemProperties : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving mountPoint name parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerQueryUnknownFileSystemProperties(identifier, lines);
        },
        results);
  }

  // Mounts no file system of its own: one query() is judged twice, first for the exception raised,
  // then for the properties it names.
  uint32_t fileManagerQueryUnknownFileSystemProperties(const std::string& identifier,
                                                       CResultsString& results) {
    if ((status = obtainFileManager(identifier, results)) != 0) return status;
    results << CLogMsg::INF << "Call query() with fileSystemProperties id of '" << kUnknownProperty
            << "'.\n";
    CF::Properties properties;
    // The sequence starts empty, so it needs its length before element 0 may be written.
    properties.length(1);
    properties[0].id = kUnknownProperty;
    properties[0].value <<= static_cast<CORBA::ULong>(0);
    CF::Properties invalid;
    // Started just before the call, since both verdicts rest on it.
    const CommunicationWatch called;
    const uint32_t received = fileManager.query(properties, invalid, results);
    bool judged = true;
    // Turns the received code into status, 0 when the expected exception came; with judged false,
    // neither requirement is reported below.
    status = FileUtility::checkExpectedException(
        FileSystemStatusTable::kUnknownFileSystemProperties, received, called, judged, results);
    if (!judged) return status;
    // Rests on the exception alone: the right exception with a wrong list passes OE0739 and still
    // fails OE0587.
    CallJudgement::report(results, "OE0739", CallJudgement::verdictOf(status == 0).restsOn(called));
    if (status != 0) {
      results << CLogMsg::ERR << "Failed to generate an UnknownFileSystemProperties exception.\n";
    } else if (InvalidPropertiesList::namesUnknownAlone(invalid, kUnknownProperty, results)) {
      CallJudgement::report(results, "OE0587", CallJudgement::Verdict::Passed.restsOn(called));
      return 0;
    }
    CallJudgement::report(results, "OE0587", CallJudgement::Verdict::Failed.restsOn(called));
    // After a wrong list status is still 0, so it is overwritten here, or the failure would return
    // as success.
    return status = Codes::kNoUnknownFileSystemProperties;
  }
};

const TestRegistrar<FileManagerQueryUnknownFileSystemProperties> reg(
    "FileManager query UnknownFileSystemProperties", {"OE0587", "OE0739"});

}  // namespace
