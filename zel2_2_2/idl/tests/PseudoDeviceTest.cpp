// The pseudo device on its own: what it answers, the files it loads into a directory of its own,
// and the only programs it runs, the station's shipped components, with an argument vector, no
// inherited descriptor, and an end when they are terminated or the device goes.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "idl/Kivo_Device_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"

namespace servanttest {
namespace {

namespace fs = std::filesystem;

// Starts with a slash and is used unchanged for load, execute, unload and the loaded query, so a
// name that matches in one call matches in the others.
const std::string kProgram = std::string("/") + kShippedComponent;
// A file of the station that is none of its programs.
const char* const kScript = "/Zel2_2_2/DomainManagerXML/kivoValidApplicationC5x.out";

// Builds a property list whose values are all strings, in the order given. The order matters
// because the run test expects the program's arguments to follow it.
CF::Properties parameters(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  CF::Properties properties;
  for (const auto& [id, value] : pairs) {
    const CORBA::ULong at = properties.length();
    properties.length(at + 1);
    // The sequence member takes ownership of a plain char pointer, so it must be given a duplicate
    // and not the literal itself.
    properties[at].id = CORBA::string_dup(id);
    properties[at].value <<= value;
  }
  return properties;
}

// Reads unformatted, so spaces and line ends survive for exact matching. A file that cannot be
// opened gives an empty string and no error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file that promises more octets than it has, to show a short copy is never taken for whole.
class ShortFile : public POA_CF::File {
 public:
  char* fileName() override { return CORBA::string_dup("/short"); }
  CORBA::ULong filePointer() override { return 0; }
  // The first call hands over ten octets and later calls none. With sizeOf() at 100, a copy loop
  // meets the end of the data 90 octets early. The content of the ten does not matter, just their
  // number.
  void read(CF::OctetSequence_out data, CORBA::ULong) override {
    data = new CF::OctetSequence();
    data->length(given_ ? 0 : 10);
    given_ = true;
  }
  void write(const CF::OctetSequence&) override { throw CORBA::NO_IMPLEMENT(); }
  CORBA::ULong sizeOf() override { return 100; }
  void close() override {}
  void setFilePointer(CORBA::ULong) override { throw CORBA::NO_IMPLEMENT(); }

 private:
  // Set by the first read and never reset, so one object serves a single short copy; a further
  // copy needs a new object from open().
  bool given_ = false;
};

// Supplies what a load needs to reach the short read: a name that exists and a file that opens.
// The other operations raise NO_IMPLEMENT, which the load test does not catch, so a load that
// began to use one of them would fail the test visibly.
class ShortFileSystem : public POA_CF::FileSystem {
 public:
  void remove(const char*) override { throw CORBA::NO_IMPLEMENT(); }
  void copy(const char*, const char*) override { throw CORBA::NO_IMPLEMENT(); }
  // Answers true for whatever name is asked, so that a load is not turned away as a missing file
  // before it opens and reads.
  CORBA::Boolean exists(const char*) override { return true; }
  CF::FileSystem::FileInformationSequence* list(const char*) override {
    throw CORBA::NO_IMPLEMENT();
  }
  CF::File_ptr create(const char*) override { throw CORBA::NO_IMPLEMENT(); }
  CF::File_ptr open(const char*, CORBA::Boolean) override {
    // Kept in a member because the caller goes on reading through the reference after open() has
    // returned; a local holder would end with this call.
    file_ = station::activate(new ShortFile());
    return file_.reference<CF::File>();
  }
  void mkdir(const char*) override { throw CORBA::NO_IMPLEMENT(); }
  void rmdir(const char*) override { throw CORBA::NO_IMPLEMENT(); }
  void query(CF::Properties&) override { throw CORBA::NO_IMPLEMENT(); }

 private:
  station::Active<ShortFile> file_;
};

// Gives each test a file system servant over the station directory to load from, and helpers that
// build a device and put the test queries to it. The device is a local of each test, so it goes
// before TearDown takes the file system away.
class PseudoDeviceTest : public RadioSuite {
 protected:
  void SetUp() override {
    RadioSuite::SetUp();
    fileSystem_ = quietFileSystem(stationDirectory());
    files_ = fileSystem_.reference<CF::FileSystem>();
  }
  // Undoes SetUp in reverse: the reference is dropped before its servant is deactivated, and the
  // base suite goes last because the file system works on its station directory.
  void TearDown() override {
    files_ = CF::FileSystem::_nil();
    fileSystem_.deactivate();
    RadioSuite::TearDown();
  }

