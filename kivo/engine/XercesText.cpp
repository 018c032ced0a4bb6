/*
 * Returns an owned copy, because the transcoder and its buffer are gone when the function returns.
 */
#include "XercesText.h"

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

std::string XercesText(const XMLCh* text) {
  if (!text) return std::string();
  xercesc::TranscodeToStr utf8(text, "UTF-8");
  return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}
