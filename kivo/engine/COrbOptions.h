#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CDocGeneralInfo.h"

// The ORB option string a run hands to the worker, and the local endpoint addresses it is made
// from.
class COrbOptions {
 public:
  // "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://" + local endpoint, then the naming-service
  // reference when it is used and not empty, then the additional parameters when they are used
  // (even when empty).
  static std::string BuildOrbOptions(const CDocGeneralInfo& info);

  // One entry per IPv4 address of the host's interfaces, each "%d.%d.%d.%d " with its final blank.
  // Loopback addresses come last, so that the first entry (the default choice) is one a radio can
  // call back on. On failure the list is empty and error holds the text to show.
  static std::vector<std::string> LocalEndpointList(std::string* error = nullptr);

  // An address in host byte order as an entry of the list.
  static std::string FormatEndpoint(uint32_t address);
};
