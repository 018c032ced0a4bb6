/*
 * Builds property and test definitions from a parsed PRF tree and looks them up by id. fromFile
 * hands the parsed root to fromXml, which takes the root's direct children in document order and
 * passes properties and the tests' input and result values through simpleFrom; other elements are
 * skipped. merge lays one file's definitions over another's, matching by id.
 */
#include "common/PropertyFile.h"

#include <algorithm>
#include <stdexcept>

#include "xml/ProfileXml.h"

namespace simradio {

bool PropertyDefinition::hasKind(const std::string& kind) const {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

namespace {

PropertyDefinition simpleFrom(const XmlElement& e, bool sequence) {
  PropertyDefinition p;
  p.id = e.attribute("id");
  p.type = e.attribute("type");
  if (!e.attribute("mode").empty()) p.mode = e.attribute("mode");
  p.sequence = sequence;
  // With no value element the list stays empty, which PropertyValue::initial answers with nothing
  // for a simple; a value element without text still adds an entry.
  if (sequence) {
    if (const XmlElement* values = e.child("values"))
      for (const XmlElement* v : values->childrenNamed("value")) p.values.push_back(v->text);
  } else if (const XmlElement* v = e.child("value")) {
    p.values.push_back(v->text);
  }
  for (const XmlElement* k : e.childrenNamed("kind")) {
    // The DTD's default kind is "configure".
    const std::string kind = k->attribute("kindtype");
    p.kinds.push_back(kind.empty() ? "configure" : kind);
  }
  if (p.kinds.empty()) p.kinds.push_back("configure");
  if (const XmlElement* a = e.child("action"))
    p.action = a->attribute("type").empty() ? "external" : a->attribute("type");
  // Both bounds become set here, even to empty text; PropertyValue::inRange passes over a bound
  // that isn't a number.
  if (const XmlElement* r = e.child("range")) {
    p.rangeMin = r->attribute("min");
    p.rangeMax = r->attribute("max");
  }
  return p;
}

}  // namespace

PropertyFile PropertyFile::fromXml(const XmlElement& root) {
  if (root.name != "properties")
    throw std::runtime_error("a PRF's root is <properties>, not <" + root.name + ">");
  PropertyFile file;
  for (const auto& child : root.children) {
    if (child->name == "simple")
      file.properties_.push_back(simpleFrom(*child, false));
    else if (child->name == "simplesequence")
      file.properties_.push_back(simpleFrom(*child, true));
    else if (child->name == "test") {
      // Base 0 lets the prefix decide: "0x10" is test 16, and "010" is 8. An id that doesn't start
      // with a number makes std::stoul throw, which ends the whole load.
      TestDefinition t;
      // A test id may be written in hexadecimal ("0x10"), as the station reads it.
      t.id = std::stoul(child->attribute("id"), nullptr, 0);
      if (const XmlElement* in = child->child("inputvalue"))
        for (const XmlElement* s : in->childrenNamed("simple"))
          t.inputs.push_back(simpleFrom(*s, false));
      if (const XmlElement* out = child->child("resultvalue"))
        for (const XmlElement* s : out->childrenNamed("simple"))
          t.results.push_back(simpleFrom(*s, false));
      file.tests_.push_back(std::move(t));
    }
  }
  return file;
}

PropertyFile PropertyFile::fromFile(const std::string& hostPath) {
  auto root = ProfileXml::parseFile(hostPath);
  return fromXml(*root);
}

// The pointer leads into the vector, so a later merge that appends can leave it dangling.
const PropertyDefinition* PropertyFile::find(const std::string& id) const {
  for (const auto& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

const TestDefinition* PropertyFile::test(unsigned long id) const {
  for (const auto& t : tests_)
    if (t.id == id) return &t;
  return nullptr;
}

void PropertyFile::merge(const PropertyFile& other) {
  for (const auto& p : other.properties_) {
    // A match is replaced whole and keeps its place: nothing of the earlier definition, such as
    // its range or kinds, survives. New ids go to the end.
    auto it = std::find_if(properties_.begin(), properties_.end(),
                           [&](const auto& q) { return q.id == p.id; });
    if (it == properties_.end())
      properties_.push_back(p);
    else
      *it = p;
  }
  for (const auto& t : other.tests_) {
    auto it =
        std::find_if(tests_.begin(), tests_.end(), [&](const auto& q) { return q.id == t.id; });
    if (it == tests_.end())
      tests_.push_back(t);
    else
      *it = t;
  }
}

}  // namespace simradio
