// The File tests through the acceptance harness: each passes on the compliant simulated radio with
// every paired requirement PASSED, and under each fault gives its failure code and the FAILED
// verdict of the requirement the fault breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kFileName = "File fileName Attribute";
const char* const kFilePointer = "File filePointer Attribute";
const char* const kReadWriteClose = "File read write close";
const char* const kSetFilePointer = "File setFilePointer";
const char* const kInvalidFilePointer = "File setFilePointer InvalidFilePointer";
const char* const kSizeOf = "File sizeOf";
const char* const kSizeOfFileException = "File sizeOf FileException";
const char* const kWriteIOException = "File write IOException";

// The data file system through the domain's FileManager.
const char* const kDomainMount = "(Empty Param, /data)";

const RequirementPairs kPairs = {
    {kFileName, {"OE0509"}},
    {kFilePointer, {"OE0510", "OE0517"}},
    {kReadWriteClose, {"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}},
    {kSetFilePointer, {"OE0525"}},
    {kInvalidFilePointer, {"OE0527"}},
    {kSizeOf, {"OE0520"}},
    {kSizeOfFileException, {"OE0521", "OE0598"}},
    {kWriteIOException, {"OE0507", "OE0518", "OE0519", "OE0519-C110"}},
};

// The domain's FileManager's mount of the data file system, a device manager's own FileManager
// and the mount under it, and a device manager whose fileSys is a plain file system.
const char* const kExecFileManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000, /files)";
const char* const kBasicFileSystem = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000, Empty Param)";

