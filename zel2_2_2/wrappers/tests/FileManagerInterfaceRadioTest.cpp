// FileManagerInterface over IIOP against the simulated radio's FileManager: found through the
// DomainManager, its mount table, mounts and unmounts of a file system the station serves, the
// refusals it hands over, and the look-ups shown both ways under the faults that break what they
// rely on. Nothing is left mounted on the radio.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "COrbSession.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/tests/ScriptedFileSystem.h"
#include "ServantLifetime.h"
#include "StationHarness.h"
#include "Utils/tests/FaultChecks.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = FileManagerStatusTable;
using Verdict = MessageCapture::Verdict;

const char* const kMountPoint = "/kivoFileSystem";

class FileManagerInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    capture.emplace();
    ASSERT_EQ(fileManager.initializeInterface(results), 0u);
    PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
    station.emplace(sca::activate(poa.in(), new wrappertest::ScriptedFileSystem));
    (*station)->add("/f", CF::FileSystem::PLAIN);
  }
  void TearDown() override {
    // Whatever a check left mounted goes, with the faults off.
    if (fileManager.isMounted(kMountPoint, results)) fileManager.unmount(kMountPoint, results);
    EXPECT_FALSE(fileManager.isMounted(kMountPoint, results));
  }

  CF::FileSystem_var stationFileSystem() { return (*station).reference<CF::FileSystem>(); }

  StationHarness harness;
  FileManagerInterface fileManager;
  CResultsString results;
  std::optional<MessageCapture> capture;
  std::optional<sca::ActiveServant<wrappertest::ScriptedFileSystem>> station;
};

TEST_F(FileManagerInterfaceRadioTest, EveryOperationSucceedsOnTheCompliantRadio) {
  const auto verdicts = capture->take().verdicts;
  EXPECT_NE(std::find(verdicts.begin(), verdicts.end(),
                      Verdict{CLogMsg::SECONDARY_REQUIREMENT, "SCA210", CLogMsg::PASSED}),
            verdicts.end());

  CF::FileManager::MountSequence_var mounts;
  ASSERT_EQ(fileManager.getMounts(mounts.out(), results), 0u);
  EXPECT_GE(mounts->length(), 2u);
  EXPECT_TRUE(fileManager.isMounted("/data", results));
  EXPECT_FALSE(fileManager.isMounted("/dat", results));

  FileSystemInterface data;
  ASSERT_EQ(fileManager.getFileSystem("/data", data, results), 0u);
  bool found = true;
  EXPECT_EQ(data.exists("/kivo_w4_missing", found, results), 0u);
  EXPECT_FALSE(found);

  // The station's file system in the radio's domain: the FileManager hands it the calls below it.
  ASSERT_EQ(fileManager.mount(stationFileSystem(), kMountPoint, results), 0u);
  EXPECT_TRUE(fileManager.isMounted(kMountPoint, results));
  EXPECT_EQ(fileManager.exists(std::string(kMountPoint) + "/f", found, results), 0u);
  EXPECT_TRUE(found);
  EXPECT_EQ((*station)->count("exists"), 1);
  FileSystemInterface mounted;
  ASSERT_EQ(fileManager.getFileSystem(kMountPoint, mounted, results), 0u);
  EXPECT_EQ(mounted.exists("/f", found, results), 0u);
  EXPECT_EQ((*station)->count("exists"), 2);

  // What the radio refuses comes back as the family's codes.
  EXPECT_EQ(fileManager.mount(stationFileSystem(), kMountPoint, results),
            Codes::kMountPointAlreadyExists);
  EXPECT_EQ(fileManager.mount(CF::FileSystem::_nil(), "/kivo_w4_nil", results),
            Codes::kMountInvalidFileSystem);
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  EXPECT_EQ(
      fileManager.mount(stationFileSystem(), "kivo w4 relative", errorNumber, message, results),
      Codes::kMountInvalidFileName);
  EXPECT_NE(errorNumber, CF::CF_NOTSET);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(fileManager.unmount("/kivo_w4_never_mounted", results), Codes::kNonExistentMount);

  EXPECT_EQ(fileManager.unmount(kMountPoint, results), 0u);
  EXPECT_EQ(fileManager.getFileSystem(kMountPoint, mounted, results), Codes::kNoFileSystemFound);
}

TEST_F(FileManagerInterfaceRadioTest, TheLookUpsBothWays) {
  const std::vector<wrappertest::FaultCheck> checks = {
      // An unmounted file system is no longer handed out.
      {fault::kUnmountNoop,
       [&] {
         FileSystemInterface mounted;
         uint32_t code = fileManager.mount(stationFileSystem(), kMountPoint, results);
         if (code == 0) code = fileManager.unmount(kMountPoint, results);
         return code != 0 ? code : fileManager.getFileSystem(kMountPoint, mounted, results);
       },
       Codes::kNoFileSystemFound, 0},
      // A nil file system is never handed out as one.
      {fault::kNilFsAccepted,
       [&] {
         FileSystemInterface mounted;
         const uint32_t code = fileManager.mount(CF::FileSystem::_nil(), kMountPoint, results);
         return code != 0 ? code : fileManager.getFileSystem(kMountPoint, mounted, results);
       },
       Codes::kMountInvalidFileSystem, FileSystemStatusTable::kInvalidParameters},
  };
  wrappertest::expectBothWays(harness, checks, [&] {
    if (fileManager.isMounted(kMountPoint, results)) fileManager.unmount(kMountPoint, results);
  });
}

}  // namespace
