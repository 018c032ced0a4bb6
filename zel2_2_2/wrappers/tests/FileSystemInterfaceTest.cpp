// FileSystemInterface against a scripted file system in Core's root POA: every operation's success,
// its declared exceptions with their lines and copied-out data, the ladder, the not-initialised
// answer, its own checks, and the tree walks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/tests/ScriptedFileSystem.h"

namespace {

// A removal that leaves its target is looked at for the whole removal delay, scaled down here.
const bool kShortWaits = [] { return ::setenv("KIVO_WAIT_SCALE", "0.0001", 1) == 0; }();

using wrappertest::Outcome;
using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = FileSystemStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// FileException is reported with one of two first lines, the longer one ending in "Exception".
// Lines are compared as exact text, so each row of the table has to name the form its operation
// uses.
const char* const kFileExceptionLong = "Received FileSystem FileException Exception";
const char* const kFileExceptionShort = "Received FileSystem FileException";

// Each row fixes the operation's arguments and leaves only the out-parameters and the results
// open. That gives every operation one call shape, so the same loops can drive them against a good
// interface and one never initialised.
struct Operation {
  const char* name;
  // The worker form, so that the copied-out error number and message can be read.
  std::function<uint32_t(FileSystemInterface&, CF::ErrorNumberType&, std::string&, CResultsString&)>
      call;
  const char* fileException;  // its first line; nullptr: FileException is not declared
};

// The paths lean on the seed: /f and /d have to exist for remove, copy, open and rmdir to succeed.
// query is not in the table because its call has another shape, and it has a test of its own.
const Operation kOperations[] = {
    {"remove", [](auto& fs, auto& n, auto& m, auto& r) { return fs.remove("/f", n, m, r); },
     kFileExceptionLong},
    {"copy", [](auto& fs, auto& n, auto& m, auto& r) { return fs.copy("/f", "/g", n, m, r); },
     kFileExceptionShort},
    {"exists",
     [](auto& fs, auto& n, auto& m, auto& r) {
       // The answer is dropped here, since the table loops check only codes, copied-out data and
       // lines. SuccessLinesAndAnswers checks found itself.
       bool found = false;
       return fs.exists("/f", found, n, m, r);
     },
     nullptr},
    {"list",
     [](auto& fs, auto& n, auto& m, auto& r) {
       // The _var owns the sequence handed out and frees it when the lambda returns, so repeated
       // calls in the loops leave nothing behind.
       CF::FileSystem::FileInformationSequence_var files;
       return fs.list(files.out(), "/*", n, m, r);
     },
     kFileExceptionShort},
    {"create",
     [](auto& fs, auto& n, auto& m, auto& r) {
       CF::File_var file;
       return fs.create(file, "/new", n, m, r);
     },
     kFileExceptionLong},
    {"open",
     [](auto& fs, auto& n, auto& m, auto& r) {
       CF::File_var file;
       return fs.open(file, "/f", true, n, m, r);
     },
     kFileExceptionLong},
    {"mkdir", [](auto& fs, auto& n, auto& m, auto& r) { return fs.mkdir("/newdir", n, m, r); },
     kFileExceptionLong},
    {"rmdir", [](auto& fs, auto& n, auto& m, auto& r) { return fs.rmdir("/d", n, m, r); },
     kFileExceptionLong},
};

class FileSystemInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT returns from SetUp and gtest then skips the test body, so no test runs
    // against an ORB that did not start or an interface that was not initialised.
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(fileSystem.initializeInterface(servant.reference<CF::FileSystem>(), results), 0u);
    seed();
    // Initialising logs a line of its own. It is dropped here because the tests compare the whole
    // capture and expect it to begin with their own calls.
    capture.clear();
  }

  // A file /f and an empty directory /d.
  void seed() {
    servant->add("/f", CF::FileSystem::PLAIN);
    servant->add("/d", CF::FileSystem::DIRECTORY);
  }

  // The order of these members matters. The servant's initialiser already uses orb.rootPoa(), so
  // the ORB must be declared first; destruction runs the other way, so the interface lets go of
  // its reference before the servant and the ORB are taken down.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedFileSystem> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  FileSystemInterface fileSystem;
  MessageCapture capture;
};

