// "DTD Verification" against directories of DTDs on the simulated radio: the radio's own eight
// pass both requirements; an altered DTD fails OE0588, a missing one fails OE0588 with its own
// code, a file without the ".dtd" extension fails OE0589; the parameter and the station's own
// directory are checked before anything is read.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "XMLUtils/DTDVerification.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlRadio.h"

namespace {

using Verdicts = std::map<std::string, CLogMsg::EReqStatus>;

// Each name must also exist in the station's XML/dtd/2_2_2 directory, because localDtd reads the
// text to be copied from there.
const char* const kDtds[] = {"softpkg.2.2.2.dtd",
                             "devicepkg.2.2.2.dtd",
                             "properties.2.2.2.dtd",
                             "softwarecomponent.2.2.2.dtd",
                             "softwareassembly.2.2.2.dtd",
                             "deviceconfiguration.2.2.2.dtd",
                             "domainmanagerconfiguration.2.2.2.dtd",
                             "profile.2.2.2.dtd"};

std::string localDtd(const std::string& name) {
  return xmltest::readFile(xmltest::stationDirectory() + "/XML/dtd/2_2_2/" + name);
}

// Fixture that puts a directory of DTDs on the radio, runs DTDVerification against it, and keeps
// the log lines of the latest run for a test to search.
class DTDVerificationRadioTest : public xmltest::RadioProfiles {
 protected:
  // The eight DTDs in a directory of the radio of its own, as `change` leaves them: each name
  // mapped to its text, a name mapped to "" left out.
  std::string directoryOf(const std::string& name,
                          const std::function<void(std::map<std::string, std::string>&)>& change) {
    std::map<std::string, std::string> files;
    for (const char* dtd : kDtds) files[dtd] = localDtd(dtd);
    change(files);
    const std::string directory = root() + "/" + name;
    for (const auto& [file, text] : files)
      if (!text.empty()) put(directory + "/" + file, text);
    return directory;
  }

  // The test's status; its primary verdicts in `verdicts`.
  uint32_t run(const std::string& parameters, Verdicts& verdicts) {
    MessageCapture capture;
    DTDVerification test;
    // RunTest takes a writable char*, so it gets the buffer of a local copy rather than the
    // caller's const string.
    std::string params = parameters;
    CResultsString results;
    const uint32_t status = test.RunTest(params.data(), results);
    // Verdicts are added to the caller's map without clearing it: a requirement judged twice keeps
    // its last verdict, and those of an earlier run remain.
    for (const auto& verdict : capture.verdicts())
      if (verdict.type == CLogMsg::PRIMARY_REQUIREMENT)
        verdicts[verdict.requirement] = verdict.status;
    // Copied out because capture ends with this function.
    lines = capture.lines();
    return status;
  }

  std::vector<MessageCapture::Line> lines;
};

TEST_F(DTDVerificationRadioTest, EachKindOfDirectory) {
  using Files = std::map<std::string, std::string>;
  const auto same = [](Files&) {};
  struct Case {
    const char* name;
    std::function<void(Files&)> change;
    uint32_t status;
    Verdicts verdicts;
  };
  const Case cases[] = {
      {"the eight", same, 0, {{"OE0588", CLogMsg::PASSED}, {"OE0589", CLogMsg::PASSED}}},
      {"one altered",
       [](Files& files) {
         std::string& text = files["softpkg.2.2.2.dtd"];
         // Replaces the nine characters of the first #REQUIRED. The text must contain one, since
         // replace() throws when find() returns npos.
         text.replace(text.find("#REQUIRED"), 9, "#IMPLIED");
       },
       kXmlDtdDiffers,
       {{"OE0588", CLogMsg::FAILED}, {"OE0589", CLogMsg::PASSED}}},
      {"one missing",
       [](Files& files) { files["profile.2.2.2.dtd"] = ""; },
       kXmlScaDtdsMissing,
       {{"OE0588", CLogMsg::FAILED}, {"OE0589", CLogMsg::PASSED}}},
      {"an extra file",
       [](Files& files) { files["notes.txt"] = "not a DTD\n"; },
       kXmlWrongExtension,
       {{"OE0588", CLogMsg::PASSED}, {"OE0589", CLogMsg::FAILED}}},
      {"a file that is no SCA DTD",
       [](Files& files) { files["extra.dtd"] = "<!ELEMENT x EMPTY>\n"; },
       0,
       {{"OE0588", CLogMsg::PASSED}, {"OE0589", CLogMsg::PASSED}}},
      {"the extension in capitals",
       [](Files& files) {
         // The text has to be copied to the new name before the old entry is emptied, as an empty
         // entry is not put on the radio.
         files["softpkg.2.2.2.DTD"] = files["softpkg.2.2.2.dtd"];
         files["softpkg.2.2.2.dtd"] = "";
       },
       0,
       {{"OE0588", CLogMsg::PASSED}, {"OE0589", CLogMsg::PASSED}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name doubles as the directory name, "one missing" becoming one_missing, so no case
    // sees the files of another.
    std::string name = c.name;
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    Verdicts verdicts;
    EXPECT_EQ(run("(" + directoryOf(name, c.change) + ")", verdicts), c.status);
    EXPECT_EQ(verdicts, c.verdicts);
  }
}

TEST_F(DTDVerificationRadioTest, TheRadiosOwnDirectoryAndOneThatIsNotThere) {
  Verdicts verdicts;
  EXPECT_EQ(run("(/dtd)", verdicts), 0u);
  EXPECT_EQ(verdicts, (Verdicts{{"OE0588", CLogMsg::PASSED}, {"OE0589", CLogMsg::PASSED}}));

  // Without this the OE0589 verdict of the first run would stay in the map and the comparison
  // below would fail.
  verdicts.clear();
  EXPECT_EQ(run("(" + root() + "/nowhere)", verdicts), kXmlScaDtdsMissing);
  // A directory that is not there gets no verdict on OE0589 at all, neither passed nor failed.
  EXPECT_EQ(verdicts, (Verdicts{{"OE0588", CLogMsg::FAILED}}));
  EXPECT_TRUE(xmltest::hasLine(lines, CLogMsg::DBG, "   profile.2.2.2.dtd"));
}

TEST_F(DTDVerificationRadioTest, NothingIsReadWithoutItsParameterOrTheStationsDtds) {
  Verdicts verdicts;
  EXPECT_EQ(run("(Empty Param)", verdicts), kXmlNoDtdDirectoryGiven);
  EXPECT_EQ(run("(/dtd, /dtd)", verdicts), kCoreTooManyParameters);
  {
    // Lasts only to the end of this block, so the station directory is unset for this one run.
    xmltest::ScopedStationDirectory unset(nullptr);
    EXPECT_EQ(run("(/dtd)", verdicts), kXmlNoDtdDirectory);
  }
  // The map was never cleared between the three runs, so this one check shows that none of them
  // gave a primary verdict.
  EXPECT_TRUE(verdicts.empty());
}

}  // namespace
