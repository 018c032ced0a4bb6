// The FileSystem FileException tests through the acceptance harness: each passes on the compliant
// simulated radio with every paired requirement PASSED, fails with its code and the FAILED verdict
// of the requirement a fault breaks when the call goes through or the error number is not set, and
// ends with a clear result on radios without a log service or event channels and on one that dies
// mid-run.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "FileSystemAcceptanceCalls.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace filesystemacceptance;

namespace {

const char* const kCopy = "FileSystem copy FileException";
const char* const kCreate = "FileSystem create FileException";
const char* const kMkdir = "FileSystem mkdir FileException";
const char* const kOpen = "FileSystem open FileException";
const char* const kRmdir = "FileSystem rmdir FileException";

const RequirementPairs kPairs = {
    {kCopy, {"OE0536", "OE0598"}}, {kCreate, {"OE0550", "OE0598"}}, {kMkdir, {"OE0562", "OE0598"}},
    {kOpen, {"OE0558", "OE0598"}}, {kRmdir, {"OE0565", "OE0598"}},
};

std::vector<AcceptanceRow> rows() {
  // One row a line where it fits: the table reads as what each fault does to each test.
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"CopyCompliant", kCopy, kOnData},
    {"CopyMissingSourceTaken", kCopy, kOnData, {fault::kCopyMissingSourceOk}, 0x11000D, {{"OE0536", FAILED}, {"OE0598", UNTESTED}}},
    {"CopyErrorNumberNotSet", kCopy, kOnData, {fault::kFileErrnoNotSet}, 0x110035, {{"OE0536", PASSED}, {"OE0598", FAILED}}},
    // A copy onto an existing file replaces it; a file system that refuses is only noted here.
    {"CopyOntoExistingRefused", kCopy, kOnData, {fault::kCopyNoOverwrite}, 0, all({"OE0536", "OE0598"}, PASSED)},
    // The error number is judged by the first copy alone: a later step left unanswered takes
    // nothing from it.
    underRules({"CopyFileCreateUnanswered", kCopy, kOnData, {}, 0x110016, all({"OE0536", "OE0598"}, PASSED)},
               {"CF::FileSystem create first raise COMM_FAILURE COMPLETED_NO"}),
    // The copy onto an existing file answered with a system exception: no verdict rests on it, and
    // the operator is told.
    showingOnce(underRules({"CopyOntoExistingRaised", kCopy, kOnData, {}, 0, all({"OE0536", "OE0598"}, PASSED)},
                           {"CF::FileSystem copy 2 raise INV_OBJREF COMPLETED_NO"}),
                {"whether it replaced the file is not known"}),

    {"CreateCompliant", kCreate, kOnData},
    {"CreateExistingTaken", kCreate, kOnData, {fault::kCreateExistingAllowed}, 0x110019, {{"OE0550", FAILED}, {"OE0598", UNTESTED}}},
    {"CreateErrorNumberNotSet", kCreate, kOnData, {fault::kFileErrnoNotSet}, 0x110035, {{"OE0550", PASSED}, {"OE0598", FAILED}}},
    // The test file's close answered after the call time-out: the clean-up's close that the radio
    // then refuses is no wrong answer, as the first may have closed it.
    withSecondary(underRules({"CreateCloseAnsweredLate", kCreate, kOnData, {}, 0x120016, all({"OE0550", "OE0598"}, UNTESTED), RadioKind::withShortCallTimeout()},
                             {"CF::File close first hold 4000"}), {{"OE0523", UNTESTED}}),
    // The test file's create made the file and then raised: the file goes by its name, and the
    // working directory that may have held it is not judged by its rmdir.
    withSecondary(underRules({"CreateFileRaisedAfterMade", kCreate, kOnData, {}, 0x10007, all({"OE0550", "OE0598"}, UNTESTED)},
                             {"CF::FileSystem create first raise BAD_PARAM COMPLETED_YES"}), {{"OE0547", FAILED}, {"OE0564", UNTESTED}}),

    {"MkdirCompliant", kMkdir, kOnData},
    {"MkdirExistingTaken", kMkdir, kOnData, {fault::kMkdirExistingAllowed}, 0x110022, {{"OE0562", FAILED}, {"OE0598", UNTESTED}}},
    {"MkdirErrorNumberNotSet", kMkdir, kOnData, {fault::kFileErrnoNotSet}, 0x110035, {{"OE0562", PASSED}, {"OE0598", FAILED}}},

    {"OpenCompliant", kOpen, kOnData},
    {"OpenMissingCreated", kOpen, kOnData, {fault::kOpenMissingCreates}, 0x11001F, {{"OE0558", FAILED}, {"OE0598", UNTESTED}}},
    {"OpenErrorNumberNotSet", kOpen, kOnData, {fault::kFileErrnoNotSet}, 0x110035, {{"OE0558", PASSED}, {"OE0598", FAILED}}},
    // The look at the working directory before the open, refused: the open is judged all the same,
    // and the operator learns what the undo cannot know.
    showingOnce(underRules({"OpenDirectoryLookRefused", kOpen, kOnData, {}, 0, all({"OE0558", "OE0598"}, PASSED)},
                           {"CF::FileSystem exists first raise NO_IMPLEMENT COMPLETED_NO"}), {"was there before the open is not known"}),
    // The same look left unanswered: the line names the call.
    showingOnce(underRules({"OpenDirectoryLookUnanswered", kOpen, kOnData, {}, 0, all({"OE0558", "OE0598"}, PASSED)},
                           {"CF::FileSystem exists first raise TRANSIENT COMPLETED_NO"}), {"its exists() was refused or not answered"}),

    {"RmdirCompliant", kRmdir, kOnData},
    {"RmdirMissingTaken", kRmdir, kOnData, {fault::kRmdirMissingSucceeds}, 0x110027, {{"OE0565", FAILED}, {"OE0598", UNTESTED}}},
    {"RmdirNonEmptyRemoved", kRmdir, kOnData, {fault::kRmdirNonEmptyAllowed}, 0x10011, {{"OE0565", FAILED}, {"OE0598", UNTESTED}}},
    {"RmdirErrorNumberNotSet", kRmdir, kOnData, {fault::kFileErrnoNotSet}, 0x110035, {{"OE0565", PASSED}, {"OE0598", FAILED}}},

    // A remove that returns and leaves its file fails; the directory that still holds the file is
    // not judged by its rmdir.
    withSecondary(keepingFiles({"CopyTestFileKept", kCopy, kOnData, {fault::kRemoveKeepsTestFile}, 0x110009, all({"OE0536", "OE0598"}, PASSED)}), {{"OE0564", UNTESTED}}),
  };
  // clang-format on
  // An errorNumber beyond its type, refused by our ORB: the error number fails, the exception's
  // kind is unknown.
  for (const auto& [test, requirements] : kPairs)
    rows.push_back({rowName(test, "ErrorNumberOutOfRange"), test, kOnData,
                    {fault::kFileErrorNumberOutOfRange}, 0x110035,
                    {{requirements[0], UNTESTED}, {"OE0598", FAILED}}});
  for (const auto& [test, requirements] : kPairs)
    rows.push_back(stopsAnswering(rowName(test, "StopsAnswering"), test, kOnData, 0x10007,
                                  all(requirements, UNTESTED)));
  addRadiosUnlikeOurs(rows, callsOf(kPairs), kPairs);
  return rows;
}

const Group kGroup = {kPairs, rows(), callsOf(kPairs)};

KIVO_ACCEPTANCE_GROUP(FileSystemExceptionAcceptance, kGroup);

}  // namespace
