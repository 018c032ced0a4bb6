#pragma once
// What the waveform's PRFs cannot say about a property. A PRF knows eleven simple types, so the
// operation modes travel as the EPseudoOperationMode enum though their PRF says ulong, the
// requirement reports as ReqReportSeq though it says string, and the log levels as the log
// service's level sequence; and the operation modes are declared read-only there, so that the
// station's generic property tests leave them alone, yet configure still takes them.
#include <string>

#include "CF.hh"

namespace simradio::waveform {

struct PropertyOverride {
  const char* id;
  CORBA::TypeCode_ptr type;  // the type the value travels as
  bool configurable;         // taken by configure though the PRF declares it read-only
};

// Nothing for a property whose PRF says all there is.
const PropertyOverride* propertyOverride(const std::string& id);

}  // namespace simradio::waveform
