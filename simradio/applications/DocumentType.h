#pragma once
// The DOCTYPE of a profile: the root element it names and the DTD its SYSTEM id points to.
#include <optional>
#include <string>

namespace simradio {

struct DocumentType {
  std::string root;
  std::string systemId;

  // Nothing when the text has no DOCTYPE before its first element.
  static std::optional<DocumentType> of(const std::string& xmlText);
};

}  // namespace simradio
