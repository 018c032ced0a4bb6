#pragma once
// How late the radio is under the faults that show records, events or states late. A test program
// that runs the station's waits at a fraction of their length (KIVO_WAIT_SCALE) sets
// SIMRADIO_LATE_SCALE to the same fraction, so that the radio stays as late, measured in the
// station's delays, as it is for an operator; the program then takes that fraction of the time.
// Read once per process; default, and any text that is not a factor in (0, 1]: 1.
#include <chrono>
#include <cstdlib>

namespace simradio {

inline double lateScale() {
  static const double scale = [] {
    const char* text = std::getenv("SIMRADIO_LATE_SCALE");
    if (text == nullptr) return 1.0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && *end == '\0' && value > 0 && value <= 1 ? value : 1.0;
  }();
  return scale;
}

inline std::chrono::milliseconds late(std::chrono::milliseconds operatorLateness) {
  return std::chrono::milliseconds(
      static_cast<std::chrono::milliseconds::rep>(operatorLateness.count() * lateScale()));
}

}  // namespace simradio
