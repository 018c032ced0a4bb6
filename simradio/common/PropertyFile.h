#pragma once
// What a component's PRF declares: its simple and simplesequence properties
// with their kinds, modes, values and ranges, and its numbered tests with
// their input and result values.
#include <optional>
#include <string>
#include <vector>

namespace simradio {

struct XmlElement;

struct PropertyDefinition {
  std::string id;
  std::string type;                 // one of the eleven PRF type names
  std::string mode = "readwrite";   // readonly, readwrite, writeonly
  std::vector<std::string> kinds;   // configure, test, allocation, execparam, factoryparam
  std::string action;               // eq, ne, gt, lt, ge, le, external
  bool sequence = false;            // a simplesequence
  std::vector<std::string> values;  // one for a simple with a value, any number for a sequence
  std::optional<std::string> rangeMin, rangeMax;

  bool hasKind(const std::string& kind) const;
  bool readable() const { return mode != "writeonly"; }
  bool writable() const { return mode != "readonly"; }
};

struct TestDefinition {
  unsigned long id = 0;
  std::vector<PropertyDefinition> inputs;
  std::vector<PropertyDefinition> results;
};

class PropertyFile {
 public:
  static PropertyFile fromXml(const XmlElement& root);
  static PropertyFile fromFile(const std::string& hostPath);

  const std::vector<PropertyDefinition>& properties() const { return properties_; }
  const std::vector<TestDefinition>& tests() const { return tests_; }
  const PropertyDefinition* find(const std::string& id) const;
  const TestDefinition* test(unsigned long id) const;
  // Later definitions of an id replace earlier ones, the way an
  // implementation's PRF refines the package's.
  void merge(const PropertyFile& other);

 private:
  std::vector<PropertyDefinition> properties_;
  std::vector<TestDefinition> tests_;
};

}  // namespace simradio
