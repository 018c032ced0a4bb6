#pragma once
#include <xercesc/sax/ErrorHandler.hpp>

// Ends a parse at its first error or fatal error with a KivoError naming the place; warnings pass.
// The reader that runs the parse writes the error to Err.txt.
class DOMTreeErrorReporter : public xercesc::ErrorHandler {
 public:
  void warning(const xercesc::SAXParseException& exception) override;
  void error(const xercesc::SAXParseException& exception) override;
  void fatalError(const xercesc::SAXParseException& exception) override;
  void resetErrors() override;
};
