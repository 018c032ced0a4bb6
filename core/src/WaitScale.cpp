/*
 * Stretches or shortens waiting times by a factor from the environment, falling back to 1.0 when
 * it is missing or unusable. The factor is read once, at the first use, and kept for the process.
 */
#include "WaitScale.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
double readScale() {
  const char* text = std::getenv("KIVO_WAIT_SCALE");
  if (!text || !*text) return 1.0;
  // Plain decimal only: strtod alone would also take "inf", "nan" and hexadecimal text.
  for (const char* c = text; *c; ++c) {
    if (!std::isdigit(static_cast<unsigned char>(*c)) && *c != '.') return 1.0;
  }
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  // "1.2.3" passes the character check but stops strtod at the second dot, so it is refused here.
  if (end == text || *end != '\0' || !std::isfinite(scale) || scale < 0) return 1.0;
  return scale;
}
}  // namespace

double waitScale() {
  static const double scale = readScale();
  return scale;
}

std::chrono::milliseconds scaledWait(std::chrono::milliseconds operatorDefault) {
  const double scaled = static_cast<double>(operatorDefault.count()) * waitScale();
  return std::chrono::milliseconds(
      static_cast<std::chrono::milliseconds::rep>(std::llround(scaled)));
}
