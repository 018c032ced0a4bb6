#pragma once
// Names the station's device manager and event-service tests use for the
// radio-side pseudo components: identifiers, property ids, port names and the
// bits of the status words the components report.
#include <omniORB4/CORBA.h>

namespace simradio::pseudo {

inline constexpr const char* kDeviceManagerId = "DCE:12345678-3100-1000-8000-00A0C9E780D8";
inline constexpr const char* kNamingName = "PseudoDeviceManager";
inline constexpr const char* kDeviceId = "DCE:12345678-0100-1000-8000-00A0C9E780D8";
inline constexpr const char* kCompositeDeviceId = "DCE:12345678-0200-1000-8000-00A0C9E780D8";
inline constexpr const char* kCountsCapacityId = "DCE:12345678-0120-1000-8000-00A0C9E780D8";
inline constexpr const char* kServiceName = "PseudoService";

// Pseudo device manager configuration.
inline constexpr const char* kDomainManagerProperty = "PDM_DOMAINMANAGER";
inline constexpr const char* kFileSystemProperty = "PDM_FILESYSTEM";

// Pseudo device properties and port.
inline constexpr const char* kOperationMode = "PD_OPERATION_MODE";
inline constexpr const char* kStartupStatus = "PD_STARTUP_STATUS";
inline constexpr const char* kInitializeCounter = "PD_INITIALIZE_COUNTER";
inline constexpr const char* kConfigureCounter = "PD_CONFIGURE_COUNTER";
inline constexpr const char* kStartupStackSize = "PD_STARTUP_STACKSIZE";
inline constexpr const char* kStartupPriority = "PD_STARTUP_PRIORITY";
inline constexpr const char* kOrbThreadPriority = "PD_ORB_THREAD_PRIORITY";
inline constexpr const char* kReleaseObjectCounter = "PD_RELEASEOBJECT_COUNTER";
inline constexpr const char* kShutdownStatus = "PD_SHUTDOWN_STATUS";
inline constexpr const char* kCounts = "PD_COUNTS";
inline constexpr const char* kKivoChar = "PD_KIVO_CHAR";
inline constexpr const char* kPortCounter = "PD_PW_PORT_COUNTER";
inline constexpr const char* kRunTestReturnValue = "PD_RUNTEST_RETURN_VALUE";
inline constexpr const char* kPort = "PD_KIVO_PORT";
inline constexpr const char* kDeviceComponentId = "PD_COMPONENT_ID";
inline constexpr const char* kCompositeComponentId = "PCD_COMPONENT_ID";
// Execparams of the pseudo devices' PRF: one the DCD gives a value of its
// own, one that keeps the PRF's value.
inline constexpr const char* kExecParamOverridden = "PD_EXECPARAM_TEST";
inline constexpr const char* kExecParamDefault = "PD_EXECPARAM_DEFAULT";
// The values those two must arrive with: the DCD's, and the PRF's.
inline constexpr const char* kExecParamOverriddenValue = "3";
inline constexpr const char* kExecParamDefaultValue = "2";

// Pseudo service.
inline constexpr const char* kServiceStartupStatus = "PS_STARTUP_STATUS";

// Event-channel tests run by the pseudo device.
inline constexpr CORBA::ULong kIdmPushTest = 4;
inline constexpr CORBA::ULong kDisconnectObjectNotExistTest = 6;
inline constexpr CORBA::ULong kPushDisconnectedTest = 7;

// PD_STARTUP_STATUS: a set bit is good news.
namespace startup {
inline constexpr CORBA::ULong kManagerReceived = 0x1;
inline constexpr CORBA::ULong kManagerNarrowed = 0x100;
inline constexpr CORBA::ULong kProfileReceived = 0x2;
inline constexpr CORBA::ULong kProfileNamesSpd = 0x200;
inline constexpr CORBA::ULong kIdReceived = 0x4;
inline constexpr CORBA::ULong kIdMatches = 0x400;
inline constexpr CORBA::ULong kLabelReceived = 0x8;
inline constexpr CORBA::ULong kLabelMatches = 0x800;
inline constexpr CORBA::ULong kCompositeReceived = 0x10;
inline constexpr CORBA::ULong kCompositeNarrowed = 0x1000;
inline constexpr CORBA::ULong kExecParamReceived = 0x20;
inline constexpr CORBA::ULong kExecParamOverriddenValue = 0x8000;
inline constexpr CORBA::ULong kExecParamDefaultValue = 0x2000;
}  // namespace startup

// PS_STARTUP_STATUS.
namespace service {
inline constexpr CORBA::ULong kManagerReceived = 0x1;
inline constexpr CORBA::ULong kManagerValid = 0x10;
inline constexpr CORBA::ULong kNameReceived = 0x2;
inline constexpr CORBA::ULong kNameMatches = 0x20;
}  // namespace service

// PD_SHUTDOWN_STATUS.
namespace shutdown {
inline constexpr CORBA::ULong kDevice = 0x1;
inline constexpr CORBA::ULong kShuttingDown = 0x4;
inline constexpr CORBA::ULong kIdle = 0x8;
inline constexpr CORBA::ULong kLocked = 0x10;
inline constexpr CORBA::ULong kUnregistered = 0x20;
inline constexpr CORBA::ULong kStringMessage = 0x40;
inline constexpr CORBA::ULong kCompositeDevice = 0x100;
inline constexpr CORBA::ULong kRemovedFromAggregate = 0x200;
}  // namespace shutdown

}  // namespace simradio::pseudo
