// Every profile the project ships validates where it lies: the station's folders as the station
// serves them, each DTD beside the profiles that name it; the radio's own profiles where the radio
// puts them, one level below a file system's root with the DTDs in /dtd, and its waveforms with the
// DTDs copied beside them. A DTD is read from there
// or from nowhere. The kivoInvalid* files break one thing each on purpose; their own tests check
// that they break only that (the device SPD's here).
#include <gtest/gtest.h>

#include "ProfileValidation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kData = kRoot / "simradio/data";

std::string topFolder(const fs::path& profile) {
  return fs::relative(profile, kData).begin()->string();
}

// The radio copies data/domain and each data/devices/<manager> onto a file system beside /dtd.
bool radioLaysOut(const fs::path& profile) {
  const std::string top = topFolder(profile);
  return top == "domain" || top == "devices";
}

// Where a profile's DOCTYPE finds its DTD once the profile lies where it is served; nowhere (an
// empty path) for a DTD named from elsewhere.
fs::path dtdWhereItLies(const fs::path& profile, const std::string& id) {
  if (radioLaysOut(profile)) {
    if (id.rfind("../dtd/", 0) == 0 && id.find('/', 7) == std::string::npos)
      return kDtdDir / id.substr(7);
  } else if (fs::path(id).filename() == id) {
    // The radio's waveforms get the DTDs copied beside them.
    return topFolder(profile) == "waveforms" ? kDtdDir / id : profile.parent_path() / id;
  }
  return {};
}

class ShippedProfilesTest : public XercesSuite {};

TEST_F(ShippedProfilesTest, EveryProfileValidatesWhereItLies) {
  int profiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kData)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".xml" || file.filename().string().rfind("kivoInvalid", 0) == 0)
      continue;
    if (read(file).find("<!DOCTYPE") == std::string::npos) continue;
    SCOPED_TRACE(fs::relative(file, kData).string());
    DtdResolver resolver([&](const std::string& id) { return dtdWhereItLies(file, id); });
    EXPECT_EQ("", validate(file, &resolver, /*countWarnings=*/true).report);
    EXPECT_EQ(std::vector<std::string>(), resolver.refused) << "a DTD named from elsewhere";
    ++profiles;
  }
  EXPECT_GT(profiles, 50);
}

TEST_F(ShippedProfilesTest, TheInvalidDeviceSpdBreaksItsDtdByItsUndeclaredElementOnly) {
  const fs::path invalid = kData / "devices/ExecDevMgr/kivoInvalidGPP.spd.xml";
  DtdResolver resolver([&](const std::string& id) { return dtdWhereItLies(invalid, id); });
  const std::vector<std::string> messages = validate(invalid, &resolver, true).messages;
  ASSERT_FALSE(messages.empty());
  for (const auto& message : messages)
    EXPECT_NE(std::string::npos, message.find("KivoUndeclaredElement")) << message;

  const std::string text = readWithout(invalid, "  <KivoUndeclaredElement/>\n");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ("", validateText(text, &resolver, true).report);
}

// The composite device's SPD as another radio writes it: the same package, its description moved
// before its author.
TEST_F(ShippedProfilesTest, TheDescriptionFirstSpdBreaksItsDtdByTheElementOrderOnly) {
  const fs::path invalid = kData / "devices/PseudoDevMgr/kivoInvalidPseudoCompositeDevice.spd.xml";
  DtdResolver resolver([&](const std::string& id) { return dtdWhereItLies(invalid, id); });
  EXPECT_NE("", validate(invalid, &resolver, true).report);

  const std::string author = "  <author><name>SimRadio</name></author>\n";
  std::string text = readWithout(invalid, author);
  ASSERT_FALSE(text.empty());
  const std::size_t description = text.find("  <description>");
  ASSERT_NE(std::string::npos, description);
  text.insert(description, author);
  EXPECT_EQ("", validateText(text, &resolver, true).report);
}

}  // namespace
