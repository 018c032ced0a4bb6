// The station's file system in its real mode: the name rules every name must pass, where a name
// lands on the host (never outside the root), its files, and the station's own entries that the
// radio may read but not change.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "idl/Kivo_FileSystem_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"

namespace servanttest {
namespace {

namespace fs = std::filesystem;

// Takes the length from the sequence, so zero octets inside the data are kept and an empty
// sequence gives an empty string.
std::string text(const CF::OctetSequence& data) {
  return std::string(reinterpret_cast<const char*>(data.get_buffer()), data.length());
}

// The constructor argument only reserves room. The length must be set as well before the octets
// may be indexed.
CF::OctetSequence octets(const std::string& text) {
  CF::OctetSequence data(static_cast<CORBA::ULong>(text.size()));
  data.length(static_cast<CORBA::ULong>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) data[static_cast<CORBA::ULong>(i)] = text[i];
  return data;
}

// Each test gets a new root in a temporary directory, beside a sibling holding a file that must
// stay out of reach. Tests act through the CORBA reference and check the result on the host
// through root_, or prepare host files first and read them through the reference.
class FileSystemTest : public RadioSuite {
 protected:
  void SetUp() override {
    RadioSuite::SetUp();
    root_ = fs::path(area_.path()) / "root";
    fs::create_directories(root_ / "sub");
    // The sibling's path begins with the root's own text, so comparing the two as plain string
    // prefixes would take ".../root2" for something inside ".../root".
    fs::create_directories(fs::path(area_.path()) / "root2");
    std::ofstream(fs::path(area_.path()) / "root2" / "secret.txt") << "secret";
    // As text, "/outside/secret.txt" lies below the root. Only following the link shows that it
    // leads to root2.
    fs::create_directory_symlink(fs::path(area_.path()) / "root2", root_ / "outside");
    // The root must exist by now, because the constructor refuses a missing one.
    fileSystem_ = quietFileSystem(root_.string());
    reference_ = fileSystem_.reference<KivoFileSystem::FileSystem>();
  }
  void TearDown() override {
    reference_ = KivoFileSystem::FileSystem::_nil();
    fileSystem_.deactivate();
    RadioSuite::TearDown();
  }

  // Writes straight to the host, past the file system's rules, so it can also fill entries the
  // radio may not change. The name must begin with '/', which is cut off: appending an absolute
  // path to root_ would replace root_ altogether. The stream is a temporary, so the content is
  // flushed and the file closed when the statement ends.
  void write(const std::string& name, const std::string& content) {
    std::ofstream(root_ / name.substr(1), std::ios::binary) << content;
  }

