// PRODUCER_LOG_LEVEL read as a set: the levels a component answers, in whatever order, against the
// levels the station configured or its PRF gives.
#include <gtest/gtest.h>

#include <initializer_list>

#include <CosLwLog.hh>

#include "wf/Utils/LogLevelSet.h"

namespace {

// Wraps the levels in the log service's own sequence type, as a component would answer them, while
// fromProfile uses a plain ushort sequence. The table compares across the two types, so both must
// be readable as levels.
CORBA::Any answered(std::initializer_list<CosLwLog::LogLevel> levels) {
  CosLwLog::LogLevelSequence sequence;
  for (const CosLwLog::LogLevel level : levels) {
    sequence.length(sequence.length() + 1);
    sequence[sequence.length() - 1] = level;
  }
  CORBA::Any value;
  value <<= sequence;
  return value;
}

// As a PRF's simplesequence of type ushort gives it.
CORBA::Any fromProfile(std::initializer_list<CORBA::UShort> levels) {
  CORBA::UShortSeq sequence;
  for (const CORBA::UShort level : levels) {
    sequence.length(sequence.length() + 1);
    sequence[sequence.length() - 1] = level;
  }
  CORBA::Any value;
  value <<= sequence;
  return value;
}

// Order and repetition do not count: {1, 3, 3, 9} equals {9, 3, 1}. A level too few, too many or
// exchanged makes the sets differ.
TEST(LogLevelSetTest, TheLevelsAreASetInAnyOrder) {
  struct Case {
    const char* what;
    CORBA::Any first;
    CORBA::Any second;
    bool same;
  };
  // A single number, not a sequence. It must not be taken for the set {1}, which is why its row
  // sets it against fromProfile({1}).
  CORBA::Any notLevels;
  notLevels <<= CORBA::ULong(1);
  const Case cases[] = {
      {"the same order", answered({1, 3, 9}), fromProfile({1, 3, 9}), true},
      {"reversed", answered({9, 3, 1}), fromProfile({1, 3, 9}), true},
      {"a level given twice", answered({1, 3, 3, 9}), answered({9, 3, 1}), true},
      {"a level missing", answered({3, 9}), fromProfile({1, 3, 9}), false},
      {"a level more", answered({1, 2, 3, 9}), answered({1, 3, 9}), false},
      {"a level in place of another", answered({1, 2, 9}), answered({1, 3, 9}), false},
      {"no sequence", notLevels, fromProfile({1}), false},
      {"both empty", answered({}), fromProfile({}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.same, LogLevelSet::same(c.first, c.second));
    // Compared the other way round as well, since a mere subset test would accept {3, 9} against
    // {1, 3, 9} in one direction.
    EXPECT_EQ(c.same, LogLevelSet::same(c.second, c.first));
  }
  // No set at all is distinct from an empty set: two empty sequences are the same, but an
  // unreadable value equals nothing.
  EXPECT_FALSE(LogLevelSet::of(notLevels).has_value());
}

}  // namespace
