#pragma once
#include <string>

// An XPath 1.0 expression that evaluates to `text` exactly, whatever quotes it holds: the quote
// kind the text lacks, or concat() of pieces when it holds both. Ids from the radio or the operator
// go into expressions only through this.
std::string xpathLiteral(const std::string& text);
