#pragma once
#include <stdexcept>
#include <string>

// The station's environment cannot serve a parse (its DTD directory is unknown or unreadable).
class KivoEnvException : public std::runtime_error {
 public:
  explicit KivoEnvException(const std::string& message) : std::runtime_error(message) {}
};
