// The reference viewer's own IOR reading: type id, IIOP versions with their endpoints, other
// profiles by tag, both byte orders, and clear refusals of text that is no IOR.
#include <gtest/gtest.h>
#include <omniORB4/CORBA.h>

#include <cstdint>
#include <string>
#include <vector>

#include "IorDecoder.h"
#include "LoopbackOrb.h"

namespace {

// Writes one CDR encapsulation, as an ORB stringifies a reference.
class Cdr {
 public:
  // The byte-order flag is stored as the first octet, so it sits at offset 0 and all later padding
  // is counted from it, as CDR requires of an encapsulation.
  explicit Cdr(bool littleEndian = false) : little_(littleEndian) { octet(little_ ? 1 : 0); }
  Cdr& octet(uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  Cdr& ushort(uint16_t v) {
    align(2);
    return raw(v, 2);
  }
  Cdr& ulong(uint32_t v) {
    align(4);
    return raw(v, 4);
  }
  // The length counts the closing NUL: "h" becomes length 2, then 68 00. An empty string still
  // takes length 1 and one zero octet.
  Cdr& string(const std::string& s) {
    ulong(uint32_t(s.size() + 1));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return octet(0);
  }
  Cdr& octets(const std::vector<uint8_t>& v) {
    ulong(uint32_t(v.size()));
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string ior() const {
    static const char* hex = "0123456789abcdef";
    std::string text = "IOR:";
    for (uint8_t b : bytes_) text += {hex[b >> 4], hex[b & 15]};
    return text;
  }

 private:
  // Pads with zeros to a multiple of n counted from the flag octet. Right after the flag the size
  // is 1, so align(4) adds three octets and the ulong starts at offset 4.
  void align(size_t n) {
    while (bytes_.size() % n) bytes_.push_back(0);
  }
  // The shift picks the octet order: for the ushort 0x1234, big endian shifts by 8 then 0 and
  // writes 12 34, little endian shifts by 0 then 8 and writes 34 12. Callers must align first.
  Cdr& raw(uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
      bytes_.push_back(uint8_t(v >> (8 * (little_ ? i : size - 1 - i))));
    return *this;
  }
  bool little_;
  std::vector<uint8_t> bytes_;
};

struct Address {
  std::string host;
  uint16_t port;
};

// Builds one IIOP profile body: version, host, port, object key and, from minor version 1 on,
// tagged components. It needs a Cdr of its own because a nested encapsulation has its own flag and
// counts alignment from its own start.
std::vector<uint8_t> iiop(int major, int minor, Address address,
                          const std::vector<Address>& alternates = {}, bool little = false) {
  Cdr profile(little);
  profile.octet(uint8_t(major)).octet(uint8_t(minor)).string(address.host).ushort(address.port);
  profile.octets({'k', 'e', 'y'});
  if (minor >= 1) {
    // The count includes the ORB type component written next, so two alternates give 3.
    profile.ulong(uint32_t(alternates.size() + 1));
    profile.ulong(0).octets({0, 0, 0, 0, 0, 1, 0, 1});  // ORB type: skipped
    for (const Address& alternate : alternates) {
      Cdr component(little);
      component.string(alternate.host).ushort(alternate.port);
      // Tag 3 marks an alternate IIOP address, whose data is once more an encapsulation with its
      // own flag.
      profile.ulong(3).octets(component.bytes());
    }
  }
  return profile.bytes();
}

std::string ior(const std::string& typeId,
                const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& profiles,
                bool little = false) {
  Cdr cdr(little);
  cdr.string(typeId).ulong(uint32_t(profiles.size()));
  for (const auto& [tag, data] : profiles) cdr.ulong(tag).octets(data);
  return cdr.ior();
}

struct Shown {
  std::string text;
  std::vector<std::string> endpoints;
  // The order of the endpoints counts, so a profile's own address has to come before its
  // alternates.
  bool operator==(const IorDecoder::Profile& p) const {
    return text == p.text && endpoints == p.endpoints;
  }
};

TEST(IorDecoderTest, ShowsTheTypeIdAndEveryProfile) {
  struct Row {
    const char* what;
    std::string text;
    std::string typeId;
    std::vector<Shown> profiles;
  };
  const std::string nc = "IDL:omg.org/CosNaming/NamingContext:1.0";
  // The ports of the little-endian row have unequal octets on purpose of the check: 4660 is
  // 0x1234, and a reader that ignored the flag would show 13330 (0x3412).
  const Row rows[] =
      {
          {"IIOP 1.2",
           ior(nc, {{0, iiop(1, 2, {"radio.local", 2809})}}),
           nc,
           {{"IIOP 1.2", {"radio.local:2809"}}}},
          {"IIOP 1.0 has no components",
           ior("IDL:CF/Device:1.0", {{0, iiop(1, 0, {"10.1.2.3", 1})}}),
           "IDL:CF/Device:1.0",
           {{"IIOP 1.0", {"10.1.2.3:1"}}}},
          {"two IIOP profiles",
           ior(nc, {{0, iiop(1, 0, {"a", 10})}, {0, iiop(1, 2, {"b", 65535})}}),
           nc,
           {{"IIOP 1.0", {"a:10"}}, {"IIOP 1.2", {"b:65535"}}}},
          {"alternate addresses follow the profile's own",
           ior(nc, {{0, iiop(1, 2, {"a", 1}, {{"b", 2}, {"c", 3}})}}),
           nc,
           {{"IIOP 1.2", {"a:1", "b:2", "c:3"}}}},
          {"other protocols by tag",
           ior(nc, {{1, {0, 0, 0, 0}}, {0x4F4D0000, {}}, {0, iiop(1, 1, {"h", 7})}}),
           nc,
           {{"Unknown 1", {}}, {"Unknown 4F4D0000", {}}, {"IIOP 1.1", {"h:7"}}}},
          {"little endian",
           ior(nc, {{0, iiop(1, 2, {"le", 4660}, {{"alt", 22136}}, true)}, {0x1234, {}}}, true),
           nc,
           {{"IIOP 1.2", {"le:4660", "alt:22136"}}, {"Unknown 1234", {}}}},
          {"no type id", ior("", {{0, iiop(1, 2, {"h", 1})}}), "", {{"IIOP 1.2", {"h:1"}}}},
          {"no profile", ior(nc, {}), nc, {}},
          {"upper-case hexadecimal and blanks around",
           "  IOR:" +
               [&] {
                 // Dropping the first four characters keeps the "IOR:" prefix out of the
                 // upper-casing; the row puts it back by hand after two blanks.
                 std::string hex = ior(nc, {{0, iiop(1, 2, {"h", 1})}}).substr(4);
                 for (char& c : hex) c = char(std::toupper(c));
                 return hex;
               }() +
               "\n",
           nc,
           {{"IIOP 1.2", {"h:1"}}}},
      };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const IorDecoder::Ior decoded = IorDecoder::Decode(row.text);
    EXPECT_EQ(decoded.typeId, row.typeId);
    // Fatal on a mismatch, because the loop below indexes the decoded profiles by the expected
    // count.
    ASSERT_EQ(decoded.profiles.size(), row.profiles.size());
    for (size_t i = 0; i < row.profiles.size(); ++i)
      EXPECT_TRUE(row.profiles[i] == decoded.profiles[i])
          << decoded.profiles[i].text << " " << decoded.profiles[i].endpoints.size();
  }
}

TEST(IorDecoderTest, TextThatIsNoIorIsRefusedWithAReason) {
  // The text cut to 30 characters keeps 26 digits, or 13 octets: flag, padding, the length 18 and
  // five characters of the type id. Cutting two characters off the end removes exactly one octet,
  // so the digit count stays even.
  const std::string good = ior("IDL:CF/Device:1.0", {{0, iiop(1, 2, {"host", 1})}});
  struct Row {
    std::string text;
    const char* reason;
  };
  const Row rows[] = {
      {"", "does not begin with \"IOR:\""},
      {"corbaloc:iiop:1.2@host:2809/NameService", "does not begin with \"IOR:\""},
      {"IOR:", "empty"},
      {"IOR:000", "odd number"},
      {"IOR:00zz", "no hexadecimal digit"},
      {good.substr(0, 30), "ends early"},
      {good.substr(0, good.size() - 2), "ends early"},
      // A type id claiming 4 GiB.
      {"IOR:00000000ffffffff41", "ends early"},
      // A string without its NUL.
      {"IOR:000000000000000141", "terminating NUL"},
      // A profile count the text cannot hold.
      {ior("x", {}).substr(0, 18) + "7fffffff", "ends early"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Caught by hand rather than with EXPECT_THROW because the message is checked too; a fragment
    // is enough, so the rest of the wording may change.
    try {
      IorDecoder::Decode(row.text);
      ADD_FAILURE() << "decoded";
    } catch (const IorDecoder::Malformed& e) {
      EXPECT_NE(std::string(e.what()).find(row.reason), std::string::npos) << e.what();
    }
  }
}

TEST(IorDecoderTest, ReadsWhatTheOrbWrites) {
  CORBA::ORB_ptr orb = LoopbackOrb::instance().orb();
  CORBA::Object_var object =
      orb->string_to_object("corbaloc:iiop:1.2@127.0.0.1:2809,iiop:1.2@127.0.0.2:2810/NameService");
  CORBA::String_var text = orb->object_to_string(object.in());
  const IorDecoder::Ior decoded = IorDecoder::Decode(text.in());
  // A corbaloc names no interface, so the reference made from it has an empty type id.
  EXPECT_EQ(decoded.typeId, "");
  ASSERT_FALSE(decoded.profiles.empty());
  EXPECT_EQ(decoded.profiles[0].text, "IIOP 1.2");
  // Endpoints are gathered over all profiles, so the test holds whether the second address is
  // written as an alternate or as a profile of its own. Their order must still be that of the
  // corbaloc.
  std::vector<std::string> endpoints;
  for (const auto& profile : decoded.profiles)
    endpoints.insert(endpoints.end(), profile.endpoints.begin(), profile.endpoints.end());
  EXPECT_EQ(endpoints, (std::vector<std::string>{"127.0.0.1:2809", "127.0.0.2:2810"}));
}

}  // namespace
