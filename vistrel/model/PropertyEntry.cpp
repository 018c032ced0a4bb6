#include "PropertyEntry.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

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

// The 32-bit reads keep the C library's 32-bit behaviour: out-of-range values clamp to the
// 32-bit limits, and an unsigned read of a negative number wraps.
long long readLong32(const std::string& text) {
  const long long v = std::strtoll(text.c_str(), nullptr, 0);
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v;
}

unsigned long long readULong32(const std::string& text) {
  errno = 0;
  const char* start = text.c_str();
  while (std::isspace(static_cast<unsigned char>(*start))) ++start;
  const bool negative = *start == '-';
  const unsigned long long magnitude = std::strtoull(negative ? start + 1 : start, nullptr, 0);
  if (magnitude > UINT32_MAX) return UINT32_MAX;
  return negative ? (0x100000000ull - magnitude) & UINT32_MAX : magnitude;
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
    case kLongLong: {
      const std::string number = trimmed(text);
      errno = 0;
      char* end = nullptr;
      if (type == kULongLong) {
        // strtoull takes "-1" as the largest value: a sign is no unsigned number.
        const bool negative = !number.empty() && number[0] == '-';
        const unsigned long long v = std::strtoull(number.c_str(), &end, 0);
        if (errno == ERANGE || (negative && v != 0))
          refusal =
              Refusal{"The value " + number + " does not fit in a ULongLong", "Invalid Value"};
        value <<= CORBA::ULongLong(v);
      } else {
        const long long v = std::strtoll(number.c_str(), &end, 0);
        if (errno == ERANGE)
          refusal = Refusal{"The value " + number + " does not fit in a LongLong", "Invalid Value"};
        value <<= CORBA::LongLong(v);
      }
      break;
    }
    case kULong:
      value <<= CORBA::ULong(readULong32(text));
      break;
    case kLong:
      value <<= CORBA::Long(readLong32(text));
      break;
    case kUShort:
      value <<= CORBA::UShort(readLong32(text) & 0xFFFF);
      break;
    case kShort:
      value <<= CORBA::Short(int16_t(readLong32(text) & 0xFFFF));
      break;
    case kOctet:
      value <<= CORBA::Any::from_octet(CORBA::Octet(readLong32(text) & 0xFF));
      break;
    case kBoolean: {
      const std::string word = lower(trimmed(text));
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
      value <<= CORBA::Any::from_wchar(CORBA::WChar(uint16_t(int16_t(first))));
      break;
    }
    case kFloat:
      value <<= CORBA::Float(std::atof(text.c_str()));
      break;
    case kDouble:
      value <<= CORBA::Double(std::atof(text.c_str()));
      break;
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
  if (properties.length() < index + 1) properties.length(index + 1);
  properties[index].id = input.id.c_str();
  properties[index].value = value;
  return true;
}
