#include "wf/Utils/LogLevelSet.h"

namespace LogLevelSet {

std::optional<std::set<CORBA::UShort>> of(const CORBA::Any& value) {
  // A LogLevelSequence is an alias of the unsigned short sequence: the same extraction reads both.
  const CORBA::UShortSeq* levels = nullptr;
  if (!(value >>= levels) || levels == nullptr) return std::nullopt;
  std::set<CORBA::UShort> held;
  for (CORBA::ULong i = 0; i < levels->length(); ++i) held.insert((*levels)[i]);
  return held;
}

bool same(const CORBA::Any& first, const CORBA::Any& second) {
  const auto a = of(first);
  const auto b = of(second);
  return a && b && *a == *b;
}

}  // namespace LogLevelSet
