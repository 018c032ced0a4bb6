/*
 * Decodes in layers: Decode trims the text and checks its prefix, hexOctets turns the digits into
 * bytes, and an Encapsulation walks those bytes. A profile's octets are copied out and, for an
 * IIOP profile, read by a second Encapsulation with its own byte order and alignment; alternate
 * addresses nest once more. The reads must follow the order of the encoded fields, since they move
 * one shared position. Malformed input ends the whole decode with an exception, so no partial
 * result comes back.
 */
#include "IorDecoder.h"

#include <cctype>
#include <cstdint>

#include "TextFormat.h"

namespace {

constexpr uint32_t kTagInternetIop = 0;
constexpr uint32_t kTagAlternateIiopAddress = 3;

// A bounds-checked reader of one CDR encapsulation: its first octet gives the byte order and
// alignment counts from that octet.
class Encapsulation {
 public:
  Encapsulation(const std::vector<uint8_t>& bytes, const char* what) : bytes_(bytes), what_(what) {
    // The flag is read like other data, so an empty vector throws here and pos_ stands at 1
    // afterwards. Any nonzero flag counts as little-endian.
    littleEndian_ = octet() != 0;
  }

  uint8_t octet() {
    need(1);
    return bytes_[pos_++];
  }
  uint16_t ushort() {
    align(2);
    need(2);
    // The bytes 0A F2 give 0x0AF2 (2802) in big-endian order and 0xF20A in little-endian order.
    uint16_t v = littleEndian_ ? uint16_t(bytes_[pos_] | bytes_[pos_ + 1] << 8)
                               : uint16_t(bytes_[pos_] << 8 | bytes_[pos_ + 1]);
    pos_ += 2;
    return v;
  }
  uint32_t ulong() {
    align(4);
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t b = bytes_[pos_ + i];
      v |= littleEndian_ ? b << (8 * i) : b << (8 * (3 - i));
    }
    pos_ += 4;
    return v;
  }
  std::string string() {
    const uint32_t length = ulong();
    // The length counts the NUL, so "abc" arrives as 4. Zero has to be refused first, because
    // length - 1 would wrap to a huge index below.
    if (length == 0) throw IorDecoder::Malformed(Format("%s holds a string of length 0", what_));
    need(length);
    const char* start = reinterpret_cast<const char*>(&bytes_[pos_]);
    if (start[length - 1] != '\0')
      throw IorDecoder::Malformed(Format("%s holds a string without its terminating NUL", what_));
    pos_ += length;
    return std::string(start, length - 1);
  }
  std::vector<uint8_t> octets() {
    const uint32_t length = ulong();
    // Checked before the vector is built, so an overlong length throws instead of reading past the
    // end.
    need(length);
    std::vector<uint8_t> v(bytes_.begin() + pos_, bytes_.begin() + pos_ + length);
    pos_ += length;
    return v;
  }
  bool atEnd() const { return pos_ >= bytes_.size(); }

 private:
  void align(size_t n) {
    // Rounds up to a multiple of n: for n = 4, position 1 moves to 4 and position 4 stays. The
    // padding is checked too, which keeps pos_ from passing the end.
    const size_t padded = (pos_ + n - 1) / n * n;
    need(padded - pos_);
    pos_ = padded;
  }
  void need(size_t n) const {
    // Compares with what is left instead of adding n to pos_, which a huge n could overflow. The
    // subtraction relies on pos_ not exceeding the size.
    if (bytes_.size() - pos_ < n) throw IorDecoder::Malformed(Format("%s ends early", what_));
  }

  // Held by reference, so the vector must outlive the reader.
  const std::vector<uint8_t>& bytes_;
  const char* what_;
  size_t pos_ = 0;
  bool littleEndian_ = false;
};

std::vector<uint8_t> hexOctets(const std::string& hex) {
  if (hex.size() % 2 != 0)
    throw IorDecoder::Malformed("The IOR's hexadecimal text has an odd number of digits");
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    // The position counts from 0 in the trimmed text, hence the 4 for the prefix: in "IOR:0G" the
    // low digit fails at i = 0 and is reported at position 5.
    if (high < 0 || low < 0)
      throw IorDecoder::Malformed(
          Format("The IOR holds a character that is no hexadecimal digit "
                 "at position %zu",
                 i + 4 + (high < 0 ? 0 : 1)));
    bytes.push_back(uint8_t(high << 4 | low));
  }
  // A bare "IOR:" has zero digits, which passes the even-length test.
  if (bytes.empty()) throw IorDecoder::Malformed("The IOR is empty");
  return bytes;
}

IorDecoder::Profile iiopProfile(const std::vector<uint8_t>& data) {
  Encapsulation in(data, "The IIOP profile");
  IorDecoder::Profile profile;
  const int major = in.octet();
  const int minor = in.octet();
  profile.text = Format("IIOP %d.%d", major, minor);
  const std::string host = in.string();
  const int port = in.ushort();
  profile.endpoints.push_back(Format("%s:%d", host.c_str(), port));
  in.octets();  // object key
  // A 1.0 profile ends after its object key; reading a component count would fail as ending early.
  if (major == 1 && minor == 0) return profile;
  const uint32_t components = in.ulong();
  for (uint32_t i = 0; i < components; ++i) {
    const uint32_t tag = in.ulong();
    const std::vector<uint8_t> component = in.octets();
    // The component's octets are already consumed, so skipping it leaves the reader at the next
    // tag.
    if (tag != kTagAlternateIiopAddress) continue;
    Encapsulation address(component, "An alternate IIOP address");
    const std::string alternateHost = address.string();
    const int alternatePort = address.ushort();
    profile.endpoints.push_back(Format("%s:%d", alternateHost.c_str(), alternatePort));
  }
  return profile;
}

}  // namespace

IorDecoder::Ior IorDecoder::Decode(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  const std::string trimmed = text.substr(begin, end - begin);
  const bool prefixed = trimmed.size() >= 4 && std::toupper(uint8_t(trimmed[0])) == 'I' &&
                        std::toupper(uint8_t(trimmed[1])) == 'O' &&
                        std::toupper(uint8_t(trimmed[2])) == 'R' && trimmed[3] == ':';
  if (!prefixed) throw Malformed("The text does not begin with \"IOR:\"");
  const std::vector<uint8_t> bytes = hexOctets(trimmed.substr(4));
  Encapsulation in(bytes, "The IOR");
  Ior ior;
  ior.typeId = in.string();
  const uint32_t count = in.ulong();
  // An overstated count runs into the bounds check of the next read.
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t tag = in.ulong();
    const std::vector<uint8_t> data = in.octets();
    if (tag == kTagInternetIop)
      ior.profiles.push_back(iiopProfile(data));
    else
      ior.profiles.push_back({Format("Unknown %X", tag), {}});
  }
  return ior;
}
