// The valid-name check of exists against a file system that refuses valid names there and answers
// false, not InvalidFileName, for names that are not absolute: the refusal of the valid names is a
// failure, and a failure never comes back as 0, although the last call the check made did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "FileSystem/ValidFileNames.h"
#include "wrappers/tests/ScriptedFileSystem.h"

namespace {

using Codes = FileSystemStatusTable;
using Verdict = MessageCapture::Verdict;

class ExistsRefusingDashes : public wrappertest::ScriptedFileSystem {
 public:
  CORBA::Boolean exists(const char* fileName) override {
    const std::string name = fileName;
    if (name.empty() || name[0] != '/') return false;
    if (name.find('-') != std::string::npos)
      throw CF::InvalidFileName(CF::CF_EINVAL, "a '-' is refused");
    return wrappertest::ScriptedFileSystem::exists(fileName);
  }
};

TEST(ValidFileNamesTest, ExistsRefusingValidNamesFailsWithItsCodeWhenTheLastCallReturnedNormally) {
  wrappertest::CoreOrb orb;
  ASSERT_TRUE(orb.started()) << orb.failure();
  sca::ActiveServant<ExistsRefusingDashes> servant =
      sca::activate(orb.rootPoa(), new ExistsRefusingDashes);
  FileSystemInterface fileSystem;
  CResultsString results;
  ASSERT_EQ(fileSystem.initializeInterface(servant.reference<CF::FileSystem>(), results), 0u);
  MessageCapture capture;

  EXPECT_EQ(ValidFileNames().testExists(fileSystem, "/kivo_testDirectory", results),
            Codes::kExistsFailed);

  const std::vector<Verdict> expected = {
      {CLogMsg::PRIMARY_REQUIREMENT, "OE0605-C123", CLogMsg::FAILED},
      {CLogMsg::PRIMARY_REQUIREMENT, "OE0605-C125", CLogMsg::FAILED},
      {CLogMsg::PRIMARY_REQUIREMENT, "OE0605-C124", CLogMsg::PASSED},
      {CLogMsg::PRIMARY_REQUIREMENT, "OE0605", CLogMsg::FAILED}};
  EXPECT_EQ(capture.take().verdicts, expected);
  // What the check made is gone again.
  EXPECT_FALSE(servant->holds("/kivo_testDirectory"));
  EXPECT_FALSE(servant->holds("/kivo_testDirectory" + kValidMinLengthName));
}

}  // namespace
