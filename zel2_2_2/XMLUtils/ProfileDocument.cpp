/*
 * Parses an XML profile with validation into a Xalan source tree and answers XPath queries on it.
 * The constructor takes the parse lock, sends the parser's content to a tree builder and its
 * entity requests and errors to the handler, and refuses a document whose external DTD was not
 * served. The queries all run through Impl::evaluate, starting at the context node that setContext
 * moves. The lock is held until the object is destroyed, not just during the parse. Text is UTF-8
 * outside and UTF-16 inside, converted by narrow and widen.
 */
#include "XMLUtils/ProfileDocument.h"

#include <mutex>

#include <xalanc/DOMSupport/DOMServices.hpp>
#include <xalanc/PlatformSupport/XSLException.hpp>
#include <xalanc/XPath/ElementPrefixResolverProxy.hpp>
#include <xalanc/XPath/NodeRefListBase.hpp>
#include <xalanc/XPath/XObject.hpp>
#include <xalanc/XPath/XObjectFactoryDefault.hpp>
#include <xalanc/XPath/XPath.hpp>
#include <xalanc/XPath/XPathConstructionContextDefault.hpp>
#include <xalanc/XPath/XPathEnvSupportDefault.hpp>
#include <xalanc/XPath/XPathExecutionContextDefault.hpp>
#include <xalanc/XPath/XPathProcessorImpl.hpp>
#include <xalanc/XalanDOM/XalanAttr.hpp>
#include <xalanc/XalanDOM/XalanDocument.hpp>
#include <xalanc/XalanDOM/XalanElement.hpp>
#include <xalanc/XalanDOM/XalanNode.hpp>
#include <xalanc/XalanSourceTree/XalanSourceTreeContentHandler.hpp>
#include <xalanc/XalanSourceTree/XalanSourceTreeDOMSupport.hpp>
#include <xalanc/XalanSourceTree/XalanSourceTreeDocument.hpp>
#include <xalanc/XalanSourceTree/XalanSourceTreeParserLiaison.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/LexicalHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "XMLUtils/BaseHandler.h"
#include "XMLUtils/XmlPlatform.h"

