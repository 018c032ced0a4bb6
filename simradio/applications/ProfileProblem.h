#pragma once
// Why an application's profile cannot be installed: a file it names is missing, a file breaks its
// DTD or the assembly's own rules, or the file system failed while reading.
#include <stdexcept>
#include <string>

namespace simradio {

struct ProfileProblem : std::runtime_error {
  enum Kind { MissingFile, InvalidProfile, Unreadable };

  ProfileProblem(Kind kind, std::string file, std::string element, const std::string& reason)
      : std::runtime_error(reason),
        kind(kind),
        file(std::move(file)),
        element(std::move(element)) {}

  Kind kind;
  std::string file;     // the file at fault, an absolute path
  std::string element;  // the element at fault (InvalidProfile), else ""
};

}  // namespace simradio
