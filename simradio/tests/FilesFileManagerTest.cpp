// CF::FileManager: its mount table, the routing of each call to the file
// system that owns the path, and what it passes back.
#include <atomic>
#include <functional>
#include <mutex>

#include "FilesTestSupport.h"
#include "files/FileManager_i.h"

namespace simradio::test {
namespace {

// Tells an exception that came from the mount apart from one the manager raises itself: one test
// expects exactly this text, another expects any other.
const char* const kMountMessage = "the mounted file system refuses";

// A mounted file system that remembers what it was asked and can refuse
// everything with CF_EMFILE, as a station's test file system does.
class RecordingFileSystem : public virtual POA_CF::FileSystem {
 public:
  // Atomic, so the test body can set it while calls on the servant are served by another thread.
  std::atomic<bool> failing{false};

  // Returns a copy made under the lock, so the caller can compare it while further calls are being
  // recorded.
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> guard(mutex_);
    return calls_;
  }

  void remove(const char* n) override { record("remove", n); }
  void copy(const char* a, const char* b) override { record("copy", std::string(a) + " " + b); }
  CORBA::Boolean exists(const char* n) override {
    record("exists", n);
    return true;
  }
  // The sequence is allocated on the heap because the CORBA C++ mapping hands ownership of a
  // returned sequence to whoever receives it.
  CF::FileSystem::FileInformationSequence* list(const char* p) override {
    record("list", p);
    // The constructor argument is the maximum, not the length; the length has to be set before
    // element 0 may be written.
    auto* result = new CF::FileSystem::FileInformationSequence(1);
    result->length(1);
    (*result)[0].name = "listed";
    (*result)[0].kind = CF::FileSystem::PLAIN;
    (*result)[0].size = 1;
    return result;
  }
  // A nil file is enough because the tests look at the recorded call, not at the file. With
  // failing set, record() throws before the return is reached.
  CF::File_ptr create(const char* n) override {
    record("create", n);
    return CF::File::_nil();
  }
  CF::File_ptr open(const char* n, CORBA::Boolean) override {
    record("open", n);
    return CF::File::_nil();
  }
  void mkdir(const char* n) override { record("mkdir", n); }
  void rmdir(const char* n) override { record("rmdir", n); }
  // Takes no notice of failing. Each value depends on its position: the first property gets 1000,
  // the second 1001, so the sums in QuerySumsEveryMount also show which property was asked for at
  // which place.
  void query(CF::Properties& props) override {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      calls_.push_back("query");
    }
    for (CORBA::ULong i = 0; i < props.length(); ++i) props[i].value <<= CORBA::ULongLong(1000 + i);
  }

 private:
  // Logs first and throws afterwards, so a refused call still appears in calls(). The inner scope
  // releases the mutex before the exception leaves.
  void record(const char* operation, const std::string& argument) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      calls_.push_back(std::string(operation) + " " + argument);
    }
    if (failing) throw CF::FileException(CF::CF_EMFILE, kMountMessage);
  }
  std::mutex mutex_;
  std::vector<std::string> calls_;
};

class FilesFileManager : public ::testing::Test {
 protected:
  // The three capacities differ, so a total that misses a mount or counts one twice comes out
  // wrong.
  FilesFileManager()
      : rootFs(scratch.path() + "/root", 1000000),
        fs1(scratch.path() + "/one", 2000000),
        fs2(scratch.path() + "/two", 3000000),
        manager(sca::activate(LoopbackOrb::instance().rootPoa(),
                              new FileManager_i(LoopbackOrb::instance().rootPoa()))),
        ref(manager.reference<CF::FileManager>()),
        recording(sca::activate(LoopbackOrb::instance().rootPoa(), new RecordingFileSystem)),
        recordingRef(recording.reference<CF::FileSystem>()) {}

  // The root is mounted last here, and some tests then mount /kivo_mountPoint2 after it, so a
  // longer mount point stands on either side of "/" in the table.
  void mountAll() {
    ref->mount("/kivo_mountPoint", fs1.ref());
    ref->mount("/kivo_mountPoint3/mount", fs2.ref());
    ref->mount("/", rootFs.ref());
  }

