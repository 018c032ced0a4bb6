/*
 * Parses XML text with Xerces into a tree of XmlElement and gathers what was wrong with the
 * document. The public methods go through run, which sets up a parser, collects errors and refused
 * entities, and copies the DOM into the tree before the parser is destroyed. A validating parse of
 * a document with a DTD runs twice: first to learn the DTD's system id, then to read that DTD
 * through the caller's supplier. Problems in the document come back as data in Parse, and the
 * public methods decide which of them become exceptions.
 */
#include "xml/ProfileXml.h"

#include <exception>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

namespace simradio {

namespace {

using namespace xercesc;

// Profiles declare no entities; a few hundred expansions are room enough for any honest one.
constexpr XMLSize_t kEntityExpansionLimit = 1000;

void startXerces() {
  // Once for the process and never undone: parsers run on the ORB's threads at any time.
  static std::once_flag started;
  std::call_once(started, [] { XMLPlatformUtils::Initialize(); });
}

std::string utf8(const XMLCh* text) {
  if (!text) return {};
  // TranscodeToStr owns the converted bytes, so they are copied into the returned string before it
  // is destroyed.
  TranscodeToStr out(text, "UTF-8");
  return reinterpret_cast<const char*>(out.str());
}

// Xerces reports a breach of the DTD as an error and broken well-formedness as a fatal error, so
// the two are kept apart. The handlers return instead of throwing, and only the first message of
// each sort is kept, since later ones often follow from it.
class FirstErrors : public ErrorHandler {
 public:
  void warning(const SAXParseException&) override {}
  void error(const SAXParseException& e) override { keep(invalid, e); }
  void fatalError(const SAXParseException& e) override { keep(fatal, e); }
  void resetErrors() override {}

  std::string invalid, fatal;

 private:
  static void keep(std::string& first, const SAXParseException& e) {
    if (first.empty())
      first = "line " + std::to_string(e.getLineNumber()) + ": " + utf8(e.getMessage());
  }
};

// Hands Xerces the DOCTYPE's DTD from the supplier and nothing else: every other entity gets an
// empty text and is noted, so that the document is refused for naming it. Xerces asks for every
// external entity alike, so the DTD is known by the system id a first, plain parse read.
class DtdOnly : public XMLEntityResolver {
 public:
  DtdOnly(const ProfileXml::DtdSupplier* supplier, std::string dtdSystemId)
      : supplier_(supplier), dtdSystemId_(std::move(dtdSystemId)) {}

  InputSource* resolveEntity(XMLResourceIdentifier* entity) override {
    const std::string systemId = utf8(entity->getSystemId());
    // The DTD is handed out once; a second request for the same system id is refused like any
    // other entity.
    if (supplier_ && !supplied_ && !dtdSystemId_.empty() && systemId == dtdSystemId_) {
      supplied_ = true;
      try {
        dtd_ = (*supplier_)(systemId);
      } catch (...) {
        // Held back so that it does not unwind through the parser; the empty text lets the parse
        // finish, and parseValidating rethrows the exception afterwards.
        failure = std::current_exception();
        dtd_.clear();
      }
      return source(dtd_, systemId);
    }
    refused.push_back(systemId);
    return source(empty_, systemId);
  }

  std::exception_ptr failure;
  std::vector<std::string> refused;

 private:
  static InputSource* source(const std::string& text, const std::string& systemId) {
    // Xerces deletes the source it is given, but the source does not copy the bytes. That is why
    // dtd_ and empty_ are members: they have to outlive the parse.
    return new MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                 systemId.c_str());
  }

  const ProfileXml::DtdSupplier* supplier_;
  const std::string dtdSystemId_;
  bool supplied_ = false;
  std::string dtd_;
  const std::string empty_;
};

std::unique_ptr<XmlElement> convert(const DOMElement& element) {
  auto out = std::make_unique<XmlElement>();
  out->name = utf8(element.getTagName());
  const DOMNamedNodeMap* attributes = element.getAttributes();
  for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
    const auto* attribute = static_cast<const DOMAttr*>(attributes->item(i));
    // An attribute filled in from a DTD default is not specified, so reading the DTD adds no
    // attributes to the tree.
    if (attribute->getSpecified())
      out->attributes[utf8(attribute->getName())] = utf8(attribute->getValue());
  }
  for (const DOMNode* child = element.getFirstChild(); child; child = child->getNextSibling()) {
    switch (child->getNodeType()) {
      case DOMNode::ELEMENT_NODE:
        out->children.push_back(convert(*static_cast<const DOMElement*>(child)));
        break;
      case DOMNode::TEXT_NODE:
      case DOMNode::CDATA_SECTION_NODE:
        // Appended because child elements and CDATA sections split the text: "a", a child element,
        // then "c" gives "ac".
        out->text += utf8(child->getNodeValue());
        break;
      default:
        break;
    }
  }
  return out;
}

