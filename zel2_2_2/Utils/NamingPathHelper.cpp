/*
 * Parses a path in one pass, collecting characters into an id or a kind and appending a component
 * at each unescaped slash and at the end.
 */
#include "Utils/NamingPathHelper.h"

#include <utility>

NamingPathHelper::NamingPathHelper(std::string path) { setPath(std::move(path)); }

NamingPathHelper::~NamingPathHelper() {
  path_.clear();
  name_.length(0);
}

void NamingPathHelper::setPath(std::string path) {
  path_ = std::move(path);
  if (!path_.empty()) buildName();
}

void NamingPathHelper::getName(CosNaming::Name& name) const {
  if (&name != &name_) name = name_;
}

void NamingPathHelper::buildName() {
  name_.length(0);
  std::string id;
  std::string kind;
  bool inKind = false;
  const auto appendComponent = [&] {
    if (id.empty() && kind.empty()) return;
    const CORBA::ULong at = name_.length();
    name_.length(at + 1);
    name_[at].id = CORBA::string_dup(id.c_str());
    name_[at].kind = CORBA::string_dup(kind.c_str());
    id.clear();
    kind.clear();
  };
  for (std::string::size_type i = 0; i < path_.size(); ++i) {
    char character = path_[i];
    if (character == '/') {
      appendComponent();
      inKind = false;
      continue;
    }
    // Later dots in a component are dropped too: "a.b.c" gives id "a" and kind "bc".
    if (character == '.') {
      inKind = true;
      continue;
    }
    if (character == '\\') {
      // A backslash that ends the path is dropped; the component before it is still appended
      // below.
      if (++i == path_.size()) break;
      character = path_[i];
    }
    (inKind ? kind : id) += character;
  }
  appendComponent();
}
