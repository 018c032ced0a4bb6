#pragma once
// The one rule by which the waveform tests read a PRODUCER_LOG_LEVEL value: its levels are a set,
// which a component may answer in any order. The value travels as a CosLwLog::LogLevelSequence, or
// as the unsigned short sequence a PRF's simplesequence gives.
#include <optional>
#include <set>

#include <omniORB4/CORBA.h>

namespace LogLevelSet {

inline constexpr const char* kPropertyId = "PRODUCER_LOG_LEVEL";

// The levels the value holds; nothing when it is no sequence of levels.
std::optional<std::set<CORBA::UShort>> of(const CORBA::Any& value);
// Whether both values are sequences of levels holding the same levels, in whatever order.
bool same(const CORBA::Any& first, const CORBA::Any& second);

}  // namespace LogLevelSet
