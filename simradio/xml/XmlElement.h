#pragma once
// A profile as the radio uses it once it is read (ProfileXml): elements, the attributes the file
// gives (not the defaults of a DTD) and text, nothing more.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace simradio {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data directly inside, concatenated
  std::vector<std::unique_ptr<XmlElement>> children;

  std::string attribute(const std::string& key) const;
  // The first child of that name, or null.
  const XmlElement* child(const std::string& childName) const;
  std::vector<const XmlElement*> childrenNamed(const std::string& childName) const;
  // Follows a path of child names ("softpkg/propertyfile/localfile"); null when a step is missing.
  const XmlElement* at(const std::string& path) const;
  // Every element of that name below this one, in document order.
  void collect(const std::string& elementName, std::vector<const XmlElement*>& out) const;
};

}  // namespace simradio
