// The profile file helper on files of the simulated radio's FileManager over IIOP: listing a
// directory, finding a SAD, following a SAD to its component's SPD and SCD, and reading what they
// say.
#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/tests/XmlRadio.h"
#include "wf/Utils/FileHelper.h"

namespace {

// Reads the profile from the station's own disk, not through the radio's FileManager. The fixture
// then uploads the text.
std::string sourceFile(const std::string& name) {
  return xmltest::readFile(xmltest::stationDirectory() +
                           "/../simradio/data/applications/Zel2_2_2/DomainManagerXML/" + name);
}

// One component placed from "sub/", as a waveform's SAD names its components' files.
const char* const kSad = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE softwareassembly SYSTEM "softwareassembly.2.2.2.dtd">
<softwareassembly id="DCE:12345678-2300-1000-8000-00A0C9E780D9" name="fileHelper">
  <componentfiles>
    <componentfile id="componentFile" type="SPD">
      <localfile name="sub/kivoValidComponent.spd.xml"/>
    </componentfile>
  </componentfiles>
  <partitioning>
    <componentplacement>
      <componentfileref refid="componentFile"/>
      <componentinstantiation id="DCE:component:1">
        <usagename>component</usagename>
      </componentinstantiation>
    </componentplacement>
  </partitioning>
  <assemblycontroller>
    <componentinstantiationref refid="DCE:component:1"/>
  </assemblycontroller>
</softwareassembly>
)";

// Builds a small profile tree on the radio for each test: the SAD at the top, the component's
// files in "sub", and an empty directory. The tests count these entries, so anything added at the
// top level changes the expected 3.
class FileHelperRadioTest : public xmltest::RadioProfiles {
 protected:
  void SetUp() override {
    RadioProfiles::SetUp();
    directory = root();
    fileManager()->mkdir((directory + "/empty").c_str());
    put(directory + "/fileHelper.sad.xml", kSad);
    for (const char* name :
         {"kivoValidComponent.spd.xml", "kivoValidComponent.scd.xml", "kivoValidComponent.prf.xml"})
      put(directory + "/sub/" + name, sourceFile(name));
    std::string other = sourceFile("kivoValidComponent.spd.xml");
    // 13 is the length of "sca_compliant". If the text were absent, find would return npos and
    // replace would throw, so the altered SPD cannot silently be uploaded unchanged.
    other.replace(other.find("sca_compliant"), 13, "sca_non_compliant");
    put(directory + "/sub/other.spd.xml", other);
  }

  // The root of this test's files on the radio, set in SetUp; the paths below are built from it.
  std::string directory;
  FileHelper helper;
};

TEST_F(FileHelperRadioTest, DirectoriesAndTheSadInThem) {
  CResultsString results;
  CF::FileSystem::FileInformationSequence_var files;
  ASSERT_EQ(helper.listFiles(directory, files.out(), results), 0u);
  EXPECT_EQ(files->length(), 3u);  // the SAD and two directories
  EXPECT_EQ(helper.findSADFile(directory, "fileHelper.sad.xml", files.in(), results), 0u);
  // The list is the same as in the call before, so the name alone decides between 0 and
  // kXmlSadFileNotFound.
  EXPECT_EQ(helper.findSADFile(directory, "other.sad.xml", files.in(), results),
            kXmlSadFileNotFound);

  CF::FileSystem::FileInformationSequence_var none;
  // An empty directory is a success with no entries for listFiles, but kXmlSadFileNotFound for
  // getFileList. The two are not interchangeable where a directory may be empty.
  EXPECT_EQ(helper.listFiles(directory + "/empty", none.out(), results), 0u);
  EXPECT_EQ(none->length(), 0u);
  EXPECT_EQ(helper.getFileList(directory + "/empty", none.out(), results), kXmlSadFileNotFound);
  // out() frees the previous sequence before the variable is filled again, so the 3 entries below
  // come from this call alone.
  EXPECT_EQ(helper.getFileList(directory, none.out(), results), 0u);
  EXPECT_EQ(none->length(), 3u);
}

// Walks the chain in the order it has to be used: the SAD's two lists give the SPD's name, the
// SPD's full path gives the SCD, and the SCD gives the port names. The ASSERTs stop the test where
// a later step would have no input.
TEST_F(FileHelperRadioTest, FromTheSadToTheComponentsFiles) {
  CResultsString results;
  const std::string sad = directory + "/fileHelper.sad.xml";
  CF::Properties componentFiles, instantiations;
  ASSERT_EQ(helper.getComponentFiles(sad, componentFiles, results), 0u);
  ASSERT_EQ(helper.getComponentInstantiationIds(sad, instantiations, results), 0u);
  std::string spdName, spdPath, scdPath;
  ASSERT_EQ(helper.getComponentSPDFileName(componentFiles, instantiations, "DCE:component:1",
                                           spdName, results),
            0u);
  // Still as written in the SAD. Only getFinalPathAndName turns it into a path, relative to the
  // directory the SAD is in.
  EXPECT_EQ(spdName, "sub/kivoValidComponent.spd.xml");
  ASSERT_EQ(helper.getFinalPathAndName(sad, spdName, spdPath, results), 0u);
  EXPECT_EQ(spdPath, directory + "/sub/kivoValidComponent.spd.xml");
  EXPECT_EQ(helper.checkSCACompliantType(spdPath, results), 0u);
  EXPECT_EQ(helper.checkSCACompliantType(directory + "/sub/other.spd.xml", results),
            kXmlNotScaCompliant);
  // A file that cannot be read has its own code, which keeps "type unknown" apart from the "other
  // type" of the check before.
  EXPECT_EQ(helper.checkSCACompliantType(directory + "/sub/missing.spd.xml", results),
            kXmlNoSoftPkgType);
  ASSERT_EQ(helper.getSCDFilePath(spdPath, scdPath, results), 0u);
  EXPECT_EQ(scdPath, directory + "/sub/kivoValidComponent.scd.xml");

  std::vector<std::string> uses, provides, neither;
  // The second argument picks the kind of port: 0 the uses ports, 1 the provides ports. The value
  // 2 further down is refused with kXmlNoScdPortNames.
  EXPECT_EQ(helper.getSCDPortNames(scdPath, 0, uses, results), 0u);
  EXPECT_EQ(uses, std::vector<std::string>{"KIVO_SERVICE_PORT"});
  // Started just before the provides ports are read, so that the notice about the missing names is
  // caught.
  MessageCapture capture;
  EXPECT_EQ(helper.getSCDPortNames(scdPath, 1, provides, results), 0u);
  // Having no ports of the wanted kind is not an error: the status is 0, the list stays empty, and
  // an INF line naming the SCD tells the operator.
  EXPECT_TRUE(provides.empty());
  EXPECT_EQ(helper.getSCDPortNames(scdPath, 2, neither, results), kXmlNoScdPortNames);
  const auto lines = capture.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      MessageCapture::Line{CLogMsg::INF,
                                           "No providesnames found in the following "
                                           "SCD file: " +
                                               scdPath}),
            lines.end());
}

}  // namespace
