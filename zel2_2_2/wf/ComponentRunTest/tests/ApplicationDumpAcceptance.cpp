// The two listings of an application's components through the acceptance harness, against the
// running PseudoWaveform: complete on the compliant simulated radio, and without a verdict where
// the application cannot be found. They judge nothing of the radio, so no fault of it fails them;
// a profile that names another SAD than the application was created from does not lead them astray.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kStructure = "Dump Application Structure Test";
const char* const kTestInfo = "Dump Test Information Test";

const RequirementPairs kPairs = {
    {kStructure, {"ApplicationProbe"}},
    {kTestInfo, {"TestInfoWalk"}},
};

const char* const kApplication = "(PseudoWaveform)";
const char* const kNoApplication = "(NoSuchWaveform)";
constexpr uint32_t kApplicationNotFound = 0x4004B;

const std::vector<AcceptanceRow> kCompliant = {
    {"StructureCompliant", kStructure, kApplication},
    {"TestInfoCompliant", kTestInfo, kApplication},
};

// clang-format off
const std::vector<AcceptanceRow> kFaults = {
    // The profile names another application's SAD: the SAD the station created the application
    // from is walked, and a line says the two differ.
    showingNone(warningOnce({"StructureProfileOtherSad", kStructure, kApplication, {fault::kAppProfileNamesOtherSad}, 0, {{"ApplicationProbe", PASSED}}},
                            {"not the SAD it was created from"}),
                {"Could not find match for component id", "Problem obtaining SPD Path Name"}),
    // The mount table read after the clean-up's unmount refused: the listing was complete, and
    // the line names the read.
    warningOnce(underRules({"TestInfoUnmountLookRefused", kTestInfo, kApplication, {}, 0, {{"TestInfoWalk", PASSED}}},
                           {"CF::FileManager getMounts 2 raise NO_PERMISSION COMPLETED_NO"}),
                {"its getMounts() did not return"}),
    // The clean-up's unmount left unanswered: the listing, complete before it, stands; the status
    // says the unmount.
    keeping(underRules({"StructureUnmountUnanswered", kStructure, kApplication, {}, 0x10007, {{"ApplicationProbe", PASSED}}},
                       {"CF::FileManager unmount first raise TRANSIENT COMPLETED_NO"}),
            {"mount="}),
    {"StructureNoApplication", kStructure, kNoApplication, {}, kApplicationNotFound, {{"ApplicationProbe", UNTESTED}}},
    {"TestInfoNoApplication", kTestInfo, kNoApplication, {}, kApplicationNotFound, {{"TestInfoWalk", UNTESTED}}},
};
// clang-format on

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ApplicationDumpAcceptance, kGroup);

}  // namespace
