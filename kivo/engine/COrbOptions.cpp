/*
 * Builds the text that configures the ORB and lists the host's IPv4 addresses as candidates for
 * its endpoint. LocalEndpointList() formats each new address through FormatEndpoint() and sorts it
 * into an outward or a loopback list; BuildOrbOptions() only joins strings from the settings and
 * checks none of them.
 */
#include "COrbOptions.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdio>

std::string COrbOptions::BuildOrbOptions(const CDocGeneralInfo& info) {
  std::string options = "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://" + info.localEndpoint;
  if (info.useEndPoint && !info.endpoint.empty())
    options += " -ORBInitRef NameService=" + info.endpoint;
  if (info.useAdditionalParam) options += " " + info.additionalParam;
  return options;
}

std::string COrbOptions::FormatEndpoint(uint32_t address) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d ", static_cast<int>((address >> 24) & 0xFF),
                static_cast<int>((address >> 16) & 0xFF), static_cast<int>((address >> 8) & 0xFF),
                static_cast<int>(address & 0xFF));
  return text;
}

std::vector<std::string> COrbOptions::LocalEndpointList(std::string* error) {
  std::vector<std::string> outward;
  std::vector<std::string> loopback;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    if (error) {
      char text[32];
      std::snprintf(text, sizeof text, "Error 0x%X", static_cast<unsigned>(errno));
      *error = text;
    }
    return {};
  }
  for (const ifaddrs* ifa = list; ifa; ifa = ifa->ifa_next) {
    // An interface may have no address at all, so the null test must come before the family is
    // read.
    if (!ifa->ifa_addr || ifa->ifa_addr->sa_family != AF_INET) continue;
    const uint32_t address =
        ntohl(reinterpret_cast<const sockaddr_in*>(ifa->ifa_addr)->sin_addr.s_addr);
    std::vector<std::string>& into = (address >> 24) == 127 ? loopback : outward;
    const std::string entry = FormatEndpoint(address);
    bool seen = false;
    // Both lists are searched because an address can sit on several interfaces.
    for (const auto& e : outward) seen = seen || e == entry;
    for (const auto& e : loopback) seen = seen || e == entry;
    if (!seen) into.push_back(entry);
  }
  freeifaddrs(list);
  outward.insert(outward.end(), loopback.begin(), loopback.end());
  return outward;
}
