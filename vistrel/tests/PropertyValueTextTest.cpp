// A property's value as one line: every type-code kind, aliases followed, failed extractions,
// and the fifteen sequence types with their headers and element texts.
#include <gtest/gtest.h>
#include <PortTypes.hh>
#include <omniORB4/CORBA.h>
#include <omniORB4/omniORB.h>

#include <functional>
#include <string>

#include "LoopbackOrb.h"
#include "PropertyValueText.h"
#include "ScriptedOperator.h"

namespace {

// The ORB pointer and the DynAny factory are shared by the whole suite, while op_ is new for each
// test because gtest builds a fresh fixture object; the checks on op_.boxes therefore see one
// test's messages.
class PropertyValueTextTest : public ::testing::Test {
 protected:
  // orb_ has to be set first: the factory is resolved through it, and alias() and the type-code
  // calls in the tests use it too.
  static void SetUpTestSuite() {
    orb_ = LoopbackOrb::instance().orb();
    CORBA::Object_var object = orb_->resolve_initial_references("DynAnyFactory");
    dynAny_ = DynamicAny::DynAnyFactory::_narrow(object.in());
  }
  // Releases the factory when the suite ends. Left to the static destructor, the reference would
  // be dropped at process exit, when the ORB may already be gone.
  static void TearDownTestSuite() { dynAny_ = DynamicAny::DynAnyFactory::_nil(); }

  // A default value of the type: how a test gets an Any of the kinds that no C++ type has.
  static CORBA::Any defaultOf(CORBA::TypeCode_ptr type) {
    // A DynAny made from a type code starts with that type's default, for instance three zeros for
    // an array of three longs. to_any() returns an Any the caller owns; the _var frees it after
    // the return value has been copied.
    DynamicAny::DynAny_var value = dynAny_->create_dyn_any_from_type_code(type);
    CORBA::Any_var any = value->to_any();
    return any.in();
  }
  // The result is a new reference owned by the caller, so keep it in a TypeCode_var. The name also
  // forms the repository id: "S" gives IDL:test/S:1.0.
  static CORBA::TypeCode_ptr alias(const char* name, CORBA::TypeCode_ptr of) {
    return orb_->create_alias_tc((std::string("IDL:test/") + name + ":1.0").c_str(), name, of);
  }
  std::string text(const CORBA::Any& value) {
    CF::DataType property;
    property.id = CORBA::string_dup("p");
    property.value = value;
    return PropertyValueText::FormatPropertyValue(property, op_);
  }
  // Insertion by const reference copies the value. Array arguments such as "radio" and wide decay
  // to pointers at the insertion and are stored as string and wstring.
  template <class T>
  static CORBA::Any any(const T& value) {
    CORBA::Any a;
    a <<= value;
    return a;
  }