// What a raised exception comes back as: a declared one as itself; one the operation does not
// declare cannot pass the radio's ORB and arrives as UNKNOWN. The out-parameters start as CFEPERM
// and "kept"; this family has no rows of its own for OBJECT_NOT_EXIST or TRANSIENT.
std::vector<Outcome> outcomesOf(const Operation& operation) {
  // The system outcomes come first because the last branch below takes its expected lines from
  // outcomes[1]. Putting entries in front of them, or changing their order, would shift that
  // index.
  std::vector<Outcome> outcomes = wrappertest::systemOutcomes(0, 0, CF::CF_EPERM, "kept");
  outcomes.push_back({"InvalidFileName",
                      raising(CF::InvalidFileName(CF::CF_EINVAL, "bad name")),
                      Codes::kInvalidFileName,
                      {"Received FileSystem InvalidFileName Exception",
                       "ErrorNumberType: CFEINVAL(16)", "Message: bad name"},
                      CF::CF_EINVAL,
                      "bad name"});
  const auto fileException = raising(CF::FileException(CF::CF_EIO, "io failed"));
  // Only exists has no first line for FileException. The same raised exception is then expected as
  // kCoreSystemException with CFEPERM and "kept" untouched, whereas for remove, for example, it
  // gives kFileException with CFEIO and "io failed".
  if (operation.fileException)
    outcomes.push_back(
        {"FileException",
         fileException,
         Codes::kFileException,
         {operation.fileException, "ErrorNumberType: CFEIO(17)", "Message: io failed"},
         CF::CF_EIO,
         "io failed"});
  else
    outcomes.push_back({"FileException, not declared", fileException, kCoreSystemException,
                        outcomes[1].infLines, CF::CF_EPERM, "kept"});
  return outcomes;
}

// Runs the full product of operations and outcomes on one interface and one servant, so each round
// has to restore the files, queue its exception and empty the capture for itself.
TEST_F(FileSystemInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : kOperations) {
    for (const Outcome& outcome : outcomesOf(operation)) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // A successful remove or rmdir has really taken /f or /d away, so both are put back before
      // every call. Without this, a later operation that needs them would fail for a reason its
      // outcome does not expect.
      seed();
      // An outcome without a raise function is the success case: nothing is queued and the
      // scripted file system does the work itself.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // Both out-parameters start with recognisable values. A system exception carries neither an
      // error number nor a message, so any change to them in those cases shows up as a failure.
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "kept";
      CResultsString results;
      const uint32_t code = operation.call(fileSystem, errorNumber, message, results);
      // take() also empties the capture, so the next round sees only its own lines.
      wrappertest::expectOutcome(outcome, code, errorNumber, message, capture.take().lines);
    }
  }
}

TEST_F(FileSystemInterfaceTest, NotInitialisedAnswersWithoutACall) {
  FileSystemInterface never;
  CResultsString results;
  CF::Properties properties;
  for (const Operation& operation : kOperations) {
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    EXPECT_EQ(operation.call(never, errorNumber, message, results), Codes::kNotInitialized)
        << operation.name;
  }
  EXPECT_EQ(never.query(properties, results), Codes::kNotInitialized);
  // removeRecursive first asks exists about its directory. That inner call is the one turned away
  // as not initialised, and the walk reports it as kExistsFailed, not as kNotInitialized.
  EXPECT_EQ(never.removeRecursive("/d", false, results), Codes::kExistsFailed);
  EXPECT_TRUE(servant->operations().empty());
  // Ten lines are due: eight from the rows of the table, one from query and one from the exists
  // call inside removeRecursive.
  const Strings notInitialised(10, "FileSystemInterface is not initialized.");
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG), notInitialised);

  // Uninitialised after use: the same, though the reference is still held.
  fileSystem.uninitialize(results);
  bool found = false;
  EXPECT_EQ(fileSystem.exists("/f", found, results), Codes::kNotInitialized);
  // The getter still hands out the reference after uninitialize, so a non-nil result does not mean
  // the interface is usable. The _var takes over the returned reference and releases it.
  CF::FileSystem_var held = fileSystem.getFileSystem();
  EXPECT_FALSE(CORBA::is_nil(held.in()));
  EXPECT_TRUE(servant->operations().empty());
}

