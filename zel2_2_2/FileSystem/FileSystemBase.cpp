/*
 * Runs requirement checks against a FileSystem: opening files for reading and writing, copying a
 * file over itself, and copying over a file of a different size. The tests walk through steps made
 * by fileUtility and FileSystemInterface, with a running result code that skips later steps after
 * a failure while closing and clean-up still run. Verdicts go to the results log through
 * ReportReq(), and the return value is zero or a failure code. Several failure paths first ask
 * whether the FileSystem still answers, so that a lost connection is not charged as a failed
 * requirement. Smaller helpers read the test parameters and judge error numbers carried by
 * exceptions.
 */
#include "FileSystem/FileSystemBase.h"

#include "Core.h"
#include "CoreStatusCodes.h"
#include "File/FileInterface.h"
#include "File/FileStatusTable.h"
#include "FileSystem/FileSystemInterface.h"
#include "FileSystem/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "Utils/PosixErrorUtils.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = FileSystemStatusTable;

// The entry and exit traces of a procedure.
class Traced {
 public:
  // Tracing from constructor and destructor puts the exit line in the log on every return path of
  // the procedure. Only the pointer and the reference are kept, so the operation text and the
  // results must outlive this object; string literals do.
  Traced(const char* operation, CResultsString& results)
      : operation_(operation), results_(results) {
    ZelUtils::traceEntering(operation_, __FILE__, __LINE__, results_);
  }
  ~Traced() { ZelUtils::traceExiting(operation_, __FILE__, __LINE__, results_); }
  // A copy would write a second exit trace for a single entry.
  Traced(const Traced&) = delete;
  Traced& operator=(const Traced&) = delete;

 private:
  const char* operation_;
  CResultsString& results_;
};

// What one of the two error-number checks writes and returns.
struct ErrorNumberTexts {
  const char* notValid;
  const char* notSet;
  const char* mismatchBefore;
  const char* mismatchBetween;
  uint32_t failure;
};

// Only an unknown or unset number is a failure. A valid number that differs from the expected one
// gives a warning and still returns 0. The unset test comes before the comparison, so CF_NOTSET
// does not pass even when it is the expected value.
uint32_t checkErrorNumber(const ErrorNumberTexts& texts, CF::ErrorNumberType expected,
                          CF::ErrorNumberType& returned, CResultsString& results) {
  const PosixErrorUtils posix;
  std::string expectedName;
  posix.getErrorName(expected, expectedName);
  results << CLogMsg::INF << "Verify that the errorNumber (" << expectedName << ") was returned.\n";
  std::string returnedName;
  uint32_t result = 0;
  if (posix.getErrorName(returned, returnedName) != 0) {
    LogErrorMessage(PosixErrorUtils::kNotAnErrorNumber, results);
    results << CLogMsg::ERR << texts.notValid;
    result = texts.failure;
  } else if (returned == CF::CF_NOTSET) {
    results << CLogMsg::ERR << texts.notSet << returnedName << ").\n";
    result = texts.failure;
  } else if (returned == expected) {
    results << CLogMsg::DBG << "Returned error number " << returnedName << ".\n";
  } else {
    results << CLogMsg::WRN << texts.mismatchBefore << returnedName << texts.mismatchBetween
            << expectedName << ".\n";
  }
  // Resetting the caller's variable keeps an old number from being judged twice: if the next call
  // leaves it untouched, the next check fails instead of accepting the earlier value.
  returned = CF::CF_NOTSET;
  return result;
}

CLogMsg::EReqStatus verdictOf(bool held) { return held ? CLogMsg::PASSED : CLogMsg::FAILED; }

// The states openTest holds until it reports them.
struct OpenStates {
  CLogMsg::EReqStatus open = CLogMsg::UNTESTED;       // OE0552
  CLogMsg::EReqStatus readWrite = CLogMsg::UNTESTED;  // OE0555
  CLogMsg::EReqStatus notNil = CLogMsg::UNTESTED;     // OE0556
  CLogMsg::EReqStatus atStart = CLogMsg::UNTESTED;    // OE0737

