// CF::FileSystem over a sandbox, called through its object reference.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "FilesTestSupport.h"

namespace simradio::test {
namespace {

class FilesFileSystem : public ::testing::Test {
 protected:
  // Gives no capacity, so the sandbox uses its default, which the query test below expects to be
  // 64 MiB.
  FilesFileSystem() : fs(scratch.path() + "/fs") {}
  // Must stay above fs, whose path is built from it during construction.
  TempDirectory scratch{"simradio-files"};
  SandboxFileSystem fs;
  CF::FileSystem_ptr ref() { return fs.ref(); }
};

// Every operation that takes a name, as a call on one name.
const std::vector<
    std::pair<const char*, std::function<void(CF::FileSystem_ptr, const std::string&)>>>
    kOperations = {
        {"create", [](CF::FileSystem_ptr f,
                      const std::string& n) { CF::File_var file = f->create(n.c_str()); }},
        {"open", [](CF::FileSystem_ptr f,
                    const std::string& n) { CF::File_var file = f->open(n.c_str(), true); }},
        {"exists", [](CF::FileSystem_ptr f, const std::string& n) { f->exists(n.c_str()); }},
        {"list",
         [](CF::FileSystem_ptr f, const std::string& n) {
           CF::FileSystem::FileInformationSequence_var l = f->list(n.c_str());
         }},
        {"mkdir", [](CF::FileSystem_ptr f, const std::string& n) { f->mkdir(n.c_str()); }},
        {"rmdir", [](CF::FileSystem_ptr f, const std::string& n) { f->rmdir(n.c_str()); }},
        {"remove", [](CF::FileSystem_ptr f, const std::string& n) { f->remove(n.c_str()); }},
        {"copy from", [](CF::FileSystem_ptr f,
                         const std::string& n) { f->copy(n.c_str(), "/kivo_copied_test"); }},
        {"copy to",
         [](CF::FileSystem_ptr f, const std::string& n) { f->copy("/kivo_fileName", n.c_str()); }},
};

// Runs the call and returns the number of the InvalidFileName it raises. Any other outcome records
// a failure and returns CF_NOTSET, so a caller that ignores the result, as the self-copy test
// does, still checks the exception type.
CF::ErrorNumberType invalidNameError(const std::function<void()>& call) {
  try {
    call();
  } catch (const CF::InvalidFileName& e) {
    EXPECT_STRNE(e.msg.in(), "");
    // This handler has to come before the CORBA::Exception one, which is its base class and would
    // otherwise take it.
    return e.errorNumber;
  } catch (const CORBA::Exception& e) {
    ADD_FAILURE() << "raised " << e._name() << " instead of InvalidFileName";
    return CF::CF_NOTSET;
  }
  ADD_FAILURE() << "accepted the name";
  return CF::CF_NOTSET;
}

// The counterpart for FileException. An InvalidFileName ends in the second handler, so a test
// using this also proves that the name itself was accepted.
CF::ErrorNumberType fileExceptionError(const std::function<void()>& call) {
  try {
    call();
  } catch (const CF::FileException& e) {
    EXPECT_STRNE(e.msg.in(), "");
    return e.errorNumber;
  } catch (const CORBA::Exception& e) {
    ADD_FAILURE() << "raised " << e._name() << " instead of FileException";
    return CF::CF_NOTSET;
  }
  ADD_FAILURE() << "did not raise";
  return CF::CF_NOTSET;
}

TEST_F(FilesFileSystem, EveryOperationRefusesInvalidAndRelativeNamesWithEinval) {
  // Gives "copy to" an existing source, so that only the target name can be at fault, and gives
  // the final listing something to find.
  writeFile(ref(), "/kivo_fileName", octets(1));
  const std::string invalid = "`~!@#$%^&*()=+[{]}\\|;:',<>? \"\t";
  for (const auto& entry : kOperations) {
    // Named copies: a lambda may not capture the names a structured binding brings in.
    const auto& operation = entry.first;
    const auto& call = entry.second;
    std::vector<std::string> refused = {"kivo_fileName", "./dot/kivo_testDirectory",
                                        "../dot-dot/kivo_testDirectory",
                                        "/kivo_testDirectory/../..", "/a/./b"};
    for (char c : invalid) {
      // In list these two are wildcards, not invalid characters.
      if (std::string(operation) == "list" && (c == '*' || c == '?')) continue;
      refused.push_back("/kivo_fileName_" + std::string(1, c));
    }
    for (const std::string& name : refused)
      EXPECT_EQ(invalidNameError([&] { call(ref(), name); }), CF::CF_EINVAL)
          << operation << " \"" << name << "\"";
  }
  EXPECT_EQ(listNames(ref(), "/*"),
            std::vector<std::string>{"kivo_fileName"});  // nothing was made by a refused call
}

TEST_F(FilesFileSystem, PathsOfExactly1024CharactersWorkAnd1025AreRefused) {
  // The first component takes 24 characters with its slash and each further one 40, so 25 rounds
  // give 24 + 25 * 40 = 1024.
  std::string directory = "/dir56789012345678901234";
  while (directory.size() < 1024) directory += "/subdir890123456789012345678901234567890";
  ASSERT_EQ(directory.size(), 1024u);
  ref()->mkdir(directory.c_str());  // 26 levels in one call
  EXPECT_TRUE(ref()->exists(directory.c_str()));
  // One more character makes 1025. It lengthens the last component only slightly, so the total
  // length is what gets refused.
  EXPECT_EQ(invalidNameError([&] { ref()->mkdir((directory + "1").c_str()); }),
            CF::CF_ENAMETOOLONG);

  std::string file = "/kivo_testDirectory";
  while (file.size() < 984) file += "/kivo_fileName_testing_40_characters_reqt";
  // The loop ends at 19 + 24 * 41 = 1003. With 1023 - 1003 = 20 digits and the slash the path is
  // 1024 long; the 1023 leaves room for that slash.
  file += "/" + std::string("12345678901234567890").substr(0, 1023 - file.size());
  ASSERT_EQ(file.size(), 1024u);
  // Only the parent is made, because create does not make missing directories.
  ref()->mkdir(file.substr(0, file.find_last_of('/')).c_str());
  CF::File_var created = ref()->create(file.c_str());
  CORBA::String_var name = created->fileName();
  EXPECT_EQ(std::string(name.in()), file);
  created->close();
  EXPECT_TRUE(ref()->exists(file.c_str()));
}

TEST_F(FilesFileSystem, RefusedOperationsCarryTheirErrorNumbers) {
  // Makes both levels, so /kivo_testDirectory holds a directory as well as the file written next.
  ref()->mkdir("/kivo_testDirectory/sub");
  writeFile(ref(), "/kivo_testDirectory/kivo_fileName", octets(4));
  // Stays open through all the cases, since one of them needs a directory whose single entry is an
  // open file.
  CF::File_var open = ref()->create("/kivo_testDirectory/sub/open");
  struct Case {
    const char* what;
    std::function<void()> call;
    CF::ErrorNumberType expected;
  } cases[] = {
      {"create existing",
       [&] { CF::File_var f = ref()->create("/kivo_testDirectory/kivo_fileName"); }, CF::CF_EEXIST},
      {"create over a directory", [&] { CF::File_var f = ref()->create("/kivo_testDirectory"); },
       CF::CF_EEXIST},
      {"create in a missing directory",
       [&] { CF::File_var f = ref()->create("/missing/kivo_fileName"); }, CF::CF_ENOENT},
      {"open missing in a missing directory",
       [&] { CF::File_var f = ref()->open("/nowhere/kivo_nonexistent_fileName", true); },
       CF::CF_ENOENT},
      {"open a directory", [&] { CF::File_var f = ref()->open("/kivo_testDirectory", false); },
       CF::CF_EISDIR},
      {"mkdir existing", [&] { ref()->mkdir("/kivo_testDirectory"); }, CF::CF_EEXIST},
      {"mkdir through a file", [&] { ref()->mkdir("/kivo_testDirectory/kivo_fileName/x"); },
       CF::CF_ENOTDIR},
      {"rmdir missing", [&] { ref()->rmdir("/kivo_testDirectory/kivo_nonexistent_directoryName"); },
       CF::CF_ENOENT},
      {"rmdir holding a directory", [&] { ref()->rmdir("/kivo_testDirectory"); }, CF::CF_ENOTEMPTY},
      {"rmdir holding an open file", [&] { ref()->rmdir("/kivo_testDirectory/sub"); },
       CF::CF_ENOTEMPTY},
      {"rmdir of a file", [&] { ref()->rmdir("/kivo_testDirectory/kivo_fileName"); },
       CF::CF_ENOTDIR},
      {"rmdir of the root", [&] { ref()->rmdir("/"); }, CF::CF_EBUSY},
      {"remove missing", [&] { ref()->remove("/kivo_testDirectory/none"); }, CF::CF_ENOENT},
      {"remove a directory", [&] { ref()->remove("/kivo_testDirectory/sub"); }, CF::CF_EISDIR},
      {"copy a missing source",
       [&] { ref()->copy("/kivo_testDirectory/none", "/kivo_testDirectory/x"); }, CF::CF_ENOENT},
      {"copy a directory", [&] { ref()->copy("/kivo_testDirectory/sub", "/kivo_testDirectory/x"); },
       CF::CF_EISDIR},
      {"copy onto a directory",
       [&] { ref()->copy("/kivo_testDirectory/kivo_fileName", "/kivo_testDirectory/sub"); },
       CF::CF_EISDIR},
  };
  // The cases share one tree and run in order. Each must be refused without changing anything, or
  // later ones would meet a different tree: a successful rmdir of sub, for instance, would spoil
  // the three cases that use it afterwards.
  for (const Case& c : cases) EXPECT_EQ(fileExceptionError(c.call), c.expected) << c.what;
  open->close();
}

TEST_F(FilesFileSystem, CopyIsByteExactAndOverwritesAnotherFile) {
  ref()->mkdir("/kivo_testDirectory/kivo_directory");
  writeFile(ref(), "/kivo_testDirectory/kivo_file", octets(256));
  // The target starts 44 octets longer than the source, so a copy that overwrote without
  // shortening it would leave a tail.
  writeFile(ref(), "/kivo_testDirectory/kivo_directory/kivo_file_734", octets(300, 7));
  writeFile(ref(), "/kivo_testDirectory/empty", {});

  ref()->copy("/kivo_testDirectory/kivo_file", "/kivo_testDirectory/kivo_directory/kivo_file_734");
  EXPECT_EQ(readFile(ref(), "/kivo_testDirectory/kivo_directory/kivo_file_734"),
            bytes(octets(256)));
  // A source with no octets must still produce a file.
  ref()->copy("/kivo_testDirectory/empty", "/kivo_testDirectory/kivo_copied_empty_file");
  EXPECT_TRUE(readFile(ref(), "/kivo_testDirectory/kivo_copied_empty_file").empty());

  CF::FileSystem::FileInformationSequence_var listed =
      ref()->list("/kivo_testDirectory/kivo_directory/kivo_file_734");
  ASSERT_EQ(listed->length(), 1u);
  EXPECT_EQ(listed[0].kind, CF::FileSystem::PLAIN);
  EXPECT_EQ(listed[0].size, 256u);
}

TEST_F(FilesFileSystem, CopyOntoItselfIsAnInvalidNameForFilesAndDirectories) {
  writeFile(ref(), "/kivo_file", octets(3));
  ref()->mkdir("/kivo_directory");
  // In the third pair the target differs as text but names the same file once the extra slashes
  // are dropped, so comparing the strings alone would not catch it.
  const std::pair<const char*, const char*> pairs[] = {{"/kivo_file", "/kivo_file"},
                                                       {"/kivo_directory", "/kivo_directory"},
                                                       {"/kivo_file", "//kivo_file/"}};
  for (const auto& pair : pairs) invalidNameError([&] { ref()->copy(pair.first, pair.second); });
  // A copy that emptied its target before noticing the clash would have lost these octets.
  EXPECT_EQ(readFile(ref(), "/kivo_file"), bytes(octets(3)));
}

TEST_F(FilesFileSystem, ListIsSortedAndNamesEachEntryOnce) {
  // Also creates /d, which the writes below need.
  ref()->mkdir("/d/sub");
  writeFile(ref(), "/d/b.txt", octets(5));
  writeFile(ref(), "/d/a", octets(2));
  writeFile(ref(), "/d/.hidden", {});
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"/d/*", {".hidden", "a", "b.txt", "sub"}},
      {"/d/?", {"a"}},
      {"/d/*.txt", {"b.txt"}},
      {"/d/sub", {"sub"}},  // an exact path is one entry, directory or not
      {"/d/a", {"a"}},
      {"/d/non_existent_file", {}},
      {"/missing/*", {}},
      {"/d/a/*", {}},
  };
  // Unlike a shell pattern, * also matches a name that starts with a dot. A missing directory, or
  // a file used as one, gives an empty list and no exception.
  for (const Case& c : cases) {
    CF::FileSystem::FileInformationSequence_var listed = ref()->list(c.pattern);
    EXPECT_EQ(names(listed.in()), c.names) << c.pattern;
  }
  CF::FileSystem::FileInformationSequence_var listed = ref()->list("/d/*");
  // Fatal on a mismatch, because the lines below index the list. In sorted order, index 2 is b.txt
  // with its 5 octets and index 3 is sub.
  ASSERT_EQ(listed->length(), 4u);
  EXPECT_EQ(listed[2].kind, CF::FileSystem::PLAIN);
  EXPECT_EQ(listed[2].size, 5u);
  EXPECT_EQ(listed[3].kind, CF::FileSystem::DIRECTORY);
}

