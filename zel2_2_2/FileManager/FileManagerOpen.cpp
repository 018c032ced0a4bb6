// The FileManager hands open() to the file system mounted at the start of the path, without the
// mount point: the File it returns is the file asked for, opened read-only when asked.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileManagerStatusTable;
namespace fs = std::filesystem;

// Below the station directory: the file the test opens, and the master it is made from before
// every run, kept with the station's own files, which no radio can change.
const char* const kFixture = "target2_2_2/FileManagerTest/kivo_file";
const char* const kMaster = "XML/FileManagerTest/kivo_file";

class FileManagerOpen : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerOpen(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerOpen(const std::string& identifier, CResultsString& results) {
    if ((status = obtainFileManager(identifier, results)) != 0) return status;
    if ((status = restoreFixture(results)) != 0) return status;
    results << CLogMsg::INF << "Mount a Kivo FileSystem on the FileManager under test.\n";
    Servant servant;
    CF::FileSystem_var fileSystem;
    if ((status = mountKivoFileSystem(kMountPoint, servant, results, fileSystem)) != 0)
      return status;

    const std::string fileName = std::string(kMountPoint) + "/" + kFixture;
    CF::File_var opened;
    bool otherFileSystem = false;
    if ((status = verifymountKivoFS(kMountPoint, fileSystem, results, &otherFileSystem)) != 0) {
      status = Codes::kMountNotVerified;
      // The mount answered: what getMounts names at the mount point is getMounts' own answer.
      if (otherFileSystem) {
        results << CLogMsg::ERR << "getMounts() named another FileSystem for " << kMountPoint
                << " than the Kivo FileSystem mounted there, and the test can not continue.\n";
      } else {
        results << CLogMsg::ERR
                << "The Kivo file system failed to be mounted and the test can not continue."
                << endl;
        LogErrorMessage(status, results);
      }
    } else {
      results << CLogMsg::INF << "Configure the Kivo FileSystem to FS_NORMAL_MODE mode.\n";
      if ((status = setKivoFileSystemMode(KivoFileSystem::FS_NORMAL_MODE, servant, results)) != 0)
        results << CLogMsg::ERR << "Failed to configure the Kivo FileSystem.\n";
      else
        status = openAndCheck(fileName, opened, results);
    }

    if (!CORBA::is_nil(opened.in())) {
      results << CLogMsg::INF << "Close the opened file.\n";
      const uint32_t code = closeFile(opened, fileName, results);
      if (status == 0) status = code;
    }
    results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
    const uint32_t code = unmountKivoFileSystem(kMountPoint, &servant, results);
    if (status == 0) status = code;
    return status;
  }

 private:
  // The file is made afresh from its master: a FileManager that opened it for writing must not
  // have changed what the next run opens.
  uint32_t restoreFixture(CResultsString& results) {
    const char* station = std::getenv("KIVO_FS_DIRECTORY");
    std::error_code error;
    if (station) {
      const fs::path fixture = fs::path(station) / kFixture;
      fs::create_directories(fixture.parent_path(), error);
      if (!error)
        fs::copy_file(fs::path(station) / kMaster, fixture, fs::copy_options::overwrite_existing,
                      error);
    }
    if (station && !error) return 0;
    results << CLogMsg::ERR << "The station's file " << kFixture << " cannot be made from "
            << kMaster << " in the directory KIVO_FS_DIRECTORY names: "
            << (station ? error.message() : "KIVO_FS_DIRECTORY is not set") << ".\n";
    LogErrorMessage(Codes::kNoKivoFileSystem, results);
    return Codes::kNoKivoFileSystem;
  }

  uint32_t openAndCheck(const std::string& fileName, CF::File_var& opened,
                        CResultsString& results) {
    results << CLogMsg::INF << "Call open() using the "
            << "file name: " << fileName << ".\n";
    const CommunicationWatch openCall;
    uint32_t code = fileManager.open(opened, fileName, true, results);
    // The File is the station's file system's: what it answers shows what the FileManager asked of
    // that file system, and how it handed the File back. Every verdict rests on the open.
    opened_ = openCall.calls();
    // The wrapper names a nil File, or a File not at its start, as a failed open; here the open
    // worked, and the nil or the pointer is judged by the requirement it breaks alone.
    if (code == FileSystemStatusTable::kOpenReturnedNoFile && CORBA::is_nil(opened.in())) code = 0;
    const bool pointerMoved =
        code == FileSystemStatusTable::kFilePointerNotZero && !CORBA::is_nil(opened.in());
    if (pointerMoved) code = 0;
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "The open() call was unsuccessful.\n";
      if (!watch().unanswered()) report("OE0552", false, results);
      return code;
    }
    results << CLogMsg::DBG << "The open () call was successful.\n"
            << CLogMsg::INF << "Verify that the returned File object is not NIL.\n";
    if (CORBA::is_nil(opened.in())) {
      results << CLogMsg::ERR << "The file component is a nil object.\n";
      report("OE0556", false, results);
      return Codes::kOpenNilFile;
    }
    if (pointerMoved)
      results << CLogMsg::ERR << "File pointer is *not* set to beginning of file." << endl;
    report("OE0737", !pointerMoved, results);

    FileInterface file;
    if ((code = file.initializeInterface(CF::File::_duplicate(opened.in()), results)) != 0) {
      LogErrorMessage(code, results);
      return code;
    }
    if ((code = checkFileName(file, results)) != 0) return code;
    if ((code = checkReadOnly(file, results)) != 0) return code;
    results << CLogMsg::INF
            << "The open call was successful this means that call was correctly passed to the "
               "Kivo FileSystem.\n";
    report("OE0582", true, results);
    report("OE0583", true, results);
    return pointerMoved ? FileSystemStatusTable::kFilePointerNotZero : 0;
  }

  // The File names the file opened (OE0552, OE0556).
  uint32_t checkFileName(FileInterface& file, CResultsString& results) {
    const std::string expected = std::string("/kivo_file").substr(1);
    results << CLogMsg::INF
            << "Verify that the File object is the correct one by verifying filename attribute "
            << "matches the filename used for the create() call.\n"
            << CLogMsg::DBG << "The specified name of the opened file "
            << "without the absolute path: " << expected << ".\n";
    std::string name;
    const CommunicationWatch called;
    const uint32_t code = file.fileName(name, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0509", code, called, results);
    if (code != 0) return code;
    results << CLogMsg::DBG << "The file's attribute name with absolute path: " << name << ".\n";
    const bool named = name.size() >= expected.size() &&
                       name.compare(name.size() - expected.size(), expected.size(), expected) == 0;
    if (named)
      results << CLogMsg::DBG << "The filename attribute is correct.\n";
    else
      results << CLogMsg::ERR << "The filename attribute is not correct.\n"
              << "This implies that the File object returned is not the correct one.\n";
    for (const char* requirement : {"OE0552", "OE0556"}) report(requirement, named, results);
    return named ? 0 : Codes::kOpenNotOnKivoFileSystem;
  }

  // A File opened read-only refuses a write with IOException (OE0555, OE0761).
  uint32_t checkReadOnly(FileInterface& file, CResultsString& results) {
    CF::OctetSequence data;
    data.length(2);
    data[0] = data[1] = 0;
    const CommunicationWatch called;
    const uint32_t received = file.write(data, results);
    bool judged = true;
    const uint32_t code = FileUtility::checkExpectedException(FileStatusTable::kIOException,
                                                              received, called, judged, results);
    if (!judged) return code;
    if (code == 0)
      results << CLogMsg::INF << "The file was correctly opened for read-only.\n";
    else
      results << CLogMsg::ERR << "The file was not open for read-only.\n";
    for (const char* requirement : {"OE0555", "OE0761"}) report(requirement, code == 0, results);
    return code == 0 ? 0 : Codes::kOpenNotOnKivoFileSystem;
  }

  uint32_t closeFile(CF::File_var& opened, const std::string& fileName, CResultsString& results) {
    FileInterface file;
    uint32_t code = file.initializeInterface(CF::File::_duplicate(opened.in()), results);
    const CommunicationWatch called;
    if (code == 0) code = file.close(results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0523", code, called, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Unable to close the file: " << fileName << " .\n";
    } else {
      results << CLogMsg::INF << "Successful in closing the file: " << fileName << " .\n";
    }
    return code;
  }

  void report(const char* requirement, bool held, CResultsString& results) const {
    CallJudgement::report(results, requirement, CallJudgement::verdictOf(held).restsOn(opened_));
  }

  // The calls of the FileManager's open.
  VerdictBasis opened_;
};

const TestRegistrar<FileManagerOpen> reg("FileManager open",
                                         {"OE0552", "OE0555", "OE0556", "OE0582", "OE0583",
                                          "OE0761", "OE0737"});

}  // namespace
