/*
 * Carries out the steps that file tests are built from: finding the FileSystem under test, making,
 * opening, writing, closing and removing, and asking exists() what is there. Each step returns 0
 * on success; on failure it usually logs the code it received and returns one that names the step.
 * Flags held by the caller link the steps: making or opening sets a flag, and closing or removing
 * does nothing unless it is set and clears it only on success. Clean-up can therefore follow a
 * failure at any point. The FileSystem must be located before the other steps can use it.
 */
#include "File/FileUtility.h"

#include "Core.h"
#include "DeviceManager/DeviceManagerInterface.h"
#include "DomainManager/DomainManagerInterface.h"
#include "File/FileInterface.h"
#include "File/FileStatusTable.h"
#include "FileManager/FileManagerInterface.h"
#include "FileSystem/FileSystemInterface.h"
#include "FileSystem/FileSystemStatusTable.h"
#include "Utils/ExceptionLadder.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = FileSystemStatusTable;

// Only whether status is 0 counts, so callers may pass the code of a call or one chosen on the
// spot, as openFile does for a nil File. It must be called before a failing step returns, or the
// failure goes unrecorded.
void reportSecondary(CResultsString& results, bool report, const char* requirement,
                     uint32_t status) {
  if (report)
    results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, requirement,
                      status == 0 ? CLogMsg::PASSED : CLogMsg::FAILED);
}

// A parameter counts as left out when it equals ZelUtils::kEmptyParam; locateFileSystem chooses
// its way of searching by this test.
bool given(const std::string& parameter) { return parameter != ZelUtils::kEmptyParam; }

// The pointer of a File the radio just handed out. A File that no longer answers is no verdict:
// its ladder code comes back instead.
uint32_t readFilePointer(CF::File_ptr file, CORBA::ULong& pointer, CResultsString& results) {
  // Reading the attribute is a remote call and may raise. The pointer is then left as it was, so
  // callers must look at the returned code before using it.
  try {
    pointer = file->filePointer();
    return 0;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
}

// A File handed out by an open the test refuses is closed again, so that the radio does not keep
// it open; a failure to close is only logged.
void closeRefused(CF::File_ptr file, CResultsString& results) {
  // openFile also comes here after a failed open, when there may be no File at all, and a nil
  // reference cannot be called.
  if (CORBA::is_nil(file)) return;
  results << CLogMsg::DBG << "Closing the File the refused open() handed out.\n";
  try {
    file->close();
  } catch (...) {
    // The code is dropped on purpose: the caller already returns the reason for which it refused
    // the File.
    ExceptionLadder::handleCurrentException(results);
  }
}

}  // namespace

// What exists() must answer for one of the four verify steps, and what it writes.
struct FileUtility::Presence {
  bool expected;
  const char* stepLine;     // INF, before the name
  const char* callFailed;   // ERR, before the name
  const char* wrongAnswer;  // ERR, before the name
  const char* wrongEnding;  // after the name
  // Returned only when exists() answered and the answer was wrong; a call that failed gives
  // kExistsFailed instead.
  uint32_t wrongCode;
};

// The steps return codes of both families, so both are registered before any step can run.
FileUtility::FileUtility() {
  FileSystemStatusTable::family.registerRows();
  FileStatusTable::family.registerRows();
}