  // Varies just the label, which also names the load directory. The device manager is nil, so the
  // device stands alone. An exception from the constructor passes straight through to the caller,
  // which the load directory test relies on.
  static station::Active<Kivo_Device_i> device(const std::string& label) {
    return station::activate(new Kivo_Device_i(label, "/kivoValidDevice.spd.xml",
                                               "DCE:12345678-22FA-1000-8000-00A0C9E780D8:1",
                                               CF::DeviceManager::_nil()));
  }
  // Worked out here from the label instead of being asked of the device, so the tests check where
  // the files really lie. The label "KivoRunDevice" gives the station directory followed by
  // "/KivoRunDevice".
  std::string loadDirectory(const std::string& label) const {
    return stationDirectory() + "/" + label;
  }
  // The query works in place: the value sent in with the id is the question, and the device
  // overwrites it with the answer. The servant is called directly, not through a reference.
  static CORBA::Any query(Kivo_Device_i& device, const char* id, const CORBA::Any& value) {
    CF::Properties properties;
    properties.length(1);
    properties[0] = property(id);
    properties[0].value = value;
    device.query(properties);
    return properties[0].value;
  }
  static bool processExists(Kivo_Device_i& device, CORBA::ULong pid) {
    CORBA::Any asked;
    asked <<= pid;
    CORBA::Boolean exists = false;
    // A Boolean has to be extracted through to_boolean because its C++ type need not be distinct
    // from other CORBA types. If the device left the process id unanswered, the extraction fails,
    // the expectation reports it and false is returned.
    EXPECT_TRUE(query(device, "KIVO_TEST_DEVICE_PROCESS_EXISTS", asked) >>=
                CORBA::Any::to_boolean(exists));
    return exists;
  }
  // The question is the name as it was given to load(), not the path of the copy in the load
  // directory.
  static bool fileLoaded(Kivo_Device_i& device, const std::string& name) {
    CORBA::Any asked;
    asked <<= name.c_str();
    CORBA::Boolean loaded = false;
    EXPECT_TRUE(query(device, "KIVO_TEST_DEVICE_FILE_LOADED", asked) >>=
                CORBA::Any::to_boolean(loaded));
    return loaded;
  }

  station::Active<Kivo_FileSystem_i> fileSystem_;
  // A reference to fileSystem_, passed to load() as the source; it must be released before that
  // servant is deactivated.
  CF::FileSystem_var files_;
};

TEST_F(PseudoDeviceTest, ItAnswersAsItWasBuiltAndCountsWhatTheRadioDid) {
  station::Active<Kivo_Device_i> made = device("KivoTestDevice");
  Kivo::Device_var reference = made.reference<Kivo::Device>();
  EXPECT_STREQ("KivoTestDevice", CORBA::String_var(reference->label()).in());
  EXPECT_STREQ("<profile filename =\"/kivoValidDevice.spd.xml\" type=\"SPD\"/>",
               CORBA::String_var(reference->softwareProfile()).in());
  EXPECT_STREQ("DCE:12345678-22FA-1000-8000-00A0C9E780D8:1",
               CORBA::String_var(reference->identifier()).in());
  EXPECT_EQ(CF::Device::IDLE, reference->usageState());
  EXPECT_TRUE(CORBA::is_nil(CF::AggregateDevice_var(reference->compositeDevice())));

  EXPECT_TRUE(reference->allocateCapacity(CF::Properties()));
  // The operational state decides whether capacity is granted: DISABLED refuses it, while LOCKED,
  // an administrative state, does not.
  made->setOperationalState(CF::Device::DISABLED);
  EXPECT_FALSE(reference->allocateCapacity(CF::Properties()));
  made->setOperationalState(CF::Device::ENABLED);
  reference->adminState(CF::Device::LOCKED);
  EXPECT_EQ(CF::Device::LOCKED, reference->adminState());
  EXPECT_TRUE(reference->allocateCapacity(CF::Properties()));

  // Releasing just counts here. The servant stays active in made, so the second call and the query
  // after it are still answered, and the counter must read 2.
  reference->releaseObject();
  reference->releaseObject();
  CF::Properties asked;
  asked.length(2);
  asked[0] = property("KIVO_DEVICE_RELEASE_OBJECT_COUNTER");
  asked[1] = property("KIVO_TEST_DEVICE_PROCESS_EXISTS");
  // A string where a process id belongs must come back as it was sent, without spoiling the answer
  // to the property beside it in the same query.
  asked[1].value <<= "not a process id";
  reference->query(asked);
  CORBA::ULong released = 0;
  EXPECT_TRUE(asked[0].value >>= released);
  EXPECT_EQ(2u, released);
  // Extraction lends a pointer into the Any, which keeps ownership; it must not be freed and is
  // valid while asked[1] is unchanged.
  const char* unchanged = nullptr;
  EXPECT_TRUE(asked[1].value >>= unchanged);

  CORBA::Object_var port = reference->getPort("KIVO_DEVICE_CONSUMER");
  EXPECT_FALSE(CORBA::is_nil(KivoEvent::PushConsumer::_narrow(port)));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(reference->getPort("OTHER"))));
  // Must return quietly: an exception for an unknown connection would fail the test here.
  reference->disconnectPort("never connected");

