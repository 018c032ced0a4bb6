/*
 * Holds a sequence reference's values in order beside its inherited datatype.
 */
#pragma once
#include <string>
#include <vector>

#include "XMLUtils/SimpleDatatype.h"

// One SAD simplesequenceref.
struct SimpleSeqRefData : SimpleDatatype {
  std::vector<std::string> values;
};
