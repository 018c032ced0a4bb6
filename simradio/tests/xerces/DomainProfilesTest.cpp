// The domain's own profile (DMD, SPD, PRF, SCD) as the radio lays it out on its
// file system: every file valid against the SCA 2.2.2 DTDs, each DOCTYPE
// reaching its DTD from where the radio puts the files (/domain beside /dtd).
// The kivoInvalid DMD beside them breaks its DTD in one element only.
#include <gtest/gtest.h>

#include "ProfileValidation.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kDomainDir = kRoot / "simradio/data/domain";

class DomainProfilesTest : public XercesSuite {
 protected:
  void SetUp() override {
    fs::create_directories(layout_ / "domain");
    fs::create_directories(layout_ / "dtd");
    for (const auto& e : fs::directory_iterator(kDomainDir))
      fs::copy_file(e.path(), layout_ / "domain" / e.path().filename());
    for (const auto& e : fs::directory_iterator(kDtdDir))
      fs::copy_file(e.path(), layout_ / "dtd" / e.path().filename());
  }

  TempDirectory scratch_{"domain-profiles"};
  const fs::path layout_{scratch_.path()};
};

TEST_F(DomainProfilesTest, EveryFileIsValidAgainstItsDtd) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(layout_ / "domain")) {
    if (entry.path().filename().string().rfind("kivoInvalid", 0) == 0) continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ("", validate(entry.path(), nullptr, /*countWarnings=*/true).report);
    ++files;
  }
  EXPECT_EQ(4, files);
}

TEST_F(DomainProfilesTest, TheInvalidDmdBreaksItsDtdByItsUndeclaredElementOnly) {
  const fs::path invalid = layout_ / "domain" / "kivoInvalidDomainManager.dmd.xml";
  const std::vector<std::string> messages =
      validate(invalid, nullptr, /*countWarnings=*/true).messages;
  ASSERT_FALSE(messages.empty());
  for (const auto& message : messages)
    EXPECT_NE(std::string::npos, message.find("KivoUndeclaredElement")) << message;

  const std::string text = readWithout(invalid, "  <KivoUndeclaredElement/>\n");
  ASSERT_FALSE(text.empty());
  const fs::path repaired = layout_ / "domain" / "repaired.dmd.xml";
  std::ofstream(repaired) << text;
  EXPECT_EQ("", validate(repaired, nullptr, /*countWarnings=*/true).report);
}

}  // namespace