  // A default device has no consumer: its events are an empty answer at once.
  station::Active<Kivo_Device_i> bare = station::activate(new Kivo_Device_i());
  KivoEvent::anySeq_var events = bare.reference<Kivo::Device>()->getEvents();
  EXPECT_EQ(0u, events->length());
}

// The identifier that tests a radio's handling of an undeclared exception reaches a caller in this
// process as UNKNOWN too (the radio's own path is shown by the device manager's tests).
TEST_F(PseudoDeviceTest, TheRaisingIdentifierReachesALocalCallerAsUnknown) {
  // Built by hand because device() passes a fixed identifier, and the identifier is what makes
  // this device raise.
  station::Active<Kivo_Device_i> made = station::activate(
      new Kivo_Device_i("KivoRaisingDevice", "/x.spd.xml",
                        "DCE:12345678-2100-1000-8000-00A0C9E780D8:1", CF::DeviceManager::_nil()));
  Kivo::Device_var reference = made.reference<Kivo::Device>();
  EXPECT_THROW(CORBA::String_var(reference->identifier()), CORBA::UNKNOWN);
  // The label still answers, so the exception belongs to the identifier call and not to the device
  // as a whole.
  EXPECT_STREQ("KivoRaisingDevice", CORBA::String_var(reference->label()).in());
}

TEST_F(PseudoDeviceTest, EachDeviceLoadsIntoADirectoryOfItsOwn) {
  // Each label would place the load directory somewhere other than directly below the station
  // directory under its own name: ".." and "../KivoEscape" lead out of it, "." is the station
  // directory itself, and "a/b" lies a level deeper.
  for (const char* unsafe : {"../KivoEscape", "a/b", "..", "."}) {
    SCOPED_TRACE(unsafe);
    try {
      device(unsafe);
      ADD_FAILURE() << "built";
    } catch (const Kivo::KivoDeviceCreateException& e) {
      EXPECT_STREQ("Could not create the Device's load directory.", e.msg.in());
    }
  }
  // The refusal must come before anything is created: "../KivoEscape" would have appeared beside
  // the station directory, in its parent.
  EXPECT_FALSE(fs::exists(fs::path(stationDirectory()).parent_path() / "KivoEscape"));

  {
    // An empty label answers the default one and never makes the installation directory the
    // load directory.
    station::Active<Kivo_Device_i> unlabeled = device("");
    EXPECT_STREQ("UNLABELED_TEST_DEVICE", CORBA::String_var(unlabeled->label()).in());
    EXPECT_TRUE(fs::is_directory(loadDirectory("UNLABELED_TEST_DEVICE")));
  }

  // Two devices may live under one label. The first gets the directory with the plain name; the
  // second must get another, since it still has to run its copy after that directory has gone.
  station::Active<Kivo_Device_i> first = device("KivoSameLabel");
  station::Active<Kivo_Device_i> second = device("KivoSameLabel");
  first->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  second->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  first.deactivate();
  // Polls because the directory may disappear some time after deactivate() returns.
  ASSERT_TRUE(waitFor([&] { return !fs::exists(loadDirectory("KivoSameLabel")); }));
  // The second device's copy is untouched by the first one's end.
  EXPECT_TRUE(fileLoaded(*second.get(), kProgram));
  CORBA::Long pid = static_cast<CORBA::Long>(
      second->execute(kProgram.c_str(), CF::Properties(), CF::Properties()));
  second->terminate(pid);

  const char* saved = std::getenv("KIVO_FS_DIRECTORY");
  // Copied before the variable is unset, since the pointer from getenv need not stay valid
  // afterwards. The value is put back at the end of the test, because the environment is shared by
  // the whole process.
  const std::string station = saved;
  ::unsetenv("KIVO_FS_DIRECTORY");
  try {
    device("KivoNoRoot");
    ADD_FAILURE() << "built without an installation directory";
  } catch (const Kivo::KivoDeviceCreateException& e) {
    EXPECT_STREQ(
        "Could not create the load directory for the Kivo test device because the "
        "KIVO_FS_DIRECTORY environment variable is not set.",
        e.msg.in());
  }
  ::setenv("KIVO_FS_DIRECTORY", station.c_str(), 1);
}

