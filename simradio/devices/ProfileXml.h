#pragma once
// The radio's own reader of the profile files it ships (DCD, SPD, SCD, PRF,
// DPD): elements, attributes and text, nothing more. DOCTYPE, comments and
// processing instructions are skipped; entity references other than the five
// predefined ones are kept as written. Malformed input throws
// std::runtime_error naming the offset, so a broken profile of ours stops the
// radio at start rather than deploying half a device.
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

class ProfileXml {
 public:
  static std::unique_ptr<XmlElement> parse(const std::string& text);
  static std::unique_ptr<XmlElement> parseFile(const std::string& hostPath);
};

}  // namespace simradio
