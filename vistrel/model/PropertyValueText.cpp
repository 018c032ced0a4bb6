/*
 * Renders a CORBA Any as text for display. FormatPropertyValue strips aliases from the value's
 * type and switches on the kind that remains: simple kinds are extracted and printed after their
 * type name, sequences go to FormatSequenceValue, and other kinds are shown by name alone through
 * KindText. FormatSequenceValue tries a fixed list of sequence types until one extracts. A simple
 * value that cannot be extracted yields a "(Failed to extract)" text, while a CORBA exception
 * during sequence formatting goes to the operator as a message.
 */
#include "PropertyValueText.h"

#include <PortTypes.hh>

#include <functional>

#include "TextFormat.h"

namespace {

// Encodes one character as UTF-8, choosing the length by the size of its code: 0xE9 needs two
// bytes, C3 A9, and 0x20AC needs three, E2 82 AC. The shifts bind tighter than the |, so each lead
// byte is its length mark plus the top bits.
std::string utf8(CORBA::WChar c) {
  const uint32_t code = static_cast<uint32_t>(c);
  std::string out;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | code >> 6);
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | code >> 12);
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | code >> 18);
    out += char(0x80 | (code >> 12 & 0x3F));
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
  return out;
}

// A null pointer gives empty text, the same as an empty string.
std::string utf8(const CORBA::WChar* s) {
  std::string out;
  for (; s && *s; ++s) out += utf8(*s);
  return out;
}

// One row per known sequence type, tried in this order; the first whose type the value's is
// equivalent to writes the text.
template <class Sequence>
bool formatAs(const CORBA::Any& value, std::string& result, const char* header,
              const std::function<std::string(const Sequence&, CORBA::ULong)>& element) {
  // Extraction by pointer lends the sequence: the Any keeps ownership, so it must not be deleted
  // here and is valid only while the Any is. A type that does not match leaves `result` untouched
  // for the next row.
  const Sequence* sequence = nullptr;
  if (!(value >>= sequence) || !sequence) return false;
  // The header replaces whatever `result` held, and the elements are then appended. Octets 1 and 2
  // give "octet sequence[2]= 1, 2, ", trailing separator included, and an empty sequence gives the
  // header alone.
  result = Format(header, int(sequence->length()));
  for (CORBA::ULong i = 0; i < sequence->length(); ++i) result += element(*sequence, i);
  return true;
}

}  // namespace

