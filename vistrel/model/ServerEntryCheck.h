#pragma once
#include <optional>
#include <string>

// The Add Name Server dialog's OK: a name and a reference string must both be given, and the
// name must be one the server list's file keeps as typed.
class ServerEntryCheck {
 public:
  struct Refusal {
    std::string text;
    std::string caption;
  };
  // Nothing when the entry may be confirmed.
  static std::optional<Refusal> Check(const std::string& name, const std::string& reference);
  // The reference a new entry starts with, for the operator to overwrite.
  static const char* Template() { return "corbaloc:iiop:1.1@hostname:port/NameService"; }
};
