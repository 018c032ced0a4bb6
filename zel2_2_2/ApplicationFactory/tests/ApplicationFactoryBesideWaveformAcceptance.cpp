// The ApplicationFactory tests that install a test application of the station's, and the
// DomainManager's installation tests, run with the radio's ResourceWaveform installed and running,
// so that the domain lists another factory beside the one the test installs: each passes on the
// compliant simulated radio, and a factory whose softwareProfile names the other installed SAD (the
// other's naming the test's) fails only its softwareProfile: the tests find their factory by what
// the installation added, or by its name.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "CreatePseudoWaveformPairs.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kCreate = "ApplicationFactory create PseudoWaveform";
const char* const kCreateError = "ApplicationFactory create CreateApplicationError";
const char* const kIdentifier = "ApplicationFactory identifier Attribute";
const char* const kName = "ApplicationFactory name Attribute";
const char* const kProfile = "ApplicationFactory softwareProfile Attribute";
const char* const kInstall = "DomainManager installApplication uninstallApplication";
const char* const kAlready = "DomainManager installApplication ApplicationAlreadyInstalled";

const RequirementPairs kPairs = {
    {kCreate, createPseudoWaveformRequirements()},
    {kCreateError, {"OE0152", "OE0187", "OE0197", "OE0259", "OE0259-C052", "OE0299"}},
    {kIdentifier, {"OE0155", "OE0156", "OE0259", "OE0259-C052", "OE0299"}},
    {kName, {"OE0153"}},
    {kProfile, {"OE0154", "OE0259", "OE0259-C052", "OE0299", "OE0588"}},
    {kInstall, {"OE0259", "OE0259-C052", "OE0260", "OE0262", "OE0262-C053", "OE0262-C054",
                "OE0262-C055", "OE0262-C056", "OE0262-C057", "OE0299", "OE0300", "OE0303",
                "OE0303-C067", "OE0303-C068", "OE0303-C069", "OE0303-C070", "OE0299-C02"}},
    {kAlready, {"OE0261", "OE0722"}},
};

// The created PseudoWaveform stays running; the next row wants a radio without it.
AcceptanceRow leavingItRunning(AcceptanceRow row) {
  return keeping(std::move(row), {"application="});
}

std::vector<AcceptanceRow> rows() {
  // clang-format off
  return {
    leavingItRunning({"CreateBesideWaveform", kCreate, kWithLog}),
    {"CreateErrorBesideWaveform", kCreateError, kWithLog},
    {"IdentifierBesideWaveform", kIdentifier, ""},
    {"NameBesideWaveform", kName, ""},
    {"ProfileBesideWaveform", kProfile, ""},
    // The profile names the waveform's SAD, and the waveform's factory the test's.
    {"ProfileNamesOtherSad", kProfile, "", {fault::kFactoryProfileNamesOtherSad}, 0x70010,
     {{"OE0154", FAILED}, {"OE0588", UNTESTED}, {"OE0259", PASSED}, {"OE0259-C052", PASSED}, {"OE0299", PASSED}}},
    passingBut("IdentifierProfileNamesOtherSad", kPairs, {kIdentifier, ""}, {fault::kFactoryProfileNamesOtherSad}, 0, {}),
    passingBut("NameProfileNamesOtherSad", kPairs, {kName, ""}, {fault::kFactoryProfileNamesOtherSad}, 0, {}),
    leavingItRunning(passingBut("CreateProfileNamesOtherSad", kPairs, {kCreate, kWithLog}, {fault::kFactoryProfileNamesOtherSad}, 0, {})),
    {"InstallBesideWaveform", kInstall, kLogFromDmd},
    // The waveform's factory answers the installed SAD's profile: the installed one is told by its
    // name, and the impostor's softwareProfile charged.
    givingSecondary(passingBut("InstallProfileNamesOtherSad", kPairs, {kInstall, kLogFromDmd}, {fault::kFactoryProfileNamesOtherSad}, 0, {}),
                    {{"OE0154", FAILED}}),
    givingSecondary(passingBut("AlreadyProfileNamesOtherSad", kPairs, {kAlready, kLogFromDmd}, {fault::kFactoryProfileNamesOtherSad}, 0, {}),
                    {{"OE0154", FAILED}}),
    passingBut("CreateErrorProfileNamesOtherSad", kPairs, {kCreateError, kWithLog}, {fault::kFactoryProfileNamesOtherSad}, 0, {}),
  };
  // clang-format on
}

const Group kGroup = splitOffGroup(kPairs, rows(),
                                   "ApplicationFactoryAcceptance and "
                                   "ApplicationFactoryCreatePseudoWaveformAcceptance",
                                   resourceWaveformPreparation());

KIVO_ACCEPTANCE_GROUP(ApplicationFactoryBesideWaveformAcceptance, kGroup);

}  // namespace
