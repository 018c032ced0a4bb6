/*
 * Compares two CORBA::Any values by kind first and by content second. compare strips aliases from
 * both types and stops if the kinds differ; it then sends sequences to compareSequences, which
 * picks the C++ sequence type for the element kind, and handles basic values and object references
 * in its own switch. The templates do the extraction and write the difference, so supporting
 * another kind means a new case in one switch, or in both if its sequences are to be compared too.
 * No state is kept between calls.
 */
#include "AnyValues.h"

#include <cstring>

#include "CoreStatusCodes.h"

namespace {

template <class Value>
bool extractPlain(const CORBA::Any& any, Value& value) {
  return static_cast<bool>(any >>= value);
}

// Both values of one basic kind read from their anys and compared (a NaN equals nothing); a
// difference is written with the type's name and the two values as the results text prints
// Printed.
template <class Value, class Printed, class Extract>
uint32_t compareBasic(const CORBA::Any& first, const CORBA::Any& second, const char* typeName,
                      Extract extract, CResultsString& results) {
  // Value-initialised, so the comparison below reads defined values even when an extraction has
  // left one of them untouched.
  Value a{}, b{};
  uint32_t status = 0;
  if (!extract(first, a) || !extract(second, b)) status = kCoreAnyExtractionFailed;
  if (!(a == b)) {
    results << CLogMsg::DBG << "The two CORBA::" << typeName << " values are not equal.\n";
    results << CLogMsg::DBG << "Compared " << static_cast<Printed>(a) << " and "
            << static_cast<Printed>(b) << "\n";
    return kCoreValuesNotEqual;
  }
  return status;
}

// The type an alias names, through any depth of aliases.
CORBA::TypeCode_ptr unaliased(CORBA::TypeCode_ptr type) {
  // The argument is only borrowed, so the loop works on a duplicate. Assigning content_type() to
  // the _var releases the alias just left, once the next type is in hand.
  CORBA::TypeCode_var current = CORBA::TypeCode::_duplicate(type);
  while (current->kind() == CORBA::tk_alias) current = current->content_type();
  // Ownership passes to the caller, which has to hold the result in a _var or release it.
  return current._retn();
}

// Two sequences of one element type, element by element; Equal(a[i], b[i]).
template <class Seq, class Equal>
uint32_t compareSequence(const CORBA::Any& first, const CORBA::Any& second, Equal equal,
                         CResultsString& results) {
  // Extraction to a const pointer leaves the sequence owned by its any: it must not be deleted
  // here and is valid only while that any keeps its value.
  const Seq* a = nullptr;
  const Seq* b = nullptr;
  if (!(first >>= a) || !(second >>= b) || a == nullptr || b == nullptr)
    return kCoreAnyExtractionFailed;
  // Checked before the elements so that the loop can index both sequences by the length of the
  // first. Two empty sequences pass this test, skip the loop and are equal.
  if (a->length() != b->length()) {
    results << CLogMsg::DBG
            << "The two sequences differ in length: " << static_cast<unsigned long>(a->length())
            << " and " << static_cast<unsigned long>(b->length()) << "\n";
    return kCoreValuesNotEqual;
  }
  for (CORBA::ULong i = 0; i < a->length(); ++i) {
    // The first difference ends the comparison: {1, 2, 3} against {1, 9, 8} names element 1,
    // counted from zero, and says nothing of element 2.
    if (equal((*a)[i], (*b)[i])) continue;
    results << CLogMsg::DBG << "The two sequences differ at element "
            << static_cast<unsigned long>(i) << "\n";
    return kCoreValuesNotEqual;
  }
  return 0;
}

// The caller has already made sure that both sequences have this element kind, aliases removed;
// here it only selects the type to extract.
uint32_t compareSequences(const CORBA::Any& first, const CORBA::Any& second,
                          CORBA::TCKind elementKind, CResultsString& results) {
  // Generic, so one lambda serves each element type compared by ==. For float and double this
  // means that a sequence holding a NaN differs even from itself.
  const auto same = [](const auto& x, const auto& y) { return x == y; };
  switch (elementKind) {
    case CORBA::tk_boolean:
      return compareSequence<CORBA::BooleanSeq>(first, second, same, results);
    case CORBA::tk_char:
      return compareSequence<CORBA::CharSeq>(first, second, same, results);
    case CORBA::tk_octet:
      return compareSequence<CORBA::OctetSeq>(first, second, same, results);
    case CORBA::tk_short:
      return compareSequence<CORBA::ShortSeq>(first, second, same, results);
    case CORBA::tk_ushort:
      return compareSequence<CORBA::UShortSeq>(first, second, same, results);
    case CORBA::tk_long:
      return compareSequence<CORBA::LongSeq>(first, second, same, results);
    case CORBA::tk_ulong:
      return compareSequence<CORBA::ULongSeq>(first, second, same, results);
    case CORBA::tk_float:
      return compareSequence<CORBA::FloatSeq>(first, second, same, results);
    case CORBA::tk_double:
      return compareSequence<CORBA::DoubleSeq>(first, second, same, results);
    case CORBA::tk_string:
      return compareSequence<CORBA::StringSeq>(
          first, second,
          [](const auto& x, const auto& y) {
            // The text is compared, not the pointers. strcmp must not be given a null pointer, so
            // a null element is replaced first.
            const char* a = x.in();
            const char* b = y.in();
            return std::strcmp(a ? a : "", b ? b : "") == 0;
          },
          results);
    default:
      // Sequences of structs, of object references or of further sequences end here.
      results << CLogMsg::DBG
              << "Unknown kinds of data in the CORBA::Any values.  Unable to compare them.\n";
      return kCoreInvalidKind;
  }
}

}  // namespace

