// The DomainManager's PRODUCER_LOG_LEVEL test through the acceptance harness: it passes on the
// compliant simulated radio, fails with its code and the requirement each fault breaks, ends with
// a clear result on radios without a log service or event channels and on one that dies mid-run,
// and leaves the domain manager's levels as it found them (the harness compares the radio's
// holdings, which show levels that differ from the start).
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kLogLevel = "DomainManager PRODUCER_LOG_LEVEL";

const std::vector<std::string> kPaired = {"OE0011", "OE0012", "OE0747", "OE0747-C135",
                                          "OE0747-C136"};
// The requirements the second phase judges, levels removed.
const std::vector<std::string> kDisabled = {"OE0011", "OE0747-C135", "OE0747-C136"};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"Compliant", kLogLevel, kWithLog},
    // The read of applications only provokes the ADMINISTRATIVE_EVENT: refused, it fails the
    // attribute and leaves the records unjudged.
    withSecondary(underRules({"ApplicationsReadRefused", kLogLevel, kWithLog, {}, 0x10007,
                              with({{"OE0747", PASSED}}, {"OE0011", "OE0012", "OE0747-C135", "OE0747-C136"}, UNTESTED)},
                             {"CF::DomainManager _get_applications first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0206", FAILED}}),
    // Nothing logged while the levels are enabled: the second phase never runs.
    {"FailureAlarmNotLogged", kLogLevel, kWithLog, {fault::kDmNoFailureAlarmRecords}, 0x400CD,
     with({{"OE0012", FAILED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
    {"AdministrativeEventNotLogged", kLogLevel, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x400CD,
     with({{"OE0012", FAILED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
    // Records under another producerId are not the DomainManager's: the enabled levels' records
    // are missing, and nothing was logged for a disabled level.
    showingNone(warningOnce({"RecordsNameAsProducerId", kLogLevel, kWithLog, {fault::kDmLogRecordsNameAsProducerId},
                             0x400CD, with({{"OE0012", FAILED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
                            {"no FAILURE_ALARM record whose producerId is the DomainManager's identifier followed "
                             "unregisterDevice",
                             "No LogRecord was found for a level that was enabled"}),
                {"a level that was disabled"}),
    // The producerId is the identifier copied as it is, as in the DomainManager's events: in
    // another case it names no record of the DomainManager's, and the line names the records
    // found under it.
    showingNone(warningOnce({"RecordsProducerIdLowerCase", kLogLevel, kWithLog, {fault::kDmLogProducerIdLowerCase},
                             0x400CD, with({{"OE0012", FAILED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
                            {"No LogRecord was found for a level that was enabled", "The FAILURE_ALARM record id",
                             "The ADMINISTRATIVE_EVENT record id"}),
                {"a level that was disabled", "Could not find a Log Record"}),
    // The identifier answers an id other than its DMD's, which the records carry: the records are
    // the DomainManager's, looked for under the DMD's id in both phases.
    withSecondary(warningOnce({"IdentifierNotDmdId", kLogLevel, kWithLog, {fault::kIdentifierNotDmdId}},
                              {"its records are looked for under the DMD's id"}),
                  {{"OE0012", PASSED}}),
    // The log's retrieval cuts every producerId short: a record of the test's own is not read back
    // as written, so the DomainManager's records cannot be told by it, and nothing is judged of
    // the DomainManager.
    showingNone({"RetrievalCutsProducerId", kLogLevel, kWithLog, {fault::kLogRetrieveProducerIdCut}, 0x3005A,
                 with({{"OE0012", UNTESTED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
                {"whose producerId is the DomainManager's identifier"}),
    // Still logged once the levels are removed: both levels, and ADMINISTRATIVE_EVENT alone (its
    // record comes after the FAILURE_ALARM search, which must not hide it).
    {"LevelsIgnored", kLogLevel, kWithLog, {fault::kLogLevelFilterIgnored}, 0x400B4,
     with({{"OE0012", PASSED}, {"OE0747", FAILED}}, kDisabled, FAILED)},
    {"AdministrativeEventUnfiltered", kLogLevel, kWithLog, {fault::kDmAdministrativeEventsUnfiltered}, 0x400B4,
     with({{"OE0012", PASSED}, {"OE0747", FAILED}}, kDisabled, FAILED)},
    // A record found without a producerName is a record found: the first phase fails on it.
    {"RecordsWithoutProducerName", kLogLevel, kWithLog, {fault::kDmRecordsWithoutProducerName}, 0x30023,
     with({{"OE0012", FAILED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
    // A log that cannot be searched judges nothing; the levels are still put back.
    {"LogUnsearchable", kLogLevel, kWithLog, {fault::kLogRetrieveUnanswered}, 0x30005,
     with({{"OE0012", UNTESTED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
    // An unregisterDevice that may never have reached the domain manager gives it nothing to log.
    underRules({"UnregisterUnanswered", kLogLevel, kWithLog, {}, 0x10007,
                with({{"OE0012", UNTESTED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
               {"CF::DomainManager unregisterDevice first raise COMM_FAILURE COMPLETED_NO"}),
    // An unregisterDevice answered with a system exception is no InvalidObjectReference, made
    // before it or after (the record then written all the same): the refusal owed fails, and its
    // phase's records are not judged on it.
    withSecondary(underRules({"UnregisterRefusedAfterRunning", kLogLevel, kWithLog, {}, 0x10007,
                              with({{"OE0012", UNTESTED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
                             {"CF::DomainManager unregisterDevice first raise DATA_CONVERSION COMPLETED_YES"}),
                  {{"OE0296", FAILED}}),
    withSecondary(underRules({"SecondUnregisterRefused", kLogLevel, kWithLog, {}, 0x10007,
                              with({{"OE0012", PASSED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
                             {"CF::DomainManager unregisterDevice 2 raise INV_OBJREF COMPLETED_NO"}),
                  {{"OE0296", FAILED}}),
    // The levels could not be put back: the property did not keep what was configured.
    keeping({"RestoreRefused", kLogLevel, kWithLog, {fault::kDmLogLevelsReenableRefused}, 0xB0005,
             with({{"OE0012", PASSED}, {"OE0747", FAILED}}, kDisabled, PASSED)},
            {"PRODUCER_LOG_LEVEL="}),
    // After the ADMINISTRATIVE_EVENT was configured off, the query before the FAILURE_ALARM goes
    // answers other levels: the configure or the query failed, and the levels are switched from
    // those configured, then put back.
    givingSecondary(
        warningOnce(underRules({"LevelsAnsweredOtherwiseAfterConfigure", kLogLevel, kWithLog, {}, 0xB001B,
                                with({{"OE0012", PASSED}, {"OE0747", PASSED}}, kDisabled, UNTESTED)},
                               {"answer CF::DomainManager query 5 value minus-one"}),
                    {"configured to (1 2 3 4 5 6 7 9) and the query after it answered (0 2 3 4 5 6 7 9)"}),
        {{"OE0091", FAILED}}),
    // A query that does not know the property did not answer the property asked for.
    withSecondary({"LogLevelUnknown", kLogLevel, kWithLog, {fault::kDmLogLevelUnknown}, 0xB0006,
                   with({}, kPaired, UNTESTED)},
                  {{"OE0096", FAILED}}),
    // Levels that cannot be read are neither changed nor put back.
    {"LevelsOfWrongType", kLogLevel, kWithLog, {fault::kDmLogLevelsWrongType}, 0x4008F,
     with({{"OE0747", FAILED}, {"OE0012", UNTESTED}}, kDisabled, UNTESTED)},

    {"NoLogServiceParameter", kLogLevel, kWithoutLog, {}, 0x3003E, with({}, kPaired, UNTESTED)},
    // Parameters missing from the first on: each missing one is named as the operator knows it.
    showingOnce({"NoParameters", kLogLevel, "", {}, 0x10009, with({}, kPaired, UNTESTED)},
                {"Error retrieving logServicePresent parameter.", "Error retrieving Log Service name parameter."}),
    {"MissingParameter", kLogLevel, "(true, Log, Empty Param, Empty Param, Empty Param)", {}, 0x10009,
     with({}, kPaired, UNTESTED)},
    {"ExtraParameter", kLogLevel, "(true, Log, Empty Param, Empty Param, Empty Param, 1, 1)", {}, 0x1000B,
     with({}, kPaired, UNTESTED)},

    // Radios unlike ours.
    {"NoLogService", kLogLevel, kWithLog, {}, 0x30054,
     with({{"OE0747", PASSED}, {"OE0012", UNTESTED}}, kDisabled, UNTESTED), RadioKind::withoutLogService()},
    {"NoEventChannels", kLogLevel, kWithLog, {}, 0, with({}, kPaired, PASSED), RadioKind::withoutEventChannels()},
};
// clang-format on

const Group kGroup = {{{kLogLevel, kPaired}}, kRows, {{kLogLevel, kWithLog}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerLogLevelAcceptance, kGroup);

}  // namespace