TEST_F(FilesFileSystem, ExistsAnswersForFilesAndDirectories) {
  ref()->mkdir("/kivo_testDirectory");
  writeFile(ref(), "/kivo_testDirectory/kivo_fileName", {});
  EXPECT_TRUE(ref()->exists("/kivo_testDirectory"));
  EXPECT_TRUE(ref()->exists("/kivo_testDirectory/kivo_fileName"));
  EXPECT_TRUE(ref()->exists("/"));
  EXPECT_FALSE(ref()->exists("/kivo_testDirectory/kivo_nonexistent_fileName"));
  // A path that runs through a file simply does not exist, whereas mkdir on such a path raises
  // CF_ENOTDIR.
  EXPECT_FALSE(ref()->exists("/kivo_testDirectory/kivo_fileName/below"));
}

TEST_F(FilesFileSystem, RemovingAnOpenFileWorksAndItsSizeIsThenUnknown) {
  CF::File_var file = ref()->create("/kivo_fileName");
  file->write(octets(10));
  ref()->remove("/kivo_fileName");
  EXPECT_FALSE(ref()->exists("/kivo_fileName"));
  // The open file outlives its name, but its size can no longer be asked for.
  EXPECT_EQ(fileExceptionError([&] { file->sizeOf(); }), CF::CF_ENOENT);
  // A new file under the old name is not the removed one.
  writeFile(ref(), "/kivo_fileName", octets(3));
  // Looking the size up by name alone would return 3 here.
  EXPECT_EQ(fileExceptionError([&] { file->sizeOf(); }), CF::CF_ENOENT);
  file->close();
}

