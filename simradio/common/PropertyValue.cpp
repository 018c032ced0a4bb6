/*
 * Converts PRF text to typed anys and checks anys against a PRF type and range. Text passes
 * through integer() or real(), then a limit check for the integer types, before it is inserted as
 * the CORBA type; anything that doesn't fit comes back as nothing instead of an exception. In the
 * other direction hasType guards number(), which feeds inRange. The methods keep no state, so they
 * can be called in any order.
 */
#include "common/PropertyValue.h"

#include <cerrno>
#include <cstdlib>

#include "CF.hh"
#include "PortTypes.hh"

namespace simradio {

namespace {

// The whole text must be a number: "12a" stops at 'a' and is refused. Base 0 reads "0x1F" as 31
// and "010" as octal 8. strtoll reports overflow only through errno, so errno is cleared first.
std::optional<long long> integer(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return v;
}

std::optional<double> real(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (*end != '\0') return std::nullopt;
  return v;
}

bool within(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

}  // namespace

std::optional<CORBA::Any> PropertyValue::fromText(const std::string& type,
                                                  const std::string& text) {
  CORBA::Any any;
  if (type == "string") {
    any <<= text.c_str();
  } else if (type == "boolean") {
    if (text != "true" && text != "false") return std::nullopt;
    // The CORBA mapping doesn't require boolean, char and octet to be distinct C++ types, so the
    // from_ wrappers tell the any which one is meant.
    any <<= CORBA::Any::from_boolean(text == "true");
  } else if (type == "char") {
    if (text.size() != 1) return std::nullopt;
    any <<= CORBA::Any::from_char(text[0]);
  } else if (type == "double" || type == "float") {
    auto v = real(text);
    if (!v) return std::nullopt;
    if (type == "double")
      any <<= static_cast<CORBA::Double>(*v);
    else
      any <<= static_cast<CORBA::Float>(*v);
  } else {
    auto v = integer(text);
    if (!v) return std::nullopt;
    // A value outside its type's limits falls through to the last else, just as an unknown type
    // does: "256" as octet gives nothing, as ushort it gives 256.
    if (type == "octet" && within(*v, 0, 255))
      any <<= CORBA::Any::from_octet(static_cast<CORBA::Octet>(*v));
    else if (type == "short" && within(*v, -32768, 32767))
      any <<= static_cast<CORBA::Short>(*v);
    else if (type == "ushort" && within(*v, 0, 65535))
      any <<= static_cast<CORBA::UShort>(*v);
    else if (type == "long" && within(*v, -2147483648LL, 2147483647LL))
      any <<= static_cast<CORBA::Long>(*v);
    else if (type == "ulong" && within(*v, 0, 4294967295LL))
      any <<= static_cast<CORBA::ULong>(*v);
    else
      return std::nullopt;
  }
  return any;
}

std::optional<CORBA::Any> PropertyValue::sequenceFromText(const std::string& type,
                                                          const std::vector<std::string>& texts) {
  CORBA::Any any;
  // Only string, ushort and ulong have a sequence here; other element types give nothing, even for
  // an empty list. An empty list of these three gives an empty sequence.
  const auto n = static_cast<CORBA::ULong>(texts.size());
  if (type == "string") {
    CF::StringSequence s;
    s.length(n);
    for (CORBA::ULong i = 0; i < n; ++i) s[i] = texts[i].c_str();
    any <<= s;
    return any;
  }
  if (type == "ushort") {
    PortTypes::UshortSequence s;
    s.length(n);
    for (CORBA::ULong i = 0; i < n; ++i) {
      auto v = integer(texts[i]);
      // One bad element refuses the whole sequence, so a caller doesn't get a partly filled one.
      if (!v || !within(*v, 0, 65535)) return std::nullopt;
      s[i] = static_cast<CORBA::UShort>(*v);
    }
    any <<= s;
    return any;
  }
  if (type == "ulong") {
    PortTypes::UlongSequence s;
    s.length(n);
    for (CORBA::ULong i = 0; i < n; ++i) {
      auto v = integer(texts[i]);
      if (!v || !within(*v, 0, 4294967295LL)) return std::nullopt;
      s[i] = static_cast<CORBA::ULong>(*v);
    }
    any <<= s;
    return any;
  }
  return std::nullopt;
}

bool PropertyValue::hasType(const std::string& type, const CORBA::Any& value) {
  CORBA::TypeCode_var tc = value.type();
  if (type == "string") {
    const char* s;
    // The extracted pointer still belongs to the any and is only used as a yes or no here.
    return value >>= s;
  }
  if (type == "boolean") return tc->equivalent(CORBA::_tc_boolean);
  if (type == "char") return tc->equivalent(CORBA::_tc_char);
  if (type == "double") return tc->equivalent(CORBA::_tc_double);
  if (type == "float") return tc->equivalent(CORBA::_tc_float);
  if (type == "octet") return tc->equivalent(CORBA::_tc_octet);
  if (type == "short") return tc->equivalent(CORBA::_tc_short);
  if (type == "ushort") return tc->equivalent(CORBA::_tc_ushort);
  if (type == "long") return tc->equivalent(CORBA::_tc_long);
  if (type == "ulong") return tc->equivalent(CORBA::_tc_ulong);
  // Each interface has a type code of its own, so an object reference is known by its kind alone.
  if (type == "objref") return tc->kind() == CORBA::tk_objref;
  return false;
}

std::optional<double> PropertyValue::number(const std::string& type, const CORBA::Any& value) {
  // Without an exact type match there is no number: a ulong any offered for "long" gives nothing,
  // even when its value would fit.
  if (!hasType(type, value)) return std::nullopt;
  CORBA::Short s;
  CORBA::UShort us;
  CORBA::Long l;
  CORBA::ULong ul;
  CORBA::Double d;
  CORBA::Float f;
  CORBA::Octet o;
  if (type == "short" && (value >>= s)) return s;
  if (type == "ushort" && (value >>= us)) return us;
  if (type == "long" && (value >>= l)) return l;
  if (type == "ulong" && (value >>= ul)) return ul;
  if (type == "double" && (value >>= d)) return d;
  if (type == "float" && (value >>= f)) return f;
  if (type == "octet" && (value >>= CORBA::Any::to_octet(o))) return o;
  return std::nullopt;
}

bool PropertyValue::inRange(const PropertyDefinition& definition, const CORBA::Any& value) {
  if (!definition.rangeMin && !definition.rangeMax) return true;
  auto v = number(definition.type, value);
  // A value that is no number of the defined type counts as in range, so a wrong type has to be
  // caught with hasType. Both bounds are inclusive: with 0 to 10, 10 passes and 11 fails.
  if (!v) return true;
  if (definition.rangeMin) {
    const auto lo = real(*definition.rangeMin);
    if (lo && *v < *lo) return false;
  }
  if (definition.rangeMax) {
    const auto hi = real(*definition.rangeMax);
    if (hi && *v > *hi) return false;
  }
  return true;
}

std::optional<CORBA::Any> PropertyValue::initial(const PropertyDefinition& definition) {
  if (definition.sequence) return sequenceFromText(definition.type, definition.values);
  // A simple without a value starts with nothing, whereas a sequence without values may start as
  // an empty sequence.
  if (definition.values.empty()) return std::nullopt;
  return fromText(definition.type, definition.values.front());
}

}  // namespace simradio
