#pragma once
// One profile document, parsed with validation into a Xalan source tree and queried with XPath.
// An object holds the process-wide parse lock for its whole life: the parser, the tree and the
// evaluator are made, used and destroyed under it, and nothing parsed outlives the object.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class BaseHandler;

// An XPath expression that Xalan refuses, or an evaluation that fails.
class XPathError : public std::runtime_error {
 public:
  explicit XPathError(const std::string& text) : std::runtime_error(text) {}
};

class ProfileDocument {
 public:
  enum NodeType { ELEMENT = 1, ATTRIBUTE = 2, TEXT = 3 };  // DOM node type numbers
  struct Node {
    int type = 0;
    std::string name;
    std::string value;  // trimmed of XML white space
    const void* self = nullptr;
    const void* parent = nullptr;  // for an attribute, its element
  };

  // Parses `xml` with validation, the handler resolving entities and raising on every error or
  // validity error. A document without DOCTYPE is parsed as if it named the DTD the handler chose
  // for `rootElement`. Throws ProfileParseError, KivoEnvException, or whatever else the parser
  // raises.
  ProfileDocument(const std::string& xml, BaseHandler& handler, const std::string& rootElement,
                  bool hasDoctype, bool includeIgnorableWhitespace);
  ~ProfileDocument();
  ProfileDocument(const ProfileDocument&) = delete;
  ProfileDocument& operator=(const ProfileDocument&) = delete;

  bool hasDocument() const;
  // Moves the context to the first node `path` selects from the document node; false when none.
  bool setContext(const std::string& path);
  // Every node `xpath` selects from the context, in document order. Throws XPathError.
  std::vector<Node> select(const std::string& xpath);
  // The first node `xpath` selects from the context; false when none. Throws XPathError.
  bool selectFirst(const std::string& xpath, Node& node);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
