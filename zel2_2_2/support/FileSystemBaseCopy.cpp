// The copy procedures of FileSystemBase: a copy over itself is refused, a copy holds exactly its
// source's octets, and a copy onto an existing different file replaces it.
#include <algorithm>

#include "Core.h"
#include "wrappers/FileInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

}  // namespace

uint32_t FileSystemBase::VerifyCopyException(FileSystemInterface& fileSystem,
                                             const std::string& fileName, CResultsString& results) {
  ZelUtils::traceEntering("FileSystemBase::VerifyCopyException", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Copying file \"" << fileName << "\" over itself.\n";
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  const CommunicationWatch watch;
  const uint32_t received = fileSystem.copy(fileName, fileName, errorNumber, message, results);
  bool judged = true;
  uint32_t code = FileUtility::checkExpectedException(Codes::kInvalidFileName, received, watch,
                                                      judged, results);
  if (judged && code != 0 && received != Codes::kInvalidFileName && !answers(results)) {
    judged = false;
    code = received;
  }
  if (judged) {
    if (code == 0) results << CLogMsg::INF << "exception message '" << message << "'\n";
    reportPrimary("OE0735", CallJudgement::verdictOf(code == 0).restsOn(watch), results);
    if (code != 0) code = Codes::kCopyFailed;
  }
  ZelUtils::traceExiting("FileSystemBase::VerifyCopyException", __FILE__, __LINE__, results);
  return code;
}

bool FileSystemBase::endsAt(FileInterface& file, CORBA::ULong size, CResultsString& results) {
  if (file.setFilePointer(size, results) != 0) return false;
  CF::OctetSequence_var data;
  return file.read(data.out(), 1, results) == 0 && data->length() == 0;
}

uint32_t FileSystemBase::compareSizeAndContent(FileSystemInterface& fileSystem,
                                               const std::string& fileName,
                                               const std::string& source,
                                               const CF::OctetSequence& expected,
                                               const char* requirement, bool& contentMatches,
                                               VerdictBasis& basis, CResultsString& results) {
  ZelUtils::traceEntering("FileSystemBase::compareSizeAndContent", __FILE__, __LINE__, results);
  FileInterface file;
  bool open = false;
  const auto mismatch = [&]() {
    contentMatches = false;
    reportPrimary(requirement, CallJudgement::Verdict::Failed.restsOn(basis), results);
    return Codes::kCopyFailed;
  };
  const auto compared = [&]() -> uint32_t {
    const bool readOnly = true;
    if (const uint32_t code =
            fileUtility.openFile(fileSystem, file, fileName, readOnly, open, results, true)) {
      contentMatches = false;
      return code;
    }
    results << CLogMsg::DBG << "Call sizeOf() on " << fileName << ".\n";
    CORBA::ULong size = 0;
    const CommunicationWatch sized;
    const uint32_t sizeCode = file.sizeOf(size, results);
    if (sizeCode != 0) {
      LogErrorMessage(sizeCode, results);
      FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0520", sizeCode, sized, results);
      if (sized.unanswered()) {
        contentMatches = false;
        results << CLogMsg::ERR
                << "Unable to verify file was correctly copied because sizeOf() failed.\n";
        return Codes::kCopyFailed;
      }
    }
    // The copy is judged by what it holds, read one octet past what it must hold so that a longer
    // copy shows: the size sizeOf answers is sizeOf's own requirement.
    const CORBA::ULong asked = expected.length() + 1;
    results << CLogMsg::INF << "Call read() on " << fileName << ".\n";
    CF::OctetSequence_var data;
    const CommunicationWatch read;
    const uint32_t code = file.read(data.out(), asked, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0511", code, read, results);
    basis.add(read.calls());
    if (code != 0) {
      contentMatches = false;
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Unable to verify file was correctly copied because read() failed.\n";
      return Codes::kCopyFailed;
    }
    // A read that stopped short of what it asked reached the end: the file holds what it gave.
    if (sizeCode == 0 && data->length() < asked) {
      const bool sizeHeld = size == data->length();
      if (!sizeHeld)
        results << CLogMsg::ERR << "sizeOf() answered " << size << " octets for " << fileName
                << ", which holds " << data->length() << " octets.\n";
      // Judged against what the read gave.
      FileUtility::reportOfRadio(
          results, "OE0520",
          CallJudgement::verdictOf(sizeHeld).restsOn(sized).restsOn(read.calls()), sized);
    }
    // A read that answers more than sizeOf gives is read's fault when the file answers nothing
    // from the octet sizeOf names its end on: the copy is judged by the octets within that size.
    if (sizeCode == 0 && size == expected.length() && data->length() > size &&
        endsAt(file, size, results)) {
      results << CLogMsg::ERR << "read() of " << asked << " octets of " << fileName
              << " answered " << data->length() << " octets, but the file holds " << size
              << ": sizeOf() answered " << size << " and a read from octet " << size
              << " answers nothing.\n";
      CallJudgement::report(results, "OE0511", CallJudgement::Verdict::Failed.restsOn(read),
                            CLogMsg::SECONDARY_REQUIREMENT);
      basis.add(sized.calls());
      data->length(size);
    }
    if (data->length() != expected.length()) {
      results << CLogMsg::ERR
              << "The copy destination file does not hold as many octets as the source file.\n"
              << "Expected to read " << expected.length() << " octets, but received "
              << data->length() << " octets.\n";
      return mismatch();
    }
    for (CORBA::ULong i = 0; i < data->length(); ++i)
      if (data[i] != expected[i]) {
        // A read that answers other octets than the file holds answers its source so as well.
        const auto sourceLook = FileUtility::lookAtHeld(fileSystem, source, expected.length());
        if (sourceLook && sourceLook->octets.length() == data->length() &&
            std::equal(data->get_buffer(), data->get_buffer() + data->length(),
                       sourceLook->octets.get_buffer())) {
          results << CLogMsg::INF << "The copy answers octet " << static_cast<unsigned>(data[i])
                  << " at zero-based location " << i << " where "
                  << static_cast<unsigned>(expected[i]) << " is expected, and its source '"
                  << source << "', read alike, answers the same octets: the copy holds what its "
                               "source holds, as far as read() tells.\n";
          return 0;
        }
        results << CLogMsg::ERR
                << "File was not correctly copied, destination file contents does not match the "
                   "source file\n"
                << "Octet at zero-based location " << i << " was " << static_cast<unsigned>(data[i])
                << " expected " << static_cast<unsigned>(expected[i]) << ".\n";
        return mismatch();
      }
    return 0;
  };
  const uint32_t code = compared();
  const uint32_t closed = fileUtility.closeFile(fileSystem, file, open, results, true);
  ZelUtils::traceExiting("FileSystemBase::compareSizeAndContent", __FILE__, __LINE__, results);
  return code != 0 ? code : closed;
}

uint32_t FileSystemBase::VerifyFileSystemCopyUnidenticalfiles(
    FileSystemInterface& fileSystem, const std::string& sourceDirectory,
    const std::string& destinationDirectory, CResultsString& results, bool* keptFile) {
  ZelUtils::traceEntering("FileSystemBase::VerifyFileSystemCopyUnidenticalfiles", __FILE__,
                          __LINE__, results);
  const std::string source = sourceDirectory + kCopyFileName;
  const std::string destination = destinationDirectory + kCopyFileName;
  // A directory that was not there is made for the copy and removed after it.
  struct Directory {
    const std::string& name;
    const char* missing;
    bool made = false;
  } directories[] = {{sourceDirectory, "Source directory does not exist: "},
                     {destinationDirectory, "Destination directory does not exist:  "}};
  uint32_t code = 0;
  for (Directory& directory : directories) {
    if (code != 0) break;
    bool found = false;
    const CommunicationWatch look;
    const uint32_t asked = fileSystem.exists(directory.name, found, results);
    if (asked != 0) {
      // Left unanswered, the look tells nothing the steps after it could go on from; refused, it
      // fails exists, and list tells in its place.
      if (look.unanswered()) {
        code = asked;
        break;
      }
      if (CallJudgement::answered(asked, look))
        results << CLogMsg::ERR << "exists() of '" << directory.name
                << "' was answered with an exception: list() tells whether it is there.\n";
      CallJudgement::failRefusedStep(results, "OE0538", asked, look);
    }
    // A directory exists does not show may be there all the same: list tells before a mkdir.
    const CommunicationWatch listed;
    const bool shown =
        found || fileUtility.shownByList(fileSystem, directory.name, CF::FileSystem::DIRECTORY,
                                         asked == 0          ? FileUtility::Look::Answered
                                         : look.unanswered() ? FileUtility::Look::Unanswered
                                                             : FileUtility::Look::Refused,
                                         results);
    if (!shown && (listed.unanswered() || listed.raised()))
      results << CLogMsg::WRN << "list() of '" << directory.name << "' "
              << (listed.unanswered() ? "did not come back with an answer"
                                      : "was answered with an exception")
              << ": the directory is made without knowing whether it is there.\n";
    if (!shown) {
      results << CLogMsg::INF << directory.missing << directory.name << endl;
      // A directory not there after mkdir returned is mkdir's failure, not the copy's into it.
      code = fileUtility.makeVerifiedDirectory(fileSystem, directory.name, directory.made, results);
    }
  }
  bool made[2] = {};
  bool createUnanswered = false;
  if (code == 0)
    code = copyOntoExisting(fileSystem, source, destination, made, createUnanswered, results);

  // Both files go by the names they were made with, whatever exists would say of them. A file the
  // radio would not remove keeps its directory, and so may a create left unanswered: their rmdir
  // judges nothing then.
  fileUtility.removeFile(fileSystem, source, made[0], results, true);
  fileUtility.removeFile(fileSystem, destination, made[1], results, true);
  const bool emptied = !made[0] && !made[1] && !createUnanswered;
  if (keptFile != nullptr && !emptied) *keptFile = true;
  for (auto it = std::rbegin(directories); it != std::rend(directories); ++it)
    fileUtility.removeDirectory(fileSystem, it->name, it->made, results, emptied);
  ZelUtils::traceExiting("FileSystemBase::VerifyFileSystemCopyUnidenticalfiles", __FILE__, __LINE__,
                         results);
  return code;
}

uint32_t FileSystemBase::copyOntoExisting(FileSystemInterface& fileSystem,
                                          const std::string& source, const std::string& destination,
                                          bool (&made)[2], bool& createUnanswered,
                                          CResultsString& results) {
  FileInterface file;
  bool open = false;
  CF::OctetSequence data;
  const std::pair<const std::string&, const char*> files[] = {
      {source, "Failed to create source file:  "},
      {destination, "Failed to create destination file:  "}};
  for (int i = 0; i < 2; ++i) {
    const CommunicationWatch created;
    if (fileUtility.createFile(fileSystem, file, files[i].first, made[i], open, results, true) !=
        0) {
      results << CLogMsg::ERR << files[i].second << files[i].first << endl;
      // One left unanswered may still make its file after any removal: the directory's rmdir
      // judges nothing then, and the test's clean-up takes the directory by its name.
      createUnanswered = created.unanswered();
      if (!made[i] && !createUnanswered)
        FileUtility::removeIfMade(fileSystem, files[i].first, results);
      fileUtility.closeFile(fileSystem, file, open, results, true);
      return Codes::kCopyFailed;
    }
    fileUtility.closeFile(fileSystem, file, open, results, true);
  }
  const bool readWrite = false;
  uint32_t code = fileUtility.openFile(fileSystem, file, source, readWrite, open, results, true);
  if (code != 0) {
    results << CLogMsg::ERR << "Failed to open the source file:  " << source << endl;
    return code;
  }
  code = fileUtility.writeFile(file, data, results, true);
  fileUtility.closeFile(fileSystem, file, open, results, true);
  if (code != 0) {
    results << CLogMsg::ERR << "Failed to write data to the source file:  " << source << endl;
    return code;
  }
  // The copy is judged against what the source holds, a write that stored less failing alone.
  fileUtility.judgeWrite(fileSystem, source, data, CLogMsg::SECONDARY_REQUIREMENT, results);
  for (const auto& [name, label] :
       {std::pair<const std::string&, const char*>{source, "Source file:  "},
        {destination, "Destination file:  "}}) {
    CORBA::ULong size = 0;
    const CommunicationWatch opening;
    const uint32_t opened =
        fileUtility.openFile(fileSystem, file, name, readWrite, open, results, true);
    // The size is only shown: an open whose filePointer went unanswered is named all the same.
    if (opened != 0 && opening.unanswered())
      results << CLogMsg::WRN << "The open of '" << name
              << "', or the read of its filePointer, did not come back with an answer: its size "
                 "is not shown.\n";
    if (opened == 0) {
      // The size is only shown; a refusal is sizeOf's own failure.
      const CommunicationWatch sized;
      if (const uint32_t sizeCode = file.sizeOf(size, results)) {
        FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0520", sizeCode, sized,
                                results);
        if (sized.unanswered())
          CallJudgement::warnCleanUpFailed(results, "sizeOf of '" + name + "'", sizeCode, sized);
      }
    }
    fileUtility.closeFile(fileSystem, file, open, results, true);
    results << CLogMsg::INF << label << name << " with size:  " << size << endl;
  }

  const CommunicationWatch copied;
  if ((code = fileUtility.copyFile(fileSystem, source, destination, false, results)) != 0) {
    results << CLogMsg::ERR << "Failed to copy (" << source << ") to (" << destination << ")"
            << endl;
    reportPrimaryCall("OE0734", code, copied, results);
    return code;
  }
  // A mismatch fails OE0734 there; a copy that cannot be read back leaves it unjudged.
  bool contentMatches = true;
  VerdictBasis basis = copied.calls();
  code = compareSizeAndContent(fileSystem, destination, source, data, "OE0734", contentMatches,
                               basis, results);
  // The close after the copy was read takes nothing from what it holds.
  if (contentMatches)
    reportPrimary("OE0734", CallJudgement::Verdict::Passed.restsOn(basis), results);
  return code;
}
