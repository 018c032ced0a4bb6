#pragma once
// A radio that stops answering in the middle of a client's work: the whole process ends at once,
// as a crashed radio does, with no reply to the call in progress and no clean-up.
#include <string>

namespace simradio {

// Says on stderr which part ended the process, then ends it with status 4.
[[noreturn]] void endProcessAsAsked(const std::string& part);

}  // namespace simradio
