#pragma once
// The fault that the tree, session, XML and document code throw: a text for the operator,
// often beginning with the class and operation that failed.
#include <stdexcept>
#include <string>

class KivoError : public std::runtime_error {
 public:
  explicit KivoError(const std::string& text) : std::runtime_error(text) {}
};
