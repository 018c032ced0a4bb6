// The FileSystem tests of copy, exists, open, create and remove, mkdir and rmdir and query through
// the acceptance harness: each passes on the compliant simulated radio with every paired
// requirement PASSED, fails under the faults that break what it checks with its code and the
// FAILED verdict of that requirement, and ends with a clear result on radios without a log service
// or event channels and on one that dies mid-run.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "FileSystemAcceptanceCalls.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace filesystemacceptance;

namespace {

const char* const kCopy = "FileSystem copy";
const char* const kExists = "FileSystem exists";
const char* const kOpen = "FileSystem open";
const char* const kCreateRemove = "FileSystem create remove";
const char* const kMkdirRmdir = "FileSystem mkdir rmdir";
const char* const kQuery = "FileSystem query";
const char* const kUnknown = "FileSystem query UnknownFileSystemProperties";

// The query waits a second (scaled down) before it asks again.
const char* const kQueryOnData = "(Empty Param, /data, 1)";

const RequirementPairs kPairs = {
    {kCopy, {"OE0535", "OE0734", "OE0735"}},
    {kExists, {"OE0538", "OE0539"}},
    {kOpen, {"OE0552", "OE0555", "OE0556", "OE0737", "OE0761"}},
    {kCreateRemove, {"OE0002", "OE0532", "OE0547", "OE0548"}},
    {kMkdirRmdir, {"OE0002", "OE0560", "OE0561", "OE0564", "OE0733", "OE0738"}},
    {kQuery, {"OE0567", "OE0568"}},
    {kUnknown, {"OE0569"}},
};

std::vector<TestCall> calls() { return callsOf(kPairs, {{kQuery, kQueryOnData}}); }

// The query refused with an exception of another kind than the one it must raise.
AcceptanceRow unknownQueryRefused() {
  return underRules({"UnknownQueryRefused", kUnknown, kOnData, {}, 0x11002A, {{"OE0569", FAILED}}},
                    {"CF::FileSystem query first raise BAD_PARAM COMPLETED_NO"});
}

std::vector<AcceptanceRow> rows() {
  // One row a line where it fits: the table reads as what each fault does to each test.
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    // FileSystem copy
    {"CopyCompliant", kCopy, kOnData},
    {"CopyTruncates", kCopy, kOnData, {fault::kCopyTruncates}, 0x11000B, {{"OE0535", FAILED}, {"OE0734", UNTESTED}, {"OE0735", UNTESTED}}},
    {"CopyChangesOctets", kCopy, kOnData, {fault::kCopyChangesOctets}, 0x11000B, {{"OE0535", FAILED}, {"OE0734", UNTESTED}, {"OE0735", UNTESTED}}},
    {"CopyNoOverwrite", kCopy, kOnData, {fault::kCopyNoOverwrite}, 0x110004, {{"OE0535", PASSED}, {"OE0734", FAILED}, {"OE0735", PASSED}}},
    {"CopyOverSelfAllowed", kCopy, kOnData, {fault::kCopyOverSelfAllowed}, 0x11000B, {{"OE0535", PASSED}, {"OE0734", PASSED}, {"OE0735", FAILED}}},
    // The second directory's mkdir answers without making it: mkdir fails, not the copy into it.
    givingSecondary(underRules({"CopySecondMkdirNotCarriedOut", kCopy, kOnData, {}, 0x11002C, all({"OE0535", "OE0734", "OE0735"}, UNTESTED)},
                             {"answer CF::FileSystem mkdir 2 not-carried-out"}), {{"OE0560", FAILED}}),
    // The destination directory's mkdir before the copy onto an existing file answers without
    // making it: mkdir fails, not the create in it.
    givingSecondary(underRules({"CopyDestinationMkdirNotCarriedOut", kCopy, kOnData, {}, 0x11002C, {{"OE0535", PASSED}, {"OE0734", UNTESTED}, {"OE0735", PASSED}}},
                               {"answer CF::FileSystem mkdir 3 not-carried-out"}), {{"OE0560", FAILED}}),
    stopsAnswering("CopyStopsAnswering", kCopy, kOnData, 0x10007, {{"OE0535", PASSED}, {"OE0734", PASSED}, {"OE0735", UNTESTED}}),
    // A copy answered after the call time-out: the radio is slow, not gone, and the clean-up is
    // still tried.
    // A file of the copy-over check the radio would not remove keeps its directory: the rmdir that
    // rightly refuses the directory is not judged.
    underRules(givingSecondary(withSecondary({"CopyOverCheckRemoveRefused", kCopy, kOnData, {}, 0x110025,
                                              all({"OE0535", "OE0734", "OE0735"}, PASSED)},
                                             {{"OE0564", UNTESTED}}),
                               {{"OE0532", FAILED}}),
               {"CF::FileSystem remove 2 raise NO_PERMISSION COMPLETED_NO"}),
    // The domain's mount table is judged by what the station knows of the domain: a table that
    // misses a device manager's file system, lists a mount point twice or a nil file system fails
    // getMounts; one without the mount point asked for cannot be told from an operator's slip,
    // and says so.
    underRules(withSecondary({"CopyMountsMissManager", kCopy, kOnData, {}, 0, all({"OE0535", "OE0734", "OE0735"}, PASSED)}, {{"OE0580", FAILED}}),
               {"answer CF::FileManager getMounts 1 value drop-entry"}),
    underRules(withSecondary({"CopyMountsRepeated", kCopy, kOnData, {}, 0, all({"OE0535", "OE0734", "OE0735"}, PASSED)}, {{"OE0580", FAILED}}),
               {"answer CF::FileManager getMounts 1 value repeat-entry"}),
    underRules(withSecondary({"CopyMountsNilFileSystem", kCopy, kOnData, {}, 0x110007, all({"OE0535", "OE0734", "OE0735"}, UNTESTED)}, {{"OE0580", FAILED}}),
               {"answer CF::FileManager getMounts 1 value nil"}),
    warningOnce(underRules(withSecondary({"CopyMountsOtherName", kCopy, kOnData, {}, 0x110007, all({"OE0535", "OE0734", "OE0735"}, UNTESTED)}, {{"OE0580", UNTESTED}}),
                           {"answer CF::FileManager getMounts 1 value other-string"}),
                {"getMounts() lists no file system at /data; getMounts gets no verdict from it."}),
    {"CopyAnsweredLate", kCopy, kOnData, {fault::kCopyAnswersLate}, 0x10007, all({"OE0535", "OE0734", "OE0735"}, UNTESTED), RadioKind::withShortCallTimeout()},

    // FileSystem exists, with the ways a test finds its FileSystem
    {"ExistsCompliant", kExists, kOnData},
    {"ExistsOnPlainFileSys", kExists, kOnPlainFileSys},
    {"ExistsOnManagersFileManager", kExists, kOnManagersFileManager},
    {"ExistsManagersFileManagerWithoutMount", kExists, "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000, Empty Param)", {}, 0x110007, all({"OE0538", "OE0539"}, UNTESTED)},
    {"ExistsNothingNamed", kExists, "(Empty Param, Empty Param)", {}, 0x110007, all({"OE0538", "OE0539"}, UNTESTED)},
    {"ExistsUnknownMount", kExists, "(Empty Param, /nowhere)", {}, 0x110007, all({"OE0538", "OE0539"}, UNTESTED)},
    {"ExistsExtraParameter", kExists, "(Empty Param, /data, 1)", {}, 0x1000B, all({"OE0538", "OE0539"}, UNTESTED)},
    // A FileManager that lists its mount points without their leading '/' still has /data.
    {"ExistsMountPointsRelative", kExists, kOnData, {fault::kMountPointsRelative}, 0, allPaired(kPairs, kExists, PASSED)},
    {"ExistsAlwaysTrue", kExists, kOnData, {fault::kExistsAlwaysTrue}, 0x110010, {{"OE0538", PASSED}, {"OE0539", FAILED}}},
    {"ExistsAlwaysFalse", kExists, kOnData, {fault::kExistsAlwaysFalse}, 0x11002C, all({"OE0538", "OE0539"}, FAILED)},
    {"ExistsMissingBadParam", kExists, kOnData, {fault::kExistsMissingBadParam}, 0x11000F, {{"OE0538", FAILED}, {"OE0539", UNTESTED}}},
    // The working directory's mkdir answers without making it: exists truly answers it is not
    // there, and mkdir alone fails.
    givingSecondary(underRules({"ExistsMkdirNotCarriedOut", kExists, kOnData, {}, 0x11002C, all({"OE0538", "OE0539"}, UNTESTED)},
                               {"answer CF::FileSystem mkdir 1 not-carried-out"}), {{"OE0560", FAILED}}),
    // The test file's create answered after the call time-out: nothing is judged, and the file
    // the radio made all the same is removed with the working directory, whose rmdir is not
    // judged.
    withSecondary(underRules({"ExistsCreateAnsweredLate", kExists, kOnData, {}, 0x110016, allPaired(kPairs, kExists, UNTESTED), RadioKind::withShortCallTimeout()},
                             {"CF::FileSystem create first hold 4000"}), {{"OE0564", UNTESTED}}),

    // FileSystem open
    {"OpenCompliant", kOpen, kOnData},
    {"OpenWriteReadOnlyAllowed", kOpen, kOnData, {fault::kWriteReadOnlyAllowed}, 0x11001C, allBut(pairedWith(kPairs, kOpen), {{"OE0761", FAILED}})},
    {"OpenReadShort", kOpen, kOnData, {fault::kReadShort}, 0x11001C, {{"OE0555", FAILED}, {"OE0552", PASSED}, {"OE0556", PASSED}, {"OE0737", PASSED}, {"OE0761", UNTESTED}}},
    // The open step fails (0x11001B) on the File's check that failed, not on the open call.
    {"OpenPointerNonZero", kOpen, kOnData, {fault::kPointerNonZeroOnOpen}, 0x110039, with({{"OE0737", FAILED}}, {"OE0552", "OE0555", "OE0556", "OE0761"}, UNTESTED)},
    {"OpenReadOnlyRefused", kOpen, kOnData, {fault::kOpenReadOnlyRefused}, 0x11001B, with({{"OE0552", FAILED}}, {"OE0555", "OE0556", "OE0737", "OE0761"}, UNTESTED)},
    stopsAnswering("OpenStopsAnswering", kOpen, kOnData, 0x12001B, allBut(pairedWith(kPairs, kOpen), {{"OE0761", UNTESTED}})),
    {"OpenReturnsNil", kOpen, kOnData, {fault::kOpenReturnsNil}, 0x11001D, with({{"OE0556", FAILED}}, {"OE0552", "OE0555", "OE0737", "OE0761"}, UNTESTED)},
    // The look after the write reads the file's first octet changed, which only reads from its
    // start show: the read-write open's read back, answering the octet written, holds.
    underRules({"OpenLookFirstOctetChanged", kOpen, kOnData, {}, 0, allPaired(kPairs, kOpen, PASSED)},
               {"answer CF::File read 1 value minus-one"}),
    // The working directory's mkdir answers without making it: mkdir fails, and nothing is asked
    // of rmdir.
    withSecondary(underRules({"OpenMkdirNotCarriedOut", kOpen, kOnData, {}, 0x11002C, allPaired(kPairs, kOpen, UNTESTED)},
                             {"answer CF::FileSystem mkdir 1 not-carried-out"}), {{"OE0560", FAILED}}),

    // FileSystem create remove
    {"CreateRemoveCompliant", kCreateRemove, kOnData},
    {"CreateRemoveExtraParameterWarned", kCreateRemove, "(Empty Param, /data, 1)", {}, 0, all({"OE0002", "OE0532", "OE0547", "OE0548"}, PASSED)},
    {"CreateRemoveNilFile", kCreateRemove, kOnData, {fault::kCreateReturnsNil}, 0x110017, with({{"OE0548", FAILED}}, {"OE0002", "OE0532", "OE0547"}, UNTESTED)},
    {"CreateRemoveDotsRefused", kCreateRemove, kOnData, {fault::kDotsLimitedToOne}, 0x110016, with({{"OE0547", FAILED}}, {"OE0002", "OE0532", "OE0548"}, UNTESTED)},
    {"CreateRemoveNamesOf39", kCreateRemove, kOnData, {fault::kNameLimit39}, 0x110016, allBut(pairedWith(kPairs, kCreateRemove), {{"OE0002", FAILED}})},
    {"CreateRemovePathsOf423", kCreateRemove, kOnData, {fault::kPathLimit423}, 0x110003, allBut(pairedWith(kPairs, kCreateRemove), {{"OE0002", FAILED}})},
    // exists that answers true for every name: list shows each removal done, and exists alone
    // fails.
    givingSecondary({"CreateRemoveExistsAlwaysTrue", kCreateRemove, kOnData, {fault::kExistsAlwaysTrue}, 0, allPaired(kPairs, kCreateRemove, PASSED)}, {{"OE0538", FAILED}}),
    // What exists raises is its own answer, judged as exists': the removal it was to confirm gets
    // no verdict, said once a run.
    showingOnce(givingSecondary({"CreateRemoveExistsMissingBadParam", kCreateRemove, kOnData, {fault::kExistsMissingBadParam}, 0x11003F, allBut(pairedWith(kPairs, kCreateRemove), {{"OE0532", UNTESTED}})}, {{"OE0538", FAILED}}),
                {"No verdict on OE0532: whether the removal took is not known.", "No verdict on OE0564: whether the removal took is not known."}),
    // A create answered after the call time-out: the radio is slow, not gone, and what the test
    // made is removed all the same.
    // The long folder's mkdir answers without making it: mkdir fails, not the create in it.
    givingSecondary(underRules({"CreateRemoveLongFolderMkdirNotCarriedOut", kCreateRemove, kOnData, {}, 0x11002C, allBut(pairedWith(kPairs, kCreateRemove), {{"OE0002", UNTESTED}})},
                               {"answer CF::FileSystem mkdir 2 not-carried-out"}), {{"OE0560", FAILED}}),
    // The look inside a remove answers the removed file there, which list shows gone: exists
    // fails, and the remove holds.
    givingSecondary(underRules({"CreateRemoveRemovalLookNegated", kCreateRemove, kOnData, {}, 0, allPaired(kPairs, kCreateRemove, PASSED)},
                               {"answer CF::FileSystem exists 3 value negated"}), {{"OE0538", FAILED}}),
    underRules({"CreateRemoveCreateAnsweredLate", kCreateRemove, kOnData, {}, 0x110016, allPaired(kPairs, kCreateRemove, UNTESTED), RadioKind::withShortCallTimeout()},
               {"CF::FileSystem create first hold 4000"}),
    // A level of the long path the radio would not remove keeps the levels above it: their rmdir
    // judges nothing.
    keepingFiles(secondaryOnce(withSecondary(underRules({"CreateRemoveLongPathRmdirRefused", kCreateRemove, kOnData, {}, 0x110025, allPaired(kPairs, kCreateRemove, PASSED)},
                                                        {"CF::FileSystem rmdir first raise NO_PERMISSION COMPLETED_NO"}), {{"OE0564", FAILED}}),
                               {"OE0564"})),
    // A test file the radio would not remove stays in the working directory: no rmdir of the
    // directories that hold it is judged.
    withSecondary(underRules({"CreateRemoveFileRemoveRefused", kCreateRemove, kOnData, {}, 0x110009, {{"OE0002", PASSED}, {"OE0532", FAILED}, {"OE0547", PASSED}, {"OE0548", PASSED}}},
                             {"CF::FileSystem remove first raise BAD_PARAM COMPLETED_NO"}), {{"OE0564", UNTESTED}}),
    // The first removal left unanswered: remove is not judged for the run.
    underRules({"CreateRemoveFirstRemoveUnanswered", kCreateRemove, kOnData, {}, 0x110009, {{"OE0002", PASSED}, {"OE0532", UNTESTED}, {"OE0547", PASSED}, {"OE0548", PASSED}}},
               {"CF::FileSystem remove first raise COMM_FAILURE COMPLETED_NO"}),
    // The look that was to confirm the first removal refused: exists fails, and remove is not
    // judged for the run.
    givingSecondary(underRules({"CreateRemoveRemovalLookRefused", kCreateRemove, kOnData, {}, 0x11003F, {{"OE0002", PASSED}, {"OE0532", UNTESTED}, {"OE0547", PASSED}, {"OE0548", PASSED}}},
                               {"CF::FileSystem exists 3 raise NO_PERMISSION COMPLETED_YES"}), {{"OE0538", FAILED}}),
    // Every remove below the working directory returns and leaves its file: remove fails once
    // for the run, and the 40-character file that stayed leaves the path length unjudged.
    judgedOnce(keepingFiles({"CreateRemoveTestFileKept", kCreateRemove, kOnData, {fault::kRemoveKeepsTestFile}, 0x110004, {{"OE0532", FAILED}, {"OE0547", PASSED}, {"OE0548", PASSED}, {"OE0002", UNTESTED}}}), {"OE0532"}),

    // FileSystem mkdir rmdir
    {"MkdirRmdirCompliant", kMkdirRmdir, kOnData},
    {"MkdirRmdirPathsOf423", kMkdirRmdir, kOnData, {fault::kPathLimit423}, 0x110031, with(allBut({"OE0560", "OE0561", "OE0564", "OE0738"}, {{"OE0002", FAILED}}), {"OE0733"}, UNTESTED)},
    {"MkdirRmdirPathOf1025Taken", kMkdirRmdir, kOnData, {fault::kPathLimitUnenforced}, 0x11003D, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0733", FAILED}})},
    {"MkdirRmdirNoParents", kMkdirRmdir, kOnData, {fault::kMkdirNoParents}, 0x110021, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0561", FAILED}})},
    {"MkdirRmdirNonEmptyRemoved", kMkdirRmdir, kOnData, {fault::kRmdirNonEmptyAllowed}, 0x11003E, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0738", FAILED}, {"OE0564", FAILED}})},
    // The chain's removal meets the silence too: rmdir, which rests on it, is not judged.
    stopsAnswering("MkdirRmdirStopsAnswering", kMkdirRmdir, kOnData, 0x110021, {{"OE0002", PASSED}, {"OE0560", PASSED}, {"OE0564", UNTESTED}, {"OE0733", UNTESTED}, {"OE0738", UNTESTED}, {"OE0561", UNTESTED}}),
    // The 1025-character mkdir answered late: the clean-up still takes the chain away level by
    // level, and the radio keeps nothing.
    underRules({"MkdirRmdirOverLongAnsweredLate", kMkdirRmdir, kOnData, {}, 0x110021, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0733", UNTESTED}}), RadioKind::withShortCallTimeout()},
               {"CF::FileSystem mkdir 28 hold 4000"}),
    // The 1025-character mkdir refused with another exception than InvalidFileName: that answer is
    // the radio's, and not the one required.
    underRules({"MkdirRmdirOverLongRefused", kMkdirRmdir, kOnData, {}, 0x110021, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0733", FAILED}})},
               {"CF::FileSystem mkdir 28 raise BAD_PARAM COMPLETED_NO"}),
    // The rmdir of the directory that still holds another left unanswered: rmdir, which rests on
    // it, is not judged.
    underRules({"MkdirRmdirNonEmptyRmdirAnsweredLate", kMkdirRmdir, kOnData, {}, 0x110025, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0738", UNTESTED}, {"OE0564", UNTESTED}}), RadioKind::withShortCallTimeout()},
               {"CF::FileSystem rmdir 29 hold 2500"}),
    // An rmdir of a level of the chain refused: rmdir fails, and the chain that stays leaves the
    // nested directories unmade.
    keepingFiles(underRules({"MkdirRmdirChainLevelRmdirRefused", kMkdirRmdir, kOnData, {}, 0x110025, {{"OE0002", PASSED}, {"OE0560", PASSED}, {"OE0733", PASSED}, {"OE0564", FAILED}, {"OE0561", UNTESTED}, {"OE0738", UNTESTED}}},
                            {"CF::FileSystem rmdir 3 raise NO_PERMISSION COMPLETED_NO"})),
    // A mkdir answered without making its directory: the look after it fails mkdir, and a level
    // of the chain is looked at before the next level's mkdir would make it too.
    underRules({"MkdirRmdirFirstMkdirNotCarriedOut", kMkdirRmdir, kOnData, {}, 0x11002C, with({{"OE0560", FAILED}}, {"OE0002", "OE0561", "OE0564", "OE0733", "OE0738"}, UNTESTED)},
               {"answer CF::FileSystem mkdir 1 not-carried-out"}),
    givingSecondary(underRules({"MkdirRmdirChainLevelNotCarriedOut", kMkdirRmdir, kOnData, {}, 0x110021, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0002", UNTESTED}, {"OE0733", UNTESTED}})},
                               {"answer CF::FileSystem mkdir 3 not-carried-out"}), {{"OE0560", FAILED}}),
    // An rmdir of a level of the chain answered without removing it, or refused by another file
    // system in its place: the level above, or the level itself, is shown by list to stay.
    underRules({"MkdirRmdirChainLevelRmdirNotCarriedOut", kMkdirRmdir, kOnData, {}, 0x110025, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0564", FAILED}})},
               {"answer CF::FileSystem rmdir 10 not-carried-out"}),
    underRules({"MkdirRmdirChainLevelRmdirAnotherObject", kMkdirRmdir, kOnData, {}, 0x110025, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0564", FAILED}})},
               {"answer CF::FileSystem rmdir 10 another-object"}),
    // The look inside an rmdir answers the removed directory there, which list shows gone: exists
    // fails, and the rmdir holds.
    givingSecondary(underRules({"MkdirRmdirRemovalLookNegated", kMkdirRmdir, kOnData, {}, 0, allPaired(kPairs, kMkdirRmdir, PASSED)},
                               {"answer CF::FileSystem exists 3 value negated"}), {{"OE0538", FAILED}}),
    // The mkdir of 1025 characters answers as made without making anything: it had to refuse.
    underRules({"MkdirRmdirOverLongNotCarriedOut", kMkdirRmdir, kOnData, {}, 0x110021, allBut(pairedWith(kPairs, kMkdirRmdir), {{"OE0733", FAILED}})},
               {"answer CF::FileSystem mkdir 28 not-carried-out"}),
    // exists that denies every name fails exists' own requirement: the directories are shown made
    // by list.
    thenReset(givingSecondary({"MkdirRmdirExistsAlwaysFalse", kMkdirRmdir, kOnData, {fault::kExistsAlwaysFalse}}, {{"OE0538", FAILED}})),

    // FileSystem query
    {"QueryCompliant", kQuery, kQueryOnData},
    {"QuerySizeZero", kQuery, kQueryOnData, {fault::kSizeZero}, 0x110028, {{"OE0567", FAILED}, {"OE0568", UNTESTED}}},
    {"QueryAvailableSpaceZero", kQuery, kQueryOnData, {fault::kAvailZero}, 0x110028, {{"OE0567", FAILED}, {"OE0568", UNTESTED}}},
    {"QueryAvailableSpaceStatic", kQuery, kQueryOnData, {fault::kAvailableSpaceStatic}, 0x110028, {{"OE0567", FAILED}, {"OE0568", PASSED}}},
    {"QueryValueNotULongLong", kQuery, kQueryOnData, {fault::kValueNotULongLong}, 0x110028, {{"OE0567", FAILED}, {"OE0568", UNTESTED}}},
    {"QueryOneAtATime", kQuery, kQueryOnData, {fault::kQueryOneAtATime}, 0x110028, all({"OE0567", "OE0568"}, FAILED)},
    judgedOnce({"QueryAnswersFirstOnly", kQuery, kQueryOnData, {fault::kQueryAnswersFirstOnly}, 0x110028, {{"OE0567", FAILED}, {"OE0568", PASSED}}}, {"OE0567"}),
    {"QueryDelayMissing", kQuery, kOnData, {}, 0x10009, all({"OE0567", "OE0568"}, UNTESTED)},
    withSecondary(underRules({"QueryCreateAnsweredLate", kQuery, kQueryOnData, {}, 0x110016, {{"OE0567", UNTESTED}, {"OE0568", PASSED}}, RadioKind::withShortCallTimeout()},
                             {"CF::FileSystem create first hold 4000"}), {{"OE0564", UNTESTED}}),

    // The working directory's mkdir answers without making it: mkdir fails, not the create in it.
    givingSecondary(underRules({"QueryMkdirNotCarriedOut", kQuery, kQueryOnData, {}, 0x11002C, {{"OE0567", UNTESTED}, {"OE0568", PASSED}}},
                               {"answer CF::FileSystem mkdir 1 not-carried-out"}), {{"OE0560", FAILED}}),
    // The write answers without writing: the write fails, and the space is not judged across it.
    givingSecondary(underRules({"QueryWriteNotCarriedOut", kQuery, kQueryOnData, {}, 0x12000F, {{"OE0567", UNTESTED}, {"OE0568", PASSED}}},
                               {"answer CF::File write 1 not-carried-out"}), {{"OE0516", FAILED}}),
    // The look at the written file answers its first octet changed: the line names read, and
    // neither write nor the space is charged with it.
    warningOnce(underRules({"QueryLookFirstOctetChanged", kQuery, kQueryOnData, {}, 0, all({"OE0567", "OE0568"}, PASSED)},
                           {"answer CF::File read 1 value plus-one"}),
                {"at zero-based location 0 where 0 was written"}),
    // A reading of the available space answers a property more than the one asked: query fails.
    underRules({"QueryReadingAddsProperty", kQuery, kQueryOnData, {}, 0x110028, {{"OE0567", FAILED}, {"OE0568", PASSED}}},
               {"answer CF::FileSystem query 4 value add-other-entry"}),
    // The close after the readings around a write left unanswered: what they showed stands.
    underRules({"QueryCloseAfterReadingsUnanswered", kQuery, kQueryOnData, {}, 0x120016, all({"OE0567", "OE0568"}, PASSED)},
               {"CF::File close 3 raise COMM_FAILURE COMPLETED_NO"}),

    // FileSystem query UnknownFileSystemProperties
    {"UnknownCompliant", kUnknown, kOnData},
    {"UnknownIgnored", kUnknown, kOnData, {fault::kUnknownPropertyIgnored}, 0x11002A, {{"OE0569", FAILED}}},
    unknownQueryRefused(),
    // An exception whose list names another id than the one asked fails, as the FileManager's
    // query does.
    {"UnknownWrongInvalidProperties", kUnknown, kOnData, {fault::kWrongInvalidProps}, 0x11002A, {{"OE0569", FAILED}}},
    // An answer our ORB could not read tells nothing of the exception's kind.
    underRules({"UnknownAnswerRefusedOnReceipt", kUnknown, kOnData, {}, 0x10007, {{"OE0569", UNTESTED}}},
               {"CF::FileSystem query first raise MARSHAL COMPLETED_YES"}),

    // A removal left unanswered may leave a file in its directory: the clean-up's rmdir judges
    // nothing then.
    withSecondary(underRules({"CopyRemoveUnanswered", kCopy, kOnData, {}, 0x110025, allPaired(kPairs, kCopy, PASSED)},
                             {"CF::FileSystem remove first raise COMM_FAILURE COMPLETED_NO"}), {{"OE0564", UNTESTED}}),
    // The close after a copy was read back left unanswered: what the copy holds stands, and the
    // test ends with the close's code.
    thenReset(underRules({"CopyReadBackCloseUnanswered", kCopy, kOnData, {}, 0x120016, {{"OE0535", PASSED}, {"OE0734", UNTESTED}, {"OE0735", UNTESTED}}},
                         {"CF::File close 6 raise TRANSIENT COMPLETED_NO"})),
    thenReset(underRules({"CopyOntoExistingCloseUnanswered", kCopy, kOnData, {}, 0x120016, all({"OE0535", "OE0734", "OE0735"}, PASSED)},
                         {"CF::File close 13 raise TRANSIENT COMPLETED_NO"})),
    // The look for a directory of the copy onto an existing file refused: exists fails, and list
    // tells in its place.
    givingSecondary(underRules({"CopyDirectoryLookRefused", kCopy, kOnData, {}, 0, allPaired(kPairs, kCopy, PASSED)},
                               {"CF::FileSystem exists 7 raise DATA_CONVERSION COMPLETED_NO"}), {{"OE0538", FAILED}}),
    // The clean-up's look at a directory refused: the directory may stay, and the one that holds it
    // is not judged by its rmdir.
    thenReset(withSecondary(underRules({"CopyRemovalLookRefused", kCopy, kOnData, {}, 0x10007, allPaired(kPairs, kCopy, PASSED)},
                                       {"CF::FileSystem exists 23 raise NO_PERMISSION COMPLETED_YES"}), {{"OE0564", PASSED}})),
    // Copying onto an existing file that stays as it was fails the copy onto an existing file alone.
    {"CopyOntoExistingKept", kCopy, kOnData, {fault::kCopyOntoExistingKept}, 0x11000B, {{"OE0734", FAILED}, {"OE0535", PASSED}, {"OE0735", PASSED}}},
    // A size answered wrong fails sizeOf alone: the copies are judged by what they hold.
    withSecondary({"CopySizeOfOneOctetMore", kCopy, kOnData, {fault::kSizeOfOneOctetMore}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0520", FAILED}}),
    // Another writer frees space for a moment while the test reads the available space.
    {"QueryOtherWriterFreesSpace", kQuery, kQueryOnData, {fault::kOtherWriterFreesSpaceBriefly}},
    // Another writer fills and empties the disk at every reading: the space is never still around
    // a write, and whether a write lowers it is not judged.
    showingOnce({"QueryOtherWriterFillsAndEmpties", kQuery, kQueryOnData, {fault::kOtherWriterFillsAndEmpties}, 0x110040, {{"OE0567", UNTESTED}, {"OE0568", PASSED}}},
                {"The available space kept moving with other writers of the disk"}),
    // A write that stores all but its last octet fails the write, as the file read back shows
    // once it is closed; the copies and the reads are judged against what the file holds.
    withSecondary({"CopyWriteDropsLastOctet", kCopy, kOnData, {fault::kWriteDropsLastOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", FAILED}}),
    withSecondary({"OpenWriteDropsLastOctet", kOpen, kOnData, {fault::kWriteDropsLastOctet}, 0, allPaired(kPairs, kOpen, PASSED)}, {{"OE0516", FAILED}}),
    withSecondary({"QueryWriteDropsLastOctet", kQuery, kQueryOnData, {fault::kWriteDropsLastOctet}, 0, allPaired(kPairs, kQuery, PASSED)}, {{"OE0516", FAILED}}),
    // A list that answers size 0 for every plain file: the copy's source is judged by what it holds.
    withSecondary({"CopyListSizeZero", kCopy, kOnData, {fault::kListPlainSizeZero}}, {{"OE0516", PASSED}}),
    // exists that answers false for a directory fails exists' own requirement: the directories
    // mkdir made are shown by list, and the copy finds its directories there too.
    givingSecondary({"MkdirRmdirExistsFalseForDirectories", kMkdirRmdir, kOnData, {fault::kExistsFalseForDirectories}}, {{"OE0538", FAILED}}),
    withSecondary({"CopyExistsFalseForDirectories", kCopy, kOnData, {fault::kExistsFalseForDirectories}}, {{"OE0560", PASSED}}),
    // exists that answers false for a directory holding nothing: the clean-up removes what list
    // shows there all the same, exists alone failing, and no rmdir is charged with its answer.
    withSecondary(givingSecondary({"CopyExistsFalseForEmptyDirectories", kCopy, kOnData, {fault::kExistsFalseForEmptyDirectories}}, {{"OE0538", FAILED}}), {{"OE0564", PASSED}}),
    // A write that stores its last octet changed fails the write, as two reads of the closed file
    // from different places agree; the copies are judged against what their source holds.
    withSecondary({"CopyWriteChangesLastOctet", kCopy, kOnData, {fault::kWriteChangesLastOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", FAILED}}),
    withSecondary({"OpenWriteChangesLastOctet", kOpen, kOnData, {fault::kWriteChangesLastOctet}, 0, allPaired(kPairs, kOpen, PASSED)}, {{"OE0516", FAILED}}),
    // exists that still answers true for a removed file: list shows the removal done, and exists
    // alone fails; no remove or rmdir is charged with its answer.
    withSecondary(givingSecondary({"CreateRemoveExistsTrueForRemovedFiles", kCreateRemove, kOnData, {fault::kExistsTrueForRemovedFiles}}, {{"OE0538", FAILED}}), {{"OE0564", PASSED}}),
    withSecondary(givingSecondary({"CopyExistsTrueForRemovedFiles", kCopy, kOnData, {fault::kExistsTrueForRemovedFiles}}, {{"OE0538", FAILED}}), {{"OE0532", PASSED}, {"OE0564", PASSED}}),
    // A read that spoils one place of its answers reads the copy as it reads the source: the copy
    // is not charged with it, nor the source's write.
    withSecondary({"CopyReadChangesLastOctet", kCopy, kOnData, {fault::kReadChangesLastOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", PASSED}}),
    // A read that pads the copy to the length asked is read's fault: the copy is judged within the
    // size sizeOf gives, the file answering nothing past it.
    givingSecondary({"CopyReadPadsToLengthAsked", kCopy, kOnData, {fault::kReadPadsToLengthAsked}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0511", FAILED}}),
    withSecondary({"CopyReadChangesFileFirstOctet", kCopy, kOnData, {fault::kReadChangesFileFirstOctet}, 0, allPaired(kPairs, kCopy, PASSED)}, {{"OE0516", UNTESTED}}),
    // exists that still answers true for a removed directory: the removals are looked at again
    // through list, exists alone failing; no rmdir is asked to remove what is gone.
    givingSecondary({"MkdirRmdirExistsTrueForRemovedDirectories", kMkdirRmdir, kOnData, {fault::kExistsTrueForRemovedDirectories}}, {{"OE0538", FAILED}}),
    // Empty directories hidden from exists and list: a second mkdir's refusal with CF_EEXIST shows
    // each directory the test made there, exists alone failing.
    givingSecondary({"MkdirRmdirEmptyDirectoriesHidden", kMkdirRmdir, kOnData, {fault::kEmptyDirectoriesHidden}}, {{"OE0538", FAILED}}),
    // The 40-character file stays, so the 1024-character path cannot be made through its name:
    // nothing tells of the path length.
    keepingFiles({"CreateRemoveFortyCharacterFileKept", kCreateRemove, kOnData, {fault::kRemoveKeepsFortyCharacterName}, 0x110004, {{"OE0002", UNTESTED}, {"OE0532", PASSED}, {"OE0547", PASSED}, {"OE0548", PASSED}}}),
    // A remove that returns and leaves its file fails; the directory that still holds the file
    // is not judged by its rmdir.
    withSecondary(keepingFiles({"CopyTestFileKept", kCopy, kOnData, {fault::kRemoveKeepsTestFile}, 0x110009, allPaired(kPairs, kCopy, PASSED)}), {{"OE0564", UNTESTED}}),
    withSecondary(keepingFiles({"OpenTestFileKept", kOpen, kOnData, {fault::kRemoveKeepsTestFile}, 0x110009, allPaired(kPairs, kOpen, PASSED)}), {{"OE0564", UNTESTED}}),
    withSecondary(keepingFiles({"ExistsTestFileKept", kExists, kOnData, {fault::kRemoveKeepsTestFile}, 0x110009, allPaired(kPairs, kExists, PASSED)}), {{"OE0564", UNTESTED}}),
    withSecondary(keepingFiles({"QueryTestFileKept", kQuery, kQueryOnData, {fault::kRemoveKeepsTestFile}, 0x110009, allPaired(kPairs, kQuery, PASSED)}), {{"OE0564", UNTESTED}}),
    // The destination's create before the copy onto an existing file answered after the call
    // time-out: the file the radio made all the same keeps its directory, whose rmdir is not
    // judged.
    withSecondary(underRules({"CopyDestinationCreateAnsweredLate", kCopy, kOnData, {}, 0x11000B, {{"OE0535", PASSED}, {"OE0734", UNTESTED}, {"OE0735", PASSED}}, RadioKind::withShortCallTimeout()},
                             {"CF::FileSystem create 3 hold 4000"}), {{"OE0564", UNTESTED}}),
    // A create that made its file and then raised: the create fails, the file goes by its name,
    // and the working directory that held it is not judged by its rmdir.
    withSecondary(underRules({"CreateRemoveCreateRaisedAfterMade", kCreateRemove, kOnData, {}, 0x110016, with({{"OE0547", FAILED}}, {"OE0002", "OE0532", "OE0548"}, UNTESTED)},
                             {"CF::FileSystem create first raise BAD_PARAM COMPLETED_YES"}), {{"OE0564", UNTESTED}}),
    // A mkdir that made its directory and then raised fails mkdir; the directory goes by its name.
    showingOnce(underRules({"MkdirRmdirMkdirRaisedAfterMade", kMkdirRmdir, kOnData, {}, 0x110021, with({{"OE0560", FAILED}}, {"OE0002", "OE0561", "OE0564", "OE0733", "OE0738"}, UNTESTED)},
                           {"CF::FileSystem mkdir first raise NO_PERMISSION COMPLETED_YES"}),
                {"Removed \"/dir56789012345678901234\", which the test may have made."}),
    // Every rmdir refused: the directory left is named.
    keeping(warningOnce(underRules({"MkdirRmdirRmdirRefused", kMkdirRmdir, kOnData, {}, 0x110025, with({{"OE0564", FAILED}, {"OE0560", PASSED}}, {"OE0002", "OE0561", "OE0733", "OE0738"}, UNTESTED)},
                                   {"CF::FileSystem rmdir every raise NO_IMPLEMENT COMPLETED_NO"}),
                        {"\"/dir56789012345678901234\" and what it holds may be left on the radio."}),
            {"directory="}),
  };
  // clang-format on
  // An aborted run left the working directory with files in it: each test that works in it
  // clears it first.
  for (const TestCall& call : calls())
    if (call.test != kMkdirRmdir && call.test != kUnknown)
      rows.push_back({acceptance::rowName(call.test.substr(std::string("FileSystem ").size()) +
                                          " after aborted run"),
                      call.test, call.params, {fault::kLeftoverOfAbortedRun}, 0,
                      allPaired(kPairs, call.test, PASSED)});
  // What an aborted run left that the radio will not let go: the clearing says so, and the mkdir
  // that meets it judges nothing.
  for (const TestCall& call : calls())
    if (call.test != kMkdirRmdir && call.test != kUnknown)
      rows.push_back(warningOnce(
          withSecondary(
              keepingFiles(
                  {acceptance::rowName(call.test.substr(std::string("FileSystem ").size()) +
                                       " leftover kept"),
                   call.test,
                   call.params,
                   {fault::kLeftoverOfAbortedRun, fault::kRemoveKeepsTestFile},
                   0x11002B,
                   call.test == kQuery
                       ? std::vector<ExpectedVerdict>{{"OE0567", UNTESTED}, {"OE0568", PASSED}}
                       : allPaired(kPairs, call.test, UNTESTED)}),
              {{"OE0560", UNTESTED}}),
          {"\"/kivo_testDirectory\", left over from an earlier run, could not be removed"}));
  addRadiosUnlikeOurs(rows, calls(), kPairs);
  return rows;
}

const Group kGroup = {kPairs, rows(), calls()};

KIVO_ACCEPTANCE_GROUP(FileSystemOperationsAcceptance, kGroup);

// The file services stop answering in the middle of the test, at its first rmdir or write: the
// test ends with the code of the step that met the silence, keeps what it judged before, and gives
// no FAILED, primary or secondary, on a call left unanswered. What it made stays on the silent
// radio.
std::vector<AcceptanceRow> stopsAnsweringMidTest() {
  // clang-format off
  return {
    keepingFiles({"CopyStopsAnsweringAtRmdir", kCopy, kOnData, {fault::kFilesStopAnsweringAtRmdir}, 0x10007, {{"OE0535", PASSED}, {"OE0734", PASSED}, {"OE0735", UNTESTED}}}),
    keepingFiles({"CopyStopsAnsweringAtWrite", kCopy, kOnData, {fault::kFilesStopAnsweringAtWrite}, 0x12000F, all({"OE0535", "OE0734", "OE0735"}, UNTESTED)}),
    keepingFiles({"CreateRemoveStopsAnsweringAtRmdir", kCreateRemove, kOnData, {fault::kFilesStopAnsweringAtRmdir}, 0x110025, allPaired(kPairs, kCreateRemove, PASSED)}),
    keepingFiles({"MkdirRmdirStopsAnsweringAtRmdir", kMkdirRmdir, kOnData, {fault::kFilesStopAnsweringAtRmdir}, 0x110025, with({{"OE0560", PASSED}}, {"OE0002", "OE0561", "OE0564", "OE0733", "OE0738"}, UNTESTED)}),
    keepingFiles({"QueryStopsAnsweringAtWrite", kQuery, kQueryOnData, {fault::kFilesStopAnsweringAtWrite}, 0x12001B, {{"OE0567", UNTESTED}, {"OE0568", PASSED}}}),
  };
  // clang-format on
}

class FileSystemStopsAnsweringMidTest : public ::testing::TestWithParam<AcceptanceRow> {};

TEST_P(FileSystemStopsAnsweringMidTest, NothingUnansweredIsFailed) {
  const StationHarness::TestRun run = station(kGroup).run(GetParam());
  for (const auto& verdict : run.verdicts)
    EXPECT_NE(FAILED, verdict.status)
        << (verdict.type == CLogMsg::PRIMARY_REQUIREMENT ? "primary " : "secondary ")
        << verdict.requirement;
}

INSTANTIATE_TEST_SUITE_P(Each, FileSystemStopsAnsweringMidTest,
                         ::testing::ValuesIn(stopsAnsweringMidTest()), RowName());

// A refusal's FAILED names the call refused and no other: the test's first query, not the look-ups
// that found the file system before it.
TEST(FileSystemVerdictBasis, ARefusedQueryFailsOnThatCallAlone) {
  const StationHarness::TestRun run = station(kGroup).run(unknownQueryRefused());
  std::vector<std::string> bases;
  for (const auto& verdict : run.verdicts)
    if (verdict.requirement == "OE0569" && verdict.status == FAILED)
      bases.push_back(verdict.basis.text());
  EXPECT_EQ(bases, std::vector<std::string>{"CF::FileSystem query #1"});
}

// The path length rests on the creates, the mkdir and the looks that found what they made, not on
// the closes of the files: a close shows nothing of a name's length.
TEST(FileSystemVerdictBasis, ThePathLengthRestsOnNoClose) {
  const StationHarness::TestRun run =
      station(kGroup).run({"CreateRemoveCompliant", kCreateRemove, kOnData});
  bool judged = false;
  for (const auto& verdict : run.verdicts)
    if (verdict.requirement == "OE0002") {
      judged = true;
      EXPECT_EQ(verdict.basis.text().find("close"), std::string::npos) << verdict.basis.text();
    }
  EXPECT_TRUE(judged);
}

}  // namespace
