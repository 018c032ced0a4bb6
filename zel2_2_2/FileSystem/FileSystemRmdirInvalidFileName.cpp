// rmdir with a name that holds an invalid character, or that is not absolute, raises
// InvalidFileName with CF_EINVAL; rmdir takes valid names.
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemRmdirInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  // The initialiser fills Member by position. Both workingDirectory and directoryNames are true,
  // so the names are directory names inside the working directory, and the wildcards stay in the
  // loop. failuresGateTheCheck is left at its default of false: testRmdir() runs even after an
  // invalid name has failed, and its own failure is then returned ahead of the earlier one.
  FileSystemRmdirInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0566",
             Codes::kRmdirNoInvalidFileName,
             true,
             true,
             false,
             "array by calling rmdir() with a directoryName of ",
             kDirectoryNamePiece,
             kThatErrorNumberLine,
             "Call rmdir() using ",
             {{std::string("Generate an InvalidFileName exception by calling rmdir() with a "
                           "non-absolute path directoryName of '") +
                   kNonAbsoluteDirectoryName + "'\n",
               nullptr, kNonAbsoluteDirectoryName}},
             &ValidFileNames::testRmdir}) {}

 protected:
  // undoTaken() is not overridden, because an rmdir that was taken leaves nothing behind to undo.
  uint32_t call(const std::string& name, CResultsString& results) override {
    return fileSystem.rmdir(name, errorNumber, message, results);
  }
};

const TestRegistrar<FileSystemRmdirInvalidFileName> reg("FileSystem rmdir InvalidFileName",
                                                        {"OE0566", "OE0599", "OE0605",
                                                         "OE0605-C123", "OE0605-C124",
                                                         "OE0605-C125"});

}  // namespace