TEST_F(PseudoDeviceTest, TheShippedProgramRunsWithItsArgumentsAndNothingInherited) {
  station::Active<Kivo_Device_i> made = device("KivoRunDevice");
  Kivo::Device_var reference = made.reference<Kivo::Device>();
  reference->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  EXPECT_TRUE(fileLoaded(*made.get(), kProgram));

  // A descriptor of the station left open across exec: the component must not get it.
  const int leaked = ::open("/dev/null", O_RDONLY);
  // Each property becomes two arguments, its id and then its value, so two properties give
  // arguments 1 to 4. The value with spaces and a semicolon must arrive as one argument, which it
  // would not if a shell parsed the command.
  const CF::ExecutableDevice::ProcessID_Type pid =
      reference->execute(kProgram.c_str(), CF::Properties(),
                         parameters({{"A", "1 2; rm -rf /"}, {"NAME_BINDING", "kivoRunProof"}}));
  ::close(leaked);
  // The program leaves its report in the load directory, named after the NAME_BINDING value:
  // "kivoRunProof" gives "kivoRunProof.ran".
  const fs::path proof = fs::path(loadDirectory("KivoRunDevice")) / "kivoRunProof.ran";
  // The program runs on its own after execute() returns, so its report has to be waited for.
  ASSERT_TRUE(waitFor([&] { return fs::exists(proof); }));
  const std::string ran = readFile(proof);
  // The id the program reports for itself must be the one execute() returned; otherwise
  // terminate() would be aimed at some other process.
  EXPECT_NE(std::string::npos, ran.find("pid " + std::to_string(pid) + "\n"));
  EXPECT_NE(std::string::npos, ran.find("arg 1 A\narg 2 1 2; rm -rf /\narg 3 NAME_BINDING\narg 4 "
                                        "kivoRunProof\n"));
  // An inherited descriptor would show up as an "fd " line; the whole report is printed if one
  // does.
  EXPECT_EQ(std::string::npos, ran.find("fd ")) << ran;
  EXPECT_TRUE(processExists(*made.get(), pid));

  reference->terminate(pid);
  // Checked without waiting, so the report must already be gone when terminate() returns.
  EXPECT_FALSE(fs::exists(proof));
  // Reaped: no zombie is left for anyone to wait for.
  EXPECT_EQ(-1, ::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG));
  // ECHILD means this process has no such child left, whereas a child still running would have
  // made waitpid return 0.
  EXPECT_EQ(ECHILD, errno);
  EXPECT_FALSE(processExists(*made.get(), pid));
  // The device must forget an id once its process has ended, because the system may give the same
  // number to an unrelated process later.
  EXPECT_THROW(reference->terminate(pid), CF::ExecutableDevice::InvalidProcess);

  reference->unload(kProgram.c_str());
  EXPECT_FALSE(fileLoaded(*made.get(), kProgram));
  EXPECT_TRUE(fs::is_empty(loadDirectory("KivoRunDevice")));
  // The one load was balanced by the unload above, so the name is now as unknown as one that was
  // never loaded.
  EXPECT_THROW(reference->unload(kProgram.c_str()), CF::InvalidFileName);
}