  // A failed open charges the check that failed, as the open step pairs them: the open call, the
  // File not nil, the File at position 0. The wrapper's own checks of the File it was handed end
  // the open step as a failed open; its code tells them apart.
  void openFailed(uint32_t code, uint32_t callStatus) {
    switch (code == Codes::kOpenFailed ? callStatus : code) {
      case Codes::kOpenReturnedNoFile:
      case Codes::kFileInterfaceFailed:
        notNil = CLogMsg::FAILED;
        break;
      case Codes::kFilePointerNotZero:
        atStart = CLogMsg::FAILED;
        break;
      default:
        // A File that no longer answers after the open judges nothing.
        if (code == Codes::kOpenFailed) open = CLogMsg::FAILED;
    }
  }
};

}  // namespace

FileSystemBase::FileSystemBase() = default;
FileSystemBase::~FileSystemBase() = default;

// The parameter list is handed over for the identifier only; the mount point is then asked for
// with null. The identifier must therefore be read first. The first failing code is returned at
// once, and mountPoint is not read if the identifier is missing.
uint32_t FileSystemBase::readFileSystemParameters(char* params, std::string& identifier,
                                                  std::string& mountPoint, CResultsString& results,
                                                  const char* identifierMissing) {
  if (const uint32_t code = getStringParameter(identifier, params)) {
    results << CLogMsg::ERR << identifierMissing;
    return code;
  }
  if (const uint32_t code = getStringParameter(mountPoint, nullptr)) {
    results << CLogMsg::ERR << "Error retrieving mountPoint name "
            << "parameter.\n";
    return code;
  }
  return 0;
}

// The body runs only once both parameters are read and nothing follows them in the list; its
// return code is passed on unchanged. Surplus parameters stop the test before it touches the
// FileSystem.
uint32_t FileSystemBase::runWithFileSystemParameters(char* params, CResultsString& results,
                                                     const Body& body) {
  std::string identifier, mountPoint;
  if (const uint32_t code = readFileSystemParameters(params, identifier, mountPoint, results))
    return code;
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  return body(identifier, mountPoint, results);
}

// Returns 0 for the expected number and also for a different valid one, which is merely logged.
// The number is reset to CF_NOTSET on return, so a caller that still needs it must copy it first.
uint32_t FileSystemBase::verifyInvalidFileNameErrorNumber(CF::ErrorNumberType expected,
                                                          CF::ErrorNumberType& returned,
                                                          CResultsString& results) {
  static const ErrorNumberTexts texts = {
      "Error number returned with the InvalidFileName exception was not valid.\n",
      "The error number returned with the InvalidFileName exception was not set (",
      "Returned error number ", " but was expecting ", Codes::kInvalidFileNameErrorNumber};
  return checkErrorNumber(texts, expected, returned, results);
}

uint32_t FileSystemBase::verifyFileExceptionErrorNumber(CF::ErrorNumberType expected,
                                                        CF::ErrorNumberType& returned,
                                                        CResultsString& results) {
  static const ErrorNumberTexts texts = {
      "Error number returned with the FileException exception was not valid.\n",
      "The error number returned with the FileException exception was not set (",
      "Exception contained the error number ", ", would have expected ",
      Codes::kFileExceptionErrorNumber};
  return checkErrorNumber(texts, expected, returned, results);
}

// Returns true when the watched communication was answered. A false result also logs why, so
// callers need only withhold their verdict.
bool FileSystemBase::answered(const CommunicationWatch& watch, CResultsString& results) {
  if (!watch.unanswered()) return true;
  results << CLogMsg::ERR << "The FileSystem no longer answers: the step cannot be judged.\n";
  return false;
}

// A status of 0 or the expected one is judged directly. Any other failure may just mean the
// FileSystem is gone, so that is asked first; in that case checkCode takes the raw status and no
// judgement is made. Otherwise the outcome is raised exactly when checkExpectedStatus() gives 0.
FileSystemBase::Outcome FileSystemBase::checkExpectedException(uint32_t expected, uint32_t status,
                                                               uint32_t& checkCode,
                                                               CResultsString& results) const {
  if (status != 0 && status != expected && !answers(results)) {
    checkCode = status;
    return Outcome::unanswered;
  }
  checkCode = PiloCommon::instance()->checkExpectedStatus(expected, status, results);
  return checkCode == 0 ? Outcome::raised : Outcome::notRaised;
}

