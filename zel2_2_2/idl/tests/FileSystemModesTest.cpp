// The station's file system in each operation mode: what every operation counts, records and
// raises, and what query and configure answer, against a fresh file system per case.
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "idl/Kivo_FileSystem_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"

namespace servanttest {
namespace {

namespace fs = std::filesystem;
using KivoFileSystem::EFSOperationMode;

// The table test walks this list, so a counter missing here would rise unnoticed. FS_QUERY_COUNTER
// stands in no row and must therefore stay 0.
const char* const kCounterIds[] = {
    "FS_REMOVE_COUNTER", "FS_COPY_COUNTER",      "FS_EXISTS_COUNTER",   "FS_CREATE_COUNTER",
    "FS_OPEN_COUNTER",   "FS_QUERY_COUNTER",     "FS_MKDIR_COUNTER",    "FS_RMDIR_COUNTER",
    "FS_LIST_COUNTER",   "FS_EXCEPTION_COUNTER", "FS_PARAMETER_COUNTER"};

// What one query told: the numbers by property id, and the texts of the first and second recorded
// parameter.
struct Readings {
  std::map<std::string, CORBA::ULong> counters;
  std::string first, second;
};

// Calls go through the object reference, so results and exceptions pass through the CORBA
// interface as they would for a client. A test calls start itself, because the mode differs per
// case, and may call it again for a fresh servant with its counters at zero.
class FileSystemModesTest : public RadioSuite {
 protected:
  // A fresh file system over a fresh root that holds /kivo_file.txt and /kivo_directory.
  void start(EFSOperationMode mode) {
    area_ = std::make_unique<TempDirectory>("kivo-fs-modes");
    std::ofstream(fs::path(area_->path()) / "kivo_file.txt") << "text";
    fs::create_directory(fs::path(area_->path()) / "kivo_directory");
    fileSystem_ = quietFileSystem(area_->path());
    reference_ = fileSystem_.reference<KivoFileSystem::FileSystem>();
    setMode(mode);
  }
  void TearDown() override {
    // The reference goes first, then the servant, then the directory, so the file system is ended
    // before its root is removed.
    reference_ = KivoFileSystem::FileSystem::_nil();
    fileSystem_.deactivate();
    area_.reset();
    RadioSuite::TearDown();
  }

  void setMode(EFSOperationMode mode) {
    CF::Properties properties;
    properties.length(1);
    properties[0] = property("FS_OPERATION_MODE");
    // Inserted as the enum, not as a number: configure refuses a plain number, as the configure
    // test below shows.
    properties[0].value <<= mode;
    reference_->configure(properties);
  }

  // Read in FS_FILE_ERROR_MODE, whose query counts nothing.
  Readings read() {
    // The mode stays changed afterwards. A test that goes on after read must set its own mode
    // again, or its next remove would raise a file error.
    setMode(KivoFileSystem::FS_FILE_ERROR_MODE);
    CF::Properties properties;
    // An empty list asks for all the properties the mode offers.
    reference_->query(properties);
    Readings readings;
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      const std::string id = properties[i].id.in();
      CORBA::ULong count;
      const char* text;
      // The type held in the Any decides where a value goes. A numeric mode would land among the
      // counters too, which does no harm as the checks look up single ids; a boolean fits neither
      // branch and is passed over.
      if (properties[i].value >>= count)
        readings.counters[id] = count;
      else if (properties[i].value >>= text)
        (id == "FS_FIRST_PARAMETER" ? readings.first : readings.second) = text;
    }
    return readings;
  }

  std::unique_ptr<TempDirectory> area_;
  station::Active<Kivo_FileSystem_i> fileSystem_;
  KivoFileSystem::FileSystem_var reference_;
};

// FileError is the EMFILE the error mode raises on purpose; HostExists is the EEXIST met when the
// name to be made is already there.
enum class Raises { Nothing, FileError, InvalidName, HostExists };

// One row of the table: run the operation in the mode on a fresh file system, then compare the
// exception, the counters and the recorded parameters.
struct ModeCase {
  EFSOperationMode mode;
  const char* operation;
  Raises raises;
  const char* counted;  // the counters that rise by one, besides FS_PARAMETER_COUNTER
  // Whether FS_PARAMETER_COUNTER must read 1 and the first argument be recorded; otherwise they
  // must be 0 and empty.
  bool parameterMatched;
};

// GoogleTest finds this by its name and prints the case with it in failure messages, in place of
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode << " " << c.operation; }

