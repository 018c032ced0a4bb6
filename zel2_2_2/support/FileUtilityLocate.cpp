// Finding the FileSystem under test: the domain's FileManager's mount, or a device manager's
// fileSys, which may be a FileManager (then the mount under it) or a plain FileSystem.
#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "support/FileUtility.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// Closes both complaints about a missing mountPoint: the one made with no identifier, and the one
// made once a device manager's fileSys proves to be a FileManager.
const char* const kIdentifyOne =
    "Either a component containing a FileSystem must be identified, or a FileSystem mountPoint "
    "must be specified.\n";

// Only equality with kEmptyParam counts as left out; any other text is taken as given and is first
// tested by the lookup it is passed to.
bool given(const std::string& parameter) { return parameter != ZelUtils::kEmptyParam; }

// The last step wherever a bare reference was obtained; initializeInterface's code goes back
// unchanged, so a refusal there becomes the result of the whole search.
uint32_t useAsFileSystem(FileSystemInterface& fileSystem, CF::FileSystem_var reference,
                         CResultsString& results) {
  const uint32_t code = fileSystem.initializeInterface(std::move(reference), results);
  if (code == 0) results << CLogMsg::DBG << "FileSystem object found.\n";
  return code;
}

}  // namespace

// The identifier picks the route and the mountPoint matters only where a FileManager stands in
// between. With an identifier whose fileSys is a plain FileSystem, a mountPoint that was given is
// never looked at. 0 comes back only after fileSystem was set up by useAsFileSystem or by the
// FileManager's getFileSystem.
uint32_t FileUtility::locateFileSystem(FileSystemInterface& fileSystem,
                                       const std::string& identifier, const std::string& mountPoint,
                                       CResultsString& results) {
  DomainManagerInterface domainManager;
  if (domainManager.initializeInterface(results) != 0) {
    results << CLogMsg::INF << "The DomainManager interface class has not been initialized.\n";
    return DomainManagerStatusTable::kNotInitialized;
  }

  CF::FileSystem_var reference;
  if (!given(identifier)) {
    if (!given(mountPoint)) {
      results << CLogMsg::ERR
              << "No component identifier was specified, so the DomainManager's FileManager "
                 "would be used to locate the FileSystem, but no FileSystem mountPoint was "
                 "specified either.\n"
              << kIdentifyOne;
      return FileSystemStatusTable::kInvalidParameters;
    }
    results << CLogMsg::DBG << "Looking for DomainManager's FileSystem  using the mountPoint "
            << mountPoint << ".\n";
    const uint32_t code = domainManager.findFileSystem(
        mountPoint, reference, results, DomainManagerInterface::MountTableCheck::Whole);
    return code != 0 ? code : useAsFileSystem(fileSystem, std::move(reference), results);
  }

  results << CLogMsg::DBG << "Looking for DeviceManager with ID of " << identifier << ".\n";
  DeviceManagerInterface deviceManager;
  uint32_t code = domainManager.findDeviceManager(identifier, deviceManager, results);
  if (code != 0) return code;
  results << CLogMsg::DBG << "Getting the DeviceManager's FileSystem.\n";
  // Must stand before the fileSys call, since reportCall judges that call by what this watch saw.
  const CommunicationWatch watch;
  code = deviceManager.fileSys(reference, results);
  // Reported ahead of the return, so that a failed call is recorded against the requirement as
  // well as a good one.
  reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0469", code, watch, results);
  if (code != 0) return code;

  results << CLogMsg::DBG
          << "Determine if the fileSys attribute returned a FileManager or a FileSystem.\n";
  // _narrow gives a reference of its own and leaves the first one held, so both fallbacks below
  // can still hand that one on.
  CF::FileManager_var narrowed;
  try {
    // May have to ask the remote object for its type, and so can raise; nil is the ordinary answer
    // for an object that is no FileManager.
    narrowed = CF::FileManager::_narrow(reference.in());
  } catch (...) {
    results << CLogMsg::DBG
            << "Caught an exception, the DeviceManager's fileSys will be used as a FileSystem.\n";
    return useAsFileSystem(fileSystem, std::move(reference), results);
  }
  if (CORBA::is_nil(narrowed.in())) {
    results << CLogMsg::DBG
            << "The object does not narrow to a FileManager, will use it as a FileSystem.\n";
    return useAsFileSystem(fileSystem, std::move(reference), results);
  }

  FileManagerInterface fileManager;
  if ((code = fileManager.initializeInterface(narrowed.in(), results)) != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Unable to use the FileManager object properly.\n";
    return code;
  }
  results << CLogMsg::DBG << "The DeviceManager's fileSys attribute contains a FileManager.\n";
  // Asked only now, because a plain FileSystem has been used and returned above without needing a
  // mountPoint.
  if (!given(mountPoint)) {
    results << CLogMsg::ERR
            << "The DeviceManager returned a FileManager, this means a mountPoint is required to "
               "find the correct FileSystem to test.\n"
            << kIdentifyOne
            << "A valid mountPoint is needed to find the correct FileSystem for testing.\n";
    return FileSystemStatusTable::kInvalidParameters;
  }
  results << CLogMsg::DBG << "Locate the FileSystem in the FileManager.\n";
  // Fills the caller's fileSystem directly, so useAsFileSystem is not called on this path and the
  // success line is written here.
  if ((code = fileManager.getFileSystem(mountPoint, fileSystem, results)) != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Unable to locate the specified mountPoint under the identified component's "
               "FileManager.\n";
    return code;
  }
  results << CLogMsg::DBG << "FileSystem object found.\n";
  return 0;
}
