// FileManagerInterface against a scripted FileManager in Core's root POA: getMounts, mount and
// unmount with each declared exception, its lines and copied-out data, and the ladder; the answers
// without a FileManager; the initialisations, the one through the DomainManager included; and the
// mount look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/tests/ScriptedDomainManager.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/tests/ScriptedFileManager.h"
#include "wrappers/FileSystemStatusTable.h"
#include "ServantLifetime.h"
#include "Utils/NamingPathHelper.h"

namespace {

using wrappertest::Outcome;
using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = FileManagerStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;
using Verdict = MessageCapture::Verdict;

// One row for each FileManager call: the call bound to fixed arguments, and the exceptions that
// belong to that call alone. EveryOperationMapsEveryOutcome joins declared to the system outcomes
// shared by the operations, so getMounts, with an empty list, is still run through those.
struct Operation {
  const char* name;
  // The error number and the message are passed to each call, though only mount hands them on. The
  // others leave them as they came, which is what their expected outcomes rest on.
  std::function<uint32_t(FileManagerInterface&, CF::ErrorNumberType&, std::string&,
                         CResultsString&)>
      call;
  bool clearsOuts;  // mount sets its out-parameters on every answer of the FileManager
  // An outcome holds its name, what to raise, the expected code, the expected lines, and the error
  // number and message expected afterwards.
  std::vector<Outcome> declared;
};

// The expected error number and message depend on the operation. mount sets them itself, so a
// plain MountPointAlreadyExists expects CF_NOTSET and "", and InvalidFileName expects the
// CF_EINVAL and text it carried. unmount has no such out-parameters, so its row expects the
// CF_EPERM and "stale" the loop started with.
const Operation kOperations[] = {
    {"getMounts",
     [](auto& fm, auto&, auto&, auto& r) {
       // The _var owns the sequence handed out through out() and frees it when the lambda returns;
       // only the code goes back to the loop.
       CF::FileManager::MountSequence_var mounts;
       return fm.getMounts(mounts.out(), r);
     },
     false,
     {}},
    {"mount",
     [](auto& fm, auto& n, auto& m, auto& r) {
       // The FileManager is mounted as its own file system, since a FileManager is also a
       // FileSystem and no second servant is needed. The temporary _var takes over the reference
       // getFileManager returns and releases it once the call is done.
       return fm.mount(CF::FileSystem_var(fm.getFileManager()), "/mnt", n, m, r);
     },
     true,
     {{"MountPointAlreadyExists",
       raising(CF::FileManager::MountPointAlreadyExists()),
       Codes::kMountPointAlreadyExists,
       {"FileManager mount threw MountPointAlreadyExists exception, id = "
        "IDL:CF/FileManager/MountPointAlreadyExists:1.0"},
       CF::CF_NOTSET,
       ""},
      {"InvalidFileSystem",
       raising(CF::FileManager::InvalidFileSystem()),
       Codes::kMountInvalidFileSystem,
       {"FileManager mount threw InvalidFileSystem exception, id = "
        "IDL:CF/FileManager/InvalidFileSystem:1.0"},
       CF::CF_NOTSET,
       ""},
      {"InvalidFileName",
       raising(CF::InvalidFileName(CF::CF_EINVAL, "bad mount point")),
       Codes::kMountInvalidFileName,
       {"FileManager mount threw InvalidFileName exception, id = IDL:CF/InvalidFileName:1.0"},
       CF::CF_EINVAL,
       "bad mount point"}}},
    {"unmount",
     [](auto& fm, auto&, auto&, auto& r) { return fm.unmount("/mnt", r); },
     false,
     {{"NonExistentMount",
       raising(CF::FileManager::NonExistentMount()),
       Codes::kNonExistentMount,
       {"FileManager unmount NonExistentMount exception, id = "
        "IDL:CF/FileManager/NonExistentMount:1.0"},
       CF::CF_EPERM,
       "stale"}}},
};

// For checks where other verdicts may stand beside the wanted one. Where nothing else may be
// passed, the tests compare the whole vector instead.
bool holds(const std::vector<Verdict>& verdicts, const Verdict& verdict) {
  return std::find(verdicts.begin(), verdicts.end(), verdict) != verdicts.end();
}

// Turns a path into the name the naming service takes. "Domain/DomainManager" lies inside the
// context bound as "Domain", so that context has to be bound first.
CosNaming::Name nameOf(const std::string& path) {
  CosNaming::Name name;
  NamingPathHelper(path).getName(name);
  return name;
}

// Gives each test a wrapper already initialised with a scripted servant. Tests arm servant->script
// to make the next call raise, call the wrapper, then compare its code with what capture took. The
// member order matters: the servant is activated in orb's root POA, so orb is built before it and
// destroyed after it, and the wrapper goes before the servant it refers to.
class FileManagerInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, and the ORB's own text says why.
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(fileManager.initializeInterface(reference(), results), 0u);
    // Drops the lines of the initialisation above, so that tests can compare complete line lists
    // from their first call on.
    capture.clear();
  }

  // Each call gives a new _var that releases its reference by itself. Tests that mount the servant
  // ask for it as a CF::FileSystem instead.
  CF::FileManager_var reference() { return servant.reference<CF::FileManager>(); }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedFileManager> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileManager);
  FileManagerInterface fileManager;
  MessageCapture capture;
};