  // Declared first because the sandboxes build their paths from it. Members are destroyed in
  // reverse order, so the references and servants go before the directory does.
  TempDirectory scratch{"simradio-files"};
  SandboxFileSystem rootFs, fs1, fs2;
  sca::ActiveServant<FileManager_i> manager;
  CF::FileManager_var ref;
  sca::ActiveServant<RecordingFileSystem> recording;
  CF::FileSystem_var recordingRef;
};

TEST_F(FilesFileManager, MountTableKeepsOrderAndTheReferenceGiven) {
  mountAll();
  ref->mount("/kivo_mountPoint2", recordingRef.in());
  CF::FileManager::MountSequence_var mounts = ref->getMounts();
  ASSERT_EQ(mounts->length(), 4u);
  const char* order[] = {"/kivo_mountPoint", "/kivo_mountPoint3/mount", "/", "/kivo_mountPoint2"};
  // The table is in the order of mounting; sorted by name, "/" would come first.
  for (CORBA::ULong i = 0; i < 4; ++i) EXPECT_STREQ(mounts[i].mountPoint.in(), order[i]);
  // Compares the object references, since the one that comes back may be a different pointer to
  // the same object.
  EXPECT_TRUE(mounts[3].fs->_is_equivalent(recordingRef.in()));

  // Removing the second entry closes the gap: "/" moves from index 2 to index 1 and the rest keep
  // their order.
  ref->unmount("/kivo_mountPoint3/mount");
  mounts = ref->getMounts();
  ASSERT_EQ(mounts->length(), 3u);
  EXPECT_STREQ(mounts[1].mountPoint.in(), "/");
}

TEST_F(FilesFileManager, MountAndUnmountRefuseWhatTheyShould) {
  ref->mount("/kivo_mountPoint", fs1.ref());
  // A different file system is offered, so the refusal depends on the mount point alone.
  EXPECT_THROW(ref->mount("/kivo_mountPoint", fs2.ref()), CF::FileManager::MountPointAlreadyExists);
  EXPECT_THROW(ref->mount("/kivo_mountPoint2", CF::FileSystem::_nil()),
               CF::FileManager::InvalidFileSystem);
  EXPECT_THROW(ref->unmount("/kivo_nonexistantMountPoint"), CF::FileManager::NonExistentMount);

  // Relative, empty, with a trailing slash, with a doubled slash and with a parent step. Each
  // forbidden character then gets a name of its own, so one that slips through is reported by
  // name.
  std::vector<std::string> refused = {"kivo_mountPoint", "", "/a/", "/a//b", "/a/../b"};
  for (char c : std::string("`~!@#$%^&*()=+[{]}\\|;:',<>? \"\t"))
    refused.push_back("/kivo_mountPoint_" + std::string(1, c));
  for (const std::string& name : refused) {
    try {
      // fs2 is a valid file system and is not mounted yet, which leaves the name as the only
      // reason to refuse.
      ref->mount(name.c_str(), fs2.ref());
      ADD_FAILURE() << "mounted \"" << name << "\"";
    } catch (const CF::InvalidFileName& e) {
      EXPECT_EQ(e.errorNumber, CF::CF_EINVAL) << name;
    }
  }
  CF::FileManager::MountSequence_var mounts = ref->getMounts();
  // One entry, still fs1: neither the refused names nor the refused second mount changed the
  // table.
  EXPECT_EQ(mounts->length(), 1u);
  EXPECT_TRUE(mounts[0].fs->_is_equivalent(fs1.ref()));
}