namespace {
using xalanc::XalanDOMString;

// The length counts UTF-16 units on the way in and bytes on the way out. The converted buffer
// belongs to the transcoder, so it is copied before that goes out of scope.
std::string narrow(const XMLCh* text, XMLSize_t length) {
  if (text == nullptr || length == 0) return std::string();
  xercesc::TranscodeToStr utf8(text, length, "UTF-8");
  return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

std::string narrow(const XalanDOMString& text) { return narrow(text.c_str(), text.length()); }

XalanDOMString widen(const std::string& text) {
  xercesc::TranscodeFromStr utf16(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                  "UTF-8");
  return XalanDOMString(utf16.str(), xalanc::XalanMemMgrs::getDefaultXercesMemMgr(),
                        static_cast<XalanDOMString::size_type>(utf16.length()));
}

std::string trimmed(const std::string& text) {
  static const char* const kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Xalan reports XPath problems to a listener that prints them on standard error before it
// throws. The station reports them itself, so its listeners only pass the text on.
template <typename Listener>
class Quiet : public Listener {
 public:
  using Listener::Listener;
  using typename Listener::eClassification;
  using typename Listener::eSource;
  // Errors leave as XPathError; warnings and messages are dropped.
  void problem(eSource, eClassification classification, const XalanDOMString& msg,
               const xalanc::Locator*, const xalanc::XalanNode*) override {
    if (classification == Listener::eError) throw XPathError(narrow(msg));
  }
  // This overload has to be replaced as well, or problems raised through it would still be printed
  // by the base class.
  void problem(eSource, eClassification classification, const XalanDOMString& msg,
               const xalanc::XalanNode*) override {
    if (classification == Listener::eError) throw XPathError(narrow(msg));
  }
};
using QuietConstructionContext = Quiet<xalanc::XPathConstructionContextDefault>;
using QuietEnvSupport = Quiet<xalanc::XPathEnvSupportDefault>;

// Passes the parser's lexical events to the tree builder and tells the handler which system id
// the DOCTYPE names, so that it can tell the external subset from every other entity.
class DoctypeWatcher : public xercesc::LexicalHandler {
 public:
  // Both references are borrowed, so the tree builder and the handler must outlive the watcher.
  DoctypeWatcher(xercesc::LexicalHandler& next, BaseHandler& handler)
      : next_(next), handler_(handler) {}
  void comment(const XMLCh* const chars, const XMLSize_t length) override {
    next_.comment(chars, length);
  }
  void endCDATA() override { next_.endCDATA(); }
  void endDTD() override { next_.endDTD(); }
  void endEntity(const XMLCh* const name) override { next_.endEntity(name); }
  void startCDATA() override { next_.startCDATA(); }
  void startDTD(const XMLCh* const name, const XMLCh* const publicId,
                const XMLCh* const systemId) override {
    // The parser reports the DOCTYPE before it asks for the external subset, so the handler knows
    // the system id when that request comes. A DOCTYPE with an internal subset alone passes an
    // empty id and false.
    handler_.doctypeDeclared(
        systemId ? narrow(systemId, xercesc::XMLString::stringLen(systemId)) : std::string(),
        systemId != nullptr && *systemId != 0);
    next_.startDTD(name, publicId, systemId);
  }
  void startEntity(const XMLCh* const name) override { next_.startEntity(name); }

 private:
  xercesc::LexicalHandler& next_;
  BaseHandler& handler_;
};

// The prolog with a DOCTYPE naming `dtdFile`, inserted after the first processing instruction
// (the XML declaration) on the same line, so that line numbers of errors stay those of the text.
std::string withDoctype(const std::string& xml, const std::string& root,
                        const std::string& dtdFile) {
  // In <?xml version="1.0"?> the mark is found at 19, so the DOCTYPE goes in at 21, right behind
  // it. Text without such a mark is returned unchanged and is parsed without a DOCTYPE.
  const auto end = xml.find("?>");
  if (end == std::string::npos) return xml;
  std::string text = xml;
  text.insert(end + 2, "<!DOCTYPE " + root + " SYSTEM \"" + dtdFile + "\">");
  return text;
}
}  // namespace

struct ProfileDocument::Impl {
  explicit Impl(std::mutex& lock) : guard(lock) {}

  // Members in order of construction; all are destroyed before the lock is released.
  std::unique_lock<std::mutex> guard;
  xalanc::MemoryManager& memory = xalanc::XalanMemMgrs::getDefaultXercesMemMgr();
  xalanc::XalanSourceTreeDOMSupport domSupport;
  xalanc::XalanSourceTreeParserLiaison liaison{domSupport, memory};
  // Owned by the liaison, which frees it when it is destroyed, so it must not be deleted here.
  xalanc::XalanSourceTreeDocument* document = nullptr;
  QuietEnvSupport envSupport{memory};
  xalanc::XObjectFactoryDefault objectFactory{memory};
  std::unique_ptr<xalanc::ElementPrefixResolverProxy> prefixResolver;
  // The node where queries start. It stays null when the parse gave no root element, and evaluate
  // then throws.
  xalanc::XalanNode* context = nullptr;

  void evaluate(const std::string& expression, std::vector<Node>* all, Node* first, bool& found);
};

ProfileDocument::ProfileDocument(const std::string& xml, BaseHandler& handler,
                                 const std::string& rootElement, bool hasDoctype,
                                 bool includeIgnorableWhitespace)
    : impl_(new Impl(XmlPlatform::parseLock())) {
  Impl& d = *impl_;
  // The liaison received domSupport when it was built; this sets the link in the other direction.
  d.domSupport.setParserLiaison(&d.liaison);
  d.liaison.setIncludeIgnorableWhitespace(includeIgnorableWhitespace);
  d.document = d.liaison.createXalanSourceTreeDocument();

  xalanc::XalanSourceTreeContentHandler builder(d.memory, d.document);
  DoctypeWatcher watcher(builder, handler);
  // The reader holds plain pointers to the builder, the watcher and the handler, so all three must
  // live through the parse. The tree itself stays with the liaison after these locals are gone.
  std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  reader->setContentHandler(&builder);
  reader->setDTDHandler(&builder);
  reader->setLexicalHandler(&watcher);
  reader->setEntityResolver(&handler);
  reader->setErrorHandler(&handler);
  // Always validate (a document without a DTD is not valid); the SCA ids hold colons, which XML
  // namespaces forbid in ID attributes; no schema is ever loaded; the parser itself never opens a
  // system id; entity expansion is bounded.
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, true);
  // With dynamic validation on, a document that names no grammar would pass unvalidated.
  reader->setFeature(xercesc::XMLUni::fgXercesDynamic, false);
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
  reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
  reader->setFeature(xercesc::XMLUni::fgXercesLoadSchema, false);
  reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
  // Xerces spends time quadratic in the expansions; profiles use few if any entities.
  xercesc::SecurityManager security;
  security.setEntityExpansionLimit(1000);
  reader->setProperty(xercesc::XMLUni::fgXercesSecurityManager, &security);

  handler.startParse();
  const std::string text = hasDoctype ? xml : withDoctype(xml, rootElement, handler.dtdFileName);
  // The source does not take over the buffer (the last argument is false), so text must stay alive
  // and unchanged until parse returns.
  xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                   "profile", false);
  reader->parse(input);
  // A document can be valid against declarations in its own internal subset without the expected
  // DTD having been read, so a parse free of errors is not enough.
  if (!handler.externalSubsetServed())
    throw ProfileParseError(
        "The DOCTYPE names no external DTD, so the document was not validated "
        "against " +
        handler.dtdFileName + ".");
  // Without a root element the object still exists, but hasDocument and setContext return false
  // and queries throw XPathError.
  if (d.document->getDocumentElement() == nullptr) return;
  d.prefixResolver.reset(new xalanc::ElementPrefixResolverProxy(
      d.document->getDocumentElement(), d.envSupport, d.domSupport, d.memory));
  // Queries start at the document node until setContext moves them, so "a/b" and "/a/b" select the
  // same nodes at first.
  d.context = d.document;
}