  // A plain pointer that the fixture does not release; LoopbackOrb's instance supplies it.
  static inline CORBA::ORB_ptr orb_;
  static inline DynamicAny::DynAnyFactory_var dynAny_;
  ScriptedOperator op_;
};

TEST_F(PropertyValueTextTest, EveryKindReadsAsItsText) {
  // Builds the chain SS to S to short, so the formatter must follow two aliases before it reaches
  // a kind it can print.
  CORBA::TypeCode_var shortAlias = alias("S", CORBA::_tc_short);
  CORBA::TypeCode_var aliasOfAlias = alias("SS", shortAlias.in());
  // Inserting a CORBA::Short with <<= would give the plain short type code. Going through a DynAny
  // keeps the alias as the Any's type, which is what the alias rows need.
  auto seven = [](CORBA::TypeCode_ptr type) {
    DynamicAny::DynAny_var value = dynAny_->create_dyn_any_from_type_code(type);
    value->insert_short(7);
    CORBA::Any_var any = value->to_any();
    return CORBA::Any(any.in());
  };
  const CORBA::Any aliasedSeven = seven(shortAlias.in());
  const CORBA::Any doubleAliasedSeven = seven(aliasOfAlias.in());

  CORBA::UnionMemberSeq members;
  members.length(1);
  members[0].name = "a";
  // A union label is an Any holding a value of the discriminator type, here a long.
  members[0].label <<= CORBA::Long(1);
  // The member takes ownership of the reference assigned to it. Without _duplicate, destroying the
  // sequence would release a reference to the ORB's own constant that was not its to give up.
  members[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  CORBA::TypeCode_var unionType =
      orb_->create_union_tc("IDL:test/U:1.0", "U", CORBA::_tc_long, members);
  CORBA::TypeCode_var arrayType = orb_->create_array_tc(3, CORBA::_tc_long);
  CORBA::TypeCode_var exceptionType =
      orb_->create_exception_tc("IDL:test/E:1.0", "E", CORBA::StructMemberSeq());
  CORBA::TypeCode_var fixedType = orb_->create_fixed_tc(5, 2);
  CORBA::TypeCode_var valueType = orb_->create_value_tc("IDL:test/V:1.0", "V", CORBA::VM_NONE,
                                                        CORBA::_tc_null, CORBA::ValueMemberSeq());
  CORBA::TypeCode_var boxType = orb_->create_value_box_tc("IDL:test/B:1.0", "B", CORBA::_tc_long);
  // The bound is part of the type: the kind is still string, so the text begins "string = ", but
  // extraction as an unbounded string then fails.
  CORBA::TypeCode_var boundedString = orb_->create_string_tc(8);
  CORBA::Any bounded = defaultOf(boundedString.in());

  CF::DataType structValue;
  structValue.id = CORBA::string_dup("x");
  CORBA::Any inner = any(CORBA::Long(1));
  const CORBA::WChar wide[] = {L'w', 0};

  struct Row {
    const char* what;
    CORBA::Any value;
    const char* text;
  };
  // The expected text depends on the kind: numbers are written out, floating-point ones with six
  // decimals (-0.25 gives -0.250000), while constructed and 64-bit kinds show just a name. A char
  // reads as its code and an octet as its character, so 'A' gives 65 and 65 gives A. Boolean,
  // char, octet and wchar go in through the from_ wrappers because their C++ types alone need not
  // tell them apart.
  const Row rows[] = {
      {"empty", CORBA::Any(), "NULL"},
      {"void", defaultOf(CORBA::_tc_void), "void"},
      {"short", any(CORBA::Short(-3)), "short = -3"},
      {"alias of short", aliasedSeven, "short = 7"},
      {"alias of an alias", doubleAliasedSeven, "short = 7"},
      {"long", any(CORBA::Long(-2147483647 - 1)), "long = -2147483648"},
      {"ushort", any(CORBA::UShort(65535)), "ushort = 65535"},
      {"ulong", any(CORBA::ULong(4294967295u)), "ulong = 4294967295"},
      {"float", any(CORBA::Float(1.5f)), "float = 1.500000"},
      {"double", any(CORBA::Double(-0.25)), "double = -0.250000"},
      {"boolean true", any(CORBA::Any::from_boolean(true)), "boolean = true"},
      {"boolean false", any(CORBA::Any::from_boolean(false)), "boolean = false"},
      {"char", any(CORBA::Any::from_char('A')), "char = 65"},
      {"octet", any(CORBA::Any::from_octet(65)), "octet = A"},
      {"any", any(inner), "Any"},
      {"TypeCode", any(CORBA::TypeCode_ptr(CORBA::_tc_long)), "TypeCode"},
      {"objref", any(CORBA::Object::_nil()), "objref"},
      {"struct", any(structValue), "struct"},
      {"union", defaultOf(unionType.in()), "union"},
      {"enum", any(CF::Device::BUSY), "enum"},
      {"string", any("radio"), "string = radio"},
      {"bounded string: read as an unbounded one", bounded, "string = (Failed to extract)"},
      {"sequence", any(CF::StringSequence()), "string sequence[0]= "},
      {"array", defaultOf(arrayType.in()), "array"},
      {"exception", defaultOf(exceptionType.in()), "except"},
      {"long long", any(CORBA::LongLong(5)), "longlong"},
      {"unsigned long long", any(CORBA::ULongLong(~0ull)), "ulonglong"},
      {"long double", any(CORBA::LongDouble(1)), "longdouble"},
      {"wchar", any(CORBA::Any::from_wchar(L'w')), "wchar"},
      {"wstring", any(wide), "wstring"},
      {"fixed", defaultOf(fixedType.in()), "fixed"},
      {"value", defaultOf(valueType.in()), "value"},
      {"value box", defaultOf(boxType.in()), "value_box"},
  };
  for (const Row& row : rows) EXPECT_EQ(text(row.value), row.text) << row.what;
  // Even the failed extraction is reported in the text alone, with no message box.
  EXPECT_TRUE(op_.boxes.empty());
}

// Kinds that no value of this ORB can carry, by their numbers.
TEST_F(PropertyValueTextTest, KindsWithoutAValueReadAsTheirNames) {
  // The numbers go straight to KindText, as there is no Any to format. 33 lies between named kinds
  // and still reads as Unknown; 1000 is far beyond the last one.
  const std::pair<int, const char*> rows[] = {
      {13, "Principal"}, {31, "native"},    {32, "abstract_interface"},
      {33, "Unknown"},   {34, "component"}, {35, "home"},
      {36, "Unknown"},   {1000, "Unknown"},
  };
  for (const auto& [kind, name] : rows) EXPECT_EQ(PropertyValueText::KindText(kind), name) << kind;
}

TEST_F(PropertyValueTextTest, SequencesReadAsHeaderAndElements) {
  using namespace PortTypes;
  // Takes the sequence by value, so it fills its own copy. The length must be set before the
  // elements are assigned. String arguments arrive as const pointers, which the elements copy
  // instead of adopting.
  auto two = [](auto sequence, auto a, auto b) {
    sequence.length(2);
    sequence[0] = a;
    sequence[1] = b;
    return any(sequence);
  };
  // 0x3B1 is the Greek letter alpha, whose UTF-8 form is the bytes CE B1 expected below; it shows
  // that wide text is converted and not cut to one byte.
  const CORBA::WChar alpha[] = {0x3B1, 0}, w[] = {L'w', 0};
  // Type-code equivalence looks through alias names, so this sequence of strings extracts like a
  // CF::StringSequence.
  CORBA::StringSeq otherName;  // another repository id, an equivalent type
  otherName.length(1);
  otherName[0] = CORBA::string_dup("x");
  CF::Properties properties;
  properties.length(1);
  properties[0].id = CORBA::string_dup("p");

  struct Row {
    const char* what;
    CORBA::Any value;
    std::string text;
  };
  // The header carries the element count, and a comma and blank follow each element, the last
  // included; an empty sequence ends right after "= ". Octets read as numbers here, unlike a
  // single octet, which reads as a character. The integer rows use the limits of their types to
  // expose a wrong width or sign: -1 in place of 4294967295, for example.
  const Row rows[] = {
      {"octets", two(CF::OctetSequence(), CORBA::Octet(0), CORBA::Octet(255)),
       "octet sequence[2]= 0, 255, "},
      {"strings", two(CF::StringSequence(), "a", "b"), "string sequence[2]= \"a\", \"b\", "},
      {"empty strings", any(CF::StringSequence()), "string sequence[0]= "},
      {"strings of another name", any(otherName), "string sequence[1]= \"x\", "},
      {"booleans", two(BooleanSequence(), CORBA::Boolean(true), CORBA::Boolean(false)),
       "boolean sequence[2]= TRUE, FALSE, "},
      {"chars", two(CharSequence(), CORBA::Char('x'), CORBA::Char('y')),
       "char sequence[2]= x, y, "},
      {"doubles", two(DoubleSequence(), 0.5, -2.0), "double sequence[2]= 0.500000, -2.000000, "},
      {"long doubles", two(LongDoubleSequence(), CORBA::LongDouble(1.25), CORBA::LongDouble(-1)),
       "long double sequence[2]= 1.250000, -1.000000, "},
      {"long longs",
       two(LongLongSequence(), CORBA::LongLong(-9223372036854775807ll - 1), CORBA::LongLong(1)),
       "long long sequence[2]= -9223372036854775808, 1, "},
      {"longs", two(LongSequence(), CORBA::Long(-1), CORBA::Long(2)), "long sequence[2]= -1, 2, "},
      {"shorts", two(ShortSequence(), CORBA::Short(-32768), CORBA::Short(3)),
       "short sequence[2]= -32768, 3, "},
      {"unsigned long longs",
       two(UlongLongSequence(), CORBA::ULongLong(18446744073709551615ull), CORBA::ULongLong(0)),
       "unsigned long long sequence[2]= 18446744073709551615, 0, "},
      {"unsigned longs", two(UlongSequence(), CORBA::ULong(4294967295u), CORBA::ULong(1)),
       "unsigned long sequence[2]= 4294967295, 1, "},
      // The header is the operators' own text.
      {"unsigned shorts", two(UshortSequence(), CORBA::UShort(1), CORBA::UShort(2)),
       "cuence[2]= 1, 2, "},
      {"floats", two(FloatSequence(), CORBA::Float(0.5f), CORBA::Float(3)),
       "float sequence[2]= 0.500000, 3.000000, "},
      {"wide chars", two(WcharSequence(), CORBA::WChar(L'w'), CORBA::WChar(0x3B1)),
       "wchar sequence[2]= w, \xCE\xB1, "},
      {"wide strings", two(WstringSequence(), w, alpha),
       "wstring sequence[2]= \"w\", \"\xCE\xB1\", "},
      {"properties", any(properties), "unrecognized sequence"},
      {"object references", any(CF::DeviceSequence()), "unrecognized sequence"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(text(row.value), row.text) << row.what;
    // Starts non-empty to show that FormatSequenceValue replaces the string and does not append to
    // it, for unrecognized sequences as well. The result must equal the text obtained through
    // FormatPropertyValue.
    std::string direct = "left alone";
    PropertyValueText::FormatSequenceValue(row.value, direct, op_);
    EXPECT_EQ(direct, row.text) << row.what;
  }
  // An unrecognized sequence type is ordinary output too and raises no message box.
  EXPECT_TRUE(op_.boxes.empty());
}

}  // namespace
