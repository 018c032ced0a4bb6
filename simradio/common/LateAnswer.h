#pragma once
// A radio slower than the station's call time-out: a servant whose fault answers late holds its
// answer this long before it gives it. The acceptance harness runs such rows with a call time-out
// well below it (RadioKind::withShortCallTimeout), so the station never sees the answer.
#include <chrono>
#include <thread>

namespace simradio {

inline constexpr std::chrono::milliseconds kLateAnswer{4000};

inline void answerLate() { std::this_thread::sleep_for(kLateAnswer); }

}  // namespace simradio
