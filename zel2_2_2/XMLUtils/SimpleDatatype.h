#pragma once
#include <string>
#include <vector>

// What the SAD property pipeline knows of a simple property's datatype, keyed by its id: the part
// of a PRF simple that a reference to it takes over.
struct SimpleDatatype {
  std::string type;
  bool hasRange = false;
  std::string rangeMin;
  std::string rangeMax;
  std::string mode;      // "readwrite" when absent; a struct member takes its struct's
  std::string kindtype;  // the first of `kindtypes`
  std::string action;    // "external" when absent; empty for a struct member
  std::string id;
  // Every kind element's kindtype in document order ("configure" when none): a property of two
  // kinds reaches both sequences.
  std::vector<std::string> kindtypes;
};