TEST_F(PseudoDeviceTest, OnlyShippedProgramsRunAndAFailedExecIsReported) {
  station::Active<Kivo_Device_i> made = device("KivoRefusingDevice");
  Kivo::Device_var reference = made.reference<Kivo::Device>();
  // Loading accepts this file; it is execute() that refuses it, so the load must succeed for the
  // refusal below to be about running.
  reference->load(files_, kScript, CF::LoadableDevice::EXECUTABLE);
  try {
    reference->execute(kScript, CF::Properties(), CF::Properties());
    ADD_FAILURE() << "ran a file the station does not ship";
  } catch (const CF::ExecutableDevice::ExecuteFail& e) {
    EXPECT_NE(nullptr, std::strstr(e.msg.in(), "is not one of them"));
  }

  reference->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  // One good string parameter and one number: the exception must list just the second, so the
  // caller learns which one to correct.
  CF::Properties bad = parameters({{"A", "1"}});
  bad.length(2);
  bad[1] = property("NUMBER");
  bad[1].value <<= static_cast<CORBA::ULong>(3);
  try {
    reference->execute(kProgram.c_str(), CF::Properties(), bad);
    ADD_FAILURE() << "ran with a parameter that is no string";
  } catch (const CF::ExecutableDevice::InvalidParameters& e) {
    ASSERT_EQ(1u, e.invalidParms.length());
    EXPECT_STREQ("NUMBER", e.invalidParms[0].id.in());
  }
  // A name that was never loaded is an InvalidFileName, unlike the loaded script above, which is
  // an ExecuteFail.
  EXPECT_THROW(reference->execute("/never/loaded", CF::Properties(), CF::Properties()),
               CF::InvalidFileName);

  // A copy that cannot be executed: the exec's own error comes back through the device.
  for (const auto& entry : fs::directory_iterator(loadDirectory("KivoRefusingDevice")))
    if (entry.path().filename().string().find("kivoValidDeviceComponent") != std::string::npos)
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
  // Emptied so that the log line looked for below can come from this execute() alone.
  harness().messages().clear();
  try {
    reference->execute(kProgram.c_str(), CF::Properties(), CF::Properties());
    ADD_FAILURE() << "ran a file without execute permission";
  } catch (const CF::ExecutableDevice::ExecuteFail& e) {
    // The exception carries the general CF_EINVAL as its number; the system's own reason, EACCES,
    // travels in the message text and in the log.
    EXPECT_EQ(CF::CF_EINVAL, e.errorNumber);
    EXPECT_STREQ(std::strerror(EACCES), e.msg.in());
  }
  // The expected line holds both the text and the number of the error. On Linux EACCES is 13, so
  // it ends with "error number 13."
  bool logged = false;
  for (const auto& line : harness().messages().lines())
    logged = logged || (line.level == CLogMsg::ERR &&
                        line.text == std::string("KivoDevice:  ") + std::strerror(EACCES) +
                                         "  error number " + std::to_string(EACCES) + ".");
  EXPECT_TRUE(logged);
}

