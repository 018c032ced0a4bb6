// The waveform's profiles: every file is valid against the SCA 2.2.2 DTDs, and the DTD copies
// beside them are those DTDs.
#include <gtest/gtest.h>

#include "ProfileValidation.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kWaveformDir = kRoot / "simradio/data/station/Target2_2_2/PseudoWaveform/XML";
const fs::path kServiceDir = kRoot / "simradio/data/station/Zel2_2_2/DomainManagerXML";

class WaveformProfilesTest : public XercesSuite {
 protected:
  // GoogleTest builds a new fixture for each test, so the resolver and whatever it has recorded
  // start anew every time.
  DtdResolver resolver_{stationDtd};
};

TEST_F(WaveformProfilesTest, EveryProfileIsValidAgainstTheDtds) {
  int files = 0;
  // Neither folder is searched below its top level, so a profile put in a subfolder would not be
  // counted.
  for (const fs::path& dir : {kWaveformDir, kServiceDir}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".xml") continue;
      SCOPED_TRACE(entry.path().filename().string());
      EXPECT_EQ(validate(entry.path(), &resolver_).report, "");
      ++files;
    }
  }
  // The exact count keeps the test from passing on empty folders; adding or removing a profile
  // means changing it.
  EXPECT_EQ(files, 15);
}

TEST_F(WaveformProfilesTest, DtdCopiesAreTheStationsDtds) {
  auto bytes = [](const fs::path& p) {
    // Binary mode keeps line endings as they are, so a copy that differs only in CRLF still fails.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  for (const auto& entry : fs::directory_iterator(kWaveformDir)) {
    if (entry.path().extension() != ".dtd") continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(bytes(entry.path()), bytes(kDtdDir / entry.path().filename()));
  }
}

}  // namespace