// Best effort: if exists() fails or finds nothing, it leaves quietly, and the result of the
// removal is not passed on. A caller learns of a directory that could not be removed only through
// its own later steps.
void FileSystemBase::clearLeftover(FileSystemInterface& fileSystem, const std::string& directory,
                                   CResultsString& results) {
  bool found = false;
  if (fileSystem.exists(directory, found, results) != 0 || !found) return;
  results << CLogMsg::INF << "Removing \"" << directory
          << "\", left over from an earlier run, with all its files and sub-directories.\n";
  fileSystem.removeRecursive(directory, true, results);
}

uint32_t FileSystemBase::openTest(FileSystemInterface& fileSystem, const std::string& pathPrefix,
                                  bool usePrefix, CResultsString& results) {
  const Traced traced("FileSystemBase::openTest", results);
  // An empty prefix and a lone "/" both count as no prefix. With usePrefix set, "/mnt" is put in
  // front of the test directory as it stands, with no separator added.
  const bool prefixed = usePrefix && !pathPrefix.empty() && pathPrefix != "/";
  const std::string directory = (prefixed ? pathPrefix : "") + FileUtility::kTestDirectory;
  const std::string fileName = directory + FileUtility::kTestFileName;
  FileInterface file;
  // These flags go to the helpers that make, create and open, and again to the closing and
  // removing calls at the end, so clean-up knows what there is to undo. Passing a different flag
  // to either side would break that pairing.
  bool directoryFlag = false, fileFlag = false, openFlag = false;
  OpenStates states;
  uint32_t result = 0;

  results << CLogMsg::INF << "Checking to see if directoryName \"" << directory
          << "\" already exists." << endl;
  bool exists = false;
  if (fileSystem.exists(directory, exists, results) != 0) {
    results << CLogMsg::ERR << "Call to exists() failed with the directoryName \"" << directory
            << "\".\n";
    result = Codes::kExistsFailed;
  } else if (exists) {
    results << CLogMsg::INF << "Removing directoryName \"" << directory
            << "\" and all its files and sub-directories." << endl;
    // The test starts from an empty directory: remains of an earlier run go first, and failing to
    // remove them ends the chain of steps below.
    result = fileSystem.removeRecursive(directory, true, results);
  }
  if (result == 0)
    result = fileUtility.makeDirectory(fileSystem, directory, directoryFlag, results, true);
  if (result == 0) result = fileUtility.verifyDirectoryExists(fileSystem, directory, results, true);
  if (result == 0) {
    results << CLogMsg::INF << "Call create() with a fileName of \"" << fileName
            << "\" in the working directory.\n";
    result = fileUtility.createFile(fileSystem, file, fileName, fileFlag, openFlag, results, true);
  }
  if (result == 0) result = fileUtility.verifyFileExists(fileSystem, fileName, results, true);
  // Closing is attempted even when a step above failed, and its code counts only if nothing failed
  // before. The same file object is opened again below, so it must be let go here.
  const uint32_t closed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
  if (result == 0) result = closed;

  // Goes into writeFile() empty and is afterwards the yardstick for the length and content read
  // back.
  CF::OctetSequence data;
  if (result == 0) {
    uint32_t callStatus = 0;
    result = fileUtility.openFile(fileSystem, file, fileName, false, openFlag, results, false,
                                  &callStatus);
    if (result == 0) {
      results << CLogMsg::INF
              << "Call write() on the read-write File using the generic test data.\n";
      result = fileUtility.writeFile(file, data, results, true);
      if (result != 0) {
        results << CLogMsg::ERR << "Unable to write to a file that is opened for read-write.\n";
        // readWrite fails only if the FileSystem still answers; otherwise it stays untested,
        // though the test still returns the write's code.
        if (answers(results)) states.readWrite = CLogMsg::FAILED;
      }
    } else if (answers(results)) {
      // callStatus lets a general open failure be charged to the particular check that caused it.
      states.openFailed(result, callStatus);
    }
    const uint32_t reclosed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
    if (result == 0) result = reclosed;
  }

  if (result == 0) {
    uint32_t callStatus = 0;
    result = fileUtility.openFile(fileSystem, file, fileName, true, openFlag, results, false,
                                  &callStatus);
    if (result == 0) {
      // Passed only after the read-only open, which is reached only if the read-write open also
      // succeeded. One failure in either open therefore keeps all three from passing.
      states.open = states.atStart = states.notNil = CLogMsg::PASSED;
    } else if (answers(results)) {
      states.openFailed(result, callStatus);
    }
  }
  if (result == 0) {
    results << CLogMsg::INF << "Call read() on " << fileName << ".\n";
    // The _var owns the sequence that read() returns and frees it on leaving the block. It is
    // dereferenced only after a zero code, since a failed call may leave it without a sequence.
    CF::OctetSequence_var read;
    const uint32_t code = file.read(read.out(), data.length(), results);
    if (code != 0) {
      LogErrorMessage(code, results);
      // A failed read says nothing about the written content, so OE0511 is charged and readWrite
      // stays untested.
      results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0511", CLogMsg::FAILED);
      result = code;
    } else {
      results << CLogMsg::INF
              << "Verify that the returned OctetSequence matches the written message.\n";
      // Lengths are compared first so that the index below is valid for both sequences. With 10
      // octets written and 8 read, the test fails here without looking at the content.
      if (read->length() != data.length()) {
        results << CLogMsg::ERR << "The number of octets read from the file does "
                << "not match the number written, unable to determine if the "
                << "file was opened for write access.\n"
                << "Expected to read " << data.length() << " octets, but received "
                << read->length() << " octets.\n";
        states.readWrite = CLogMsg::FAILED;
        result = Codes::kOpenNoWriteAccess;
      } else {
        // The result in the loop condition ends it at the first differing octet, so a bad file
        // logs one message rather than one for each octet.
        for (CORBA::ULong i = 0; i < data.length() && result == 0; ++i) {
          if (read[i] == data[i]) continue;
          results << CLogMsg::ERR << "Data returned from read() is not the "
                  << "same as data written out to the file.\n";
          states.readWrite = CLogMsg::FAILED;
          result = Codes::kOpenNoWriteAccess;
        }
      }
    }
  }
  if (result == 0) {
    // Set only now, when the write, the reopening and the comparison have all succeeded. The file
    // is still open read-only, which the next step needs.
    states.readWrite = CLogMsg::PASSED;
    results << CLogMsg::INF
            << "Attempt to write() to the read-only File using the generic test data.\n";
    const uint32_t written = file.write(data, results);
    results << CLogMsg::INF << "Verify the write() failed.\n";
    uint32_t check = 0;
    // Success here means that the write raised an IOException. If the FileSystem stopped
    // answering, OE0519 and OE0761 get no verdict and the write's status becomes the result.
    if (checkExpectedException(FileStatusTable::kIOException, written, check, results) ==
        Outcome::unanswered) {
      result = written;
    } else {
      results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0519", verdictOf(check == 0));
      if (check != 0) {
        results << CLogMsg::ERR << "Writing to a read-only file did not cause an exception.\n"
                << "This indicates that the open call's read-only flag is not used properly.\n";
        result = Codes::kOpenNoWriteAccess;
      }
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0761", verdictOf(check == 0));
    }
  }

  // Reported in one place with no return before it, so these five requirements get exactly one
  // verdict on every path. OE0555 and OE0513 share the readWrite state.
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0552", states.open);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0555", states.readWrite);
  results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0513", states.readWrite);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0556", states.notNil);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0737", states.atStart);

  // A braced list is evaluated from left to right, so the file is closed, then removed, then its
  // directory. All three calls run whatever the others return, and a clean-up code is returned
  // only if the test itself succeeded.
  const uint32_t cleanUp[] = {
      fileUtility.closeFile(fileSystem, file, openFlag, results, true),
      fileUtility.removeFile(fileSystem, fileName, fileFlag, results, true),
      fileUtility.removeDirectory(fileSystem, directory, directoryFlag, results, true)};
  for (const uint32_t code : cleanUp)
    if (result == 0) result = code;
  return result;
}