TEST_F(PseudoDeviceTest, LoadRefusesWhatItCannotCopyWhole) {
  station::Active<Kivo_Device_i> made = device("KivoLoadDevice");
  Kivo::Device_var reference = made.reference<Kivo::Device>();
  station::Active<ShortFileSystem> shortFiles = station::activate(new ShortFileSystem());
  CF::FileSystem_var shortReference = shortFiles.reference<CF::FileSystem>();
  // A real file system over the same directory, switched through configure() into its file error
  // mode, so that the program is there but opening it fails.
  station::Active<Kivo_FileSystem_i> failing = quietFileSystem(stationDirectory());
  CF::Properties mode;
  mode.length(1);
  mode[0] = property("FS_OPERATION_MODE");
  mode[0].value <<= KivoFileSystem::FS_FILE_ERROR_MODE;
  failing->configure(mode);
  CF::FileSystem_var failingReference = failing.reference<CF::FileSystem>();

  // Stands for the type of the exception caught, so that a table row can name the one it expects.
  enum class Raises { LoadFail, InvalidLoadKind, InvalidFileName, InvalidState };
  // An empty setUp changes nothing and a null message is not compared. The file system pointer is
  // borrowed from references that outlive the table. The second row breaks two rules at once and
  // so fixes their order: a nil file system is reported before a wrong kind.
  const struct Case {
    const char* what;
    std::function<void()> setUp;
    CF::FileSystem_ptr fileSystem;
    std::string name;
    CF::LoadableDevice::LoadType kind;
    Raises raises;
    const char* message;
  } cases[] = {
      {"nil file system",
       {},
       CF::FileSystem::_nil(),
       kProgram,
       CF::LoadableDevice::EXECUTABLE,
       Raises::LoadFail,
       "FileSystem to load from was a CORBA::_nil() object."},
      {"nil file system and a wrong kind",
       {},
       CF::FileSystem::_nil(),
       kProgram,
       CF::LoadableDevice::DRIVER,
       Raises::LoadFail,
       "FileSystem to load from was a CORBA::_nil() object."},
      {"shared library",
       {},
       files_.in(),
       kProgram,
       CF::LoadableDevice::SHARED_LIBRARY,
       Raises::InvalidLoadKind,
       nullptr},
      {"missing file",
       {},
       files_.in(),
       "/Zel2_2_2/missing.exe",
       CF::LoadableDevice::EXECUTABLE,
       Raises::InvalidFileName,
       "The specified file did not exist within the specified FileSystem."},
      {"a directory's name",
       {},
       files_.in(),
       "/Zel2_2_2/",
       CF::LoadableDevice::EXECUTABLE,
       Raises::InvalidFileName,
       nullptr},
      {"a parent reference",
       {},
       files_.in(),
       "/Zel2_2_2/..",
       CF::LoadableDevice::EXECUTABLE,
       Raises::InvalidFileName,
       nullptr},
      {"open fails",
       {},
       failingReference.in(),
       kProgram,
       CF::LoadableDevice::EXECUTABLE,
       Raises::LoadFail,
       "Open of the source file failed.\n"},
      {"short read",
       {},
       shortReference.in(),
       "/short.exe",
       CF::LoadableDevice::EXECUTABLE,
       Raises::LoadFail,
       "Read from the source file failed.\n"},
      {"locked", [&] { made->adminState(CF::Device::LOCKED); }, files_.in(), kProgram,
       CF::LoadableDevice::EXECUTABLE, Raises::InvalidState,
       "The Device is not in Administrative State UNLOCKED."},
      {"shutting down", [&] { made->adminState(CF::Device::SHUTTING_DOWN); }, files_.in(), kProgram,
       CF::LoadableDevice::EXECUTABLE, Raises::InvalidState,
       "The Device is not in Administrative State UNLOCKED."},
      {"disabled",
       [&] {
         // The row before left the device shutting down. Without unlocking it first, the
         // administrative state could be reported in place of the operational one this row is
         // about.
         made->adminState(CF::Device::UNLOCKED);
         made->setOperationalState(CF::Device::DISABLED);
       },
       files_.in(), kProgram, CF::LoadableDevice::EXECUTABLE, Raises::InvalidState,
       "The Device is not in Operational State ENABLED."},
  };
  // The rows share one device and run in order. The state rows come last because the states they
  // set persist into whatever follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.setUp) c.setUp();
    std::string message;
    // Stays empty when load() returns normally, and an empty optional equals no expected value, so
    // a load that wrongly succeeds fails the comparison.
    std::optional<Raises> raised;
    try {
      reference->load(c.fileSystem, c.name.c_str(), c.kind);
    } catch (const CF::LoadableDevice::LoadFail& e) {
      raised = Raises::LoadFail;
      message = e.msg.in();
    } catch (const CF::LoadableDevice::InvalidLoadKind&) {
      raised = Raises::InvalidLoadKind;
    } catch (const CF::InvalidFileName& e) {
      raised = Raises::InvalidFileName;
      message = e.msg.in();
    } catch (const CF::Device::InvalidState& e) {
      raised = Raises::InvalidState;
      message = e.msg.in();
    }
    EXPECT_EQ(c.raises, raised);
    if (c.message) {
      EXPECT_EQ(c.message, message);
    }
    // Nothing may remain after a refusal, including the ten octets that the short read delivered
    // before it ended.
    EXPECT_TRUE(fs::is_empty(loadDirectory("KivoLoadDevice")));
  }
  // A device shutting down still takes the other three calls.
  made->setOperationalState(CF::Device::ENABLED);
  // The disabled row left the device UNLOCKED and DISABLED; it was enabled again just above so
  // that shutting down is the one unusual state. InvalidFileName rather than InvalidState then
  // shows that unload() got past the state to look for the name.
  made->adminState(CF::Device::SHUTTING_DOWN);
  EXPECT_THROW(reference->unload("/never/loaded"), CF::InvalidFileName);
}

