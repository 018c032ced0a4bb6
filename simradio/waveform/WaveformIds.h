#pragma once
// Identifiers of the pseudo waveform that the station's Application tests drive. They appear in the
// waveform's SAD, SPDs and PRFs as well: a change here needs the same change in the profiles.
namespace simradio::waveform {

inline constexpr const char* kSoftwareAssemblyId = "DCE:12345678-1000-1000-8000-00A0C9E780D8";
inline constexpr const char* kApplicationName = "PseudoWaveform";
inline constexpr const char* kFactoryName = "PseudoWaveform 2.2.2";

// Component instantiation ids, carried as "PW_COMPONENT_ID" in the shutdown reports.
inline constexpr const char* kAssemblyControllerId = "DCE:12345678-1001-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceFactoryId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";

// Implementation ids of the components' SPDs; the application factory launches by these.
inline constexpr const char* kAssemblyControllerImplementation =
    "DCE:12345678-1101-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceImplementation = "DCE:12345678-1201-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceFactoryImplementation =
    "DCE:12345678-1301-1000-8000-00A0C9E780D8";
inline constexpr const char* kServiceNameComponentImplementation =
    "DCE:12345678-2101-1000-8000-00A0C9E780D8";

// The ResourceWaveform: the radio's own waveform, whose components are plain Resources that log
// through a uses port. The radio installs it from its own file system and creates it on request.
inline constexpr const char* kResourceWaveformProfile =
    "/waveforms/ResourceWaveform/ResourceWaveform.sad.xml";
inline constexpr const char* kResourceWaveformName = "ResourceWaveform";
inline constexpr const char* kResourceWaveformComponentImplementation =
    "DCE:12345678-4101-1000-8000-00A0C9E780D8";
inline constexpr const char* kResourceWaveformLogPort = "RW_LOG_PORT";

// The pseudo device that lends the Resource its capacity.
inline constexpr const char* kPseudoDeviceId = "DCE:12345678-0100-1000-8000-00A0C9E780D8";

// Ports.
inline constexpr const char* kKivoPort = "PW_KIVO_PORT";
inline constexpr const char* kControllerResourcePort = "PW_ASSEMBLYCONTROLLER_RESOURCE_PORT";
inline constexpr const char* kXmlProvidesPort = "PW_XML_PROVIDES_PORT";
inline constexpr const char* kResourceControllerPort = "PW_ASSEMBLYCONTROLLER_PORT";
// The controller's own uses port, which the SAD connects to the controller's provides port, and
// the connections it holds at once, the application's own among them.
inline constexpr const char* kControllerUsesPort = "PW_ASSEMBLYCONTROLLER_USES_PORT";
inline constexpr unsigned long kControllerUsesPortCapacity = 3;
inline constexpr const char* kResourceStringPort = "PW_RESOURCE_STRING_PORT";
inline constexpr const char* kServicePort = "KIVO_SERVICE_PORT";

// The arguments of the station's runTest call (the controller's PRF declares the test).
inline constexpr unsigned long kRunTestId = 1;
inline constexpr const char* kRunTestParam = "PW_RUNTEST_PARAM_VALUE";
inline constexpr unsigned long kRunTestParamValue = 0xF0000000UL;

// Shutdown report properties.
inline constexpr const char* kComponentIdProperty = "PW_COMPONENT_ID";
inline constexpr const char* kShutdownStatusProperty = "PW_SHUTDOWN_STATUS_VALUE";
inline constexpr const char* kShutdownRequirementsProperty = "PW_SHUTDOWN_REQUIREMENTS";

inline constexpr const char* kInvalidConfigurationMessage = "PW InvalidConfiguration Exception";
inline constexpr const char* kReleaseErrorMessage = "PW ReleaseError Exception";

// Execute parameters every SCA component receives.
inline constexpr const char* kComponentIdentifierParam = "COMPONENT_IDENTIFIER";
inline constexpr const char* kNameBindingParam = "NAME_BINDING";
inline constexpr const char* kNamingContextParam = "NAMING_CONTEXT_IOR";

}  // namespace simradio::waveform