// A copy onto the same name must raise InvalidFileName. A copy that succeeds, or fails in another
// way while the FileSystem still answers, fails OE0735 and returns kCopyFailed. If it no longer
// answers, the copy's own status is returned with no verdict.
uint32_t FileSystemBase::VerifyCopyException(FileSystemInterface& fileSystem,
                                             const std::string& fileName, CResultsString& results) {
  const Traced traced("FileSystemBase::VerifyCopyException", results);
  results << CLogMsg::INF << "Copying file \"" << fileName << "\" over itself.\n";
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  const uint32_t copied = fileSystem.copy(fileName, fileName, errorNumber, message, results);
  uint32_t check = 0;
  const Outcome outcome = checkExpectedException(Codes::kInvalidFileName, copied, check, results);
  if (outcome == Outcome::unanswered) return copied;
  if (outcome == Outcome::raised) {
    results << CLogMsg::INF << "exception message '" << message << "'\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0735", CLogMsg::PASSED);
    return 0;
  }
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0735", CLogMsg::FAILED);
  return Codes::kCopyFailed;
}

// Checks in rising cost: size, number of octets read, then each octet. contentMatches is only ever
// set to false, so the caller must start it at true, and a failed open or close returns a code
// without changing it. OE0535 is reported here only on failure; a match leaves it unreported.
uint32_t FileSystemBase::compareSizeAndContent(FileSystemInterface& fileSystem,
                                               const std::string& fileName,
                                               const CF::OctetSequence& expected,
                                               bool& contentMatches, CResultsString& results) {
  const Traced traced("FileSystemBase::compareSizeAndContent", results);
  FileInterface file;
  bool openFlag = false;
  uint32_t result = fileUtility.openFile(fileSystem, file, fileName, true, openFlag, results, true);
  // Keeps the flag and the result in step: each failed size or read check sets both, which also
  // skips the remaining checks.
  const auto mismatch = [&](uint32_t failure) {
    contentMatches = false;
    result = failure;
  };
  if (result == 0) {
    results << CLogMsg::DBG << "Call sizeOf() on " << fileName << ".\n";
    CORBA::ULong size = 0;
    const uint32_t sized = file.sizeOf(size, results);
    results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0520", verdictOf(sized == 0));
    if (sized != 0) {
      LogErrorMessage(sized, results);
      results << CLogMsg::ERR
              << "Unable to verify file was correctly copied because sizeOf() failed.\n";
      mismatch(Codes::kCopyFailed);
    } else if (size != expected.length()) {
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0535", CLogMsg::FAILED);
      results << CLogMsg::ERR << "The copy destination file is not the size of the source file.\n"
              << CLogMsg::DBG << "Expected file size: " << expected.length()
              << ", actual file size: " << size << ".\n";
      mismatch(Codes::kCopyFailed);
    }
  }
  if (result == 0) {
    results << CLogMsg::DBG << "Passed file size verification.\n"
            << CLogMsg::INF << "Call read() on " << fileName << ".\n";
    CF::OctetSequence_var read;
    // The size was found equal to expected.length(), so this asks for the whole file in one read.
    const uint32_t code = file.read(read.out(), expected.length(), results);
    results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0511", verdictOf(code == 0));
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Unable to verify file was correctly copied because read() failed.\n";
      mismatch(Codes::kCopyFailed);
    } else if (read->length() != expected.length()) {
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0535", CLogMsg::FAILED);
      results << CLogMsg::ERR
              << "The number of octets returned from reading from the copied file does not "
                 "match the size of the file.\n"
              << "Expected to read " << expected.length() << " octets, but received "
              << read->length() << " octets.\n";
      mismatch(Codes::kCopyFailed);
    } else {
      // Stops at the first difference and gives its place: 65 in place of 66 at index 3 logs
      // "location 3 was 65 expected 66". The casts make octets print as numbers instead of
      // characters.
      for (CORBA::ULong i = 0; i < expected.length() && result == 0; ++i) {
        if (read[i] == expected[i]) continue;
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0535", CLogMsg::FAILED);
        results << CLogMsg::ERR
                << "File was not correctly copied, destination file contents does not match the "
                   "source file\n"
                << "Octet at zero-based location " << i << " was "
                << static_cast<unsigned int>(read[i]) << " expected "
                << static_cast<unsigned int>(expected[i]) << ".\n";
        mismatch(Codes::kCopyFailed);
      }
    }
  }
  const uint32_t closed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
  // A comparison failure takes precedence over a close failure, but the file is closed in both
  // cases.
  return result != 0 ? result : closed;
}