// Every failure of locateFileSystem comes back as kFileSystemNotFound, and the precise cause is
// only in the log. With neither identifier nor mountPoint given, for example, kInvalidParameters
// is logged but kFileSystemNotFound is returned.
uint32_t FileUtility::getFileSystem(FileSystemInterface& fileSystem, const std::string& identifier,
                                    const std::string& mountPoint, CResultsString& results) {
  results << CLogMsg::INF
          << "Obtain a valid FileSystem object reference for testing using the provided "
             "identifier and mountPoint.\n";
  const uint32_t code = locateFileSystem(fileSystem, identifier, mountPoint, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << "Failed to get the FileSystem object reference.\n";
  return Codes::kFileSystemNotFound;
}

// There are three ways to the FileSystem. Without an identifier, the DomainManager looks it up by
// mountPoint. With one, the fileSys of that DeviceManager is used directly if it is a plain
// FileSystem, and mountPoint is then ignored; if it is a FileManager, mountPoint selects the
// FileSystem inside it.
uint32_t FileUtility::locateFileSystem(FileSystemInterface& fileSystem,
                                       const std::string& identifier, const std::string& mountPoint,
                                       CResultsString& results) {
  const char* const eitherOne =
      "Either a component containing a FileSystem must be identified, or a FileSystem mountPoint "
      "must be specified.\n";
  DomainManagerInterface domainManager;
  // Both ways of searching start from the DomainManager, so nothing can be located without it.
  if (const uint32_t code = domainManager.initializeInterface(results)) {
    results << CLogMsg::INF << "The DomainManager interface class has not been initialized.\n";
    return code;
  }
  if (!given(identifier)) {
    if (!given(mountPoint)) {
      results << CLogMsg::ERR
              << "No component identifier was specified, so the DomainManager's FileManager would "
                 "be used to locate the FileSystem, but no FileSystem mountPoint was specified "
                 "either.\n"
              << eitherOne;
      return Codes::kInvalidParameters;
    }
    results << CLogMsg::DBG << "Looking for DomainManager's FileSystem  using the mountPoint "
            << mountPoint << ".\n";
    CF::FileSystem_var found;
    uint32_t code = domainManager.findFileSystem(mountPoint, found, results);
    // The found reference is used only if the lookup succeeded; code then holds the first failure
    // of the two calls, or 0.
    if (code == 0) code = fileSystem.initializeInterface(found, results);
    if (code == 0) results << CLogMsg::DBG << "FileSystem object found.\n";
    return code;
  }

  results << CLogMsg::DBG << "Looking for DeviceManager with ID of " << identifier << ".\n";
  DeviceManagerInterface deviceManager;
  if (const uint32_t code = domainManager.findDeviceManager(identifier, deviceManager, results))
    return code;
  results << CLogMsg::DBG << "Getting the DeviceManager's FileSystem.\n";
  CF::FileSystem_var fileSys;
  const uint32_t read = deviceManager.fileSys(fileSys, results);
  // This step has no report switch: OE0469 is recorded whenever the attribute is read, pass or
  // fail.
  reportSecondary(results, true, "OE0469", read);
  if (read != 0) return read;

  results << CLogMsg::DBG
          << "Determine if the fileSys attribute returned a FileManager or a FileSystem.\n";
  CF::FileManager_var asFileManager;
  try {
    // A FileManager is itself a FileSystem in the CF interfaces, so the attribute's type does not
    // tell which one was returned. _narrow gives nil when the object is not a FileManager.
    asFileManager = CF::FileManager::_narrow(fileSys.in());
    if (CORBA::is_nil(asFileManager.in()))
      results << CLogMsg::DBG
              << "The object does not narrow to a FileManager, will use it as a FileSystem.\n";
  } catch (...) {
    // An exception leaves asFileManager nil, so a failed narrow takes the same path as an object
    // that is no FileManager.
    results << CLogMsg::DBG
            << "Caught an exception, the DeviceManager's fileSys will be used as a FileSystem.\n";
  }
  if (CORBA::is_nil(asFileManager.in())) {
    const uint32_t code = fileSystem.initializeInterface(fileSys, results);
    if (code == 0) results << CLogMsg::DBG << "FileSystem object found.\n";
    return code;
  }

  FileManagerInterface fileManager;
  if (const uint32_t code = fileManager.initializeInterface(asFileManager.in(), results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Unable to use the FileManager object properly.\n";
    return code;
  }
  results << CLogMsg::DBG << "The DeviceManager's fileSys attribute contains a FileManager.\n";
  // A FileManager can hold several mounted FileSystems, so here an identifier alone is not enough.
  if (!given(mountPoint)) {
    results << CLogMsg::ERR
            << "The DeviceManager returned a FileManager, this means a mountPoint is required to "
               "find the correct FileSystem to test.\n"
            << eitherOne
            << "A valid mountPoint is needed to find the correct FileSystem for testing.\n";
    return Codes::kInvalidParameters;
  }
  results << CLogMsg::DBG << "Locate the FileSystem in the FileManager.\n";
  if (const uint32_t code = fileManager.getFileSystem(mountPoint, fileSystem, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Unable to locate the specified mountPoint under the identified component's "
               "FileManager.\n";
    return code;
  }
  results << CLogMsg::DBG << "FileSystem object found.\n";
  return 0;
}

void FileUtility::fillTestData(CF::OctetSequence& data) {
  data.length(kTestDataLength);
  // Each octet holds the low eight bits of its index: index 5 gives 5, 255 gives 255, and 256
  // would start again at 0. Because the value depends on the position, data that comes back
  // shifted does not match.
  for (CORBA::ULong i = 0; i < kTestDataLength; ++i) data[i] = static_cast<CORBA::Octet>(i);
}

uint32_t FileUtility::makeDirectory(FileSystemInterface& fileSystem,
                                    const std::string& directoryName, bool& directoryFlag,
                                    CResultsString& results, bool report) {
  results << CLogMsg::INF << "Call mkdir() to create a directory using the directory '"
          << directoryName << "'.\n";
  const uint32_t code = fileSystem.mkdir(directoryName, results);
  reportSecondary(results, report, "OE0560", code);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to make a directory.\n";
    return Codes::kMkdirFailed;
  }
  // Set only after mkdir succeeded, so removeDirectory does not try to remove a directory this
  // step failed to make.
  directoryFlag = true;
  return 0;
}

// The caller owns fileReference and can go on using the raw File after this returns; the other
// overload is for callers that need only the FileInterface.
uint32_t FileUtility::createFile(FileSystemInterface& fileSystem, FileInterface& file,
                                 const std::string& fileName, CF::File_var& fileReference,
                                 bool& fileFlag, bool& openFlag, CResultsString& results,
                                 bool report) {
  const uint32_t code = fileSystem.create(fileReference, fileName, results);
  reportSecondary(results, report, "OE0547", code);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Kivo failed to create the file using the filename of = " << fileName
            << ".\n";
    return Codes::kCreateFailed;
  }
  results << CLogMsg::INF << "\n\nKivo successfully created a file called = \n"
          << fileName << " \n\n";
  if (!report) {
    results << CLogMsg::INF << "Verify that the returned File object is not NIL.\n";
    if (CORBA::is_nil(fileReference.in())) {
      results << CLogMsg::ERR << "Failed to return a valid File object reference.\n";
      return Codes::kCreateReturnedNoFile;
    }
  }
  // The file exists and is open on the radio from here on, even if wrapping it fails below.
  // Setting both flags first lets the caller's clean-up know of it in that case too.
  fileFlag = true;
  openFlag = true;
  // _duplicate gives the interface a reference of its own, since the caller's _var releases the
  // one it holds.
  if (const uint32_t initialized =
          file.initializeInterface(CF::File::_duplicate(fileReference.in()), results)) {
    LogErrorMessage(initialized, results);
    results << CLogMsg::ERR << "Failed to initialize the File interface.\n";
    return Codes::kFileInterfaceFailed;
  }
  return 0;
}

uint32_t FileUtility::createFile(FileSystemInterface& fileSystem, FileInterface& file,
                                 const std::string& fileName, bool& fileFlag, bool& openFlag,
                                 CResultsString& results, bool report) {
  CF::File_var reference;
  return createFile(fileSystem, file, fileName, reference, fileFlag, openFlag, results, report);
}

// A File is accepted only if the call succeeded, the reference is not nil and its pointer is at 0.
// Until then openFlag stays as the caller had it.
uint32_t FileUtility::openFile(FileSystemInterface& fileSystem, FileInterface& file,
                               const std::string& fileName, const bool& readOnly, bool& openFlag,
                               CResultsString& results, bool report, uint32_t* callStatus) {
  results << CLogMsg::INF << "Call open() fileName \"" << fileName << "\" with read_Only set to "
          << (readOnly ? "true" : "false") << ".\n";
  CF::File_var reference;
  const uint32_t code = fileSystem.open(reference, fileName, readOnly, results);
  // Gives the caller the code of the open() call itself, which kOpenFailed replaces in the return
  // value. It is set on success as well, and a null callStatus means the caller does not want it.
  if (callStatus) *callStatus = code;
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Unable to open file \"" << fileName << "\".\n";
  }
  reportSecondary(results, report, "OE0552", code);
  if (code != 0) {
    closeRefused(reference.in(), results);
    return Codes::kOpenFailed;
  }

  results << CLogMsg::INF << "Verify that the returned File object is not NIL.\n";
  const bool nil = CORBA::is_nil(reference.in());
  if (nil) results << CLogMsg::ERR << "Failed to return a valid File object reference.\n";
  reportSecondary(results, report, "OE0556", nil ? Codes::kOpenReturnedNoFile : 0);
  // This must return before the pointer is read, because that read is a call on the File.
  if (nil) return Codes::kOpenReturnedNoFile;

  results << CLogMsg::INF << "Check that the File pointer is set to beginning of file.\n";
  CORBA::ULong pointer = 0;
  if (const uint32_t unread = readFilePointer(reference.in(), pointer, results)) return unread;
  results << CLogMsg::DBG << "File pointer is " << pointer << "." << endl;
  // A first reading of 0 is followed by a second, whose value replaces it. Readings of 0 and 0
  // pass, 0 and then 4 fail, and a first reading of 4 fails without a second.
  if (pointer != 0) {
    results << CLogMsg::ERR << "File pointer is *not* set to beginning of file." << endl;
  } else if (const uint32_t unread = readFilePointer(reference.in(), pointer, results)) {
    return unread;
  } else if (pointer != 0) {
    results << CLogMsg::ERR << "File pointer is *not* set to beginning of file." << endl;
  }
  reportSecondary(results, report, "OE0737", pointer != 0 ? Codes::kFilePointerNotZero : 0);
  if (pointer != 0) {
    // openFlag has not been set, so a later closeFile would skip this File; it has to be closed
    // here.
    closeRefused(reference.in(), results);
    return Codes::kFilePointerNotZero;
  }

  // Set before the wrapping, as in createFile, because the File is open on the radio whether or
  // not the interface accepts it.
  openFlag = true;
  results << CLogMsg::INF << "Initializing the interface.\n";
  // The local _var releases its reference on return, so the interface is given a duplicate.
  if (file.initializeInterface(CF::File::_duplicate(reference.in()), results) != 0) {
    results << CLogMsg::ERR << "Failed to initialize the File interface.\n";
    return Codes::kFileInterfaceFailed;
  }
  return 0;
}