// Runs each operation through the system outcomes and then its declared ones, all on the same
// servant and wrapper. For mount that means three exceptions of its own after the shared ones, for
// unmount one, for getMounts none.
TEST_F(FileManagerInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : kOperations) {
    // The out-parameters start as CFEPERM and "stale"; this family has no rows of its own for
    // OBJECT_NOT_EXIST or TRANSIENT.
    std::vector<Outcome> outcomes = operation.clearsOuts
                                        ? wrappertest::systemOutcomes(0, 0, CF::CF_NOTSET, "")
                                        : wrappertest::systemOutcomes(0, 0, CF::CF_EPERM, "stale");
    outcomes.insert(outcomes.end(), operation.declared.begin(), operation.declared.end());
    for (const Outcome& outcome : outcomes) {
      // Names the operation and the outcome in a failure message, as the same checks run for every
      // pair.
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // Arms the next servant call only. The outcome without an exception arms nothing and takes
      // the normal answer.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // Set again for each outcome, so that a value left by the previous one cannot pass for an
      // answer of this one.
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "stale";
      CResultsString results;
      const uint32_t code = operation.call(fileManager, errorNumber, message, results);
      // take also empties the capture, so each outcome is judged by its own lines alone.
      const auto lines = capture.take().lines;
      wrappertest::expectOutcome(outcome, code, errorNumber, message, lines);
      // Only an exception is written at INF.
      EXPECT_EQ(textsAt(lines, CLogMsg::INF).empty(), outcome.raise == nullptr);
    }
  }
}

// Uses both forms of mount, with and without the error number and message; they write the same DBG
// line. The servant keeps its mounts between calls, so getMounts lists "/a" and "/b" in the order
// they were mounted.
TEST_F(FileManagerInterfaceTest, SuccessLinesAndAnswers) {
  CResultsString results;
  EXPECT_EQ(fileManager.mount(CF::FileSystem_var(fileManager.getFileManager()), "/a", results), 0u);
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message = "stale";
  EXPECT_EQ(fileManager.mount(CF::FileSystem_var(fileManager.getFileManager()), "/b", errorNumber,
                              message, results),
            0u);
  // Success clears the old values too: CF_EPERM and "stale" do not survive an answered mount.
  EXPECT_EQ(errorNumber, CF::CF_NOTSET);
  EXPECT_EQ(message, "");
  CF::FileManager::MountSequence_var mounts;
  EXPECT_EQ(fileManager.getMounts(mounts.out(), results), 0u);
  // Fatal, because the next check reads mounts[1], which exists only if the length is at least 2.
  // The printed list counts from 1, so mounts[1] is "MountPoint 2) /b".
  ASSERT_EQ(mounts->length(), 2u);
  EXPECT_STREQ(mounts[1].mountPoint.in(), "/b");
  EXPECT_EQ(fileManager.unmount("/a", results), 0u);
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::DBG, "Calling FileManager's mount with mountPoint /a"},
                         {CLogMsg::DBG, "Calling FileManager's mount with mountPoint /b"},
                         {CLogMsg::DBG, "Calling FileManager's getMounts"},
                         {CLogMsg::DBG, "Found 2 mounted FileSystem(s)."},
                         {CLogMsg::DBG, "MountPoint 1) /a"},
                         {CLogMsg::DBG, "MountPoint 2) /b"},
                         {CLogMsg::DBG, "Calling FileManager's unmount with mountPoint /a"}}));

  // A rejected mount point: the DBG lines print the error number by name.
  servant->script.raiseNext(raising(CF::InvalidFileName(CF::CF_EINVAL, "no")));
  // The armed exception decides the answer, not the nil file system. This form hands out no error
  // number, yet the number and message still reach the log.
  EXPECT_EQ(fileManager.mount(CF::FileSystem::_nil(), "bad", results),
            Codes::kMountInvalidFileName);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG),
            (Strings{"Calling FileManager's mount with mountPoint bad",
                     "Exception number: CFEINVAL(16)", "Exception message: no"}));

  // The FileSystem half goes to the FileManager itself, and answers with the FileSystem family.
  servant->add("/a/f", CF::FileSystem::PLAIN);
  bool found = false;
  // "/a" was unmounted above; "/a/f" is found because it was added to the servant itself, which
  // the call reaches directly.
  EXPECT_EQ(fileManager.exists("/a/f", found, results), 0u);
  EXPECT_TRUE(found);
  servant->script.raiseNext(raising(CF::InvalidFileName(CF::CF_EINVAL, "no")));
  // The same exception that gave kMountInvalidFileName from mount gives kInvalidFileName here,
  // because exists belongs to the FileSystem family of codes.
  EXPECT_EQ(fileManager.exists("/a/f", found, results), FileSystemStatusTable::kInvalidFileName);
}

