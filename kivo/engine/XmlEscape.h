#pragma once
#include <string>

// Escapes a value for a double-quoted XML attribute so that it reads back byte for byte:
// markup characters become entities, and line breaks and tabs character references
// (the parser would otherwise turn them into blanks).
std::string XmlEscape(const std::string& value);

// XML 1.0 cannot carry the control characters below 0x20 other than tab, line feed and carriage
// return (not even as character references): a file holding one does not read back.
bool XmlCanCarry(const std::string& value);
// The operator's message for a value that XmlCanCarry refuses; what names the field.
std::string XmlCannotCarryText(const std::string& what, const std::string& value);
