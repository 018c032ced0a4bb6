/*
 * Gives the property ids shared by the waveform's sources one spelling each, grouped by the kind
 * of component that has them. Ids are compared as whole strings, case included, so a constant must
 * match the id in the PRF exactly; one that differs simply finds no definition. Being inline, each
 * constant is a single object however many sources include it.
 */
#pragma once
// Ids of the waveform components' properties that the components themselves read or fill. Their
// definitions (type, mode, starting value) are the components' PRFs.
namespace simradio::waveform {

namespace property {
// The operation modes, this one and the two further down, have entries in propertyOverride that
// change their type to an enum and let configure take them. A new mode id needs an entry there
// too.
inline constexpr const char* kControllerMode = "ASSEMBLYCONTROLLER_OPERATION_MODE";
// The counters are typed ulong, the type that PropertyStore::increment and PropertyStore::ulong
// work on.
inline constexpr const char* kConfigureCounter = "ASSEMBLYCONTROLLER_CONFIGURE_COUNTER";
inline constexpr const char* kQueryCounter = "ASSEMBLYCONTROLLER_QUERY_COUNTER";
inline constexpr const char* kGetPortCounter = "ASSEMBLYCONTROLLER_GETPORT_COUNTER";
inline constexpr const char* kRunTestCounter = "ASSEMBLYCONTROLLER_RUNTEST_COUNTER";
inline constexpr const char* kStartCounter = "ASSEMBLYCONTROLLER_START_COUNTER";
inline constexpr const char* kStopCounter = "ASSEMBLYCONTROLLER_STOP_COUNTER";
inline constexpr const char* kInitializeCounter = "ASSEMBLYCONTROLLER_INITIALIZE_COUNTER";
inline constexpr const char* kReleaseObjectCounter = "ASSEMBLYCONTROLLER_RELEASEOBJECT_COUNTER";
inline constexpr const char* kDisconnectCounter = "ASSEMBLYCONTROLLER_DISCONNECT_COUNTER";
inline constexpr const char* kExceptionCounter = "ASSEMBLYCONTROLLER_EXCEPTION_COUNTER";
inline constexpr const char* kParameterCounter = "ASSEMBLYCONTROLLER_PARAMETER_COUNTER";
// Defined in assemblyControllerProperties as writable but not readable. A PropertyStore leaves
// such a property out of a full query and refuses it with UnknownProperties when it is asked for
// by id.
inline constexpr const char* kWriteOnly = "ASSEMBLYCONTROLLER_WRITEONLY";
inline constexpr const char* kControllerCreateState = "ASSEMBLYCONTROLLER_CREATE_STATE";
inline constexpr const char* kControllerCreateString = "ASSEMBLYCONTROLLER_CREATE_STRING";
// The three create requirements ids travel as a ReqReportSeq through propertyOverride, so the
// store starts without a value for them.
inline constexpr const char* kControllerCreateRequirements =
    "ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS";
inline constexpr const char* kControllerProcessId = "ASSEMBLYCONTROLLER_PROCESS_ID";
// Travels as the log service's level sequence, but unlike the modes its override grants no write
// access: the PRF decides that.
inline constexpr const char* kProducerLogLevel = "PRODUCER_LOG_LEVEL";

inline constexpr const char* kResourceMode = "PW_OPERATION_MODE";
inline constexpr const char* kResourceCreateState = "PW_CREATE_STATE";
inline constexpr const char* kResourceCreateString = "PW_CREATE_STRING";
inline constexpr const char* kResourceCreateRequirements = "PW_CREATE_REQUIREMENTS";
inline constexpr const char* kUnconnectedPortCounter = "PW_UNCONNECTED_PORT_COUNTER";
// A string sequence, while the two port counters beside it are single numbers.
inline constexpr const char* kUnconnectedPortList = "PW_UNCONNECTED_PORT_LIST";
inline constexpr const char* kConnectedPortCounter = "PW_CONNECTED_PORT_COUNTER";
inline constexpr const char* kResourceLabel = "PW_RESOURCE_LABEL";

inline constexpr const char* kFactoryMode = "RESOURCEFACTORY_OPERATION_MODE";
inline constexpr const char* kFactoryCreateString = "RESOURCEFACTORY_CREATE_STRING";
inline constexpr const char* kFactoryCreateRequirements = "RESOURCEFACTORY_CREATE_REQUIREMENTS";
inline constexpr const char* kFactoryProcessId = "RESOURCEFACTORY_PROCESS_ID";

// The only property that serviceNameComponentProperties lists; it is read-only there.
inline constexpr const char* kServiceName = "KIVO_SERVICE_NAME";
}  // namespace property

}  // namespace simradio::waveform
