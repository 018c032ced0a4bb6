// The component runTest tests through the acceptance harness, against the running PseudoWaveform:
// each test passes on the compliant simulated radio with every paired requirement PASSED, and under
// each fault of the components' runTest gives its failure code and the FAILED verdict of the
// requirement the fault breaks. Before each row the group's preparation creates the PseudoWaveform
// when none runs.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kCorrect = "RunTest Runs Correctly";
const char* const kAdditive = "RunTest Application Additional Parameters";
const char* const kRange = "RunTest Application Out of Range Parameters";
const char* const kInvalidId = "RunTest Invalid Test ID";
const char* const kInvalidValues = "RunTest Invalid Values";

const RequirementPairs kPairs = {
    {kCorrect, {"AP0079", "AP0081", "AP0082"}},
    {kAdditive, {"AP0080", "AP0083", "AP0086", "AP0087"}},
    {kRange, {"AP0080", "AP0083", "AP0084", "AP0086", "AP0087"}},
    {kInvalidId, {"AP0085"}},
    {kInvalidValues, {"AP0083", "AP0086"}},
};

// The waveform's assembly controller: the resource factory is no TestableObject, and the Resource
// it makes has no naming context of the application's.
const char* const kTestable = "(PseudoWaveform, DCE:12345678-1001-1000-8000-00A0C9E780D8)";
const char* const kEvery = "(PseudoWaveform, all)";
// A test id no component of the waveform defines, and one the controller defines (0x10).
const char* const kUnknownId = "(PseudoWaveform, 52428, DCE:12345678-1001-1000-8000-00A0C9E780D8)";
const char* const kDefinedId = "(PseudoWaveform, 16, DCE:12345678-1001-1000-8000-00A0C9E780D8)";

constexpr uint32_t kNarrowFailed = 0x80000047;
constexpr uint32_t kRunTestFailed = 0x80000049;
constexpr uint32_t kComplianceFailed = 0x8000004A;
constexpr uint32_t kNotTested = 0x8000004B;
constexpr uint32_t kNoException = 0x80000050;
constexpr uint32_t kWrongException = 0x80000051;
constexpr uint32_t kExceptionWithoutData = 0x80000052;

const std::vector<AcceptanceRow> kCompliant = {
    {"CorrectCompliant", kCorrect, kTestable},
    {"AdditiveCompliant", kAdditive, kTestable},
    {"RangeCompliant", kRange, kTestable},
    {"InvalidIdCompliant", kInvalidId, kUnknownId},
    {"InvalidValuesCompliant", kInvalidValues, kTestable},
};

const char* const kResultOff = fault::kWfRunTestResultOutOfRange;
const char* const kExtra = fault::kWfRunTestExtraPropertyAccepted;
const char* const kUnnamed = fault::kWfRunTestInvalidUnnamed;
const char* const kAsUnknownTest = fault::kWfRunTestInvalidAsUnknownTest;
const char* const kMissing = fault::kWfRunTestMissingInputAccepted;
const char* const kOutOfRange = fault::kWfRunTestOutOfRangeAccepted;