// The arguments name what start made, so remove and rmdir have a target while create and mkdir
// meet a name already taken. The list result belongs to the caller and is deleted at once.
const std::map<std::string, std::function<void(CF::FileSystem_ptr)>> kOperations = {
    {"remove", [](CF::FileSystem_ptr f) { f->remove("/kivo_file.txt"); }},
    {"copy", [](CF::FileSystem_ptr f) { f->copy("/kivo_file.txt", "/kivo_copied_file.txt"); }},
    {"exists", [](CF::FileSystem_ptr f) { EXPECT_TRUE(f->exists("/kivo_file.txt")); }},
    {"list", [](CF::FileSystem_ptr f) { delete f->list("/*"); }},
    {"create", [](CF::FileSystem_ptr f) { CF::File_var file = f->create("/kivo_file.txt"); }},
    {"open",
     [](CF::FileSystem_ptr f) {
       CF::File_var file = f->open("/kivo_file.txt", true);
       // A nil file is accepted, since a mode may answer without opening one; a real one is closed
       // to end its object.
       if (!CORBA::is_nil(file)) file->close();
     }},
    {"mkdir", [](CF::FileSystem_ptr f) { f->mkdir("/kivo_directory"); }},
    {"rmdir", [](CF::FileSystem_ptr f) { f->rmdir("/kivo_directory"); }},
};

// The expected first argument of each operation, as verifyInputParam records it.
const std::map<std::string, std::string> kFirstArgument = {
    {"remove", "/kivo_file.txt"}, {"copy", "/kivo_file.txt"},
    {"exists", "/kivo_file.txt"}, {"list", "/*"},
    {"create", "/kivo_file.txt"}, {"open", "/kivo_file.txt"},
    {"mkdir", "/kivo_directory"}, {"rmdir", "/kivo_directory"}};

using namespace KivoFileSystem;
// Short names that keep each row of the table on one line.
const Raises N = Raises::Nothing, FE = Raises::FileError, IN = Raises::InvalidName,
             EX = Raises::HostExists;

