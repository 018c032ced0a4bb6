#pragma once
// The one table of fault names the radio knows, with the behaviour each breaks.
// simradio/README.md repeats it for operators. Add a row when a servant gains a
// `Faults::on("...")` check.
namespace simradio {

struct FaultInfo {
  const char* name;
  const char* behaviour;
};

inline constexpr FaultInfo kFaultTable[] = {
    // files
    {"fileNameBasename", "File::fileName answers only the base name, not the path given to create/open"},
    // log
    {"logIdsRestartOnClear", "clear_log restarts record ids, so ids are reused"},
    {"logUnknownIdNotZero", "retrieve with a currentId naming no record leaves currentId unchanged instead of 0"},
    {"logEmptyCurrentIdKept", "retrieve on an empty log leaves currentId unchanged instead of 0"},
    {"logHowManyNotUpdated", "retrieve returns howMany as passed, not the number of records returned"},
    {"logCurrentIdNotAdvanced", "retrieve returns the id of the last record returned, not of the one after it"},
    {"logIdFromTimeFutureZero", "get_record_id_from_time past the last record gives 0, not the next id"},
    {"logWrapNoEvict", "under WRAP a record that does not fit is dropped instead of evicting the oldest"},
    {"logWrapReportsFull", "log_full is reported under WRAP too"},
    {"logHaltNeverFull", "log_full is never reported, even under HALT"},
    {"logLockedStores", "a LOCKED log still stores records"},
    {"logLockedOnDuty", "off_duty stays false while LOCKED"},
    {"logDisabled", "the operational state is disabled"},
    {"logMaxSizeZeroRefused", "set_max_size(0) raises InvalidParam even on an empty log"},
    {"logMaxSizeAnyAccepted", "set_max_size accepts sizes below the current size or above the capacity"},
    {"logClearResetsMaxSize", "clear_log sets the maximum size back to its default"},
    {"logDestroyRefused", "destroy raises NO_PERMISSION"},
    {"logLevelFilterIgnored", "the radio's producers log levels their PRODUCER_LOG_LEVEL leaves out"},
    // naming
    {"namingDestroyNonEmpty", "destroy of a context that holds bindings succeeds instead of raising NotEmpty"},
    {"namingBindNewContextTwice", "bind_new_context on a bound name replaces it instead of raising AlreadyBound"},
    {"namingNewContextNil", "bind_new_context returns a nil context"},
    {"namingUnbindSystemException", "unbind raises NO_IMPLEMENT"},
    {"namingDestroyedRootUsable", "destroy of the root context returns but the context stays usable"},
    {"namingRootDestroyNotEmpty", "destroy of the empty root context raises NotEmpty"},
    // domain
    {"identifierNotDmdId", "DomainManager::identifier differs from the DMD's domainmanagerconfiguration id"},
    {"noObjectAddedEvent", "registrations push no DomainManagementObjectAdded event on ODM_Channel"},
    {"noObjectRemovedEvent", "unregistrations push no DomainManagementObjectRemoved event on ODM_Channel"},
    {"repeatDeviceAnnounced", "registering the same Device object again pushes another ObjectAdded event"},
    {"nilDeviceUnregisterAccepted", "unregisterDevice of a nil reference returns without InvalidObjectReference"},
    {"eventChannelDuplicateConnection", "registerWithEventChannel under a connected id connects again, no AlreadyConnected"},
};

}  // namespace simradio