TEST_F(PseudoDeviceTest, EveryLoadedNameKeepsACopyOfItsOwn) {
  fs::create_directories(stationDirectory() + "/KivoOtherDir");
  // Puts the shipped program under a second directory, so that two loaded names can end in the
  // same file name and copies kept by that alone would collide.
  fs::copy_file(shippedProgram(), stationDirectory() + "/KivoOtherDir/kivoValidDeviceComponent.exe",
                fs::copy_options::overwrite_existing);
  const std::string other = "/KivoOtherDir/kivoValidDeviceComponent.exe";
  station::Active<Kivo_Device_i> made = device("KivoCopiesDevice");
  Kivo::Device_var reference = made.reference<Kivo::Device>();
  reference->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  reference->load(files_, other.c_str(), CF::LoadableDevice::EXECUTABLE);
  harness().messages().clear();
  // The second load of the same name must raise its count to 2 and not copy again; the other name
  // stays at 1.
  reference->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  bool counted = false;
  for (const auto& line : harness().messages().lines())
    counted = counted || line.text == "KivoDevice:  fileName " + kProgram +
                                          " already loaded.  Increment ref count.";
  EXPECT_TRUE(counted);
  // Three loads of two names make two copies, so the directory holds two entries.
  EXPECT_EQ(2, std::distance(fs::directory_iterator(loadDirectory("KivoCopiesDevice")), {}));

  // Unloading one name leaves the other's copy, and a second load needs a second unload.
  reference->unload(other.c_str());
  // Takes the count from 2 to 1, so the copy must stay and still run. The last unload below takes
  // it to 0 and removes it.
  reference->unload(kProgram.c_str());
  EXPECT_TRUE(fileLoaded(*made.get(), kProgram));
  const CF::ExecutableDevice::ProcessID_Type pid =
      reference->execute(kProgram.c_str(), CF::Properties(), CF::Properties());
  reference->terminate(pid);
  reference->unload(kProgram.c_str());
  EXPECT_TRUE(fs::is_empty(loadDirectory("KivoCopiesDevice")));
  // The station directory is more than this test's own load directory, so the extra program is
  // taken out again.
  fs::remove_all(stationDirectory() + "/KivoOtherDir");
}

TEST_F(PseudoDeviceTest, ADeviceThatGoesEndsItsProcessesAndRemovesItsDirectory) {
  station::Active<Kivo_Device_i> made = device("KivoEndingDevice");
  made->load(files_, kProgram.c_str(), CF::LoadableDevice::EXECUTABLE);
  const pid_t pid = static_cast<pid_t>(made->execute(
      kProgram.c_str(), CF::Properties(), parameters({{"NAME_BINDING", "kivoEndingProof"}})));
  // Waits until the program has really started, so that the device goes while its process is
  // alive.
  ASSERT_TRUE(waitFor(
      [&] { return fs::exists(loadDirectory("KivoEndingDevice") + "/kivoEndingProof.ran"); }));
  // Taken while the device is still active. Deactivating it must bring the count down by two, so a
  // second servant goes along with the device.
  const int withDevice = LiveServants::count();
  made.deactivate();
  ASSERT_TRUE(liveServantsBackTo(withDevice - 2));
  // Asked after the servants have gone: ECHILD then means the device ended its process and also
  // collected its exit status, leaving nothing for this process to wait for.
  EXPECT_EQ(-1, ::waitpid(pid, nullptr, WNOHANG));
  EXPECT_EQ(ECHILD, errno);
  EXPECT_FALSE(fs::exists(loadDirectory("KivoEndingDevice")));
}

}  // namespace
}  // namespace servanttest