TEST_F(FileSystemInterfaceTest, InitialisationLinesAndTheFamilyTexts) {
  EXPECT_EQ(getStatusString(Codes::kInvalidFileName),
            "FileSystem caught an InvalidFileName exception");
  CResultsString results;
  FileSystemInterface other;
  EXPECT_EQ(other.initializeInterface(CF::FileSystem::_nil(), results), Codes::kInvalidParameters);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::FileSystem>(), results), 0u);
  // A nil object given to an interface already in use is refused, but the earlier object is not
  // kept in service either: the exists call below answers kNotInitialized. The log shows the
  // overwriting line first and the refusal after it.
  EXPECT_EQ(other.initializeInterface(CF::FileSystem::_nil(), results), Codes::kInvalidParameters);
  bool found = false;
  EXPECT_EQ(other.exists("/f", found, results), Codes::kNotInitialized);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::DBG, "No FileSystem object was provided for initializeInterface."},
                {CLogMsg::DBG, "FileSystemInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the FileSystemInterface."},
                {CLogMsg::DBG, "No FileSystem object was provided for initializeInterface."},
                {CLogMsg::DBG, "FileSystemInterface is not initialized."}}));
}

TEST_F(FileSystemInterfaceTest, SuccessLinesAndAnswers) {
  CResultsString results;
  bool found = false;
  EXPECT_EQ(fileSystem.exists("/f", found, results), 0u);
  EXPECT_TRUE(found);
  EXPECT_EQ(fileSystem.exists("/g", found, results), 0u);
  EXPECT_FALSE(found);
  CF::FileSystem::FileInformationSequence_var files;
  EXPECT_EQ(fileSystem.list(files.out(), "/*", results), 0u);
  EXPECT_EQ(files->length(), 2u);
  // The same _var is used again; out() frees the sequence it held before the new one is stored. An
  // empty directory is a success with length 0, logged as "NO FILES FOUND".
  EXPECT_EQ(fileSystem.list(files.out(), "/d/*", results), 0u);
  EXPECT_EQ(files->length(), 0u);
  EXPECT_EQ(fileSystem.copy("/f", "/g", results), 0u);
  EXPECT_TRUE(servant->holds("/g"));
  CF::File_var file;
  EXPECT_EQ(fileSystem.create(file, "/h", results), 0u);
  EXPECT_FALSE(CORBA::is_nil(file.in()));
  EXPECT_EQ(fileSystem.mkdir("/e", results), 0u);
  EXPECT_EQ(fileSystem.remove("/g", results), 0u);
  EXPECT_EQ(fileSystem.rmdir("/e", results), 0u);
  // Compared as a whole, so both order and level count. Directories are listed with a trailing
  // slash, and a removal adds an INF line once its target is confirmed gone, which copy, create
  // and mkdir do not.
  EXPECT_EQ(capture.take().lines, (std::vector<Line>{{CLogMsg::DBG, "/f does exist"},
                                                     {CLogMsg::DBG, "/g does not exist"},
                                                     {CLogMsg::DBG, "d/ (0 bytes) "},
                                                     {CLogMsg::DBG, "f (3 bytes) "},
                                                     {CLogMsg::DBG, "NO FILES FOUND"},
                                                     {CLogMsg::DBG, "copy: /f to /g"},
                                                     {CLogMsg::DBG, "create: /h"},
                                                     {CLogMsg::DBG, "mkdir: /e"},
                                                     {CLogMsg::DBG, "remove: /g"},
                                                     {CLogMsg::INF, "file /g was removed."},
                                                     {CLogMsg::DBG, "rmdir: /e"},
                                                     {CLogMsg::INF, "directory /e was removed."}}));

  // open is checked apart from the others, on an emptied capture. Even on success it reads the
  // file pointer and logs it at INF.
  EXPECT_EQ(fileSystem.open(file, "/f", false, results), 0u);
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::INF, "Check that the File pointer is set to beginning of file."},
                         {CLogMsg::INF, "File pointer is 0."}}));
}

