// The FileManager answers create() of a file name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

// Lacks the leading slash that would make it absolute. It serves both as the argument of the call
// and as the last entry of the test description.
const char* const kNotAbsolute = "kivo_fileName";

class FileManagerCreateInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The callbacks capture this to reach fileManager, so they are valid only while this object
    // lives; the description is a local that is used up before RunTest returns.
    const InvalidFileNameTest test = {
        __FILE__,
        "Unexpected parameters in list.\n",
        "OE0551",
        FileManagerStatusTable::kCreateNoInvalidFileName,
        {"array by calling create() with a fileName of ",
         "'/kivo_fileName_X' (where X represents one of the defined "},
        false,
        true,
        [](const std::string& name) { return std::string("Call create() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          // A fresh holder for each call, so no File from an earlier name can be mistaken for the
          // result of this one.
          CF::File_var file;
          // The code is kept before the close, so that closing cannot replace the answer of
          // create(), which is what the test is about.
          const uint32_t code = fileManager.create(file, name, errorNumber, message, lines);
          // Runs whatever create() answered: a name that was accepted after all leaves an open
          // File behind, while a refused one normally leaves the holder nil.
          FileUtility::closeQuietly(file.in());
          return code;
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = kNotAbsolute;
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling create() using a non-absolute "
                   "path fileName '"
                << name << "'.\n";
          CF::File_var file;
          // Same order as in the callback above: create, keep the code, close, then return the
          // kept code.
          const uint32_t code = fileManager.create(file, name, errorNumber, message, lines);
          FileUtility::closeQuietly(file.in());
          return code;
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        false,
        [](const std::string& name) { return std::vector<std::string>{name}; },
        {kNotAbsolute}};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerCreateInvalidFileName> reg("FileManager create InvalidFileName",
                                                          {"OE0551", "OE0599", "OE0739"});

}  // namespace
