#pragma once
// One PRF simple or simplesequence, as the PRF readers hand it to the tests, and the three ways it
// becomes an entry of a CF::Properties: a value of its type, a value of a wrong type, a value
// outside its range.
#include <cstdint>
#include <string>
#include <vector>

#include <CF.hh>

#include "CResultsString.h"

class SimpleElement {
 public:
  bool isSequence = false;
  std::string id;
  std::string type;  // the PRF type name
  std::string name;
  std::string mode;
  std::vector<std::string> values;
  std::string units;
  std::string rangeMin;
  std::string rangeMax;
  std::vector<std::string> kindTypes;
  std::string actionType;

  // Appends {id, the first value (else the first usable bound, else the type's default)}.
  // A type outside the eleven, or a value that is not one of the type, gives 0x1C001E and an
  // entry with an empty value.
  uint32_t appendToPropertySeq(CF::Properties& properties, CResultsString& results) const;
  // Appends {id, a value of another type}; always 0.
  uint32_t appendWrongTypeToPropertySeq(CF::Properties& properties, CResultsString& results) const;
  // Appends {id, a value just outside the range}: `bound` 0 above the maximum, 1 below the
  // minimum, 2 below the minimum when there is a usable one, else above the maximum. A bound at
  // the type's own limit is not usable: 0x1C003C, and the entry holds the first value (or 0).
  uint32_t appendOutOfRangeToPropertySeq(int bound, CF::Properties& properties,
                                         CResultsString& results) const;
  uint32_t appendOutOfRangeToPropertySeq(CF::Properties& properties, CResultsString& results) const;
};
