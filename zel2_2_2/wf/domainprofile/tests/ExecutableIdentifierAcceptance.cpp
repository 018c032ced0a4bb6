// The executable identifier test through the acceptance harness, against the running
// PseudoWaveform: the assembly controller's identifier is its instantiation id, ":" and the
// application's name, and a controller that leaves out the application's name fails.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kExecutableIdentifier = "Executable Identifier Tests";

const RequirementPairs kPairs = {{kExecutableIdentifier, {"AP0611"}}};

// The assembly controller: of the waveform's components the one that is a Resource bound in the
// application's naming contexts (the factory is no Resource, the Resource it makes is not bound).
const char* const kController = "(PseudoWaveform, DCE:12345678-1001-1000-8000-00A0C9E780D8)";

// clang-format off
const std::vector<AcceptanceRow> kCompliant = {
    {"ExecutableIdentifierCompliant", kExecutableIdentifier, kController},
};
const std::vector<AcceptanceRow> kFaults = {
    {"ExecutableIdentifierBare", kExecutableIdentifier, kController, {fault::kWfResourceIdentifierBare}, 0x80000212,
     {{"AP0611", FAILED}}},
    // An id the SAD lacks leaves the run short of a verdict; the known one is still judged.
    {"ExecutableIdentifierUnknownId", kExecutableIdentifier, "(PseudoWaveform, NoSuchComponent;DCE:12345678-1001-1000-8000-00A0C9E780D8)",
     {}, 0, {{"AP0611", UNTESTED}}},
    {"ExecutableIdentifierOnlyUnknownIds", kExecutableIdentifier, "(PseudoWaveform, NoSuchComponent)", {}, 0x80000204,
     {{"AP0611", UNTESTED}}},
    // The application refusing to hand over its components' naming contexts leaves the identifier
    // unjudged, with the lookup's code: the lookup only finds the component whose identifier is judged.
    underRules({"ExecutableIdentifierNamingContextsRefused", kExecutableIdentifier, kController, {}, 0x10007,
                {{"AP0611", UNTESTED}}},
               {"CF::Application _get_componentNamingContexts 1 raise BAD_PARAM COMPLETED_NO"}),
    // Each answer of the identifier is judged: a second read answering another string fails.
    underRules({"ExecutableIdentifierSecondReadDiffers", kExecutableIdentifier, kController, {}, 0x80000212,
                {{"AP0611", FAILED}}},
               {"answer PseudoWaveform::AssemblyController _get_identifier 2 value neighbour-string"}),
    {"ExecutableIdentifierNoApplication", kExecutableIdentifier, "(NoSuchApplication, Empty Param)", {}, 0x4004B,
     {{"AP0611", UNTESTED}}},
    {"ExecutableIdentifierBlankApplication", kExecutableIdentifier, "(Empty Param, Empty Param)", {}, 0x80000402,
     {{"AP0611", UNTESTED}}},
    {"ExecutableIdentifierOneParameter", kExecutableIdentifier, "(PseudoWaveform)", {}, 0x10009, {{"AP0611", UNTESTED}}},
};
// clang-format on

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ExecutableIdentifierAcceptance, kGroup);

}  // namespace
