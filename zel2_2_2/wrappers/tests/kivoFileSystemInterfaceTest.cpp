// kivoFileSystemInterface against a scripted station file system in Core's root POA: configure
// with its two declared exceptions, their lines and copied-out data, and the ladder; the
// initialisation with its FileSystem part; the file operations through the part.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "wrappers/tests/ScriptedKivoFileSystem.h"
#include "wrappers/PropertySetStatusTable.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::textsAt;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;
using Configuration = KivoFileSystem::FileSystem;

// Builds one property per id with its index as the value, an unsigned long. A list of one id
// therefore always carries 0, which is the value the log line of ConfigureMapsEveryOutcome
// expects.
CF::Properties propertiesNamed(const Strings& ids) {
  CF::Properties properties;
  properties.length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    properties[i].id = ids[i].c_str();
    properties[i].value <<= i;
  }
  return properties;
}

// Each test starts with a new servant and an initialised wrapper. The orb is declared before the
// servant because the servant is activated in its root POA; members are destroyed in reverse, so
// the servant goes first.
class kivoFileSystemInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(
        fileSystem.initializeInterface(servant.reference<KivoFileSystem::FileSystem>(), results),
        0u);
    // Leaves the lines of the initialisation out of what the tests compare.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedKivoFileSystem> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedKivoFileSystem);
  kivoFileSystemInterface fileSystem;
  MessageCapture capture;
};

// Calls the four-argument configure once per outcome. The declared exceptions must hand out their
// data, and the other outcomes must leave both out-parameters as they were.
TEST_F(kivoFileSystemInterfaceTest, ConfigureMapsEveryOutcome) {
  // Both declared exceptions carry this list, so both log it as "0) A" and "1) B" and hand out the
  // ids A and B.
  const CF::Properties two = propertiesNamed({"A", "B"});
  struct Row {
    const char* name;
    std::function<void()> raise;
    uint32_t code;
    Strings infLines;
    Strings fsdLines;  // after the two trace lines
    Strings invalid;   // the ids copied out; they start as {"stale"}
    // PartialConfiguration is built from a list alone and has no message to give, so its row
    // expects the caller's "kept" to survive; InvalidConfiguration replaces it.
    const char* message;
  };
  std::vector<Row> outcomes = {
      {"PartialConfiguration",
       raising(Configuration::PartialConfiguration(two)),
       PropertySetStatusTable::kPartialConfiguration,
       {"Partial configuration exception ID: "
        "IDL:KivoFileSystem/FileSystem/PartialConfiguration:1.0."},
       {"There are 2 invalid properties.", "0) A", "1) B"},
       {"A", "B"},
       "kept"},
      {"InvalidConfiguration",
       raising(Configuration::InvalidConfiguration("no such mode", two)),
       PropertySetStatusTable::kInvalidConfiguration,
       {"Invalid configuration exception ID: "
        "IDL:KivoFileSystem/FileSystem/InvalidConfiguration:1.0.",
        "Invalid configuration exception message: no such mode."},
       {"There are 2 invalid properties.", "0) A", "1) B"},
       {"A", "B"},
       "no such mode"},
  };
  // Success and the system exceptions leave the out-parameters alone; this family has no rows of
  // its own for OBJECT_NOT_EXIST or TRANSIENT.
  for (const wrappertest::Outcome& outcome :
       wrappertest::systemOutcomes(0, 0, CF::CF_NOTSET, "kept"))
    outcomes.push_back({outcome.name,
                        outcome.raise,
                        outcome.code,
                        outcome.infLines,
                        {},
                        {"stale"},
                        outcome.message});
  // Expected at the head of the FSD lines in every outcome, failures included. The 1 is the number
  // of properties passed to configure, not the number refused.
  const Strings trace = {"kivoFileSystemInterface: FileSystem properties to configure: ",
                         "Number of FileSystem Properties:  1"};
  for (const auto& outcome : outcomes) {
    SCOPED_TRACE(outcome.name);
    // Empty for success, where the servant is left to answer normally.
    if (outcome.raise) servant->script.raiseNext(outcome.raise);
    // Both out-parameters start with recognisable contents, so an untouched one differs from one
    // that was cleared.
    CF::Properties invalid = propertiesNamed({"stale"});
    std::string message = "kept";
    CResultsString results;
    EXPECT_EQ(
        fileSystem.configure(propertiesNamed({"FS_OPERATION_MODE"}), invalid, message, results),
        outcome.code);
    Strings ids;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i) ids.push_back(invalid[i].id.in());
    EXPECT_EQ(ids, outcome.invalid);
    EXPECT_EQ(message, outcome.message);
    const auto lines = capture.take().lines;
    // The FSD lines are compared as a whole, so a line too many fails as well: a declared
    // exception gives two trace lines and three for its list, a system exception the two alone.
    Strings fsd = trace;
    fsd.insert(fsd.end(), outcome.fsdLines.begin(), outcome.fsdLines.end());
    EXPECT_EQ(textsAt(lines, CLogMsg::FSD), fsd);
    EXPECT_EQ(textsAt(lines, CLogMsg::DBG),
              Strings{"Property: FS_OPERATION_MODE; kind: ulong; value: 0"});
    const Strings inf = textsAt(lines, CLogMsg::INF);
    // Must be an ASSERT, since the next line steps that many elements into inf and would run past
    // the end of a shorter one. Further INF lines after the expected ones are allowed.
    ASSERT_GE(inf.size(), outcome.infLines.size());
    EXPECT_EQ(Strings(inf.begin(), inf.begin() + outcome.infLines.size()), outcome.infLines);
  }
  // Shows that the properties reached the servant and were not merely logged. The length is
  // asserted before the first element is read.
  ASSERT_EQ(servant->configured().length(), 1u);
  EXPECT_STREQ(servant->configured()[0].id.in(), "FS_OPERATION_MODE");
}

