// The station's registration data: the device and device-manager profiles that the registration
// tests hand to the radio. Every file is valid against the SCA 2.2.2 DTDs and names only files
// that exist, except the kivoInvalid* files, each of which breaks exactly what its name says and
// nothing else, so that a refusal by the radio can only come from that one fault.
#include <gtest/gtest.h>

#include "ProfileValidation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "xml/ProfileXml.h"

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kRegistration = kRoot / "simradio/data/registration/Zel2_2_2/DomainManagerXML";

// The files a profile names (its DOCTYPE's DTD and its localfiles) that are not in the folder.
std::set<std::string> missingNames(const fs::path& file) {
  const std::string xml = read(file);
  std::set<std::string> missing;
  const std::string dtd =
      simradio::ProfileXml::parseValidating(
          xml, file.string(), [](const std::string&) { return std::string(); }, /*check=*/false)
          .dtdSystemId;
  if (!dtd.empty() && !fs::exists(kRegistration / dtd)) missing.insert(dtd);
  std::vector<const simradio::XmlElement*> named;
  auto document = simradio::ProfileXml::parse(xml);
  document->collect("localfile", named);
  for (const auto* local : named)
    if (!fs::exists(kRegistration / local->attribute("name")))
      missing.insert(local->attribute("name"));
  return missing;
}

class RegistrationProfilesTest : public XercesSuite {
 protected:
  std::vector<std::string> xercesErrors(const fs::path& file) {
    return validate(file, &resolver_).messages;
  }

  // DTDs from the folder itself; a DTD that is missing on purpose stands for the package DTD, so
  // that the rest of its file is still checked.
  DtdResolver resolver_{[](const std::string& systemId) {
    const fs::path dtd = kRegistration / fs::path(systemId).filename();
    return fs::exists(dtd) ? dtd : kRegistration / "softpkg.2.2.2.dtd";
  }};
};

TEST_F(RegistrationProfilesTest, EachFileIsValidExceptTheBrokenOnesEachInWhatItsNameSays) {
  // The broken files: the word every validation error must carry, or the one file named but absent.
  const struct Broken {
    const char* file;
    const char* errorMentions;
    const char* missing;
  } broken[] = {
      {"kivoInvalidDeviceSPDProfile.spd.xml", "kivoUndeclaredElement", ""},
      {"kivoInvalidDeviceSCDProfile.scd.xml", "interfaces", ""},
      {"kivoInvalidDevicePRFProfile.prf.xml", "frequency", ""},
      {"kivoInvalidProfileDeviceManager.dcd.xml", "", "kivoInvalidProfileDeviceManager.spd.xml"},
      {"kivoInvalidDeviceSCD.spd.xml", "", "kivoInvalidDeviceSCD.scd.xml"},
      {"kivoInvalidDevicePRF.spd.xml", "", "kivoInvalidDevicePRF.prf.xml"},
      {"kivoInvalidDeviceCODE.spd.xml", "", "kivoInvalidDeviceCODE.exe"},
      {"kivoInvalidDeviceDTD.spd.xml", "", "kivoInvalidDeviceDTD.dtd"},
  };
  std::set<std::string> seen;
  for (const auto& entry : fs::directory_iterator(kRegistration)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(name);
    seen.insert(name);
    const auto* found = std::find_if(std::begin(broken), std::end(broken),
                                     [&](const Broken& b) { return name == b.file; });
    const Broken expected = found != std::end(broken) ? *found : Broken{name.c_str(), "", ""};

    const auto errors = xercesErrors(entry.path());
    if (*expected.errorMentions) {
      ASSERT_FALSE(errors.empty());
      for (const auto& error : errors)
        EXPECT_NE(error.find(expected.errorMentions), std::string::npos) << error;
    } else {
      EXPECT_EQ(std::vector<std::string>{}, errors);
    }
    const std::set<std::string> missing =
        *expected.missing ? std::set<std::string>{expected.missing} : std::set<std::string>{};
    EXPECT_EQ(missing, missingNames(entry.path()));
  }
  for (const auto& b : broken) EXPECT_TRUE(seen.count(b.file)) << b.file;
  EXPECT_FALSE(fs::exists(kRegistration / "kivoInvalidDeviceSPD.spd.xml"));
  EXPECT_GE(seen.size(), 18u);
}

TEST_F(RegistrationProfilesTest,
       OnlyTheNoAllocationDeviceLacksAnAllocationPropertyAndTheDtdsAreTheStations) {
  const std::string allocation = "kindtype=\"allocation\"";
  EXPECT_EQ(std::string::npos,
            read(kRegistration / "kivoInvalidDeviceSPDNoAlloc.prf.xml").find(allocation));
  EXPECT_NE(std::string::npos, read(kRegistration / "kivoValidDevice.prf.xml").find(allocation));
  for (const char* dtd : {"deviceconfiguration.2.2.2.dtd", "softpkg.2.2.2.dtd",
                          "softwarecomponent.2.2.2.dtd", "properties.2.2.2.dtd"})
    EXPECT_EQ(read(kDtdDir / dtd), read(kRegistration / dtd)) << dtd;
}

TEST_F(RegistrationProfilesTest, TheValidDeviceManagerTiesItsPortsToTheDeviceManagerEventsChannel) {
  auto dcd = simradio::ProfileXml::parse(read(kRegistration / "kivoValidDeviceManager.dcd.xml"));
  const std::string self = dcd->attribute("id");
  std::vector<const simradio::XmlElement*> connections, instances;
  dcd->collect("connectinterface", connections);
  std::set<std::string> ports;
  for (const auto* c : connections) {
    const auto* channel = c->at("findby/domainfinder");
    if (!channel) channel = c->at("usesport/findby/domainfinder");
    ASSERT_NE(nullptr, channel);
    EXPECT_EQ("KIVO_DEVMGR_EVENTS", channel->attribute("name"));
    std::vector<const simradio::XmlElement*> refs;
    c->collect("componentinstantiationref", refs);
    ASSERT_EQ(1u, refs.size());
    // The manager itself, or its first device, whose consumer port takes the channel's events.
    const std::string refid = refs[0]->attribute("refid");
    EXPECT_TRUE(refid == self || refid == "DCE:12345678-22F8-1000-8000-00A0C9E780D8:1") << refid;
    for (const char* side : {"usesport/usesidentifier", "providesport/providesidentifier"})
      if (const auto* id = c->at(side)) ports.insert(id->text);
  }
  EXPECT_TRUE(ports.count("KIVO_DEVMGR_EVENTS_SUPPLIER"));
  EXPECT_TRUE(ports.count("KIVO_DEVMGR_CONSUMER"));
  EXPECT_TRUE(ports.count("KIVO_DEVICE_CONSUMER"));

  // Two devices of the registration tests' ids and the one service they look for.
  dcd->collect("componentinstantiation", instances);
  std::set<std::string> placed;
  for (const auto* instance : instances)
    placed.insert(instance->attribute("id") + " " + instance->child("usagename")->text);
  EXPECT_TRUE(placed.count("DCE:12345678-22F8-1000-8000-00A0C9E780D8:1 KivoValidDevice1"));
  EXPECT_TRUE(placed.count("DCE:12345678-22F7-1000-8000-00A0C9E780D8:1 KivoValidDevice2"));
  EXPECT_TRUE(placed.count("DCE:12345678-22F9-1000-8000-00A0C9E780D8:1 KIVO_SERVICE_1"));
  EXPECT_NE(self,
            simradio::ProfileXml::parse(read(kRegistration / "kivoBasicDeviceManager.dcd.xml"))
                ->attribute("id"));
}

}  // namespace
