// The ProducerLogLevel test through the acceptance harness, against the radio's ResourceWaveform,
// whose SAD connects both components to the log: on the compliant radio the running application
// holds FAILURE_ALARM after the test, and a producer that keeps its levels out of reach of the
// configure fails. A SAD the test cannot use, or one no running application was installed from,
// leaves the requirement untested.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kProducerLogLevel = "ProducerLogLevel Tests";

const RequirementPairs kPairs = {{kProducerLogLevel, {"AP0747"}}};

const char* const kResourceWaveform = "(/waveforms/ResourceWaveform, ResourceWaveform.sad.xml)";
// Lies on the station's file system, which the test mounts while it runs.
const char* const kPseudoWaveform =
    "(/kivoFileSystem/Target2_2_2/PseudoWaveform/XML, PseudoWaveform.sad.xml)";

constexpr uint32_t kParameterMissing = 0x10009;
constexpr uint32_t kSadNotFound = 0x1C0023;
constexpr uint32_t kNoLogProducers = 0xC0012;
constexpr uint32_t kApplicationNotFound = 0x4004B;
constexpr uint32_t kFactoryNotFound = 0x4004C;
constexpr uint32_t kLevelNotHeld = 0xB001B;
constexpr uint32_t kSystemException = 0x10007;

// clang-format off
const std::vector<AcceptanceRow> kCompliant = {
    // The waveform's producers start without FAILURE_ALARM, which the test adds and takes away
    // again.
    showingOnce({"ProducerLogLevelCompliant", kProducerLogLevel, kResourceWaveform},
                {"AP0011, AP0012 & AP0013 : MUST be manually verified.",
                 "Restoring the PRODUCER_LOG_LEVEL the application had."}),
};

const std::vector<AcceptanceRow> kFaults = {
    {"ProducerLogLevelLevelsFixed", kProducerLogLevel, kResourceWaveform, {fault::kPwLogLevelsFixed}, kLevelNotHeld,
     {{"AP0747", FAILED}}},
    // The levels are a set: answered in another order, FAILURE_ALARM is still among them.
    {"ProducerLogLevelLevelsReversed", kProducerLogLevel, kResourceWaveform, {fault::kWfLogLevelsReversed}, 0,
     {{"AP0747", PASSED}}},
    // FAILURE_ALARM is there already, so only taking it out shows whether the configure works.
    {"ProducerLogLevelFixedWithFailureAlarm", kProducerLogLevel, kResourceWaveform,
     {fault::kPwLogLevelsFixed, fault::kWfLogLevelsShowFailureAlarm}, kLevelNotHeld, {{"AP0747", FAILED}}},
    // The test puts back the levels the application answered, which lack the level the fault hides.
    resettingAfter({"ProducerLogLevelFailureAlarmHidden", kProducerLogLevel, kResourceWaveform,
                    {fault::kAppFailureAlarmLevelHidden}, kLevelNotHeld, {{"AP0747", FAILED}}}),
    // Two queries with nothing configured between them answer one set of levels, and a query after
    // the station's configure the levels configured: any other is a wrong answer of the producer.
    underRules({"ProducerLogLevelSecondQueryOther", kProducerLogLevel, kResourceWaveform, {}, 0xB0033,
                {{"AP0747", FAILED}}},
               {"answer CF::Application query 2 value minus-one"}),
    underRules({"ProducerLogLevelQueryAfterConfigureOther", kProducerLogLevel, kResourceWaveform, {}, kLevelNotHeld,
                {{"AP0747", FAILED}}},
               {"answer CF::Application query 3 value plus-one"}),
    {"ProducerLogLevelQueryUnanswered", kProducerLogLevel, kResourceWaveform, {fault::kAppQueryUnanswered},
     kSystemException, {{"AP0747", UNTESTED}}},
    // No running application's profile names the SAD by its path.
    {"ProducerLogLevelNoApplicationFromSad", kProducerLogLevel, kResourceWaveform, {fault::kAppProfileNamesFileOnly},
     kApplicationNotFound, {{"AP0747", UNTESTED}}},
    // The station's test application is uninstalled though its factory was not found: the
    // installation returned without adding one.
    underRules({"ProducerLogLevelTestFactoryUnfound", kProducerLogLevel, kResourceWaveform, {},
                kFactoryNotFound, {{"AP0747", PASSED}}},
               {"answer CF::DomainManager installApplication first not-carried-out"}),
    // The levels' put-back refused: the levels the test set stay, and the test names them.
    resettingAfter(warningOnce(underRules({"ProducerLogLevelPutBackRefused", kProducerLogLevel, kResourceWaveform, {},
                                           kSystemException, {{"AP0747", PASSED}}},
                                          {"CF::PropertySet configure 2 raise NO_PERMISSION COMPLETED_NO"}),
                               {"The application's components may keep the PRODUCER_LOG_LEVEL this test set: the "
                                "levels they had could not be given back."})),
    // The station's test application installed, then the installation refused: the refusal is
    // the radio's answer, and what it installed does not stay.
    underRules({"ProducerLogLevelInstallRaisedAfterMade", kProducerLogLevel, kResourceWaveform, {}, kSystemException,
                {{"AP0747", PASSED}}},
               {"CF::DomainManager installApplication first raise BAD_PARAM COMPLETED_YES"}),
    showingOnce({"ProducerLogLevelNoParameters", kProducerLogLevel, "", {}, kParameterMissing, {{"AP0747", UNTESTED}}},
                {"User provided SAD Directory NOT found.", "-----< AP0747 TEST Not Applicable >-----"}),
    {"ProducerLogLevelNoSadName", kProducerLogLevel, "(/waveforms/ResourceWaveform)", {}, kParameterMissing,
     {{"AP0747", UNTESTED}}},
    {"ProducerLogLevelSadNotInDirectory", kProducerLogLevel, "(/waveforms/ResourceWaveform, NoSuchWaveform.sad.xml)",
     {}, kSadNotFound, {{"AP0747", UNTESTED}}},
    {"ProducerLogLevelNoLogFinders", kProducerLogLevel, kPseudoWaveform, {}, kNoLogProducers, {{"AP0747", UNTESTED}}},
};
// clang-format on

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      resourceWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ProducerLogLevelAcceptance, kGroup);

}  // namespace