TEST_F(FilesFileManager, EachPathGoesToTheLongestMountWithTheMountPointTakenOff) {
  mountAll();
  ref->mount("/kivo_mountPoint2", recordingRef.in());
  // The path as the caller gives it, the file system that should receive it, and the path that
  // file system should see. /kivo_mountPointX begins with the letters of a mount point but is
  // another component, so it belongs to the root.
  struct Case {
    const char* path;
    const SandboxFileSystem* owner;
    const char* seen;
  } cases[] = {
      {"/kivo_mountPoint/kivo_testDirectory", &fs1, "/kivo_testDirectory"},
      {"/kivo_mountPoint3/mount/deep/er", &fs2, "/deep/er"},
      {"/kivo_mountPoint3/elsewhere", &rootFs, "/kivo_mountPoint3/elsewhere"},
      {"/kivo_mountPointX", &rootFs, "/kivo_mountPointX"},
  };
  for (const Case& c : cases) {
    ref->mkdir(c.path);
    // Looks at the host directory of the expected owner, so a wrong route cannot be hidden by the
    // manager answering consistently with itself.
    EXPECT_TRUE(std::filesystem::is_directory(c.owner->host(c.seen))) << c.path;
    EXPECT_TRUE(ref->exists(c.path)) << c.path;
  }
  // "/" was mounted earlier and matches this path too, so taking the first match in table order
  // would send the call to the root.
  ref->mkdir("/kivo_mountPoint2/kivo_testDirectory");
  // The log holds exactly one entry, so the manager forwards mkdir without probing the mount
  // beforehand.
  EXPECT_EQ(recording->calls(), std::vector<std::string>{"mkdir /kivo_testDirectory"});

  CF::File_var file = ref->create("/kivo_mountPoint/kivo_testDirectory/kivo_file");
  // The name comes from the mount's own file, so it lacks the mount point: the manager does not
  // translate it back.
  EXPECT_STREQ(CORBA::String_var(file->fileName()).in(), "/kivo_testDirectory/kivo_file");
  file->close();
  EXPECT_FALSE(fs1.ref()->exists("/kivo_mountPoint/kivo_testDirectory/kivo_file"));
}

TEST_F(FilesFileManager, AMountsFileExceptionReachesTheCallerUnchanged) {
  ref->mount("/kivo_mountPoint", recordingRef.in());
  recording->failing = true;
  // Both copy names lie on the same mount. The _var variables release a result should a call
  // return one instead of throwing.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"copy", [&] { ref->copy("/kivo_mountPoint/a", "/kivo_mountPoint/b"); }},
      {"create", [&] { CF::File_var f = ref->create("/kivo_mountPoint/a"); }},
      {"list",
       [&] { CF::FileSystem::FileInformationSequence_var l = ref->list("/kivo_mountPoint/*"); }},
      {"mkdir", [&] { ref->mkdir("/kivo_mountPoint/a"); }},
      {"open", [&] { CF::File_var f = ref->open("/kivo_mountPoint/a", true); }},
      {"remove", [&] { ref->remove("/kivo_mountPoint/a"); }},
      {"rmdir", [&] { ref->rmdir("/kivo_mountPoint/a"); }},
  };
  for (const auto& [operation, call] : calls) {
    try {
      call();
      ADD_FAILURE() << operation << " returned";
    } catch (const CF::FileException& e) {
      EXPECT_EQ(e.errorNumber, CF::CF_EMFILE) << operation;
      // The number alone could come from an exception the manager built itself; the text shows
      // that the mount's own one was passed on.
      EXPECT_STREQ(e.msg.in(), kMountMessage) << operation;
    }
  }
}

