#pragma once
// The SCA name rules shared by the file systems and the FileManager: absolute
// paths of '/'-separated components made of the POSIX portable characters
// [A-Za-z0-9._-]; in a list pattern '*' and '?' may also appear, but only in the
// last component. Pure functions; the servants decide which exception to raise.
#include <string>
#include <vector>

namespace simradio {

class FileNameRules {
 public:
  struct Exceptions {
    std::string alsoValid;    // characters accepted on top of the portable set
    std::string alsoInvalid;  // portable characters refused all the same
  };

  static bool portable(char c);

  // Why `name` breaks the absolute-path and character rules, or "" when it
  // keeps them. Component and length rules are the file system's own.
  static std::string problem(const std::string& name, bool pattern,
                             const Exceptions& exceptions = {});

  // The non-empty components of `name`: "//a/b/" gives {"a", "b"}.
  static std::vector<std::string> split(const std::string& name);

  static bool hasWildcard(const std::string& text);
};

}  // namespace simradio