// Stops at the first property with this id and reports a wrong type separately from a missing id.
// Neither failure is fatal, and both return 0.
CORBA::ULongLong valueOf(const CF::Properties& props, const char* id) {
  for (CORBA::ULong i = 0; i < props.length(); ++i) {
    if (std::string(props[i].id.in()) != id) continue;
    CORBA::ULongLong value = 0;
    EXPECT_TRUE(props[i].value >>= value) << id << " is not an unsigned long long";
    return value;
  }
  ADD_FAILURE() << id << " missing";
  return 0;
}

TEST_F(FilesFileSystem, QueryAnswersSizesAsUnsignedLongLong) {
  CF::Properties props;
  ref()->query(props);
  ASSERT_EQ(props.length(), 2u);
  EXPECT_EQ(valueOf(props, "SIZE"), 64ULL << 20);
  const CORBA::ULongLong before = valueOf(props, "AVAILABLE_SPACE");
  // In a fresh sandbox nothing is used, so the space equals the size: 67108864 octets.
  EXPECT_EQ(before, 64ULL << 20);

  CF::File_var file = ref()->create("/kivo_fileName");
  file->write(octets(32768));
  file->close();
  props.length(1);
  props[0].id = "AVAILABLE_SPACE";
  // A Long on the way in; valueOf then requires that the answer has replaced it with an unsigned
  // long long.
  props[0].value <<= CORBA::Long(0);
  ref()->query(props);
  ASSERT_EQ(props.length(), 1u);
  // Exactly the octets written are taken off, with no rounding or overhead: 67108864 - 32768 =
  // 67076096.
  EXPECT_EQ(valueOf(props, "AVAILABLE_SPACE"), before - 32768);
}