TEST_F(FilesFileManager, InvalidNamesAreRefusedHereAndNeverReachAMount) {
  ref->mount("/kivo_mountPoint", recordingRef.in());
  // For copy the bad name is the source and the target is valid, so the refusal can be put down to
  // one argument.
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> operations = {
      {"create", [&](const std::string& n) { CF::File_var f = ref->create(n.c_str()); }},
      {"exists", [&](const std::string& n) { ref->exists(n.c_str()); }},
      {"mkdir", [&](const std::string& n) { ref->mkdir(n.c_str()); }},
      {"open", [&](const std::string& n) { CF::File_var f = ref->open(n.c_str(), false); }},
      {"remove", [&](const std::string& n) { ref->remove(n.c_str()); }},
      {"rmdir", [&](const std::string& n) { ref->rmdir(n.c_str()); }},
      {"copy", [&](const std::string& n) { ref->copy(n.c_str(), "/kivo_mountPoint/b"); }},
      {"list",
       [&](const std::string& n) {
         CF::FileSystem::FileInformationSequence_var l = ref->list(n.c_str());
       }},
  };
  for (const auto& [operation, call] : operations) {
    // list accepts * and ? in the last component, so those two are left out of its character names
    // and tried in a middle component instead.
    const bool list = std::string(operation) == "list";
    std::vector<std::string> refused = {"kivo_fileName"};
    for (char c : std::string("`~!@#$%^&*()=+[{]}\\|;:',<>? \"\t"))
      if (!list || (c != '*' && c != '?'))
        refused.push_back("/kivo_mountPoint/kivo_fileName_" + std::string(1, c));
    if (list) {
      refused.push_back("/kivo_mountPoint/*/kivo_fileName");
      refused.push_back("/kivo_mountPoint/?/kivo_fileName");
    }
    for (const std::string& name : refused) {
      try {
        call(name);
        ADD_FAILURE() << operation << " accepted \"" << name << "\"";
      } catch (const CF::InvalidFileName& e) {
        EXPECT_EQ(e.errorNumber, CF::CF_EINVAL);
        EXPECT_STRNE(e.msg.in(), kMountMessage);
      }
    }
  }
  // The log is shared by all the operations above, so a single name forwarded by any of them makes
  // this fail.
  EXPECT_TRUE(recording->calls().empty());
}

TEST_F(FilesFileManager, ListingShowsMountPointsWhereTheyAre) {
  mountAll();
  // Made through the file systems' own references, so the listing has to merge real entries with
  // mount points.
  rootFs.ref()->mkdir("/kivo_testDirectory");
  fs1.ref()->mkdir("/inside");
  struct Case {
    const char* pattern;
    std::vector<std::pair<std::string, CF::FileSystem::FileType>> entries;
  } cases[] = {
      {"/*",
       {{"kivo_mountPoint", CF::FileSystem::FILE_SYSTEM},
        {"kivo_mountPoint3", CF::FileSystem::DIRECTORY},
        {"kivo_testDirectory", CF::FileSystem::DIRECTORY}}},
      {"/kivo_mountPoint3/*", {{"mount", CF::FileSystem::FILE_SYSTEM}}},
      {"/kivo_mountPoint", {{"kivo_mountPoint", CF::FileSystem::FILE_SYSTEM}}},
      {"/kivo_mountPoint/*", {{"inside", CF::FileSystem::DIRECTORY}}},
      {"/kivo_mountPoint/non_existent_file", {}},
      {"//non_existent_file", {}},
  };
  // /kivo_mountPoint3 was created on no file system. It is listed as a directory because a mount
  // point lies below it, while the mount point itself is listed as FILE_SYSTEM. A doubled slash is
  // accepted here, although mount() refuses one.
  for (const Case& c : cases) {
    CF::FileSystem::FileInformationSequence_var listed = ref->list(c.pattern);
    std::vector<std::pair<std::string, CF::FileSystem::FileType>> entries;
    for (CORBA::ULong i = 0; i < listed->length(); ++i)
      entries.emplace_back(listed[i].name.in(), listed[i].kind);
    // Compares whole vectors, so the order of the entries counts as well as their names and kinds.
    EXPECT_EQ(entries, c.entries) << c.pattern;
  }
  EXPECT_TRUE(ref->exists("/kivo_mountPoint3"));
  EXPECT_FALSE(ref->exists("/kivo_mountPoint3/none"));
}

