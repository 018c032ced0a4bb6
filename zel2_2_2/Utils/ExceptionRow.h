#pragma once
// One user exception that a wrapper operation declares: the exception type, the family code it
// maps to, and how its lines are written and its data copied out. A row is written with on<>:
//
//   on<CF::DomainManager::InvalidIdentifier>(kInvalidIdentifier, "Invalid Identifer exception.\n")
//   on<CF::InvalidFileName>(kInvalidFileName, [&](const CF::InvalidFileName& e,
//                                                 CResultsString& results) { ... })
//
// The ladder sets the level to INF before the row writes. A row copies out exactly the data its
// operation hands back; what it does not copy keeps its value.
#include <cstdint>
#include <functional>
#include <utility>

#include <omniORB4/CORBA.h>

#include "CResultsString.h"

class ExceptionRow {
 public:
  using Matches = bool (*)(const CORBA::Exception&);
  using Write = std::function<void(const CORBA::Exception&, CResultsString&)>;

  ExceptionRow(uint32_t code, Matches matches, Write write)
      : code_(code), matches_(matches), write_(std::move(write)) {}

  uint32_t code() const { return code_; }
  bool matches(const CORBA::Exception& raised) const { return matches_(raised); }
  void write(const CORBA::Exception& raised, CResultsString& results) const {
    write_(raised, results);
  }

 private:
  uint32_t code_;
  Matches matches_;
  Write write_;
};

namespace exception_row {
template <class E>
bool isA(const CORBA::Exception& raised) {
  return E::_downcast(&raised) != nullptr;
}
}  // namespace exception_row

// write(const E&, CResultsString&) writes the lines and copies the exception's data out.
template <class E, class Write>
ExceptionRow on(uint32_t code, Write write) {
  return ExceptionRow(code, &exception_row::isA<E>,
                      [write](const CORBA::Exception& raised, CResultsString& results) {
                        write(*E::_downcast(&raised), results);
                      });
}

// An exception whose only trace is one line.
template <class E>
ExceptionRow on(uint32_t code, const char* line) {
  return ExceptionRow(
      code, &exception_row::isA<E>,
      [line](const CORBA::Exception&, CResultsString& results) { results << line; });
}