// Writes and copies stop at the capacity, whoever holds the octets: open files that were removed
// keep theirs until closed. A refused write leaves the file and its pointer as they were.
TEST_F(FilesFileSystem, NothingIsStoredPastTheCapacity) {
  constexpr CORBA::ULong kCapacity = 64 * 1024;
  SandboxFileSystem small(scratch.path() + "/small", kCapacity);
  // Asks anew on each call, so every check sees the space as it is at that moment.
  auto available = [&] {
    CF::Properties props;
    small.ref()->query(props);
    return valueOf(props, "AVAILABLE_SPACE");
  };
  // Returns CF_NOTSET when the write succeeds, so success and refusal can be compared in the same
  // way.
  auto writeError = [](CF::File_ptr file, CORBA::ULong count) {
    try {
      file->write(octets(count));
    } catch (const CF::File::IOException& e) {
      EXPECT_STRNE(e.msg.in(), "");
      return e.errorNumber;
    }
    return CF::CF_NOTSET;
  };

  CF::File_var file = small.ref()->create("/kivo_fileName");
  EXPECT_EQ(writeError(file, kCapacity - 4096), CF::CF_NOTSET);
  // 61440 of 65536 octets are used and 4096 are free, so this is one too many. The whole write is
  // refused; the part that would fit is not stored.
  EXPECT_EQ(writeError(file, 4097), CF::CF_ENOSPC);
  EXPECT_EQ(file->filePointer(), kCapacity - 4096);
  EXPECT_EQ(file->sizeOf(), kCapacity - 4096);
  EXPECT_EQ(available(), 4096u);
  EXPECT_EQ(writeError(file, 4096), CF::CF_NOTSET);
  EXPECT_EQ(available(), 0u);
  // Back at the start, the next write replaces octets already counted, so it succeeds with no
  // space left.
  file->setFilePointer(0);
  EXPECT_EQ(writeError(file, 4096), CF::CF_NOTSET) << "an overwrite takes no room";

  EXPECT_EQ(fileExceptionError([&] { small.ref()->copy("/kivo_fileName", "/kivo_copy"); }),
            CF::CF_ENOSPC);
  // The failed copy must not leave an empty or partial target behind.
  EXPECT_FALSE(small.ref()->exists("/kivo_copy"));

  small.ref()->remove("/kivo_fileName");
  EXPECT_EQ(available(), 0u) << "the removed file is open and still holds its octets";
  // Creating works on a full file system because an empty file takes no octets; the first octet
  // written is what fails.
  CF::File_var other = small.ref()->create("/kivo_other");
  EXPECT_EQ(writeError(other, 1), CF::CF_ENOSPC);
  file->close();
  // Closing the removed file gives its octets back, so the other file can then take the entire
  // capacity.
  EXPECT_EQ(available(), kCapacity);
  EXPECT_EQ(writeError(other, kCapacity), CF::CF_NOTSET);
  other->close();
}