TEST_F(FileSystemInterfaceTest, QueryListsWhatItAskedAndWhatCameBack) {
  CResultsString results;
  CF::Properties properties;
  properties.length(1);
  // Only the id is set. The empty value is what the first listing prints as "kind: NULL", and the
  // radio's answer is written into the same sequence.
  properties[0].id = "SIZE";
  EXPECT_EQ(fileSystem.query(properties, results), 0u);
  CORBA::ULongLong size = 0;
  // Extraction from an Any succeeds only when the type asked for matches the one stored, so this
  // line checks the type as well as making the value available.
  EXPECT_TRUE(properties[0].value >>= size);
  EXPECT_EQ(size, 1024u);
  EXPECT_EQ(texts(capture.take().lines),
            (Strings{"FileSystemInterface: FileSystem properties to query: ",
                     "Number of FileSystem Properties:  1", "Property: SIZE; kind: NULL",
                     "FileSystemInterface: FileSystem properties returned: ",
                     "Number of FileSystem Properties:  1",
                     "Property: SIZE; kind: ulonglong; value: 1024"}));

  properties[0].id = "COLOUR";
  CF::Properties invalid;
  // This form also hands out the properties named in the exception, so a caller can see which ids
  // were refused.
  EXPECT_EQ(fileSystem.query(properties, invalid, results), Codes::kUnknownFileSystemProperties);
  ASSERT_EQ(invalid.length(), 1u);
  EXPECT_STREQ(invalid[0].id.in(), "COLOUR");
  const auto lines = capture.take().lines;
  // Only the last four lines are compared, because the listing of the requested properties is
  // logged before the exception arrives.
  EXPECT_EQ(std::vector<Line>(lines.end() - 4, lines.end()),
            (std::vector<Line>{
                {CLogMsg::INF, "Received FileSystem UnknownFileSystemProperties Exception"},
                {CLogMsg::DBG, "InvalidProperties returned: "},
                {CLogMsg::DBG, "Number of InvalidProperties:  1"},
                {CLogMsg::DBG, "0) COLOUR"}}));
}

TEST_F(FileSystemInterfaceTest, RemovalsThatLeaveTheirTargetAndOddOpens) {
  CResultsString results;
  // Removals now report success and leave the target in place. That is also why /f is still there
  // for the opens further down.
  servant->keepRemoved(true);
  EXPECT_EQ(fileSystem.remove("/f", results), Codes::kRemoveFailed);
  EXPECT_EQ(fileSystem.rmdir("/d", results), Codes::kRmdirFailed);
  // The flag stays false because exists was right: the target really remained. It is meant for the
  // opposite case, shown in the next test, where list contradicts exists.
  EXPECT_FALSE(fileSystem.removalExistsDenied());
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{
          {CLogMsg::DBG, "remove: /f"},
          {CLogMsg::WRN, "m_pFileSystem->remove(/f) returned SUCCESS but the file remains."},
          {CLogMsg::ERR, "exists(/f) returned TRUE.  This file should have been removed."},
          {CLogMsg::DBG, "rmdir: /d"},
          {CLogMsg::WRN, "m_pFileSystem->rmdir(/d) returned SUCCESS but the directory remains."},
          {CLogMsg::ERR, "exists(/d) returned TRUE.  This directory should have been removed."}}));

  // A file that does not start at 0 is still handed over.
  servant->openedFilePointer(1);
  CF::File_var file;
  EXPECT_EQ(fileSystem.open(file, "/f", true, results), Codes::kFilePointerNotZero);
  EXPECT_FALSE(CORBA::is_nil(file.in()));
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::INF, "Check that the File pointer is set to beginning of file."},
                         {CLogMsg::INF, "File pointer is 1."},
                         {CLogMsg::ERR, "File pointer is *not* set to beginning of file."}}));

  // A nil File is refused before anything is asked of it.
  servant->openReturnsNil(true);
  // file still holds the reference from the open before. The nil check after this call therefore
  // proves that the old reference is not left behind when open is refused.
  EXPECT_EQ(fileSystem.open(file, "/f", true, results), Codes::kOpenReturnedNoFile);
  EXPECT_TRUE(CORBA::is_nil(file.in()));
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::ERR, "open(/f) returned a nil File."}}));
}

