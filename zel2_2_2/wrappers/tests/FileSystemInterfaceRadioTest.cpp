// FileSystemInterface over IIOP against the simulated radio's FileManager: the success paths of
// every operation, the refusals it hands over, and the wrapper's own checks failing under the
// faults that break what they check. Nothing is left on the radio.
#include <gtest/gtest.h>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "StationHarness.h"
#include "Utils/tests/FaultChecks.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = FileSystemStatusTable;

// Reaches the radio's FileManager by way of the DomainManager and uses it as a plain file system.
// The harness is declared first, so it outlives the wrapper that holds a reference into the radio.
// Each test works below a directory of its own and removes it at the end.
class FileSystemInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    DomainManagerInterface domainManager;
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CF::FileManager_var fileManager;
    ASSERT_EQ(domainManager.fileMgr(fileManager, results), 0u);
    // _duplicate adds a reference for the wrapper, because the local _var releases its own when
    // SetUp returns.
    ASSERT_EQ(fileSystem.initializeInterface(CF::FileSystem::_duplicate(fileManager.in()), results),
              0u);
  }

  // Closes by whether a file came back, not by the code, so that an open that reports an error and
  // still hands over a file leaves nothing open.
  uint32_t openAndClose(const std::string& name) {
    CF::File_var file;
    const uint32_t code = fileSystem.open(file, name, true, results);
    if (!CORBA::is_nil(file.in())) file->close();
    return code;
  }

  StationHarness harness;
  FileSystemInterface fileSystem;
  CResultsString results;
};

// The steps build on each other: parents are made before children, and files are closed before
// they are copied or removed.
TEST_F(FileSystemInterfaceRadioTest, EveryOperationSucceedsOnTheCompliantRadio) {
  ASSERT_EQ(fileSystem.mkdir("/data/w", results), 0u);
  ASSERT_EQ(fileSystem.mkdir("/data/w/s", results), 0u);
  CF::File_var file;
  ASSERT_EQ(fileSystem.create(file, "/data/w/s/a", results), 0u);
  file->close();
  EXPECT_EQ(openAndClose("/data/w/s/a"), 0u);
  bool found = false;
  EXPECT_EQ(fileSystem.exists("/data/w/s/a", found, results), 0u);
  EXPECT_TRUE(found);
  EXPECT_EQ(fileSystem.copy("/data/w/s/a", "/data/w/b", results), 0u);
  CF::FileSystem::FileInformationSequence_var files;
  EXPECT_EQ(fileSystem.list(files.out(), "/data/w/*", results), 0u);
  // The two entries are the directory "s" and the copy "b"; "s/a" lies one level deeper and is not
  // counted.
  EXPECT_EQ(files->length(), 2u);
  EXPECT_EQ(fileSystem.remove("/data/w/b", results), 0u);

  CF::Properties properties;
  properties.length(1);
  properties[0].id = "SIZE";
  EXPECT_EQ(fileSystem.query(properties, results), 0u);
  properties[0].id = "KIVO_NO_SUCH_PROPERTY";
  CF::Properties invalid;
  // This form also hands back the properties that were not known, here the one that was asked for.
  EXPECT_EQ(fileSystem.query(properties, invalid, results), Codes::kUnknownFileSystemProperties);
  EXPECT_EQ(invalid.length(), 1u);

  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  // The space in the name is what the radio refuses.
  EXPECT_EQ(fileSystem.mkdir("/data/w/bad name", errorNumber, message, results),
            Codes::kInvalidFileName);
  EXPECT_NE(errorNumber, CF::CF_NOTSET);

  // Takes "s" and the file "a" in it along with the directory, as only "b" was removed before.
  EXPECT_EQ(fileSystem.removeRecursive("/data/w", true, results), 0u);
  EXPECT_EQ(fileSystem.exists("/data/w", found, results), 0u);
  EXPECT_FALSE(found);
}

TEST_F(FileSystemInterfaceRadioTest, TheWrappersOwnChecksBothWays) {
  CF::File_var file;
  ASSERT_EQ(fileSystem.mkdir("/data/c", results), 0u);
  ASSERT_EQ(fileSystem.create(file, "/data/c/f", results), 0u);
  file->close();

  // Keeps a real error code and otherwise returns 1 if removalExistsDenied() is set, else 0. So a
  // removal that succeeded while exists still showed its target gives 1, and a clean one gives 0.
  const auto deniedOr = [&](uint32_t code) {
    return code != 0 ? code : fileSystem.removalExistsDenied() ? 1u : 0u;
  };
  // A failed create is returned as it is and nothing is removed. The file is closed before remove,
  // so that an open file cannot be the cause of a failure.
  const auto makeAndRemove = [&](const char* name) {
    CF::File_var made;
    const uint32_t code = fileSystem.create(made, name, results);
    if (!CORBA::is_nil(made.in())) made->close();
    return code != 0 ? code : fileSystem.remove(name, results);
  };
  // Each row holds the fault, the action, the code expected without the fault and the code
  // expected with it. The actions capture locals by reference, so they must run before this test
  // returns.
  const std::vector<wrappertest::FaultCheck> checks = {
      {fault::kPointerNonZeroOnOpen, [&] { return openAndClose("/data/c/f"); }, 0,
       Codes::kFilePointerNotZero},
      {fault::kOpenReturnsNil, [&] { return openAndClose("/data/c/f"); }, 0,
       Codes::kOpenReturnedNoFile},
      // A removal list shows done stands while exists still shows its target: 1 says exists'
      // answer was taken for the wrong one.
      {fault::kExistsAlwaysTrue,
       [&] {
         // rmdir runs only if mkdir gave 0; otherwise the mkdir code is the result.
         const uint32_t code = fileSystem.mkdir("/data/c/d", results);
         return deniedOr(code != 0 ? code : fileSystem.rmdir("/data/c/d", results));
       },
       0, 1},
      {fault::kExistsAlwaysTrue, [&] { return deniedOr(makeAndRemove("/data/c/g")); }, 0, 1},
      // A file that stays is shown by list too: the removal fails.
      {fault::kRemoveKeepsFortyCharacterName,
       [&] { return makeAndRemove("/data/c/kivo_fileName_testing_40_characters_reqt"); }, 0,
       Codes::kRemoveFailed},
  };
  wrappertest::expectBothWays(harness, checks);

  // Recursive, because "f" is still there and the last row's fault keeps its forty-character file
  // from being removed.
  EXPECT_EQ(fileSystem.removeRecursive("/data/c", true, results), 0u);
  bool found = true;
  EXPECT_EQ(fileSystem.exists("/data/c", found, results), 0u);
  EXPECT_FALSE(found);
}

}  // namespace
