// Each file fault, shown both ways: the check holds on the compliant radio and
// fails with the fault switched on.
#include <algorithm>
#include <chrono>
#include <functional>

#include "FilesTestSupport.h"
#include "files/FileErrors.h"
#include "files/FileManager_i.h"

namespace simradio::test {
namespace {

// A small files setup of its own for each check: two file systems of different sizes, both mounted
// on one file manager. Checks reuse names such as "/f" and "/d" because none of them sees
// another's Radio.
struct Radio {
  Radio()
      : fs(scratch.path() + "/one", 1000000),
        fs2(scratch.path() + "/two", 2000000),
        manager(sca::activate(LoopbackOrb::instance().rootPoa(),
                              new FileManager_i(LoopbackOrb::instance().rootPoa()))),
        fm(manager.reference<CF::FileManager>()) {
    // Several checks count on exactly these two mounts: a listing of 2, of 3 after one more mount,
    // or of 1 after an unmount.
    fm->mount("/kivo_mountPoint", fs.ref());
    fm->mount("/kivo_mountPoint2", fs2.ref());
  }
  // The file system behind "/kivo_mountPoint", reached directly, so a check can tell its behaviour
  // apart from the manager's.
  CF::FileSystem_ptr f() { return fs.ref(); }

  // Declared first because fs and fs2 are built on paths below it; members are destroyed in
  // reverse order, so the directory also outlasts both file systems.
  TempDirectory scratch{"simradio-files"};
  SandboxFileSystem fs, fs2;
  sca::ActiveServant<FileManager_i> manager;
  CF::FileManager_var fm;
};

// True only if the call raises Exception and accept, when given, agrees. No exception, or a
// different CORBA exception, gives false; an exception from outside CORBA passes through to the
// caller.
template <class Exception>
bool raises(const std::function<void()>& call,
            const std::function<bool(const Exception&)>& accept = nullptr) {
  try {
    call();
  } catch (const Exception& e) {
    // A null accept means that the type alone is enough.
    return !accept || accept(e);
  } catch (const CORBA::Exception&) {
    // This handler must come after the specific one, since Exception derives from CORBA::Exception
    // and would otherwise be caught here.
    return false;
  }
  return false;
}

// Both the type and the number have to match: an OBJECT_NOT_EXIST or a FileException with another
// number gives false, just as success does.
bool fileError(const std::function<void()>& call, CF::ErrorNumberType number) {
  return raises<CF::FileException>(
      call, [&](const CF::FileException& e) { return e.errorNumber == number; });
}

// Leaves the file open with its pointer back at 0, since writing moved it to the end. A size of 0
// gives an empty file.
CF::File_var created(Radio& r, const char* name, std::size_t size) {
  CF::File_var file = r.f()->create(name);
  file->write(octets(size));
  file->setFilePointer(0);
  return file;
}

// The _var owns the sequence that read() hands out and releases it on return; the result may be
// shorter than length when the file ends first.
std::vector<unsigned char> readSome(CF::File_ptr file, CORBA::ULong length) {
  CF::OctetSequence_var data;
  file->read(data.out(), length);
  return bytes(data.in());
}

// Builds a query with one property per id. The Long 0 is a placeholder of a type that value() does
// not accept, so a property the query leaves untouched is not mistaken for an answer.
CF::Properties ask(std::initializer_list<const char*> ids) {
  CF::Properties props;
  for (const char* id : ids) {
    props.length(props.length() + 1);
    props[props.length() - 1].id = id;
    props[props.length() - 1].value <<= CORBA::Long(0);
  }
  return props;
}

// Returns 0 both when the id is absent and when its value is not an unsigned long long, because
// extraction from an Any fails on another type. A check for non-zero therefore covers the type as
// well.
CORBA::ULongLong value(const CF::Properties& props, const char* id) {
  for (CORBA::ULong i = 0; i < props.length(); ++i) {
    CORBA::ULongLong v = 0;
    if (std::string(props[i].id.in()) == id && (props[i].value >>= v)) return v;
  }
  return 0;
}

// Creates "/ro" with 8 octets, reopens it read-only and expects the write to raise IOException.
// Passing nullptr accepts any such exception; the errno and message checks pass a condition of
// their own.
bool refusesReadOnlyWrite(Radio& r,
                          const std::function<bool(const CF::File::IOException&)>& accept) {
  writeFile(r.f(), "/ro", octets(8));
  CF::File_var file = r.f()->open("/ro", true);
  return raises<CF::File::IOException>([&] { file->write(octets(2)); }, accept);
}

// Takes a FileSystem reference, which a FileManager also is, so the same check runs against both.
// The exception has to list exactly the one unknown id.
bool unknownIdNamed(CF::FileSystem_ptr fs) {
  CF::Properties props = ask({"KIVO_UNKNOWN_PROPERTY"});
  return raises<CF::FileSystem::UnknownFileSystemProperties>(
      [&] { fs->query(props); },
      [](const auto& e) {
        return e.invalidProperties.length() == 1 &&
               std::string(e.invalidProperties[0].id.in()) == "KIVO_UNKNOWN_PROPERTY";
      });
}

struct FaultCase {
  const char* fault;
  // Returns true when the radio behaves as it should. It may also let a CORBA exception escape,
  // which the test counts as non-compliant while the fault is on.
  std::function<bool(Radio&)> compliant;
};

// One row per fault, each with a check narrow enough to pass without the fault and fail with it.
// Several faults break the same behaviour in different ways and so share the wording of their
// check.
const FaultCase kCases[] = {
    // File
    {fault::kFileNameBasename,
     [](Radio& r) {
       return std::string(CORBA::String_var(created(r, "/f", 0)->fileName()).in()) == "/f";
     }},
    {fault::kPointerNonZeroOnOpen,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       return CF::File_var(r.f()->open("/f", true))->filePointer() == 0;
     }},
    {fault::kPointerNoAdvance,
     [](Radio& r) {
       auto f = created(r, "/f", 4);
       // Reading 3 of 4 octets leaves the pointer at 3, a value that differs from both the start
       // and the end of the file.
       readSome(f, 3);
       return f->filePointer() == 3;
     }},
    {fault::kWriteAppends,
     [](Radio& r) {
       auto f = created(r, "/f", 4);
       // The pointer is at 0, so 2 octets overwrite the first two and the size stays 4; appended,
       // they would make it 6.
       f->write(octets(2));
       return f->sizeOf() == 4;
     }},
    {fault::kWriteReadOnlyAllowed, [](Radio& r) { return refusesReadOnlyWrite(r, nullptr); }},
    {fault::kIoErrnoNotSet,
     [](Radio& r) {
       return refusesReadOnlyWrite(r, [](auto& e) { return e.errorNumber == CF::CF_EBADF; });
     }},
    {fault::kIoEmptyMsg,
     [](Radio& r) { return refusesReadOnlyWrite(r, [](auto& e) { return *e.msg.in() != '\0'; }); }},
    {fault::kPointerMovesOnFailedWrite,
     [](Radio& r) {
       writeFile(r.f(), "/ro", octets(8));
       CF::File_var file = r.f()->open("/ro", true);
       // The result is dropped on purpose: raises() is used only to swallow the expected
       // IOException, and what counts is the pointer afterwards.
       raises<CF::File::IOException>([&] { file->write(octets(2)); });
       return file->filePointer() == 0;
     }},
    {fault::kReadIgnoresPointer,
     [](Radio& r) {
       auto f = created(r, "/f", 10);
       f->setFilePointer(5);
       // The test octets count up from 0, so the octet at position 5 has the value 5; a read that
       // starts at the beginning would return 0.
       return readSome(f, 1) == std::vector<unsigned char>{5};
     }},
    {fault::kReadShort, [](Radio& r) { return readSome(created(r, "/f", 10), 4).size() == 4; }},
    {fault::kEofNonEmpty,
     [](Radio& r) {
       auto f = created(r, "/f", 2);
       // Position 2 in a file of 2 octets is the end and still a valid pointer; reading there
       // gives an empty sequence, not an exception.
       f->setFilePointer(2);
       return readSome(f, 4).empty();
     }},
    {fault::kShortReadPointerByLength,
     [](Radio& r) {
       auto f = created(r, "/f", 4);
       readSome(f, 10);
       // Ten octets are asked for and four exist, so the pointer must move by what was read, to 4
       // and not to 10.
       return f->filePointer() == 4;
     }},
    {fault::kSeekPastEndAllowed,
     [](Radio& r) {
       auto f = created(r, "/f", 2);
       // One past the end: with 2 octets, 2 is the last pointer allowed and 3 is refused.
       return raises<CF::File::InvalidFilePointer>([&] { f->setFilePointer(3); });
     }},
    {fault::kSizeOfAfterRemoveWorks,
     [](Radio& r) {
       auto f = created(r, "/f", 2);
       r.f()->remove("/f");
       // The File object must outlive its file and answer with ENOENT. An OBJECT_NOT_EXIST would
       // come from the object being gone, and fileError() turns that into false.
       return fileError([&] { f->sizeOf(); }, CF::CF_ENOENT);
     }},
    {fault::kSizeOfAfterRemoveObjectNotExist,
     [](Radio& r) {
       auto f = created(r, "/f", 2);
       r.f()->remove("/f");
       return fileError([&] { f->sizeOf(); }, CF::CF_ENOENT);
     }},
    {fault::kClosedFileStillUsable,
     [](Radio& r) {
       auto f = created(r, "/f", 2);
       f->close();
       // After close() the object itself is gone, so this is the CORBA system exception and not a
       // FileException.
       return raises<CORBA::OBJECT_NOT_EXIST>([&] { f->filePointer(); });
     }},
    // FileSystem names
    {fault::kRemoveOpenFileRefused,
     [](Radio& r) {
       auto f = created(r, "/f", 2);
       // The file is still open through f here, which must not stop the removal.
       r.f()->remove("/f");
       return !r.f()->exists("/f");
     }},
    {fault::kAcceptChar,
     [](Radio& r) { return raises<CF::InvalidFileName>([&] { r.f()->mkdir("/a b"); }); }},
    {fault::kAcceptNonAbsolute,
     [](Radio& r) {
       return raises<CF::InvalidFileName>([&] { r.f()->mkdir("./dot/kivo_testDirectory"); });
     }},
    {fault::kRejectValidChar,
     [](Radio& r) {
       r.f()->mkdir("/a-b");
       // Reached only if the name was accepted; a refusal leaves the check as an exception, which
       // the test handles.
       return true;
     }},
    {fault::kNameLimit39,
     [](Radio& r) {
       // The name after the slash has exactly 40 characters, the longest that must be accepted.
       created(r, "/kivo_fileName_testing_40_characters_reqt", 0);
       return true;
     }},
    {fault::kPathLimit423,
     [](Radio& r) {
       // Each step adds 40 characters, a slash and a name of 39, so no single name is too long.
       // After 26 steps the path has 1040 characters.
       std::string path;
       while (path.size() < 1024) path += "/subdir890123456789012345678901234567890";
       // Cut to exactly 1024 characters, the longest path that must be accepted; the last name
       // shrinks to 23 characters.
       r.f()->mkdir(path.substr(0, 1024).c_str());
       return true;
     }},
    {fault::kInvalidNameErrnoNotSet,
     [](Radio& r) {
       return raises<CF::InvalidFileName>([&] { r.f()->mkdir("/a;b"); },
                                          [](auto& e) { return e.errorNumber == CF::CF_EINVAL; });
     }},
    // FileSystem operations
    {fault::kCreateExistingAllowed,
     [](Radio& r) {
       created(r, "/f", 1);
       // The File_var takes ownership of the reference, so nothing leaks if the create wrongly
       // succeeds.
       return fileError([&] { CF::File_var f = r.f()->create("/f"); }, CF::CF_EEXIST);
     }},
    {fault::kCreateReturnsNil,
     [](Radio& r) { return !CORBA::is_nil(CF::File_var(r.f()->create("/f"))); }},
    {fault::kOpenMissingCreates,
     [](Radio& r) {
       return fileError([&] { CF::File_var f = r.f()->open("/d/missing", true); }, CF::CF_ENOENT);
     }},
    {fault::kOpenReturnsNil,
     [](Radio& r) {
       created(r, "/f", 1);
       return !CORBA::is_nil(CF::File_var(r.f()->open("/f", false)));
     }},
    {fault::kExistsAlwaysTrue, [](Radio& r) { return !r.f()->exists("/missing"); }},
    {fault::kExistsAlwaysFalse,
     [](Radio& r) {
       r.f()->mkdir("/d");
       return r.f()->exists("/d");
     }},
    {fault::kMkdirNoParents,
     [](Radio& r) { return !raises<CF::FileException>([&] { r.f()->mkdir("/a/b/c"); }); }},
    {fault::kMkdirExistingAllowed,
     [](Radio& r) {
       r.f()->mkdir("/d");
       return fileError([&] { r.f()->mkdir("/d"); }, CF::CF_EEXIST);
     }},
    {fault::kRmdirNonEmptyAllowed,
     [](Radio& r) {
       // One call makes both directories, because mkdir creates missing parents; "/d" is then not
       // empty.
       r.f()->mkdir("/d/e");
       return fileError([&] { r.f()->rmdir("/d"); }, CF::CF_ENOTEMPTY);
     }},
    {fault::kRmdirMissingSucceeds,
     [](Radio& r) { return fileError([&] { r.f()->rmdir("/d"); }, CF::CF_ENOENT); }},
    {fault::kCopyTruncates,
     [](Radio& r) {
       writeFile(r.f(), "/a", octets(10));
       r.f()->copy("/a", "/b");
       return readFile(r.f(), "/b").size() == 10;
     }},
    {fault::kCopyOverSelfAllowed,
     [](Radio& r) {
       writeFile(r.f(), "/a", octets(1));
       return raises<CF::InvalidFileName>([&] { r.f()->copy("/a", "/a"); });
     }},
    {fault::kCopyMissingSourceOk,
     [](Radio& r) { return fileError([&] { r.f()->copy("/a", "/b"); }, CF::CF_ENOENT); }},
    {fault::kCopyNoOverwrite,
     [](Radio& r) {
       writeFile(r.f(), "/a", octets(3));
       // The old content of "/b" differs in length from "/a", so a copy that leaves it in place
       // cannot pass the comparison below.
       writeFile(r.f(), "/b", octets(1, 9));
       return !raises<CF::FileException>([&] { r.f()->copy("/a", "/b"); }) &&
              readFile(r.f(), "/b") == bytes(octets(3));
     }},
    {fault::kListNoMatchRaises,
     [](Radio& r) {
       CF::FileSystem::FileInformationSequence_var l;
       // A name that matches nothing must give an empty list. The && also keeps l from being read
       // when list() raised and left it unset.
       return !raises<CF::FileException>([&] { l = r.f()->list("/non_existent_file"); }) &&
              l->length() == 0;
     }},
    // FileSystem query
    {fault::kSizeZero,
     [](Radio& r) {
       CF::Properties p = ask({"SIZE"});
       r.f()->query(p);
       return value(p, "SIZE") != 0;
     }},
    {fault::kAvailZero,
     [](Radio& r) {
       CF::Properties p = ask({"AVAILABLE_SPACE"});
       r.f()->query(p);
       return value(p, "AVAILABLE_SPACE") != 0;
     }},
    {fault::kAvailableSpaceStatic,
     [](Radio& r) {
       // The copy is deep, so the second query starts from its own placeholder and not from the
       // first answer.
       CF::Properties before = ask({"AVAILABLE_SPACE"}), after = before;
       r.f()->query(before);
       writeFile(r.f(), "/f", octets(32768));
       r.f()->query(after);
       // Strictly less: 32768 octets were written between the two queries, so an unchanged figure
       // fails.
       return value(after, "AVAILABLE_SPACE") < value(before, "AVAILABLE_SPACE");
     }},
    {fault::kUnknownPropertyIgnored, [](Radio& r) { return unknownIdNamed(r.f()); }},
    {fault::kWrongInvalidProps,
     [](Radio& r) { return unknownIdNamed(r.f()) && unknownIdNamed(r.fm.in()); }},
    {fault::kValueNotULongLong,
     [](Radio& r) {
       CF::Properties p = ask({"SIZE"}), q = p;
       r.f()->query(p);
       r.fm->query(q);
       // value() gives 0 for any type other than unsigned long long, so non-zero here proves the
       // type of both answers, from the file system and from the manager.
       return value(p, "SIZE") != 0 && value(q, "SIZE") != 0;
     }},
    // FileManager mounts
    {fault::kNilFsAccepted,
     [](Radio& r) {
       // The mount name is valid and not yet taken, which leaves the nil reference as the only
       // reason to refuse.
       return raises<CF::FileManager::InvalidFileSystem>(
           [&] { r.fm->mount("/kivo_mountPoint3", CF::FileSystem::_nil()); });
     }},
    {fault::kDuplicateMountAllowed,
     [](Radio& r) {
       // The name is taken but the file system is the other one, so it is the name alone that
       // makes the mount a duplicate.
       return raises<CF::FileManager::MountPointAlreadyExists>(
           [&] { r.fm->mount("/kivo_mountPoint", r.fs2.ref()); });
     }},
    {fault::kMountInvalidNameAccepted,
     [](Radio& r) {
       return raises<CF::InvalidFileName>([&] { r.fm->mount("/kivo_mountPoint_!", r.fs2.ref()); });
     }},
    {fault::kMountErrnoNotSet,
     [](Radio& r) {
       // Only the leading slash is missing here, and the refusal must also carry EINVAL.
       return raises<CF::InvalidFileName>([&] { r.fm->mount("kivo_mountPoint", r.fs2.ref()); },
                                          [](auto& e) { return e.errorNumber == CF::CF_EINVAL; });
     }},
    {fault::kUnmountUnknownSilently,
     [](Radio& r) {
       return raises<CF::FileManager::NonExistentMount>(
           [&] { r.fm->unmount("/kivo_nonexistantMountPoint"); });
     }},
    {fault::kUnmountNoop,
     [](Radio& r) {
       r.fm->unmount("/kivo_mountPoint2");
       return CF::FileManager::MountSequence_var(r.fm->getMounts())->length() == 1;
     }},
    // FileManager routing and what it passes back
    {fault::kForwardWithMountName,
     [](Radio& r) {
       r.fm->mkdir("/kivo_mountPoint/d");
       // The manager must strip its mount point before passing the name on: "/kivo_mountPoint/d"
       // becomes "/d" on the file system.
       return r.f()->exists("/d");
     }},
    {fault::kPrefixWithoutBoundary,
     [](Radio& r) {
       // No mount point owns it: "/kivo_mountPoint" is a prefix, but not up to a '/'.
       return fileError([&] { r.fm->mkdir("/kivo_mountPoint3/d"); }, CF::CF_ENOENT);
     }},
    {fault::kShortestPrefix,
     [](Radio& r) {
       // Both "/kivo_mountPoint" and "/kivo_mountPoint/nested" now match the path below, and the
       // longer one must win, so "/d" has to appear on fs2.
       r.fm->mount("/kivo_mountPoint/nested", r.fs2.ref());
       r.fm->mkdir("/kivo_mountPoint/nested/d");
       return r.fs2.ref()->exists("/d");
     }},
    {fault::kSwallowFsException,
     [](Radio& r) {
       r.f()->mkdir("/d");
       // The directory already exists on the file system, so its EEXIST has to come back through
       // the manager unchanged. The check fails alike on no exception, another type or another
       // number, which is why the next two faults use it too.
       return fileError([&] { r.fm->mkdir("/kivo_mountPoint/d"); }, CF::CF_EEXIST);
     }},
    {fault::kMapToOtherException,
     [](Radio& r) {
       r.f()->mkdir("/d");
       return fileError([&] { r.fm->mkdir("/kivo_mountPoint/d"); }, CF::CF_EEXIST);
     }},
    {fault::kErrnoNotForwarded,
     [](Radio& r) {
       r.f()->mkdir("/d");
       return fileError([&] { r.fm->mkdir("/kivo_mountPoint/d"); }, CF::CF_EEXIST);
     }},
    {fault::kMixedNameHandling,
     [](Radio& r) {
       return raises<CF::InvalidFileName>([&] { r.fm->mkdir("/kivo_mountPoint/a;b"); },
                                          [](auto& e) {
                                            // The message must mention the FileManager, which ties
                                            // the refusal to the manager and not only to the file
                                            // system behind it.
                                            return std::string(e.msg.in()).find("FileManager") !=
                                                   std::string::npos;
                                          });
     }},
    {fault::kDropInvalidName,
     [](Radio& r) { return raises<CF::InvalidFileName>([&] { r.fm->mkdir("kivo_fileName"); }); }},
    {fault::kRootListEmpty,
     [](Radio& r) {
       // The root of the manager holds nothing but its mount points, and the Radio has two.
       return CF::FileSystem::FileInformationSequence_var(r.fm->list("/*"))->length() == 2;
     }},
    // FileManager query
    {fault::kSizeNotSummed,
     [](Radio& r) {
       CF::Properties p = ask({"SIZE"});
       r.fm->query(p);
       // The sizes of both mounted file systems added up: 1000000 + 2000000.
       return value(p, "SIZE") == 3000000;
     }},
    {fault::kAvailOffOver1MiB,
     [](Radio& r) {
       CF::Properties p = ask({"AVAILABLE_SPACE"});
       r.fm->query(p);
       // Nothing has been written yet, so the free space equals the full sizes, 3000000 in all,
       // which is well over 1 MiB (1048576).
       return value(p, "AVAILABLE_SPACE") == 3000000;
     }},
    {fault::kWrongCount,
     [](Radio& r) {
       CF::Properties p = ask({"SIZE"});
       r.fm->query(p);
       // The query must fill in the entry it was given without adding one for each mounted file
       // system.
       return p.length() == 1;
     }},
    {fault::kUnknownNotRaised, [](Radio& r) { return unknownIdNamed(r.fm.in()); }},
    // What the FileSystem tests need beyond the rows above
    {fault::kFileErrnoNotSet,
     [](Radio& r) { return fileError([&] { r.f()->rmdir("/d"); }, CF::CF_ENOENT); }},
    {fault::kPathLimitUnenforced,
     [](Radio& r) {
       // With the slash this is 1025 characters, one more than the longest path accepted above.
       const std::string path = "/" + std::string(1024, 'a');
       return raises<CF::InvalidFileName>([&] { r.f()->mkdir(path.c_str()); });
     }},
    {fault::kDotsLimitedToOne,
     [](Radio& r) {
       created(r, "/kivo_fileName.1.2.3", 0);
       return true;
     }},
    {fault::kQueryOneAtATime,
     [](Radio& r) {
       CF::Properties p = ask({"SIZE", "AVAILABLE_SPACE"});
       r.f()->query(p);
       // Two properties in one query must both come back; only their number is checked, not their
       // values.
       return p.length() == 2;
     }},
    {fault::kOpenReadOnlyRefused,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       return CF::File_var(r.f()->open("/f", true))->sizeOf() == 4;
     }},
    {fault::kFilesStopAnswering,
     [](Radio& r) { return fileError([&] { r.f()->rmdir("/d"); }, CF::CF_ENOENT); }},
    {fault::kLeftoverOfAbortedRun, [](Radio& r) { return !r.f()->exists("/kivo_testDirectory"); }},
    {fault::kOtherWriterFreesSpaceBriefly,
     [](Radio& r) {
       std::vector<CORBA::ULongLong> answers;
       for (int i = 0; i < 4; ++i) {
         CF::Properties p = ask({"AVAILABLE_SPACE"});
         r.f()->query(p);
         answers.push_back(value(p, "AVAILABLE_SPACE"));
       }
       // Nothing writes between the four queries, so all four answers must equal the first; a
       // single deviating one lowers the count to 3 or less.
       return std::count(answers.begin(), answers.end(), answers[0]) == 4;
     }},
    {fault::kCopyOntoExistingKept,
     [](Radio& r) {
       writeFile(r.f(), "/a", octets(4));
       writeFile(r.f(), "/b", octets(8));
       r.f()->copy("/a", "/b");
       // The source is shorter than the target it replaces, so the result must be 4 octets:
       // neither the old 8 nor the new content followed by the old tail.
       return CF::File_var(r.f()->open("/b", true))->sizeOf() == 4;
     }},
    {fault::kFilesStopAnsweringAtWrite,
     [](Radio& r) {
       FileErrors::answerAgain();  // an earlier case's silence is not this one's
       writeFile(r.f(), "/f", octets(4));
       return r.f()->exists("/f");
     }},
    {fault::kFilesStopAnsweringAtRmdir,
     [](Radio& r) {
       // Silence set off by an earlier case would outlast that case's Radio, so it is cleared
       // before the first call.
       FileErrors::answerAgain();
       r.f()->mkdir("/d");
       r.f()->rmdir("/d");
       return !r.f()->exists("/d");
     }},
    {fault::kRemoveKeepsFortyCharacterName,
     [](Radio& r) {
       const std::string name = "/" + std::string(40, 'a');
       // Closed before the removal, so that an open file plays no part in the result.
       CF::File_var(r.f()->create(name.c_str()))->close();
       r.f()->remove(name.c_str());
       return !r.f()->exists(name.c_str());
     }},
    {fault::kAcceptNonAbsoluteExceptExists,
     [](Radio& r) {
       // Both operations must refuse the relative name; with && a single one that accepts it is
       // enough to fail the check.
       return raises<CF::InvalidFileName>([&] { r.f()->mkdir("relative"); }) &&
              raises<CF::InvalidFileName>([&] { r.f()->exists("relative"); });
     }},
    {fault::kRemoveKeepsTestFile,
     [](Radio& r) {
       r.f()->mkdir("/kivo_testDirectory");
       CF::File_var(r.f()->create("/kivo_testDirectory/f"))->close();
       r.f()->remove("/kivo_testDirectory/f");
       return !r.f()->exists("/kivo_testDirectory/f");
     }},
    {fault::kSizeOfOneOctetMore, [](Radio& r) { return created(r, "/f", 4)->sizeOf() == 4; }},
    {fault::kSizeOfAfterRemoveNotImplemented,
     [](Radio& r) {
       auto f = created(r, "/f", 4);
       r.f()->remove("/f");
       return fileError([&] { f->sizeOf(); }, CF::CF_ENOENT);
     }},
    {fault::kRemoveShownLate,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       r.f()->remove("/f");
       return !r.f()->exists("/f");
     }},
    {fault::kOtherClientMountBriefly,
     [](Radio& r) { return CF::FileManager::MountSequence_var(r.fm->getMounts())->length() == 2; }},
    {fault::kManagerTakesNonAbsolute,
     [](Radio& r) {
       return raises<CF::InvalidFileName>([&] { CF::File_var(r.fm->create("kivo_fileName")); });
     }},
    {fault::kFileErrorNumberOutOfRange,
     [](Radio& r) { return fileError([&] { r.fm->rmdir("/kivo_mountPoint/d"); }, CF::CF_ENOENT); }},
    {fault::kClosedFileReadsTransient,
     [](Radio& r) {
       auto f = created(r, "/f", 4);
       f->close();
       return raises<CORBA::OBJECT_NOT_EXIST>([&] { readSome(f, 1); });
     }},
    {fault::kReadOneOctetMore,
     [](Radio& r) { return readSome(created(r, "/f", 4), 2).size() == 2; }},
    {fault::kClosedFileAnswersFilePointer,
     [](Radio& r) {
       auto f = created(r, "/f", 4);
       f->close();
       return raises<CORBA::OBJECT_NOT_EXIST>([&] { f->filePointer(); });
     }},
    {fault::kExistsMissingBadParam, [](Radio& r) { return !r.f()->exists("/missing"); }},
    {fault::kRmdirShownLate,
     [](Radio& r) {
       r.f()->mkdir("/d");
       r.f()->rmdir("/d");
       return !r.f()->exists("/d");
     }},
    {fault::kQueryAnswersFirstOnly,
     [](Radio& r) {
       CF::Properties p = ask({"SIZE", "AVAILABLE_SPACE"});
       r.f()->query(p);
       return p.length() == 2;
     }},
    {fault::kCopyAnswersLate,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       // The steady clock cannot be set back or forward, so a change of the system time does not
       // disturb the measurement.
       const auto asked = std::chrono::steady_clock::now();
       r.f()->copy("/f", "/g");
       return std::chrono::steady_clock::now() - asked < std::chrono::seconds(2);
     }},
    {fault::kOtherClientUnmountsAtStep,
     [](Radio& r) {
       const auto listed = [&] { return CF::FileManager::MountSequence_var(r.fm->getMounts())->length(); };
       // The list is read twice, left to right, because the first answer may still be right when
       // the mounts change between the two.
       return listed() == 2 && listed() == 2;
     }},
    {fault::kOtherClientMountFlickers,
     [](Radio& r) {
       // A file system may be mounted under a second name, which brings the listing from 2 to 3.
       r.fm->mount("/data", r.f());
       const auto listed = [&] { return CF::FileManager::MountSequence_var(r.fm->getMounts())->length(); };
       return listed() == 3 && listed() == 3;
     }},
    {fault::kRemoveShownAfterDelay,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       r.f()->remove("/f");
       return !r.f()->exists("/f");
     }},
    {fault::kWriteDropsLastOctet,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       return readFile(r.f(), "/f") == bytes(octets(4));
     }},
    {fault::kManagerDropsLatestMountOnceListed,
     [](Radio& r) {
       r.fm->mount("/kivo_mountPoint3", r.f());
       const auto listed = [&] { return CF::FileManager::MountSequence_var(r.fm->getMounts())->length(); };
       // The first listing must show the new mount and the second must still show it, since a
       // mount can be lost once it has been listed.
       return listed() == 3 && listed() == 3;
     }},
    {fault::kOtherClientUnmountsLatestMountOnceListed,
     [](Radio& r) {
       r.fm->mount("/kivo_mountPoint3", r.f());
       const auto listed = [&] { return CF::FileManager::MountSequence_var(r.fm->getMounts())->length(); };
       return listed() == 3 && listed() == 3;
     }},
    {fault::kManagerListsFilesAsDirectories,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       CF::FileSystem::FileInformationSequence_var listed = r.fm->list("/kivo_mountPoint/f");
       // The length is tested first so that the element is touched only if it exists.
       return listed->length() == 1 && listed[0].kind == CF::FileSystem::PLAIN;
     }},
    {fault::kManagerListsMountPointsAsDirectories,
     [](Radio& r) {
       CF::FileSystem::FileInformationSequence_var listed = r.fm->list("/*");
       // Both entries must be reported as file systems, not as plain files or directories, since
       // they are mount points.
       return listed->length() == 2 && listed[0].kind == CF::FileSystem::FILE_SYSTEM &&
              listed[1].kind == CF::FileSystem::FILE_SYSTEM;
     }},
    {fault::kManagerRootListOmitsData,
     [](Radio& r) {
       r.fm->mount("/data", r.f());
       CF::FileSystem::FileInformationSequence_var listed = r.fm->list("/*");
       return listed->length() == 3;
     }},
    {fault::kNonAbsoluteTakenWhenMaking,
     [](Radio& r) {
       // Only names that would make something are tried here, a file and a directory, and both
       // must be refused.
       return raises<CF::InvalidFileName>([&] { CF::File_var(r.f()->create("relative")); }) &&
              raises<CF::InvalidFileName>([&] { r.f()->mkdir("relative"); });
     }},
    {fault::kOtherWriterFillsAndEmpties,
     [](Radio& r) {
       CF::Properties first = ask({"AVAILABLE_SPACE"});
       CF::Properties second = ask({"AVAILABLE_SPACE"});
       r.f()->query(first);
       r.f()->query(second);
       // No write comes between the two queries, so the figures must be equal, whichever way they
       // might otherwise drift.
       return value(first, "AVAILABLE_SPACE") == value(second, "AVAILABLE_SPACE");
     }},
    {fault::kExistsFalseForEmptyDirectories,
     [](Radio& r) {
       r.f()->mkdir("/d");
       return r.f()->exists("/d");
     }},
    {fault::kWriteChangesLastOctet,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       // The whole content is compared, so a changed octet is noticed even though the length is
       // still 4.
       return readFile(r.f(), "/f") == bytes(octets(4));
     }},
    {fault::kExistsTrueForRemovedFiles,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       r.f()->remove("/f");
       return !r.f()->exists("/f");
     }},
    {fault::kSizeOfOneOctetLess, [](Radio& r) { return created(r, "/f", 4)->sizeOf() == 4; }},
    {fault::kMkdirNotCarriedOut,
     [](Radio& r) {
       r.f()->mkdir("/d");
       return r.f()->exists("/d");
     }},
    {fault::kPointerFirstReadOneMore,
     [](Radio& r) {
       CF::File_var file = r.f()->create("/f");
       // This is the first time the pointer of the new file is asked for, with no read or write
       // before it, so it must be 0.
       return file->filePointer() == 0;
     }},
    {fault::kReadChangesLastOctet,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       return readFile(r.f(), "/f") == bytes(octets(4));
     }},
    {fault::kReadChangesFileFirstOctet,
     [](Radio& r) {
       writeFile(r.f(), "/f", octets(4));
       return readFile(r.f(), "/f") == bytes(octets(4));
     }},
    {fault::kExistsTrueForRemovedDirectories,
     [](Radio& r) {
       r.f()->mkdir("/d");
       r.f()->rmdir("/d");
       return !r.f()->exists("/d");
     }},
    {fault::kEmptyDirectoriesHidden,
     [](Radio& r) {
       r.f()->mkdir("/d");
       CF::FileSystem::FileInformationSequence_var listed = r.f()->list("/d");
       // Fails only when both calls hide the empty directory; one that still shows it is enough to
       // pass.
       return r.f()->exists("/d") || listed->length() == 1;
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase; without it a failing parameter would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.fault; }

class FilesFaults : public ::testing::TestWithParam<FaultCase> {};

// Runs the same check twice, on a radio without the fault and on one with it, so a check that is
// always true or always false is caught.
TEST_P(FilesFaults, BreaksItsBehaviourAndOnlyWhenOn) {
  const FaultCase& c = GetParam();
  // A row whose fault is not in the table could never be switched on, so the test stops before
  // drawing conclusions from it.
  ASSERT_TRUE(Faults::isKnown(c.fault)) << c.fault << " is not in the fault table";
  {
    // The block ends this Radio before the next one is built, so the second run starts without the
    // files and mounts of the first.
    Radio radio;
    EXPECT_TRUE(c.compliant(radio)) << "the compliant radio fails the check of " << c.fault;
  }
  // Built before the fault is switched on, so the two mounts in its constructor are made by a
  // compliant manager. The scope, declared after it, ends first, before the radio is taken down.
  Radio radio;
  FaultScope scope(c.fault);
  bool compliant = true;
  try {
    compliant = c.compliant(radio);
  } catch (const CORBA::Exception&) {
    // Needed because many checks call the radio outside raises(), and a fault may show there as an
    // exception rather than as a false result.
    compliant = false;  // the fault made the check's own set-up fail
  }
  EXPECT_FALSE(compliant) << c.fault << " changes nothing the check sees";
}

INSTANTIATE_TEST_SUITE_P(Each, FilesFaults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // GoogleTest wants these names unique and made of letters, digits and
                           // underscores, so a fault can have only one row in kCases.
                           return std::string(info.param.fault);
                         });

}  // namespace
}  // namespace simradio::test
