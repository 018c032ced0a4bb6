// The FileManager tests of mounts and query through the acceptance harness: each passes on the
// compliant simulated radio with every paired requirement PASSED, and under each fault gives its
// failure code and the FAILED verdict of the requirement the fault breaks; the radio holds no
// mount a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kGetMounts = "FileManager getMounts";
const char* const kMountUnmount = "FileManager mount unmount";
const char* const kAlreadyExists = "FileManager mount MountPointAlreadyExists";
const char* const kInvalidFileSystem = "FileManager mount InvalidFileSystem";
const char* const kNonExistentMount = "FileManager unmount NonExistentMount";
const char* const kMountInvalidFileName = "FileManager mount InvalidFileName";
const char* const kDistributed = "FileManager Distributed FileSystem";
const char* const kQuery = "FileManager query";
const char* const kQueryUnknown = "FileManager query UnknownFileSystemProperties";

// The domain's FileManager; a device manager's own; a device manager whose fileSys is no
// FileManager.
const char* const kDomain = "(Empty Param)";
const char* const kDeviceManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";
const char* const kPlainFileSystem = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000)";

const RequirementPairs kPairs = {
    {kGetMounts, {"OE0580", "OE0574"}},    {kMountUnmount, {"OE0573", "OE0578"}},
    {kAlreadyExists, {"OE0576"}},          {kInvalidFileSystem, {"OE0577"}},
    {kNonExistentMount, {"OE0579"}},       {kMountInvalidFileName, {"OE0574", "OE0575", "OE0599"}},
    {kDistributed, {"OE0581", "OE0584"}},  {kQuery, {"OE0585", "OE0586"}},
    {kQueryUnknown, {"OE0587", "OE0739"}},
};

const std::vector<TestCall> kCalls = eachCalledWith(kPairs, kDomain);

// The domain refuses the read of its FileManager: the read fails SCA210, and the test has no
// FileManager to judge.
AcceptanceRow fileMgrReadRefused() {
  return withSecondary(
      underRules({"GetMountsFileMgrReadRefused", kGetMounts, kDomain, {}, 0x20008,
                  all({"OE0580", "OE0574"}, UNTESTED)},
                 {"CF::DomainManager _get_fileMgr first raise BAD_PARAM COMPLETED_NO"}),
      {{"SCA210", FAILED}});
}