struct Parse {
  ProfileXml::Validated result;
  std::exception_ptr supplierFailure;
  std::vector<std::string> refused;
};

// With `dtd`, the DTD named `dtdSystemId` is read through it and, with `check`, the document is
// checked against it; without, nothing but the text is read.
Parse run(const std::string& text, const std::string& name, const ProfileXml::DtdSupplier* dtd,
          const std::string& dtdSystemId, bool check) {
  startXerces();
  XercesDOMParser parser;
  SecurityManager limits;
  limits.setEntityExpansionLimit(kEntityExpansionLimit);
  parser.setSecurityManager(&limits);
  parser.setDoNamespaces(false);
  parser.setDoSchema(false);
  // Expanded entity text then arrives as ordinary text nodes; under a reference node convert would
  // pass over it in its default case.
  parser.setCreateEntityReferenceNodes(false);
  parser.setLoadExternalDTD(dtd != nullptr);
  // Val_Auto checks the document against its DTD when it has one. With check off, the DTD is still
  // loaded by the setting above but nothing is validated.
  parser.setValidationScheme(dtd && check ? XercesDOMParser::Val_Auto : XercesDOMParser::Val_Never);
  parser.setDisableDefaultEntityResolution(true);
  DtdOnly resolver(dtd, dtdSystemId);
  parser.setXMLEntityResolver(&resolver);
  FirstErrors errors;
  parser.setErrorHandler(&errors);

  MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                           name.c_str());
  Parse parse;
  try {
    parser.parse(source);
  } catch (const XMLException& e) {
    // A fatal error already noted carries its line number, which this message lacks, so the
    // earlier one stays.
    if (errors.fatal.empty()) errors.fatal = utf8(e.getMessage());
  } catch (const DOMException& e) {
    if (errors.fatal.empty()) errors.fatal = utf8(e.getMessage());
  }
  parse.supplierFailure = resolver.failure;
  parse.refused = resolver.refused;
  parse.result.notWellFormed = errors.fatal;
  parse.result.invalid = errors.invalid;
  const DOMDocument* document = parser.getDocument();
  // After a fatal error a partial document may exist; it is not converted, so root stays null and
  // the doctype fields stay empty.
  if (!document || !errors.fatal.empty()) return parse;
  if (const DOMDocumentType* doctype = document->getDoctype()) {
    parse.result.doctypeRoot = utf8(doctype->getName());
    parse.result.dtdSystemId = utf8(doctype->getSystemId());
  }
  if (const DOMElement* root = document->getDocumentElement()) parse.result.root = convert(*root);
  return parse;
}

}  // namespace

std::unique_ptr<XmlElement> ProfileXml::parse(const std::string& text) {
  Parse parse = run(text, "profile", nullptr, "", false);
  if (!parse.result.notWellFormed.empty() || !parse.result.root)
    throw std::runtime_error("not well-formed XML: " + parse.result.notWellFormed);
  if (!parse.refused.empty())
    throw std::runtime_error("the document names the external entity " + parse.refused.front());
  return std::move(parse.result.root);
}

std::unique_ptr<XmlElement> ProfileXml::parseFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + hostPath);
  std::ostringstream text;
  // An empty file inserts no characters and leaves the text empty, which parse then reports as not
  // well-formed.
  text << in.rdbuf();
  try {
    return parse(text.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(hostPath + ": " + e.what());
  }
}

ProfileXml::Validated ProfileXml::parseValidating(const std::string& text, const std::string& name,
                                                  const DtdSupplier& dtd, bool check) {
  Parse named = run(text, name, nullptr, "", false);
  // With no DTD to read, or no well-formed text, a second pass could add nothing, so the first
  // result is the answer.
  if (!named.result.notWellFormed.empty() || named.result.dtdSystemId.empty()) {
    named.result.invalid.clear();
    if (!named.refused.empty()) named.result.foreignEntity = named.refused.front();
    return std::move(named.result);
  }
  Parse parse = run(text, name, &dtd, named.result.dtdSystemId, check);
  // Comes first because the parse went on with an empty DTD in place of the one that failed, so
  // its complaints about the document would mislead.
  if (parse.supplierFailure) std::rethrow_exception(parse.supplierFailure);
  if (!parse.refused.empty()) parse.result.foreignEntity = parse.refused.front();
  return std::move(parse.result);
}

}  // namespace simradio
