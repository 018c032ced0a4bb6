/*
 * Lists in code the properties of the waveform's components, one function for each kind of
 * component. Each entry pairs an id with the CORBA type its value travels as and three flags,
 * which small helpers fill in for the recurring combinations. Every call builds a fresh vector, so
 * a caller may change its copy freely.
 */
#include "waveform/ComponentProperties.h"

#include "CosLwLog.hh"
#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"

namespace simradio::waveform {

using namespace property;

namespace {

// The flags stand in the order readable, writable, status, as in PropertyStore::Definition. A
// status property can be queried but not configured.
PropertyDefinition status(const char* id, CORBA::TypeCode_ptr type) {
  return {id, type, true, false, true};
}
PropertyDefinition readWrite(const char* id, CORBA::TypeCode_ptr type) {
  return {id, type, true, true, false};
}
// A mode is writable and still counts as status. PropertyStore reaches the same three flags for a
// mode that its PRF declares read-only, because the override makes it configurable.
PropertyDefinition mode(const char* id) {
  return {id, PsuedoOperationMode::_tc_EPseudoOperationMode, true, true, true};
}

}  // namespace

// The entries with literal ids have no constant in PropertyIds.h. Between them they cover the
// simple types, one property for each, with the object reference typed as the general CORBA
// Object.
std::vector<PropertyDefinition> assemblyControllerProperties() {
  return {
      mode(kControllerMode),
      status(kConfigureCounter, CORBA::_tc_ulong),
      status(kQueryCounter, CORBA::_tc_ulong),
      status(kGetPortCounter, CORBA::_tc_ulong),
      status(kRunTestCounter, CORBA::_tc_ulong),
      status(kStartCounter, CORBA::_tc_ulong),
      status(kStopCounter, CORBA::_tc_ulong),
      status(kInitializeCounter, CORBA::_tc_ulong),
      status(kReleaseObjectCounter, CORBA::_tc_ulong),
      status(kDisconnectCounter, CORBA::_tc_ulong),
      status(kExceptionCounter, CORBA::_tc_ulong),
      status(kParameterCounter, CORBA::_tc_ulong),
      {kWriteOnly, CORBA::_tc_ulong, false, true, false},
      status(kControllerCreateState, CORBA::_tc_ulong),
      status(kControllerCreateString, CORBA::_tc_string),
      status(kControllerCreateRequirements, PseudoWaveform::_tc_ReqReportSeq),
      status(kControllerProcessId, CORBA::_tc_ulong),
      readWrite("PW_KIVO_BOOLEAN", CORBA::_tc_boolean),
      readWrite("PW_KIVO_DOUBLE", CORBA::_tc_double),
      readWrite("PW_KIVO_FLOAT", CORBA::_tc_float),
      readWrite("PW_KIVO_SHORT", CORBA::_tc_short),
      readWrite("PW_KIVO_LONG", CORBA::_tc_long),
      readWrite("PW_KIVO_OCTET", CORBA::_tc_octet),
      readWrite("PW_KIVO_ULONG", CORBA::_tc_ulong),
      readWrite("PW_KIVO_USHORT", CORBA::_tc_ushort),
      readWrite("PW_KIVO_STRING", CORBA::_tc_string),
      readWrite("PW_KIVO_CHAR", CORBA::_tc_char),
      readWrite("PW_KIVO_OBJREF", CORBA::_tc_Object),
      readWrite(kProducerLogLevel, CosLwLog::_tc_LogLevelSequence),
  };
}

// The unconnected ports are reported twice, as a count and as a string sequence, while the
// connected ones have a count only. The label is the one entry here that is configurable without
// being status.
std::vector<PropertyDefinition> resourceProperties() {
  return {
      mode(kResourceMode),
      status(kResourceCreateState, CORBA::_tc_ulong),
      status(kResourceCreateString, CORBA::_tc_string),
      status(kResourceCreateRequirements, PseudoWaveform::_tc_ReqReportSeq),
      status(kUnconnectedPortCounter, CORBA::_tc_ulong),
      status(kUnconnectedPortList, CF::_tc_StringSequence),
      status(kConnectedPortCounter, CORBA::_tc_ulong),
      readWrite(kResourceLabel, CORBA::_tc_string),
  };
}

// The create requirements are typed as ReqReportSeq, as propertyOverride types them; the two
// places have to agree on the type of an id they both name.
std::vector<PropertyDefinition> resourceFactoryProperties() {
  return {
      mode(kFactoryMode),
      status(kFactoryCreateString, CORBA::_tc_string),
      status(kFactoryCreateRequirements, PseudoWaveform::_tc_ReqReportSeq),
      status(kFactoryProcessId, CORBA::_tc_ulong),
  };
}

std::vector<PropertyDefinition> serviceNameComponentProperties() {
  return {status(kServiceName, CORBA::_tc_string)};
}

}  // namespace simradio::waveform
