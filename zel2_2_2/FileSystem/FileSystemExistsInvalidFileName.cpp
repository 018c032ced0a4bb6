// exists with a name that holds an invalid character, or that is not absolute, raises
// InvalidFileName with CF_EINVAL; exists takes valid names.
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

// Plugs exists() into the shared run for calls that take a single name. The constructor hands the
// base the requirement id, the failure code, the trace texts, one extra name that is not absolute
// and the valid-name check, and call() makes one exists() call for the name it is given. The
// status goes back to the caller, while the error number and message go through inherited members.
class FileSystemExistsInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  FileSystemExistsInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0540",
             Codes::kExistsNoInvalidFileName,
             false,
             false,
             false,
             "array by calling exists() with a fileName of ",
             kFileNamePiece,
             kErrorNumberLine,
             "Call exist() using ",
             {{std::string("Generate an InvalidFileName exception by calling exists() with the "
                           "non-absolute path fileName '") +
                   kNonAbsoluteFileName + "'.\n",
               nullptr, kNonAbsoluteFileName}},
             &ValidFileNames::testExists}) {}

 protected:
  uint32_t call(const std::string& name, CResultsString& results) override {
    // The answer is dropped: where a name must be refused, only the status and the error number
    // count.
    bool found = false;
    return fileSystem.exists(name, found, errorNumber, message, results);
  }
};

const TestRegistrar<FileSystemExistsInvalidFileName> reg("FileSystem exists InvalidFileName",
                                                         {"OE0540", "OE0599", "OE0605",
                                                          "OE0605-C123", "OE0605-C124",
                                                          "OE0605-C125"});

}  // namespace