// exists still showing what list shows gone is exists' wrong answer, not the removal's.
TEST_F(FileSystemInterfaceTest, ARemovalListShowsDoneStandsWhileExistsStillShowsItsTarget) {
  CResultsString results;
  servant->existsAfterRemoval(true);
  EXPECT_EQ(fileSystem.remove("/f", results), 0u);
  // The code is 0, just as for an ordinary removal. Only this flag and the warning tell a caller
  // that exists disagreed with list.
  EXPECT_TRUE(fileSystem.removalExistsDenied());
  EXPECT_EQ(fileSystem.rmdir("/d", results), 0u);
  EXPECT_TRUE(fileSystem.removalExistsDenied());
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "remove: /f"},
                               {CLogMsg::WRN,
                                "exists(/f) still answers TRUE after remove(), but list() shows "
                                "the file gone: exists() answered wrongly."},
                               {CLogMsg::DBG, "rmdir: /d"},
                               {CLogMsg::WRN,
                                "exists(/d) still answers TRUE after rmdir(), but list() shows "
                                "the directory gone: exists() answered wrongly."}}));
}

TEST_F(FileSystemInterfaceTest, RemoveRecursiveTakesOneLeafPerPass) {
  CResultsString results;
  // A directory that is not there counts as already removed: the answer is 0 after a single exists
  // call, with no listing and no removal.
  EXPECT_EQ(fileSystem.removeRecursive("/missing", false, results), 0u);
  EXPECT_EQ(servant->operations(), Strings{"exists"});

  servant->add("/t", CF::FileSystem::DIRECTORY);
  servant->add("/t/s", CF::FileSystem::DIRECTORY);
  servant->add("/t/s/a", CF::FileSystem::PLAIN);
  servant->add("/t/s/b", CF::FileSystem::PLAIN);
  // The count already includes the exists call for /missing, so the check below works on the
  // difference.
  const int existsBefore = servant->count("exists");
  EXPECT_EQ(fileSystem.removeRecursive("/t", true, results), 0u);
  EXPECT_FALSE(servant->holds("/t"));
  // The files a and b go through remove, then /t/s and /t through rmdir once each is empty. Four
  // passes take one entry each, and the fifth finds /t gone and ends the walk.
  EXPECT_EQ(servant->count("remove"), 2);
  EXPECT_EQ(servant->count("rmdir"), 2);
  // Five passes of removeRecursive, and one check after each of the four removals.
  EXPECT_EQ(servant->count("exists") - existsBefore, 5 + 4);
  EXPECT_TRUE(textsAt(capture.take().lines, CLogMsg::ERR).empty());
}