// A mount that returns without mounting: the mkdir below its point goes elsewhere.
AcceptanceRow distributedMountNotCarriedOut() {
  return underRules({"DistributedMountNotCarriedOut", kDistributed, kDomain, {}, 0x2006D,
                     {{"OE0581", FAILED}, {"OE0584", UNTESTED}}},
                    {"answer CF::FileManager mount 1 not-carried-out"});
}

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"GetMountsCompliant", kGetMounts, kDomain},
    {"GetMountsOmitsLatest", kGetMounts, kDomain, {fault::kGetMountsOmitsLatest}, 0x20034, {{"OE0580", FAILED}, {"OE0574", UNTESTED}}},
    // The station's mount point listed, with another file system than the one it mounted there.
    {"GetMountsLatestOtherFileSystem", kGetMounts, kDomain, {fault::kMountsLatestWithFirstFileSystem}, 0x20147, {{"OE0580", FAILED}, {"OE0574", UNTESTED}}},
    // A table no FileManager may answer, whoever mounted what: a mount point twice, a nil file system.
    underRules({"GetMountsListsOneTwice", kGetMounts, kDomain, {}, 0x20149, {{"OE0580", FAILED}, {"OE0574", UNTESTED}}},
               {"answer CF::FileManager getMounts 1 value repeat-entry"}),
    underRules({"GetMountsNilFileSystem", kGetMounts, kDomain, {}, 0x20149, {{"OE0580", FAILED}, {"OE0574", UNTESTED}}},
               {"answer CF::FileManager getMounts 1 value nil"}),
    {"GetMountsOfDeviceManager", kGetMounts, kDeviceManager},
    fileMgrReadRefused(),
    // The clean-up's unmount refused: the mount left is named.
    keeping(warningOnce(underRules({"GetMountsUnmountRefused", kGetMounts, kDomain, {}, 0x20052, all({"OE0580", "OE0574"}, PASSED)},
                                   {"CF::FileManager unmount every raise NO_PERMISSION COMPLETED_NO"}),
                        {"/kivo_mountPoint may be left mounted on the FileManager."}),
            {"mount="}),
    // The station's mount gone once listed: the clean-up's unmount finds nothing to judge.
    showingOnce(withSecondary({"GetMountsLatestMountDropped", kGetMounts, kDomain, {fault::kManagerDropsLatestMountOnceListed}, 0, all({"OE0580", "OE0574"}, PASSED)}, {{"SCA578", UNTESTED}}),
                {"/kivo_mountPoint was gone before its unmount"}),
    // Mount points listed without their leading '/': only the check of their names fails.
    advisory({"GetMountsRelative", kGetMounts, kDomain, {fault::kMountPointsRelative}, 0, {{"OE0580", PASSED}, {"OE0574", FAILED}}}, {"OE0574"}),
    // The mounts read again after the unmount, unanswered: the operator is told what may stay.
    warningOnce(underRules({"GetMountsAfterUnmountUnanswered", kGetMounts, kDomain, {}, 0, all({"OE0580", "OE0574"}, PASSED)},
                           {"CF::FileManager getMounts 3 raise TRANSIENT COMPLETED_NO"}),
                {"may be left mounted"}),
    {"GetMountsOfPlainFileSystem", kGetMounts, kPlainFileSystem, {}, 0x20008, all({"OE0580", "OE0574"}, UNTESTED)},
    {"GetMountsExtraParameter", kGetMounts, "(Empty Param, more)", {}, 0x1000B, all({"OE0580", "OE0574"}, UNTESTED)},

    {"MountUnmountCompliant", kMountUnmount, kDomain},
    {"MountUnmountNotListed", kMountUnmount, kDomain, {fault::kGetMountsOmitsLatest}, 0x2001D, {{"OE0573", FAILED}, {"OE0578", UNTESTED}}},
    keeping({"MountUnmountKept", kMountUnmount, kDomain, {fault::kUnmountNoop}, 0x20054, {{"OE0573", PASSED}, {"OE0578", FAILED}}}, {"mount="}),
    {"MountUnmountOfDeviceManager", kMountUnmount, kDeviceManager},
    // The listing that should show the mount names a mount point twice: the listing's fault, and
    // the mount is not judged on it; the one after the unmount holds a nil file system: the
    // listing's fault, and the unmount is judged all the same.
    givingSecondary(underRules({"MountUnmountListsOneTwice", kMountUnmount, kDomain, {}, 0x20149, all({"OE0573", "OE0578"}, UNTESTED)},
                               {"answer CF::FileManager getMounts 1 value repeat-entry"}),
                    {{"OE0580", FAILED}}),
    givingSecondary(underRules({"MountUnmountNilAfterUnmount", kMountUnmount, kDomain, {}, 0x20149, all({"OE0573", "OE0578"}, PASSED)},
                               {"answer CF::FileManager getMounts 3 value nil"}),
                    {{"OE0580", FAILED}}),
    // The mounts that were to show the mount refused: getMounts fails, the mount is not judged.
    underRules(withSecondary({"MountUnmountMountsRefused", kMountUnmount, kDomain, {}, 0x10007, {{"OE0573", UNTESTED}, {"OE0578", UNTESTED}}},
                             {{"OE0580", FAILED}}),
               {"CF::FileManager getMounts first raise BAD_PARAM COMPLETED_NO"}),
    // A mount refused at a free point is the mount's failure, not silence.
    underRules({"MountUnmountMountRefused", kMountUnmount, kDomain, {}, 0x10007, {{"OE0573", FAILED}, {"OE0578", UNTESTED}}},
               {"CF::FileManager mount every raise NO_PERMISSION COMPLETED_NO"}),
    // Made, then refused: judged as refused, and unmounted.
    underRules({"MountUnmountMountRaisedAfterMade", kMountUnmount, kDomain, {}, 0x10007, {{"OE0573", FAILED}, {"OE0578", UNTESTED}}},
               {"CF::FileManager mount first raise BAD_PARAM COMPLETED_YES"}),
    // The mount is found by its absolute name.
    {"MountUnmountMountPointsRelative", kMountUnmount, kDomain, {fault::kMountPointsRelative}, 0, all({"OE0573", "OE0578"}, PASSED)},
    // The mount gone right after it was listed, taken by the FileManager or by another client: the
    // unmount's NonExistentMount is right for the mounts listed just before it, and judges nothing.
    showingOnce({"MountUnmountLatestMountDropped", kMountUnmount, kDomain, {fault::kManagerDropsLatestMountOnceListed}, 0x2013D, {{"OE0573", PASSED}, {"OE0578", UNTESTED}}},
                {"/kivo_mountPoint was gone before its unmount"}),
    showingOnce({"MountUnmountOtherClientUnmounts", kMountUnmount, kDomain, {fault::kOtherClientUnmountsLatestMountOnceListed}, 0x2013D, {{"OE0573", PASSED}, {"OE0578", UNTESTED}}},
                {"/kivo_mountPoint was gone before its unmount"}),
    // Gone between the listing just before the unmount and the unmount: the refusal cannot be told
    // from a right one, and is not taken for a wrong one.
    showingOnce({"MountUnmountOtherClientUnmountsAtSecondListing", kMountUnmount, kDomain, {fault::kOtherClientUnmountsLatestMountAtSecondListing}, 0x2013D, {{"OE0573", PASSED}, {"OE0578", UNTESTED}}},
                {"listed no more: gone between the two calls"}),

    {"AlreadyExistsCompliant", kAlreadyExists, kDomain},
    {"AlreadyExistsSecondMounted", kAlreadyExists, kDomain, {fault::kDuplicateMountAllowed}, 0x20016, {{"OE0576", FAILED}}},

    {"InvalidFileSystemCompliant", kInvalidFileSystem, kDomain},
    {"InvalidFileSystemNilMounted", kInvalidFileSystem, kDomain, {fault::kNilFsAccepted}, 0x20016, {{"OE0577", FAILED}}},
    // The look whether the mount point is taken names one twice: the look's fault alone.
    givingSecondary(underRules({"InvalidFileSystemLookListsOneTwice", kInvalidFileSystem, kDomain, {}, 0, {{"OE0577", PASSED}}},
                               {"answer CF::FileManager getMounts 1 value repeat-entry"}),
                    {{"OE0580", FAILED}}),

    // Whether the mount point was taken before the test is not known: the test goes on, warned.
    warningOnce(underRules({"InvalidFileSystemMountsUnanswered", kInvalidFileSystem, kDomain, {}, 0, {{"OE0577", PASSED}}},
                           {"CF::FileManager getMounts first raise COMM_FAILURE COMPLETED_NO"}),
                {"is mounted is not known"}),

    {"NonExistentMountCompliant", kNonExistentMount, kDomain},
    {"NonExistentMountUnmounted", kNonExistentMount, kDomain, {fault::kUnmountUnknownSilently}, 0x10011, {{"OE0579", FAILED}}},

    {"MountInvalidFileNameCompliant", kMountInvalidFileName, kDomain},
    {"MountInvalidFileNameAccepted", kMountInvalidFileName, kDomain, {fault::kMountInvalidNameAccepted}, 0x20146,
     {{"OE0574", FAILED}, {"OE0575", FAILED}, {"OE0599", UNTESTED}}},
    {"MountInvalidFileNameErrnoNotSet", kMountInvalidFileName, kDomain, {fault::kMountErrnoNotSet}, 0x110033,
     {{"OE0574", PASSED}, {"OE0575", PASSED}, {"OE0599", FAILED}}},

    {"DistributedCompliant", kDistributed, kDomain},
    // The mkdir reaches the radio's root file system instead: the radio is reset after it.
    {"DistributedShortestPrefix", kDistributed, kDomain, {fault::kShortestPrefix}, 0x2006D, all({"OE0581", "OE0584"}, FAILED), {}, true},
    {"DistributedOfDeviceManager", kDistributed, kDeviceManager},
    distributedMountNotCarriedOut(),
    // The look after the first unmount names a mount point twice: the look's fault alone.
    givingSecondary(underRules({"DistributedListsOneTwiceAfterUnmount", kDistributed, kDomain, {}, 0, all({"OE0581", "OE0584"}, PASSED)},
                               {"answer CF::FileManager getMounts 2 value repeat-entry"}),
                    {{"OE0580", FAILED}}),
    // The mounts read before an unmount of the clean-up refused: the warning names the read.
    warningOnce(underRules({"DistributedMountsUnreadBeforeUnmount", kDistributed, kDomain, {}, 0, all({"OE0581", "OE0584"}, PASSED)},
                           {"CF::FileManager getMounts first raise BAD_PARAM COMPLETED_NO"}),
                {"its getMounts() did not return"}),

    {"QueryCompliant", kQuery, kDomain},
    {"QuerySizeNotSummed", kQuery, kDomain, {fault::kSizeNotSummed}, 0x2013A, {{"OE0585", FAILED}, {"OE0586", PASSED}}},
    // Another client's mount away at the FileManager's query, listed in the sums read around it:
    // short of them by that mount's figures, measured again, the totals match.
    showingOnce({"QueryOtherClientAwayAtThirdQuery", kQuery, kDomain, {fault::kOtherClientAwayAtThirdQuery}, 0, {{"OE0585", PASSED}, {"OE0586", PASSED}}},
                {"Measuring again: a mount may have gone meanwhile."}),
    // A total one above the sums, then right: a mount that came for the query reads the same.
    warningOnce(underRules({"QueryTotalOnceAbove", kQuery, kDomain, {}, 0x20148, {{"OE0585", UNTESTED}, {"OE0586", PASSED}}},
                           {"answer CF::FileManager query 5 value plus-one"}),
                {"or query() answered wrongly"}),
    // A total short of the sums by what no mount's going takes away, or another FileManager's.
    underRules({"QueryTotalOneShort", kQuery, kDomain, {}, 0x2013A, {{"OE0585", FAILED}, {"OE0586", PASSED}}},
               {"answer CF::FileManager query 5 value minus-one"}),
    underRules({"QueryTotalsOfAnotherManager", kQuery, kDomain, {}, 0x2013A, {{"OE0585", FAILED}, {"OE0586", PASSED}}},
               {"answer CF::FileManager query 5 another-object"}),
    // A read of the mounts listing one twice, or leaving out the station's own mount that the
    // next read lists again: that read's fault, and the totals are not judged on it.
    givingSecondary(underRules({"QueryMountsListedTwice", kQuery, kDomain, {}, 0x20149, all({"OE0585", "OE0586"}, UNTESTED)},
                               {"answer CF::FileManager getMounts 1 value repeat-entry"}),
                    {{"OE0580", FAILED}}),
    givingSecondary(underRules({"QueryOwnMountLeftOutOnce", kQuery, kDomain, {}, 0x20149, {{"OE0585", UNTESTED}, {"OE0586", PASSED}}},
                               {"answer CF::FileManager getMounts 2 value drop-entry"}),
                    {{"OE0580", FAILED}}),
    // A file system of the radio's answering two figures where one was asked: its query's fault.
    givingSecondary(underRules({"QueryFileSystemAnswersTwice", kQuery, kDomain, {}, 0x200E6, all({"OE0585", "OE0586"}, UNTESTED)},
                               {"answer CF::FileSystem query 3 value repeat-entry"}),
                    {{"SCA568", FAILED}}),
    // The station's file system mounted, then the mount refused: nothing to query, and the mount
    // does not stay.
    underRules({"QueryKivoMountRaisedAfterMade", kQuery, kDomain, {}, 0x10007, all({"OE0585", "OE0586"}, UNTESTED)},
               {"CF::FileManager mount first raise NO_MEMORY COMPLETED_YES"}),
    {"QueryAvailableSpaceOff", kQuery, kDomain, {fault::kAvailOffOver1MiB}, 0x20135, {{"OE0585", FAILED}, {"OE0586", PASSED}}},
    // Another client's mount comes and goes at every read of the mounts: no measurement reads one
    // set of mounts, and the totals are not judged.
    // A mount point another client mounts another file system at, at every read: the reads around
    // the FileManager's answer list the same mount points with other file systems, and nothing is
    // judged.
    showingOnce({"QueryOtherClientSwapsMountFileSystem", kQuery, kDomain, {fault::kOtherClientSwapsMountFileSystem}, 0x2013C, {{"OE0585", UNTESTED}, {"OE0586", PASSED}}},
                {"The FileManager's mounts kept changing"}),
    showingOnce({"QueryOtherClientMountFlickers", kQuery, kDomain, {fault::kOtherClientMountFlickers}, 0x2013C, {{"OE0585", UNTESTED}, {"OE0586", PASSED}}},
                {"The FileManager's mounts kept changing while its totals were measured"}),
    // The second mount gone once listed: the measurement that saw it go judges nothing, the next
    // one judges the totals, and its unmount finds nothing to judge.
    withSecondary({"QueryLatestMountDropped", kQuery, kDomain, {fault::kManagerDropsLatestMountOnceListed}, 0, {{"OE0585", PASSED}, {"OE0586", PASSED}}}, {{"SCA578", PASSED}}),
    {"QueryWrongCount", kQuery, kDomain, {fault::kWrongCount}, 0x200E5, {{"OE0586", FAILED}, {"OE0585", UNTESTED}}},
    {"QueryOfDeviceManager", kQuery, kDeviceManager},
    // Another writer frees space for a moment while the FileManager and its file systems are
    // asked: the FileManager's figure lies between the sums read before and after it.
    {"QueryOtherWriterFreesSpace", kQuery, kDomain, {fault::kOtherWriterFreesSpaceBriefly}},

    {"QueryUnknownCompliant", kQueryUnknown, kDomain},
    {"QueryUnknownNotRaised", kQueryUnknown, kDomain, {fault::kUnknownNotRaised}, 0x200E7, all({"OE0587", "OE0739"}, FAILED)},
    {"QueryUnknownOtherId", kQueryUnknown, kDomain, {fault::kWrongInvalidProps}, 0x200E7, {{"OE0587", FAILED}, {"OE0739", PASSED}}},
  };
  addPassingOnRadiosUnlikeOurs(rows, kCalls, kPairs);
  return rows;
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(FileManagerMountAcceptance, kGroup);