TEST_F(FilesFileSystem, QueryOfAnUnknownIdNamesExactlyThatId) {
  CF::Properties props;
  props.length(2);
  // A known id stands beside the unknown one, so an implementation that returned the whole request
  // as invalid would report two.
  props[0].id = "SIZE";
  props[0].value <<= CORBA::Long(0);
  props[1].id = "KIVO_UNKNOWN_PROPERTY";
  props[1].value <<= CORBA::Long(0);
  try {
    ref()->query(props);
    FAIL() << "no UnknownFileSystemProperties";
  } catch (const CF::FileSystem::UnknownFileSystemProperties& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "KIVO_UNKNOWN_PROPERTY");
  }
}

TEST_F(FilesFileSystem, SymbolicLinksInTheSandboxLeadNowhere) {
  // Lies next to the sandbox directory, not inside it, so it can be reached only by following a
  // link.
  const std::string outside = scratch.path() + "/outside";
  std::filesystem::create_directory(outside);
  std::ofstream(outside + "/secret") << "x";
  // Fatal on failure, since the checks below would mean nothing without the links.
  ASSERT_EQ(::symlink(outside.c_str(), fs.host("/link").c_str()), 0);
  ASSERT_EQ(::symlink((outside + "/secret").c_str(), fs.host("/secretLink").c_str()), 0);

  // Links are hidden from exists and list, which answer as if nothing were there. The operations
  // that would use the target raise CF_EACCES.
  EXPECT_FALSE(ref()->exists("/link/secret"));
  EXPECT_FALSE(ref()->exists("/secretLink"));
  EXPECT_TRUE(listNames(ref(), "/*").empty());
  EXPECT_TRUE(listNames(ref(), "/link/*").empty());
  EXPECT_EQ(fileExceptionError([&] { CF::File_var f = ref()->open("/link/secret", false); }),
            CF::CF_EACCES);
  EXPECT_EQ(fileExceptionError([&] { CF::File_var f = ref()->open("/secretLink", false); }),
            CF::CF_EACCES);
  EXPECT_EQ(fileExceptionError([&] { CF::File_var f = ref()->create("/link/new"); }),
            CF::CF_EACCES);
  EXPECT_EQ(fileExceptionError([&] { ref()->remove("/link/secret"); }), CF::CF_EACCES);
  EXPECT_EQ(fileExceptionError([&] { ref()->copy("/secretLink", "/copy"); }), CF::CF_EACCES);
  EXPECT_EQ(fileExceptionError([&] { ref()->mkdir("/link/made"); }), CF::CF_EACCES);
  // Checked on the host itself: an operation could raise the right error and still have touched
  // the outside directory first.
  EXPECT_TRUE(std::filesystem::exists(outside + "/secret"));
  EXPECT_FALSE(std::filesystem::exists(outside + "/new"));
  EXPECT_FALSE(std::filesystem::exists(outside + "/made"));
}

TEST_F(FilesFileSystem, DeactivatingTheFileSystemClosesItsFiles) {
  // Declared outside the block, so it is still there when the file system inside goes away.
  TempDirectory other{"simradio-files"};
  CF::File_var file;
  {
    SandboxFileSystem temporary(other.path() + "/fs");
    // The file is left open on purpose, and its reference outlives the file system that made it.
    file = temporary.ref()->create("/kivo_fileName");
  }
  // The client still holds a valid reference, but the servant behind it went with the file system,
  // so the ORB answers that the object does not exist.
  EXPECT_THROW(file->filePointer(), CORBA::OBJECT_NOT_EXIST);
}

}  // namespace
}  // namespace simradio::test
