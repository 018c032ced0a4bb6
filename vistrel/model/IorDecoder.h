#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// Reads a stringified IOR ("IOR:" and the hexadecimal CDR encapsulation) far enough to show
// it: the type id and, per tagged profile, either the IIOP version with its endpoints (the
// profile's own host and port, then its alternate addresses) or the unknown tag.
class IorDecoder {
 public:
  struct Profile {
    std::string text;                    // "IIOP 1.2" or "Unknown 4F4D0001"
    std::vector<std::string> endpoints;  // "host:port", IIOP profiles only
  };
  struct Ior {
    std::string typeId;
    std::vector<Profile> profiles;
  };
  // Thrown for text that is no IOR, with a message saying what is wrong.
  struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static Ior Decode(const std::string& text);
};
