#pragma once
#include <string>

#include <xercesc/util/XercesDefs.hpp>

// Xerces' UTF-16 text as the UTF-8 the station holds; null gives the empty text.
std::string XercesText(const XMLCh* text);
