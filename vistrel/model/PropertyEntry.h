#pragma once
#include <CF.hh>

#include <optional>
#include <string>

#include "Operator.h"

// The property dialog's typed text turned into a CF::DataType. The index is the dialog's type
// (0 ULongLong, 1 LongLong, 2 ULong, 3 Long, 4 UShort, 5 Short, 6 Octet, 7 Boolean, 8 String,
// 9 WString, 10 Char, 11 WChar, 12 Float, 13 Double; -1 none: the value stays empty).
class PropertyEntry {
 public:
  enum Type : int {
    kNone = -1,
    kULongLong,
    kLongLong,
    kULong,
    kLong,
    kUShort,
    kShort,
    kOctet,
    kBoolean,
    kString,
    kWString,
    kChar,
    kWChar,
    kFloat,
    kDouble,
  };
  struct Refusal {
    std::string text;
    std::string caption;
  };

  // The value; a refusal for a number out of its type's range (never clamped silently).
  // Numbers read as the C library reads them (base 0: "0x" hexadecimal, "0" octal), up to the
  // first character that does not fit; "false", "0" and "no" (any case) are false.
  static CORBA::Any Value(const std::string& text, int type, std::optional<Refusal>& refusal);

  // Asks for one property and stores it at `index`, lengthening the sequence when it is
  // shorter. False when the operator cancels or the value is refused (the refusal shown).
  static bool EnterProperty(CF::Properties& properties, CORBA::ULong index, Operator& op);
};
