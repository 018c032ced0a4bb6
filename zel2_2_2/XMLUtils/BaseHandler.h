#pragma once
// Entity resolver and error handler of every profile parse. Radio XML is untrusted: the only
// external text a parse may read is the station's local DTD for the document's root element,
// served as the document's external DTD subset on every parse. Every other external entity (a
// parameter entity of the internal subset, a general entity, a schema) is answered with empty
// input, so nothing else is read from disk or network.
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/ErrorHandler.hpp>

// A parse error or a validity error of the document, with the parser's line and column.
class ProfileParseError : public std::runtime_error {
 public:
  explicit ProfileParseError(const std::string& text) : std::runtime_error(text) {}
};

class BaseHandler : public xercesc::EntityResolver, public xercesc::ErrorHandler {
 public:
  BaseHandler();
  ~BaseHandler() override;

  // The local DTD file chosen for the input last identified (empty until the first).
  std::string dtdFileName;
  // When set, a validity error (the document departs from its DTD) is kept in validityErrors and
  // the parse goes on; an error of well-formedness still ends it. For a reader that judges what a
  // profile says, where whether it validates is another check's.
  bool keepValidityErrors = false;
  std::vector<std::string> validityErrors;

  // Called before each parse: forgets what the previous parse asked for.
  void startParse();
  // The document's DOCTYPE, as the parser reports it before the internal subset.
  void doctypeDeclared(const std::string& systemId, bool hasSystemId);
  bool externalSubsetServed() const { return served_; }
  // System ids of the external entities refused during the last parse.
  const std::vector<std::string>& refusedEntities() const { return refused_; }
  // The local DTD directory, without a trailing separator; throws KivoEnvException when
  // KIVO_FS_DIRECTORY is not set.
  static std::string localDtdDirectory();

  xercesc::InputSource* resolveEntity(const XMLCh* const publicId,
                                      const XMLCh* const systemId) override;

  void warning(const xercesc::SAXParseException& exception) override;
  void error(const xercesc::SAXParseException& exception) override;
  void fatalError(const xercesc::SAXParseException& exception) override;
  void resetErrors() override;

 private:
  std::string doctypeSystemId_;
  bool doctypeHasSystemId_ = false;
  bool served_ = false;
  std::string dtdText_;  // the bytes handed to the parser live as long as the parse
  std::vector<std::string> refused_;
};
