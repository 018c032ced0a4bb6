/*
 * Quotes a string for XPath 1.0, whose literals have no escape character, by picking a delimiter
 * the text lacks or by joining pieces.
 */
#include "XMLUtils/XPathLiteral.h"

std::string xpathLiteral(const std::string& text) {
  if (text.find('\'') == std::string::npos) return "'" + text + "'";
  if (text.find('"') == std::string::npos) return "\"" + text + "\"";
  // Both kinds: single-quoted pieces between the apostrophes, each apostrophe double-quoted.
  std::string expression = "concat(";
  bool firstArgument = true;
  auto add = [&](const std::string& argument) {
    if (!firstArgument) expression += ", ";
    expression += argument;
    firstArgument = false;
  };
  std::string::size_type start = 0;
  for (;;) {
    const auto quote = text.find('\'', start);
    const std::string piece = text.substr(start, quote - start);
    // Skipping empty pieces still leaves concat() the two arguments it needs, as this text holds
    // both quote kinds.
    if (!piece.empty()) add("'" + piece + "'");
    if (quote == std::string::npos) break;
    add("\"'\"");
    start = quote + 1;
  }
  return expression + ")";
}
