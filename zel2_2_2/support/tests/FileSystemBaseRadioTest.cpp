// FileSystemBase's open procedure against the simulated radio's data file system, through the
// domain's FileManager: its verdicts on the compliant radio and under the faults that break what
// each judges (the nil and pointer checks charged as openFile charges them), nothing left behind.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "MessageCapture.h"
#include "StationHarness.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

// Runs openTest on the simulated radio's /data file system and compares its return code and
// primary verdicts with a table, once for the compliant radio and once under each of four faults.
// A small subclass makes the inherited procedure callable from the tests. The fixture goes from
// the domain manager to its file manager and wraps that as the file system under test, and starts
// capturing only when this is done. After each run the tests ask the radio whether the procedure's
// directory is gone.
class OpenProcedure : public FileSystemBase {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
  using FileSystemBase::openTest;
  using FileSystemBase::verifyFileExceptionErrorNumber;
  using FileSystemBase::verifyInvalidFileNameErrorNumber;
};

// Keeps one status per primary requirement and drops the rest. Order is lost and a later verdict
// replaces an earlier one, so a requirement judged twice shows its last status.
std::map<std::string, CLogMsg::EReqStatus> primaries(
    const std::vector<MessageCapture::Verdict>& verdicts) {
  std::map<std::string, CLogMsg::EReqStatus> found;
  for (const auto& verdict : verdicts)
    if (verdict.type == CLogMsg::PRIMARY_REQUIREMENT) found[verdict.requirement] = verdict.status;
  return found;
}

class FileSystemBaseRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    DomainManagerInterface domainManager;
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CF::FileManager_var fileManager;
    ASSERT_EQ(domainManager.fileMgr(fileManager, results), 0u);
    // The local fileManager releases its reference when SetUp ends, so the interface is given a
    // duplicate of its own.
    ASSERT_EQ(fileSystem.initializeInterface(CF::FileSystem::_duplicate(fileManager.in()), results),
              0u);
    // Created last, so nothing reported during the setup gets into a test's verdicts.
    capture.emplace();
  }

  StationHarness harness;
  FileSystemInterface fileSystem;
  CResultsString results;
  std::optional<MessageCapture> capture;
};

TEST_F(FileSystemBaseRadioTest, OpenJudgesEachRequirementByWhatTheRadioGot) {
  using Status = std::map<std::string, CLogMsg::EReqStatus>;
  const CLogMsg::EReqStatus P = CLogMsg::PASSED;
  const CLogMsg::EReqStatus F = CLogMsg::FAILED;
  // A row's verdicts must match completely. The nil, pointer and refused-write faults leave a
  // single FAILED verdict, while a write allowed on a read-only file fails OE0761 and the other
  // four still pass.
  const struct {
    const char* fault;
    uint32_t code;
    Status verdicts;
  } cases[] = {
      {nullptr, 0,
       {{"OE0552", P}, {"OE0555", P}, {"OE0556", P}, {"OE0737", P}, {"OE0761", P}}},
      {fault::kWriteReadOnlyAllowed, 0x11001C,
       {{"OE0552", P}, {"OE0555", P}, {"OE0556", P}, {"OE0737", P}, {"OE0761", F}}},
      {fault::kPointerNonZeroOnOpen, 0x110039, {{"OE0737", F}}},
      {fault::kOpenReturnsNil, 0x11001D, {{"OE0556", F}}},
      {fault::kWriteRefused, 0x12000F, {{"OE0555", F}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault ? c.fault : "compliant");
    if (c.fault) harness.radio().setFault(c.fault, true);
    OpenProcedure procedure;
    capture->clear();
    EXPECT_EQ(procedure.openTest(fileSystem, "/data", true, results), c.code);
    // Switched off before the directory is looked for, so that exists is answered by a compliant
    // radio and the next row starts clean.
    if (c.fault) harness.radio().setFault(c.fault, false);
    EXPECT_EQ(primaries(capture->verdicts()), c.verdicts);
    // Starts as true so that a call which leaves it unset fails the test instead of passing it.
    bool found = true;
    EXPECT_EQ(fileSystem.exists("/data/kivo_testDirectory", found, results), 0u);
    EXPECT_FALSE(found) << "the procedure left its directory";
  }
}

TEST_F(FileSystemBaseRadioTest, OpenClearsAnOldDirectoryOfItsNameFirst) {
  // The child makes the old directory non-empty, so clearing it takes more than removing one empty
  // directory.
  ASSERT_EQ(fileSystem.mkdir("/data/kivo_testDirectory/old", results), 0u);
  OpenProcedure procedure;
  EXPECT_EQ(procedure.openTest(fileSystem, "/data", true, results), 0u);
  bool found = true;
  EXPECT_EQ(fileSystem.exists("/data/kivo_testDirectory", found, results), 0u);
  EXPECT_FALSE(found);
}

}  // namespace