void PropertyValueText::FormatSequenceValue(const CORBA::Any& value, std::string& result,
                                            Operator& op) {
  try {
    using namespace PortTypes;
    // The || chain stops at the first row that extracts, so at most one row writes `result`. A new
    // sequence type needs one more row here, with an element function that supplies its own ", "
    // separator.
    const bool known =
        formatAs<CF::OctetSequence>(value, result, "octet sequence[%d]= ",
                                    [](auto& s, auto i) { return Format("%d, ", int(s[i])); }) ||
        formatAs<CF::StringSequence>(
            value, result, "string sequence[%d]= ",
            [](auto& s, auto i) { return "\"" + std::string(s[i].in()) + "\", "; }) ||
        formatAs<BooleanSequence>(value, result, "boolean sequence[%d]= ",
                                  [](auto& s, auto i) { return s[i] ? "TRUE, " : "FALSE, "; }) ||
        formatAs<CharSequence>(value, result, "char sequence[%d]= ",
                               [](auto& s, auto i) { return Format("%c, ", s[i]); }) ||
        formatAs<DoubleSequence>(value, result, "double sequence[%d]= ",
                                 [](auto& s, auto i) { return Format("%f, ", s[i]); }) ||
        formatAs<LongDoubleSequence>(
            value, result, "long double sequence[%d]= ",
            [](auto& s, auto i) { return Format("%Lf, ", static_cast<long double>(s[i])); }) ||
        formatAs<LongLongSequence>(
            value, result, "long long sequence[%d]= ",
            [](auto& s, auto i) { return Format("%lld, ", static_cast<long long>(s[i])); }) ||
        formatAs<LongSequence>(
            value, result, "long sequence[%d]= ",
            [](auto& s, auto i) { return Format("%ld, ", static_cast<long>(s[i])); }) ||
        formatAs<ShortSequence>(value, result, "short sequence[%d]= ",
                                [](auto& s, auto i) { return Format("%d, ", int(s[i])); }) ||
        formatAs<UlongLongSequence>(value, result, "unsigned long long sequence[%d]= ",
                                    [](auto& s, auto i) {
                                      // The casts in these rows make each argument exactly the
                                      // type its format names, since a variadic call does not
                                      // convert it and the CORBA types differ in width between
                                      // platforms.
                                      return Format("%llu, ",
                                                    static_cast<unsigned long long>(s[i]));
                                    }) ||
        formatAs<UlongSequence>(
            value, result, "unsigned long sequence[%d]= ",
            [](auto& s, auto i) { return Format("%lu, ", static_cast<unsigned long>(s[i])); }) ||
        // The header's text is the system's own, as its operators know it.
        formatAs<UshortSequence>(value, result, "cuence[%d]= ",
                                 [](auto& s, auto i) { return Format("%d, ", int(s[i])); }) ||
        formatAs<FloatSequence>(
            value, result, "float sequence[%d]= ",
            [](auto& s, auto i) { return Format("%f, ", static_cast<double>(s[i])); }) ||
        formatAs<WcharSequence>(value, result, "wchar sequence[%d]= ",
                                [](auto& s, auto i) { return utf8(s[i]) + ", "; }) ||
        formatAs<WstringSequence>(value, result, "wstring sequence[%d]= ", [](auto& s, auto i) {
          return "\"" + utf8(s[i].in()) + "\", ";
        });
    // No row has written anything at this point, so the text replaces only what the caller passed
    // in.
    if (!known) result = "unrecognized sequence";
  } catch (const CORBA::Exception& e) {
    op.Message(e._rep_id(), "CORBA::Exception");
  }
}