// A refusal's FAILED names the call refused and no other: the domain's one read of its FileManager,
// not the naming look-ups before it.
TEST(FileManagerVerdictBasis, ARefusedFileMgrReadFailsOnThatCallAlone) {
  const StationHarness::TestRun run = station(kGroup).run(fileMgrReadRefused());
  std::vector<std::string> bases;
  for (const auto& verdict : run.verdicts)
    if (verdict.requirement == "SCA210" && verdict.status == FAILED)
      bases.push_back(verdict.basis.text());
  EXPECT_EQ(bases, std::vector<std::string>{"CF::DomainManager _get_fileMgr #1"});
}

// The handing on that failed rests on the mount that did not mount as well as on the mkdir it
// sent elsewhere.
TEST(FileManagerVerdictBasis, AMkdirSentElsewhereFailsOnTheMountToo) {
  const StationHarness::TestRun run = station(kGroup).run(distributedMountNotCarriedOut());
  std::vector<std::string> bases;
  for (const auto& verdict : run.verdicts)
    if (verdict.requirement == "OE0581" && verdict.status == FAILED)
      bases.push_back(verdict.basis.text());
  ASSERT_EQ(bases.size(), 1u);
  EXPECT_NE(bases[0].find("CF::FileManager mount #1"), std::string::npos) << bases[0];
}

}  // namespace
