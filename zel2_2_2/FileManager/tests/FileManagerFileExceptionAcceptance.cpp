// The FileManager tests of a FileException the mounted file system raises, through the acceptance
// harness: each passes on the compliant simulated radio with every paired requirement PASSED, and
// under each fault of the FileManager's handing back gives its failure code and the FAILED verdict
// of the requirement the fault breaks; the radio holds no mount a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDomain = "(Empty Param)";
const char* const kDeviceManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";

struct Operation {
  const char* name;
  const char* requirement;
};

// When the FileManager swallows the exception, remove and rmdir return too: the list the
// FileManager answers for their target, whose exception it swallows as well, is empty, so the
// removal is taken as done and judged as the others, as no exception.
const Operation kOperations[] = {
    {"copy", "OE0536"}, {"create", "OE0550"}, {"list", "OE0546"},  {"mkdir", "OE0562"},
    {"open", "OE0558"}, {"remove", "OE0534"}, {"rmdir", "OE0565"},
};

std::string testOf(const Operation& operation) {
  return std::string("FileManager ") + operation.name + " FileException";
}

RequirementPairs pairs() {
  RequirementPairs pairs;
  for (const Operation& operation : kOperations)
    pairs.push_back({testOf(operation), {operation.requirement, "OE0598", "OE0739"}});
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
    under(fault::kSwallowFsException, "Swallowed", 0x10011,
          {{operation.requirement, FAILED}, {"OE0739", FAILED}, {"OE0598", UNTESTED}});
    under(fault::kMapToOtherException, "AsInvalidFileName", 0x10012,
          {{operation.requirement, FAILED}, {"OE0739", FAILED}, {"OE0598", UNTESTED}});
    under(fault::kErrnoNotForwarded, "ErrnoNotForwarded", 0x110035,
          {{operation.requirement, PASSED}, {"OE0739", PASSED}, {"OE0598", FAILED}});
    // An errorNumber beyond its type, refused by our ORB: the error number fails, the exception's
    // kind is unknown.
    under(fault::kFileErrorNumberOutOfRange, "ErrnoOutOfRange", 0x110035,
          {{operation.requirement, UNTESTED}, {"OE0739", UNTESTED}, {"OE0598", FAILED}});
  }
  // The mounts read after the Kivo file system's unmount, refused: the unmount is taken as done,
  // and the operator told.
  rows.push_back(
      warningOnce(underRules({"CreateMountsAfterUnmountRefused",
                              testOf(kOperations[1]),
                              kDomain,
                              {},
                              0,
                              all({"OE0550", "OE0598", "OE0739"}, PASSED)},
                             {"CF::FileManager getMounts 2 raise BAD_PARAM COMPLETED_NO"}),
                  {"may be left mounted"}));
  addPassingOnRadiosUnlikeOurs(rows, eachCalledWith(pairs(), kDomain), pairs());
  return rows;
}

const Group kGroup = {pairs(), rows(), eachCalledWith(pairs(), kDomain)};

KIVO_ACCEPTANCE_GROUP(FileManagerFileExceptionAcceptance, kGroup);

}  // namespace
