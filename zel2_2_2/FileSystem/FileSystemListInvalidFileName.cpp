// list with a pattern that holds an invalid character, that is not absolute, or that has a
// wildcard outside its last component raises InvalidFileName with CF_EINVAL; list takes valid
// names.
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/SingleNameInvalidFileNameTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

// Plugs list() into the shared run for calls that take a single name, here a search pattern. The
// constructor supplies the requirement id, the failure code, the texts, three extra patterns and
// the valid-name check; call() then lists one pattern and hands back the status.
class FileSystemListInvalidFileName : public SingleNameInvalidFileNameTest {
 public:
  // The last two patterns start with a slash and keep their final component plain, so the wildcard
  // in the directory part is the only reason left to refuse them.
  FileSystemListInvalidFileName()
      : SingleNameInvalidFileNameTest(
            {"OE0545",
             Codes::kListNoInvalidFileName,
             false,
             false,
             true,
             "array by calling list() with a pattern of ",
             kFileNamePiece,
             kErrorNumberLine,
             "Call list() using ",
             {{"Generate an InvalidFileName exception by calling list() using the non-absolute "
               "path search pattern '*' .\n",
               "Call list() using '*' \n", "*"},
              {"Verify that the InvalidFileName exception is thrown when calling list() with the "
               "* wildcard in the directory name of the search pattern.\n",
               nullptr, "/kivo_Directory*/kivo_fileName"},
              {"Verify that the InvalidFileName exception is thrown when calling list() with the "
               "? wildcard in the directory name of the search pattern.\n",
               nullptr, "/kivo_Directory?/kivo_fileName"}},
             &ValidFileNames::testList}) {}

 protected:
  uint32_t call(const std::string& name, CResultsString& results) override {
    // The _var owns the sequence that list() hands out, so a listing returned for a wrongly
    // accepted pattern is released when this call ends.
    CF::FileSystem::FileInformationSequence_var files;
    return fileSystem.list(files.out(), name, errorNumber, message, results);
  }
};

const TestRegistrar<FileSystemListInvalidFileName> reg("FileSystem list InvalidFileName",
                                                       {"OE0545", "OE0599", "OE0605", "OE0605-C123",
                                                        "OE0605-C124", "OE0605-C125"});

}  // namespace
