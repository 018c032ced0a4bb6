/*
 * Turns the text of a property value into a typed CORBA any and refuses what does not fit. toAny
 * maps the type name to a kind, lets the matching reader check the text, and for numbers leaves
 * the insertion to numberToAny, whose casts rely on the limits checked before. toSequenceAny sends
 * each text through toAny and takes the value out again, so a sequence accepts the same texts as a
 * single value. Nothing is kept between calls.
 */
#include "XMLUtils/PrfValue.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
const char* const kBlanks = " \t\r\n";

// Blank text comes back empty, which the number readers refuse. For " 12\n" the first kept
// position is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
std::string stripped(const std::string& text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Each text read as the type, then taken out of its any by `extract` into the sequence.
template <class Seq, class Extract>
bool packed(const std::string& type, const std::vector<std::string>& texts, CORBA::Any& any,
            Extract extract) {
  // The sequence is filled on the side and inserted only after the last element, so a bad text
  // leaves the caller's any as it was. No texts at all give an empty sequence and true.
  Seq sequence;
  sequence.length(static_cast<CORBA::ULong>(texts.size()));
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) {
    CORBA::Any element;
    if (!PrfValue::toAny(type, texts[i], element) || !extract(element, sequence, i)) return false;
  }
  any <<= sequence;
  return true;
}

// For types that an any extracts straight into a variable. Boolean, char and octet need the to_
// wrappers instead, because the C++ mapping does not promise them distinct types.
template <class Seq, class Value>
bool packedPlain(const std::string& type, const std::vector<std::string>& texts, CORBA::Any& any) {
  return packed<Seq>(type, texts, any, [](const CORBA::Any& element, Seq& seq, CORBA::ULong i) {
    Value value{};
    if (!(element >>= value)) return false;
    seq[i] = value;
    return true;
  });
}

