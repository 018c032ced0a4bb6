// The domain profile test through the acceptance harness, against the running PseudoWaveform's
// profile (on the station's file system) and the ResourceWaveform's (on the radio's own): every
// file of them and every DTD they name passes on the compliant radio, and a domain FileManager that
// hides the DTDs, serves another DTD under a DTD's name, or serves a component's code in place of
// its property file fails the requirement that file breaks, as does a profile whose files are
// named without their kind's extension.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDomainProfiles = "DomainProfiles Tests";

const RequirementPairs kPairs = {
    {kDomainProfiles, {"AP0588", "AP0589", "AP0590", "AP0591", "AP0592", "AP0593", "AP0594"}}};

const char* const kProfileSad = "(PseudoWaveform, Empty Param)";

// clang-format off
const std::vector<AcceptanceRow> kCompliant = {
    {"DomainProfilesCompliant", kDomainProfiles, kProfileSad},
    {"DomainProfilesRadioOwnWaveform", kDomainProfiles, "(ResourceWaveform, Empty Param)"},
};
const std::vector<AcceptanceRow> kFaults = {
    passingBut("DomainProfilesDtdsHidden", kPairs, {kDomainProfiles, kProfileSad}, {fault::kWfProfileDtdsHidden}, 0x1C0036,
               {{"AP0589", FAILED}, {"AP0588", UNTESTED}, {"AP0594", UNTESTED}}),
    passingBut("DomainProfilesDtdSwapped", kPairs, {kDomainProfiles, kProfileSad}, {fault::kWfProfileDtdSwapped}, 0x1C001C,
               {{"AP0588", FAILED}, {"AP0592", UNTESTED}, {"AP0594", UNTESTED}}),
    passingBut("DomainProfilesPrfIsCode", kPairs, {kDomainProfiles, kProfileSad}, {fault::kWfProfilePrfOpensCode}, 0x1C0032,
               {{"AP0590", FAILED}, {"AP0588", UNTESTED}, {"AP0589", UNTESTED}}),
    // The application's profile names another installed SAD: the SAD walked is the one the
    // application was created from, and a line names the other.
    warningOnce(passingBut("DomainProfilesProfileOtherSad", kPairs, {kDomainProfiles, kProfileSad}, {fault::kAppProfileNamesOtherSad}, 0, {}),
                {"not the SAD it was created from"}),
    {"DomainProfilesNoApplication", kDomainProfiles, "(NoSuchApplication, Empty Param)", {}, 0x4004B,
     allPaired(kPairs, kDomainProfiles, UNTESTED)},
    {"DomainProfilesBlankApplication", kDomainProfiles, "(Empty Param, Empty Param)", {}, 0x80000402,
     allPaired(kPairs, kDomainProfiles, UNTESTED)},
    // The extension check judges the file it is given: an SPD given as the SAD fails it.
    {"DomainProfilesSadNamedSpd", kDomainProfiles,
     "(PseudoWaveform, /kivoFileSystem/Target2_2_2/PseudoWaveform/XML/PseudoWaveformResource.spd.xml)", {}, 0x1C0019,
     byPlace(pairedWith(kPairs, kDomainProfiles), {5})},
    // One package, one component descriptor and one property file named without the ".xml": each
    // fails its requirement and leaves the checks of its contents untested.
    {"DomainProfilesFilesMisnamed", kDomainProfiles,
     "(ResourceWaveform, /waveforms/ResourceWaveform/kivoInvalidProfileNames.sad.xml)", {}, 0x1C0019,
     byPlace(pairedWith(kPairs, kDomainProfiles), {3, 4, 6}, {5})},
    // The SAD's read for the DTD it names left unanswered: the DTD's check is not made, the other
    // files are walked, and the read's code is the run's.
    underRules(passingBut("DomainProfilesSadDtdReadUnanswered", kPairs, {kDomainProfiles, kProfileSad}, {}, 0x10007,
                          {{"AP0589", UNTESTED}}),
               {"CF::FileManager open 2 raise TRANSIENT COMPLETED_NO"}),
    // The first SPD's existence left unanswered: its checks are not made, the later SPDs' are,
    // and the code is kept past them.
    underRules(passingBut("DomainProfilesFirstSpdLookUnanswered", kPairs, {kDomainProfiles, kProfileSad}, {}, 0x10007,
                          {{"AP0588", UNTESTED}, {"AP0589", UNTESTED}, {"AP0590", UNTESTED}, {"AP0591", UNTESTED},
                           {"AP0592", UNTESTED}, {"AP0594", UNTESTED}}),
               {"CF::FileManager exists 8 raise TRANSIENT COMPLETED_NO"}),
    // A read of the first SPD's profile the radio refuses fails the requirement that read was to
    // show, resting on it: its existence (its name's check), its text (its declarations), its
    // DTD's text, the read naming its SCD. The walk goes on with the other files.
    underRules({"DomainProfilesSadLookRefused", kDomainProfiles, kProfileSad, {}, 0x1C0037,
                byPlace(pairedWith(kPairs, kDomainProfiles), {5})},
               {"CF::FileManager exists 2 raise NO_IMPLEMENT COMPLETED_NO"}),
    underRules(passingBut("DomainProfilesFirstSpdLookRefused", kPairs, {kDomainProfiles, kProfileSad}, {}, 0x1C0038,
                          {{"AP0591", FAILED}, {"AP0588", UNTESTED}, {"AP0589", UNTESTED}, {"AP0590", UNTESTED},
                           {"AP0592", UNTESTED}, {"AP0594", UNTESTED}}),
               {"CF::FileManager exists 8 raise BAD_PARAM COMPLETED_NO"}),
    underRules(passingBut("DomainProfilesFirstSpdReadRefused", kPairs, {kDomainProfiles, kProfileSad}, {}, 0x10007,
                          {{"AP0590", FAILED}}),
               {"CF::FileManager open 5 raise NO_PERMISSION COMPLETED_NO"}),
    underRules(passingBut("DomainProfilesFirstSpdDtdReadRefused", kPairs, {kDomainProfiles, kProfileSad}, {}, 0x1C001A,
                          {{"AP0588", FAILED}}),
               {"CF::FileManager open 7 raise INV_OBJREF COMPLETED_YES"}),
    underRules(passingBut("DomainProfilesFirstScdReferenceRefused", kPairs, {kDomainProfiles, kProfileSad}, {}, 0x10007,
                          {{"AP0592", FAILED}}),
               {"CF::FileManager open 8 raise BAD_PARAM COMPLETED_NO"}),
    {"DomainProfilesSadMissing", kDomainProfiles, "(PseudoWaveform, /NoSuchDirectory/PseudoWaveform.sad.xml)", {}, 0x1C0037,
     allPaired(kPairs, kDomainProfiles, UNTESTED)},
};
// clang-format on

std::vector<TestCall> bothWaveforms() {
  std::vector<TestCall> calls = pseudoWaveformPreparation();
  calls.push_back(resourceWaveformCreation());
  return calls;
}

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      bothWaveforms()};

KIVO_ACCEPTANCE_GROUP(DomainProfileAcceptance, kGroup);

}  // namespace
