// The profile and getPort tests of the waveform's ports through the acceptance harness, against
// the running PseudoWaveform: the SAD's connected ports declared in the SCDs, and getPort of known
// and unknown ports. Each test passes on the compliant simulated radio with every paired
// requirement PASSED and under each fault gives its failure code and the FAILED verdict of the
// requirement the fault breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kUsesAndProvides = "Application Uses and Provides Port Tests";
const char* const kUnknownPort = "getPort Unknown Port Exceptions";
const char* const kValidPort = "getPort Valid CORBA Object";

const RequirementPairs kPairs = {
    {kUsesAndProvides, {"AP0614", "AP0615"}},
    {kUnknownPort, {"AP0090"}},
    {kValidPort, {"AP0089"}},
};

// The application's name, with the SAD it names (blank directory and file name).
const char* const kWholeSad = "(PseudoWaveform, Empty Param, Empty Param)";
const char* const kApplicationOnly = "(PseudoWaveform)";

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"UsesAndProvidesCompliant", kUsesAndProvides, kWholeSad},
    // The SAD named by directory and file name, each without its leading "/".
    {"UsesAndProvidesSadNamed", kUsesAndProvides,
     "(PseudoWaveform, kivoFileSystem/Target2_2_2/PseudoWaveform/XML, PseudoWaveform.sad.xml)"},
    {"UnknownPortCompliant", kUnknownPort, kApplicationOnly},
    {"ValidPortCompliant", kValidPort, kApplicationOnly},
    {"UsesAndProvidesUndeclaredUses", kUsesAndProvides, kWholeSad, {fault::kWfPortUndeclaredUses}, 0x1C0027,
     {{"AP0615", FAILED}, {"AP0614", PASSED}}},
    {"UsesAndProvidesUndeclaredProvides", kUsesAndProvides, kWholeSad, {fault::kWfPortUndeclaredProvides}, 0x1C0028,
     {{"AP0614", FAILED}, {"AP0615", PASSED}}},
    // The application refuses its profile: no SAD to compare, and the profile's read is charged.
    withSecondary(underRules({"UsesAndProvidesProfileRefused", kUsesAndProvides, kWholeSad, {}, 0x10007,
                              {{"AP0614", UNTESTED}, {"AP0615", UNTESTED}}},
                             {"CF::Application _get_profile first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0121", FAILED}}),
    // A read of an SCD's provides names refused: the provides ports fail on it, the uses ports,
    // read apart, are judged on their own names.
    givingSecondary(underRules({"UsesAndProvidesProvidesNamesOpenRefused", kUsesAndProvides, kWholeSad, {}, 0x1C0026,
                                {{"AP0614", FAILED}, {"AP0615", PASSED}}},
                               {"CF::FileManager open 8 raise BAD_PARAM COMPLETED_NO"}),
                    {{"OE0552", FAILED}}),
    // The same read left unanswered: the provides ports are not judged, the uses ports are.
    underRules({"UsesAndProvidesProvidesNamesOpenUnanswered", kUsesAndProvides, kWholeSad, {}, 0x1C0026,
                {{"AP0614", UNTESTED}, {"AP0615", PASSED}}},
               {"CF::FileManager open 8 raise TRANSIENT COMPLETED_NO"}),
    {"UnknownPortServed", kUnknownPort, kApplicationOnly, {fault::kWfPortUnknownPortServed}, 0x10011,
     {{"AP0090", FAILED}}},
    {"ValidPortNil", kValidPort, kApplicationOnly, {fault::kWfPortGetPortNil}, 0x90015, {{"AP0089", FAILED}}},
    {"ValidPortBadParam", kValidPort, kApplicationOnly, {fault::kWfPortGetPortBadParam}, 0x10007, {{"AP0089", FAILED}}},
    {"ValidPortGone", kValidPort, kApplicationOnly, {fault::kWfPortGetPortGone}, 0x90010, {{"AP0089", FAILED}}},
    // A port that answers whether it exists with an exception is there to answer: getPort's answer
    // alone passes it, and the line names the question refused.
    warningOnce(underRules({"ValidPortExistenceBadParam", kValidPort, kApplicationOnly, {}, 0, {{"AP0089", PASSED}}},
                           {"CF::Port _non_existent first raise BAD_PARAM COMPLETED_NO"}),
                {"answered whether it exists (non_existent) with BAD_PARAM"}),
    // Left unanswered, the look says nothing of the port: the pass stays on getPort's answer, with
    // the status of the unanswered call.
    underRules({"ValidPortExistenceUnanswered", kValidPort, kApplicationOnly, {}, 0x10007, {{"AP0089", PASSED}}},
               {"CF::Port _non_existent every raise TRANSIENT COMPLETED_NO"}),
};
// clang-format on

// The tests as a run of the group calls them.
const std::vector<TestCall> kCalls = {{kUsesAndProvides, kWholeSad},
                                      {kUnknownPort, kApplicationOnly},
                                      {kValidPort, kApplicationOnly}};

// Radios unlike ours: none of these tests needs the log service or the event channels.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> all = kRows;
  addPassingOnRadiosUnlikeOurs(all, kCalls, kPairs);
  return all;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(PortProfileAcceptance, kGroup);

}  // namespace