std::string lowered(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// The match is exact and case-sensitive; "Long" gives OTHER, which both conversions refuse.
PrfValue::Kind PrfValue::kindOf(const std::string& type) {
  static const struct {
    const char* name;
    Kind kind;
  } kinds[] = {{"boolean", BOOLEAN}, {"char", CHAR},   {"double", DOUBLE}, {"float", FLOAT},
               {"short", SHORT},     {"long", LONG},   {"objref", OBJREF}, {"octet", OCTET},
               {"string", STRING},   {"ulong", ULONG}, {"ushort", USHORT}};
  for (const auto& row : kinds)
    if (type == row.name) return row.kind;
  return OTHER;
}

bool PrfValue::isInteger(Kind kind) {
  return kind == SHORT || kind == LONG || kind == OCTET || kind == ULONG || kind == USHORT;
}

bool PrfValue::isReal(Kind kind) { return kind == DOUBLE || kind == FLOAT; }

// The limits are long long because the largest ulong, 4294967295, does not fit a 32-bit signed
// type. A kind that is no integer gets 0 to 0.
void PrfValue::integerLimits(Kind kind, long long& min, long long& max) {
  switch (kind) {
    case SHORT:
      min = std::numeric_limits<CORBA::Short>::min();
      max = std::numeric_limits<CORBA::Short>::max();
      break;
    case LONG:
      min = std::numeric_limits<CORBA::Long>::min();
      max = std::numeric_limits<CORBA::Long>::max();
      break;
    case OCTET:
      min = 0;
      max = std::numeric_limits<CORBA::Octet>::max();
      break;
    case USHORT:
      min = 0;
      max = std::numeric_limits<CORBA::UShort>::max();
      break;
    case ULONG:
      min = 0;
      max = std::numeric_limits<CORBA::ULong>::max();
      break;
    default:
      min = max = 0;
      break;
  }
}

bool PrfValue::readInteger(const std::string& text, Kind kind, long long& value) {
  if (!isInteger(kind)) return false;
  const std::string number = stripped(text);
  if (number.empty()) return false;
  // A minus needs strtoll: strtoull would accept "-1" and wrap it to a huge positive number
  // instead of failing.
  const bool negative = number[0] == '-';
  // The conversions set errno on overflow but do not clear it, so an old ERANGE would refuse a
  // good number.
  errno = 0;
  char* end = nullptr;
  long long read = 0;
  if (negative) {
    read = std::strtoll(number.c_str(), &end, 0);
  } else {
    const unsigned long long unsignedRead = std::strtoull(number.c_str(), &end, 0);
    // A larger number would not survive the cast to long long below.
    if (unsignedRead > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return false;
    read = static_cast<long long>(unsignedRead);
  }
  // Refuses overflow, text without digits, and leftovers such as the "x" of "12x".
  if (errno == ERANGE || end == number.c_str() || *end != '\0') return false;
  long long min = 0, max = 0;
  integerLimits(kind, min, max);
  // As a short, "40000" reads well but exceeds 32767 and is refused; value is then left alone.
  if (read < min || read > max) return false;
  value = read;
  return true;
}

bool PrfValue::readReal(const std::string& text, Kind kind, double& value) {
  if (!isReal(kind)) return false;
  const std::string number = stripped(text);
  if (number.empty()) return false;
  char* end = nullptr;
  const double read = std::strtod(number.c_str(), &end);
  // strtod also accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all
  // three.
  if (end == number.c_str() || *end != '\0' || !std::isfinite(read)) return false;
  // "1e39" is a fine double but lies above FLT_MAX, about 3.4e38, so it must be stopped before the
  // cast to Float.
  if (kind == FLOAT && std::fabs(read) > FLT_MAX) return false;
  value = read;
  return true;
}

bool PrfValue::readBoolean(const std::string& text, bool& value) {
  const std::string word = lowered(stripped(text));
  if (word == "true" || word == "1") {
    value = true;
    return true;
  }
  if (word == "false" || word == "0") {
    value = false;
    return true;
  }
  return false;
}

// Casts without checking, so the number must already be within the kind's limits. Kinds that are
// not numeric leave the any untouched.
void PrfValue::numberToAny(Kind kind, long long integer, double real, CORBA::Any& any) {
  switch (kind) {
    case SHORT:
      any <<= static_cast<CORBA::Short>(integer);
      break;
    case LONG:
      any <<= static_cast<CORBA::Long>(integer);
      break;
    case OCTET:
      any <<= CORBA::Any::from_octet(static_cast<CORBA::Octet>(integer));
      break;
    case USHORT:
      any <<= static_cast<CORBA::UShort>(integer);
      break;
    case ULONG:
      any <<= static_cast<CORBA::ULong>(integer);
      break;
    case DOUBLE:
      any <<= static_cast<CORBA::Double>(real);
      break;
    case FLOAT:
      any <<= static_cast<CORBA::Float>(real);
      break;
    default:
      break;
  }
}

bool PrfValue::toSequenceAny(const std::string& type, const std::vector<std::string>& texts,
                             CORBA::Any& any) {
  switch (kindOf(type)) {
    case BOOLEAN:
      return packed<CORBA::BooleanSeq>(
          type, texts, any, [](const CORBA::Any& element, CORBA::BooleanSeq& seq, CORBA::ULong i) {
            return bool(element >>= CORBA::Any::to_boolean(seq[i]));
          });
    case CHAR:
      return packed<CORBA::CharSeq>(
          type, texts, any, [](const CORBA::Any& element, CORBA::CharSeq& seq, CORBA::ULong i) {
            return bool(element >>= CORBA::Any::to_char(seq[i]));
          });
    case OCTET:
      return packed<CORBA::OctetSeq>(
          type, texts, any, [](const CORBA::Any& element, CORBA::OctetSeq& seq, CORBA::ULong i) {
            return bool(element >>= CORBA::Any::to_octet(seq[i]));
          });
    case STRING:
      return packed<CORBA::StringSeq>(
          type, texts, any, [](const CORBA::Any& element, CORBA::StringSeq& seq, CORBA::ULong i) {
            const char* text = nullptr;
            if (!(element >>= text) || text == nullptr) return false;
            // The extracted text still belongs to the element's any, which is gone after this pass
            // of the loop, so the sequence gets its own copy and frees it.
            seq[i] = CORBA::string_dup(text);
            return true;
          });
    case DOUBLE:
      return packedPlain<CORBA::DoubleSeq, CORBA::Double>(type, texts, any);
    case FLOAT:
      return packedPlain<CORBA::FloatSeq, CORBA::Float>(type, texts, any);
    case SHORT:
      return packedPlain<CORBA::ShortSeq, CORBA::Short>(type, texts, any);
    case LONG:
      return packedPlain<CORBA::LongSeq, CORBA::Long>(type, texts, any);
    case ULONG:
      return packedPlain<CORBA::ULongSeq, CORBA::ULong>(type, texts, any);
    case USHORT:
      return packedPlain<CORBA::UShortSeq, CORBA::UShort>(type, texts, any);
    default:
      return false;
  }
}

bool PrfValue::toAny(const std::string& type, const std::string& text, CORBA::Any& any) {
  const Kind kind = kindOf(type);
  switch (kind) {
    case BOOLEAN: {
      bool value = false;
      if (!readBoolean(text, value)) return false;
      any <<= CORBA::Any::from_boolean(value);
      return true;
    }
    case CHAR:
      // Char and string texts are not stripped: " a" gives a blank, and an empty text gives the
      // zero character.
      any <<= CORBA::Any::from_char(text.empty() ? '\0' : text[0]);
      return true;
    case OBJREF:
      // The text is not looked at, so any text succeeds for objref.
      any <<= CORBA::Object::_nil();
      return true;
    case STRING:
      any <<= text.c_str();
      return true;
    case OTHER:
      return false;
    default:
      break;
  }
  // Only integer and real kinds get this far.
  long long integer = 0;
  double real = 0;
  if (isInteger(kind) ? !readInteger(text, kind, integer) : !readReal(text, kind, real))
    return false;
  numberToAny(kind, integer, real, any);
  return true;
}
