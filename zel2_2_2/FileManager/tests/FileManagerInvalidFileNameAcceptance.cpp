// The FileManager tests of names holding an invalid character, through the acceptance harness:
// each passes on the compliant simulated radio with every paired requirement PASSED, and under
// each fault of the FileManager's name handling gives its failure code and the FAILED verdict of
// the requirement the fault breaks; the radio holds no mount a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "StationAcceptance.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDomain = "(Empty Param)";
const char* const kDeviceManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";

// Each operation with its requirement and the code of a name it did not refuse, whose text names
// the operation.
struct Operation {
  const char* name;
  const char* requirement;
  uint32_t notRaised;
};

const Operation kOperations[] = {
    {"copy", "OE0537", 0x2013E},   {"create", "OE0551", 0x2013F}, {"exists", "OE0540", 0x20140},
    {"list", "OE0545", 0x20141},   {"mkdir", "OE0563", 0x20142},  {"open", "OE0559", 0x20143},
    {"remove", "OE0533", 0x20144}, {"rmdir", "OE0566", 0x20145},
};

std::string testOf(const Operation& operation) {
  return std::string("FileManager ") + operation.name + " InvalidFileName";
}

RequirementPairs pairs() {
  RequirementPairs pairs;
  for (const Operation& operation : kOperations)
    pairs.push_back({testOf(operation), {operation.requirement, "OE0599", "OE0739"}});
  return pairs;
}

std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> rows;
  for (const Operation& operation : kOperations) {
    const std::string test = testOf(operation);
    const std::string name = rowName(operation.name);
    const auto under = [&](const char* fault, const char* what, uint32_t status,
                           std::vector<ExpectedVerdict> verdicts) {
      rows.emplace_back(name + what, test, kDomain, std::vector<std::string>{fault}, status,
                        std::move(verdicts));
    };
    rows.emplace_back(name + "Compliant", test, kDomain);
    rows.emplace_back(name + "OfDeviceManager", test, kDeviceManager);
    under(fault::kDropInvalidName, "Dropped", operation.notRaised,
          {{operation.requirement, FAILED}, {"OE0739", FAILED}, {"OE0599", UNTESTED}});
    // Some characters refused by the FileManager, the others refused by the file system.
    under(fault::kMixedNameHandling, "Mixed", 0x20132,
          {{operation.requirement, FAILED}, {"OE0739", PASSED}, {"OE0599", PASSED}});
    under(fault::kManagerInvalidNameErrnoNotSet, "ErrnoNotSet", 0x110033,
          {{operation.requirement, PASSED}, {"OE0739", PASSED}, {"OE0599", FAILED}});
    // The name that is not absolute taken below "/": what the call made there goes after its
    // verdict.
    under(fault::kManagerTakesNonAbsolute, "NonAbsoluteTaken", operation.notRaised,
          {{operation.requirement, FAILED}, {"OE0739", PASSED}, {"OE0599", UNTESTED}});
    // An errorNumber beyond its type, refused by our ORB at every name: the error number fails,
    // once; whether each was an InvalidFileName is unknown.
    rows.push_back(judgedOnce(
        {name + "ErrnoOutOfRange", test, kDomain, {fault::kFileErrorNumberOutOfRange}, 0x110033,
         {{operation.requirement, UNTESTED}, {"OE0739", UNTESTED}, {"OE0599", FAILED}}},
        {"OE0599"}));
  }
  // The name that is not absolute taken, and its removal refused: what may stay is named.
  rows.push_back(keeping(
      warningOnce(underRules({"CreateNonAbsoluteTakenNotRemovable",
                              testOf(kOperations[1]),
                              kDomain,
                              {fault::kManagerTakesNonAbsolute},
                              kOperations[1].notRaised,
                              {{"OE0551", FAILED}, {"OE0739", PASSED}, {"OE0599", UNTESTED}}},
                             {"CF::FileManager remove every raise NO_PERMISSION COMPLETED_NO",
                              "CF::FileManager rmdir every raise NO_PERMISSION COMPLETED_NO"}),
                  {"\"/kivo_fileName\", made by a call that should have been refused, may be left "
                   "on the radio"}),
      {"file="}));
  // An unmount of the station's file system that returns without unmounting it fails the
  // unmount, though the station's second unmount then takes it away.
  rows.push_back(withSecondary(underRules({"ExistsUnmountNotCarriedOut", testOf(kOperations[2]),
                                           kDomain, {}, 0,
                                           all({"OE0540", "OE0599", "OE0739"}, PASSED)},
                                          {"answer CF::FileManager unmount 1 not-carried-out"}),
                               {{"SCA578", FAILED}}));
  addPassingOnRadiosUnlikeOurs(rows, eachCalledWith(pairs(), kDomain), pairs());
  return rows;
}

const Group kGroup = {pairs(), rows(), eachCalledWith(pairs(), kDomain)};

KIVO_ACCEPTANCE_GROUP(FileManagerInvalidFileNameAcceptance, kGroup);

}  // namespace
