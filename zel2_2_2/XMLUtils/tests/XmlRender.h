/*
 * Flattens property lists, string lists, implementation and connection records and CORBA anys into
 * plain strings that a test can compare whole. The render overloads each walk one container in its
 * own order, so order and duplicates show in the result. For anys there are two depths: anyText
 * reads strings alone, while propertyText recurses through nested properties and rows and ends in
 * typedText, which names the type of a single value. Separators inside values are not escaped, so
 * one value "a,b" reads the same as two values.
 */
#pragma once
// Short texts of the readers' outputs, so that a table row can state what it expects in one line.
#include <string>
#include <vector>

#include <CF.hh>

#include "XMLUtils/ImplementationElement.h"
#include "XMLUtils/SadConnectionRecord.h"

namespace xmltest {

// The text stays owned by the any; it is copied into the result here. Another type gives a marker
// instead of failing, so the mismatch shows up in the compared string.
inline std::string anyText(const CORBA::Any& any) {
  const char* text = nullptr;
  if (any >>= text) return text;
  return "<not a string>";
}

inline std::string render(const CF::Properties& properties) {
  std::string text;
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    text += "{" + std::string(properties[i].id.in()) + "," + anyText(properties[i].value) + "}";
  return text;
}

inline std::string render(CF::StringSequence_var& sequence) {
  std::string text;
  if (sequence.operator->() == nullptr) return "<none>";
  for (CORBA::ULong i = 0; i < sequence->length(); ++i)
    text += (i ? "," : "") + std::string(sequence[i].in());
  return text;
}

// No brackets here, so an empty list and a list of one empty string both give "".
inline std::string render(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
  return text;
}

inline std::string render(const std::vector<ImplementationElement>& implementations) {
  std::string text;
  for (const auto& i : implementations)
    text += "{" + i.id + "," + i.osName + "," + i.osVersion + "}";
  return text;
}

inline std::string render(const std::vector<SadConnectionRecord>& connections) {
  std::string text;
  for (const auto& c : connections)
    text += "{" + c.connectionId + "," + c.usesIdentifier + "," + c.providesIdentifier + "," +
            c.usesRefId + "," + c.providesRefId + "}";
  return text;
}

}  // namespace xmltest

#include <cstdio>

#include <PortTypes.hh>

#include "XMLUtils/SimpleElement.h"

