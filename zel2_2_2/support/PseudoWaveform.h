#pragma once
// The pseudo waveform as the station knows it: the application the Application tests drive and
// "ApplicationFactory create PseudoWaveform" creates. Its components run on the radio; the tests
// reach them only through the Core Framework, by these names, identifiers and property ids.
namespace pseudo_waveform {

inline constexpr const char* kApplicationName = "PseudoWaveform";
inline constexpr const char* kFactoryName = "PseudoWaveform 2.2.2";
// The SAD's softwareassembly id, which is also its factory's identifier.
inline constexpr const char* kFactoryId = "DCE:12345678-1000-1000-8000-00A0C9E780D8";
// The SAD on the station's file system, below its mount point (PseudoWaveformSetup::profile).
inline constexpr const char* kSadDirectory = "/Target2_2_2/PseudoWaveform/XML";
inline constexpr const char* kSadFile = "PseudoWaveform.sad.xml";

// Component instantiation ids.
inline constexpr const char* kAssemblyControllerId = "DCE:12345678-1001-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceFactoryId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";
// Implementation ids of their SPDs.
inline constexpr const char* kAssemblyControllerImplementation =
    "DCE:12345678-1101-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceImplementation = "DCE:12345678-1201-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceFactoryImplementation =
    "DCE:12345678-1301-1000-8000-00A0C9E780D8";
// The names under which the components bind themselves in the naming service.
inline constexpr const char* kAssemblyControllerName = "PseudoWaveformAssemblyController";
inline constexpr const char* kResourceFactoryName = "PseudoWaveformResourceFactory";

// The pseudo device that lends the Resource its capacity.
inline constexpr const char* kPseudoDeviceId = "DCE:12345678-0100-1000-8000-00A0C9E780D8";
inline constexpr const char* kPseudoDeviceCapacityId = "DCE:12345678-0120-1000-8000-00A0C9E780D8";
inline constexpr const char* kPseudoDeviceCounts = "PD_COUNTS";
inline constexpr const char* kPseudoDevicePortCounter = "PD_PW_PORT_COUNTER";
// What the waveform takes from the pseudo device while it runs.
inline constexpr unsigned long kAllocatedCounts = 255;

// The assembly controller's properties.
inline constexpr const char* kOperationMode = "ASSEMBLYCONTROLLER_OPERATION_MODE";
inline constexpr const char* kConfigureCounter = "ASSEMBLYCONTROLLER_CONFIGURE_COUNTER";
inline constexpr const char* kQueryCounter = "ASSEMBLYCONTROLLER_QUERY_COUNTER";
inline constexpr const char* kGetPortCounter = "ASSEMBLYCONTROLLER_GETPORT_COUNTER";
inline constexpr const char* kRunTestCounter = "ASSEMBLYCONTROLLER_RUNTEST_COUNTER";
inline constexpr const char* kStartCounter = "ASSEMBLYCONTROLLER_START_COUNTER";
inline constexpr const char* kStopCounter = "ASSEMBLYCONTROLLER_STOP_COUNTER";
inline constexpr const char* kInitializeCounter = "ASSEMBLYCONTROLLER_INITIALIZE_COUNTER";
inline constexpr const char* kReleaseObjectCounter = "ASSEMBLYCONTROLLER_RELEASEOBJECT_COUNTER";
inline constexpr const char* kExceptionCounter = "ASSEMBLYCONTROLLER_EXCEPTION_COUNTER";
inline constexpr const char* kParameterCounter = "ASSEMBLYCONTROLLER_PARAMETER_COUNTER";
inline constexpr const char* kWriteOnly = "ASSEMBLYCONTROLLER_WRITEONLY";
inline constexpr unsigned long kWriteOnlyAtCreate = 2048;
inline constexpr const char* kProcessIdProperty = "ASSEMBLYCONTROLLER_PROCESS_ID";
inline constexpr const char* kFactoryProcessIdProperty = "RESOURCEFACTORY_PROCESS_ID";
// The property no component of the waveform knows.
inline constexpr const char* kInvalidProperty = "PW_INVALID_PROPERTY";

// Ports: the one the SAD makes external, one a component offers that the SAD keeps internal, and
// the assembly controller's own.
inline constexpr const char* kKivoPort = "PW_KIVO_PORT";
inline constexpr const char* kXmlProvidesPort = "PW_XML_PROVIDES_PORT";
inline constexpr const char* kControllerResourcePort = "PW_ASSEMBLYCONTROLLER_RESOURCE_PORT";

// The station's runTest: test 1 with one input, answered with one result.
inline constexpr unsigned long kRunTestId = 1;
inline constexpr const char* kRunTestParam = "PW_RUNTEST_PARAM_VALUE";
inline constexpr unsigned long kRunTestParamValue = 0xF0000000UL;
inline constexpr const char* kRunTestReturn = "PW_RUNTEST_RETURN_VALUE";
inline constexpr unsigned long kRunTestReturnValue = 0xA0000000UL;

}  // namespace pseudo_waveform
