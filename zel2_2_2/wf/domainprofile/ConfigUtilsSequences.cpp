// The simplesequences a configure test sets: which ones it can see applied, and the other value it
// sets them to.
#include "wf/Utils/ComponentInfo.h"
#include "Utils/TraceScope.h"
#include "wf/domainprofile/ConfigUtils.h"

namespace ConfigUtils {

namespace {

// Follows a chain of typedefs down to the type beneath. The argument stays the caller's, as the
// loop works on a duplicate, and the result must be released by the caller, here by putting it in
// a TypeCode_var.
CORBA::TypeCode_ptr unaliased(CORBA::TypeCode_ptr type) {
  CORBA::TypeCode_var current = CORBA::TypeCode::_duplicate(type);
  while (current->kind() == CORBA::tk_alias) current = current->content_type();
  return current._retn();
}

// Derives a value that differs from the current one by dropping the last element: 4, 7, 9 becomes
// 4, 7.
template <class Seq>
bool shortened(const CORBA::Any& current, CORBA::Any& chosen) {
  const Seq* values = nullptr;
  // An empty sequence cannot be shortened, and its unsigned length minus one would wrap round to a
  // huge number.
  if (!(current >>= values) || values == nullptr || values->length() == 0) return false;
  // The extracted sequence still belongs to the Any, so the shortening is done on a copy.
  Seq shorter(*values);
  shorter.length(shorter.length() - 1);
  chosen <<= shorter;
  return true;
}

// Each case names the C++ sequence type that the extraction needs. An element kind not listed
// gives false and leaves chosen untouched.
bool shortenedOf(CORBA::TCKind elementKind, const CORBA::Any& current, CORBA::Any& chosen) {
  switch (elementKind) {
    case CORBA::tk_boolean:
      return shortened<CORBA::BooleanSeq>(current, chosen);
    case CORBA::tk_char:
      return shortened<CORBA::CharSeq>(current, chosen);
    case CORBA::tk_octet:
      return shortened<CORBA::OctetSeq>(current, chosen);
    case CORBA::tk_short:
      return shortened<CORBA::ShortSeq>(current, chosen);
    case CORBA::tk_ushort:
      return shortened<CORBA::UShortSeq>(current, chosen);
    case CORBA::tk_long:
      return shortened<CORBA::LongSeq>(current, chosen);
    case CORBA::tk_ulong:
      return shortened<CORBA::ULongSeq>(current, chosen);
    case CORBA::tk_float:
      return shortened<CORBA::FloatSeq>(current, chosen);
    case CORBA::tk_double:
      return shortened<CORBA::DoubleSeq>(current, chosen);
    case CORBA::tk_string:
      return shortened<CORBA::StringSeq>(current, chosen);
    default:
      return false;
  }
}

}  // namespace

void getWritableSequences(ComponentInfo component, std::vector<SimpleElement>* list,
                          CResultsString& results) {
  const TraceScope trace("ConfigUtils::getWritableSequences", __FILE__, __LINE__, results);
  std::vector<SimpleElement> merged;
  getMergedElements(component, &merged, results);
  // Sequences with another mode are passed over, and matches are appended to whatever the list
  // already holds.
  for (const auto& element : merged)
    if (element.isSequence && element.mode == "readwrite") list->push_back(element);
}

// False means that no other value can be offered: current is not a sequence, is empty, or has an
// element type without a case in shortenedOf.
bool chooseSequenceValue(const CORBA::Any& current, CORBA::Any& chosen) {
  CORBA::TypeCode_var type = current.type();
  CORBA::TypeCode_var plain = unaliased(type.in());
  if (plain->kind() != CORBA::tk_sequence) return false;
  CORBA::TypeCode_var element = plain->content_type();
  // The element type may be a typedef of its own, so it is unaliased separately from the sequence
  // around it.
  CORBA::TypeCode_var elementType = unaliased(element.in());
  if (!shortenedOf(elementType->kind(), current, chosen)) return false;
  // The component takes the value under the type it answered with.
  chosen.type(type.in());
  return true;
}

}  // namespace ConfigUtils
