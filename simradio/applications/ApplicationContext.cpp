/*
 * Finds a SAD path that differs from a given one, trying the installed applications first and the
 * resource waveform's profile last.
 */
#include "applications/ApplicationContext.h"

#include "waveform/WaveformIds.h"

namespace simradio {

std::string ApplicationContext::otherSadThan(const std::string& own) const {
  std::vector<std::string> others;
  if (installedSads) others = installedSads();
  others.push_back(waveform::kResourceWaveformProfile);
  for (const std::string& other : others)
    if (other != own) return other;
  return own;
}

}  // namespace simradio
