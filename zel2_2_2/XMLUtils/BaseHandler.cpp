/*
 * Answers the parser's entity requests and turns its errors into exceptions or kept texts. For
 * each parse, startParse clears the per-parse state, doctypeDeclared then records the DOCTYPE's
 * system id, and resolveEntity compares later requests with it. That order matters: a request made
 * before the id is recorded gets empty input.
 */
#include "XMLUtils/BaseHandler.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/TransService.hpp>

#include "XMLUtils/KivoEnvException.h"
#include "XMLUtils/LocalDtdDirectory.h"

namespace {
// The byte count comes from the transcoder, so the string is built without searching for a
// terminator; null text gives an empty string.
std::string narrow(const XMLCh* text) {
  if (text == nullptr) return std::string();
  xercesc::TranscodeToStr utf8(text, "UTF-8");
  return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

// The format must take two ints and then a string, in that order. A message beyond 1023 bytes is
// cut, still terminated.
std::string errorText(const char* format, const xercesc::SAXParseException& exception) {
  char text[1024];
  std::snprintf(text, sizeof(text), format, static_cast<int>(exception.getLineNumber()),
                static_cast<int>(exception.getColumnNumber()),
                narrow(exception.getMessage()).c_str());
  return text;
}

[[noreturn]] void throwParseError(const xercesc::SAXParseException& exception) {
  throw ProfileParseError(
      errorText("Fatal Error parsing XML string:  line %d, column %d.\nMessage: %s", exception));
}

// Length 0 makes the parser read nothing. The false flag leaves the static byte with this
// function, while the parser deletes the returned source.
xercesc::InputSource* emptyInput(const XMLCh* systemId) {
  static const XMLByte nothing[1] = {0};
  return new xercesc::MemBufInputSource(nothing, 0, systemId, false);
}
}  // namespace

BaseHandler::BaseHandler() = default;
BaseHandler::~BaseHandler() = default;

// Must not run during a parse, since the parser may still be reading dtdText_. validityErrors and
// dtdFileName stay as they are.
void BaseHandler::startParse() {
  doctypeSystemId_.clear();
  doctypeHasSystemId_ = false;
  served_ = false;
  dtdText_.clear();
  refused_.clear();
}

void BaseHandler::doctypeDeclared(const std::string& systemId, bool hasSystemId) {
  doctypeSystemId_ = systemId;
  doctypeHasSystemId_ = hasSystemId;
}

std::string BaseHandler::localDtdDirectory() {
  std::string directory;
  if (!LocalDtdDirectory::find(directory))
    throw KivoEnvException(
        "Unable to locate DTD files, Kivo File System environment variable not set");
  return directory;
}

xercesc::InputSource* BaseHandler::resolveEntity(const XMLCh* const /*publicId*/,
                                                 const XMLCh* const systemId) {
  // Looked up before any decision, so an unset station directory throws even for an entity that
  // would be refused.
  const std::string directory = localDtdDirectory();
  const std::string requested = narrow(systemId);
  // The parser asks for the external subset with the DOCTYPE's own system id, after the internal
  // subset. Whatever that id names, the answer is the local DTD the root element chose; a
  // parameter entity that repeats the id gets it once, never anything else.
  if (!served_ && doctypeHasSystemId_ && requested == doctypeSystemId_) {
    const std::string path = directory + "/" + dtdFileName;
    std::ifstream file(path, std::ios::binary);
    // Inserting a buffer that yields no characters sets failbit, so an empty DTD file throws just
    // as an unopened one does.
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf()))
      throw KivoEnvException("Unable to open the local DTD " + path);
    dtdText_ = bytes.str();
    // Set only after a complete read; from here on the same id falls through to the refusals.
    served_ = true;
    xercesc::TranscodeFromStr id(reinterpret_cast<const XMLByte*>(path.data()), path.size(),
                                 "UTF-8");
    return new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(dtdText_.data()),
                                          dtdText_.size(), id.str(), false);
  }
  refused_.push_back(requested);
  return emptyInput(systemId);
}

void BaseHandler::warning(const xercesc::SAXParseException&) {}

// Throwing here ends the parse at the first validity error; keeping the text and returning lets
// the parser go on.
void BaseHandler::error(const xercesc::SAXParseException& exception) {
  if (!keepValidityErrors) throwParseError(exception);
  validityErrors.push_back(errorText("line %d, column %d: %s", exception));
}

void BaseHandler::fatalError(const xercesc::SAXParseException& exception) {
  throwParseError(exception);
}

void BaseHandler::resetErrors() {}
