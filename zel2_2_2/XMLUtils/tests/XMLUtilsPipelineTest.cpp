// The SAD property pipeline over one rich waveform on the simulated radio: which factories and
// resources stay, and the five property sequences of each, against a golden text.
#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlRadio.h"
#include "XmlRender.h"
#include "XmlTestData.h"

namespace {
using xmltest::hasLine;
using xmltest::propertiesText;

// Labels, indentation and order are part of the golden text, so a change here means changing
// pipeline.golden.txt too.
std::string sequencesText(const SadResourceData& record) {
  return "  configurable: " + propertiesText(record.configurableProps) +
         "\n  queriable: " + propertiesText(record.queriableProps) +
         "\n  allocate: " + propertiesText(record.allocateProps) +
         "\n  execparam: " + propertiesText(record.execparamProps) +
         "\n  factoryparam: " + propertiesText(record.factoryparamProps) + "\n";
}

// Factories and their resources are written in vector order, which makes the comparison sensitive
// to order as well as content. A factory has the same five sequences as a resource and goes
// through the same helper.
std::string pipelineText(const std::vector<SadResourceFactoryData>& factories) {
  std::string text;
  for (const SadResourceFactoryData& factory : factories) {
    text += "factory " + factory.id + "\n" + sequencesText(factory);
    for (const SadResourceData& resource : factory.resources)
      text += "resource " + resource.id + "\n" + sequencesText(resource);
  }
  return text;
}
}  // namespace

// The base supplies the file system that the pipeline reads through and the helpers that place
// profiles on it. The directory returned by putFixtures already ends in a slash, so file names are
// appended directly.
class XMLUtilsPipeline : public xmltest::RadioProfiles {};

// Pruning is no failure: the call returns 0 although each removal is logged as an error. How much
// goes depends on the element. The out-of-range 1.5 costs DCE:power its whole simple, while 99 is
// removed as a single value from the list of DCE:taps.
TEST_F(XMLUtilsPipeline, GoldenSequencesOfEveryFactoryAndResource) {
  const std::string sad = putFixtures("pipeline") + "pipeline.sad.xml";
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SadResourceFactoryData> factories;
  ASSERT_EQ(0u, xml.getSADFileData(sad, true, "DCE:impl-x86", factories, fileSystem(), results));
  EXPECT_EQ(xmltest::fixture("pipeline.golden.txt"), pipelineText(factories));

  const auto lines = capture.lines();
  // What was pruned, and why.
  for (const char* line : {"    Resource Id DCE:orphan does not have an SPD file!",
                           "    Removing Resource without SPD: DCE:orphan",
                           "  Removing Resource Factory without SPD: DCE:missing-factory",
                           "    Removing simpleref that does not refer to an actual simple: "
                           "DCE:ghost",
                           "      Removing simple without value: DCE:name",
                           "      Simple id 'DCE:power' has out-of-range value: 1.5. (Min: 0 Max: "
                           "1). Removing Simple.",
                           "      Simplesequence Id 'DCE:taps' has out-of-range value: 99. (Min: "
                           "0 Max: 10). Removing value.",
                           "      Property Id DCE:label has a value that is not a octet: 300. Not "
                           "added."})
    EXPECT_TRUE(hasLine(lines, CLogMsg::ERR, line));
}

// With false and an empty implementation id, no implementation PRF contributes, so the values come
// from the component's other property files alone.
TEST_F(XMLUtilsPipeline, WithoutAnImplementationOnlyTheScdAndSpdLevelsAreRead) {
  const std::string sad = putFixtures("pipeline") + "pipeline.sad.xml";
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SadResourceFactoryData> factories;
  ASSERT_EQ(0u, xml.getSADFileData(sad, false, "", factories, fileSystem(), results));
  ASSERT_EQ(1u, factories.size());
  EXPECT_FALSE(factories[0].hasImplPrf);
  // Stops the test before the second resource is taken by index.
  ASSERT_EQ(2u, factories[0].resources.size());
  const SadResourceData& radio2 = factories[0].resources[1];
  EXPECT_EQ(root() + "/pipeline/Radio.spd.xml", radio2.spdFile);
  EXPECT_EQ(root() + "/pipeline/RadioCommon.prf.xml", radio2.scdPrfFile);
  // The SPD-level value of gain stands when no implementation PRF is read.
  EXPECT_EQ(
      "DCE:pos={DCE:lat=double:1 DCE:lon=double:20} DCE:routes=[{DCE:lat=double:1 "
      "DCE:lon=double:2}] DCE:gain=ushort:2 DCE:both=long:7 DCE:freqs=ulong[1,2,3] "
      "DCE:taps=short[1,3]",
      propertiesText(radio2.configurableProps));
  // DCE:both also stands among the configurable properties above with the same 7, because a
  // property with several kinds enters a sequence for each of them.
  EXPECT_EQ("DCE:both=long:7", propertiesText(radio2.allocateProps));
}

// Both the SPD-level property file and the descriptor are optional: a component without them
// keeps its implementation's properties and the pipeline goes on.
TEST_F(XMLUtilsPipeline, AnSpdWithoutPropertyFileOrDescriptorIsRead) {
  const std::string directory = putFixtures("pipeline");
  std::string spd = xmltest::fixture("pipeline/Radio.spd.xml");
  // The strings have to match the fixture exactly, indentation and line end included; reformatting
  // Radio.spd.xml breaks this test.
  for (const char* optional :
       {"  <propertyfile><localfile name=\"Radio.prf.xml\"/></propertyfile>\n",
        "  <descriptor><localfile name=\"Radio.scd.xml\"/></descriptor>\n"}) {
    // A fatal check, because erase throws std::out_of_range when given npos as its position.
    ASSERT_NE(std::string::npos, spd.find(optional));
    spd.erase(spd.find(optional), std::string(optional).size());
  }
  // Replaces the copy that putFixtures just placed, so it has to come after that call and before
  // the pipeline runs.
  put(directory + "Radio.spd.xml", spd);
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SadResourceFactoryData> factories;
  ASSERT_EQ(0u, xml.getSADFileData(directory + "pipeline.sad.xml", true, "DCE:impl-x86", factories,
                                   fileSystem(), results));
  ASSERT_EQ(1u, factories.size());
  // Both resources survive: pruning is for a missing SPD, not for an SPD that leaves out its
  // optional parts.
  ASSERT_EQ(2u, factories[0].resources.size());
  const SadResourceData& radio2 = factories[0].resources[1];
  // An absent reference leaves an empty path, while the implementation's property file is still
  // found.
  EXPECT_EQ("", radio2.spdPrfFile);
  EXPECT_EQ("", radio2.scdFile);
  EXPECT_EQ(directory + "Radio.x86.prf.xml", radio2.implPrfFile);
}

TEST_F(XMLUtilsPipeline, ASadThatCannotBeReadLeavesTheFactoriesAsTheyWere) {
  XMLUtilsInterface xml;
  CResultsString results;
  // One entry is put in beforehand, so that a reader which cleared its output before opening the
  // SAD would be noticed.
  std::vector<SadResourceFactoryData> factories(1);
  factories[0].id = "kept";
  EXPECT_EQ(kXmlReadError, xml.getSADFileData(root() + "/missing.sad.xml", true, "x", factories,
                                              fileSystem(), results));
  ASSERT_EQ(1u, factories.size());
  EXPECT_EQ("kept", factories[0].id);
}