// Extraction from an Any needs the exact type, so a value stored as a Long counts as missing. The
// failure is not fatal; the caller goes on with 0.
CORBA::ULongLong valueOf(const CF::Properties& props, const char* id) {
  for (CORBA::ULong i = 0; i < props.length(); ++i) {
    CORBA::ULongLong value = 0;
    if (std::string(props[i].id.in()) == id && (props[i].value >>= value)) return value;
  }
  ADD_FAILURE() << id << " missing or not an unsigned long long";
  return 0;
}

TEST_F(FilesFileManager, QuerySumsEveryMount) {
  mountAll();
  ref->mount("/kivo_mountPoint2", recordingRef.in());
  // Takes 1000 octets from fs1, whose free space falls from 2000000 to 1999000 while its size
  // stays the same.
  writeFile(fs1.ref(), "/data", octets(1000));
  CF::Properties props;
  // An empty list asks for every property, and the manager fills in both.
  ref->query(props);
  ASSERT_EQ(props.length(), 2u);
  EXPECT_EQ(valueOf(props, "SIZE"), 1000000u + 2000000u + 3000000u + 1000u);
  // The recording mount adds 1000 to the size and 1001 to the space, giving 6001000 and 6000001.
  EXPECT_EQ(valueOf(props, "AVAILABLE_SPACE"), 1000000u + 1999000u + 3000000u + 1001u);

  props.length(1);
  props[0].id = "AVAILABLE_SPACE";
  // A placeholder of another type; the query replaces the value.
  props[0].value <<= CORBA::Long(0);
  ref->query(props);
  ASSERT_EQ(props.length(), 1u);
  EXPECT_STREQ(props[0].id.in(), "AVAILABLE_SPACE");
}

TEST_F(FilesFileManager, QueryOfAnUnknownIdNamesItWithoutAskingTheMounts) {
  ref->mount("/kivo_mountPoint", recordingRef.in());
  CF::Properties props;
  props.length(1);
  props[0].id = "KIVO_UNKNOWN_PROPERTY";
  props[0].value <<= CORBA::ULong(0);
  try {
    ref->query(props);
    FAIL() << "no UnknownFileSystemProperties";
  } catch (const CF::FileSystem::UnknownFileSystemProperties& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "KIVO_UNKNOWN_PROPERTY");
  }
  // The manager judges the id itself, before any mount is asked.
  EXPECT_TRUE(recording->calls().empty());
}

TEST_F(FilesFileManager, CopyAcrossFileSystemsCarriesTheBytesAndOverwrites) {
  mountAll();
  // More than 64 KiB, so a copy that moved a single block of that size would come out short. The
  // target already holds five other octets, which must be gone afterwards.
  writeFile(fs1.ref(), "/source", octets(70000));
  writeFile(fs2.ref(), "/target", octets(5, 9));
  ref->copy("/kivo_mountPoint/source", "/kivo_mountPoint3/mount/target");
  EXPECT_EQ(readFile(fs2.ref(), "/target"), bytes(octets(70000)));
  ref->copy("/kivo_mountPoint/source", "/copied");
  EXPECT_EQ(readFile(rootFs.ref(), "/copied"), bytes(octets(70000)));
  try {
    ref->copy("/kivo_mountPoint/missing", "/copied");
    FAIL() << "copied a missing file";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_ENOENT);
  }
  // Copying a file onto itself is reported as a bad name, not as a file error.
  EXPECT_THROW(ref->copy("/kivo_mountPoint/source", "/kivo_mountPoint/source"),
               CF::InvalidFileName);
}

TEST_F(FilesFileManager, APathNoMountOwnsIsMissing) {
  ref->mount("/kivo_mountPoint", fs1.ref());
  // Nothing is mounted at "/" here, so this path has no owner. Questions get an empty answer,
  // while an operation that would change something raises CF_ENOENT.
  EXPECT_FALSE(ref->exists("/elsewhere"));
  EXPECT_TRUE(CF::FileSystem::FileInformationSequence_var(ref->list("/elsewhere/*"))->length() ==
              0);
  try {
    ref->mkdir("/elsewhere");
    FAIL() << "made a directory outside every mount";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_ENOENT);
  }
}

}  // namespace
}  // namespace simradio::test