uint32_t FileUtility::writeFile(FileInterface& file, CF::OctetSequence& data,
                                CResultsString& results, bool report) {
  // Whatever data held is replaced, so after the call the caller has the very octets that were
  // sent, to compare with or to take the length from.
  fillTestData(data);
  const uint32_t code = file.write(data, results);
  reportSecondary(results, report, "OE0516", code);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << "Failed call to write().\n";
  // Codes names the FileSystem family in this file, so the write and close steps name
  // FileStatusTable in full.
  return FileStatusTable::kWriteFailed;
}

// The FileSystem parameter is not used. A File that is not open gives 0 without a call, so 0 alone
// does not show that close() was made.
uint32_t FileUtility::closeFile(FileSystemInterface&, FileInterface& file, bool& openFlag,
                                CResultsString& results, bool report) {
  if (!openFlag) return 0;
  results << CLogMsg::INF << "Call close() on the File.\n";
  const uint32_t code = file.close(results);
  reportSecondary(results, report, "OE0523", code);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed call to close().\n";
    return FileStatusTable::kCloseLeftFileUsable;
  }
  // Cleared only on success: after a failed close the flag stays set, and a later call tries
  // again.
  openFlag = false;
  return 0;
}

// OE0538 is judged on whether exists() could be called, not on its answer. If it answers false for
// a file that should be there, OE0538 passes and the step still fails with the wrongCode of the
// presence.
uint32_t FileUtility::verifyPresence(FileSystemInterface& fileSystem, const std::string& name,
                                     const Presence& presence, CResultsString& results,
                                     bool report) {
  results << CLogMsg::INF << presence.stepLine << name << "'.\n";
  bool answer = false;
  const uint32_t code = fileSystem.exists(name, answer, results);
  reportSecondary(results, report, "OE0538", code);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << presence.callFailed << name << "'.\n";
    return Codes::kExistsFailed;
  }
  if (answer == presence.expected) return 0;
  results << CLogMsg::ERR << presence.wrongAnswer << name << presence.wrongEnding;
  return presence.wrongCode;
}

