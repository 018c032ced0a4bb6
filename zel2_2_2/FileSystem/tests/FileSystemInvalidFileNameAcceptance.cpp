// The FileSystem InvalidFileName tests and their valid-name checks through the acceptance
// harness: each passes on the compliant simulated radio with every paired requirement PASSED;
// a file system that takes the blank or a name that is not absolute fails the operation's
// requirement with its code, one whose InvalidFileName carries no error number fails OE0599, and
// one that refuses a valid character fails OE0605; each ends with a clear result on radios without
// a log service or event channels and on one that dies mid-run.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "FileSystemAcceptanceCalls.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace filesystemacceptance;

namespace {

const std::vector<std::string> kValidNames = {"OE0605", "OE0605-C123", "OE0605-C124",
                                              "OE0605-C125"};

// Each test with its operation's requirement and its code for a call that raised nothing.
struct Member {
  const char* test;
  const char* primary;
  uint32_t notRaised;
};

const Member kMembers[] = {
    {"FileSystem create InvalidFileName", "OE0551", 0x11001A},
    {"FileSystem exists InvalidFileName", "OE0540", 0x110011},
    {"FileSystem list InvalidFileName", "OE0545", 0x110015},
    {"FileSystem mkdir InvalidFileName", "OE0563", 0x110024},
    {"FileSystem open InvalidFileName", "OE0559", 0x110020},
    {"FileSystem remove InvalidFileName", "OE0533", 0x11000A},
    {"FileSystem rmdir InvalidFileName", "OE0566", 0x110026},
    {"FileSystem copy InvalidFileName", "OE0537", 0x11000E},
};

RequirementPairs pairs() {
  RequirementPairs pairs;
  for (const Member& member : kMembers) {
    std::vector<std::string> requirements = {member.primary, "OE0599"};
    requirements.insert(requirements.end(), kValidNames.begin(), kValidNames.end());
    pairs.push_back({member.test, requirements});
  }
  return pairs;
}

const RequirementPairs kPairs = pairs();

// remove and copy check valid names only once every invalid name was refused.
bool checksValidNamesAfterAFailure(const Member& member) {
  return member.primary != std::string("OE0533") && member.primary != std::string("OE0537");
}

std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> rows;
  for (const Member& member : kMembers) {
    const CLogMsg::EReqStatus validNames =
        checksValidNamesAfterAFailure(member) ? PASSED : UNTESTED;
    rows.emplace_back(rowName(member.test, "Compliant"), member.test, kOnData);
    // The blank is taken: the operation's requirement FAILED with its code.
    rows.emplace_back(
        rowName(member.test, "BlankTaken"), member.test, kOnData,
        std::vector<std::string>{fault::kAcceptChar}, member.notRaised,
        with({{member.primary, FAILED}, {"OE0599", UNTESTED}}, kValidNames, validNames));
    // Every name refused, but without the error number: OE0599 FAILED once for the run.
    rows.push_back(judgedOnce(
        {rowName(member.test, "ErrorNumberNotSet"), member.test, kOnData,
         std::vector<std::string>{fault::kInvalidNameErrnoNotSet}, 0x110033,
         with({{member.primary, PASSED}, {"OE0599", FAILED}}, kValidNames, validNames)},
        {"OE0599"}));
    // An errorNumber beyond its type, refused by our ORB at every name: the error number fails,
    // once; whether each was an InvalidFileName is unknown.
    rows.push_back(judgedOnce(
        {rowName(member.test, "ErrorNumberOutOfRange"), member.test, kOnData,
         std::vector<std::string>{fault::kFileErrorNumberOutOfRange}, 0x110033,
         with({{member.primary, UNTESTED}, {"OE0599", FAILED}}, kValidNames, validNames)},
        {"OE0599"}));
    // The file system stops answering at the first name it should refuse.
    rows.push_back(stopsAnswering(rowName(member.test, "StopsAnswering"), member.test, kOnData,
                                  0x10007, all(pairedWith(kPairs, member.test), UNTESTED)));
  }
  // A name without its leading '/' is taken as if it had one: the operation's own non-absolute
  // call, and where it is taken also the valid-name check's ("./dot/..." made or listed).
  // clang-format off
  const std::vector<AcceptanceRow> nonAbsolute = {
    {"CreateNonAbsoluteTaken", kMembers[0].test, kOnData, {fault::kAcceptNonAbsolute}, 0x11001A, with({{"OE0551", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
    {"ExistsNonAbsoluteTaken", kMembers[1].test, kOnData, {fault::kAcceptNonAbsolute}, 0x110011, with({{"OE0540", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
    {"ListNonAbsoluteTaken", kMembers[2].test, kOnData, {fault::kAcceptNonAbsolute}, 0x110008, {{"OE0545", FAILED}, {"OE0599", UNTESTED}, {"OE0605", FAILED}, {"OE0605-C123", PASSED}, {"OE0605-C124", FAILED}, {"OE0605-C125", PASSED}}},
    {"MkdirNonAbsoluteTaken", kMembers[3].test, kOnData, {fault::kAcceptNonAbsolute}, 0x110021, {{"OE0563", FAILED}, {"OE0599", UNTESTED}, {"OE0605", FAILED}, {"OE0605-C123", PASSED}, {"OE0605-C124", FAILED}, {"OE0605-C125", PASSED}}},
    {"OpenNonAbsoluteTaken", kMembers[4].test, kOnData, {fault::kAcceptNonAbsolute}, 0x110020, with({{"OE0559", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
    {"RemoveNonAbsoluteTaken", kMembers[5].test, kOnData, {fault::kAcceptNonAbsolute}, 0x11000A, with({{"OE0533", FAILED}, {"OE0599", UNTESTED}}, kValidNames, UNTESTED)},
    {"RmdirNonAbsoluteTaken", kMembers[6].test, kOnData, {fault::kAcceptNonAbsolute}, 0x110026, with({{"OE0566", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
    {"CopyNonAbsoluteTaken", kMembers[7].test, kOnData, {fault::kAcceptNonAbsolute}, 0x11000E, with({{"OE0537", FAILED}, {"OE0599", UNTESTED}}, kValidNames, UNTESTED)},
    // The '-' of two valid names is refused: the valid names fail where the check makes them
    // itself, and are untested where its working files cannot be made.
    {"CreateValidCharacterRefused", kMembers[0].test, kOnData, {fault::kRejectValidChar}, 0x110003, {{"OE0551", PASSED}, {"OE0599", PASSED}, {"OE0605", FAILED}, {"OE0605-C123", FAILED}, {"OE0605-C124", PASSED}, {"OE0605-C125", FAILED}}},
    {"MkdirValidCharacterRefused", kMembers[3].test, kOnData, {fault::kRejectValidChar}, 0x110003, {{"OE0563", PASSED}, {"OE0599", PASSED}, {"OE0605", FAILED}, {"OE0605-C123", FAILED}, {"OE0605-C124", PASSED}, {"OE0605-C125", FAILED}}},
    {"ExistsValidCharacterRefused", kMembers[1].test, kOnData, {fault::kRejectValidChar}, 0x110003, with({{"OE0540", PASSED}, {"OE0599", PASSED}}, kValidNames, UNTESTED)},
    // The file system takes a name that is not absolute but will not say whether it exists: what
    // the test made under that name is removed by it all the same.
    {"CreateNonAbsoluteTakenButNotInExists", kMembers[0].test, kOnData, {fault::kAcceptNonAbsoluteExceptExists}, 0x11001A, with({{"OE0551", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
    {"MkdirNonAbsoluteTakenButNotInExists", kMembers[3].test, kOnData, {fault::kAcceptNonAbsoluteExceptExists}, 0x110021, {{"OE0563", FAILED}, {"OE0599", UNTESTED}, {"OE0605", FAILED}, {"OE0605-C123", PASSED}, {"OE0605-C124", FAILED}, {"OE0605-C125", PASSED}}},
    {"CopyNonAbsoluteTakenButNotInExists", kMembers[7].test, kOnData, {fault::kAcceptNonAbsoluteExceptExists}, 0x11000E, with({{"OE0537", FAILED}, {"OE0599", UNTESTED}}, kValidNames, UNTESTED)},
    // A name refused with another exception than InvalidFileName fails the operation, and nothing
    // was made under it: what the test then undoes judges nothing (remove and rmdir rightly refuse
    // the invalid name; the working directory's own removal passes).
    withSecondary(underRules({"CreateRefusedWithBadParam", kMembers[0].test, kOnData, {}, 0x11001A, with({{"OE0551", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
                             {"CF::FileSystem create first raise BAD_PARAM COMPLETED_NO"}), {{"OE0532", UNTESTED}, {"OE0523", UNTESTED}}),
    withSecondary(underRules({"MkdirRefusedWithBadParam", kMembers[3].test, kOnData, {}, 0x110024, with({{"OE0563", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
                             {"CF::FileSystem mkdir 2 raise BAD_PARAM COMPLETED_NO"}), {{"OE0564", PASSED}}),
    // A copy onto an invalid name refused with another exception made nothing: no removal of it
    // is judged.
    withSecondary(underRules({"CopyRefusedWithBadParam", kMembers[7].test, kOnData, {}, 0x11000E, with({{"OE0537", FAILED}, {"OE0599", UNTESTED}}, kValidNames, UNTESTED)},
                             {"CF::FileSystem copy first raise BAD_PARAM COMPLETED_NO"}), {{"OE0532", PASSED}}),
    // A valid name's removal, a clean-up call, left unanswered: the checks stand, the directory
    // that may still hold the file is removed unjudged, and the run ends with a non-zero status.
    withSecondary(underRules({"CreateValidNameRemoveUnanswered", kMembers[0].test, kOnData, {}, 0x10007, allPaired(kPairs, kMembers[0].test, PASSED)},
                             {"CF::FileSystem remove first raise COMM_FAILURE COMPLETED_NO"}), {{"OE0564", UNTESTED}}),
    // A name that is not absolute taken where a call makes something, and refused where the
    // clean-up would remove it by that name: what stays is named.
    keepingFiles(warningOnce({"CreateNonAbsoluteTakenNotRemovable", kMembers[0].test, kOnData, {fault::kNonAbsoluteTakenWhenMaking}, 0x11001A, with({{"OE0551", FAILED}, {"OE0599", UNTESTED}}, kValidNames, PASSED)},
                             {"\"kivo_fileName\" may be left on the radio"})),
    keepingFiles(warningOnce({"CopyNonAbsoluteTakenNotRemovable", kMembers[7].test, kOnData, {fault::kNonAbsoluteTakenWhenMaking}, 0x11000E, with({{"OE0537", FAILED}, {"OE0599", UNTESTED}}, kValidNames, UNTESTED)},
                             {"\"kivo_fileName\" may be left on the radio"})),
    keepingFiles(warningOnce({"MkdirNonAbsoluteTakenNotRemovable", kMembers[3].test, kOnData, {fault::kNonAbsoluteTakenWhenMaking}, 0x110021, {{"OE0563", FAILED}, {"OE0599", UNTESTED}, {"OE0605", FAILED}, {"OE0605-C123", PASSED}, {"OE0605-C124", FAILED}, {"OE0605-C125", PASSED}}},
                             {"\"kivo_directoryName\" may be left on the radio"})),
    // A name that is not absolute met with a system exception: the call was refused, not the
    // name.
    underRules({"ExistsNonAbsoluteRaisedSystemException", kMembers[1].test, kOnData, {}, 0x11000F, {{"OE0540", PASSED}, {"OE0599", PASSED}, {"OE0605", FAILED}, {"OE0605-C123", PASSED}, {"OE0605-C124", FAILED}, {"OE0605-C125", PASSED}}},
               {"CF::FileSystem exists 35 raise INV_OBJREF COMPLETED_YES"}),
    // A working file of the valid-name check refused: create fails, and the valid names are not
    // judged.
    givingSecondary(underRules({"ListValidNamesFileCreateRefused", kMembers[2].test, kOnData, {}, 0x10007, with({{"OE0545", PASSED}, {"OE0599", PASSED}}, kValidNames, UNTESTED)},
                               {"CF::FileSystem create first raise NO_PERMISSION COMPLETED_NO"}), {{"OE0547", FAILED}}),
    // The valid-name check's working directory would not go: its rmdir is named.
    keeping(warningOnce(underRules({"ExistsValidNamesRmdirRefused", kMembers[1].test, kOnData, {}, 0, allPaired(kPairs, kMembers[1].test, PASSED)},
                                   {"CF::FileSystem rmdir first raise NO_IMPLEMENT COMPLETED_NO"}),
                        {"rmdir() of '/kivo_testDirectory' was answered with an exception"}),
            {"directory="}),
    // A valid name's directory the check would not remove keeps the working directory: its rmdir
    // judges nothing, and the refusal is named.
    keepingFiles(withSecondary(warningOnce(underRules({"MkdirValidNameRmdirRefused", kMembers[3].test, kOnData, {}, 0x110025, allPaired(kPairs, kMembers[3].test, PASSED)},
                                                      {"CF::FileSystem rmdir first raise NO_IMPLEMENT COMPLETED_NO"}),
                                           {"rmdir() of '/kivo_testDirectory/0123456789abcdefghijklmnopqrstuvwxyz._-a'"}), {{"OE0564", UNTESTED}})),
    // The look for the working directory left unanswered: the valid names are not judged.
    underRules({"CreateDirectoryLookUnanswered", kMembers[0].test, kOnData, {}, 0x10007, with({{"OE0551", PASSED}, {"OE0599", PASSED}}, kValidNames, UNTESTED)},
               {"CF::FileSystem exists 2 raise COMM_FAILURE COMPLETED_NO"}),
  };
  // clang-format on
  rows.insert(rows.end(), nonAbsolute.begin(), nonAbsolute.end());
  addRadiosUnlikeOurs(rows, callsOf(kPairs), kPairs);
  return rows;
}

const Group kGroup = {kPairs, rows(), callsOf(kPairs)};

KIVO_ACCEPTANCE_GROUP(FileSystemInvalidFileNameAcceptance, kGroup);

// The valid names rest on the calls that made them, not on the closes of the files they made: a
// close shows nothing of a name.
TEST(FileSystemVerdictBasis, ValidNamesRestOnNoClose) {
  const StationHarness::TestRun run =
      station(kGroup).run({"CreateCompliant", kMembers[0].test, kOnData});
  std::size_t judged = 0;
  for (const auto& verdict : run.verdicts)
    if (verdict.requirement.compare(0, 6, "OE0605") == 0) {
      ++judged;
      EXPECT_EQ(verdict.basis.text().find("close"), std::string::npos)
          << verdict.requirement << ": " << verdict.basis.text();
    }
  EXPECT_EQ(judged, kValidNames.size());
}

}  // namespace
