#pragma once
// The test manager builds its ORB options in the syntax the operator knows
// ("-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://a.b.c.d[:port] -ORBInitRef
// NameService=iiop://h:p"); omniORB rejects the first two words, so they are translated before
// ORB_init. Options already in omniORB's syntax, and corbaloc/corbaname/IOR addresses, pass
// unchanged.
#include <string>
#include <vector>

class OrbOptionTranslator {
 public:
  // Splits at blanks and tabs; every word is kept.
  static std::vector<std::string> split(const std::string& options);
  static std::vector<std::string> translate(const std::vector<std::string>& words);
  // "iiop://h:p" or "h:p" -> "corbaloc:iiop:h:p/NameService"; anything else unchanged.
  static std::string namingAddress(const std::string& address);
  // "IIOP://h[:p]" -> "giop:tcp:h:[p]"; anything else unchanged.
  static std::string endpoint(const std::string& endpoint);
};