namespace AnyValues {

uint32_t compare(const CORBA::Any& first, const CORBA::Any& second, CResultsString& results) {
  // A value typed by an alias (a radio's LogLevelSequence) is the value of the type it names.
  CORBA::TypeCode_var wireType = first.type();
  CORBA::TypeCode_var firstType = unaliased(wireType.in());
  // Reusing wireType releases the first any's type; firstType is unaffected, as unaliased returned
  // a reference of its own.
  wireType = second.type();
  CORBA::TypeCode_var secondType = unaliased(wireType.in());
  const CORBA::TCKind kind = firstType->kind();
  // Values are not converted between kinds: a Long 5 and a Short 5 end here as a mismatch, with no
  // line written to results.
  if (kind != secondType->kind()) return kCoreKindsNotMatched;
  if (kind == CORBA::tk_sequence) {
    // unaliased stops at the sequence type, so an element type that is itself an alias has to be
    // resolved separately.
    CORBA::TypeCode_var element = firstType->content_type();
    CORBA::TypeCode_var firstElement = unaliased(element.in());
    element = secondType->content_type();
    CORBA::TypeCode_var secondElement = unaliased(element.in());
    // Two empty sequences of different element kinds also stop here. Without this test, a sequence
    // of long against one of short would fail in the second extraction and be reported as
    // unreadable instead of mismatched.
    if (firstElement->kind() != secondElement->kind()) return kCoreKindsNotMatched;
    return compareSequences(first, second, firstElement->kind(), results);
  }

  // Each basic kind: its C++ type, how the line prints it, its name in the line.
  switch (kind) {
    // Boolean, Char and Octet may share a C++ type, so the CORBA mapping extracts them through
    // to_boolean, to_char and to_octet, which name the IDL type. The numeric kinds below need no
    // such helper and use extractPlain.
    case CORBA::tk_boolean:
      return compareBasic<CORBA::Boolean, unsigned char>(
          first, second, "Boolean",
          [](const CORBA::Any& any, CORBA::Boolean& v) {
            return bool(any >>= CORBA::Any::to_boolean(v));
          },
          results);
    case CORBA::tk_char:
      return compareBasic<CORBA::Char, char>(
          first, second, "Char",
          [](const CORBA::Any& any, CORBA::Char& v) {
            return bool(any >>= CORBA::Any::to_char(v));
          },
          results);
    case CORBA::tk_octet:
      return compareBasic<CORBA::Octet, unsigned char>(
          first, second, "Octet",
          [](const CORBA::Any& any, CORBA::Octet& v) {
            return bool(any >>= CORBA::Any::to_octet(v));
          },
          results);
    case CORBA::tk_short:
      return compareBasic<CORBA::Short, short>(first, second, "Short", extractPlain<CORBA::Short>,
                                               results);
    case CORBA::tk_ushort:
      return compareBasic<CORBA::UShort, unsigned short>(first, second, "UShort",
                                                         extractPlain<CORBA::UShort>, results);
    case CORBA::tk_long:
      return compareBasic<CORBA::Long, int>(first, second, "Long", extractPlain<CORBA::Long>,
                                            results);
    case CORBA::tk_ulong:
      return compareBasic<CORBA::ULong, unsigned int>(first, second, "ULong",
                                                      extractPlain<CORBA::ULong>, results);
    case CORBA::tk_float:
      return compareBasic<CORBA::Float, float>(first, second, "Float", extractPlain<CORBA::Float>,
                                               results);
    case CORBA::tk_double:
      return compareBasic<CORBA::Double, double>(first, second, "Double",
                                                 extractPlain<CORBA::Double>, results);
    case CORBA::tk_string:
      return compareBasic<std::string, std::string>(
          first, second, "String",
          [](const CORBA::Any& any, std::string& v) {
            const char* text = nullptr;
            // A null pointer counts as a failed extraction, because assigning it to a std::string
            // is undefined. The copy makes == compare the text.
            if (!(any >>= text) || text == nullptr) return false;
            v = text;
            return true;
          },
          results);
    case CORBA::tk_objref: {
      // omniORB will not extract a nil reference from an any; with the kind known to be an object
      // reference, a refused extraction is a nil one.
      CORBA::Object_var a, b;
      if (!(first >>= CORBA::Any::to_object(a.out()))) a = CORBA::Object::_nil();
      if (!(second >>= CORBA::Any::to_object(b.out()))) b = CORBA::Object::_nil();
      // Nil is tested first, as _is_equivalent cannot be asked of a nil reference; two nils are
      // equal.
      const bool equal =
          CORBA::is_nil(a) ? CORBA::is_nil(b) : static_cast<bool>(a->_is_equivalent(b));
      if (equal) return 0;
      results << CLogMsg::DBG << "The two CORBA::Objects are not equivalent.\n";
      return kCoreValuesNotEqual;
    }
    default:
      results << CLogMsg::DBG
              << "Unknown kinds of data in the CORBA::Any values.  Unable to compare them.\n";
      return kCoreInvalidKind;
  }
}

}  // namespace AnyValues
