// The FileManager answers open() of a file name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

class FileManagerOpenInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const InvalidFileNameTest test = {
        nullptr,
        "Unexpected parameters in list.\n",
        "OE0559",
        FileManagerStatusTable::kOpenNoInvalidFileName,
        {"array by calling open() with a fileName of ",
         "'/kivo_fileName_X' (where X represents one of the defined "},
        false,
        true,
        [](const std::string& name) { return std::string("Call open() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) { return openFile(name, errorNumber, message, lines); },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = "kivo_fileName";
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling open() using a non-absolute "
                   "path fileName '"
                << name << "'.\n";
          return openFile(name, errorNumber, message, lines);
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        false};
    return runInvalidFileNameTest(params, test, results);
  }

 private:
  // An open for writing; a File it hands back is closed, and a nil one is an answer without an
  // exception, not a failed call.
  uint32_t openFile(const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
                    CResultsString& results) {
    CF::File_var file;
    const uint32_t code = fileManager.open(file, name, false, errorNumber, message, results);
    FileUtility::closeQuietly(file.in());
    return code == FileSystemStatusTable::kOpenReturnedNoFile ? 0u : code;
  }
};

const TestRegistrar<FileManagerOpenInvalidFileName> reg("FileManager open InvalidFileName",
                                                        {"OE0559", "OE0599", "OE0739"});

}  // namespace