// A wrapper built without arguments holds no FileManager. Each operation answers with a code of
// its own, and the log shows which check stopped it.
TEST_F(FileManagerInterfaceTest, WithoutAFileManagerNothingIsCalled) {
  FileManagerInterface none;
  CResultsString results;
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message = "stale";
  CF::FileManager::MountSequence_var mounts;
  EXPECT_EQ(none.getMounts(mounts.out(), results), Codes::kGetMountsNoFileManager);
  // A real file system and a good mount point are passed, so the missing FileManager is the one
  // reason left for the refusal.
  EXPECT_EQ(none.mount(servant.reference<CF::FileSystem>(), "/mnt", errorNumber, message, results),
            Codes::kMountNoFileManager);
  // The missing FileManager is reported, not the empty mount point.
  EXPECT_EQ(none.unmount("", results), Codes::kUnmountNoFileManager);
  // isMounted asks getMounts and has only a bool to return, so the failure turns into false. That
  // is why the getMounts line appears a second time in the list below.
  EXPECT_FALSE(none.isMounted("/mnt", results));
  FileSystemInterface fileSystem;
  // getFileSystem checks for the FileManager before asking for the mounts: its code is
  // kNilFileManager and no further getMounts line is written.
  EXPECT_EQ(none.getFileSystem("/mnt", fileSystem, results), Codes::kNilFileManager);
  bool found = false;
  EXPECT_EQ(none.exists("/f", found, results), FileSystemStatusTable::kNotInitialized);
  EXPECT_FALSE(none.isInitialized());
  // The out-parameters are set on an answer of the FileManager. Here none was asked, so the
  // CF_EPERM from the start is still there.
  EXPECT_EQ(errorNumber, CF::CF_EPERM);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF, "getMounts: FileManager pointer is null."},
                {CLogMsg::INF, "mount: FileManager pointer is null."},
                {CLogMsg::INF, "unmount: FileManager pointer is null."},
                {CLogMsg::INF, "getMounts: FileManager pointer is null."},
                {CLogMsg::DBG, "Searching for the fileSystem associated with the mountPoint /mnt."},
                {CLogMsg::INF, "The FileManager is a nil object. "},
                {CLogMsg::DBG, "FileSystemInterface is not initialized."}}));
  EXPECT_TRUE(capture.take().verdicts.empty());

  // An empty mount point is refused here when there is a FileManager to call.
  EXPECT_EQ(fileManager.unmount("", results), Codes::kUnmountEmptyMountPoint);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::INF, "Null parameter provided for FileSystem mountPoint."},
                               {CLogMsg::INF, "Internal Test Error!"}}));
  // The servant has recorded no operation at all, so the empty mount point was refused before any
  // call went out.
  EXPECT_TRUE(servant->operations().empty());
}