uint32_t FileUtility::verifyFileExists(FileSystemInterface& fileSystem, const std::string& fileName,
                                       CResultsString& results, bool report) {
  // The values are matched to Presence's fields by position, so a change in the order of its
  // fields must be made in all four tables.
  static const Presence presence = {
      true,
      "Verify that the File was created by calling exists() on the the fileName '",
      "Call to exists() failed with the fileName '",
      "File '",
      "' does not exist.\n",
      Codes::kFileForTestMissing};
  return verifyPresence(fileSystem, fileName, presence, results, report);
}

uint32_t FileUtility::verifyFileRemoved(FileSystemInterface& fileSystem,
                                        const std::string& fileName, CResultsString& results,
                                        bool report) {
  // Here the wanted answer is false: a file that is still there gives kFileForTestRemains.
  static const Presence presence = {
      false,
      "Verify that the File was removed by calling exists() on the the fileName '",
      "Call to exists() failed with the fileName '",
      "File '",
      "' currently exists.\n",
      Codes::kFileForTestRemains};
  return verifyPresence(fileSystem, fileName, presence, results, report);
}

uint32_t FileUtility::verifyDirectoryExists(FileSystemInterface& fileSystem,
                                            const std::string& directoryName,
                                            CResultsString& results, bool report) {
  // The question is the same exists() as for a file; only the texts and the code differ.
  static const Presence presence = {
      true,
      "Verify that the directory was created by calling exists() on the directoryName '",
      "Call to exists() failed with the directoryName '",
      "Directory '",
      "' does not exist.\n",
      Codes::kDirectoryForTestMissing};
  return verifyPresence(fileSystem, directoryName, presence, results, report);
}

