#pragma once
#include <CF.hh>

#include <string>

#include "Operator.h"

// A property's value as one line of text, by the kind of its type (aliases followed).
class PropertyValueText {
 public:
  static std::string FormatPropertyValue(const CF::DataType& property, Operator& op);
  // The header with the element count, then every element followed by ", "; "unrecognized
  // sequence" for a sequence of none of the fifteen known types. A CORBA failure while reading
  // is shown ("CORBA::Exception") and `result` keeps what was written before.
  static void FormatSequenceValue(const CORBA::Any& value, std::string& result, Operator& op);
  // The text of a kind (a type-code kind number) whose values are not shown: its name as the
  // browser prints it, "Unknown" for the local interface and any kind past the last.
  static std::string KindText(int kind);
};
