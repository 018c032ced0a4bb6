// The requirements "ApplicationFactory create PseudoWaveform" pairs, for the tables that run it.
#pragma once

#include <string>
#include <vector>

namespace acceptance {

// Hands out one shared list of requirement identifiers, in which an entry with a suffix, such as
// OE0161-C025, follows its plain identifier. The list is built on the first call and lasts until
// the program ends, so callers can keep the reference.
inline const std::vector<std::string>& createPseudoWaveformRequirements() {
  static const std::vector<std::string> requirements = {
      "OE0158",      "OE0161",      "OE0161-C025", "OE0162",      "OE0163",      "OE0166",
      "OE0167",      "OE0172",      "OE0173",      "OE0174",      "OE0176",      "OE0177",
      "OE0178",      "OE0179",      "OE0183",      "OE0185",      "OE0186",      "OE0190",
      "OE0190-C028", "OE0190-C029", "OE0190-C030", "OE0190-C031", "OE0190-C032", "OE0206",
      "OE0710",      "OE0710-C130", "OE0710-C131", "OE0749",      "OE0750",      "OE0751",
      "OE0751-C138", "OE0751-C139", "OE0752",      "OE0752-C140"};
  return requirements;
}

}  // namespace acceptance
