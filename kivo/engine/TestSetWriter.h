#pragma once
// What the test session saves its tree through: the writer lays out the file (declaration,
// DOCTYPE, comment, elements). The session is handed one, so it needs no reader of its own.
#include <ostream>
#include <string>

struct XmlElement;

class TestSetWriter {
 public:
  virtual ~TestSetWriter() = default;
  // Throws KivoError when the document cannot be written.
  virtual void WriteDocument(std::ostream& out, const XmlElement& document, double xmlVersion,
                             const std::string& docTypeName, const std::string& keyword,
                             const std::string& systemId) = 0;
};
