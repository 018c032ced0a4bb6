/*
 * Turns XML text into a tree of XmlElement nodes and answers lookups on that tree. ProfileXml
 * hands the text to a recursive descent Parser, whose one cursor, pos_, only moves forward:
 * document skips the prolog, element reads the root and calls itself for each child. Syntax errors
 * leave through fail, which adds the cursor's offset. Each node owns its children, so the plain
 * pointers that the lookups return are valid only while the root is alive.
 */
#include "devices/ProfileXml.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace simradio {

// A missing attribute and one with an empty value both give an empty string.
std::string XmlElement::attribute(const std::string& key) const {
  auto it = attributes.find(key);
  return it == attributes.end() ? std::string() : it->second;
}

const XmlElement* XmlElement::child(const std::string& childName) const {
  for (const auto& c : children)
    if (c->name == childName) return c.get();
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(const std::string& childName) const {
  std::vector<const XmlElement*> out;
  for (const auto& c : children)
    if (c->name == childName) out.push_back(c.get());
  return out;
}

// For "a/b" this takes the first child a and then its first child b; it does not go back to try a
// second a. An empty step, as in "a/", finds nothing in a parsed tree, because the parser accepts
// no empty names.
const XmlElement* XmlElement::at(const std::string& path) const {
  const XmlElement* node = this;
  std::size_t start = 0;
  while (node && start <= path.size()) {
    const std::size_t end = path.find('/', start);
    const std::string step =
        path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    node = node->child(step);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return node;
}

void XmlElement::collect(const std::string& elementName,
                         std::vector<const XmlElement*>& out) const {
  // An element is added before its own descendants, which gives document order. Results are
  // appended, so what out already holds stays.
  for (const auto& c : children) {
    if (c->name == elementName) out.push_back(c.get());
    c->collect(elementName, out);
  }
}

namespace {

class Parser {
 public:
  explicit Parser(const std::string& text) : s_(text) {}

  std::unique_ptr<XmlElement> document() {
    skipProlog();
    auto root = element();
    skipMisc();
    if (pos_ != s_.size()) fail("content after the root element");
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("profile XML: " + what + " at offset " + std::to_string(pos_));
  }
  bool startsWith(const char* token) const {
    // At the end of the text this compares with an empty string and gives false, so callers need
    // no bounds check first.
    return s_.compare(pos_, std::char_traits<char>::length(token), token) == 0;
  }
  void skipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  void skipPast(const char* token) {
    const std::size_t at = s_.find(token, pos_);
    if (at == std::string::npos) fail(std::string("missing ") + token);
    pos_ = at + std::char_traits<char>::length(token);
  }
  // Comments and processing instructions; true when one was skipped.
  bool skipMarkup() {
    if (startsWith("<!--")) return skipPast("-->"), true;
    if (startsWith("<?")) return skipPast("?>"), true;
    return false;
  }
  void skipMisc() {
    for (skipSpace(); skipMarkup(); skipSpace()) {
    }
  }
  void skipProlog() {
    skipMisc();
    if (startsWith("<!DOCTYPE")) {
      // An internal subset holds '>' of its own; it ends at "]>".
      const std::size_t bracket = s_.find('[', pos_), close = s_.find('>', pos_);
      // In a DOCTYPE without a subset the first '>' ends it. A '[' further on, say in a CDATA
      // section, lies behind that '>' and does not count.
      if (bracket != std::string::npos && bracket < close)
        skipPast("]>");
      else
        skipPast(">");
    }
    skipMisc();
  }
  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() &&
           (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
            s_[pos_] == '-' || s_[pos_] == '.' || s_[pos_] == ':'))
      ++pos_;
    if (start == pos_) fail("a name expected");
    return s_.substr(start, pos_ - start);
  }
  static std::string decode(const std::string& raw) {
    static const std::pair<const char*, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    // One pass only, so decoded output is not decoded again: "&amp;lt;" becomes "&lt;" and not
    // "<". An '&' that starts no known entity is copied as it is.
    for (std::size_t i = 0; i < raw.size();) {
      bool replaced = false;
      if (raw[i] == '&')
        for (const auto& [entity, ch] : entities)
          if (raw.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
            out += ch;
            i += std::char_traits<char>::length(entity);
            replaced = true;
            break;
          }
      if (!replaced) out += raw[i++];
    }
    return out;
  }
  // Expects the cursor on '<' and leaves it just behind the element's end, which is where the
  // caller's loop goes on.
  std::unique_ptr<XmlElement> element() {
    if (pos_ >= s_.size() || s_[pos_] != '<') fail("an element expected");
    ++pos_;
    auto node = std::make_unique<XmlElement>();
    node->name = name();
    for (;;) {
      skipSpace();
      if (startsWith("/>")) {
        pos_ += 2;
        return node;
      }
      if (startsWith(">")) {
        ++pos_;
        break;
      }
      const std::string key = name();
      skipSpace();
      if (pos_ >= s_.size() || s_[pos_] != '=') fail("'=' expected");
      ++pos_;
      skipSpace();
      if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\''))
        fail("a quoted value expected");
      const char quote = s_[pos_++];
      const std::size_t end = s_.find(quote, pos_);
      if (end == std::string::npos) fail("unterminated attribute value");
      // A key given twice keeps its last value.
      node->attributes[key] = decode(s_.substr(pos_, end - pos_));
      pos_ = end + 1;
    }
    for (;;) {
      if (pos_ >= s_.size()) fail("unterminated element " + node->name);
      // The end tag, comments, processing instructions and CDATA all begin with '<', so they must
      // be tested before the plain '<' that starts a child. Otherwise "<!--" would be taken for an
      // element and fail for want of a name.
      if (startsWith("</")) {
        pos_ += 2;
        if (name() != node->name) fail("mismatched end tag of " + node->name);
        skipSpace();
        if (!startsWith(">")) fail("'>' expected");
        ++pos_;
        return node;
      }
      if (skipMarkup()) continue;
      if (startsWith("<![CDATA[")) {
        pos_ += 9;
        const std::size_t end = s_.find("]]>", pos_);
        if (end == std::string::npos) fail("unterminated CDATA");
        // CDATA is taken literally, without decode.
        node->text += s_.substr(pos_, end - pos_);
        pos_ = end + 3;
        continue;
      }
      if (s_[pos_] == '<') {
        node->children.push_back(element());
        continue;
      }
      // Whitespace between children is kept in text. With no '<' left, the rest of the text is
      // taken and the next turn of the loop reports the unterminated element.
      const std::size_t end = s_.find('<', pos_);
      node->text += decode(s_.substr(pos_, end - pos_));
      pos_ = end == std::string::npos ? s_.size() : end;
    }
  }

  // Only a reference, so the text must outlive the parser; in parse it does, since the Parser is a
  // temporary there.
  const std::string& s_;
  std::size_t pos_ = 0;
};

}  // namespace

std::unique_ptr<XmlElement> ProfileXml::parse(const std::string& text) {
  return Parser(text).document();
}

std::unique_ptr<XmlElement> ProfileXml::parseFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) throw std::runtime_error("profile XML: cannot read " + hostPath);
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

}  // namespace simradio