// clang-format off
const std::vector<AcceptanceRow> kFaults = {
    {"CorrectResultOutOfRange", kCorrect, kTestable, {kResultOff}, kComplianceFailed, allPaired(kPairs, kCorrect, FAILED)},
    underRules({"CorrectResultTwice", kCorrect, kTestable, {}, kComplianceFailed, allPaired(kPairs, kCorrect, FAILED)},
               {"answer PseudoWaveform::AssemblyController runTest 1 value repeat-entry"}),
    {"CorrectMismatchThenTransient", kCorrect, kTestable, {kResultOff, fault::kWfRunTestLaterTestsTransient}, kComplianceFailed,
     allPaired(kPairs, kCorrect, FAILED)},
    {"CorrectWithTheFactory", kCorrect, kEvery, {}, kNarrowFailed, allPaired(kPairs, kCorrect, UNTESTED)},
    // A property file the radio refused, or left unanswered, leaves the component's tests not all
    // known: it is not judged on those read, and the run says so with a code.
    givingSecondary(warningOnce(underRules({"CorrectPrfRefused", kCorrect, kTestable, {}, kNotTested,
                                            allPaired(kPairs, kCorrect, UNTESTED)},
                                           {"CF::FileManager open 23 raise BAD_PARAM COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0552", FAILED}}),
    warningOnce(underRules({"CorrectPrfUnanswered", kCorrect, kTestable, {}, kNotTested,
                            allPaired(kPairs, kCorrect, UNTESTED)},
                           {"CF::FileManager exists 22 raise TRANSIENT COMPLETED_NO"}),
                {"are not all known"}),
    // The same for the profile that names a property file: whether there is one is not known.
    givingSecondary(warningOnce(underRules({"CorrectPrfNameRefused", kCorrect, kTestable, {}, kNotTested,
                                            allPaired(kPairs, kCorrect, UNTESTED)},
                                           {"CF::FileManager open 19 raise BAD_PARAM COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0552", FAILED}}),
    {"AdditiveExtraAccepted", kAdditive, kTestable, {kExtra}, kNoException,
     {{"AP0080", UNTESTED}, {"AP0083", FAILED}, {"AP0086", FAILED}, {"AP0087", UNTESTED}}},
    {"AdditiveInvalidUnnamed", kAdditive, kTestable, {kUnnamed}, kExceptionWithoutData,
     allBut(pairedWith(kPairs, kAdditive), {{"AP0087", FAILED}})},
    {"AdditiveInvalidNamesResults", kAdditive, kTestable, {fault::kWfRunTestInvalidNamesResults}, kExceptionWithoutData,
     allBut(pairedWith(kPairs, kAdditive), {{"AP0087", FAILED}})},
    // The exception names the invalid input among every valid one given with it.
    {"AdditiveInvalidNamesEveryInput", kAdditive, kTestable, {fault::kWfRunTestInvalidNamesEveryInput}, kExceptionWithoutData,
     allBut(pairedWith(kPairs, kAdditive), {{"AP0087", FAILED}})},
    // The exception names the added property twice.
    underRules({"AdditiveInvalidNamedTwice", kAdditive, kTestable, {}, kExceptionWithoutData,
                allBut(pairedWith(kPairs, kAdditive), {{"AP0087", FAILED}})},
               {"answer PseudoWaveform::AssemblyController runTest 1 value repeat-entry"}),
    {"AdditiveInvalidAsUnknownTest", kAdditive, kTestable, {kAsUnknownTest}, kWrongException,
     {{"AP0080", UNTESTED}, {"AP0083", UNTESTED}, {"AP0086", FAILED}, {"AP0087", UNTESTED}}},
    // A later test id refused ends the component's test as the first would: what the earlier ids
    // showed is not all of its tests.
    underRules({"AdditiveSecondCallRefused", kAdditive, kTestable, {}, kWrongException,
                {{"AP0080", UNTESTED}, {"AP0083", UNTESTED}, {"AP0086", FAILED}, {"AP0087", UNTESTED}}},
               {"PseudoWaveform::AssemblyController runTest 2 raise OBJECT_NOT_EXIST COMPLETED_NO"}),
    {"RangeOutOfRangeAccepted", kRange, kTestable, {kOutOfRange}, kNoException,
     {{"AP0080", UNTESTED}, {"AP0083", FAILED}, {"AP0084", FAILED}, {"AP0086", FAILED}, {"AP0087", UNTESTED}}},
    {"RangeInvalidUnnamed", kRange, kTestable, {kUnnamed}, kExceptionWithoutData,
     allBut(pairedWith(kPairs, kRange), {{"AP0087", FAILED}})},
    {"RangeInvalidAsUnknownTest", kRange, kTestable, {kAsUnknownTest}, kWrongException, allPaired(kPairs, kRange, FAILED)},
    // The exception names properties of the test, but not the inputs that were out of range.
    {"RangeInvalidNamesResults", kRange, kTestable, {fault::kWfRunTestInvalidNamesResults}, kExceptionWithoutData,
     allBut(pairedWith(kPairs, kRange), {{"AP0087", FAILED}})},
    {"RangeInvalidNamesEveryInput", kRange, kTestable, {fault::kWfRunTestInvalidNamesEveryInput}, kExceptionWithoutData,
     allBut(pairedWith(kPairs, kRange), {{"AP0087", FAILED}})},
    underRules({"RangeInvalidNamedTwice", kRange, kTestable, {}, kExceptionWithoutData,
                allBut(pairedWith(kPairs, kRange), {{"AP0087", FAILED}})},
               {"answer PseudoWaveform::AssemblyController runTest 1 value repeat-entry"}),
    // A profile left unanswered leaves the component untested, with the step's code and line.
    warningOnce(underRules({"AdditiveProfileUnanswered", kAdditive, kTestable, {}, kNotTested,
                            allPaired(kPairs, kAdditive, UNTESTED)},
                           {"CF::Application _get_profile every raise COMM_FAILURE COMPLETED_NO"}),
                {"was left unanswered; the component is UNTESTED"}),
    warningOnce(underRules({"AdditivePrfUnanswered", kAdditive, kTestable, {}, kNotTested,
                            allPaired(kPairs, kAdditive, UNTESTED)},
                           {"CF::FileManager exists every raise TRANSIENT COMPLETED_NO"}),
                {"was left unanswered; the component is UNTESTED"}),
    givingSecondary(warningOnce(underRules({"AdditivePrfRefused", kAdditive, kTestable, {}, kNotTested,
                                            allPaired(kPairs, kAdditive, UNTESTED)},
                                           {"CF::DomainManager _get_fileMgr 24 raise INV_OBJREF COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0210", FAILED}}),
    givingSecondary(warningOnce(underRules({"AdditivePrfNameRefused", kAdditive, kTestable, {}, kNotTested,
                                            allPaired(kPairs, kAdditive, UNTESTED)},
                                           {"CF::FileManager exists 19 raise NO_IMPLEMENT COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0538", FAILED}}),
    givingSecondary(warningOnce(underRules({"RangePrfRefused", kRange, kTestable, {}, kNotTested,
                                            allPaired(kPairs, kRange, UNTESTED)},
                                           {"CF::FileManager open 23 raise BAD_PARAM COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0552", FAILED}}),
    // A profile read lost while the components are gathered is made again at the component's test.
    warningOnce(underRules({"AdditiveGatheringReadUnanswered", kAdditive, kTestable, {}, 0, {}},
                           {"CF::FileManager open 2 raise COMM_FAILURE COMPLETED_NO"}),
                {"A read of the components' profiles was left unanswered"}),
    {"InvalidIdAsUnknownProperties", kInvalidId, kUnknownId, {fault::kWfRunTestUnknownIdAsUnknownProperties},
     kRunTestFailed, {{"AP0085", FAILED}}},
    {"InvalidIdDefinedByTheController", kInvalidId, kDefinedId, {}, 0, {{"AP0085", UNTESTED}}},
    // The application's profile left unanswered: whether the component is compliant is not
    // known, so it is not judged, and the run says so with a code.
    warningOnce(underRules({"InvalidIdProfileUnanswered", kInvalidId, kUnknownId, {}, kNotTested, {{"AP0085", UNTESTED}}},
                           {"CF::Application _get_profile every raise COMM_FAILURE COMPLETED_NO"}),
                {"was left unanswered; the component is UNTESTED"}),
    // A property file left unanswered leaves unknown whether the component defines the id.
    warningOnce(underRules({"InvalidIdPrfUnanswered", kInvalidId, kUnknownId, {}, kNotTested, {{"AP0085", UNTESTED}}},
                           {"CF::FileManager exists every raise TRANSIENT COMPLETED_NO"}),
                {"was left unanswered; the component is UNTESTED"}),
    // A property file refused may hold the id: the component is not judged.
    givingSecondary(warningOnce(underRules({"InvalidIdPrfRefused", kInvalidId, kUnknownId, {}, kNotTested,
                                            {{"AP0085", UNTESTED}}},
                                           {"CF::FileManager exists 22 raise BAD_PARAM COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0538", FAILED}}),
    {"InvalidValuesExtraAccepted", kInvalidValues, kTestable, {kExtra}, kComplianceFailed,
     {{"AP0083", FAILED}, {"AP0086", PASSED}}},
    {"InvalidValuesMissingAccepted", kInvalidValues, kTestable, {kMissing}, kComplianceFailed,
     allPaired(kPairs, kInvalidValues, FAILED)},
    {"InvalidValuesOutOfRangeAccepted", kInvalidValues, kTestable, {kOutOfRange}, kComplianceFailed,
     allPaired(kPairs, kInvalidValues, FAILED)},
    givingSecondary(warningOnce(underRules({"InvalidValuesPrfRefused", kInvalidValues, kTestable, {}, kNotTested,
                                            allPaired(kPairs, kInvalidValues, UNTESTED)},
                                           {"CF::FileManager open 23 raise DATA_CONVERSION COMPLETED_NO"}),
                                {"are not all known"}),
                    {{"OE0552", FAILED}}),
    warningOnce(underRules({"InvalidValuesPrfUnanswered", kInvalidValues, kTestable, {}, kNotTested,
                            allPaired(kPairs, kInvalidValues, UNTESTED)},
                           {"CF::DomainManager _get_fileMgr 24 raise TRANSIENT COMPLETED_NO"}),
                {"are not all known"}),
    // The added property's call refused fails the additive sub-test alone, which AP0086 does not
    // rest on.
    underRules({"InvalidValuesAddedCallRefused", kInvalidValues, kTestable, {}, kComplianceFailed,
                {{"AP0083", FAILED}, {"AP0086", PASSED}}},
               {"PseudoWaveform::AssemblyController runTest 1 raise BAD_PARAM COMPLETED_NO"}),
    // The exception must name the property made invalid, once, and no input given right.
    {"InvalidValuesInvalidUnnamed", kInvalidValues, kTestable, {kUnnamed}, kComplianceFailed,
     allPaired(kPairs, kInvalidValues, FAILED)},
    {"InvalidValuesInvalidNamesResults", kInvalidValues, kTestable, {fault::kWfRunTestInvalidNamesResults},
     kComplianceFailed, allPaired(kPairs, kInvalidValues, FAILED)},
    {"InvalidValuesInvalidNamesEveryInput", kInvalidValues, kTestable, {fault::kWfRunTestInvalidNamesEveryInput},
     kComplianceFailed, allPaired(kPairs, kInvalidValues, FAILED)},
    // The component's name resolved to no object: it is not tested, and a line names the lookup.
    warningOnce(underRules({"InvalidValuesComponentResolvedNil", kInvalidValues, kTestable, {}, 0x80000046,
                            allPaired(kPairs, kInvalidValues, UNTESTED)},
                           {"answer CosNaming::NamingContextExt resolve 22 value nil"}),
                {"componentNamingContexts and the naming service (resolve)"}),
    // The first call is the added property's, which fails the additive sub-test alone.
    underRules({"InvalidValuesAddedNamedTwice", kInvalidValues, kTestable, {}, kComplianceFailed,
                {{"AP0083", FAILED}, {"AP0086", PASSED}}},
               {"answer PseudoWaveform::AssemblyController runTest 1 value repeat-entry"}),
    underRules({"InvalidValuesOtherIdNamed", kInvalidValues, kTestable, {}, kComplianceFailed,
                allPaired(kPairs, kInvalidValues, FAILED)},
               {"answer PseudoWaveform::AssemblyController runTest every value exception-other-id"}),
};
// clang-format on

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ComponentRunTestAcceptance, kGroup);

}  // namespace
