// The FileManager tests of its file operations through the acceptance harness: open through the
// station's own file system, and copy, create and remove, exists, list, mkdir and rmdir below every
// mount point. Each passes on the compliant simulated radio with every paired requirement PASSED,
// and under each fault gives its failure code and the FAILED verdict of the requirement the fault
// breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kOpen = "FileManager open";
const char* const kCopy = "FileManager copy";
const char* const kCreateRemove = "FileManager create remove";
const char* const kExists = "FileManager exists";
const char* const kList = "FileManager list";
const char* const kMkdirRmdir = "FileManager mkdir rmdir";

const char* const kDomain = "(Empty Param)";
const char* const kDeviceManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";

const RequirementPairs kPairs = {
    {kOpen, {"OE0552", "OE0555", "OE0556", "OE0582", "OE0583", "OE0761", "OE0737"}},
    {kCopy, {"OE0535", "OE0582", "OE0583", "OE0734", "OE0735"}},
    {kCreateRemove, {"OE0532", "OE0547", "OE0548", "OE0582", "OE0583"}},
    {kExists, {"OE0538", "OE0539", "OE0582", "OE0583"}},
    {kList, {"OE0528", "OE0542", "OE0543", "OE0582", "OE0583", "OE0755", "OE0736"}},
    {kMkdirRmdir, {"OE0560", "OE0564", "OE0582", "OE0583", "OE0738"}},
};

