#pragma once
// The few values the DomainManager takes from its own DMD: the
// domainmanagerconfiguration's id (its identifier) and name (its name in the
// naming service). The DMD is a file of ours, so a small attribute scan does.
#include <string>

namespace simradio {

class DomainProfile {
 public:
  // Throws std::runtime_error when the file cannot be read or lacks the element.
  static DomainProfile fromFile(const std::string& hostPath);
  static DomainProfile fromText(const std::string& xml);

  const std::string& identifier() const { return identifier_; }
  const std::string& name() const { return name_; }

 private:
  std::string identifier_;
  std::string name_;
};

}  // namespace simradio
