#pragma once
// A PRF value text read as its PRF type ("boolean", "char", "double", "float", "short", "long",
// "objref", "octet", "string", "ulong", "ushort"). A text is a value of its type only when it reads
// whole and fits the type: "300" is no octet, "-1" no ulong, "x" no long; it is never narrowed or
// wrapped. Integers are decimal, 0x hexadecimal or 0-prefixed octal; booleans are true/false/1/0
// in any case.
#include <string>
#include <vector>

#include <omniORB4/CORBA.h>

class PrfValue {
 public:
  enum Kind {
    BOOLEAN,
    CHAR,
    DOUBLE,
    FLOAT,
    SHORT,
    LONG,
    OBJREF,
    OCTET,
    STRING,
    ULONG,
    USHORT,
    OTHER
  };

  static Kind kindOf(const std::string& type);
  static bool isInteger(Kind kind);
  static bool isReal(Kind kind);
  // The smallest and largest value of an integer kind.
  static void integerLimits(Kind kind, long long& min, long long& max);

  // False when the text is not a value of the kind.
  static bool readInteger(const std::string& text, Kind kind, long long& value);
  static bool readReal(const std::string& text, Kind kind, double& value);
  static bool readBoolean(const std::string& text, bool& value);

  // The value of the text in an any of the type's IDL type (a nil object reference for objref,
  // the first character for char); false, with the any untouched, for a text that is not a
  // value of the type or a type outside the eleven.
  static bool toAny(const std::string& type, const std::string& text, CORBA::Any& any);
  // The texts of a simplesequence as one sequence of the type's IDL type; false, with the any
  // untouched, when one text is not a value of the type or the type has no sequence (objref).
  static bool toSequenceAny(const std::string& type, const std::vector<std::string>& texts,
                            CORBA::Any& any);
  // An integer or real of the kind in an any (the number is within the kind's limits).
  static void numberToAny(Kind kind, long long integer, double real, CORBA::Any& any);
};
