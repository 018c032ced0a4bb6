// The test applications' profiles: every one is valid against the SCA 2.2.2 DTDs except in the one
// thing it is meant to break, and the files meant to be missing are missing.
#include <gtest/gtest.h>

#include "ProfileValidation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kApplications = kRoot / "simradio/data/applications/Zel2_2_2/DomainManagerXML";

class ApplicationProfilesTest : public XercesSuite {
 protected:
  std::vector<std::string> xercesErrors(const fs::path& file) {
    return validate(file, &resolver_).messages;
  }
  // A DTD by its file name from the station's DTD directory; "invalid.dtd", the one DTD meant to
  // be missing, stands for the assembly's DTD so that the rest of its SAD is checked.
  DtdResolver resolver_{[](const std::string& systemId) {
    return fs::path(systemId).filename() == "invalid.dtd" ? kDtdDir / "softwareassembly.2.2.2.dtd"
                                                          : stationDtd(systemId);
  }};
};

TEST_F(ApplicationProfilesTest, EachProfileIsValidExceptInTheElementItIsMeantToBreak) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kApplications)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(name);
    ++files;
    const auto errors = xercesErrors(entry.path());
    // kivoInvalidApplication<CASE>Profile.<case>.xml holds Invalid<CASE>Element, and only that.
    const auto profile = name.find("Profile.");
    std::string broken;
    if (name.rfind("kivoInvalidApplication", 0) == 0 && profile != std::string::npos) {
      std::string kind = name.substr(22, profile - 22);
      std::string extension = kind;
      for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (name.compare(profile + 8, extension.size(), extension) == 0)
        broken = "Invalid" + kind + "Element";
    }
    if (!broken.empty()) {
      ASSERT_FALSE(errors.empty());
      for (const auto& error : errors) EXPECT_NE(error.find(broken), std::string::npos) << error;
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{});
    }
  }
  EXPECT_EQ(files, 27);
  EXPECT_NE(
      read(kApplications / "kivoInvalidApplicationDTD.sad.xml").find("SYSTEM \"invalid.dtd\""),
      std::string::npos);
}

TEST_F(ApplicationProfilesTest,
       TheFilesTheBrokenApplicationsNameAreMissingAndTheDtdCopiesAreTheStations) {
  for (const char* missing :
       {"kivoInvalidApplicationSAD.sad.xml", "kivoInvalidApplicationSPD.spd.xml",
        "kivoInvalidApplicationPRF.prf.xml", "kivoInvalidApplicationSCD.scd.xml",
        "kivoInvalidApplicationCODE.out", "invalid.dtd"})
    EXPECT_FALSE(fs::exists(kApplications / missing)) << missing;
  for (const char* dtd : {"softwareassembly.2.2.2.dtd", "softpkg.2.2.2.dtd",
                          "softwarecomponent.2.2.2.dtd", "properties.2.2.2.dtd"})
    EXPECT_EQ(read(kApplications / dtd), read(kDtdDir / dtd)) << dtd;
}

}  // namespace
