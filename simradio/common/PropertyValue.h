#pragma once
// PRF values in anys: a PRF type name decides the any's type, and an any
// offered for a property must carry exactly that type (an unsigned long is not
// a long). Numbers in a PRF may be decimal, 0x-hexadecimal or negative.
#include <optional>
#include <string>
#include <vector>

#include <omniORB4/CORBA.h>

#include "common/PropertyFile.h"

namespace simradio {

class PropertyValue {
 public:
  // Nothing when the text does not fit the type (or the type is unknown).
  static std::optional<CORBA::Any> fromText(const std::string& type, const std::string& text);
  // A simplesequence: the PortTypes/CF sequence of the element type.
  static std::optional<CORBA::Any> sequenceFromText(const std::string& type,
                                                    const std::vector<std::string>& texts);
  static bool hasType(const std::string& type, const CORBA::Any& value);
  // Numbers as doubles for range checks; nothing for non-numeric values.
  static std::optional<double> number(const std::string& type, const CORBA::Any& value);
  // True when the value lies inside the definition's range (or it has none).
  static bool inRange(const PropertyDefinition& definition, const CORBA::Any& value);
  // The value a definition starts with: its PRF value, or nothing.
  static std::optional<CORBA::Any> initial(const PropertyDefinition& definition);
};

}  // namespace simradio
