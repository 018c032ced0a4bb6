/*
 * Turns what the Xerces parser reports into a KivoError with the file, line, column and parser
 * message. Errors the parser could recover from take the same path as fatal ones, so both end the
 * parse by exception.
 */
#include "DOMTreeErrorReporter.h"

#include <xercesc/sax/SAXParseException.hpp>

#include "KivoError.h"
#include "XercesText.h"

void DOMTreeErrorReporter::warning(const xercesc::SAXParseException&) {}

void DOMTreeErrorReporter::error(const xercesc::SAXParseException& exception) {
  fatalError(exception);
}

void DOMTreeErrorReporter::fatalError(const xercesc::SAXParseException& exception) {
  const std::string text = "Fatal error parsing file " + XercesText(exception.getSystemId()) +
                           " at line " + std::to_string(exception.getLineNumber()) + ", column " +
                           std::to_string(exception.getColumnNumber()) +
                           ".\nParser message: " + XercesText(exception.getMessage()) + "\n";
  throw KivoError(text);
}

void DOMTreeErrorReporter::resetErrors() {}
