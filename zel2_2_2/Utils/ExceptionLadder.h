#pragma once
// The one place where a wrapper turns an exception into a status code and lines at INF: the
// operation's own rows first, then the family's OBJECT_NOT_EXIST and TRANSIENT rows, then any
// other system exception 0x10007, user exception 0x10008, CORBA exception 0x10006, standard
// exception 0x1000F and anything else 0x10010. Call it from inside a catch (...) block.
#include <cstdint>
#include <initializer_list>

#include "Utils/ExceptionRow.h"
#include "Utils/WrapperFamily.h"

class ExceptionLadder {
 public:
  static uint32_t handleCurrentException(const WrapperFamily& family, CResultsString& results,
                                         std::initializer_list<ExceptionRow> rows = {});
  // The same outside a wrapper: no system exception has a code of its own.
  static uint32_t handleCurrentException(CResultsString& results,
                                         std::initializer_list<ExceptionRow> rows = {});

 private:
  static uint32_t handle(const SystemExceptionCode& objectNotExist,
                         const SystemExceptionCode& transient, CResultsString& results,
                         std::initializer_list<ExceptionRow> rows);
};
