/*
 * Turns typed text into a CORBA Any of the chosen type and stores it in a property sequence.
 * Integers share one path: the text is read as sign and magnitude, checked against the target
 * type's range and only then cast, so a number out of range ends as a refusal and an empty Any.
 * The boolean, text and floating types refuse nothing. EnterProperty runs this for one dialog
 * entry and leaves the sequence untouched until the value is accepted.
 */
#include "PropertyEntry.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

std::string trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A number as the C library reads it (decimal, 0x hex, 0 octal, trailing text ignored), kept
// as its sign and magnitude so that every integer type can tell whether it holds it.
struct Number {
  bool negative = false;
  unsigned long long magnitude = 0;
  bool tooLarge = false;
};

Number readNumber(const std::string& text) {
  Number number;
  const std::string digits = trimmed(text);
  number.negative = !digits.empty() && digits[0] == '-';
  // The sign is taken off here because strtoull accepts a minus itself and returns the negated
  // value wrapped, which would turn "-1" into the largest unsigned number.
  const char* start = digits.c_str() + (number.negative ? 1 : 0);
  // "--5" and "- 5" are no numbers to strtoll either.
  if (number.negative &&
      (*start == '-' || *start == '+' || std::isspace(static_cast<unsigned char>(*start))))
    return number;
  // strtoull sets errno on overflow but does not clear it on success, so an ERANGE left by an
  // earlier call would count against this number.
  errno = 0;
  number.magnitude = std::strtoull(start, nullptr, 0);
  number.tooLarge = errno == ERANGE;
  return number;
}

// The typed value, or a refusal: a value the type cannot hold is never clamped, wrapped or cut
// to another one, since the radio would then be given a value the operator did not type.
template <typename T>
std::optional<T> fitting(const std::string& text, const char* typeName,
                         std::optional<PropertyEntry::Refusal>& refusal) {
  const Number number = readNumber(text);
  // The magnitude of the type's minimum, found without negating the minimum itself, which would
  // overflow for LongLong. For Short, -32768 + 1 is -32767, negated 32767, and 1 more gives 32768.
  // For unsigned types the sum wraps to 0 and is_signed keeps it out of the test.
  const unsigned long long lowest =
      static_cast<unsigned long long>(
          -(static_cast<long long>(std::numeric_limits<T>::min()) + 1)) +
      1;
  const bool fits =
      !number.tooLarge &&
      (number.negative
           ? number.magnitude == 0 ||
                 (std::numeric_limits<T>::is_signed && number.magnitude <= lowest)
           : number.magnitude <= static_cast<unsigned long long>(std::numeric_limits<T>::max()));
  if (!fits) {
    refusal = PropertyEntry::Refusal{"The value " + trimmed(text) + " does not fit in " + typeName,
                                     "Invalid Value"};
    return std::nullopt;
  }
  if (!number.negative) return static_cast<T>(number.magnitude);
  // Taking 1 off before the cast keeps the lowest value in range: 32768 becomes 32767, then -32767
  // - 1. For "-0" the magnitude wraps, the cast gives -1 and the result is 0 again.
  return static_cast<T>(-static_cast<long long>(number.magnitude - 1) - 1);
}

std::basic_string<CORBA::WChar> widened(const std::string& utf8) {
  std::basic_string<CORBA::WChar> out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int length = c < 0x80         ? 1
                       : (c >> 5) == 6  ? 2
                       : (c >> 4) == 14 ? 3
                       : (c >> 3) == 30 ? 4
                                        : 1;
    // The shifted mask drops the length bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29,
    // which is 0xE9. A byte that starts no sequence keeps its own value.
    uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += CORBA::WChar(code);
    i += size_t(length);
  }
  return out;
}

}  // namespace

CORBA::Any PropertyEntry::Value(const std::string& text, int type,
                                std::optional<Refusal>& refusal) {
  refusal.reset();
  CORBA::Any value;
  switch (type) {
    case kULongLong:
      if (const auto v = fitting<CORBA::ULongLong>(text, "a ULongLong", refusal)) value <<= *v;
      break;
    case kLongLong:
      if (const auto v = fitting<CORBA::LongLong>(text, "a LongLong", refusal)) value <<= *v;
      break;
    case kULong:
      if (const auto v = fitting<CORBA::ULong>(text, "a ULong", refusal)) value <<= *v;
      break;
    case kLong:
      if (const auto v = fitting<CORBA::Long>(text, "a Long", refusal)) value <<= *v;
      break;
    case kUShort:
      if (const auto v = fitting<CORBA::UShort>(text, "a UShort", refusal)) value <<= *v;
      break;
    case kShort:
      if (const auto v = fitting<CORBA::Short>(text, "a Short", refusal)) value <<= *v;
      break;
    case kOctet:
      if (const auto v = fitting<CORBA::Octet>(text, "an Octet", refusal))
        value <<= CORBA::Any::from_octet(*v);
      break;
    case kBoolean: {
      const std::string word = lower(trimmed(text));
      // Any other word counts as true, and so does empty text.
      value <<= CORBA::Any::from_boolean(!(word == "false" || word == "0" || word == "no"));
      break;
    }
    case kString:
      value <<= text.c_str();
      break;
    case kWString:
      value <<= widened(text).c_str();
      break;
    case kChar:
      value <<= CORBA::Any::from_char(text.empty() ? '\0' : text[0]);
      break;
    case kWChar: {
      // The first character, sign-extended to 16 bits.
      const signed char first = text.empty() ? 0 : static_cast<signed char>(text[0]);
      // Going through uint16_t leaves the higher bits of a wider WChar zero: a first byte of 0xC3
      // is -61 and becomes 0xFFC3.
      value <<= CORBA::Any::from_wchar(CORBA::WChar(uint16_t(int16_t(first))));
      break;
    }
    case kFloat:
      value <<= CORBA::Float(std::atof(text.c_str()));
      break;
    case kDouble:
      value <<= CORBA::Double(std::atof(text.c_str()));
      break;
    // A type outside the list gives an empty Any and no refusal, so EnterProperty still stores the
    // entry.
    default:
      break;
  }
  return value;
}

bool PropertyEntry::EnterProperty(CF::Properties& properties, CORBA::ULong index, Operator& op) {
  PropertyInput input;
  if (!op.ConfigProperty(input)) return false;
  std::optional<Refusal> refusal;
  CORBA::Any value = Value(input.value, input.type, refusal);
  if (refusal) {
    op.Message(refusal->text, refusal->caption);
    return false;
  }
  // Growing keeps the elements already there, and an index below the length overwrites that entry.
  if (properties.length() < index + 1) properties.length(index + 1);
  properties[index].id = input.id.c_str();
  properties[index].value = value;
  return true;
}
