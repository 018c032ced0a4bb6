#pragma once
// How the radio reads XML: with Xerces-C, and never more than it is given. A plain parse reads the
// text alone (a DOCTYPE's DTD is not loaded); a validating parse reads the one DTD the document's
// DOCTYPE names, through the caller's supplier (the radio's file system), and checks the document
// against it. No other external entity is read, from anywhere; a document that names one is
// refused, and entity expansion is bounded.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "xml/XmlElement.h"

namespace simradio {

class ProfileXml {
 public:
  // The text of the DTD a DOCTYPE names by this system id. An exception it throws is passed on by
  // parseValidating, ahead of anything wrong with the document.
  using DtdSupplier = std::function<std::string(const std::string& systemId)>;

  struct Validated {
    std::unique_ptr<XmlElement> root;  // null when the text is not well-formed
    std::string doctypeRoot;           // the element the DOCTYPE names, "" without one
    std::string dtdSystemId;           // "" when the DOCTYPE names no DTD
    std::string notWellFormed;         // the first fatal error, "line: message"
    std::string invalid;               // the first way it breaks its DTD, "line: message"
    std::string foreignEntity;         // the first other external entity it names, not read
  };

  // Throws std::runtime_error when the text is not well-formed or names an external entity.
  static std::unique_ptr<XmlElement> parse(const std::string& text);
  static std::unique_ptr<XmlElement> parseFile(const std::string& hostPath);

  // `name` appears in Xerces' messages. Without `check` the DTD is still read (so a missing one
  // shows), but the document is not checked against it.
  static Validated parseValidating(const std::string& text, const std::string& name,
                                   const DtdSupplier& dtd, bool check = true);
};

}  // namespace simradio