const std::vector<TestCall> kCalls = eachCalledWith(kPairs, kDomain);

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"OpenCompliant", kOpen, kDomain},
    {"OpenOfDeviceManager", kOpen, kDeviceManager},
    {"OpenWithMountName", kOpen, kDomain, {fault::kForwardWithMountName}, 0x110004, {{"OE0552", FAILED}, {"OE0737", UNTESTED}}},
    {"OpenForReadWrite", kOpen, kDomain, {fault::kForwardReadWrite}, 0x200E4,
     {{"OE0555", FAILED}, {"OE0761", FAILED}, {"OE0552", PASSED}, {"OE0556", PASSED}, {"OE0737", PASSED}}},
    {"OpenNilFile", kOpen, kDomain, {fault::kManagerOpenReturnsNil}, 0x200D0, {{"OE0556", FAILED}, {"OE0552", UNTESTED}}},
    // The File's pointer fails its own requirement; the open itself worked.
    {"OpenPointerMoved", kOpen, kDomain, {fault::kManagerOpenPointerMoved}, 0x110039, allBut(pairedWith(kPairs, kOpen), {{"OE0737", FAILED}})},
    // A mount answered late was made all the same: it is taken back, or a warning names it.
    underRules({"OpenMountAnsweredLate", kOpen, kDomain, {}, 0x10007, allPaired(kPairs, kOpen, UNTESTED), RadioKind::withShortCallTimeout()},
               {"CF::FileManager mount first hold 4000"}),
    keeping(warningOnce(underRules({"OpenMountAnsweredLateUnmountUnanswered", kOpen, kDomain, {}, 0x10007, allPaired(kPairs, kOpen, UNTESTED), RadioKind::withShortCallTimeout()},
                                   {"CF::FileManager mount first hold 4000", "CF::FileManager unmount first raise TRANSIENT COMPLETED_NO"}),
                        {"/kivo_mountPoint may be left mounted on the FileManager: the radio no longer answers."}),
            {"mount="}),

    {"CopyCompliant", kCopy, kDomain},
    {"CopyOfDeviceManager", kCopy, kDeviceManager},
    // A read of the station's look at the copy answered an octet short, where its sizeOf and the
    // reads again answer the octets the station wrote: the read fails, and the copy holds.
    givingSecondary(underRules({"CopyDestinationReadShort", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                               {"answer CF::File read 9 value drop-entry"}),
                    {{"OE0511", FAILED}}),
    // The look's reads again of the copy answered another octet, where its sizeOf and its reads
    // from the start answer the octets written: the reads fail, and the copy holds.
    givingSecondary(underRules({"CopyDestinationReadAgainChanged", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                               {"answer CF::File read 11 value plus-one"}),
                    {{"OE0511", FAILED}}),
    // The first read of the source the station wrote answered its first octet changed: no read
    // from another place shows that octet, and the copy is not compared with it.
    warningOnce(underRules({"CopySourceFirstOctetUntold", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                           {"answer CF::File read 1 value plus-one"}),
                {"and only reads from the file's start show that octet"}),
    // The same of the look at the source, the file the station wrote.
    givingSecondary(underRules({"CopySourceReadShort", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                               {"answer CF::File read 5 value drop-entry"}),
                    {{"OE0511", FAILED}}),
    {"CopyTruncates", kCopy, kDomain, {fault::kCopyTruncates}, 0x20139, {{"OE0535", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
    // A copy as long as its source that holds other octets is no copy.
    {"CopyChangesOctets", kCopy, kDomain, {fault::kCopyChangesOctets}, 0x20139, {{"OE0535", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
    // A copy onto an existing file or over itself that fails fails its own requirement only: the
    // FileManager passed the copy on.
    // A directory the radio left unanswered before the first copy leaves the copy untested.
    underRules({"CopyMkdirUnanswered", kCopy, kDomain, {}, 0x110021, all(pairedWith(kPairs, kCopy), UNTESTED)},
               {"CF::FileManager mkdir every raise TRANSIENT COMPLETED_NO"}),
    {"CopyOverItself", kCopy, kDomain, {fault::kCopyOverSelfAllowed}, 0x11000B, allBut(pairedWith(kPairs, kCopy), {{"OE0735", FAILED}})},
    {"CopyNoOverwrite", kCopy, kDomain, {fault::kCopyNoOverwrite}, 0x110004, with({{"OE0734", FAILED}, {"OE0535", PASSED}, {"OE0582", PASSED}, {"OE0583", PASSED}}, {"OE0735"}, UNTESTED)},
    {"CopyOntoExistingKept", kCopy, kDomain, {fault::kCopyOntoExistingKept}, 0x11000B, with({{"OE0734", FAILED}, {"OE0535", PASSED}, {"OE0582", PASSED}, {"OE0583", PASSED}}, {"OE0735"}, UNTESTED)},
    // A size answered wrong fails sizeOf alone: the copy onto an existing file is judged by what it
    // holds.
    withSecondary({"CopySizeOfOneOctetMore", kCopy, kDomain, {fault::kSizeOfOneOctetMore}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0520", FAILED}}),
    {"CopyWithMountName", kCopy, kDomain, {fault::kForwardWithMountName}, 0x11002D, {{"OE0583", FAILED}, {"OE0582", PASSED}}},
    // A write that stores all but its last octet fails the write, as the file read back shows
    // once it is closed; the copies are judged against what their source holds.
    withSecondary({"CopyWriteDropsLastOctet", kCopy, kDomain, {fault::kWriteDropsLastOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", FAILED}}),
    // A write that stores its last octet changed fails the write, as two reads of the closed file
    // from different places agree; the copies are judged against what their source holds.
    withSecondary({"CopyWriteChangesLastOctet", kCopy, kDomain, {fault::kWriteChangesLastOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", FAILED}}),
    // A read that spoils one place of its answers reads the copy as it reads the source: the copy
    // is not charged with it, nor the source's write.
    withSecondary({"CopyReadChangesLastOctet", kCopy, kDomain, {fault::kReadChangesLastOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", PASSED}}),
    givingSecondary({"CopyReadPadsToLengthAsked", kCopy, kDomain, {fault::kReadPadsToLengthAsked}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0511", FAILED}}),
    // exists that still answers true for a removed file: a copy's destination list does not show
    // is not removed first, and exists alone fails.
    withSecondary(givingSecondary({"CopyExistsTrueForRemovedFiles", kCopy, kDomain, {fault::kExistsTrueForRemovedFiles}}, {{"OE0538", FAILED}}), {{"OE0532", PASSED}}),
    // A list that answers size 0 for every plain file: the source and its copy are judged by what
    // they hold; exists that answers false for a directory: the copy's directory is found by list.
    withSecondary({"CopyListSizeZero", kCopy, kDomain, {fault::kListPlainSizeZero}}, {{"OE0516", PASSED}}),
    withSecondary({"CopyExistsFalseForDirectories", kCopy, kDomain, {fault::kExistsFalseForDirectories}}, {{"OE0560", PASSED}}),
    // A copy answered after the call time-out: the radio is slow, not gone, and what the test made
    // is removed all the same.
    underRules({"CopyAnsweredLate", kCopy, kDomain, {}, 0x10007, allPaired(kPairs, kCopy, UNTESTED), RadioKind::withShortCallTimeout()},
               {"CF::FileManager copy first hold 4000"}),

    // The open of the copy's source for a look at what it holds refused: open fails, and the copy
    // is judged by its answer and the list that shows it.
    underRules(withSecondary({"CopySourceLookOpenRefused", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0552", FAILED}}),
               {"CF::FileSystem open 2 raise BAD_PARAM COMPLETED_NO"}),
    // The source's sizeOf left unanswered while the copy's files are compared: the copy is not
    // judged.
    underRules({"CopySourceLookUnanswered", kCopy, kDomain, {}, 0x12001B, allPaired(kPairs, kCopy, UNTESTED)},
               {"CF::File sizeOf 2 raise TRANSIENT COMPLETED_NO"}),

    // A check of the second mount left unanswered: what the first mount showed does not stand for
    // it, and the requirement is not judged.
    underRules({"CopyUnidenticalReadUnansweredOnSecondMount", kCopy, kDomain, {}, 0x11000B, {{"OE0535", PASSED}, {"OE0582", PASSED}, {"OE0734", UNTESTED}, {"OE0735", PASSED}, {"OE0583", UNTESTED}}},
               {"CF::File read 34 raise TRANSIENT COMPLETED_NO"}),
    underRules({"CopyOverItselfUnansweredOnSecondMount", kCopy, kDomain, {}, 0x10007, {{"OE0535", PASSED}, {"OE0582", PASSED}, {"OE0734", PASSED}, {"OE0735", UNTESTED}, {"OE0583", UNTESTED}}},
               {"CF::FileManager copy 6 raise TRANSIENT COMPLETED_NO"}),
    // The close after the copy onto an existing file was read back, left unanswered: the copy was
    // judged before it, and keeps its verdict.
    underRules({"CopyUnidenticalCloseUnanswered", kCopy, kDomain, {}, 0x120016, {{"OE0535", PASSED}, {"OE0582", PASSED}, {"OE0734", PASSED}, {"OE0735", PASSED}, {"OE0583", UNTESTED}}, RadioKind::withShortCallTimeout()},
               {"CF::File close 55 hold 2500"}),
    // The look for the source directory of the copy onto an existing file refused: its line names
    // it, and list tells in its place.
    warningOnce(underRules({"CopyUnidenticalLookRefused", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                           {"CF::FileManager exists 9 raise BAD_PARAM COMPLETED_NO"}),
                {"exists() of '/data/target2_2_2/FileManagerTest' was answered with an exception"}),
    // The look at the copied directory, which list then shows there, refused: the refusal fails
    // exists and is said as one; it is no miss of a mount that went and came back, and the mount
    // is judged.
    givingSecondary(showingNone(showingOnce(underRules({"CopyCopiedLookRefused", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                                                       {"CF::FileManager exists 8 raise BAD_PARAM COMPLETED_NO"}),
                                            {"exists() of '/data/kivo_copied_directory' was refused, not answered false"}),
                                {"went and came back", "Passing over /data"}),
                    {{"OE0538", FAILED}}),
    // The parent directory the copy test made, refused its removal at clean-up: a warning names it.
    keeping(warningOnce(underRules({"CopyParentRmdirRefused", kCopy, kDomain, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                                   {"CF::FileManager rmdir every raise BAD_PARAM COMPLETED_NO"}),
                        {"Removing \"/data/target2_2_2\" rmdir met BAD_PARAM"}),
            {"directory="}),

    // The mount-name check's mkdir left unanswered: no file is made in a directory that may not
    // be there, and the mount names are not judged.
    withSecondary(underRules({"CopyMountNameMkdirUnanswered", kCopy, kDomain, {}, 0x110021, allBut(pairedWith(kPairs, kCopy), {{"OE0583", UNTESTED}})},
                             {"CF::FileManager mkdir 19 raise COMM_FAILURE COMPLETED_NO"}), {{"OE0547", PASSED}}),

    // The mount-name check's create answered after the time-out, having made its file: the
    // directory's rmdir, which that file keeps, judges nothing.
    underRules(withSecondary({"ExistsMountNameCreateAnsweredLate", kExists, kDomain, {}, 0x110016, allBut(pairedWith(kPairs, kExists), {{"OE0583", UNTESTED}}), RadioKind::withShortCallTimeout()},
                             {{"OE0564", UNTESTED}}),
               {"CF::FileManager create 6 hold 2500"}),

    // A removal that exists confirms is no error, nor is a working directory not yet made.
    showingNone({"CreateRemoveCompliant", kCreateRemove, kDomain}, {"kivo_fileName' does not exist.", "kivo_testDirectory' does not exist."}),
    showingNone({"CopyCompliantNoMissingDirectoryError", kCopy, kDomain}, {"' does not exist."}),
    // A remove refused everywhere: remove fails, and each working directory left is named.
    keeping(warningOnce(underRules({"CreateRemoveRemoveRefused", kCreateRemove, kDomain, {}, 0x110009, {{"OE0582", FAILED}, {"OE0532", FAILED}, {"OE0547", PASSED}, {"OE0548", PASSED}, {"OE0583", UNTESTED}}},
                                   {"CF::FileSystem remove every raise OBJECT_NOT_EXIST COMPLETED_NO"}),
                        {"\"/data/kivo_testDirectory\" and what it holds may be left on the radio"}),
            {"file=", "directory="}),
    {"CreateRemoveOfDeviceManager", kCreateRemove, kDeviceManager},
    // A mount's create or the read of its File's name left unanswered: that mount's check was not
    // made, and what the other mounts showed does not stand for it.
    underRules({"CreateRemoveSecondCreateUnanswered", kCreateRemove, kDomain, {}, 0x110016,
                {{"OE0532", UNTESTED}, {"OE0547", UNTESTED}, {"OE0548", UNTESTED}, {"OE0582", UNTESTED}, {"OE0583", UNTESTED}}},
               {"CF::FileManager create 2 raise TRANSIENT COMPLETED_NO"}),
    underRules({"CreateRemoveFileNameUnanswered", kCreateRemove, kDomain, {}, 0x10007,
                {{"OE0532", PASSED}, {"OE0547", UNTESTED}, {"OE0548", UNTESTED}, {"OE0582", PASSED}, {"OE0583", UNTESTED}}},
               {"CF::File _get_fileName 2 raise TRANSIENT COMPLETED_NO"}),
    // The look before each mount's step refused everywhere: exists fails, and no step is made.
    underRules(withSecondary({"CreateRemoveExistsRefused", kCreateRemove, kDomain, {}, 0x10007, all(pairedWith(kPairs, kCreateRemove), UNTESTED)},
                             {{"OE0538", FAILED}}),
               {"CF::FileManager exists every raise BAD_PARAM COMPLETED_NO"}),
    // The created File's close refused: close fails, and the forwarding of a remove never tried is
    // not charged with it.
    underRules(withSecondary({"CreateRemoveCloseRefused", kCreateRemove, kDomain, {}, 0x120016, {{"OE0582", UNTESTED}, {"OE0532", UNTESTED}, {"OE0547", PASSED}, {"OE0548", PASSED}, {"OE0583", UNTESTED}}},
                             {{"OE0523", FAILED}}),
               {"CF::File close first raise BAD_PARAM COMPLETED_NO"}),
    {"CreateRemoveNilFile", kCreateRemove, kDomain, {fault::kCreateReturnsNil}, 0x200CC,
     {{"OE0547", FAILED}, {"OE0548", FAILED}, {"OE0532", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
    // A create refused with an exception after it made the file: create fails, no File or remove is
    // judged, and the file goes with the working directory.
    // The mount-name check's create answered a nil File: create fails, with a line that says so,
    // and the check has no file to look for.
    warningOnce(givingSecondary(underRules({"CreateRemoveMountNameCreateNil", kCreateRemove, kDomain, {}, 0x110017, allBut(pairedWith(kPairs, kCreateRemove), {{"OE0583", UNTESTED}})},
                                           {"answer CF::FileManager create 6 value nil"}),
                                {{"OE0547", FAILED}}),
                {"returned a nil File"}),
    // The look after the first mkdir answered false, the next look true: as a mount that went and
    // came back, the mount is passed over, and the line names the exists() that missed.
    warningOnce(underRules({"CreateRemoveDirectoryLookNegated", kCreateRemove, kDomain, {}, 0, allPaired(kPairs, kCreateRemove, PASSED)},
                           {"answer CF::FileManager exists 2 value negated"}),
                {"answered exists() false for"}),
    showingNone(underRules({"CreateRemoveCreateRaisedAfterCreating", kCreateRemove, kDomain, {}, 0x110016,
                            {{"OE0582", FAILED}, {"OE0547", FAILED}, {"OE0548", PASSED}, {"OE0532", UNTESTED}, {"OE0583", UNTESTED}}},
                           {"CF::FileManager create first raise NO_PERMISSION COMPLETED_YES"}),
                {"The File object is a nil object.", "Failed to remove:"}),
    showingNone(underRules({"CreateRemoveThirdCreateRaisedAfterCreating", kCreateRemove, kDomain, {}, 0x110016,
                            {{"OE0582", FAILED}, {"OE0547", FAILED}, {"OE0548", PASSED}, {"OE0532", UNTESTED}, {"OE0583", UNTESTED}}},
                           {"CF::FileManager create 3 raise NO_MEMORY COMPLETED_YES"}),
                {"The File object is a nil object.", "Failed to remove:"}),
    // A create answered after the call time-out: what the test made is removed all the same.
    underRules({"CreateRemoveCreateAnsweredLate", kCreateRemove, kDomain, {}, 0x110016, allPaired(kPairs, kCreateRemove, UNTESTED), RadioKind::withShortCallTimeout()},
               {"CF::FileManager create first hold 4000"}),

    {"ExistsCompliant", kExists, kDomain},
    {"ExistsOfDeviceManager", kExists, kDeviceManager},
    // The domain's mount table, without a device manager's file system, fails getMounts; the
    // mounts it lists are tested.
    underRules(withSecondary({"ExistsMountsMissManager", kExists, kDomain, {}, 0, allPaired(kPairs, kExists, PASSED)}, {{"OE0580", FAILED}}),
               {"answer CF::FileManager getMounts 1 value drop-entry"}),
    {"ExistsAlwaysFalse", kExists, kDomain, {fault::kExistsAlwaysFalse}, 0x11002C,
     {{"OE0538", FAILED}, {"OE0539", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
    {"ExistsWithMountName", kExists, kDomain, {fault::kForwardWithMountName}, 0x11002D, {{"OE0583", FAILED}, {"OE0538", PASSED}}},
    // What an aborted run left cannot be cleared: the test cannot start, and judges nothing.
    keeping({"ExistsLeftoverKept", kExists, kDomain, {fault::kLeftoverOfAbortedRun, fault::kRemoveKeepsTestFile}, 0x11002B,
             allPaired(kPairs, kExists, UNTESTED)}, {"file=", "directory="}),

    {"ListCompliant", kList, kDomain},
    givingSecondary(underRules({"ListDirectoryLookNegated", kList, kDomain, {}, 0, allPaired(kPairs, kList, PASSED)},
                               {"answer CF::FileManager exists 1 value negated"}),
                    {{"OE0538", FAILED}}),
    {"ListOfDeviceManager", kList, kDeviceManager},
    // The question whether a mounted file system is the station's own refused: the warning names
    // it, and the mount is taken as the radio's.
    warningOnce(underRules({"ListStationFileSystemQuestionRefused", kList, kDomain, {}, 0, allPaired(kPairs, kList, PASSED)},
                           {"CF::FileSystem _is_a first raise BAD_PARAM COMPLETED_NO"}),
                {"is_a question met"}),
    // The mounts read after the step on the first mount refused: the warning names the read, and
    // the step stands.
    warningOnce(underRules({"ListMountsUnreadAfterStep", kList, kDomain, {}, 0, allPaired(kPairs, kList, PASSED)},
                           {"CF::FileManager getMounts 3 raise BAD_PARAM COMPLETED_NO"}),
                {"stayed mounted while the test ran below it is not known"}),
    // The second mount's wildcard list left unanswered: it, and the zero-length list it skipped,
    // are unjudged for every mount.
    underRules({"ListWildcardUnansweredOnSecondMount", kList, kDomain, {}, 0x10007,
                {{"OE0736", UNTESTED}, {"OE0755", UNTESTED}, {"OE0528", PASSED}}},
               {"CF::FileManager list 11 raise TRANSIENT COMPLETED_NO"}),
    // The root file system's own list, the measure of the FileManager's root list: left
    // unanswered, nothing judges the FileManager's; refused, the root file system fails list, and
    // the FileManager's is judged by the mounts the station knows.
    underRules({"ListRootFileSystemUnanswered", kList, kDomain, {}, 0x2014A,
                {{"OE0528", UNTESTED}, {"OE0542", UNTESTED}, {"OE0543", UNTESTED}, {"OE0736", UNTESTED}, {"OE0755", UNTESTED}}},
               {"CF::FileSystem list 3 raise TRANSIENT COMPLETED_NO"}),
    givingSecondary(underRules({"ListRootFileSystemRefused", kList, kDomain, {}, 0, allPaired(kPairs, kList, PASSED)},
                               {"CF::FileSystem list 3 raise NO_PERMISSION COMPLETED_NO"}),
                    {{"OE0528", FAILED}}),
    {"ListRootEmpty", kList, kDomain, {fault::kRootListEmpty}, 0x2013B,
     {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}}},
    {"ListNoMatchRaises", kList, kDomain, {fault::kListNoMatchRaises}, 0x20130, {{"OE0755", FAILED}, {"OE0582", FAILED}}},
    {"ListWildcardAccepted", kList, kDomain, {fault::kDropInvalidName}, 0x2013B, {{"OE0736", FAILED}, {"OE0582", FAILED}}},
    // The entries listed are judged by their names and kinds: the test's file listed as a
    // directory, /data listed as a directory, and /data left out of the root.
    {"ListFilesAsDirectories", kList, kDomain, {fault::kManagerListsFilesAsDirectories}, 0x2013B,
     {{"OE0528", FAILED}, {"OE0582", FAILED}, {"OE0542", UNTESTED}, {"OE0543", UNTESTED}, {"OE0583", UNTESTED}}},
    {"ListMountPointsAsDirectories", kList, kDomain, {fault::kManagerListsMountPointsAsDirectories}, 0x2013B,
     {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
    // The test's file written short: the write fails, as the file's size shows, and the listing of
    // the file stands.
    givingSecondary({"ListWriteDropsLastOctet", kList, kDomain, {fault::kWriteDropsLastOctet}, 0, allPaired(kPairs, kList, PASSED)}, {{"OE0516", FAILED}}),
    // The test's file listed with size 0: the listing fails, the write it holds stands.
    givingSecondary({"ListPlainSizeZero", kList, kDomain, {fault::kListPlainSizeZero}, 0x2013B,
                     {{"OE0528", FAILED}, {"OE0582", FAILED}, {"OE0542", UNTESTED}, {"OE0543", UNTESTED}, {"OE0583", UNTESTED}}},
                    {{"OE0516", PASSED}}),
    {"ListRootOmitsData", kList, kDomain, {fault::kManagerRootListOmitsData}, 0x2013B,
     {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
    // The root listed otherwise than the root file system and the mount table show it: the
    // directory leading to the device managers' mounts as a file system, an entry of the root file
    // system left out, one of another FileManager's root added, its first entry renamed.
    underRules({"ListRootLevelAsFileSystem", kList, kDomain, {}, 0x2013B,
                {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
               {"answer CF::FileManager list 3 value next-member"}),
    underRules({"ListRootDropsEntry", kList, kDomain, {}, 0x2013B,
                {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
               {"answer CF::FileManager list 3 value drop-entry"}),
    underRules({"ListRootAddsOtherEntry", kList, kDomain, {}, 0x2013B,
                {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
               {"answer CF::FileManager list 3 value add-other-entry"}),
    underRules({"ListRootRenamesEntry", kList, kDomain, {}, 0x2013B,
                {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
               {"answer CF::FileManager list 3 value other-string"}),
    // The root file system's own listing, which the root's is compared with, names an entry twice.
    underRules({"ListRootFileSystemRepeatsEntry", kList, kDomain, {}, 0x2013B,
                {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
               {"answer CF::FileSystem list 3 value repeat-entry"}),
    // The root listed with one of its entries twice.
    underRules({"ListRootRepeatsEntry", kList, kDomain, {}, 0x2013B,
                {{"OE0528", FAILED}, {"OE0542", FAILED}, {"OE0543", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}},
               {"answer CF::FileManager list 3 value repeat-entry"}),

    // The mount-name check's look at the directory the clearing just removed answered true: list
    // shows it gone, exists fails, and the directory is made for the check all the same.
    withSecondary(givingSecondary(underRules({"ExistsMountNameLookNegated", kExists, kDomain, {}, 0, allPaired(kPairs, kExists, PASSED)},
                                             {"answer CF::FileManager exists 21 value negated"}),
                                  {{"OE0538", FAILED}}),
                  {{"OE0547", PASSED}}),
    // The look right after the mount-name check's remove answered true, the next false: list,
    // asked at once, shows the file gone, and exists fails.
    givingSecondary(underRules({"ExistsRemovalLookNegated", kExists, kDomain, {}, 0, allPaired(kPairs, kExists, PASSED)},
                               {"answer CF::FileManager exists 23 value negated"}),
                    {{"OE0538", FAILED}}),
    // The working directory's mkdir answered and made nothing: the look after it fails mkdir.
    givingSecondary(underRules({"CreateRemoveMkdirNotCarriedOut", kCreateRemove, kDomain, {}, 0x11002C, allBut(pairedWith(kPairs, kCreateRemove), {{"OE0532", UNTESTED}, {"OE0582", UNTESTED}, {"OE0583", UNTESTED}})},
                               {"answer CF::FileManager mkdir 1 not-carried-out"}),
                    {{"OE0560", FAILED}}),
    {"MkdirRmdirCompliant", kMkdirRmdir, kDomain},
    // The look before the working directory is made answered true for what the clearing removed:
    // list shows nothing there, exists fails, and the directory is made all the same.
    givingSecondary(underRules({"MkdirRmdirDirectoryLookNegated", kMkdirRmdir, kDomain, {}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)},
                               {"answer CF::FileManager exists 1 value negated"}),
                    {{"OE0538", FAILED}}),
    {"MkdirRmdirOfDeviceManager", kMkdirRmdir, kDeviceManager},
    // The test file's create answered after the call time-out: the directory that holds the file
    // the radio made all the same is removed unjudged.
    withSecondary(underRules({"MkdirRmdirCreateAnsweredLate", kMkdirRmdir, kDomain, {}, 0x110016, allPaired(kPairs, kMkdirRmdir, UNTESTED), RadioKind::withShortCallTimeout()},
                             {"CF::FileManager create first hold 4000"}), {{"OE0564", UNTESTED}}),
    // A remove that returns and leaves its file fails; the directory that still holds the file is
    // not judged by its rmdir.
    keeping(withSecondary({"MkdirRmdirTestFileKept", kMkdirRmdir, kDomain, {fault::kRemoveKeepsTestFile}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)}, {{"OE0564", UNTESTED}}), {"file=", "directory="}),
    keeping(withSecondary({"CopyTestFileKept", kCopy, kDomain, {fault::kRemoveKeepsTestFile}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0564", UNTESTED}}), {"file=", "directory="}),
    // The last removal of the working directory, by its name after the test removed it, refused a
    // call on the way: the refusal is named, though nothing was left.
    warningOnce(underRules({"MkdirRmdirLastListRefused", kMkdirRmdir, kDomain, {}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)},
                           {"CF::FileManager list 2 raise NO_PERMISSION COMPLETED_NO"}),
                {"Removing \"/data/kivo_testDirectory\" list met NO_PERMISSION; list shows nothing left of it."}),
    warningOnce(underRules({"MkdirRmdirLastRemoveRefused", kMkdirRmdir, kDomain, {}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)},
                           {"CF::FileManager remove 2 raise BAD_PARAM COMPLETED_NO"}),
                {"Removing \"/data/kivo_testDirectory\" remove met BAD_PARAM; list shows nothing left of it."}),
    // What an aborted run left goes at the second rmdir, the first refused: the refusal is named.
    warningOnce(underRules({"MkdirRmdirLeftoverRmdirRefused", kMkdirRmdir, kDomain, {fault::kLeftoverOfAbortedRun}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)},
                           {"CF::FileManager rmdir first raise NO_PERMISSION COMPLETED_NO"}),
                {"Removing \"/data/kivo_testDirectory\" rmdir met NO_PERMISSION; it went all the same."}),
    // exists that still answers true for a removed directory, or empty directories hidden from
    // exists and list: list, or a second mkdir's CF_EEXIST, shows what the steps did, and exists
    // alone fails.
    givingSecondary({"MkdirRmdirExistsTrueForRemovedDirectories", kMkdirRmdir, kDomain, {fault::kExistsTrueForRemovedDirectories}}, {{"OE0538", FAILED}}),
    givingSecondary({"MkdirRmdirEmptyDirectoriesHidden", kMkdirRmdir, kDomain, {fault::kEmptyDirectoriesHidden}}, {{"OE0538", FAILED}}),
    // The mount-name check's mkdir answered and made nothing: the look after it fails mkdir, and
    // no file is made in a directory that is not there.
    withSecondary(givingSecondary(underRules({"MkdirRmdirMountNameMkdirNotCarriedOut", kMkdirRmdir, kDomain, {}, 0x11002C, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0583", UNTESTED}})},
                                             {"answer CF::FileManager mkdir 6 not-carried-out"}),
                                  {{"OE0560", FAILED}}),
                  {{"OE0547", PASSED}}),
    {"MkdirRmdirNonEmptyRemoved", kMkdirRmdir, kDomain, {fault::kRmdirNonEmptyAllowed}, 0x11003E,
     {{"OE0738", FAILED}, {"OE0560", FAILED}, {"OE0564", FAILED}, {"OE0582", FAILED}}},
  };
  // clang-format on
  // An aborted run left the working directory with files in it below every mount point: each
  // test clears it first.
  for (const char* test : {kCopy, kCreateRemove, kExists, kList, kMkdirRmdir})
    rows.push_back({rowName(std::string(test) + " after aborted run"), test, kDomain, {fault::kLeftoverOfAbortedRun}, 0, allPaired(kPairs, test, PASSED)});
  // getMounts pairing each mount point with another mount's file system, the FileManager routing
  // rightly: getMounts is charged, and where the FileManager hands a path is not told.
  for (const char* test : {kCreateRemove, kExists, kList})
    rows.push_back(givingSecondary({rowName(std::string(test) + " mounts paired with next file system"), test, kDomain, {fault::kGetMountsPairsNextFileSystem}, 0x11002E,
                                    allBut(pairedWith(kPairs, test), {{"OE0583", UNTESTED}})}, {{"OE0580", FAILED}}));
  rows.push_back(showingNone(givingSecondary({"OpenMountsPairedWithNextFileSystem", kOpen, kDomain, {fault::kGetMountsPairsNextFileSystem}, 0x2001D, allPaired(kPairs, kOpen, UNTESTED)}, {{"OE0580", FAILED}}),
                             {"failed to be mounted"}));
  // A FileManager that lists its mount points without their leading '/' still has them: each
  // test works below the absolute names.
  for (const char* test : {kOpen, kCopy, kCreateRemove, kExists, kList, kMkdirRmdir})
    rows.push_back({rowName(std::string(test) + " mount points relative"), test, kDomain, {fault::kMountPointsRelative}, 0, allPaired(kPairs, test, PASSED)});
  // Another client's mount that goes away once listed is not tested, and nothing is made below
  // its name on the file system that then owns the path.
  for (const char* test : {kCopy, kCreateRemove, kExists, kList, kMkdirRmdir})
    rows.push_back({rowName(std::string(test) + " other client mount gone"), test, kDomain, {fault::kOtherClientMountBriefly}, 0, allPaired(kPairs, test, PASSED)});
  // Another client's mount that goes away after the test found it listed, as its step begins:
  // the step's calls reach the file system that owns the path then, and what they made there goes,
  // the mount point's own level with it.
  for (const char* test : {kCopy, kCreateRemove, kExists, kList, kMkdirRmdir})
    rows.push_back({rowName(std::string(test) + " other client unmounts at step"), test, kDomain, {fault::kOtherClientUnmountsAtStep}, 0, allPaired(kPairs, test, PASSED)});
  // Another client mounting and unmounting while lists come reversed (its mount first): its mount
  // may go during the step on it.
  for (const char* test : {kExists, kList})
    rows.push_back({rowName(std::string(test) + " other client busy"), test, kDomain, {}, 0, allPaired(kPairs, test, PASSED),
                    RadioKind::varied({variation::kOtherFileClient, variation::kReversedSequences})});
  // The same on a slow radio: the other client's mount goes and comes back within a step or a
  // mount-name check below it, whose mkdir then made the mount point's levels on the file system
  // owning the path.
  // Its answers 0.1 s late: a step below a mount still spans several of the other client's
  // mounts and unmounts, and the test's two hundred calls take seconds, not a minute.
  RadioKind slow = RadioKind::varied({variation::kOtherFileClient, variation::kReversedSequences, variation::kLateAnswers});
  slow.lateAnswerMs = 100;
  rows.push_back({rowName(std::string(kMkdirRmdir) + " other client busy slow radio"), kMkdirRmdir, kDomain, {}, 0, allPaired(kPairs, kMkdirRmdir, PASSED), slow});
  // Another client's mount unmounted for one exists of the step below it and mounted again: the
  // FileManager's answer then came from the file system owning the path, and the mount is passed
  // over, as one that went (the directory's check after mkdir, and after the refused rmdir; the
  // mount-name check's create, the step's being the first).
  for (const char* away : {fault::kOtherClientAwayAtSecondExists, fault::kOtherClientAwayAtThirdExists, fault::kOtherClientAwayAtSecondCreate})
    rows.push_back({rowName(std::string(kMkdirRmdir) + " " + away), kMkdirRmdir, kDomain, {away}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)});
  // The same at the step's first create, in every test that makes a file below each mount point;
  // at the look at a file just made; in copy at its second and third creates (the files it copies
  // one onto the other), its look at its base directory after the mkdirs, its look at the copied
  // directory after the first copy, which list then shows there, and its first copy;
  // and at create remove's remove. The mount is passed over on the FileManager's finding, or
  // doing, what it missed or refused once asked again; the warning names the call.
  struct Away {
    const char* test;
    const char* fault;
    const char* said;
  };
  const Away awayElsewhere[] = {
      {kCopy, fault::kOtherClientAwayAtFirstCreate, "and then created it"},
      {kCreateRemove, fault::kOtherClientAwayAtFirstCreate, "and then created it"},
      {kExists, fault::kOtherClientAwayAtFirstCreate, "and then created it"},
      {kList, fault::kOtherClientAwayAtFirstCreate, "and then created it"},
      {kMkdirRmdir, fault::kOtherClientAwayAtFirstCreate, "and then created it"},
      {kCreateRemove, fault::kOtherClientAwayAfterFirstCreate, "and then found it"},
      {kExists, fault::kOtherClientAwayAfterFirstCreate, "and then found it"},
      {kCopy, fault::kOtherClientAwayAfterFirstCreate, "and then found it"},
      {kCopy, fault::kOtherClientAwayAtSecondCreate, "and then created it"},
      {kCopy, fault::kOtherClientAwayAtThirdCreate, "and then created it"},
      {kCopy, fault::kOtherClientAwayAfterFirstMkdir, "and then found it"},
      {kCopy, fault::kOtherClientAwayAfterFirstCopy, "and then found it"},
      {kCopy, fault::kOtherClientAwayAtFirstCopy, "and then copied it"},
      {kCreateRemove, fault::kOtherClientAwayAtFirstRemove, "and then removed it"},
      {kCopy, fault::kOtherClientAwayAtFirstOpen, "and then opened it"},
  };
  for (const Away& away : awayElsewhere)
    rows.push_back(showingOnce({rowName(std::string(away.test) + " " + away.fault), away.test, kDomain, {away.fault}, 0, allPaired(kPairs, away.test, PASSED)},
                               {std::string("mounted at /otherClient holds, ") + away.said}));
  // A FileManager whose exists misses every other time: the first mount may pass for one another
  // client took away and brought back, not a second; there list shows what the step made, and the
  // miss fails exists, not the mkdir.
  rows.push_back(givingSecondary({"MkdirRmdirExistsMissesEveryOther", kMkdirRmdir, kDomain, {fault::kManagerExistsMissesEveryOther}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)}, {{"OE0538", FAILED}}));
  // The same in copy, whose checks of its base directory and of the file it made miss too: the
  // copies stand.
  rows.push_back(givingSecondary({"CopyExistsMissesEveryOther", kCopy, kDomain, {fault::kManagerExistsMissesEveryOther}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0538", FAILED}}));
  // Copy's second create refused for good below a mount, though its directory is there: no mount
  // went, and the refusal is judged (copy's verdicts stand on its first copy: it shows in the
  // status).
  rows.push_back({"CopyCreateRefusedBelowData", kCopy, kDomain, {fault::kManagerCreateRefusedBelowData}, 0x11000B, with({{"OE0583", UNTESTED}}, {"OE0535", "OE0582", "OE0734", "OE0735"}, PASSED)});
  // A FileManager whose mkdir below a mount makes the directory and then refuses as if it were
  // there: the directory is removed and asked for again before the mount is taken as gone and back,
  // and this refusal stays. It fails mkdir alone: the rmdir was never reached there.
  rows.push_back({"MkdirRmdirMkdirMadeThenRefusedBelowData", kMkdirRmdir, kDomain, {fault::kManagerMkdirMadeThenRefusedBelowData}, 0x200E9,
                  with({{"OE0560", FAILED}, {"OE0738", PASSED}}, {"OE0564", "OE0582", "OE0583"}, UNTESTED)});
  // A FileManager whose copy below one mount is refused once and then answers without copying, or
  // copies and then refuses once: the copy asked again must show its copy, and a refused copy
  // whose destination is there made it.
  for (const char* copyFault : {fault::kManagerCopyRefusedThenNotMadeBelowData, fault::kManagerCopyMadeThenRefusedOnceBelowData})
    rows.push_back({rowName(std::string("Copy ") + copyFault), kCopy, kDomain, {copyFault}, 0x110004, {{"OE0535", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}});
  // The copy made and then refused, and the FileManager refusing the look at its destination:
  // only a destination it says is not there leaves the refusal to the check, and the look's
  // refusal is said.
  rows.push_back(showingOnce({"CopyMadeThenRefusedDestinationLookRefused", kCopy, kDomain, {fault::kManagerCopyMadeThenRefusedOnceBelowData, fault::kManagerExistsRefusedAfterRefusalBelowData}, 0x110004, with({{"OE0535", FAILED}, {"OE0582", FAILED}, {"OE0583", UNTESTED}}, {"OE0734", "OE0735"}, PASSED)},
                             {"exists() on the copy destination '/data/target2_2_2/FileManagerTest/kivo_file_copy' raised"}));
  // A copy onto an existing file refused once below one mount, and asked again, answered without
  // copying: the destination was there before, and only its size shows the copy.
  rows.push_back({"CopyOntoFileRefusedThenNotMadeBelowData", kCopy, kDomain, {fault::kManagerCopyOntoFileRefusedThenNotMadeBelowData}, 0x110004, allBut(pairedWith(kPairs, kCopy), {{"OE0734", FAILED}})});
  // An open refused once below one mount and, asked again, answered with a File of another file,
  // in its directory or of its name elsewhere: the refusal stands.
  for (const char* other : {fault::kManagerOpensOtherFileAfterRefusalBelowData, fault::kManagerOpensSameNameElsewhereAfterRefusalBelowData})
    rows.push_back(withSecondary({rowName(std::string("Copy open refused then ") + other), kCopy, kDomain, {fault::kManagerOpenRefusedOnceBelowData, other}, 0x11001B, allPaired(kPairs, kCopy, PASSED)}, {{"OE0552", FAILED}}));
  // An open refused once below one mount, and the check's look at the file unanswered: no verdict
  // on the open.
  rows.push_back(withSecondary({"CopyOpenRefusedLookUnanswered", kCopy, kDomain, {fault::kManagerOpenRefusedOnceBelowData, fault::kManagerExistsSilentAfterRefusalBelowData}, 0x11001B, with({{"OE0535", PASSED}, {"OE0582", PASSED}}, {"OE0583", "OE0734", "OE0735"}, UNTESTED)}, {{"OE0552", UNTESTED}}));
  // Its create refused below one mount in the mount-name check (the step's create passed): no
  // verdict on the mount names, and the create's code.
  // A mkdir that makes another name than it is given fails mkdir alone: exists rightly answers
  // the name not there, and nothing is created in it or removed by it. What it made is not known
  // to the test, and stays.
  rows.push_back(keeping(withSecondary({"MkdirRmdirMkdirLowerCase", kMkdirRmdir, kDomain, {fault::kManagerMkdirLowerCase}, 0x11002C,
                                        with({{"OE0560", FAILED}}, {"OE0564", "OE0582", "OE0583", "OE0738"}, UNTESTED)},
                                       {{"OE0538", PASSED}, {"OE0547", UNTESTED}, {"OE0560", UNTESTED}, {"OE0564", UNTESTED}}),
                         {"directory="}));
  rows.push_back({"MkdirRmdirMountNameCreateRefused", kMkdirRmdir, kDomain, {fault::kManagerCreateRefusedBelowData}, 0x110016, {{"OE0560", PASSED}, {"OE0564", PASSED}, {"OE0582", PASSED}, {"OE0583", UNTESTED}}});
  addPassingOnRadiosUnlikeOurs(rows, kCalls, kPairs);
  return rows;
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(FileManagerOperationAcceptance, kGroup);

}  // namespace
