// ExecutableDeviceInterface over IIOP against the simulated radio's ExecutableDevice: a program
// written to the domain's file system, loaded, executed and terminated, and the refusals a
// compliant radio gives with the data they carry. Nothing is left on the radio.
#include <gtest/gtest.h>

#include <string>

#include "Core.h"
#include "DeviceManager/tests/RadioDeviceManagers.h"
#include "wrappers/ExecutableDeviceInterface.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/FileSystemInterface.h"
#include "StationHarness.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace {

using wrappertest::oneProperty;
using Codes = ExecutableDeviceStatusTable;

// A file the radio's executable devices run: its first line names one of the radio's programs.
const char* const kProgram = "/KivoExecutableDeviceRadioTest.program";
// The first line names no program, so this file can be loaded but not executed; the last refusal
// below depends on that.
const char* const kData = "/KivoExecutableDeviceRadioTest.data";

class ExecutableDeviceInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    // Every later step works through the ORB started above, and ASSERT stops the set-up at the
    // first step that fails.
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CResultsString results;
    ASSERT_EQ(gpp.initializeInterface(radiodevices::findDevice<CF::ExecutableDevice>(
                                          radiodevices::kExecDevMgr, radiodevices::kGpp, results),
                                      results),
              0u);
    fileSystem = radiodevices::domainFileManager(results);
    ASSERT_FALSE(CORBA::is_nil(fileSystem.in()));
    write(kProgram, "simradio-program: KivoLoadAndExecute\n");
    write(kData, "plain data\n");
  }
  // GoogleTest runs this even after a fatal failure in SetUp, so the wrapper's initialisation is
  // asserted before anything is removed through it.
  void TearDown() override {
    CResultsString results;
    FileSystemInterface files;
    // The wrapper gets a duplicated reference, so the one held by fileSystem keeps its own count.
    ASSERT_EQ(files.initializeInterface(CF::FileSystem::_duplicate(fileSystem), results), 0u);
    // EXPECT rather than ASSERT, so the second file is still removed when removing the first one
    // fails.
    EXPECT_EQ(files.remove(kProgram, results), 0u);
    EXPECT_EQ(files.remove(kData, results), 0u);
  }

  void write(const char* name, const std::string& text) {
    CF::File_var file = fileSystem->create(name);
    CF::OctetSequence data(static_cast<CORBA::ULong>(text.size()));
    // The constructor argument only reserves room; the length stays zero until it is set here, and
    // elements may be written only below the length.
    data.length(static_cast<CORBA::ULong>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) data[static_cast<CORBA::ULong>(i)] = text[i];
    file->write(data);
    file->close();
  }

  StationHarness harness;
  ExecutableDeviceInterface gpp;
  CF::FileSystem_var fileSystem;  // the domain's FileManager
};

TEST_F(ExecutableDeviceInterfaceRadioTest, ExecuteTerminateAndTheRadiosRefusals) {
  CResultsString results;
  ASSERT_EQ(gpp.load(fileSystem, kProgram, CF::LoadableDevice::EXECUTABLE, results), 0u);
  // Loading accepts plain data as EXECUTABLE; the content is refused only when execute is called
  // on it.
  ASSERT_EQ(gpp.load(fileSystem, kData, CF::LoadableDevice::EXECUTABLE, results), 0u);

  CF::ExecutableDevice::ProcessID_Type processId = 0;
  EXPECT_EQ(gpp.execute(kProgram, oneProperty("PRIORITY", CORBA::ULong(70)), CF::Properties(),
                        processId, results),
            0u);
  EXPECT_GT(processId, 0);
  EXPECT_EQ(gpp.terminate(processId, results), 0u);
  // Set to a value other than the expected one, so that the ESRCH check shows that terminate wrote
  // it.
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  // The process has just been terminated, so the same id is now refused.
  EXPECT_EQ(gpp.terminate(processId, errorNumber, message, results), Codes::kInvalidProcess);
  EXPECT_EQ(errorNumber, CF::CF_ESRCH);
  EXPECT_FALSE(message.empty());

  // Refusals, each with what it carries.
  CF::Properties invalid;
  // No execute below succeeds, so processId must still be -1 after all four of them.
  const CF::ExecutableDevice::ProcessID_Type none = -1;
  processId = none;
  EXPECT_EQ(gpp.execute(kProgram, oneProperty("KIVO_NO_SUCH_OPTION", CORBA::ULong(1)),
                        CF::Properties(), invalid, processId, errorNumber, message, results),
            Codes::kInvalidOptions);
  ASSERT_EQ(invalid.length(), 1u);
  EXPECT_STREQ(invalid[0].id.in(), "KIVO_NO_SUCH_OPTION");
  // Emptied so that the next length check counts only what the second refusal returned.
  invalid.length(0);
  EXPECT_EQ(gpp.execute(kProgram, CF::Properties(), oneProperty("KIVO_NUMBER", CORBA::Long(1)),
                        invalid, processId, errorNumber, message, results),
            Codes::kInvalidParameters);
  ASSERT_EQ(invalid.length(), 1u);
  EXPECT_STREQ(invalid[0].id.in(), "KIVO_NUMBER");
  // Clears the ESRCH left by terminate, so that ENOENT can only come from this call.
  errorNumber = CF::CF_NOTSET;
  EXPECT_EQ(gpp.execute("/KivoNotLoaded", CF::Properties(), CF::Properties(), processId,
                        errorNumber, message, results),
            Codes::kInvalidFileName);
  EXPECT_EQ(errorNumber, CF::CF_ENOENT);
  EXPECT_EQ(gpp.execute(kData, CF::Properties(), CF::Properties(), processId, errorNumber, message,
                        results),
            Codes::kExecuteFail);
  EXPECT_EQ(errorNumber, CF::CF_ENOEXEC);
  EXPECT_EQ(processId, none);

  // Both loads are undone here, before TearDown removes the files from the file system.
  EXPECT_EQ(gpp.unload(kProgram, results), 0u);
  EXPECT_EQ(gpp.unload(kData, results), 0u);
}

}  // namespace
