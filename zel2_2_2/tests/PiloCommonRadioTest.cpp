// The profile checks every test group shares, on the simulated radio's files over IIOP: a profile
// attribute naming a file, and a profile validated with everything it references.
#include <gtest/gtest.h>

#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileSystemStatusTable.h"
#include "MessageCapture.h"
#include "PiloCommon.h"
#include "XMLUtils/tests/XmlRadio.h"

namespace {

// A copy of the radio's domain profile in a directory of the test's own on the radio.
class PiloCommonRadioTest : public xmltest::RadioProfiles {
 protected:
  // Copies the four profile files afresh for every test, so a profile that one test overwrites
  // does not reach the next. The base SetUp has to run first, as the directory is taken from
  // root().
  void SetUp() override {
    RadioProfiles::SetUp();
    directory = root();
    for (const char* name : {"DomainManager.dmd.xml", "DomainManager.spd.xml",
                             "DomainManager.prf.xml", "DomainManager.scd.xml"})
      put(directory + "/" + name, domainFile(name));
  }
  static std::string domainFile(const std::string& name) {
    return xmltest::readFile(xmltest::stationDirectory() + "/../simradio/data/domain/" + name);
  }

  std::string directory;
};

TEST_F(PiloCommonRadioTest, ProfileAttributeNamesAFileThatExists) {
  const std::string dmd = directory + "/DomainManager.dmd.xml";
  // Each row gives one profile attribute, the overload to call and what must come back. A missing
  // file has a different status on each path: kFileForTestMissing when a file system is passed,
  // kFileDoesNotExist when it is not. The relative names are the full path without its first
  // character, and the expected file name has that character back.
  const struct {
    const char* name;
    std::string attribute;
    bool throughFileManager;  // else nil: the domain's FileManager
    uint32_t status;
    std::string fileName;
  } rows[] = {
      {"an absolute name", "<profile filename=\"" + dmd + "\" type=\"DMD\"/>", true, 0, dmd},
      {"a nil file system", "<profile filename=\"" + dmd + "\" type=\"DMD\"/>", false, 0, dmd},
      {"a relative name is repaired", "<profile filename=\"" + dmd.substr(1) + "\" type=\"DMD\"/>",
       false, 0, dmd},
      {"a missing file", "<profile filename=\"" + directory + "/None.dmd.xml\" type=\"DMD\"/>",
       true, FileSystemStatusTable::kFileForTestMissing, directory + "/None.dmd.xml"},
      {"a missing relative file",
       "<profile filename=\"" + directory.substr(1) + "/None.dmd.xml\" type=\"DMD\"/>", false,
       DomainManagerStatusTable::kFileDoesNotExist, directory + "/None.dmd.xml"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CResultsString results;
    // Starts false, and true is expected in every row: the attribute is recognised as a profile
    // element even when the file it names is missing.
    bool isProfileElement = false;
    std::string fileName;
    const uint32_t status =
        row.throughFileManager
            ? PiloCommon::instance()->validateProfileAttribute(
                  row.attribute, DMD_FILE, fileSystem(), isProfileElement, fileName, results)
            : PiloCommon::instance()->validateProfileAttribute(row.attribute, DMD_FILE,
                                                               isProfileElement, fileName, results);
    EXPECT_EQ(status, row.status);
    EXPECT_TRUE(isProfileElement);
    // The file name is filled in on failure too, in its repaired absolute form, so a caller can
    // still say which file was not found.
    EXPECT_EQ(fileName, row.fileName);
  }
}

TEST_F(PiloCommonRadioTest, AProfileAndItsReferencesAgainstTheDtds) {
  const std::string dmd = directory + "/DomainManager.dmd.xml";
  const std::string spd = directory + "/DomainManager.spd.xml";
  const std::string goodSpd = domainFile("DomainManager.spd.xml");
  std::string corruptSpd = goodSpd;
  // 7 is the length of "<title>", so the tag is replaced by the new element followed by the tag
  // itself. The text stays well-formed XML but holds an element the DTD does not declare. The SPD
  // must contain a title, since replace throws when find has no match.
  corruptSpd.replace(corruptSpd.find("<title>"), 7, "<kivo-undeclared/><title>");

  const struct {
    const char* name;
    // Refers to the strings declared above, which outlive the table.
    const std::string& spdText;
    bool passes;
  } rows[] = {{"the radio's own profile", goodSpd, true}, {"a corrupted SPD", corruptSpd, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Only the SPD changes from row to row, while the DMD is what gets validated below. A failure
    // in the second row therefore shows that the references are followed and checked too.
    put(spd, row.spdText);
    MessageCapture capture;
    CResultsString results;
    // Only zero or not zero is compared, so the row does not depend on which error code a
    // corrupted reference gives.
    EXPECT_EQ(PiloCommon::instance()->validateXMLFileAndReferences(dmd, DMD_FILE, results) == 0,
              row.passes);
    std::vector<MessageCapture::Verdict> primaries;
    // Verdicts of other types are left out. What remains must be exactly one OE0588, so the
    // profile and all its references are judged together and not once per file.
    for (const auto& verdict : capture.verdicts())
      if (verdict.type == CLogMsg::PRIMARY_REQUIREMENT) primaries.push_back(verdict);
    EXPECT_EQ(
        primaries,
        (std::vector<MessageCapture::Verdict>{{CLogMsg::PRIMARY_REQUIREMENT, "OE0588",
                                               row.passes ? CLogMsg::PASSED : CLogMsg::FAILED}}));
  }
}

// The radio's device managers taken out of the domain and put back one by one.
TEST(PiloCommonDomainTest, DevicesInDomainsOfNoneOneAndTwoDeviceManagers) {
  StationHarness harness;
  ASSERT_EQ(harness.initializeOrb().status, 0u);
  DomainManagerInterface domainManager;
  ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
  CResultsString results;
  CF::DomainManager::DeviceManagerSequence_var managers;
  ASSERT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
  // The steps below put back two managers in turn, and each must have a device to look for.
  ASSERT_GE(managers->length(), 2u);
  std::vector<std::string> ids, deviceIds;
  for (CORBA::ULong i = 0; i < 2; ++i) {
    // The identifiers are read before the managers leave the domain. The String_var frees the
    // returned string at the end of the statement, after push_back has made its copy.
    ids.push_back(CORBA::String_var(managers[i]->identifier()).in());
    CF::DeviceSequence_var devices = managers[i]->registeredDevices();
    ASSERT_GT(devices->length(), 0u);
    deviceIds.push_back(CORBA::String_var(devices[0]->identifier()).in());
  }
  // Takes out all managers and not just the two used later, so the first search runs on a domain
  // without any. The duplicates leave the sequence's own references in place for registering again
  // below.
  for (CORBA::ULong i = 0; i < managers->length(); ++i)
    ASSERT_EQ(
        domainManager.unregisterDeviceManager(CF::DeviceManager::_duplicate(managers[i]), results),
        0u);

  // Searches for a device and returns the status, with the identifier of the manager it was found
  // under. The identifier is cleared first, so a search that finds nothing cannot show the manager
  // of an earlier one.
  const auto find = [&](const std::string& deviceId, std::string& managerId) {
    DeviceInterface device;
    DeviceManagerInterface deviceManager;
    const uint32_t status =
        PiloCommon::instance()->findDeviceInDomain(deviceId, device, deviceManager, results);
    managerId.clear();
    if (status == 0) deviceManager.identifier(managerId, results);
    return status;
  };
  std::string managerId;
  EXPECT_EQ(find(deviceIds[0], managerId), DeviceStatusTable::kNotFound);

  ASSERT_EQ(
      domainManager.registerDeviceManager(CF::DeviceManager::_duplicate(managers[0]), results), 0u);
  EXPECT_EQ(find(deviceIds[0], managerId), 0u);
  EXPECT_EQ(managerId, ids[0]);
  // The second device belongs to a manager that is still out of the domain, so it must not be
  // found although the domain is no longer empty.
  EXPECT_EQ(find(deviceIds[1], managerId), DeviceStatusTable::kNotFound);

  ASSERT_EQ(
      domainManager.registerDeviceManager(CF::DeviceManager::_duplicate(managers[1]), results), 0u);
  // With both managers registered a successful status is not enough: the identifier must show that
  // the device was found under its own manager and not under the first.
  EXPECT_EQ(find(deviceIds[1], managerId), 0u);
  EXPECT_EQ(managerId, ids[1]);
  harness.radio().reset();
}

}  // namespace