// Six modes times eight operations. The row for remove in FS_FILE_ERROR_MODE reads: raises EMFILE,
// the exception and remove counters become 1, the parameter is recorded. Copy and open count in
// every mode. The normal and install rows differ only in whether remove records its parameter, and
// exists is the one operation that does not raise in the file error mode.
const ModeCase kModeCases[] = {
    {FS_NORMAL_MODE, "remove", N, "", true},
    {FS_NORMAL_MODE, "copy", N, "FS_COPY_COUNTER", true},
    {FS_NORMAL_MODE, "exists", N, "", false},
    {FS_NORMAL_MODE, "list", N, "", true},
    {FS_NORMAL_MODE, "create", EX, "", false},
    {FS_NORMAL_MODE, "open", N, "FS_OPEN_COUNTER", true},
    {FS_NORMAL_MODE, "mkdir", EX, "", false},
    {FS_NORMAL_MODE, "rmdir", N, "", false},
    {FS_TEST_MODE, "remove", N, "FS_REMOVE_COUNTER", true},
    {FS_TEST_MODE, "copy", N, "FS_COPY_COUNTER", true},
    {FS_TEST_MODE, "exists", N, "FS_EXISTS_COUNTER", true},
    {FS_TEST_MODE, "list", N, "FS_LIST_COUNTER", true},
    {FS_TEST_MODE, "create", N, "FS_CREATE_COUNTER", true},
    {FS_TEST_MODE, "open", N, "FS_OPEN_COUNTER", true},
    {FS_TEST_MODE, "mkdir", N, "FS_MKDIR_COUNTER", true},
    {FS_TEST_MODE, "rmdir", N, "FS_RMDIR_COUNTER", true},
    {FS_INSTALL_APP_MODE, "remove", N, "", false},
    {FS_INSTALL_APP_MODE, "copy", N, "FS_COPY_COUNTER", true},
    {FS_INSTALL_APP_MODE, "exists", N, "", false},
    {FS_INSTALL_APP_MODE, "list", N, "", true},
    {FS_INSTALL_APP_MODE, "create", EX, "", false},
    {FS_INSTALL_APP_MODE, "open", N, "FS_OPEN_COUNTER", true},
    {FS_INSTALL_APP_MODE, "mkdir", EX, "", false},
    {FS_INSTALL_APP_MODE, "rmdir", N, "", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "remove", N, "", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "copy", N, "FS_COPY_COUNTER", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "exists", N, "", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "list", N, "", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "create", N, "", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "open", N, "FS_OPEN_COUNTER", true},
    {FS_UNKNOWN_PROPERTIES_MODE, "mkdir", N, "", false},
    {FS_UNKNOWN_PROPERTIES_MODE, "rmdir", N, "", false},
    {FS_FILE_ERROR_MODE, "remove", FE, "FS_EXCEPTION_COUNTER FS_REMOVE_COUNTER", true},
    {FS_FILE_ERROR_MODE, "copy", FE, "FS_EXCEPTION_COUNTER FS_COPY_COUNTER", true},
    {FS_FILE_ERROR_MODE, "exists", N, "", false},
    {FS_FILE_ERROR_MODE, "list", FE, "FS_EXCEPTION_COUNTER FS_LIST_COUNTER", true},
    {FS_FILE_ERROR_MODE, "create", FE, "FS_EXCEPTION_COUNTER FS_CREATE_COUNTER", true},
    {FS_FILE_ERROR_MODE, "open", FE, "FS_EXCEPTION_COUNTER FS_OPEN_COUNTER", true},
    {FS_FILE_ERROR_MODE, "mkdir", FE, "FS_EXCEPTION_COUNTER FS_MKDIR_COUNTER", true},
    {FS_FILE_ERROR_MODE, "rmdir", FE, "FS_EXCEPTION_COUNTER FS_RMDIR_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "remove", IN, "FS_EXCEPTION_COUNTER FS_REMOVE_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "copy", IN, "FS_EXCEPTION_COUNTER FS_COPY_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "exists", IN, "FS_EXCEPTION_COUNTER FS_EXISTS_COUNTER", false},
    {FS_INVALID_FILENAME_MODE, "list", IN, "FS_EXCEPTION_COUNTER FS_LIST_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "create", IN, "FS_EXCEPTION_COUNTER FS_CREATE_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "open", IN, "FS_EXCEPTION_COUNTER FS_OPEN_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "mkdir", IN, "FS_EXCEPTION_COUNTER FS_MKDIR_COUNTER", true},
    {FS_INVALID_FILENAME_MODE, "rmdir", IN, "FS_EXCEPTION_COUNTER FS_RMDIR_COUNTER", true},
};

// Adds the row as test parameter to the fixture, so the plain tests below can use that fixture
// without one.
class FileSystemModeTable : public FileSystemModesTest,
                            public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FileSystemModeTable, EachOperationCountsRecordsAndRaisesAsItsModeSays) {
  const ModeCase& c = GetParam();
  start(c.mode);
  try {
    // Looked up with at, so a misspelt operation in the table throws and fails the case instead of
    // calling an empty function.
    kOperations.at(c.operation)(reference_.in());
    // Reached only when nothing was thrown, so a row that expects an exception fails here if none
    // came.
    EXPECT_EQ(Raises::Nothing, c.raises);
  } catch (const CF::FileException& e) {
    // Both kinds arrive as FileException, so the row tells which error number to demand. An
    // exception of a type not caught here leaves the body and fails the test.
    if (c.raises == Raises::FileError) {
      EXPECT_EQ(CF::CF_EMFILE, e.errorNumber);
      EXPECT_STREQ(std::strerror(EMFILE), e.msg.in());
    } else {
      EXPECT_EQ(Raises::HostExists, c.raises);
      EXPECT_EQ(CF::CF_EEXIST, e.errorNumber);
    }
  } catch (const CF::InvalidFileName& e) {
    EXPECT_EQ(Raises::InvalidName, c.raises);
    EXPECT_EQ(CF::CF_EINVAL, e.errorNumber);
    EXPECT_STREQ("The input caused the Kivo FileSystem to issue an InvalidFileName exception.",
                 e.msg.in());
  }

  // Must follow the operation, because read switches the mode.
  const Readings readings = read();
  std::istringstream counted(c.counted);
  // Splits the ids at spaces: "FS_EXCEPTION_COUNTER FS_COPY_COUNTER" gives two that must read 1,
  // and an empty text gives none, so the counters checked below must all be 0.
  std::set<std::string> risen{std::istream_iterator<std::string>(counted), {}};
  for (const char* id : kCounterIds) {
    if (std::string(id) == "FS_PARAMETER_COUNTER") continue;
    EXPECT_EQ(risen.count(id) ? 1u : 0u, readings.counters.at(id)) << id;
  }
  // The servant is new for each case, so the count itself, 1 or 0, can be compared rather than a
  // difference.
  EXPECT_EQ(c.parameterMatched ? 1u : 0u, readings.counters.at("FS_PARAMETER_COUNTER"));
  EXPECT_EQ(c.parameterMatched ? kFirstArgument.at(c.operation) : std::string(), readings.first);
  // Of the operations here only copy has a second argument to record.
  if (std::string(c.operation) == "copy" && c.parameterMatched) {
    EXPECT_EQ("/kivo_copied_file.txt", readings.second);
  }
}

std::string caseName(const ::testing::TestParamInfo<ModeCase>& info) {
  // Indexed by the number of the mode, so the names must keep the order of the enum: FS_TEST_MODE
  // is 1, which makes its remove case "Test_remove". GoogleTest wants these names unique and made
  // of letters, digits and underscores.
  const char* const modes[] = {"Normal",    "Test",           "InstallApp", "UnknownProperties",
                               "FileError", "InvalidFileName"};
  return std::string(modes[info.param.mode]) + "_" + info.param.operation;
}

INSTANTIATE_TEST_SUITE_P(AllModes, FileSystemModeTable, ::testing::ValuesIn(kModeCases), caseName);

// Install mode reports success and notes the names of removed files, yet leaves the disk alone;
// the same calls in normal mode then really delete.
TEST_F(FileSystemModesTest, TheRealModesActOnTheHostAndTheInstallModeOnlyWatches) {
  start(FS_INSTALL_APP_MODE);
  const fs::path root = area_->path();
  reference_->remove("/kivo_file.txt");
  // A file that does not exist is noted as well, without an exception.
  reference_->remove("/no_such_file.txt");
  reference_->rmdir("/kivo_directory");
  // The name is checked even in this mode, and a refused name is not noted: the list below holds
  // two entries, with neither this name nor the directory given to rmdir.
  EXPECT_THROW(reference_->remove("/bad name"), CF::InvalidFileName);
  CF::StringSequence_var deleted = reference_->deletedFiles();
  ASSERT_EQ(2u, deleted->length());
  EXPECT_STREQ("/kivo_file.txt", deleted[0].in());
  EXPECT_STREQ("/no_such_file.txt", deleted[1].in());
  EXPECT_TRUE(fs::exists(root / "kivo_file.txt"));
  EXPECT_TRUE(fs::exists(root / "kivo_directory"));

  setMode(FS_NORMAL_MODE);
  reference_->remove("/kivo_file.txt");
  reference_->rmdir("/kivo_directory");
  EXPECT_FALSE(fs::exists(root / "kivo_file.txt"));
  EXPECT_FALSE(fs::exists(root / "kivo_directory"));
  // Still 2: the real removal in normal mode adds nothing, and the change of mode does not empty
  // the list. The _var frees the returned sequence.
  EXPECT_EQ(2u, CF::StringSequence_var(reference_->deletedFiles())->length());
}

TEST_F(FileSystemModesTest, OnlyTheTestNamesCountAsMatchedParameters) {
  start(FS_TEST_MODE);
  reference_->remove("/kivo_file.txt");
  Readings readings = read();
  EXPECT_EQ(1u, readings.counters["FS_REMOVE_COUNTER"]);
  EXPECT_EQ(1u, readings.counters["FS_PARAMETER_COUNTER"]);
  EXPECT_EQ("/kivo_file.txt", readings.first);

  // Back from the error mode that read left behind, in which the next remove would raise.
  setMode(FS_TEST_MODE);
  reference_->remove("/other.txt");
  reference_->copy("/kivo_file.txt", "/other.txt");
  readings = read();
  // Counters run on across changes of mode: one remove before and one now make 2.
  EXPECT_EQ(2u, readings.counters["FS_REMOVE_COUNTER"]);
  // Still 1, because neither "/other.txt" nor a copy with just its first name matching counts as a
  // match. The copy's second name is recorded all the same.
  EXPECT_EQ(1u, readings.counters["FS_PARAMETER_COUNTER"]);
  EXPECT_EQ("/kivo_file.txt", readings.first);
  EXPECT_EQ("/other.txt", readings.second);
}

TEST_F(FileSystemModesTest, QueryAnswersTheVolumeInTheRealModesAndTheTestPropertiesElsewhere) {
  start(FS_NORMAL_MODE);
  CF::Properties properties;
  reference_->query(properties);
  // Asked with an empty list, the normal mode offers the two volume figures and does not mention
  // the test properties.
  ASSERT_EQ(2u, properties.length());
  EXPECT_STREQ("SIZE", properties[0].id.in());
  EXPECT_STREQ("AVAILABLE_SPACE", properties[1].id.in());
  CORBA::ULongLong size = 0, available = 0;
  EXPECT_TRUE(properties[0].value >>= size);
  EXPECT_TRUE(properties[1].value >>= available);
  EXPECT_GT(size, 0u);
  EXPECT_LE(available, size);

  // Cut to one entry to ask for a single property by id. The mode can be asked for in normal mode
  // although the full answer above leaves it out.
  properties.length(1);
  properties[0] = property("FS_OPERATION_MODE");
  reference_->query(properties);
  EFSOperationMode mode;
  EXPECT_TRUE(properties[0].value >>= mode);
  EXPECT_EQ(FS_NORMAL_MODE, mode);

  properties[0] = property("FS_COPY_COUNTER");
  try {
    reference_->query(properties);
    ADD_FAILURE() << "answered a test property in the normal mode";
  } catch (const CF::FileSystem::UnknownFileSystemProperties& e) {
    ASSERT_EQ(1u, e.invalidProperties.length());
    EXPECT_STREQ("INVALID_PROPERTY", e.invalidProperties[0].id.in());
    // Starts at 1 so that the 0 must come from the answer. In normal mode the refusal carries a
    // fixed id and a zero, not the id that was asked for.
    CORBA::Long zero = 1;
    EXPECT_TRUE(e.invalidProperties[0].value >>= zero);
    EXPECT_EQ(0, zero);
  }

  // A fresh servant in the test mode: configuring counted nothing, the query counts itself.
  start(FS_TEST_MODE);
  CF::Properties all;
  reference_->query(all);
  // Eleven counters, two recorded parameters, the mode and the debug flag, in an order the test
  // fixes.
  ASSERT_EQ(15u, all.length());
  const char* const order[] = {"FS_REMOVE_COUNTER",    "FS_COPY_COUNTER",      "FS_EXISTS_COUNTER",
                               "FS_CREATE_COUNTER",    "FS_OPEN_COUNTER",      "FS_QUERY_COUNTER",
                               "FS_MKDIR_COUNTER",     "FS_RMDIR_COUNTER",     "FS_LIST_COUNTER",
                               "FS_EXCEPTION_COUNTER", "FS_PARAMETER_COUNTER", "FS_FIRST_PARAMETER",
                               "FS_SECOND_PARAMETER",  "FS_OPERATION_MODE",    "FS_DEBUG"};
  for (CORBA::ULong i = 0; i < 15; ++i) {
    EXPECT_STREQ(order[i], all[i].id.in());
    CORBA::ULong count;
    if (i < 11) {
      ASSERT_TRUE(all[i].value >>= count);
      // On a fresh servant the counters stand at 0 except the one for queries, which already
      // includes the query being answered.
      EXPECT_EQ(std::strcmp(order[i], "FS_QUERY_COUNTER") == 0 ? 1u : 0u, count) << order[i];
    }
  }
  const char* first = nullptr;
  EXPECT_TRUE(all[11].value >>= first);
  EXPECT_STREQ("", first);
  CORBA::ULong modeNumber = 0;
  // Here the mode comes as a plain number, whereas the normal mode above gave it as the enum. A
  // reader must extract the type that fits, or the extraction fails.
  EXPECT_TRUE(all[13].value >>= modeNumber);
  EXPECT_EQ(1u, modeNumber);
  CORBA::Boolean debug = true;
  // The to_boolean wrapper is needed because C++ may not tell CORBA's boolean from its other small
  // types. The variable starts true so that false must come from the answer.
  EXPECT_TRUE(all[14].value >>= CORBA::Any::to_boolean(debug));
  EXPECT_FALSE(debug);

  properties.length(2);
  properties[0] = property("FS_QUERY_COUNTER");
  // One known id and one that test mode does not answer: the whole query raises, but only the
  // refused id is named, here under its own name.
  properties[1] = property("SIZE");
  try {
    reference_->query(properties);
    ADD_FAILURE() << "answered SIZE in the test mode";
  } catch (const CF::FileSystem::UnknownFileSystemProperties& e) {
    ASSERT_EQ(1u, e.invalidProperties.length());
    EXPECT_STREQ("SIZE", e.invalidProperties[0].id.in());
  }
}

TEST_F(FileSystemModesTest, ConfigureTakesWhatItKnowsAndNamesWhatItRefused) {
  start(FS_NORMAL_MODE);
  CF::Properties properties;
  properties.length(1);
  properties[0] = property("FS_OPERATION_MODE");
  // The right mode in the wrong type. Nothing in the list was accepted, so the exception is
  // InvalidConfiguration.
  properties[0].value <<= static_cast<CORBA::ULong>(FS_TEST_MODE);
  try {
    reference_->configure(properties);
    ADD_FAILURE() << "took a mode given as a number";
  } catch (const KivoFileSystem::FileSystem::InvalidConfiguration& e) {
    ASSERT_EQ(1u, e.invalidProperties.length());
    EXPECT_STREQ("FS_OPERATION_MODE", e.invalidProperties[0].id.in());
  }

  // Now one entry is good and one unknown, which gives PartialConfiguration instead, naming only
  // the unknown one. Entry 0 keeps its id from above and gets the value as the enum this time.
  properties.length(2);
  properties[0].value <<= FS_TEST_MODE;
  properties[1] = property("NO_SUCH_PROPERTY");
  properties[1].value <<= static_cast<CORBA::Long>(7);
  try {
    reference_->configure(properties);
    ADD_FAILURE() << "took an unknown property";
  } catch (const KivoFileSystem::FileSystem::PartialConfiguration& e) {
    ASSERT_EQ(1u, e.invalidProperties.length());
    EXPECT_STREQ("NO_SUCH_PROPERTY", e.invalidProperties[0].id.in());
  }
  // The accepted mode took effect all the same.
  CF::Properties query;
  query.length(1);
  query[0] = property("FS_OPERATION_MODE");
  reference_->query(query);
  // Starts at 0, which differs from the test mode's 1, so a mode left unchanged could not pass.
  CORBA::ULong mode = 0;
  EXPECT_TRUE(query[0].value >>= mode);
  EXPECT_EQ(static_cast<CORBA::ULong>(FS_TEST_MODE), mode);
}

}  // namespace
}  // namespace servanttest
