#pragma once
// The test manager builds its ORB options in the syntax the operator knows
// ("-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://a.b.c.d[:port] -ORBInitRef
// NameService=iiop://h:p"); omniORB rejects the first two words, so they are translated before
// ORB_init. Options already in omniORB's syntax, and corbaloc/corbaname/IOR addresses, pass
// unchanged. Any other -ORB option omniORB does not know (the operator's TAO options such as
// -ORBDebugLevel) would fail every start-up: it is dropped, with its value, and named.
#include <string>
#include <vector>

class OrbOptionTranslator {
 public:
  struct Translation {
    std::vector<std::string> words;
    // Each dropped option with its value, as the operator wrote it ("-ORBDebugLevel 5").
    std::vector<std::string> dropped;
  };

  // Splits at blanks and tabs; every word is kept.
  static std::vector<std::string> split(const std::string& options);
  static Translation translate(const std::vector<std::string>& words);
  // Appends the option with the value unless the words hold the option already.
  static void addDefault(std::vector<std::string>& words, const std::string& option,
                         const std::string& value);
  // The -ORB options omniORB 4.2 accepts, as its ORB_init -ORBhelp lists them (case matters).
  static const std::vector<std::string>& omniOrbOptions();
  // "iiop://h:p" or "h:p" -> "corbaloc:iiop:h:p/NameService"; anything else unchanged.
  static std::string namingAddress(const std::string& address);
  // "IIOP://h[:p]" -> "giop:tcp:h:[p]"; anything else unchanged.
  static std::string endpoint(const std::string& endpoint);
};
