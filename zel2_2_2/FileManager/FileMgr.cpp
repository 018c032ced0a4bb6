/*
 * Takes a test from its raw parameter string to a FileManager it can call. runOnIdentifier reads
 * the one identifier and passes it to the test's steps only when that worked; the steps then call
 * obtainFileManager, which fills the fileManager member they share. The identifier decides the
 * route: the domain's own FileManager, or a device manager's file system narrowed to one. Non-zero
 * codes stop the sequence and travel back as the result.
 */
#include "FileManager/FileMgr.h"

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = FileManagerStatusTable;

}  // namespace

// Runs for each test object built, so registerRows has to bear repeated calls.
FileMgr::FileMgr() { FileManagerStatusTable::family.registerRows(); }

FileMgr::~FileMgr() {
  // A test that ended before its lookup succeeded may have nothing to release.
  if (!fileManager.isInitialized()) return;
  // No caller's results exist here, so whatever uninitialize writes is dropped with this local.
  CResultsString results;
  fileManager.uninitialize(results);
}

uint32_t FileMgr::readIdentifier(char* params, std::string& identifier, const char* missingMessage,
                                 const char* extraMessage, CResultsString& results) {
  if (const uint32_t code = getStringParameter(identifier, params)) {
    results << CLogMsg::ERR << missingMessage;
    return code;
  }
  // One parameter has been consumed by now, so anything still left is one too many. The identifier
  // is already filled in that case, and callers must go by the code.
  if (checkParameterEnd(nullptr)) return 0;
  if (extraMessage)
    results << CLogMsg::ERR << extraMessage;
  else
    LogErrorMessage(kCoreTooManyParameters, results);
  return kCoreTooManyParameters;
}

uint32_t FileMgr::runOnIdentifier(char* params, const char* missing, const char* extra,
                                  const IdentifierSteps& steps, CResultsString& results,
                                  const char* traceName, const char* sourceFile) {
  if (traceName) ZelUtils::traceEntering(traceName, sourceFile, __LINE__, results);
  std::string identifier;
  uint32_t code = readIdentifier(params, identifier, missing, extra, results);
  // A bad parameter skips the steps, yet the exiting trace below is still written, so the traces
  // stay paired on both returning paths.
  if (code == 0) code = steps(identifier, results);
  if (traceName) ZelUtils::traceExiting(traceName, sourceFile, __LINE__, results);
  return code;
}

uint32_t FileMgr::getFileManager(const std::string& identifier, CResultsString& results) {
  // Needed for a device manager's identifier too, since findDeviceManager is asked through it.
  DomainManagerInterface domainManager;
  if (const uint32_t code = domainManager.initializeInterface(results)) {
    status = DomainManagerStatusTable::kNotInitialized;
    results << CLogMsg::INF << "The DomainManager interface class has not been initialized.\n";
    return code;
  }
  if (identifier == ZelUtils::kEmptyParam) {
    results << CLogMsg::DBG << "Looking for DomainManager's FileManager.\n";
    if (fileManager.initializeInterface(results) != 0) {
      results << CLogMsg::ERR << "Unable to use the DomainManager's FileManager for testing.\n";
      return Codes::kFileManagerNotFound;
    }
    results << CLogMsg::DBG << "FileManager object found and FileManagerInterface initialized\n";
    return 0;
  }

  results << CLogMsg::DBG << "Looking for DeviceManager with ID of " << identifier << ".\n";
  DeviceManagerInterface deviceManager;
  uint32_t code = domainManager.findDeviceManager(identifier, deviceManager, results);
  if (code != 0) return code;
  results << CLogMsg::DBG << "Getting the DeviceManager's FileSystem.\n";
  CF::FileSystem_var fileSys;
  const CommunicationWatch called;
  code = deviceManager.fileSys(fileSys, results);
  // Reported before the code is checked, so a failed fileSys call is reported under SCA469 as
  // well.
  FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "SCA469", code, called, results);
  if (code != 0) return code;

  results << CLogMsg::DBG
          << "Determine if the fileSystem attribute is a FileManager or a FileSystem.\n";
  // Stays false on three paths: a nil narrow, a failed initializeInterface and an exception. All
  // three end in kFileManagerNotFound.
  bool located = false;
  try {
    // _narrow gives nil for an object of another type, and it can throw because it may have to ask
    // the remote object for its type.
    CF::FileManager_var narrowed = CF::FileManager::_narrow(fileSys.in());
    if (CORBA::is_nil(narrowed.in()))
      results << CLogMsg::ERR
              << "The DeviceManager's FileSystem does not narrow to a FileManager.\n";
    else
      located = fileManager.initializeInterface(narrowed.in(), results) == 0;
  } catch (...) {
    results << CLogMsg::ERR
            << "Narrowing the DeviceManager's FileSystem to a FileManager threw an exception.\n";
  }
  if (!located) {
    results << CLogMsg::ERR << "The specified FileManager could not be located for testing.\n";
    return Codes::kFileManagerNotFound;
  }
  results << CLogMsg::DBG << "FileManager object found and FileManagerInterface initialized\n";
  return 0;
}

uint32_t FileMgr::obtainFileManager(const std::string& identifier, CResultsString& results) {
  results << CLogMsg::INF << "Obtain a valid FileManager "
          << "object reference for testing using the provided identifier / software profile. \n";
  return getFileManager(identifier, results);
}