uint32_t FileUtility::verifyDirectoryRemoved(FileSystemInterface& fileSystem,
                                             const std::string& directoryName,
                                             CResultsString& results, bool report) {
  static const Presence presence = {
      false,
      "Verify that the directory was removed by calling exists() on the the directoryName '",
      "Call to exists() failed with the directoryName '",
      "Directory '",
      "' currently exists.\n",
      Codes::kDirectoryForTestRemains};
  return verifyPresence(fileSystem, directoryName, presence, results, report);
}

uint32_t FileUtility::removeFile(FileSystemInterface& fileSystem, const std::string& fileName,
                                 bool& fileFlag, CResultsString& results, bool report) {
  // A file that was never made, or is already removed, counts as success, so clean-up may call
  // this without checking first.
  if (!fileFlag) return 0;
  results << CLogMsg::INF << "Remove the File by calling remove() on the fileName '" << fileName
          << "'.\n";
  const uint32_t code = fileSystem.remove(fileName, results);
  reportSecondary(results, report, "OE0532", code);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed call to remove() using fileName '" << fileName << "'.\n";
    return Codes::kRemoveFailed;
  }
  // Left set when remove() fails, so that a later clean-up still knows of the file.
  fileFlag = false;
  return 0;
}

// Files made in the directory have to be removed first, since rmdir() is meant for an empty
// directory.
uint32_t FileUtility::removeDirectory(FileSystemInterface& fileSystem,
                                      const std::string& directoryName, bool& directoryFlag,
                                      CResultsString& results, bool report) {
  if (!directoryFlag) return 0;
  results << CLogMsg::INF << "Remove the directory by calling rmdir() on the directoryName "
          << directoryName << ".\n";
  const uint32_t code = fileSystem.rmdir(directoryName, results);
  reportSecondary(results, report, "OE0564", code);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed call to rmdir().\n";
    return Codes::kRmdirFailed;
  }
  // A second call after this returns 0 without asking the radio to remove the directory again.
  directoryFlag = false;
  return 0;
}
