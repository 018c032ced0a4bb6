#pragma once
#include <string>

// Escapes a value for a double-quoted XML attribute so that it reads back byte for byte:
// markup characters become entities, and line breaks and tabs character references
// (the parser would otherwise turn them into blanks).
std::string XmlEscape(const std::string& value);
