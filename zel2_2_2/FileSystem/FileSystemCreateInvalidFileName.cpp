// create with a name that holds an invalid character, or that is not absolute, raises
// InvalidFileName with CF_EINVAL; create takes valid names.
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemCreateInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  FileSystemCreateInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0551",
             Codes::kInvalidFileNameNotRaised,
             true,
             false,
             false,
             "array by calling create() with a fileName of ",
             kFileNamePiece,
             kErrorNumberLine,
             "Call create() using ",
             {{std::string("Generate an InvalidFileName exception by calling create() using a "
                           "non-absolute path fileName '") +
                   kNonAbsoluteFileName + "'.\n",
               nullptr, kNonAbsoluteFileName}},
             &ValidFileNames::testCreate}) {}

 protected:
  uint32_t call(const std::string& name, CResultsString& results) override {
    created_ = CF::File::_nil();
    return fileSystem.create(created_, name, errorNumber, message, results);
  }

  // A file made under a name that should have been refused is closed and removed. Another
  // exception in place of InvalidFileName may still have left a file: it goes by its name, quietly.
  void undoTaken(const std::string& name, bool nonAbsolute, bool returned,
                 CResultsString& results) override {
    if (!returned) {
      FileUtility::closeQuietly(created_.in());
      FileUtility::removeTree(fileSystem, name);
      return;
    }
    if (!CORBA::is_nil(created_.in())) {
      FileInterface file;
      if (const uint32_t code =
              file.initializeInterface(CF::File::_duplicate(created_.in()), results)) {
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "Failed to close the created file.\n";
      } else {
        bool open = true;
        fileUtility.closeFile(fileSystem, file, open, results, false);
      }
    } else if (nonAbsolute) {
      results << CLogMsg::ERR << "Failed to close the created file due "
              << "to a nil file pointer.\n";
    } else {
      results << CLogMsg::ERR << "Failed to close the created file due to a nil File reference.\n";
    }
    results << CLogMsg::INF
            << (nonAbsolute ? "Remove the file by calling remove().\n"
                            : "Remove the created file.\n");
    // A file system that took a name that is not absolute may refuse to say whether it is there:
    // the file goes by that name alone, and a WRN names it when it may stay.
    if (nonAbsolute) {
      FileUtility::removeIfMade(fileSystem, name, results);
      return;
    }
    bool made = true;
    fileUtility.removeFile(fileSystem, name, made, results, false);
  }

 private:
  CF::File_var created_;
};

const TestRegistrar<FileSystemCreateInvalidFileName> reg("FileSystem create InvalidFileName",
                                                         {"OE0551", "OE0599", "OE0605",
                                                          "OE0605-C123", "OE0605-C124",
                                                          "OE0605-C125"});

}  // namespace
