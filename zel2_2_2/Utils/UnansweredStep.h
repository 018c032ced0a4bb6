#pragma once
// A step the radio left unanswered (the log's preparation or mark, the DMD read the events need, a
// list the checks read) leaves the checks resting on it unmade: the test keeps the step's code, and
// its ERR line, though those checks get no verdict. A step the radio answered, even with an
// exception, is the step's own to judge: a radio without a log service still passes without the
// log's checks. A step whose failure the test judges and goes on from keeps its code the same way
// for the end of the run.
#include <cstdint>

#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"

// Whether the step whose code this is, made since the watch began, went unanswered; its code is
// then kept.
inline bool keptUnanswered(TestStatus& kept, uint32_t code, const CommunicationWatch& watch) {
  if (code == 0 || !watch.unanswered()) return false;
  kept.push(static_cast<int>(code));
  return true;
}

// The run's code once its steps are made: its own, else the code a step kept for it (0: none).
inline void endWithKept(TestStatus& run, uint32_t kept) {
  if (run.top() == 0 && kept != 0) run.push(static_cast<int>(kept));
}