// Follows one wrapper from unbound through a nil object, two initialisations and uninitialize, and
// checks which operations stop working at each end.
TEST_F(kivoFileSystemInterfaceTest, InitialisationWithItsFileSystemPart) {
  // Nothing in this test registers a table, so the text can be found only because setting up the
  // fixture's wrapper did so.
  EXPECT_EQ(getStatusString(PropertySetStatusTable::kPartialConfiguration),
            "configure() threw an partial configuration exception");
  CResultsString results;
  kivoFileSystemInterface other;
  // The refusal is reported with a code of the FileSystem family, although the failures of
  // configure itself use the PropertySet family.
  EXPECT_EQ(other.configure(CF::Properties(), results), FileSystemStatusTable::kNotInitialized);
  EXPECT_EQ(other.initializeInterface(KivoFileSystem::FileSystem::_nil(), results),
            FileSystemStatusTable::kInvalidParameters);
  EXPECT_EQ(other.initializeInterface(servant.reference<KivoFileSystem::FileSystem>(), results),
            0u);
  // Initialising again with the same object succeeds, but it counts as an overwrite.
  EXPECT_EQ(other.initializeInterface(servant.reference<KivoFileSystem::FileSystem>(), results),
            0u);
  // The eight lines are one for the refused configure, one for the nil object, two for the first
  // initialisation and four for the second, whose overwriting is logged once at FSD and once at
  // DBG.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::FSD, "FileSystem Interface is not initialized."},
                {CLogMsg::FSD, "No FileSystem object was provided for initializeInterface."},
                {CLogMsg::DBG, "FileSystemInterface initialized successfully."},
                {CLogMsg::FSD, "FileSystem initialized successfully."},
                {CLogMsg::FSD, "Overwriting previous instance of the FileSystem interface."},
                {CLogMsg::DBG, "Overwriting previous instance of the FileSystemInterface."},
                {CLogMsg::DBG, "FileSystemInterface initialized successfully."},
                {CLogMsg::FSD, "FileSystem initialized successfully."}}));
  // Held in a _var, which releases the reference at the end of the test.
  KivoFileSystem::FileSystem_var held = other.getKivoFileSystem();
  EXPECT_FALSE(CORBA::is_nil(held.in()));

  // The file operations are the part's; uninitialised, only configure stops.
  servant->add("/f", CF::FileSystem::PLAIN);
  // Takes effect on configure but leaves the FileSystem part bound, so exists still reaches the
  // servant below.
  other.uninitialize(results);
  EXPECT_EQ(other.configure(CF::Properties(), results), FileSystemStatusTable::kNotInitialized);
  bool found = false;
  EXPECT_EQ(other.exists("/f", found, results), 0u);
  EXPECT_TRUE(found);
  // The only operation recorded is exists: neither refused configure got as far as the servant,
  // and the initialisations called none of its operations.
  EXPECT_EQ(servant->operations(), Strings{"exists"});
}

}  // namespace