std::string PropertyValueText::FormatPropertyValue(const CF::DataType& property, Operator& op) {
  const CORBA::Any& value = property.value;
  // An alias may name another alias, so the loop goes on until a real kind is reached. The _var
  // owns each type code and releases the previous one when the next is assigned.
  CORBA::TypeCode_var type = value.type();
  while (type->kind() == CORBA::tk_alias) type = type->content_type();
  // Extractions check the value's own type, which may be an alias: read from a copy that
  // carries the unaliased type.
  CORBA::Any plain(value);
  // Only the copy is retyped, so the property keeps its alias. The new type describes the same
  // data, which is what lets the content be read under it.
  plain.type(type.in());

  // The type of `zero` selects which extraction is tried, and `show` converts the result to what
  // the format expects. A ulong, for instance, becomes unsigned long for %lu. When the extraction
  // fails, the failure text is returned and `show` is not called.
  auto number = [&](auto zero, const char* format, const char* failure, auto show) {
    decltype(zero) v = zero;
    return (plain >>= v) ? Format(format, show(v)) : std::string(failure);
  };
  switch (type->kind()) {
    case CORBA::tk_short:
      return number(CORBA::Short(0), "short = %d", "short = (Failed to extract)",
                    [](CORBA::Short v) { return int(v); });
    case CORBA::tk_long:
      return number(CORBA::Long(0), "long = %d", "long = (Failed to extract)",
                    [](CORBA::Long v) { return int(v); });
    case CORBA::tk_ushort:
      return number(CORBA::UShort(0), "ushort = %d", "ushort = (Failed to extract)",
                    [](CORBA::UShort v) { return int(v); });
    case CORBA::tk_ulong:
      return number(CORBA::ULong(0), "ulong = %lu", "ulong = (Failed to extract)",
                    [](CORBA::ULong v) { return static_cast<unsigned long>(v); });
    case CORBA::tk_float:
      return number(CORBA::Float(0), "float = %f", "float = (Failed to extract)",
                    [](CORBA::Float v) { return static_cast<double>(v); });
    case CORBA::tk_double:
      return number(CORBA::Double(0), "double = %f", "double = (Failed to extract)",
                    [](CORBA::Double v) { return static_cast<double>(v); });
    case CORBA::tk_boolean: {
      CORBA::Boolean v = false;
      // Boolean, char and octet go through the to_ wrappers because their C++ types may coincide,
      // so a plain >>= could not tell which IDL type is meant.
      if (!(plain >>= CORBA::Any::to_boolean(v))) return "boolean = (Failed to extract)";
      return std::string("boolean = ") + (v ? "true" : "false");
    }
    case CORBA::tk_char: {
      CORBA::Char v = 0;
      if (!(plain >>= CORBA::Any::to_char(v))) return "char = (Failed to extract)";
      // The char is shown by its number, so 'A' reads "char = 65".
      return Format("char = %d", int(v));
    }
    case CORBA::tk_octet: {
      CORBA::Octet v = 0;
      if (!(plain >>= CORBA::Any::to_octet(v))) return "octet = (Failed to extract)";
      // The octet is appended as one raw character, so 65 reads "octet = A", unlike octets in a
      // sequence, which are printed as numbers.
      return std::string("octet = ") + char(v);
    }
    case CORBA::tk_string: {
      const char* v = nullptr;
      // The Any keeps ownership of the extracted string. The text is copied into the result before
      // `plain` is destroyed.
      if (!(plain >>= v) || !v) return "string = (Failed to extract)";
      return std::string("string = ") + v;
    }
    case CORBA::tk_sequence: {
      std::string text;
      // The original value is passed, alias and all, because the sequence rows match by equivalent
      // type. If reading throws, the message has been shown and `text` returns empty or partly
      // filled.
      FormatSequenceValue(value, text, op);
      return text;
    }
    default:
      // The kind is the unaliased one, so an alias of a struct reads "struct". Kinds such as
      // longlong and wstring also end here and show their name without the value.
      return KindText(int(type->kind()));
  }
}

// Covers just the kinds that FormatPropertyValue does not print itself. Asked directly for one of
// those, such as tk_short, it returns "Unknown", so a kind dropped from that switch needs a case
// here.
std::string PropertyValueText::KindText(int kind) {
  // The ORB's kind enumeration ends at the local interface (33): compare numbers.
  switch (kind) {
    case 0:
      return "NULL";
    case 1:
      return "void";
    case CORBA::tk_any:
      return "Any";
    case CORBA::tk_TypeCode:
      return "TypeCode";
    case CORBA::tk_Principal:
      return "Principal";
    case CORBA::tk_objref:
      return "objref";
    case CORBA::tk_struct:
      return "struct";
    case CORBA::tk_union:
      return "union";
    case CORBA::tk_enum:
      return "enum";
    case CORBA::tk_array:
      return "array";
    case CORBA::tk_except:
      return "except";
    case CORBA::tk_longlong:
      return "longlong";
    case CORBA::tk_ulonglong:
      return "ulonglong";
    case CORBA::tk_longdouble:
      return "longdouble";
    case CORBA::tk_wchar:
      return "wchar";
    case CORBA::tk_wstring:
      return "wstring";
    case CORBA::tk_fixed:
      return "fixed";
    case CORBA::tk_value:
      return "value";
    case CORBA::tk_value_box:
      return "value_box";
    case CORBA::tk_native:
      return "native";
    case CORBA::tk_abstract_interface:
      return "abstract_interface";
    // These two kinds have no enumerator to name, which is why the parameter is an int and not a
    // TCKind.
    case 34:
      return "component";
    case 35:
      return "home";
    default:
      return "Unknown";
  }
}
