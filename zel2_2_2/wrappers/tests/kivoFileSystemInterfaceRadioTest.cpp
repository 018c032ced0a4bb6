// kivoFileSystemInterface on the station's own file system mounted in the simulated radio's domain
// through the FileManager wrapper: the radio's FileManager hands the station's file system its
// calls over IIOP while the station switches its modes through the wrapper, and both of
// configure's refusals come back with their data. Nothing is left mounted or active.
#include <gtest/gtest.h>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "StationHarness.h"
#include "TempDirectory.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"

namespace {

const char* const kMountPoint = "/kivoFileSystem";

CF::Properties property(const char* id, KivoFileSystem::EFSOperationMode mode) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id;
  properties[0].value <<= mode;
  return properties;
}

TEST(kivoFileSystemInterfaceRadioTest, TheStationsFileSystemInTheRadiosDomain) {
  StationHarness harness;
  ASSERT_EQ(harness.initializeOrb().status, 0u);
  ASSERT_EQ(DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"),
            0u);
  CResultsString results;
  FileManagerInterface fileManager;
  ASSERT_EQ(fileManager.initializeInterface(results), 0u);
  TempDirectory root("kivo-w4-station");
  root.write("f", "abc");
  auto station = station::activate(new Kivo_FileSystem_i(root.path().c_str()));

  kivoFileSystemInterface fileSystem;
  ASSERT_EQ(
      fileSystem.initializeInterface(station.reference<KivoFileSystem::FileSystem>(), results), 0u);
  ASSERT_EQ(fileManager.mount(fileSystem.getFileSystem(), kMountPoint, results), 0u);
  bool found = false;
  EXPECT_EQ(fileManager.exists(std::string(kMountPoint) + "/f", found, results), 0u);
  EXPECT_TRUE(found);

  // In its test mode it only counts what the radio hands it.
  EXPECT_EQ(
      fileSystem.configure(property("FS_OPERATION_MODE", KivoFileSystem::FS_TEST_MODE), results),
      0u);
  EXPECT_EQ(fileManager.exists(std::string(kMountPoint) + "/kivo_file.txt", found, results), 0u);
  CF::Properties counters;
  counters.length(1);
  counters[0].id = "FS_EXISTS_COUNTER";
  EXPECT_EQ(fileSystem.query(counters, results), 0u);
  CORBA::ULong existsCalls = 0;
  EXPECT_TRUE(counters[0].value >>= existsCalls);
  EXPECT_EQ(existsCalls, 1u);

  CF::Properties refused;
  std::string message;
  CF::Properties mixed = property("FS_OPERATION_MODE", KivoFileSystem::FS_NORMAL_MODE);
  mixed.length(2);
  mixed[1].id = "KIVO_NO_SUCH_PROPERTY";
  EXPECT_EQ(fileSystem.configure(mixed, refused, message, results),
            PropertySetStatusTable::kPartialConfiguration);
  ASSERT_EQ(refused.length(), 1u);
  EXPECT_STREQ(refused[0].id.in(), "KIVO_NO_SUCH_PROPERTY");
  EXPECT_EQ(fileSystem.configure(property("KIVO_NO_SUCH_PROPERTY", KivoFileSystem::FS_TEST_MODE),
                                 refused, message, results),
            PropertySetStatusTable::kInvalidConfiguration);
  EXPECT_FALSE(message.empty());

  EXPECT_EQ(fileManager.unmount(kMountPoint, results), 0u);
  EXPECT_FALSE(fileManager.isMounted(kMountPoint, results));
  station.deactivate();
}

}  // namespace
