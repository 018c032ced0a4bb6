// The domain's own profile (DMD, SPD, PRF, SCD) as the radio lays it out on its
// file system: every file valid against the SCA 2.2.2 DTDs, each DOCTYPE
// reaching its DTD from where the radio puts the files (/domain beside /dtd).
#include <gtest/gtest.h>

#include "ProfileTestSupport.h"

#include <filesystem>
#include <string>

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
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ("", validate(entry.path(), nullptr, /*countWarnings=*/true).report);
    ++files;
  }
  EXPECT_EQ(4, files);
}

}  // namespace