const std::vector<TestCall> kCalls = eachCalledWith(kPairs, kDomainMount);

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"FileNameCompliant", kFileName, kDomainMount},
    {"FilePointerCompliant", kFilePointer, kDomainMount},
    {"ReadWriteCloseCompliant", kReadWriteClose, kDomainMount},
    {"SetFilePointerCompliant", kSetFilePointer, kDomainMount},
    {"InvalidFilePointerCompliant", kInvalidFilePointer, kDomainMount},
    {"SizeOfCompliant", kSizeOf, kDomainMount},
    {"SizeOfFileExceptionCompliant", kSizeOfFileException, kDomainMount},
    {"WriteIOExceptionCompliant", kWriteIOException, kDomainMount},

    // Finding the FileSystem under test
    {"FileNameThroughDeviceManagerFileManager", kFileName, kExecFileManager},
    {"FileNameOnPlainFileSystem", kFileName, kBasicFileSystem},
    {"FileNameNoFileSystemNamed", kFileName, "(Empty Param, Empty Param)", {}, 0x110007, all({"OE0509"}, UNTESTED)},
    {"FileNameFileManagerWithoutMountPoint", kFileName, "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000, Empty Param)", {}, 0x110007, all({"OE0509"}, UNTESTED)},
    {"FileNameUnknownMountPoint", kFileName, "(Empty Param, /nowhere)", {}, 0x110007, all({"OE0509"}, UNTESTED)},
    {"FileNameUnknownDeviceManager", kFileName, "(DCE:no-such-manager, /files)", {}, 0x110007, all({"OE0509"}, UNTESTED)},
    {"FileNameExtraParameter", kFileName, "(Empty Param, /data, more)", {}, 0x1000B, all({"OE0509"}, UNTESTED)},
    // A FileManager that lists its mount points without their leading '/' still has /data.
    {"FileNameMountPointsRelative", kFileName, kDomainMount, {fault::kMountPointsRelative}, 0, {{"OE0509", PASSED}}},
    // A File just opened whose pointer reads anything but 0 fails the open's pointer, whatever a
    // later read answers.
    underRules(withSecondary({"FileNameOpenedPointerMoved", kFileName, kDomainMount, {}, 0x110039, {{"OE0509", UNTESTED}}},
                             {{"OE0737", FAILED}}),
               {"answer CF::File _get_filePointer 1 value plus-one"}),
    // A mount table that names each mount twice fails getMounts; the mount under test is still
    // found through it.
    withSecondary({"FileNameMountsListedTwice", kFileName, kDomainMount, {fault::kMountsListedTwice}, 0, {{"OE0509", PASSED}}},
                  {{"OE0580", FAILED}}),
    // Two device managers' file systems listed under each other's labels: every mount point is
    // there, and the table fails getMounts against each manager's own fileSys.
    withSecondary({"FileNameManagerMountsListedSwapped", kFileName, kDomainMount, {fault::kManagerMountsListedSwapped}, 0, {{"OE0509", PASSED}}},
                  {{"OE0580", FAILED}}),

    // File fileName Attribute
    // What exists raises is its own answer: the clean-up's removal it was to confirm gets no verdict.
    withSecondary({"FileNameExistsMissingBadParam", kFileName, kDomainMount, {fault::kExistsMissingBadParam}, 0x11003F, {{"OE0509", PASSED}}}, {{"OE0532", UNTESTED}}),
    {"FileNameBasename", kFileName, kDomainMount, {fault::kFileNameBasename}, 0x120007, {{"OE0509", FAILED}}},

    // The working directory made, then the mkdir refused: the refusal is judged and the
    // directory does not stay.
    underRules(withSecondary({"FileNameMkdirRefusedAfterMade", kFileName, kDomainMount, {}, 0x110021,
                              {{"OE0509", UNTESTED}}}, {{"OE0560", FAILED}}),
               {"CF::FileSystem mkdir first raise BAD_PARAM COMPLETED_YES"}),
    // A mkdir that returned without making the directory, as exists and list show: mkdir fails,
    // and no rmdir is asked to remove what is not there.
    withSecondary({"FileNameMkdirNotCarriedOut", kFileName, kDomainMount, {fault::kMkdirNotCarriedOut}, 0x11002C,
                   {{"OE0509", UNTESTED}}}, {{"OE0560", FAILED}, {"OE0564", UNTESTED}}),

    // The working file made, then the create refused: the refusal is judged, the file goes, and
    // the working directory's removal has nothing in its way.
    underRules(withSecondary({"ReadWriteCloseCreateRaisedAfterMade", kReadWriteClose, kDomainMount, {}, 0x110016,
                              all({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, UNTESTED)},
                             {{"OE0547", FAILED}, {"OE0564", PASSED}}),
               {"CF::FileSystem create first raise NO_MEMORY COMPLETED_YES"}),

    // File filePointer Attribute
    {"FilePointerNoAdvance", kFilePointer, kDomainMount, {fault::kPointerNoAdvance}, 0x120009, all({"OE0510", "OE0517"}, FAILED)},

    // File read write close
    {"ReadWriteCloseWriteRefused", kReadWriteClose, kDomainMount, {fault::kWriteRefused}, 0x12000F,
     {{"OE0516", FAILED}, {"OE0511", UNTESTED}, {"OE0523", UNTESTED}}},
    // The pointer left at the start by the read of the file whole is set to the end for the read
    // at the end, which answers nothing as it must.
    {"ReadWriteClosePointerNoAdvance", kReadWriteClose, kDomainMount, {fault::kPointerNoAdvance}, 0x12000B,
     {{"OE0511", FAILED}, {"OE0513", UNTESTED}, {"OE0512", PASSED}, {"OE0514", PASSED}, {"OE0516", PASSED}, {"OE0523", PASSED}}},
    {"ReadWriteCloseReadCorrupts", kReadWriteClose, kDomainMount, {fault::kReadCorrupts}, 0x12000D,
     {{"OE0513", FAILED}, {"OE0511", PASSED}, {"OE0512", FAILED}, {"OE0514", PASSED}, {"OE0523", PASSED}}},
    {"ReadWriteCloseEndNotEmpty", kReadWriteClose, kDomainMount, {fault::kEofNonEmpty}, 0x12000E,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0514", FAILED}})},
    // The read asking more than the file holds moves the pointer by the length asked: read fails
    // on that move alone, and the read at the end, made from past it, answers nothing as it must.
    {"ReadWriteCloseShortReadPointerByLength", kReadWriteClose, kDomainMount, {fault::kShortReadPointerByLength}, 0x12000B,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0511", FAILED}})},
    // The File the fault keeps alive stays open on the radio: it is reset after the row.
    {"ReadWriteCloseClosedFileUsable", kReadWriteClose, kDomainMount, {fault::kClosedFileStillUsable}, 0x120016,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0523", FAILED}}), {}, true},
    // A closed File still there whose read goes unanswered: its filePointer answers, and shows it
    // there.
    {"ReadWriteCloseClosedFileReadsTransient", kReadWriteClose, kDomainMount, {fault::kClosedFileReadsTransient}, 0x120016,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0523", FAILED}}), {}, true},
    // The look after the write opens the file to a nil File: open fails, and the write is judged
    // by its answer.
    givingSecondary(underRules({"ReadWriteCloseLookOpenNil", kReadWriteClose, kDomainMount, {}, 0, allPaired(kPairs, kReadWriteClose, PASSED)},
                               {"answer CF::FileSystem open 1 value nil"}), {{"OE0556", FAILED}}),
    // Gone for a read, a closed File that still answers its filePointer is still there.
    {"ReadWriteCloseClosedFileAnswersFilePointer", kReadWriteClose, kDomainMount, {fault::kClosedFileAnswersFilePointer}, 0x120016,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0523", FAILED}}), {}, true},
    // A read that returns more than asked fails the read, once, not the content it returned.
    judgedOnce({"ReadWriteCloseReadOneOctetMore", kReadWriteClose, kDomainMount, {fault::kReadOneOctetMore}, 0x12000A,
     {{"OE0511", FAILED}, {"OE0513", UNTESTED}, {"OE0512", PASSED}, {"OE0516", PASSED}}}, {"OE0511"}),

    // File setFilePointer
    // The second write, from the middle, lands at the end: the file holds more than the writes
    // were to make it, and its content shows the seek's write out of place.
    givingSecondary({"SetFilePointerWriteAppends", kSetFilePointer, kDomainMount, {fault::kWriteAppends}, 0x120018, {{"OE0525", FAILED}}}, {{"OE0516", FAILED}}),
    // A size answered wrong fails sizeOf alone: the file holds what the seek and writes made.
    withSecondary({"SetFilePointerSizeOfOneOctetMore", kSetFilePointer, kDomainMount, {fault::kSizeOfOneOctetMore}, 0, {{"OE0525", PASSED}}}, {{"OE0520", FAILED}}),
    {"SetFilePointerReadIgnoresPointer", kSetFilePointer, kDomainMount, {fault::kReadIgnoresPointer}, 0x12000A, {{"OE0525", FAILED}}},

    // File setFilePointer InvalidFilePointer
    {"InvalidFilePointerAccepted", kInvalidFilePointer, kDomainMount, {fault::kSeekPastEndAllowed}, 0x120019, {{"OE0527", FAILED}}},

    // File sizeOf
    {"SizeOfStale", kSizeOf, kDomainMount, {fault::kSizeOfStale}, 0x120014, {{"OE0520", FAILED}}},
    {"SizeOfOneOctetMore", kSizeOf, kDomainMount, {fault::kSizeOfOneOctetMore}, 0x120014, {{"OE0520", FAILED}}},
    // A remove that returns and leaves the file fails; the directory that still holds it is not
    // asked to go by rmdir alone, and what stays is named as a remove that answered, not a refusal.
    keeping(showingOnce(withSecondary({"SizeOfTestFileKept", kSizeOf, kDomainMount, {fault::kRemoveKeepsTestFile}, 0x110009,
     {{"OE0520", PASSED}}}, {{"OE0532", FAILED}, {"OE0564", UNTESTED}}), {"the file remained after a remove that answered success"}), {"file=", "directory="}),
    // The file the test removes to force the exception stays: nothing to judge, and no rmdir of
    // the directory that holds it.
    keeping(withSecondary({"SizeOfFileExceptionTestFileKept", kSizeOfFileException, kDomainMount, {fault::kRemoveKeepsTestFile}, 0x110009,
     all({"OE0521", "OE0598"}, UNTESTED)}, {{"OE0564", UNTESTED}}), {"file=", "directory="}),

    // File sizeOf FileException
    {"SizeOfFileExceptionNotRaised", kSizeOfFileException, kDomainMount, {fault::kSizeOfAfterRemoveWorks}, 0x120015,
     {{"OE0521", FAILED}, {"OE0598", UNTESTED}}},
    {"SizeOfFileExceptionErrnoNotSet", kSizeOfFileException, kDomainMount, {fault::kFileErrnoNotSet}, 0x12001C,
     {{"OE0521", PASSED}, {"OE0598", FAILED}}},
    // A file that cannot be removed while open, or a File that goes with its file: nothing to judge.
    {"SizeOfFileExceptionRemoveRefused", kSizeOfFileException, kDomainMount, {fault::kRemoveOpenFileRefused}, 0x110004,
     all({"OE0521", "OE0598"}, UNTESTED)},
    {"SizeOfFileExceptionFileGone", kSizeOfFileException, kDomainMount, {fault::kSizeOfAfterRemoveObjectNotExist}, 0x12001A,
     all({"OE0521", "OE0598"}, UNTESTED)},
    // A File that still answers its close after sizeOf said it was not there: that answer was no
    // FileException.
    underRules({"SizeOfFileExceptionObjectNotExistThenClosed", kSizeOfFileException, kDomainMount, {}, 0x12001A,
                {{"OE0521", FAILED}, {"OE0598", UNTESTED}}},
               {"CF::File sizeOf first raise OBJECT_NOT_EXIST COMPLETED_NO"}),
    // Any other exception is the radio's answer, and not the one required.
    {"SizeOfFileExceptionNotImplemented", kSizeOfFileException, kDomainMount, {fault::kSizeOfAfterRemoveNotImplemented}, 0x120015,
     {{"OE0521", FAILED}, {"OE0598", UNTESTED}}},
    // An errorNumber beyond its type, refused by our ORB: the error number fails, the exception's
    // kind is unknown.
    {"SizeOfFileExceptionErrnoOutOfRange", kSizeOfFileException, kDomainMount, {fault::kFileErrorNumberOutOfRange}, 0x12001C,
     {{"OE0521", UNTESTED}, {"OE0598", FAILED}}},

    // A call of the clean-up asked again after it went unanswered: what the first did meanwhile
    // (closed the File, removed the file) is no answer of the second to judge.
    underRules(withSecondary({"SizeOfCloseUnanswered", kSizeOf, kDomainMount, {}, 0x120016, {{"OE0520", PASSED}}}, {{"OE0523", UNTESTED}}),
               {"CF::File close first raise TRANSIENT COMPLETED_NO"}),
    // The close refused before it ran leaves the File open: the test's second close closes it, and
    // the clean-up asks no third close, whose refusal would fail close again.
    underRules(secondaryOnce(withSecondary({"SizeOfCloseRefused", kSizeOf, kDomainMount, {}, 0x120016, {{"OE0520", PASSED}}}, {{"OE0523", FAILED}}),
                             {"OE0523"}),
               {"CF::File close first raise BAD_PARAM COMPLETED_NO"}),
    // A create answered after the station gave up on it made the file all the same: it goes before
    // the working directory's removal, which a directory still holding it would rightly refuse.
    underRules(withSecondary({"SizeOfCreateAnsweredLate", kSizeOf, kDomainMount, {}, 0x110016, {{"OE0520", UNTESTED}},
                              RadioKind::withShortCallTimeout()}, {{"OE0564", PASSED}}),
               {"CF::FileSystem create first hold 2500"}),
    underRules(withSecondary({"WriteIOExceptionCloseAnsweredLate", kWriteIOException, kDomainMount, {}, 0x120016,
                              all({"OE0507", "OE0518", "OE0519", "OE0519-C110"}, UNTESTED), RadioKind::withShortCallTimeout()}, {{"OE0523", UNTESTED}}),
               {"CF::File close first hold 2500"}),
    underRules(withSecondary({"SizeOfFileExceptionRemoveAnsweredLate", kSizeOfFileException, kDomainMount, {}, 0x10007,
                              all({"OE0521", "OE0598"}, UNTESTED), RadioKind::withShortCallTimeout()}, {{"OE0532", UNTESTED}}),
               {"CF::FileSystem remove first hold 2500"}),
    // A read of the file in pieces left unanswered: what the pieces read answered is not judged,
    // though the next pass reads the file whole.
    underRules({"ReadWriteClosePieceReadUnanswered", kReadWriteClose, kDomainMount, {}, 0x12000A,
                allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0511", UNTESTED}, {"OE0513", UNTESTED}})},
               {"CF::File read 6 raise TRANSIENT COMPLETED_NO"}),
    // The removal of the open file refused after it ran: the clean-up's removal, which finds the
    // file gone, is no second fault of remove.
    underRules(secondaryOnce(withSecondary({"SizeOfFileExceptionRemoveRefusedAfterRunning", kSizeOfFileException, kDomainMount, {}, 0x10007,
                                            all({"OE0521", "OE0598"}, UNTESTED)}, {{"OE0532", FAILED}}),
                             {"OE0532"}),
               {"CF::FileSystem remove first raise NO_PERMISSION COMPLETED_YES"}),
    // The read at the end of the file answered after the time-out: the File closed after it is
    // gone all the same, and only the end's check is left unjudged.
    underRules({"ReadWriteCloseEndReadAnsweredLate", kReadWriteClose, kDomainMount, {}, 0x12000A,
                allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0514", UNTESTED}}), RadioKind::withShortCallTimeout()},
               {"CF::File read 22 hold 2500"}),
    // A clean-up the radio refuses leaves the working directory, named as refused, not as silence.
    keeping(showingOnce(underRules({"SizeOfRmdirRefused", kSizeOf, kDomainMount, {}, 0x110025, {{"OE0520", PASSED}}},
                                   {"CF::FileSystem rmdir every raise BAD_PARAM COMPLETED_NO"}),
                        {"the radio refused its removal"}),
            {"directory="}),

    // A write that stores all but its last octet fails the write, as the file read back shows
    // once it is closed; the reads, sizeOf and the seeks are judged against what the file holds.
    {"ReadWriteCloseWriteDropsLastOctet", kReadWriteClose, kDomainMount, {fault::kWriteDropsLastOctet}, 0x12000F,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0516", FAILED}})},
    withSecondary({"SizeOfWriteDropsLastOctet", kSizeOf, kDomainMount, {fault::kWriteDropsLastOctet}, 0, {{"OE0520", PASSED}}}, {{"OE0516", FAILED}}),
    withSecondary({"SetFilePointerWriteDropsLastOctet", kSetFilePointer, kDomainMount, {fault::kWriteDropsLastOctet}, 0, {{"OE0525", PASSED}}}, {{"OE0516", FAILED}, {"OE0520", PASSED}}),
    // Octet by octet, nothing is stored: the pointer moved as it must, and no read is left to
    // judge it by.
    withSecondary({"FilePointerWriteDropsLastOctet", kFilePointer, kDomainMount, {fault::kWriteDropsLastOctet}, 0x12000F, {{"OE0510", UNTESTED}, {"OE0517", PASSED}}}, {{"OE0516", FAILED}, {"OE0511", UNTESTED}}),
    // A write that stores its last octet changed fails the write, as two reads of the closed file
    // from different places agree: read has nothing of the station's own to be compared with
    // there, and gives no verdict on what it answers.
    showingOnce({"ReadWriteCloseWriteChangesLastOctet", kReadWriteClose, kDomainMount, {fault::kWriteChangesLastOctet}, 0x12000F,
                 allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0516", FAILED}, {"OE0513", UNTESTED}})},
                {"No verdict on OE0513"}),
    // The seek is judged against the octets the second write stored, in place.
    withSecondary({"SetFilePointerWriteChangesLastOctet", kSetFilePointer, kDomainMount, {fault::kWriteChangesLastOctet}, 0, {{"OE0525", PASSED}}}, {{"OE0516", FAILED}}),
    // A read that spoils the last octet of each answer, the file holding what was written: a read
    // that ends before the file's end disagrees with the first, so read fails and write stands;
    // the read of the whole file answers other octets than it holds.
    {"ReadWriteCloseReadChangesLastOctet", kReadWriteClose, kDomainMount, {fault::kReadChangesLastOctet}, 0x12000D,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0513", FAILED}, {"OE0512", FAILED}})},
    // The file's first octet is seen only by reads from its start: whether write stored it so or
    // read answers it so is not told, and neither is charged.
    warningOnce({"ReadWriteCloseReadChangesFileFirstOctet", kReadWriteClose, kDomainMount, {fault::kReadChangesFileFirstOctet}, 0,
                 allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0513", UNTESTED}, {"OE0516", UNTESTED}})},
                {"whether write() stored it so or read() answers it so is not told"}),
    // A read that reaches the end padded with zeros to the length asked: read fails, first on the
    // look at the written file, whose sizeOf and reads from location 1 end where the write did;
    // the seek is judged by filePointer and the octets within the file.
    givingSecondary({"ReadWriteCloseReadPadsToLengthAsked", kReadWriteClose, kDomainMount, {fault::kReadPadsToLengthAsked}, 0x12000A,
     allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0512", FAILED}, {"OE0514", UNTESTED}})},
                    {{"OE0511", FAILED}}),
    givingSecondary({"SetFilePointerReadPadsToLengthAsked", kSetFilePointer, kDomainMount, {fault::kReadPadsToLengthAsked}, 0, {{"OE0525", PASSED}}}, {{"OE0511", FAILED}}),
    // Reads that disagree with each other tell nothing of where a seek went.
    withSecondary({"SetFilePointerReadChangesLastOctet", kSetFilePointer, kDomainMount, {fault::kReadChangesLastOctet}, 0, {{"OE0525", UNTESTED}}}, {{"OE0516", PASSED}}),
    // The seeks are judged against what reads from the file's start answer; the second write is
    // judged by the octets it stored, in place.
    withSecondary({"SetFilePointerReadChangesFileFirstOctet", kSetFilePointer, kDomainMount, {fault::kReadChangesFileFirstOctet}, 0, {{"OE0525", PASSED}}}, {{"OE0516", PASSED}}),
    // A list that answers size 0 for every plain file tells nothing of what the writes stored: the
    // write, the reads and sizeOf are judged by what the file holds.
    {"ReadWriteCloseListSizeZero", kReadWriteClose, kDomainMount, {fault::kListPlainSizeZero}},
    withSecondary({"SizeOfListSizeZero", kSizeOf, kDomainMount, {fault::kListPlainSizeZero}}, {{"OE0516", PASSED}}),
    // The look at a written file: one call whose answer alone contradicts what the station wrote,
    // the look's other answers agreeing with it, fails that call, and the write stands.
    underRules(givingSecondary({"FilePointerLookReadDropsOctet", kFilePointer, kDomainMount, {}, 0x12000A, {{"OE0510", UNTESTED}, {"OE0517", PASSED}}},
                               {{"OE0511", FAILED}, {"OE0516", PASSED}}),
               {"answer CF::File read 1 value drop-entry"}),
    underRules(givingSecondary({"FilePointerLookReadPastEnd", kFilePointer, kDomainMount, {}, 0x12000A, {{"OE0510", UNTESTED}, {"OE0517", PASSED}}},
                               {{"OE0511", FAILED}, {"OE0516", PASSED}}),
               {"answer CF::File read 2 old-answer"}),
    underRules(givingSecondary({"ReadWriteCloseLookReadRepeatsOctet", kReadWriteClose, kDomainMount, {}, 0x12000A, {{"OE0516", PASSED}}},
                               {{"OE0511", FAILED}}),
               {"answer CF::File read 1 value repeat-entry"}),
    underRules(givingSecondary({"FilePointerLookSizeOfOneMore", kFilePointer, kDomainMount, {}, 0x120014, {{"OE0510", UNTESTED}, {"OE0517", PASSED}}},
                               {{"OE0520", FAILED}, {"OE0516", PASSED}}),
               {"answer CF::File sizeOf 1 value plus-one"}),
    underRules(givingSecondary({"SizeOfLookSizeOfOneLess", kSizeOf, kDomainMount, {}, 0x120014, {{"OE0520", FAILED}}},
                               {{"OE0520", FAILED}}),
               {"answer CF::File sizeOf 2 value minus-one"}),
    // The read of the whole file answers the octets the look found the file to hold.
    underRules({"ReadWriteCloseWholeReadChangesOctet", kReadWriteClose, kDomainMount, {}, 0x12000D,
                allBut({"OE0511", "OE0512", "OE0513", "OE0514", "OE0516", "OE0523"}, {{"OE0512", FAILED}})},
               {"answer CF::File read 21 value minus-one"}),
    // A close that returned is judged by the File it was to end, which must be gone.
    underRules(givingSecondary({"SizeOfCloseNotCarriedOut", kSizeOf, kDomainMount, {}, 0x120016, {{"OE0520", PASSED}}},
                               {{"OE0523", FAILED}}),
               {"answer CF::File close 1 not-carried-out"}),
    // An octet read one by one is judged against what the file was read back whole to hold.
    underRules(givingSecondary({"FilePointerReadOctetOldAnswer", kFilePointer, kDomainMount, {}, 0x12000A, {{"OE0510", UNTESTED}, {"OE0517", PASSED}}},
                               {{"OE0511", FAILED}}),
               {"answer CF::File read 6 old-answer"}),
    // The seek test's writes answered without storing what they were given, or stored twice: the
    // write fails, and the seek is judged only where what the file holds shows where it went.
    underRules(givingSecondary({"SetFilePointerFirstWriteNotCarriedOut", kSetFilePointer, kDomainMount, {}, 0x12000F, {{"OE0525", UNTESTED}}},
                               {{"OE0516", FAILED}}),
               {"answer CF::File write 1 not-carried-out"}),
    underRules(givingSecondary({"SetFilePointerSecondWriteNotCarriedOut", kSetFilePointer, kDomainMount, {}, 0x12000F, {{"OE0525", UNTESTED}}},
                               {{"OE0516", FAILED}}),
               {"answer CF::File write 2 not-carried-out"}),
    showingOnce(underRules(givingSecondary({"SetFilePointerFirstWriteTwice", kSetFilePointer, kDomainMount, {}, 0, {{"OE0525", PASSED}}},
                                           {{"OE0516", FAILED}}),
                           {"answer CF::File write 1 twice"}),
                {"write() did not store what it was given"}),
    // The look after the second write answers the file's first octet changed, which only reads
    // from its start show: it tells nothing of the seek.
    underRules({"SetFilePointerLookFirstOctetChanged", kSetFilePointer, kDomainMount, {}, 0, {{"OE0525", PASSED}}},
               {"answer CF::File read 6 value plus-one"}),
    // The look's open answers the File an earlier open gave, since closed: open fails, not the
    // sizeOf the closed File cannot answer.
    underRules(givingSecondary({"SetFilePointerLookOpenOldAnswer", kSetFilePointer, kDomainMount, {}, 0, {{"OE0525", PASSED}}},
                               {{"OE0556", FAILED}}),
               {"answer CF::FileSystem open 3 old-answer"}),

    // File write IOException
    {"WriteIOExceptionNotRaised", kWriteIOException, kDomainMount, {fault::kWriteReadOnlyAllowed}, 0x120012,
     {{"OE0519", FAILED}, {"OE0507", UNTESTED}, {"OE0518", UNTESTED}, {"OE0519-C110", UNTESTED}}},
    {"WriteIOExceptionErrnoNotSet", kWriteIOException, kDomainMount, {fault::kIoErrnoNotSet}, 0x120006,
     allBut({"OE0507", "OE0518", "OE0519", "OE0519-C110"}, {{"OE0507", FAILED}})},
    {"WriteIOExceptionPointerMoved", kWriteIOException, kDomainMount, {fault::kPointerMovesOnFailedWrite}, 0x120011,
     allBut({"OE0507", "OE0518", "OE0519", "OE0519-C110"}, {{"OE0518", FAILED}})},
    {"WriteIOExceptionErrnoOutOfRange", kWriteIOException, kDomainMount, {fault::kFileErrorNumberOutOfRange}, 0x120006,
     {{"OE0507", FAILED}, {"OE0518", PASSED}, {"OE0519", UNTESTED}, {"OE0519-C110", UNTESTED}}},
    // The message is advisory: its requirement fails, the test does not.
    advisory({"WriteIOExceptionEmptyMessage", kWriteIOException, kDomainMount, {fault::kIoEmptyMsg}, 0,
     allBut({"OE0507", "OE0518", "OE0519", "OE0519-C110"}, {{"OE0519-C110", FAILED}})}, {"OE0519-C110"}),
  };
  // clang-format on
  // An aborted run left the working directory with files in it: each test clears it first.
  for (const auto& [test, requirements] : kPairs)
    rows.push_back({rowName(test + " after aborted run"), test, kDomainMount,
                    {fault::kLeftoverOfAbortedRun}, 0, all(requirements, PASSED)});
  // What an aborted run left that the radio will not let go: the clearing says so, and the mkdir
  // that meets it judges nothing.
  for (const auto& [test, requirements] : kPairs)
    rows.push_back(keeping(
        warningOnce(
            withSecondary({rowName(test + " leftover kept"),
                           test,
                           kDomainMount,
                           {fault::kLeftoverOfAbortedRun, fault::kRemoveKeepsTestFile},
                           0x11002B,
                           all(requirements, UNTESTED)},
                          {{"OE0560", UNTESTED}}),
            {"\"/kivo_testDirectory\", left over from an earlier run, could not be removed"}),
        {"file=", "directory="}));
  addPassingOnRadiosUnlikeOurs(rows, kCalls, kPairs);
  return rows;
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(FileAcceptance, kGroup);

// A read that returns fewer octets than asked moves the pointer by what it returned: the lines say
// that the read fell short, never that the pointer failed to advance.
struct ShortRead {
  AcceptanceRow row;
  std::string said;
};

void PrintTo(const ShortRead& read, std::ostream* out) { *out << read.row.name; }

std::vector<ShortRead> shortReads() {
  // clang-format off
  return {
    {{"ReadWriteCloseReadShort", kReadWriteClose, kDomainMount, {fault::kReadShort}, 0x12000A,
      {{"OE0511", FAILED}, {"OE0512", FAILED}, {"OE0516", PASSED}}},
     "Call to read() returned 31 octets, expected 32."},
    // No octet read, no pointer check made on it.
    {withSecondary({"FilePointerReadShort", kFilePointer, kDomainMount, {fault::kReadShort}, 0x12000A,
      {{"OE0510", UNTESTED}, {"OE0517", PASSED}}}, {{"OE0511", FAILED}}),
     "Call to read() returned 0 octets, expected 1."},
  };
  // clang-format on
}

class FileShortRead : public ::testing::TestWithParam<ShortRead> {};

TEST_P(FileShortRead, TheLinesSayTheReadFellShort) {
  const StationHarness::TestRun run = station(kGroup).run(GetParam().row);
  EXPECT_TRUE(run.saw(GetParam().said)) << GetParam().said;
  EXPECT_EQ(0u, run.count("failed to advance"));
  EXPECT_EQ(0u, run.count("Failed to increment filePointer"));
}

INSTANTIATE_TEST_SUITE_P(Each, FileShortRead, ::testing::ValuesIn(shortReads()),
                         [](const ::testing::TestParamInfo<ShortRead>& info) {
                           return info.param.row.name;
                         });

// Two File tests one after the other on a radio whose remove answers at once and whose file goes
// only after the removal delay: the first test's remove fails, and the working directory that still
// holds the file stays; the next test's clearing cannot take it and says so, and the mkdir that
// meets it judges nothing.
TEST(FileAcceptance_OneAfterAnother, ALeftoverTheClearingCannotRemoveIsSaid) {
  AcceptanceRow first = withSecondary({"SizeOfRemovedAfterDelay",
                                       kSizeOf,
                                       kDomainMount,
                                       {fault::kRemoveShownAfterDelay},
                                       0x110009,
                                       {{"OE0520", PASSED}}},
                                      {{"OE0532", FAILED}, {"OE0564", UNTESTED}});
  first.keptByRadio = {"file=", "directory="};
  const AcceptanceRow next = keeping(
      warningOnce(withSecondary({"FileNameAfterRemovedAfterDelay",
                                 kFileName,
                                 kDomainMount,
                                 {fault::kRemoveShownAfterDelay},
                                 0x11002B,
                                 {{"OE0509", UNTESTED}}},
                                {{"OE0560", UNTESTED}}),
                  {"\"/kivo_testDirectory\", left over from an earlier run, could not be removed"}),
      {"file=", "directory="});
  station(kGroup).check(first);
  station(kGroup).check(next);
}

}  // namespace
