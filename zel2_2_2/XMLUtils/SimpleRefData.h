#pragma once
#include <string>

#include "XMLUtils/SimpleDatatype.h"

// A reference to a simple by id: a SAD simpleref, a member of a SAD structref or
// structsequenceref, or a member of a PRF structsequence. Its datatype is copied in from the
// simple it names.
struct SimpleRefData : SimpleDatatype {
  std::string value;
};
