/*
 * Looks up attributes, children and descendants in a parsed element tree by exact name. The
 * pointers handed out belong to the tree and last only as long as it does.
 */
#include "xml/XmlElement.h"

namespace simradio {

std::string XmlElement::attribute(const std::string& key) const {
  auto it = attributes.find(key);
  // A missing attribute and an empty one give the same answer.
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

const XmlElement* XmlElement::at(const std::string& path) const {
  const XmlElement* node = this;
  std::size_t start = 0;
  // start may equal path.size(), so a trailing slash counts as a step: "a/" finds "a", then looks
  // for a child with an empty name.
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
  for (const auto& c : children) {
    if (c->name == elementName) out.push_back(c.get());
    c->collect(elementName, out);
  }
}

}  // namespace simradio