TEST_F(FileSystemInterfaceTest, AMountedFileSystemStopsTheRemoval) {
  servant->add("/t", CF::FileSystem::DIRECTORY);
  servant->add("/t/a", CF::FileSystem::PLAIN);
  servant->add("/t/s", CF::FileSystem::DIRECTORY);
  servant->add("/t/s/mnt", CF::FileSystem::FILE_SYSTEM);
  CResultsString results;
  // With true, the whole tree is searched for mounted file systems before the first removal, so a
  // mount deep in the tree leaves everything in place, including /t/a beside it.
  EXPECT_EQ(fileSystem.removeRecursive("/t", true, results), Codes::kCannotUnmount);
  EXPECT_EQ(servant->count("remove") + servant->count("rmdir"), 0);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR), Strings{"Can't unmount FileSystem."});

  // Without the check the walk removes what it reaches first and stops at the mount.
  EXPECT_EQ(fileSystem.removeRecursive("/t", false, results), Codes::kCannotUnmount);
  EXPECT_FALSE(servant->holds("/t/a"));
  EXPECT_TRUE(servant->holds("/t/s/mnt"));
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR),
            (Strings{"Can't unmount FileSystem \"/t/s/mnt\".",
                     "Failed call to removeFirstLeaf() using directoryName \"/t/s\"."}));
}

TEST_F(FileSystemInterfaceTest, ListingsThatLeadOutOfTheTreeAreNotFollowed) {
  servant->add("/t", CF::FileSystem::DIRECTORY);
  servant->add("/t/a", CF::FileSystem::PLAIN);
  // Three entries that do not name a child of /t: following "." would come back to /t without end,
  // and the other two would lead to directories outside it.
  servant->listAlso("/t", ".", CF::FileSystem::DIRECTORY);
  servant->listAlso("/t", "..", CF::FileSystem::DIRECTORY);
  servant->listAlso("/t", "../../etc/", CF::FileSystem::DIRECTORY);
  CResultsString results;
  EXPECT_EQ(fileSystem.removeRecursive("/t", true, results), 0u);
  EXPECT_FALSE(servant->holds("/t"));
  // The walk ignores the three entries, so /t counts as empty once /t/a is gone and is removed
  // itself. /d stands beside /t and would be within reach of a walk that followed "..".
  EXPECT_TRUE(servant->holds("/d"));
  const Strings warnings = textsAt(capture.take().lines, CLogMsg::WRN);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0], "Ignoring the entry \".\" listed under directoryName \"/t\".");
}

TEST_F(FileSystemInterfaceTest, ARadioThatNeverEmptiesADirectoryDoesNotHoldTheStation) {
  // Every directory lists one more below it, without end.
  servant->add("/t", CF::FileSystem::DIRECTORY);
  for (const char* directory : {"/t", "/t/x", "/t/x/x"})
    servant->listAlso(directory, "x", CF::FileSystem::DIRECTORY);
  std::string deep = "/t/x/x/x";
  // Carries the chain on from /t/x/x/x. With the three above, 73 directories each list one more,
  // so a walk that gives up at a smaller depth never sees the end of it.
  for (int level = 0; level < 70; ++level, deep += "/x")
    servant->listAlso(deep, "x", CF::FileSystem::DIRECTORY);
  CResultsString results;
  // Starts as true, like removed further down, so that the false expected afterwards must have
  // been written by the call.
  bool found = true;
  // An abandoned search returns an error code with found false. The code has to be read first,
  // since found alone would look like a tree without mounts.
  EXPECT_EQ(fileSystem.checkForFSRecursive("/t", found, results), Codes::kCannotUnmount);
  EXPECT_FALSE(found);
  bool removed = true;
  EXPECT_EQ(fileSystem.removeFirstLeaf("/t", removed, results), Codes::kRmdirFailed);
  EXPECT_FALSE(removed);
  EXPECT_TRUE(servant->holds("/t"));

  // A file that every removal reports gone and every listing shows again.
  servant->add("/u", CF::FileSystem::DIRECTORY);
  servant->listAlso("/u", "ghost", CF::FileSystem::PLAIN);
  // Depth is no limit here, as /u is only one level deep. Each pass takes ghost away and the next
  // listing shows it again, so the number of removals has to be bounded: after 10000 the walk
  // gives up with kRmdirFailed.
  EXPECT_EQ(fileSystem.removeRecursive("/u", false, results), Codes::kRmdirFailed);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR).back(),
            "The directoryName \"/u\" still exists after 10000 removals.");
}

}  // namespace
