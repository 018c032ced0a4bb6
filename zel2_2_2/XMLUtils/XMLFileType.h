#pragma once
// The kinds of profile document a caller can expect, with the fixed facts of each.

enum XMLFileType : int {
  SPD_FILE = 0,
  DPD_FILE = 1,
  PRF_FILE = 2,
  SCD_FILE = 3,
  SAD_FILE = 4,
  DCD_FILE = 5,
  DMD_FILE = 6,
  PROFILE_ELEMENT = 7,
};

struct XMLFileTypeRow {
  XMLFileType type;
  const char* typeName;   // nullptr for the profile element
  const char* extension;  // nullptr for the profile element
  const char* dtdFile;
  const char* rootElement;
  const char* article;  // how the identification line names it: "a SPD", "a profile element"
};

// The row of a type, or nullptr for a value outside 0 to 7.
const XMLFileTypeRow* xmlFileTypeRow(int type);
// The rows in table order (softpkg first, profile last).
const XMLFileTypeRow* xmlFileTypeRows(int& count);
