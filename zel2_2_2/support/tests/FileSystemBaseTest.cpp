// The FileSystem tests' shared checks against a scripted file system: the error-number checks of
// InvalidFileName and FileException, and an expected-exception check that gives no verdict once a
// call of the test was left unanswered but fails a wrong answer otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreStatusCodes.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/tests/ScriptedFileSystem.h"

namespace {

using Codes = FileSystemStatusTable;
using Verdict = MessageCapture::Verdict;

class Base : public FileSystemBase {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
};

struct ErrorNumberCase {
  CF::ErrorNumberType returned;
  uint32_t invalidFileName;  // the code of each check
  uint32_t fileException;
  CLogMsg::ELevel level;  // of the check's last line
};

const ErrorNumberCase kErrorNumbers[] = {
    {CF::CF_EINVAL, 0, 0, CLogMsg::DBG},
    // A wrong but valid number only warns.
    {CF::CF_EBADMSG, 0, 0, CLogMsg::WRN},
    {CF::CF_NOTSET, Codes::kInvalidFileNameErrorNumberNotSet, Codes::kFileExceptionErrorNumberNotSet,
     CLogMsg::ERR},
    {static_cast<CF::ErrorNumberType>(44), Codes::kInvalidFileNameErrorNumberNotSet,
     Codes::kFileExceptionErrorNumberNotSet, CLogMsg::ERR},
};

TEST(FileSystemBaseTest, AnErrorNumberFailsOnlyWhenNotSetOrNoCfError) {
  Base base;
  MessageCapture capture;
  for (const ErrorNumberCase& c : kErrorNumbers) {
    SCOPED_TRACE(static_cast<int>(c.returned));
    CResultsString results;
    CF::ErrorNumberType returned = c.returned;
    EXPECT_EQ(base.verifyInvalidFileNameErrorNumber(CF::CF_EINVAL, returned, results),
              c.invalidFileName);
    EXPECT_EQ(returned, CF::CF_NOTSET);
    EXPECT_EQ(capture.take().lines.back().level, c.level);
    returned = c.returned;
    EXPECT_EQ(base.verifyFileExceptionErrorNumber(CF::CF_EINVAL, returned, results),
              c.fileException);
    EXPECT_EQ(returned, CF::CF_NOTSET);
    EXPECT_EQ(capture.take().lines.back().level, c.level);
  }
}

class CopyOverItselfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(fileSystem.initializeInterface(servant.reference<CF::FileSystem>(), results), 0u);
    servant->add("/f", CF::FileSystem::PLAIN);
    capture.clear();
  }

  std::vector<Verdict> copyOverItself(uint32_t expected) {
    CResultsString results;
    EXPECT_EQ(base->VerifyCopyException(fileSystem, "/f", results), expected);
    return capture.take().verdicts;
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedFileSystem> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  FileSystemInterface fileSystem;
  // Held by pointer: a test's destructor may throw, a fixture's may not.
  std::unique_ptr<Base> base = std::make_unique<Base>();
  MessageCapture capture;
};

const Verdict kPassed = {CLogMsg::PRIMARY_REQUIREMENT, "OE0735", CLogMsg::PASSED};
const Verdict kFailed = {CLogMsg::PRIMARY_REQUIREMENT, "OE0735", CLogMsg::FAILED};

TEST_F(CopyOverItselfTest, OnlyInvalidFileNamePasses) {
  servant->raiseNextOn("copy", wrappertest::raising(CF::InvalidFileName(CF::CF_EINVAL, "self")));
  EXPECT_EQ(copyOverItself(0), std::vector<Verdict>{kPassed});
  EXPECT_EQ(copyOverItself(Codes::kCopyFailed), std::vector<Verdict>{kFailed});
  servant->raiseNextOn("copy", wrappertest::raising(CF::FileException(CF::CF_EEXIST, "exists")));
  EXPECT_EQ(copyOverItself(Codes::kCopyFailed), std::vector<Verdict>{kFailed});
}

TEST_F(CopyOverItselfTest, ACallLeftUnansweredIsNoVerdict) {
  // Whatever the file system answers afterwards, and for the rest of the test.
  servant->raiseNextOn("copy", wrappertest::raising(CORBA::COMM_FAILURE()));
  EXPECT_TRUE(copyOverItself(kCoreSystemException).empty());
  servant->raiseNextOn("copy", wrappertest::raising(CORBA::NO_IMPLEMENT()));
  EXPECT_TRUE(copyOverItself(kCoreSystemException).empty());
  // A test whose calls were all answered: the copy was refused with the wrong exception.
  base = std::make_unique<Base>();
  servant->raiseNextOn("copy", wrappertest::raising(CORBA::NO_IMPLEMENT()));
  EXPECT_EQ(copyOverItself(Codes::kCopyFailed), std::vector<Verdict>{kFailed});
}

}  // namespace
