// query answers SIZE and AVAILABLE_SPACE, alone and together, with values that are not 0, and
// the available space goes down once a file of 32768 octets is written. Other writers of the disk
// move it too: each figure around a write is read between readings taken right before and right
// after it, and a write is judged only where the disk's own movement cannot account for what the
// figures show.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileStatusTable.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"

namespace {

using Codes = FileSystemStatusTable;

constexpr CORBA::ULong kDataLength = 0x8000;
// Writes the available space may have to follow before the test gives up on it.
constexpr int kAttempts = 3;

// The available space as one figure and the readings right before and right after it: the lowest
// and the highest of the three.
struct Window {
  CORBA::ULongLong low = 0;
  CORBA::ULongLong high = 0;
  // Nothing moved the disk while the three were read.
  bool still() const { return low == high; }
};

// The values a query answered, by id, as far as they could be read.
struct Answer {
  bool sizeFound = false, spaceFound = false;
  CORBA::ULongLong size = 0, space = 0;
};

class FileSystemQuery : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string identifier, mountPoint;
    if (const uint32_t code = readIdentifierAndMountPoint(params, identifier, mountPoint, results))
      return code;
    unsigned long delay = 0;
    if (const uint32_t code = getIntegerParameter(&delay, nullptr)) {
      results << CLogMsg::ERR << "Error retrieving KivoDelay parameter.\n";
      return code;
    }
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected parameters in list.\n";
      return kCoreTooManyParameters;
    }
    return query(identifier, mountPoint, delay, results);
  }

 private:
  uint32_t query(const std::string& identifier, const std::string& mountPoint, unsigned long delay,
                 CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    bool directoryFlag = false, openFlag = false;
    space_ = RequirementVerdict();
    const std::string directory = FileUtility::kTestDirectory;
    // The files written, each with whether it is still there.
    std::vector<std::pair<std::string, bool>> files;
    uint32_t status = fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results);

    Answer initial;
    if (status == 0) {
      results << CLogMsg::INF << "Set the fileSystemProperties id for " << CF::FileSystem::SIZE
              << ".\n"
              << "Call query() and verify the id/value pairs returned in fileSystemProperties "
                 "only contains a SIZE that is not 0.\n";
      status = ask(fileSystem, {CF::FileSystem::SIZE}, initial, results);
    }
    if (status == 0) {
      results << CLogMsg::INF << "Set the fileSystemProperties id for "
              << CF::FileSystem::AVAILABLE_SPACE << ".\n"
              << "Call query() and verify the id/value pairs returned in fileSystemProperties "
                 "only contains an AVAILABLE_SPACE that is not 0.\n";
      status = ask(fileSystem, {CF::FileSystem::AVAILABLE_SPACE}, initial, results);
    }
    if (status == 0) {
      results << CLogMsg::INF << "Set the fileSystemProperties ids for " << CF::FileSystem::SIZE
              << " and " << CF::FileSystem::AVAILABLE_SPACE << ".\n"
              << "Call query() and display the id/value pairs "
              << "returned in fileSystemProperties.\n";
      Answer both;
      status =
          ask(fileSystem, {CF::FileSystem::SIZE, CF::FileSystem::AVAILABLE_SPACE}, both, results);
    }

    // A directory not there after mkdir returned is mkdir's failure, not the create's in it.
    if (status == 0)
      status = fileUtility.makeVerifiedWorkingDirectory(fileSystem, directory, directoryFlag,
                                                        results);
    // Other writers of the disk move the figure too: the space must go down across one of the
    // test's writes below every reading before it. A write across which the disk was still, and
    // the space did not go down, fails; one across which the disk moved too much to tell is tried
    // again with another file.
    bool wentDown = false;
    bool stayed = false;
    for (int attempt = 1; status == 0 && !wentDown && !stayed && attempt <= kAttempts; ++attempt) {
      std::string fileName = directory + FileUtility::kTestFileName;
      if (attempt > 1) {
        fileName += std::to_string(attempt);
        results << CLogMsg::INF
                << "The available space may have moved with other writers of the disk: write "
                   "another file and look again.\n";
      }
      files.push_back({fileName, false});
      Window before;
      status = readWindow(fileSystem, before, results);
      if (status == 0)
        status = writeAndReopen(fileSystem, file, fileName, files.back().second, openFlag, delay,
                                results);
      Window after;
      if (status == 0) status = readWindow(fileSystem, after, results);
      if (status == 0) {
        results << CLogMsg::INF << "Verify that the available space decreased.\n";
        wentDown = after.high < before.low;
        stayed = !wentDown && before.still() && after.still();
        if (!wentDown)
          results << CLogMsg::DBG << "Initial available space:  " << before.low << " to "
                  << before.high << "\nFinal available space:  " << after.low << " to "
                  << after.high << "\n";
      }
      const uint32_t closed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
      if (status == 0) status = closed;
    }
    // A close after the readings failing takes nothing from what they showed.
    if (wentDown) {
      space_.passed();
    } else if (status == 0 && stayed) {
      results << CLogMsg::ERR
              << "The available space did not decrease when a file was created and data was "
                 "written to it.\n";
      status = failed(results);
    } else if (status == 0) {
      results << CLogMsg::WRN << "The available space kept moving with other writers of the disk "
              << "beyond the readings around each figure, across each of " << kAttempts
              << " writes: whether a write lowers it is not judged.\n";
      status = Codes::kAvailableSpaceKeptMoving;
    }

    // Tried even after a call went unanswered: a late answer usually means a slow radio, and the
    // directory may then hold what that call made, so its rmdir judges nothing.
    const bool callLost = watch().unanswered();
    const CommunicationWatch cleanUp;
    bool emptied = !callLost;
    for (auto& [fileName, made] : files) {
      const uint32_t removed = fileUtility.removeFile(fileSystem, fileName, made, results, true);
      if (status == 0) status = removed;
      emptied = emptied && !made;
    }
    // A file the radio would not remove keeps the directory: its rmdir judges nothing then.
    const uint32_t removed =
        fileUtility.removeDirectory(fileSystem, directory, directoryFlag, results, emptied);
    if (status == 0) status = removed;
    // What the steps left goes by the name of the directory it was made in.
    if (directoryFlag) FileUtility::removeWhatIsLeft(fileSystem, directory, cleanUp, results);
    space_.report(results, "OE0567");
    return status;
  }

  // One file of the test data: created, written, closed, then after the delay opened read-only.
  uint32_t writeAndReopen(FileSystemInterface& fileSystem, FileInterface& file,
                          const std::string& fileName, bool& fileFlag, bool& openFlag,
                          unsigned long delay, CResultsString& results) {
    results << CLogMsg::INF << "Call create() with a fileName of '" << fileName
            << "' in the working directory.\n";
    uint32_t status =
        fileUtility.createFile(fileSystem, file, fileName, fileFlag, openFlag, results, true);
    CF::OctetSequence data;
    data.length(kDataLength);
    for (CORBA::ULong i = 0; i < kDataLength; ++i) data[i] = 0;
    if (status == 0) {
      results << CLogMsg::INF << "Call write() on the File using the generic test data.\n";
      const CommunicationWatch watch;
      status = file.write(data, results);
      if (status == 0) fileUtility.noteWrite(watch);
      if (status != 0)
        FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0516", status, watch, results);
    }
    if (status == 0) {
      results << CLogMsg::INF << "Attempt to force a flush of File to disk.\n";
      status = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
    }
    if (status != 0) return status;
    // A write that stored nothing takes no space: it fails, and the space is not judged across it.
    // data becomes what the file holds when that is not what was written.
    const uint32_t stored =
        fileUtility.judgeWrite(fileSystem, fileName, data, CLogMsg::SECONDARY_REQUIREMENT, results);
    if (stored == FileStatusTable::kTransient) return stored;
    if (stored == FileStatusTable::kWriteFailed && data.length() == 0) {
      results << CLogMsg::ERR << "The file holds nothing of what was written: the available "
              << "space is not judged across that write.\n";
      return stored;
    }
    results << CLogMsg::INF << "Delay " << delay << " seconds.\n";
    PiloCommon::instance()->sleep(static_cast<uint32_t>(std::min<unsigned long>(delay, 3600)) *
                                  1000);
    return fileUtility.openFile(fileSystem, file, fileName, true, openFlag, results, true);
  }

  // A query of the ids given: exactly those come back, none 0. Fills what it read into answer.
  uint32_t ask(FileSystemInterface& fileSystem, const std::vector<const char*>& ids, Answer& answer,
               CResultsString& results) {
    CF::Properties properties;
    properties.length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      properties[i].id = ids[i];
      properties[i].value <<= CORBA::Long(0);
    }
    const CommunicationWatch watch;
    const uint32_t code = fileSystem.query(properties, results);
    space_.restsOn(watch);
    const bool judged = code == 0 || answers(results);
    if (ids.size() == 2 && judged)
      CallJudgement::report(results, "OE0568", CallJudgement::verdictOf(code == 0).restsOn(watch));
    if (code != 0) {
      LogErrorMessage(code, results);
      return judged ? failed(results) : code;
    }
    uint32_t status = 0;
    if (properties.length() != ids.size()) {
      if (ids.size() == 1)
        results << CLogMsg::ERR << "A single FileSystem property was queried for, but "
                << properties.length() << " properties were returned.\n";
      else
        results << CLogMsg::ERR << "Two FileSystem properties were queried for, but "
                << properties.length() << " were returned.\n";
      status = failed(results);
    }
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      const std::string id = properties[i].id.in();
      CORBA::ULongLong value = 0;
      const bool read = properties[i].value >>= value;
      results << CLogMsg::INF << "fileSystemProperties id: " << id << " = " << value << ".\n";
      const bool isSize = id == CF::FileSystem::SIZE;
      const bool isSpace = id == CF::FileSystem::AVAILABLE_SPACE;
      if (!isSize && !isSpace) continue;
      (isSize ? answer.sizeFound : answer.spaceFound) = true;
      (isSize ? answer.size : answer.space) = value;
      if (!read) {
        results << CLogMsg::ERR << "The " << id << " property is not an unsigned long long.\n";
        status = failed(results);
      } else if (value == 0) {
        results << CLogMsg::ERR
                << (isSize ? "The size of the FileSystem was not returned.\n"
                           : "The available space of the FileSystem was not returned.\n");
        status = failed(results);
      }
    }
    for (const char* id : ids) {
      const bool found =
          std::string(id) == CF::FileSystem::SIZE ? answer.sizeFound : answer.spaceFound;
      if (found) continue;
      if (ids.size() == 1)
        results << CLogMsg::ERR << "The requested " << id << " property was not returned.\n";
      else
        results << CLogMsg::ERR << "At least one of the requested properties was not returned.\n";
      return failed(results);
    }
    return status;
  }

  // A figure of the available space with a reading right before and right after it.
  uint32_t readWindow(FileSystemInterface& fileSystem, Window& window, CResultsString& results) {
    CORBA::ULongLong read[3] = {};
    for (CORBA::ULongLong& space : read)
      if (const uint32_t code = readAvailableSpace(fileSystem, space, results)) return code;
    window.low = *std::min_element(std::begin(read), std::end(read));
    window.high = *std::max_element(std::begin(read), std::end(read));
    return 0;
  }

  // The AVAILABLE_SPACE the file system answers now; a query that fails or leaves it out fails
  // OE0567, unless it went unanswered.
  uint32_t readAvailableSpace(FileSystemInterface& fileSystem, CORBA::ULongLong& space,
                              CResultsString& results) {
    CF::Properties properties;
    properties.length(1);
    properties[0].id = CF::FileSystem::AVAILABLE_SPACE;
    properties[0].value <<= CORBA::Long(0);
    results << CLogMsg::INF << "Set the fileSystemProperties id for "
            << CF::FileSystem::AVAILABLE_SPACE << ".\n"
            << "Call query() for the fileSystemProperties.\n";
    const CommunicationWatch watch;
    const uint32_t code = fileSystem.query(properties, results);
    space_.restsOn(watch);
    if (code != 0) {
      LogErrorMessage(code, results);
      return answers(results) ? failed(results) : code;
    }
    bool found = false, read = false;
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      CORBA::ULongLong value = 0;
      const bool readable = properties[i].value >>= value;
      results << CLogMsg::INF << "fileSystemProperties id: " << properties[i].id.in() << " = "
              << value << ".\n";
      if (std::string(properties[i].id.in()) != CF::FileSystem::AVAILABLE_SPACE) continue;
      found = true;
      read = readable;
      space = value;
    }
    if (properties.length() != 1) {
      results << CLogMsg::ERR << "A single FileSystem property was queried for, but "
              << properties.length() << " properties were returned.\n"
              << "Unable to check that the available space decreased.\n";
      return failed(results);
    }
    if (found && read) return 0;
    if (!found)
      results << CLogMsg::ERR << "The requested " << CF::FileSystem::AVAILABLE_SPACE
              << " property was not returned.\n";
    else
      results << CLogMsg::ERR << "The " << CF::FileSystem::AVAILABLE_SPACE
              << " property is not an unsigned long long.\n";
    results << CLogMsg::ERR << "Unable to check that the available space decreased.\n";
    return failed(results);
  }

  uint32_t failed(CResultsString&) {
    space_.failed();
    return Codes::kQueryFailed;
  }

  // Every check of the run's queries, one verdict at its end.
  RequirementVerdict space_;
};

const TestRegistrar<FileSystemQuery> reg("FileSystem query", {"OE0567", "OE0568"});

}  // namespace
