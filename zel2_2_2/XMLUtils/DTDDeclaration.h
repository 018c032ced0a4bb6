#pragma once
#include <string>

// One declaration of a DTD, raw and normalised for comparison.
struct DTDDeclaration {
  std::string rawKey;   // keyword, white space, name: "ELEMENT softpkg"
  std::string key;      // rawKey without white space: "ELEMENTsoftpkg"
  std::string rawText;  // "<!" through ">", as written
  std::string text;     // rawText without white space, its choice groups sorted
};
