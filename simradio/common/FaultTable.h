#pragma once
// The one table of fault names the radio knows, with the behaviour each breaks.
// simradio/README.md repeats it for operators. Add a row when a servant gains a
// `Faults::on("...")` check.
namespace simradio {

// The part of the radio a fault belongs to. A fault breaks one behaviour of its own part and
// leaves every other part as it was.
enum class FaultGroup {
  Files,
  Log,
  Naming,
  Domain,
  Events,
  Devices,
  Waveform,
  Applications,
  Pseudo
};

inline const char* groupName(FaultGroup group) {
  switch (group) {
    case FaultGroup::Files:
      return "Files";
    case FaultGroup::Log:
      return "Log";
    case FaultGroup::Naming:
      return "Naming";
    case FaultGroup::Domain:
      return "Domain";
    case FaultGroup::Events:
      return "Events";
    case FaultGroup::Devices:
      return "Devices";
    case FaultGroup::Waveform:
      return "Waveform";
    case FaultGroup::Applications:
      return "Applications";
    case FaultGroup::Pseudo:
      return "Pseudo";
  }
  return "";
}

struct FaultInfo {
  const char* name;
  FaultGroup group;
  const char* behaviour;
};

inline constexpr FaultInfo kFaultTable[] = {
    // files
    {"fileNameBasename", FaultGroup::Files,
     "File::fileName answers only the base name, not the path given to create/open"},
    {"pointerNonZeroOnOpen", FaultGroup::Files,
     "FileSystem::open answers a File whose filePointer is 1, not 0"},
    {"pointerNoAdvance", FaultGroup::Files,
     "File::read and File::write leave filePointer where it was"},
    {"writeAppends", FaultGroup::Files,
     "File::write writes at the end of the file, not at filePointer"},
    {"writeReadOnlyAllowed", FaultGroup::Files, "File::write succeeds on a File opened read-only"},
    {"ioErrnoNotSet", FaultGroup::Files, "File::IOException carries errorNumber CF_NOTSET"},
    {"ioEmptyMsg", FaultGroup::Files, "File::IOException carries an empty msg"},
    {"pointerMovesOnFailedWrite", FaultGroup::Files,
     "a refused File::write still moves filePointer"},
    {"readIgnoresPointer", FaultGroup::Files,
     "File::read reads from the start of the file, not from filePointer"},
    {"readShort", FaultGroup::Files, "File::read returns one octet fewer than it could"},
    {"eofNonEmpty", FaultGroup::Files,
     "File::read at the end of the file returns one octet, not an empty sequence"},
    {"seekPastEndAllowed", FaultGroup::Files,
     "File::setFilePointer accepts a position past the end of the file"},
    {"sizeOfAfterRemoveWorks", FaultGroup::Files,
     "File::sizeOf of a removed open file answers its size, not FileException CF_ENOENT"},
    {"sizeOfAfterRemoveObjectNotExist", FaultGroup::Files,
     "File::sizeOf of a removed open file raises OBJECT_NOT_EXIST, not FileException"},
    {"closedFileStillUsable", FaultGroup::Files, "File::close leaves the File object active"},
    {"removeOpenFileRefused", FaultGroup::Files,
     "FileSystem::remove of an open file raises FileException CF_EBUSY"},
    {"acceptChar", FaultGroup::Files, "file systems accept the blank in names"},
    {"acceptNonAbsolute", FaultGroup::Files,
     "file systems take names without a leading '/' (and \".\" components) as absolute"},
    {"rejectValidChar", FaultGroup::Files, "file systems refuse '-' in names"},
    {"nameLimit39", FaultGroup::Files,
     "file systems refuse name components longer than 39 characters"},
    {"pathLimit423", FaultGroup::Files, "file systems refuse paths longer than 423 characters"},
    {"invalidNameErrnoNotSet", FaultGroup::Files,
     "a file system's InvalidFileName carries errorNumber CF_NOTSET"},
    {"createExistingAllowed", FaultGroup::Files,
     "FileSystem::create of an existing file empties and opens it"},
    {"createReturnsNil", FaultGroup::Files,
     "FileSystem::create makes the file and returns a nil File"},
    {"openMissingCreates", FaultGroup::Files,
     "FileSystem::open of a missing file creates it (and its directories)"},
    {"openReturnsNil", FaultGroup::Files, "FileSystem::open returns a nil File"},
    {"existsAlwaysTrue", FaultGroup::Files, "FileSystem::exists answers true for every valid name"},
    {"existsAlwaysFalse", FaultGroup::Files,
     "FileSystem::exists answers false for every valid name"},
    {"mkdirNoParents", FaultGroup::Files,
     "FileSystem::mkdir makes only the last level; a missing parent is FileException CF_ENOENT"},
    {"mkdirExistingAllowed", FaultGroup::Files,
     "FileSystem::mkdir of an existing directory succeeds"},
    {"rmdirNonEmptyAllowed", FaultGroup::Files,
     "FileSystem::rmdir removes a directory with everything in it"},
    {"rmdirMissingSucceeds", FaultGroup::Files,
     "FileSystem::rmdir of a missing directory succeeds"},
    {"copyTruncates", FaultGroup::Files, "FileSystem::copy leaves out the last octet"},
    {"copyOverSelfAllowed", FaultGroup::Files, "FileSystem::copy of a name onto itself succeeds"},
    {"copyMissingSourceOk", FaultGroup::Files,
     "FileSystem::copy of a missing source succeeds and does nothing"},
    {"copyNoOverwrite", FaultGroup::Files,
     "FileSystem::copy onto an existing file raises FileException CF_EEXIST"},
    {"listNoMatchRaises", FaultGroup::Files,
     "FileSystem::list with no match raises FileException CF_ENOENT, not an empty sequence"},
    {"sizeZero", FaultGroup::Files, "FileSystem::query answers SIZE 0"},
    {"availZero", FaultGroup::Files, "FileSystem::query answers AVAILABLE_SPACE 0"},
    {"availableSpaceStatic", FaultGroup::Files,
     "FileSystem::query answers AVAILABLE_SPACE as if nothing were stored"},
    {"unknownPropertyIgnored", FaultGroup::Files,
     "FileSystem::query drops an unknown id instead of raising UnknownFileSystemProperties"},
    {"wrongInvalidProps", FaultGroup::Files,
     "query's UnknownFileSystemProperties names \"INVALID_PROPERTY\", not the unknown id"},
    {"valueNotULongLong", FaultGroup::Files,
     "query answers SIZE and AVAILABLE_SPACE as unsigned long, not unsigned long long"},
    {"nilFsAccepted", FaultGroup::Files, "FileManager::mount accepts a nil file system"},
    {"duplicateMountAllowed", FaultGroup::Files,
     "FileManager::mount at an existing mount point adds a second mount"},
    {"mountInvalidNameAccepted", FaultGroup::Files,
     "FileManager::mount accepts any mount point name"},
    {"mountErrnoNotSet", FaultGroup::Files,
     "FileManager::mount's InvalidFileName carries errorNumber CF_NOTSET"},
    {"unmountUnknownSilently", FaultGroup::Files,
     "FileManager::unmount of an unknown mount point returns without NonExistentMount"},
    {"unmountNoop", FaultGroup::Files, "FileManager::unmount returns but keeps the mount"},
    {"forwardWithMountName", FaultGroup::Files,
     "the FileManager hands paths on with the mount point left in"},
    {"prefixWithoutBoundary", FaultGroup::Files,
     "the FileManager takes a mount point as owning every path that starts with it, '/' "
     "boundary or not: \"/data\" owns \"/database/x\""},
    {"shortestPrefix", FaultGroup::Files,
     "the FileManager routes to the shortest mount point that owns the path"},
    {"swallowFsException", FaultGroup::Files,
     "the FileManager swallows a mounted file system's FileException"},
    {"mapToOtherException", FaultGroup::Files,
     "the FileManager turns a mounted file system's FileException into InvalidFileName"},
    {"errnoNotForwarded", FaultGroup::Files,
     "the FileManager passes a FileException on with errorNumber CF_NOTSET"},
    {"mixedNameHandling", FaultGroup::Files,
     "the FileManager refuses only some invalid characters itself and hands the others on"},
    {"dropInvalidName", FaultGroup::Files,
     "the FileManager ignores a call with an invalid name instead of raising InvalidFileName"},
    {"rootListEmpty", FaultGroup::Files, "FileManager::list at the root answers an empty sequence"},
    {"sizeNotSummed", FaultGroup::Files,
     "FileManager::query answers the first mount's SIZE, not the sum"},
    {"availOffOver1MiB", FaultGroup::Files,
     "FileManager::query answers AVAILABLE_SPACE 2 MiB above the sum"},
    {"wrongCount", FaultGroup::Files,
     "FileManager::query answers both SIZE and AVAILABLE_SPACE whatever was asked"},
    {"unknownNotRaised", FaultGroup::Files,
     "FileManager::query drops an unknown id instead of raising UnknownFileSystemProperties"},
    // log
    {"logIdsRestartOnClear", FaultGroup::Log, "clear_log restarts record ids, so ids are reused"},
    {"logUnknownIdNotZero", FaultGroup::Log,
     "retrieve with a currentId naming no record leaves currentId unchanged instead of 0"},
    {"logEmptyCurrentIdKept", FaultGroup::Log,
     "retrieve on an empty log leaves currentId unchanged instead of 0"},
    {"logHowManyNotUpdated", FaultGroup::Log,
     "retrieve returns howMany as passed, not the number of records returned"},
    {"logCurrentIdNotAdvanced", FaultGroup::Log,
     "retrieve returns the id of the last record returned, not of the one after it"},
    {"logIdFromTimeFutureZero", FaultGroup::Log,
     "get_record_id_from_time past the last record gives 0, not the next id"},
    {"logWrapNoEvict", FaultGroup::Log,
     "under WRAP a record that does not fit is dropped instead of evicting the oldest"},
    {"logWrapReportsFull", FaultGroup::Log, "log_full is reported under WRAP too"},
    {"logHaltNeverFull", FaultGroup::Log, "log_full is never reported, even under HALT"},
    {"logLockedStores", FaultGroup::Log, "a LOCKED log still stores records"},
    {"logLockedOnDuty", FaultGroup::Log, "off_duty stays false while LOCKED"},
    {"logDisabled", FaultGroup::Log, "the operational state is disabled"},
    {"logMaxSizeZeroRefused", FaultGroup::Log,
     "set_max_size(0) raises InvalidParam even on an empty log"},
    {"logMaxSizeAnyAccepted", FaultGroup::Log,
     "set_max_size accepts sizes below the current size or above the capacity"},
    {"logClearResetsMaxSize", FaultGroup::Log,
     "clear_log sets the maximum size back to its default"},
    {"logDestroyRefused", FaultGroup::Log, "destroy raises NO_PERMISSION"},
    {"logLevelFilterIgnored", FaultGroup::Log,
     "the radio's producers log levels their PRODUCER_LOG_LEVEL leaves out"},
    // SCA log
    {"scaLogLevelNotMapped", FaultGroup::Log,
     "the SCA LogService face passes CosLwLog level numbers through unshifted, so FAILURE_ALARM "
     "reads as DEGRADED_ALARM"},
    // naming
    {"namingDestroyNonEmpty", FaultGroup::Naming,
     "destroy of a context that holds bindings succeeds instead of raising NotEmpty"},
    {"namingBindNewContextTwice", FaultGroup::Naming,
     "bind_new_context on a bound name replaces it instead of raising AlreadyBound"},
    {"namingNewContextNil", FaultGroup::Naming, "bind_new_context returns a nil context"},
    {"namingUnbindSystemException", FaultGroup::Naming, "unbind raises NO_IMPLEMENT"},
    {"namingDestroyedRootUsable", FaultGroup::Naming,
     "destroy of the root context returns but the context stays usable"},
    {"namingRootDestroyNotEmpty", FaultGroup::Naming,
     "destroy of the empty root context raises NotEmpty"},
    // domain
    {"identifierNotDmdId", FaultGroup::Domain,
     "DomainManager::identifier differs from the DMD's domainmanagerconfiguration id"},
    {"noObjectAddedEvent", FaultGroup::Domain,
     "registrations push no DomainManagementObjectAdded event on ODM_Channel"},
    {"noObjectRemovedEvent", FaultGroup::Domain,
     "unregistrations push no DomainManagementObjectRemoved event on ODM_Channel"},
    {"repeatDeviceAnnounced", FaultGroup::Domain,
     "registering the same Device object again pushes another ObjectAdded event"},
    {"nilDeviceUnregisterAccepted", FaultGroup::Domain,
     "unregisterDevice of a nil reference returns without InvalidObjectReference"},
    {"eventChannelDuplicateConnection", FaultGroup::Domain,
     "registerWithEventChannel under a connected id connects again, no AlreadyConnected"},
    {"deviceProfileUnchecked", FaultGroup::Domain,
     "registerDevice takes a Device whose SPD, SCD, PRF or DTD is missing or invalid, or that "
     "declares no allocation property"},
    {"deviceManagerProfileUnchecked", FaultGroup::Domain,
     "registerDeviceManager takes a DeviceManager whose DCD is missing, invalid or names a missing "
     "file"},
    {"dcdConnectionsLeftOnUnregister", FaultGroup::Domain,
     "unregistering a Device or DeviceManager leaves the connections of its DCD made: no "
     "disconnectPort, the channel proxies stay connected"},
    {"dcdChannelNotCreated", FaultGroup::Domain,
     "registerDeviceManager does not create an event channel its DCD names that the domain lacks; "
     "the connections to it stay unmade"},
    {"dcdSupplierPortNotConnected", FaultGroup::Domain,
     "registerDeviceManager leaves unmade the DCD connections from a component's uses port to an "
     "event channel (the component cannot supply the channel)"},
    {"dcdConsumerPortNotConnected", FaultGroup::Domain,
     "registerDeviceManager leaves unmade the DCD connections from an event channel to a "
     "component's provides port (the component receives nothing from the channel)"},
    {"sameIdDeviceManagerAdded", FaultGroup::Domain,
     "registerDeviceManager of a second live DeviceManager under a registered identifier adds it "
     "to deviceManagers"},
    {"sameIdRefusedSilently", FaultGroup::Domain,
     "(allowed) registerDeviceManager refuses a second live DeviceManager under a registered "
     "identifier by returning, without RegisterError"},
    {"unregisteredManagerListed", FaultGroup::Domain,
     "unregisterDeviceManager undoes the registration but leaves the DeviceManager in "
     "deviceManagers"},
    {"unregisteredManagerMountKept", FaultGroup::Domain,
     "unregisterDeviceManager leaves the DeviceManager's file system mounted in the FileManager"},
    {"dmNoAdministrativeEventRecords", FaultGroup::Domain,
     "the DomainManager writes no ADMINISTRATIVE_EVENT log records"},
    {"dmNoFailureAlarmRecords", FaultGroup::Domain,
     "the DomainManager writes no FAILURE_ALARM log records"},
    // events
    {"proxyAliveAfterDisconnect", FaultGroup::Events,
     "an event channel's push proxy stays up after its disconnect: a second disconnect and a push "
     "return quietly instead of OBJECT_NOT_EXIST"},
    {"channelAltersEvents", FaultGroup::Events,
     "an event channel hands every pushed event on as a string, not as the event pushed"},
    // devices
    {"deviceNoStateEvent", FaultGroup::Devices,
     "devices push no StateChangeEvent on IDM_Channel when their adminState changes"},
    {"deviceLockSkipsShuttingDown", FaultGroup::Devices,
     "locking an UNLOCKED device goes straight to LOCKED, without SHUTTING_DOWN"},
    {"deviceShuttingDownAccepted", FaultGroup::Devices,
     "a device takes a command to SHUTTING_DOWN instead of ignoring it"},
    {"deviceInvalidCapacityAccepted", FaultGroup::Devices,
     "allocateCapacity and deallocateCapacity answer unknown or wrong-typed capacities without "
     "InvalidCapacity (allocateCapacity grants nothing, deallocateCapacity gives nothing back)"},
    {"deviceUnloadBeyondLoads", FaultGroup::Devices,
     "unload of a file that is not loaded returns without InvalidFileName"},
    {"deviceManagerFileSysNil", FaultGroup::Devices,
     "DeviceManager::fileSys answers a nil file system"},
    {"componentQueryAllOmitsOne", FaultGroup::Devices,
     "a device's or device manager's query with no ids leaves out its last PRF property"},
    {"componentULongAsLong", FaultGroup::Devices,
     "a device's or device manager's query answers its configure ulong values as long"},
    {"componentUnknownAnswered", FaultGroup::Devices,
     "a device's or device manager's query answers an unknown id without UnknownProperties"},
    {"componentInvalidConfigureAccepted", FaultGroup::Devices,
     "a device's or device manager's configure ignores what it cannot take instead of raising"},
    {"componentPartialAsInvalid", FaultGroup::Devices,
     "a device's or device manager's configure with valid and invalid properties raises "
     "InvalidConfiguration, not PartialConfiguration"},
    {"componentLogLevelsOneMore", FaultGroup::Devices,
     "a device's or device manager's query answers PRODUCER_LOG_LEVEL with one level more than "
     "it holds"},
    // waveform
    {"pwCountsStatusReads", FaultGroup::Waveform,
     "the assembly controller counts queries that only read its counters and status"},
    {"pwParameterNotCounted", FaultGroup::Waveform,
     "ASSEMBLYCONTROLLER_PARAMETER_COUNTER stays put for the station's exact getPort and runTest "
     "arguments"},
    {"pwStartErrorNumberNotSet", FaultGroup::Waveform,
     "PSEUDO_START_ERROR's StartError carries CF_NOTSET, not CF_EXDEV"},
    {"pwReleaseErrorNoMessage", FaultGroup::Waveform,
     "PSEUDO_RELEASE_ERROR's ReleaseError carries no message"},
    {"pwDoubleAnsweredAsFloat", FaultGroup::Waveform,
     "the assembly controller answers PW_KIVO_DOUBLE as a float"},
    {"pwPartialAsInvalid", FaultGroup::Waveform,
     "configure with valid and invalid properties raises InvalidConfiguration, not "
     "PartialConfiguration"},
    {"pwResourceConnectionUnseen", FaultGroup::Waveform,
     "the assembly controller's creation report marks OE0173 and OE0174 FAILED"},
    {"pwResourceReportLost", FaultGroup::Waveform, "the Resource's shutdown report is never sent"},
    {"pwSecondShutdownAccepted", FaultGroup::Waveform,
     "a second ResourceFactory::shutdown returns instead of raising ShutdownFailure"},
    {"pwOccupiedPortReplaced", FaultGroup::Waveform,
     "connectPort under a connection id in use replaces it instead of raising OccupiedPort"},
    {"pwCreateResourceNil", FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory::createResource returns a nil Resource"},
    {"serviceNameAlwaysEmpty", FaultGroup::Waveform,
     "the service-name component answers \"\" for KIVO_SERVICE_NAME while connected"},
    // applications
    {"installDtdIgnored", FaultGroup::Applications,
     "installApplication does not check profiles against their DTDs, so a profile with an "
     "undeclared element installs"},
    {"installNonAbsoluteIgnored", FaultGroup::Applications,
     "installApplication of a profile name that is no absolute path returns without installing "
     "anything, instead of raising InvalidFileName"},
    {"installCodeFileUnchecked", FaultGroup::Applications,
     "installApplication installs an application whose implementation's code file is missing"},
    {"installMissingDtdAsInvalidProfile", FaultGroup::Applications,
     "installApplication refuses a profile whose DTD is missing with InvalidProfile, not "
     "InvalidFileName"},
    {"invalidProfileAsInstallationError", FaultGroup::Applications,
     "installApplication refuses an invalid profile with ApplicationInstallationError, not "
     "InvalidProfile"},
    {"reinstallIgnored", FaultGroup::Applications,
     "installApplication of an installed application's SAD returns without "
     "ApplicationAlreadyInstalled (nothing more is installed)"},
    {"reinstallInstallationError", FaultGroup::Applications,
     "installApplication of an installed application's SAD raises ApplicationInstallationError, "
     "not ApplicationAlreadyInstalled"},
    {"uninstallRaisesAfterRemoving", FaultGroup::Applications,
     "uninstallApplication uninstalls the application and then raises "
     "ApplicationUninstallationError"},
    {"uninstalledFactoryListed", FaultGroup::Applications,
     "uninstallApplication leaves the application's factory in applicationFactories"},
    {"factoryIdentifierNotSadId", FaultGroup::Applications,
     "an ApplicationFactory's identifier is not the softwareassembly id of its SAD"},
    {"appInitializeForwarded", FaultGroup::Applications,
     "Application::initialize is passed on to the assembly controller"},
    {"appInternalPortServed", FaultGroup::Applications,
     "Application::getPort serves a port the SAD does not make external, from the assembly "
     "controller"},
    {"appCapacityKept", FaultGroup::Applications,
     "releasing an application gives the capacities it allocated on devices not back"},
    {"appStaysActive", FaultGroup::Applications,
     "a released Application object stays active and answers its attributes"},
    {"appCreateReturnsNil", FaultGroup::Applications,
     "ApplicationFactory::create returns a nil Application and creates none"},
    {"appNamingContextsEmpty", FaultGroup::Applications,
     "Application::componentNamingContexts answers an empty sequence"},
    {"appStartNotForwarded", FaultGroup::Applications,
     "Application::start returns without passing the call on to the assembly controller"},
    {"appStartErrorSwallowed", FaultGroup::Applications,
     "Application::start returns normally when the assembly controller raises StartError"},
    // pseudo components
    {"pdmRegisterNothing", FaultGroup::Pseudo,
     "registerPseudoDeviceManager returns without registering the pseudo device manager with the "
     "domain"},
    {"pdmNoExecParams", FaultGroup::Pseudo,
     "the pseudo device manager starts its devices without the execparam properties of their "
     "instantiations"},
    {"pdmWrongServiceName", FaultGroup::Pseudo,
     "the pseudo device manager hands the PseudoService a SERVICE_NAME other than its usage name"},
    {"pdUnregisterAtOnce", FaultGroup::Pseudo,
     "a released pseudo device unregisters at once instead of holding its unregistration back"},
    {"pdReleaseNotCounted", FaultGroup::Pseudo,
     "PD_RELEASEOBJECT_COUNTER does not rise on releaseObject"},
    {"pdDeallocateIgnored", FaultGroup::Pseudo,
     "the PseudoDevice's deallocateCapacity returns without giving the counts back"},
    {"pdPortConnectionNotCounted", FaultGroup::Pseudo,
     "PD_PW_PORT_COUNTER does not rise on a connection to PD_KIVO_PORT"},
};

}  // namespace simradio
