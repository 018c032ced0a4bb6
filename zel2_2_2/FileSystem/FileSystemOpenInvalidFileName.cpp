// open with a name that holds an invalid character, or that is not absolute, raises
// InvalidFileName with CF_EINVAL; open takes valid names.
#include "wrappers/FileInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemOpenInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  FileSystemOpenInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0559",
             Codes::kOpenNoInvalidFileName,
             true,
             false,
             false,
             "array by calling open() with a fileName of ",
             kFileNamePiece,
             kErrorNumberLine,
             "Call open() using ",
             {{std::string("Generate an InvalidFileName exception by calling open() using the "
                           "non-absolute path fileName '") +
                   kNonAbsoluteFileName + "'.\n",
               nullptr, kNonAbsoluteFileName}},
             &ValidFileNames::testOpen}) {}

 protected:
  uint32_t call(const std::string& name, CResultsString& results) override {
    opened_ = CF::File::_nil();
    return fileSystem.open(opened_, name, true, errorNumber, message, results);
  }

  // A File handed out for a name that should have been refused is closed.
  void undoTaken(const std::string&, bool, bool, CResultsString& results) override {
    if (CORBA::is_nil(opened_.in())) return;
    FileInterface file;
    bool open = file.initializeInterface(opened_, results) == 0;
    fileUtility.closeFile(fileSystem, file, open, results, false);
  }

 private:
  CF::File_var opened_;
};

const TestRegistrar<FileSystemOpenInvalidFileName> reg("FileSystem open InvalidFileName",
                                                       {"OE0559", "OE0599", "OE0605", "OE0605-C123",
                                                        "OE0605-C124", "OE0605-C125"});

}  // namespace