namespace xmltest {

// "type:value" of an any holding one of the PRF types; "empty" for an any without a value.
inline std::string typedText(const CORBA::Any& any) {
  // type() hands over a reference that the _var releases. The kind picks the extraction below, so
  // each value is read as exactly the type the any holds.
  CORBA::TypeCode_var type = any.type();
  char number[64];
  switch (type->kind()) {
    case CORBA::tk_null:
    case CORBA::tk_void:
      return "empty";
    case CORBA::tk_boolean: {
      // Boolean, char and octet need the to_ wrappers, because CORBA's C++ mapping does not
      // promise distinct C++ types for them.
      CORBA::Boolean v = false;
      any >>= CORBA::Any::to_boolean(v);
      return std::string("boolean:") + (v ? "true" : "false");
    }
    case CORBA::tk_char: {
      CORBA::Char v = 0;
      any >>= CORBA::Any::to_char(v);
      return std::string("char:") + static_cast<char>(v);
    }
    case CORBA::tk_octet: {
      CORBA::Octet v = 0;
      any >>= CORBA::Any::to_octet(v);
      return "octet:" + std::to_string(v);
    }
    case CORBA::tk_short: {
      CORBA::Short v = 0;
      any >>= v;
      return "short:" + std::to_string(v);
    }
    case CORBA::tk_ushort: {
      CORBA::UShort v = 0;
      any >>= v;
      return "ushort:" + std::to_string(v);
    }
    case CORBA::tk_long: {
      CORBA::Long v = 0;
      any >>= v;
      return "long:" + std::to_string(v);
    }
    case CORBA::tk_ulong: {
      CORBA::ULong v = 0;
      any >>= v;
      return "ulong:" + std::to_string(v);
    }
    case CORBA::tk_float: {
      CORBA::Float v = 0;
      any >>= v;
      // %g keeps six significant digits: 1.0 gives "float:1" and 1234567 gives
      // "float:1.23457e+06", so smaller differences do not show.
      std::snprintf(number, sizeof(number), "float:%g", static_cast<double>(v));
      return number;
    }
    case CORBA::tk_double: {
      CORBA::Double v = 0;
      any >>= v;
      std::snprintf(number, sizeof(number), "double:%g", v);
      return number;
    }
    case CORBA::tk_string: {
      const char* v = nullptr;
      any >>= v;
      return std::string("string:") + v;
    }
    case CORBA::tk_objref: {
      CORBA::Object_var v;
      any >>= CORBA::Any::to_object(v.out());
      return CORBA::is_nil(v) ? "nil" : "objref";
    }
    // Kinds without a case show their number, as a struct does with "kind 15".
    default:
      return "kind " + std::to_string(static_cast<int>(type->kind()));
  }
}

inline std::string join(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
  return "[" + text + "]";
}

// id:type:name:mode:[values]:units:min:max:[kinds]:action, and "S" for a sequence.
inline std::string render(const SimpleElement& s) {
  // Empty fields keep their colons, so a field's position is fixed: ten fields, nine colons, then
  // ":S" for a sequence.
  return s.id + ":" + s.type + ":" + s.name + ":" + s.mode + ":" + join(s.values) + ":" + s.units +
         ":" + s.rangeMin + ":" + s.rangeMax + ":" + join(s.kindTypes) + ":" + s.actionType +
         (s.isSequence ? ":S" : "");
}

inline std::string ids(const std::vector<SimpleElement>& simples) {
  std::vector<std::string> names;
  for (const auto& s : simples) names.push_back(s.id);
  return join(names);
}

// An any of a property value, its type shown: "ushort:6", "ulong[1,2]", "{lat=double:1}",
// "[{...}, {...}]".
inline std::string propertyText(const CORBA::Any& any);

// Returns false and leaves text untouched when the any holds another sequence type, which lets the
// caller try one type after another.
template <typename Sequence, typename Element>
bool sequenceText(const CORBA::Any& any, const char* name, std::string& text) {
  const Sequence* sequence = nullptr;
  if (!(any >>= sequence)) return false;
  text = std::string(name) + "[";
  for (CORBA::ULong i = 0; i < sequence->length(); ++i) {
    CORBA::Any one;
    // The cast fixes the type put into the any. For ULongs 1 and 2, typedText gives "ulong:1" and
    // "ulong:2"; the part up to the colon is cut off, leaving "ulong[1,2]".
    one <<= static_cast<Element>((*sequence)[i]);
    const std::string element = typedText(one);
    text += (i ? "," : "") + element.substr(element.find(':') + 1);
  }
  text += "]";
  return true;
}

// Calls propertyText for each value, which calls back here for nested properties, so the depth
// follows the data.
inline std::string propertiesText(const CF::Properties& properties) {
  std::string text;
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    text += (i ? " " : "") + std::string(properties[i].id.in()) + "=" +
            propertyText(properties[i].value);
  return text;
}

inline std::string propertyText(const CORBA::Any& any) {
  const CF::Properties* properties = nullptr;
  if (any >>= properties) return "{" + propertiesText(*properties) + "}";
  const CORBA::AnySeq* rows = nullptr;
  // Each row is rendered by itself, so rows of differing types keep their own type names.
  if (any >>= rows) {
    std::string text = "[";
    for (CORBA::ULong i = 0; i < rows->length(); ++i)
      text += (i ? ", " : "") + propertyText((*rows)[i]);
    return text + "]";
  }
  std::string text;
  // The || chain stops at the first type that matches, with text already filled in by that call.
  if (sequenceText<PortTypes::UlongSequence, CORBA::ULong>(any, "ulong", text) ||
      sequenceText<PortTypes::ShortSequence, CORBA::Short>(any, "short", text) ||
      sequenceText<PortTypes::LongSequence, CORBA::Long>(any, "long", text) ||
      sequenceText<PortTypes::UshortSequence, CORBA::UShort>(any, "ushort", text) ||
      sequenceText<PortTypes::DoubleSequence, CORBA::Double>(any, "double", text) ||
      sequenceText<PortTypes::FloatSequence, CORBA::Float>(any, "float", text))
    return text;
  const CF::StringSequence* strings = nullptr;
  if (any >>= strings) {
    text = "string[";
    for (CORBA::ULong i = 0; i < strings->length(); ++i)
      text += (i ? "," : "") + std::string((*strings)[i].in());
    return text + "]";
  }
  // Comes last because typedText knows single values only and would reduce a sequence to its kind
  // number.
  return typedText(any);
}

}  // namespace xmltest
