#pragma once
// Appending to the CF sequences the profile readers fill.
#include <string>

#include <CF.hh>

class CfSequence {
 public:
  // A sequence the holder does not hold yet is made.
  static void appendString(CF::StringSequence_var& sequence, const std::string& value);
  // The new last entry {id, an empty any}.
  static CF::DataType& appendProperty(CF::Properties& properties, const std::string& id);
};
