// remove with a name that holds an invalid character, or that is not absolute, raises
// InvalidFileName with CF_EINVAL; remove takes valid names.
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemRemoveInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  // The initialiser fills Member by position, so its order must follow the struct. The three flags
  // put the names in the working directory, build file names rather than directory names, and keep
  // '*' and '?' in the loop. The closing true is failuresGateTheCheck: once an invalid name has
  // failed, testRemove() is not run and the failure code is returned.
  FileSystemRemoveInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0533",
             Codes::kRemoveNoInvalidFileName,
             true,
             false,
             false,
             "array by calling remove() with a fileName of ",
             kFileNamePiece,
             kThatErrorNumberLine,
             "Call remove() using ",
             {{std::string("Generate an InvalidFileName exception by calling remove() with the "
                           "non-absolute path fileName '") +
                   kNonAbsoluteFileName + "'.\n",
               nullptr, kNonAbsoluteFileName}},
             &ValidFileNames::testRemove,
             true}) {}

 protected:
  // undoTaken() is not overridden, because a remove that was taken leaves nothing behind to undo.
  uint32_t call(const std::string& name, CResultsString& results) override {
    return fileSystem.remove(name, errorNumber, message, results);
  }
};

const TestRegistrar<FileSystemRemoveInvalidFileName> reg("FileSystem remove InvalidFileName",
                                                         {"OE0533", "OE0599", "OE0605",
                                                          "OE0605-C123", "OE0605-C124",
                                                          "OE0605-C125"});

}  // namespace