// Defined here because Impl is a complete type only in this file.
ProfileDocument::~ProfileDocument() = default;

bool ProfileDocument::hasDocument() const {
  return impl_->document != nullptr && impl_->document->getDocumentElement() != nullptr;
}

// Starts again from the document node, so a relative path never builds on the previous context.
// When nothing matches or the expression is bad, the context stays at the document node and the
// old one is lost.
bool ProfileDocument::setContext(const std::string& path) {
  if (!hasDocument()) return false;
  impl_->context = impl_->document;
  Node node;
  bool found = false;
  impl_->evaluate(path, nullptr, &node, found);
  if (!found) return false;
  // evaluate stored a XalanNode pointer in self, so casting back to that type restores it; the
  // const_cast only removes the const added in between.
  impl_->context = static_cast<xalanc::XalanNode*>(const_cast<void*>(node.self));
  return true;
}

// An empty result means that nothing matched; a bad expression throws. The self and parent
// pointers lead into the tree and are good only while this object lives.
std::vector<ProfileDocument::Node> ProfileDocument::select(const std::string& xpath) {
  std::vector<Node> nodes;
  bool found = false;
  impl_->evaluate(xpath, &nodes, nullptr, found);
  return nodes;
}

// The node is left untouched when nothing matches.
bool ProfileDocument::selectFirst(const std::string& xpath, Node& node) {
  bool found = false;
  impl_->evaluate(xpath, nullptr, &node, found);
  return found;
}

// Fills either first or all. When first is given, the loop stops after one node and all may be
// null; otherwise all must point to a vector.
void ProfileDocument::Impl::evaluate(const std::string& expression, std::vector<Node>* all,
                                     Node* first, bool& found) {
  found = false;
  // A non-null context also guarantees prefixResolver, which the constructor sets just before it.
  if (context == nullptr) throw XPathError("no document to evaluate " + expression + " on");
  try {
    QuietConstructionContext construction(memory);
    xalanc::XPath xpath(memory);
    xalanc::XPathProcessorImpl processor(memory);
    processor.initXPath(xpath, construction, widen(expression), *prefixResolver);
    xalanc::XPathExecutionContextDefault execution(envSupport, domSupport, objectFactory, context,
                                                   nullptr, prefixResolver.get());
    // The nodes below are a reference into this result, so it has to stay alive through the loop.
    const xalanc::XObjectPtr result = xpath.execute(context, *prefixResolver, execution);
    if (result.null()) throw XPathError("no result for " + expression);
    // An expression that yields a number or a string, such as count(//a), is no node-set; Xalan
    // throws here and the caller gets an XPathError.
    const xalanc::NodeRefListBase& nodes = result->nodeset();
    const auto count = nodes.getLength();
    for (xalanc::NodeRefListBase::size_type i = 0; i < count; ++i) {
      xalanc::XalanNode* item = nodes.item(i);
      Node node;
      node.type = item->getNodeType();
      node.name = narrow(item->getNodeName());
      // In the DOM an element has no value of its own, so its text has to be selected through its
      // text nodes; attributes and text nodes carry theirs.
      node.value = trimmed(narrow(item->getNodeValue()));
      node.self = item;
      // The DOM gives an attribute no parent node, so its owner element is stored instead and
      // callers can climb from either kind alike.
      node.parent =
          node.type == ATTRIBUTE
              ? static_cast<const void*>(static_cast<xalanc::XalanAttr*>(item)->getOwnerElement())
              : static_cast<const void*>(item->getParentNode());
      found = true;
      if (first != nullptr) {
        *first = node;
        break;
      }
      all->push_back(std::move(node));
    }
  } catch (const xalanc::XSLException& e) {
    // Xalan's exceptions are turned into XPathError, the type that the other failures here use.
    throw XPathError(narrow(e.getMessage()));
  }
}
