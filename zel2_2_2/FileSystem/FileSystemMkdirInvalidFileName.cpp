// mkdir with a name that holds an invalid character, or that is not absolute, raises
// InvalidFileName with CF_EINVAL; mkdir takes valid names.
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemMkdirInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  FileSystemMkdirInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0563",
             Codes::kMkdirNoInvalidFileName,
             true,
             true,
             false,
             "array by calling mkdir() with a directoryName of ",
             kDirectoryNamePiece,
             kErrorNumberLine,
             "Call mkdir() using ",
             {{std::string("Generate an InvalidFileName exception by calling mkdir() with a "
                           "non-absolute path directoryName of '") +
                   kNonAbsoluteDirectoryName + "'.\n",
               nullptr, kNonAbsoluteDirectoryName}},
             &ValidFileNames::testMkdir}) {}

 protected:
  uint32_t call(const std::string& name, CResultsString& results) override {
    return fileSystem.mkdir(name, errorNumber, message, results);
  }

  // A directory made under a name that should have been refused is removed before the next.
  // Another exception in place of InvalidFileName may still have left one: it goes by its name,
  // quietly.
  void undoTaken(const std::string& name, bool nonAbsolute, bool returned,
                 CResultsString& results) override {
    // Another exception in place of InvalidFileName may have made nothing: its name goes quietly.
    if (!returned) {
      FileUtility::removeTree(fileSystem, name);
      return;
    }
    // A file system that took a name that is not absolute may refuse to say whether it is there:
    // the directory goes by that name alone, and a WRN names it when it may stay.
    if (nonAbsolute) {
      results << CLogMsg::INF << "Remove the created directory.\n";
      FileUtility::removeIfMade(fileSystem, name, results);
      return;
    }
    results << CLogMsg::INF << "Remove the created directory.\n";
    bool made = true;
    fileUtility.removeDirectory(fileSystem, name, made, results, false);
  }
};

const TestRegistrar<FileSystemMkdirInvalidFileName> reg("FileSystem mkdir InvalidFileName",
                                                        {"OE0563", "OE0599", "OE0605",
                                                         "OE0605-C123", "OE0605-C124",
                                                         "OE0605-C125"});

}  // namespace
