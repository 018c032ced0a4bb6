// The waveform utilities with the pseudo waveform installed and created on the simulated radio:
// the application and its components found with their profile paths and SCA compliance, a
// component's SPD and SCD from the SAD, a resource factory and a resource among the components
// (and a component that is neither), a port, and the profiles validated, good and corrupted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/tests/InstalledWaveform.h"
#include "wf/Utils/ZelUtils.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using waveformtest::kControllerId;
using waveformtest::kWaveformDirectory;

const char* const kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
const char* const kFactoryId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";
const char* const kControllerPort = "PW_ASSEMBLYCONTROLLER_RESOURCE_PORT";

// Looks for one exact line, level and text, anywhere in what was captured so far. Clear the
// capture first if an earlier call may have written the same line.
bool saw(MessageCapture& capture, const MessageCapture::Line& line) {
  const auto lines = capture.lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Adds a running application to the installed waveform. There is no TearDown here, since the base
// class releases whatever the domain lists as running.
class ZelUtilsRadioTest : public waveformtest::InstalledWaveform {
 protected:
  void SetUp() override {
    InstalledWaveform::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function. Without this check create would
    // go on with a factory that may never have been set.
    if (HasFatalFailure()) return;
    ASSERT_EQ(create(application), 0u);
  }

  ApplicationInterface application;
};

TEST_F(ZelUtilsRadioTest, TheApplicationAndItsComponents) {
  std::vector<ComponentInfo> components;
  ASSERT_EQ(
      ZelUtils::findApplicationComponents(waveformtest::kApplicationName, components, results), 0u);
  // Three components although just two have a naming context, as the test of the naming contexts
  // shows: the resource made by the factory must be found too.
  ASSERT_EQ(components.size(), 3u);
  const std::string directory = kWaveformDirectory;
  for (ComponentInfo& component : components) {
    SCOPED_TRACE(component.componentId);
    EXPECT_TRUE(component.isSCACompliant(results));
    for (const std::string& path :
         {component.getSPDPropertyPathName(results), component.getSCDPropertyPathName(results)}) {
      // rfind from position 0 can match only at the start, so this is a test for the prefix. The
      // profile paths must come back in full, below the mounted directory.
      EXPECT_EQ(path.rfind(directory, 0), 0u) << path;
      EXPECT_NE(path.find(".prf.xml"), std::string::npos) << path;
    }
    EXPECT_EQ(ZelUtils::isComponentSCACompliant(component.componentId, waveformtest::kSad, results),
              0u);
  }
  EXPECT_EQ(components[0].toString().find("sca compliant? yes") != std::string::npos, true);

  std::string sad;
  EXPECT_EQ(ZelUtils::getSADFileForApplication(waveformtest::kApplicationName, sad, results), 0u);
  EXPECT_EQ(sad, waveformtest::kSad);
  ApplicationInterface found;
  // Emptied so that the value left by the call before cannot satisfy the next check.
  sad.clear();
  EXPECT_EQ(ZelUtils::initApplicationContext(waveformtest::kApplicationName, sad, found, results),
            0u);
  EXPECT_EQ(sad, waveformtest::kSad);

  // An application not running: its name is not found, and those that are are listed.
  MessageCapture capture;
  EXPECT_EQ(ZelUtils::findApplication(domainManager, "NoSuchWaveform", found, results),
            DomainManagerStatusTable::kApplicationNotFound);
  EXPECT_TRUE(saw(capture, MessageCapture::Line{CLogMsg::INF, " ---> PseudoWaveform"}));
  EXPECT_EQ(ZelUtils::listRunningApplications(CF::DomainManager::ApplicationSequence(), results),
            ApplicationStatusTable::kNoApplications);

  // The running one listed after one that cannot be read does not hide that failure.
  CF::DomainManager::ApplicationSequence running;
  // The unreadable entry stands first, so a later success would overwrite its status if the loop
  // kept only the last one. Both are wanted: the failure returned and the running application
  // still listed.
  running.length(2);
  running[0] = CF::Application::_nil();
  running[1] = application.getApplication();
  // The failed search above already wrote the same " ---> PseudoWaveform" line, which would
  // otherwise be found again.
  capture.clear();
  EXPECT_EQ(ZelUtils::listRunningApplications(running, results),
            ApplicationStatusTable::kInvalidParameter);
  EXPECT_TRUE(saw(capture, MessageCapture::Line{CLogMsg::INF, " ---> PseudoWaveform"}));
}

// A SAD whose components are placed directly in its partitioning (those of a hostcollocation are
// not read by the instantiation references the SPD is found through).
TEST_F(ZelUtilsRadioTest, AComponentsProfileFilesFromTheSad) {
  // These profiles are read through the mounted file system without being installed or created;
  // the running waveform plays no part in this test.
  const std::string directory = "/kivoFileSystem/Zel2_2_2/DomainManagerXML/";
  const std::string sad = directory + "kivoValidApplicationWithDevice.sad.xml";
  const char* const component = "DCE:12345678-20D1-1000-8000-00A0C9E780D8:1";
  CF::Properties componentFiles;
  CF::Properties instantiations;
  // Fills the two lists that getComponentSPDFile needs, so it has to come first, and the ASSERT
  // stops the test if they are not there. One maps componentfile ids to files, the other
  // componentfile references to instantiation ids.
  ASSERT_EQ(ZelUtils::getSADComponentData(sad, componentFiles, instantiations, results), 0u);
  std::string spd;
  EXPECT_EQ(
      ZelUtils::getComponentSPDFile(sad, component, spd, componentFiles, instantiations, results),
      0u);
  // The path is complete, with the SAD's directory in front, and can therefore be passed on as it
  // is to find the SCD.
  EXPECT_EQ(spd, directory + "kivoValidDeviceComponent.spd.xml");
  std::string scd;
  EXPECT_EQ(ZelUtils::getComponentSCDFile(spd, scd, results), 0u);
  EXPECT_EQ(scd, directory + "kivoValidComponent.scd.xml");
  EXPECT_EQ(ZelUtils::isComponentSCACompliant(component, sad, results), 0u);
  // The lists are the same as before and only the id is unknown, so the status points to the
  // component and not to a SAD that could not be read.
  EXPECT_EQ(ZelUtils::getComponentSPDFile(sad, "DCE:no-such-component", spd, componentFiles,
                                          instantiations, results),
            kXmlNoMatchingComponentId);
}

// Tells two kinds of failure apart: a component that cannot be found, and one that is found but is
// not of the type asked for.
TEST_F(ZelUtilsRadioTest, FactoriesResourcesAndPortsAmongTheComponents) {
  ResourceFactoryInterface factory;
  EXPECT_EQ(ZelUtils::findResourceFactory(kFactoryId, application, factory, results), 0u);
  // The assembly controller is no resource factory.
  MessageCapture capture;
  // The controller exists in the application, so the status is the one for a wrong type, not
  // kComponentNotFound.
  EXPECT_EQ(ZelUtils::findResourceFactory(kControllerId, application, factory, results),
            ResourceFactoryStatusTable::kNoResourceFactory);
  EXPECT_TRUE(saw(capture, MessageCapture::Line{CLogMsg::ERR, "Nil Resource Factory pointer"}));

  ResourceInterface resource;
  EXPECT_EQ(ZelUtils::findResource(kControllerId, application, resource, results), 0u);
  std::string identifier;
  EXPECT_EQ(resource.identifier(identifier, results), 0u);
  // Only the beginning is compared, which leaves room for something after the id in what the
  // resource answers.
  EXPECT_EQ(identifier.rfind(kControllerId, 0), 0u) << identifier;
  // The resource the factory made is bound under no naming context of the application.
  EXPECT_EQ(ZelUtils::findResource(kResourceId, application, resource, results),
            ApplicationStatusTable::kComponentNotFound);

  CORBA::Object_var port;
  // getPort hands out an untyped object reference; initPortInterface then has to make a port of
  // it.
  ASSERT_EQ(application.getPort(port, kControllerPort, results), 0u);
  PortInterface portInterface;
  EXPECT_EQ(ZelUtils::initPortInterface(portInterface, port, results), 0u);
  // The domain manager is neither a port nor a resource.
  const CORBA::Object_var domain = domainManager.getDomainManager();
  // The reference is a live object, not nil, so it is its type that must lead to the refusal.
  EXPECT_EQ(ZelUtils::initPortInterface(portInterface, domain, results),
            PortStatusTable::kNotInitialized);
  EXPECT_EQ(ZelUtils::initResourceInterface(resource, domain, results),
            ResourceStatusTable::kNoResource);

  // A radio that names no component's naming context leaves nothing to find.
  harness.radio().setFault(fault::kAppNamingContextsEmpty, true);
  // The same id was found a few lines above, so the empty list of naming contexts alone accounts
  // for the difference.
  EXPECT_EQ(ZelUtils::findResource(kControllerId, application, resource, results),
            ApplicationStatusTable::kComponentNotFound);
  EXPECT_EQ(ZelUtils::findResourceFactory(kFactoryId, application, factory, results),
            ApplicationStatusTable::kComponentNotFound);
  // Switched off again so that tear-down meets a radio that answers normally.
  harness.radio().setFault(fault::kAppNamingContextsEmpty, false);
}

TEST_F(ZelUtilsRadioTest, NamingContextsMatchedWithTheOperatorsIds) {
  CF::Application::ComponentElementSequence_var contexts;
  // Fatal, as the sequence is read on the next line.
  ASSERT_EQ(ZelUtils::getComponentNamingContexts(application, contexts, results), 0u);
  ASSERT_EQ(contexts->length(), 2u);  // the controller and the factory; the factory's resource
                                      // is bound by the factory alone
  CF::Properties userIds;
  // In each entry the id is the operator's label and the value the component id. The two string
  // values name the same factory and must both be matched; the number between them is no component
  // id and is passed over without ending the search.
  userIds.length(3);
  userIds[0].id = "FIRST";
  userIds[0].value <<= kFactoryId;
  userIds[1].id = "COUNT";
  userIds[1].value <<= CORBA::ULong(7);
  userIds[2].id = "AGAIN";
  userIds[2].value <<= kFactoryId;
  std::vector<std::pair<std::string, std::string>> matches;
  EXPECT_EQ(ZelUtils::matchUserComponentIds(userIds, contexts.in(), matches, results), 0u);
  // Each pair holds the component id first and the label second, in the order of the operator's
  // entries.
  EXPECT_EQ(matches, (std::vector<std::pair<std::string, std::string>>{{kFactoryId, "FIRST"},
                                                                       {kFactoryId, "AGAIN"}}));
  // Emptied so that the check at the end shows that the failing call added nothing.
  matches.clear();
  EXPECT_EQ(ZelUtils::matchUserComponentIds(userIds, CF::Application::ComponentElementSequence(),
                                            matches, results),
            ApplicationStatusTable::kComponentNotFound);
  EXPECT_TRUE(matches.empty());
}

// The waveform's profiles and a copy whose assembly controller's SPD is corrupted.
TEST_F(ZelUtilsRadioTest, GoodAndCorruptedProfiles) {
  namespace fs = std::filesystem;
  // These are paths on the local disk. The mounted file system serves the same directory, so a
  // file written here is visible to the radio below /kivoFileSystem at once.
  const fs::path good = fs::path(station_->path()) / "Target2_2_2/PseudoWaveform/XML";
  const fs::path corrupt = fs::path(station_->path()) / "Target2_2_2/CorruptWaveform/XML";
  fs::create_directories(corrupt);
  // overwrite_existing replaces files already in the target, where the default would be an error.
  fs::copy(good, corrupt, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path spd = corrupt / "PseudoWaveformAssemblyController.spd.xml";
  std::ifstream in(spd);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the same file is opened again for writing.
  in.close();
  // The 20 is the length of type="sca_compliant": 5 for type=, 2 quotes and 13 letters. If the
  // text is not in the profile, find gives npos and replace throws, so a changed profile cannot
  // slip through uncorrupted.
  text.replace(text.find("type=\"sca_compliant\""), 20, "type=\"sca_noncompliant\"");
  // Puts an element the profile's DTD does not declare before the author element, whose 8
  // characters are written back. This one breaks the validation, while the changed type above is
  // what the compliance check reads.
  text.replace(text.find("<author>"), 8, "<kivo-undeclared/><author>");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the validation reads the file.
  std::ofstream(spd, std::ios::trunc) << text;

  const std::string corruptSad =
      "/kivoFileSystem/Target2_2_2/CorruptWaveform/XML/PseudoWaveform.sad.xml";
  const struct {
    const char* name;
    std::string sad;
    bool valid;
  } rows[] = {{"the waveform's own", waveformtest::kSad, true},
              {"a corrupted SPD", corruptSad, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    // The SAD itself is the same in both rows; the fault lies in an SPD it refers to, so the
    // validation has to follow the references to notice it.
    EXPECT_EQ(PiloCommon::instance()->validateXMLFileAndReferences(row.sad, SAD_FILE, results) == 0,
              row.valid);
    std::vector<MessageCapture::Verdict> primaries;
    // Verdicts of other types are left aside. What remains must be exactly one, so a second
    // verdict for the requirement fails the test as well.
    for (const auto& verdict : capture.verdicts())
      if (verdict.type == CLogMsg::PRIMARY_REQUIREMENT) primaries.push_back(verdict);
    EXPECT_EQ(
        primaries,
        (std::vector<MessageCapture::Verdict>{{CLogMsg::PRIMARY_REQUIREMENT, "OE0588",
                                               row.valid ? CLogMsg::PASSED : CLogMsg::FAILED}}));
    // Asked for the controller because its SPD is the one that was changed.
    EXPECT_EQ(ZelUtils::isComponentSCACompliant(kControllerId, row.sad, results) == 0, row.valid);
  }
  // Removes the whole CorruptWaveform directory, not just its XML part, because the station
  // directory is shared with the other tests of the suite.
  fs::remove_all(corrupt.parent_path());
}

}  // namespace