// Copies a file holding test data over an existing one to which nothing was written, so the copy
// has to replace both size and content. Missing directories are made first and stay in place
// afterwards; only the two files are removed at the end.
uint32_t FileSystemBase::VerifyFileSystemCopyUnidenticalfiles(
    FileSystemInterface& fileSystem, const std::string& sourceDirectory,
    const std::string& destinationDirectory, CResultsString& results) {
  const Traced traced("FileSystemBase::VerifyFileSystemCopyUnidenticalfiles", results);
  const std::string source = sourceDirectory + kUnidenticalFileName;
  const std::string destination = destinationDirectory + kUnidenticalFileName;
  FileInterface file;
  CF::OctetSequence data;
  bool openFlag = false, made = false;
  bool contentMatches = true;
  uint32_t result = 0;

  const auto makeIfMissing = [&](const std::string& directory, const char* line) {
    bool found = false;
    fileSystem.exists(directory, found, results);
    if (found) return uint32_t{0};
    results << CLogMsg::INF << line << directory << endl;
    return fileUtility.makeDirectory(fileSystem, directory, made, results, true);
  };
  // Closes each new file at once because a single file object serves both files and the later
  // opens.
  const auto createAndClose = [&](const std::string& name, const char* failure) {
    const uint32_t code =
        fileUtility.createFile(fileSystem, file, name, made, openFlag, results, true);
    if (code != 0) {
      results << CLogMsg::ERR << failure << name << endl;
      return code;
    }
    fileUtility.closeFile(fileSystem, file, openFlag, results, true);
    // The typed zero is needed: both returns of the lambda must deduce the same type, and a plain
    // 0 would be an int.
    return uint32_t{0};
  };

  result = makeIfMissing(sourceDirectory, "Source directory does not exist: ");
  if (result == 0)
    result = makeIfMissing(destinationDirectory, "Destination directory does not exist:  ");
  if (result == 0) result = createAndClose(source, "Failed to create source file:  ");
  if (result == 0) result = createAndClose(destination, "Failed to create destination file:  ");
  if (result == 0) {
    result = fileUtility.openFile(fileSystem, file, source, false, openFlag, results, true);
    if (result != 0)
      results << CLogMsg::ERR << "Failed to open the source file:  " << source << endl;
  }
  if (result == 0) {
    result = fileUtility.writeFile(file, data, results, true);
    if (result != 0)
      results << CLogMsg::ERR << "Failed to write data to the source file:  " << source << endl;
    // Closed whether or not the write succeeded, and before the copy reads the source by name.
    fileUtility.closeFile(fileSystem, file, openFlag, results, true);
  }
  if (result == 0) {
    const std::pair<std::string, const char*> files[] = {{source, "Source file:  "},
                                                         {destination, "Destination file:  "}};
    // Logs the sizes before the copy for information only. A failed open or sizeOf() does not
    // change the result; after a failed open the log shows size 0.
    for (const auto& [name, line] : files) {
      CORBA::ULong size = 0;
      if (fileUtility.openFile(fileSystem, file, name, false, openFlag, results, true) == 0)
        file.sizeOf(size, results);
      fileUtility.closeFile(fileSystem, file, openFlag, results, true);
      results << CLogMsg::INF << line << name << " with size:  " << size << endl;
    }
    const uint32_t copied = fileSystem.copy(source, destination, results);
    if (copied != 0) {
      results << CLogMsg::ERR << "Failed to copy (" << source << ") to (" << destination << ")"
              << endl;
      // A failed copy is charged to OE0734 only while the FileSystem still answers, but its status
      // is returned either way.
      if (answers(results))
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0734", CLogMsg::FAILED);
      result = copied;
    } else {
      // The destination is compared with the octets written to the source, not with the source
      // read again. OE0734 passes only if opening, comparing and closing all succeeded.
      result = compareSizeAndContent(fileSystem, destination, data, contentMatches, results);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0734", verdictOf(result == 0));
    }
  }

  // Reached after any failure above, so each file is looked up first and removed only if it is
  // there. The flag is set to true afresh for each name, so removal does not depend on which steps
  // ran. Failures here leave the result as it was.
  for (const std::string& name : {source, destination}) {
    bool found = false;
    bool remove = true;
    if (fileSystem.exists(name, found, results) == 0 && found)
      fileUtility.removeFile(fileSystem, name, remove, results, true);
  }
  return result;
}