// Covers the constructors with and without results, a second initialisation, a nil one, and
// uninitialize. The line lists are compared whole, so their levels and order count as well.
TEST_F(FileManagerInterfaceTest, InitialisationsAndUninitialisation) {
  EXPECT_EQ(getStatusString(Codes::kNoFileSystemFound), "No file system found.");
  CResultsString results;
  // The line written by the FileSystem half of the wrapper, which is initialised before the
  // FileManager half and so comes first in each pair.
  const std::vector<Line> partLines = {
      {CLogMsg::DBG, "FileSystemInterface initialized successfully."}};

  FileManagerInterface byNil(CF::FileManager::_nil(), results);
  FileManagerInterface silentNil{CF::FileManager::_nil()};
  EXPECT_FALSE(byNil.isInitialized() || silentNil.isInitialized());
  // Two wrappers were given nil but only one line is expected: the constructor without results
  // says nothing about it.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::INF, "The FileManager input was a nil object. "}}));

  CF::FileManager_var held = reference();
  FileManagerInterface constructed(held.in(), results);
  FileManagerInterface silent{held.in()};
  EXPECT_TRUE(constructed.isInitialized() && silent.isInitialized());
  // With a real FileManager both constructors write the same two lines, so four are expected.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{partLines[0],
                               {CLogMsg::DBG, "FileManager initialized successfully."},
                               partLines[0],
                               {CLogMsg::DBG, "FileManager initialized successfully."}}));

  // Again with another object: the old reference goes first. A nil one leaves nothing held.
  EXPECT_EQ(fileManager.initializeInterface(held.in(), results), 0u);
  // The nil reference is refused only after the old one has been given up, so the wrapper ends up
  // uninitialised and does not fall back on the earlier object.
  EXPECT_EQ(fileManager.initializeInterface(CF::FileManager::_nil(), results),
            Codes::kNilFileManager);
  EXPECT_FALSE(fileManager.isInitialized());
  CF::FileManager_var none = fileManager.getFileManager();
  EXPECT_TRUE(CORBA::is_nil(none.in()));
  const char* const previously =
      "A FileManager object was previously initialized, a new FileManager will now be initialized "
      "using the argument input.";
  // The first four lines come from the initialisation with held, the last two from the nil one,
  // which stops before the FileSystem half and so writes no overwriting line. Success is written
  // at INF here, but at DBG by the constructors.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, previously},
                               {CLogMsg::DBG,
                                "Overwriting previous instance of the "
                                "FileSystemInterface."},
                               partLines[0],
                               {CLogMsg::INF, "FileManager initialized successfully."},
                               {CLogMsg::DBG, previously},
                               {CLogMsg::INF, "The FileManager input was a nil object. "}}));

  // Uninitialised: the FileManager's own operations stop, its FileSystem half goes on.
  constructed.uninitialize(results);
  EXPECT_FALSE(constructed.isInitialized());
  CF::FileManager::MountSequence_var mounts;
  EXPECT_EQ(constructed.getMounts(mounts.out(), results), Codes::kGetMountsNoFileManager);
  bool found = true;
  // found starts as true, so the false below has to come from the servant.
  EXPECT_EQ(constructed.exists("/f", found, results), 0u);
  EXPECT_FALSE(found);
  // The servant saw exists alone: the initialisations called none of its operations, and getMounts
  // was refused in the wrapper.
  EXPECT_EQ(servant->operations(), Strings{"exists"});
}

