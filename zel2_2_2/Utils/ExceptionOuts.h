#pragma once
// The out-parameters of a wrapper operation's worker form that a declared user exception fills:
// the ones an operation does not have stay null.
#include <string>

#include "CF.hh"

struct ExceptionOuts {
  ExceptionOuts() = default;
  ExceptionOuts(CF::ErrorNumberType& errorNumber, std::string& message)
      : errorNumber(&errorNumber), message(&message) {}
  explicit ExceptionOuts(std::string& message) : message(&message) {}
  explicit ExceptionOuts(CF::Properties& invalidProperties)
      : invalidProperties(&invalidProperties) {}
  ExceptionOuts(CF::Properties& invalidProperties, std::string& message)
      : message(&message), invalidProperties(&invalidProperties) {}

  // Message "", error number 0, no invalid properties.
  void clear() const {
    if (errorNumber) *errorNumber = CF::CF_NOTSET;
    if (message) message->clear();
    if (invalidProperties) invalidProperties->length(0);
  }

  CF::ErrorNumberType* errorNumber = nullptr;
  std::string* message = nullptr;
  CF::Properties* invalidProperties = nullptr;
};

// What a public form hands its worker form and then drops.
struct ScratchOuts {
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  CF::Properties invalidProperties;
};
