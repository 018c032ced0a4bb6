#pragma once
// The element and attribute declarations of a DTD, and the check of a parsed profile against
// them: every element declared, its children in the order and number its content model allows,
// no text where the model has none, every attribute declared, required ones present, enumerated
// ones holding one of their values. Entities and ID references are not checked; the profile DTDs
// declare no entities.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace simradio {

struct XmlElement;

class DtdRules {
 public:
  // The first place where a document breaks its DTD. `element` names the element at fault: one the
  // DTD does not declare or its parent's model does not allow, or else the element whose content
  // or attributes are wrong.
  struct Violation {
    std::string element;
    std::string reason;
  };

  // Throws std::runtime_error for a declaration it cannot read.
  static DtdRules parse(const std::string& dtdText);

  std::optional<Violation> check(const XmlElement& root) const;
  bool declares(const std::string& element) const { return elements_.count(element) != 0; }

 private:
  struct Particle {
    enum Kind { Name, Sequence, Choice } kind = Name;
    std::string name;
    std::vector<Particle> items;
    char occurs = 0;  // 0, '?', '*' or '+'
  };
  struct ElementRule {
    enum Content { Empty, Any, Mixed, Children } content = Any;
    std::set<std::string> mixedNames;
    Particle model;
    std::set<std::string> modelNames;
  };
  struct AttributeRule {
    bool required = false;
    std::vector<std::string> values;  // enumerated type; empty for any value
  };

  std::optional<Violation> checkElement(const XmlElement& element) const;
  static std::set<std::size_t> match(const Particle& p, const std::set<std::size_t>& starts,
                                     const std::vector<std::string>& names);
  static std::set<std::size_t> matchOnce(const Particle& p, const std::set<std::size_t>& starts,
                                         const std::vector<std::string>& names);
  static void collectNames(const Particle& p, std::set<std::string>& out);

  friend class DtdReader;
  std::map<std::string, ElementRule> elements_;
  std::map<std::string, std::map<std::string, AttributeRule>> attributes_;
};

}  // namespace simradio