// Walks one wrapper through the ways the look-up can end: no domain manager, a nil fileMgr, a read
// without an answer, a read answered by an exception, and success. Each failure leaves found fit
// for the next attempt.
TEST_F(FileManagerInterfaceTest, FindsTheDomainsFileManager) {
  auto domain = sca::activate(orb.rootPoa(), new wrappertest::ScriptedDomainManager);
  CosNaming::NamingContext_var context;
  // The context comes first, because "Domain/DomainManager" is bound inside it below.
  NameServiceBindNewContext(nameOf("Domain"), context.out());
  CORBA::Object_var domainReference = domain.reference();
  NameServiceBind(nameOf("Domain/DomainManager"), domainReference.in());
  CResultsString results;

  // No domain manager under the name.
  DomainManagerInterface().buildNamingContext("Elsewhere", "DomainManager");
  capture.clear();
  FileManagerInterface found;
  // The code of the DomainManager family is passed through unchanged, which sets this case apart
  // from a domain that answers with nil.
  EXPECT_EQ(found.initializeInterface(results), DomainManagerStatusTable::kNotInitialized);
  Strings lines = texts(capture.take().lines);
  // Only the last two lines are compared; the look-up may write others before them.
  EXPECT_EQ(Strings(lines.end() - 2, lines.end()),
            (Strings{"The DomainManager interface class has not been initialized.",
                     "Unable to find the FileManager. "}));

  // The temporary is gone after this statement, but the naming context it built stays in force for
  // found.
  ASSERT_EQ(DomainManagerInterface().buildNamingContext("Domain", "DomainManager"), 0u);
  // The domain answers with no FileManager: it has not provided one.
  capture.clear();
  EXPECT_EQ(found.initializeInterface(results), Codes::kNilFileManager);
  auto taken = capture.take();
  // A nil fileMgr is an answer, so it counts against the radio. A read that gets no answer,
  // further down, gives no verdict.
  EXPECT_TRUE(holds(taken.verdicts, {CLogMsg::SECONDARY_REQUIREMENT, "SCA210", CLogMsg::FAILED}));
  EXPECT_EQ(textsAt(taken.lines, CLogMsg::WRN),
            Strings{"Unable to initialize the FileManagerInterface. "});

  // The read fails: no verdict on it, and the warning names the read the radio stopped at.
  domain->script.raiseNext(raising(CORBA::COMM_FAILURE()));
  // The resolution reads nothing; the fileMgr read is the first call.
  EXPECT_EQ(found.initializeInterface(results), kCoreSystemException);
  taken = capture.take();
  // The return code is the same as for BAD_PARAM below, so the missing verdict and the wording of
  // the warning are what tell the two apart.
  for (const Verdict& verdict : taken.verdicts) EXPECT_NE(verdict.requirement, "SCA210");
  EXPECT_EQ(textsAt(taken.lines, CLogMsg::WRN),
            Strings{"Unable to find the FileManager: the read of the DomainManager's fileMgr did "
                    "not come back with an answer. "});
  domain->script.raiseNext(raising(CORBA::BAD_PARAM()));
  EXPECT_EQ(found.initializeInterface(results), kCoreSystemException);
  taken = capture.take();
  // BAD_PARAM is taken as the radio's own reply to the read, so SCA210 fails, where COMM_FAILURE
  // left it open.
  EXPECT_TRUE(holds(taken.verdicts, {CLogMsg::SECONDARY_REQUIREMENT, "SCA210", CLogMsg::FAILED}));
  EXPECT_EQ(textsAt(taken.lines, CLogMsg::WRN),
            Strings{"Unable to find the FileManager: the radio answered the read of the "
                    "DomainManager's fileMgr with an exception. "});

  domain->answerFileMgr(CF::FileManager_var(reference()));
  EXPECT_EQ(found.initializeInterface(results), 0u);
  EXPECT_TRUE(found.isInitialized());
  taken = capture.take();
  EXPECT_TRUE(holds(taken.verdicts, {CLogMsg::SECONDARY_REQUIREMENT, "SCA210", CLogMsg::PASSED}));
  lines = texts(taken.lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "FileManager found from DomainManager."),
            lines.end());
  // Once the FileManager is found, the look-up ends with the same closing line as an
  // initialisation with a given reference.
  EXPECT_EQ(lines.back(), "FileManager initialized successfully.");
}