  // Declared before the file system and therefore destroyed after it.
  TempDirectory area_{"kivo-fs"};
  fs::path root_;
  station::Active<Kivo_FileSystem_i> fileSystem_;
  KivoFileSystem::FileSystem_var reference_;
};

// One name and the answer expected for it. The number and message are compared only when the name
// is refused, so accepted rows carry placeholders there.
struct NameCase {
  std::string name;
  bool refused;
  CF::ErrorNumberType number;
  std::string message;
};

// The length counts the leading '/': longName(260) is '/' and 259 letters. It must be at least 1,
// since 0 would wrap around in the subtraction.
std::string longName(size_t length) { return "/" + std::string(length - 1, 'a'); }

// Uses exists() because it applies the name rules without changing anything. Its answer is
// ignored: "/kivo_file.txt" is not there, yet its name is accepted.
TEST_F(FileSystemTest, EveryNameFollowsTheRulesAndStaysInsideTheRoot) {
  const char* outside = "Relative path goes outside of FileSystem.";
  // Some rows break two rules and so fix which is reported first. A bad character wins over excess
  // length, and "a/../" is reported as parent access although the name is relative too, while
  // "ab/../" is not. "/sub/./.." resolves to the root itself, which is still inside. The octet
  // 0x80 is reported as 0xffffff80 because a signed char is sign-extended when widened.
  const NameCase cases[] = {
      {"/kivo_file.txt", false, CF::CF_NOTSET, ""},
      {"kivo_file.txt", true, CF::CF_EINVAL, "Name is not an absolute path"},
      {"", true, CF::CF_EINVAL, "Name is not an absolute path"},
      {"/kivo file.txt", true, CF::CF_EINVAL,
       "Filename contains a character,   (0x20), that is not part of the POSIX Portable Filename "
       "character set."},
      {"/kivo\tfile", true, CF::CF_EINVAL,
       "Filename contains a character, \t (0x9), that is not part of the POSIX Portable Filename "
       "character set."},
      {"/kivo\x80", true, CF::CF_EINVAL,
       "Filename contains a character, \x80 (0xffffff80), that is not part of the POSIX Portable "
       "Filename character set."},
      {"a/../kivo_file.txt", true, CF::CF_EINVAL, "Cannot access parent directory"},
      {"ab/../kivo_file.txt", true, CF::CF_EINVAL, "Name is not an absolute path"},
      {"/sub/../kivo_file.txt", false, CF::CF_NOTSET, ""},
      {"/sub/./..", false, CF::CF_NOTSET, ""},
      {"/../kivo_file.txt", true, CF::CF_EINVAL, outside},
      {"/sub/../../kivo_file.txt", true, CF::CF_EINVAL, outside},
      // A sibling whose name merely begins with the root's.
      {"/../root2/secret.txt", true, CF::CF_EINVAL, outside},
      // A link inside the root that leads out of it.
      {"/outside/secret.txt", true, CF::CF_EINVAL, outside},
      {"/outside", true, CF::CF_EINVAL, outside},
      {longName(260), false, CF::CF_NOTSET, ""},
      {longName(261), true, CF::CF_ENAMETOOLONG, "Name is too long"},
      {longName(261) + " ", true, CF::CF_EINVAL,
       "Filename contains a character,   (0x20), that is not part of the POSIX Portable Filename "
       "character set."},
  };
  for (const auto& c : cases) {
    // Cuts the name so that the long ones do not flood a failure report.
    SCOPED_TRACE(c.name.substr(0, 40));
    try {
      reference_->exists(c.name.c_str());
      // Reached only when exists() returned, so a row that should have been refused fails here.
      EXPECT_FALSE(c.refused);
    } catch (const CF::InvalidFileName& e) {
      EXPECT_TRUE(c.refused);
      EXPECT_EQ(c.number, e.errorNumber);
      EXPECT_EQ(c.message, e.msg.in());
    }
  }
}

TEST_F(FileSystemTest, ListPatternsTakeWildcardsInTheirLastComponentOnly) {
  write("/kivo_file.txt", "1234");
  write("/.hidden", "");
  CF::FileSystem::FileInformationSequence_var all = reference_->list("/*");
  std::map<std::string, CF::FileSystem::FileInformationType> entries;
  // Keyed by name because the checks below must not depend on the order in which the entries are
  // listed. Directories carry a trailing '/' in their names.
  for (CORBA::ULong i = 0; i < all->length(); ++i) entries[all[i].name.in()] = all[i];
  // The link out of the root is not shown; "." and ".." never are; '*' takes dot names too.
  EXPECT_EQ((std::set<std::string>{"kivo_file.txt", ".hidden", "sub/"}), [&] {
    std::set<std::string> names;
    for (const auto& [name, info] : entries) names.insert(name);
    return names;
  }());
  EXPECT_EQ(CF::FileSystem::PLAIN, entries["kivo_file.txt"].kind);
  EXPECT_EQ(4u, entries["kivo_file.txt"].size);
  EXPECT_EQ(CF::FileSystem::DIRECTORY, entries["sub/"].kind);
  EXPECT_EQ(0u, entries["sub/"].size);
  ASSERT_EQ(1u, entries["sub/"].fileProperties.length());
  EXPECT_STREQ("CREATED_TIME", entries["sub/"].fileProperties[0].id.in());
  CORBA::ULongLong created = 0;
  // Extraction from an Any succeeds only for the exact type, so this also fixes the property as an
  // unsigned long long.
  EXPECT_TRUE(entries["sub/"].fileProperties[0].value >>= created);
  EXPECT_GT(created, 1600000000u);

  // '?' takes the "i" and '*' takes "txt". The _var around each call frees the returned sequence
  // at the end of the statement.
  EXPECT_EQ(
      1u, CF::FileSystem::FileInformationSequence_var(reference_->list("/kivo_f?le.*"))->length());
  // A pattern that matches nothing gives an empty sequence, not an exception.
  EXPECT_EQ(0u,
            CF::FileSystem::FileInformationSequence_var(reference_->list("/nothing*"))->length());
  // Matching respects case: the file begins with a small "k".
  EXPECT_EQ(
      0u,
      CF::FileSystem::FileInformationSequence_var(reference_->list("/Kivo_file.txt"))->length());

  // The first two patterns have a wildcard in a directory component. The last two have it where it
  // is allowed, but their directory lies outside the root.
  const struct {
    const char* pattern;
    const char* message;
  } refused[] = {
      {"/kivo_testDirectory*/kivo_file", "Wildcard character, *, found in directory name."},
      {"/?/kivo_fileName", "Wildcard character, ?, found in directory name."},
      {"/../*", "Relative path goes outside of FileSystem."},
      {"/outside/*", "Relative path goes outside of FileSystem."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.pattern);
    try {
      CF::FileSystem::FileInformationSequence_var none = reference_->list(c.pattern);
      ADD_FAILURE() << "accepted";
    } catch (const CF::InvalidFileName& e) {
      EXPECT_STREQ(c.message, e.msg.in());
    }
  }
}

TEST_F(FileSystemTest, TranslationAnswersTheHostPathUnderTheSameRules) {
  // The argument is inout, so the call may free the string and put another in its place. It
  // therefore has to be a CORBA-allocated string and not a literal.
  CORBA::String_var path = CORBA::string_dup("/sub/../kivo_file.txt");
  reference_->translatePathToAbsolutePath(path.inout());
  EXPECT_EQ((root_ / "kivo_file.txt").string(), path.in());

  for (const char* escape : {"/../root2/secret.txt", "/outside/secret.txt", "relative"}) {
    // Assigning frees the previous string, and every round starts from its own name. A bad name
    // raises BAD_PARAM here, where the other operations raise InvalidFileName.
    path = CORBA::string_dup(escape);
    EXPECT_THROW(reference_->translatePathToAbsolutePath(path.inout()), CORBA::BAD_PARAM) << escape;
  }
}

TEST_F(FileSystemTest, AFileReadsWritesAndMovesItsOwnPointer) {
  CF::File_var file = reference_->create("/sub/kivo_file.txt");
  EXPECT_STREQ("/sub/kivo_file.txt", CORBA::String_var(file->fileName()).in());
  EXPECT_EQ(0u, file->filePointer());
  file->write(octets("abcd"));
  EXPECT_EQ(4u, file->filePointer());
  EXPECT_EQ(4u, file->sizeOf());

  // The position just after the last octet is valid, 4 in a file of four octets. One further is
  // refused.
  file->setFilePointer(4);
  EXPECT_THROW(file->setFilePointer(5), CF::File::InvalidFilePointer);
  file->setFilePointer(1);
  CF::OctetSequence_var data;
  // Ten octets are asked for but only three remain after position 1, so the read is short and the
  // pointer moves from 1 to 4.
  file->read(data.out(), 10);
  EXPECT_EQ("bcd", text(data));
  EXPECT_EQ(4u, file->filePointer());
  // At the end of the file a read gives an empty sequence instead of raising.
  file->read(data.out(), 10);
  EXPECT_EQ(0u, data->length());
  EXPECT_EQ(1u, fileSystem_->openFileCount());
  // Closing also takes the file off the file system's count of open files.
  file->close();
  EXPECT_EQ(0u, fileSystem_->openFileCount());

  // A second create of the name is refused: the create is exclusive.
  try {
    CF::File_var again = reference_->create("/sub/kivo_file.txt");
    ADD_FAILURE() << "created twice";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(CF::CF_EEXIST, e.errorNumber);
  }
}

TEST_F(FileSystemTest, OpenReadsOrAppendsAndAClosedFileIsGone) {
  write("/kivo_file.txt", "old");
  CF::File_var reader = reference_->open("/kivo_file.txt", true);
  try {
    reader->write(octets("x"));
    ADD_FAILURE() << "wrote to a read-only file";
  } catch (const CF::File::IOException& e) {
    EXPECT_EQ(CF::CF_EIO, e.errorNumber);
    EXPECT_STREQ("Cannot write to a read only File", e.msg.in());
  }
  reader->close();
  // Every later call, a second close too, meets an ended object.
  EXPECT_THROW(reader->close(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(reader->sizeOf(), CORBA::OBJECT_NOT_EXIST);

  CF::File_var writer = reference_->open("/kivo_file.txt", false);
  // The pointer does not decide where an appending write lands. Set to 1 here, the three octets
  // still go after "old", giving "oldnew".
  writer->setFilePointer(1);
  writer->write(octets("new"));
  CF::OctetSequence_var data;
  try {
    // A file opened with read_only false is for writing alone, so the read fails with EBADF.
    writer->read(data.out(), 3);
    ADD_FAILURE() << "read from a file opened for appending";
  } catch (const CF::File::IOException& e) {
    EXPECT_EQ(CF::CF_EBADF, e.errorNumber);
  }
  writer->close();
  // Read on the host after the close, so the check sees what really reached the file.
  std::ifstream in(root_ / "kivo_file.txt");
  EXPECT_EQ("oldnew", std::string(std::istreambuf_iterator<char>(in), {}));

  try {
    CF::File_var missing = reference_->open("/missing.txt", true);
    ADD_FAILURE() << "opened a missing file";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(CF::CF_ENOENT, e.errorNumber);
    // For a failure of the host, the message is the system's own text for the error.
    EXPECT_STREQ(std::strerror(ENOENT), e.msg.in());
  }
}

TEST_F(FileSystemTest, TreesAreMadeCopiedAndRemovedAsWholes) {
  // Missing parents are made as well: neither "/a" nor "/a/b" exists yet.
  reference_->mkdir("/a/b/c");
  EXPECT_TRUE(fs::is_directory(root_ / "a/b/c"));
  try {
    reference_->mkdir("/a/b");
    ADD_FAILURE() << "made an existing directory";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(CF::CF_EEXIST, e.errorNumber);
    EXPECT_STREQ("Directory already exists", e.msg.in());
  }

  write("/a/b/c/kivo_file.txt", "x");
  reference_->copy("/a", "/copy");
  EXPECT_TRUE(fs::exists(root_ / "copy/b/c/kivo_file.txt"));
  // An existing target is refused, and so is the source as its own target. Neither is merged or
  // overwritten.
  for (const auto& [from, to] : {std::pair{"/a", "/copy"}, std::pair{"/a", "/a"}}) {
    try {
      reference_->copy(from, to);
      ADD_FAILURE() << "copied onto " << to;
    } catch (const CF::FileException& e) {
      EXPECT_EQ(CF::CF_EEXIST, e.errorNumber);
      EXPECT_STREQ("File or directory already exists", e.msg.in());
    }
  }
  // A copy into its own subtree would keep meeting what it has just made. It is refused before the
  // target directory appears.
  EXPECT_THROW(reference_->copy("/a", "/a/b/inner"), CF::FileException);
  EXPECT_FALSE(fs::exists(root_ / "a/b/inner"));

  // A file anywhere below keeps the whole tree; without it, the tree goes bottom-up.
  try {
    reference_->rmdir("/a");
    ADD_FAILURE() << "removed a tree holding a file";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(CF::CF_ENOTEMPTY, e.errorNumber);
  }
  // The refused rmdir took nothing away, not even part of the tree.
  EXPECT_TRUE(fs::exists(root_ / "a/b/c/kivo_file.txt"));
  reference_->remove("/a/b/c/kivo_file.txt");
  reference_->rmdir("/a");
  EXPECT_FALSE(fs::exists(root_ / "a"));
  try {
    reference_->rmdir("/a");
    ADD_FAILURE() << "removed a missing directory";
  } catch (const CF::FileException& e) {
    EXPECT_EQ(CF::CF_ENOENT, e.errorNumber);
  }
}

// The radio may read the station's own files but change none of them.
TEST_F(FileSystemTest, TheStationsOwnEntriesAreReadOnly) {
  // The entries are made on the host, because the file system itself would refuse to create them.
  fs::create_directories(root_ / "XML");
  write("/XML/SCA_2_2_2.tfx", "<testtree/>");
  write("/log.txt", "log");
  fs::create_directories(root_ / "run");
  write("/run/kivo.log", "output");
  CF::File_var reader = reference_->open("/XML/SCA_2_2_2.tfx", true);
  reader->close();
  EXPECT_TRUE(reference_->exists("/log.txt"));

  // Each change is stored as a call so that one loop can check them all for the same EACCES. In
  // "copy into" the source may be read, and it is the target that is refused.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"remove", [&] { reference_->remove("/log.txt"); }},
      {"remove run.sh's output", [&] { reference_->remove("/run/kivo.log"); }},
      {"open for writing", [&] { CF::File_var f = reference_->open("/log.txt", false); }},
      {"create", [&] { CF::File_var f = reference_->create("/XML/new.tfx"); }},
      {"copy into", [&] { reference_->copy("/log.txt", "/XML/log.txt"); }},
      {"mkdir", [&] { reference_->mkdir("/XML/sub"); }},
      {"rmdir", [&] { reference_->rmdir("/XML"); }},
      {"rmdir of the root", [&] { reference_->rmdir("/"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    try {
      change();
      ADD_FAILURE() << "allowed";
    } catch (const CF::FileException& e) {
      EXPECT_EQ(CF::CF_EACCES, e.errorNumber);
    }
  }
  // An exception alone would not show that nothing was touched, so the host is checked too.
  EXPECT_TRUE(fs::exists(root_ / "log.txt"));
  EXPECT_TRUE(fs::exists(root_ / "run/kivo.log"));
  EXPECT_TRUE(fs::exists(root_ / "XML/SCA_2_2_2.tfx"));
  EXPECT_FALSE(fs::exists(root_ / "XML/new.tfx"));
}

TEST_F(FileSystemTest, AnUnusableRootIsRefusedWithItsReason) {
  const std::string missing = area_.path() + "/missing";
  const std::string unnormalised = area_.path() + "/root/../root";
  // Existence is tested before form: "relative" is reported as missing, while the path with ".."
  // exists and is refused for its form.
  const struct {
    const char* root;
    std::string detail;
  } cases[] = {
      {nullptr, "Path name is NULL."},
      {missing.c_str(), "The path specified, " + missing + ", does not exist."},
      {"relative", "The path specified, relative, does not exist."},
      {unnormalised.c_str(), "Path name is not an absolute path."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detail);
    // Clears the log so that the last line read below comes from this case.
    harness().messages().clear();
    try {
      // The constructor throws, so nothing is activated and the new expression releases the memory
      // itself.
      station::Active<Kivo_FileSystem_i> accepted =
          station::activate(new Kivo_FileSystem_i(c.root));
      ADD_FAILURE() << "accepted";
    } catch (const CF::InvalidFileName& e) {
      EXPECT_EQ(CF::CF_EINVAL, e.errorNumber);
      // The caller gets the same message for every cause. Only the log line tells them apart.
      EXPECT_STREQ("Path name is not an absolute path.", e.msg.in());
    }
    const auto lines = harness().messages().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(CLogMsg::ERR, lines.back().level);
    EXPECT_EQ(
        0u, lines.back().text.find("Kivo_FileSys:  Error in constructor parameters.  " + c.detail));
  }
  // One trailing '/' is allowed.
  station::Active<Kivo_FileSystem_i> trailing =
      station::activate(new Kivo_FileSystem_i((root_.string() + "/").c_str()));
}

}  // namespace
}  // namespace servanttest