// Mounts two file systems, so that a look-up for "/mnt" has to pass over the entry before it.
// isMounted gives an OE0580 verdict on an answered getMounts, while getFileSystem gives none.
TEST_F(FileManagerInterfaceTest, MountLookUps) {
  auto other = sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  // "/x" is added to this servant only, so finding it later proves which of the two mounts was
  // handed out.
  other->add("/x", CF::FileSystem::PLAIN);
  CResultsString results;
  ASSERT_EQ(fileManager.mount(servant.reference<CF::FileSystem>(), "/self", results), 0u);
  ASSERT_EQ(fileManager.mount(other.reference<CF::FileSystem>(), "/mnt", results), 0u);
  capture.clear();

  EXPECT_TRUE(fileManager.isMounted("/mnt", results));
  // The mount point must match as a whole: neither the shorter "/mn" nor "/mnt/" with its slash
  // counts as "/mnt".
  EXPECT_FALSE(fileManager.isMounted("/mn", results));
  EXPECT_FALSE(fileManager.isMounted("/mnt/", results));
  const Verdict passed{CLogMsg::SECONDARY_REQUIREMENT, "OE0580", CLogMsg::PASSED};
  // All three pass, the two false answers included: the verdict is about getMounts answering, not
  // about what it listed.
  EXPECT_EQ(capture.take().verdicts, (std::vector<Verdict>{passed, passed, passed}));

  FileSystemInterface fileSystem;
  EXPECT_EQ(fileManager.getFileSystem("/mnt", fileSystem, results), 0u);
  bool found = false;
  EXPECT_EQ(fileSystem.exists("/x", found, results), 0u);
  EXPECT_TRUE(found);
  // The mounts were only looked through: nothing passed on them.
  auto taken = capture.take();
  EXPECT_EQ(taken.verdicts, std::vector<Verdict>{});
  EXPECT_EQ(textsAt(taken.lines, CLogMsg::DBG),
            (Strings{"Searching for the fileSystem associated with the mountPoint /mnt.",
                     "Calling FileManager's getMounts", "Found 2 mounted FileSystem(s).",
                     "MountPoint 1) /self", "MountPoint 2) /mnt",
                     "FileManager mountPoint 1 is /self.", "FileManager mountPoint 2 is /mnt.",
                     "FileSystemInterface initialized successfully.", "/x does exist"}));

  // Nothing mounted there: the out wrapper is left uninitialised.
  EXPECT_EQ(fileManager.getFileSystem("/other", fileSystem, results), Codes::kNoFileSystemFound);
  // fileSystem still held the "/mnt" file system before the failed look-up. kNotInitialized shows
  // that the old reference was dropped and cannot be used by mistake.
  EXPECT_EQ(fileSystem.exists("/x", found, results), FileSystemStatusTable::kNotInitialized);
  const Strings lines = texts(capture.take().lines);
  // The first three lines come from getFileSystem, the last one from the exists call on the
  // emptied wrapper.
  EXPECT_EQ(
      Strings(lines.end() - 4, lines.end()),
      (Strings{"Interface uninitialized.",
               "Could not find a fileSystem associated with the mountPoint /other.",
               "getMounts() lists no file system at /other; getMounts gets no verdict from it.",
               "FileSystemInterface is not initialized."}));

  // A mount whose file system is nil: the out wrapper refuses it, and so does getFileSystem.
  ASSERT_EQ(fileManager.mount(CF::FileSystem::_nil(), "/nil", results), 0u);
  // The scripted FileManager accepts the nil mount, so the entry is found. The code is therefore
  // the FileSystem family's refusal of nil, not kNoFileSystemFound.
  EXPECT_EQ(fileManager.getFileSystem("/nil", fileSystem, results),
            FileSystemStatusTable::kInvalidParameters);

  // getMounts refused: not mounted as far as anyone can tell, and OE0580 failed; unanswered:
  // the same, with no verdict.
  capture.clear();
  servant->script.raiseNext(raising(CORBA::BAD_PARAM()));
  // The bool cannot tell a refused getMounts from a missing mount, so the failed verdict below is
  // the sign of it.
  EXPECT_FALSE(fileManager.isMounted("/mnt", results));
  servant->script.raiseNext(raising(CORBA::NO_IMPLEMENT()));
  EXPECT_EQ(fileManager.getFileSystem("/mnt", fileSystem, results), kCoreSystemException);
  const Verdict failed{CLogMsg::SECONDARY_REQUIREMENT, "OE0580", CLogMsg::FAILED};
  // One failed verdict for each call: getFileSystem, which passes none when getMounts answers,
  // does give one when it is refused.
  EXPECT_EQ(capture.take().verdicts, (std::vector<Verdict>{failed, failed}));
  servant->script.raiseNext(raising(CORBA::COMM_FAILURE()));
  EXPECT_FALSE(fileManager.isMounted("/mnt", results));
  servant->script.raiseNext(raising(CORBA::TRANSIENT()));
  // Only a non-zero code is asked for here; the point of the step is the empty verdict list that
  // follows.
  EXPECT_NE(fileManager.getFileSystem("/mnt", fileSystem, results), 0u);
  EXPECT_EQ(capture.take().verdicts, std::vector<Verdict>{});
}

}  // namespace
