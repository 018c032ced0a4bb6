// The three selective-retrieval tests (by level, producer id and producer name) through the
// acceptance harness: each passes on the compliant simulated radio with every paired requirement
// PASSED, and under each fault fails the entries of the requirements the fault breaks; on radios
// without a log service or event channels each ends with a clear result.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kByLevel = "Log RetrieveRecordsByLevel";
const char* const kByProducerId = "Log RetrieveRecordsByProducerID";
const char* const kByProducerName = "Log RetrieveRecordsByProducerName";

// The radio's Log by its name, the three roles from it, a delay of 1 s (scaled down further).
const char* const kLog = "(Log, Empty Param, Empty Param, Empty Param, 1)";

const RequirementPairs kPairs = {
    {kByLevel,
     {"OE0700-C208", "OE0700-C209", "OE0700-C210", "OE0700-C211", "OE0700-C212", "OE0700-C213"}},
    {kByProducerId,
     {"OE0700-C214", "OE0700-C215", "OE0700-C216", "OE0700-C217", "OE0700-C218", "OE0700-C219"}},
    {kByProducerName,
     {"OE0700-C220", "OE0700-C221", "OE0700-C222", "OE0700-C223", "OE0700-C224", "OE0700-C225"}},
};

const std::vector<TestCall> kCalls = {
    {kByLevel, kLog}, {kByProducerId, kLog}, {kByProducerName, kLog}};

// What each fault does to the entries of a selective retrieval: 0 only selected values, 1 none
// before currentId, 2 their number, 3 currentId and howMany, 4 from the next record's id, 5 from
// an id of no record and on an empty log. A retrieval test that fails ends the test.
std::vector<AcceptanceRow> rowsOf(const std::string& name, const std::string& test,
                                  uint32_t wrong) {
  const std::vector<std::string>& requirements = pairedWith(kPairs, test);
  return {
      {name + "Compliant", test, kLog},
      {name + "Unfiltered",
       test,
       kLog,
       {fault::kLogRetrieveByUnfiltered},
       wrong,
       byPlace(requirements, {0, 3})},
      // Every record answered, each stamped with a value asked: judged by what the test wrote.
      warningOnce({name + "Stamped",
                   test,
                   kLog,
                   {fault::kLogRetrieveByStamped},
                   wrong,
                   byPlace(requirements, {0, 3})},
                  {" asked do not select; the answer gives it "}),
      // The right records, answered under a producer name the test did not write: the record
      // answered is not the one the log holds.
      warningOnce({name + "NameChanged",
                   test,
                   kLog,
                   {fault::kLogRetrieveByNameChanged},
                   wrong,
                   byPlace(requirements, {1})},
                  {"was written with ProducerName Kivo Test Producer #00; the answer gives it "
                   "Kivo Test Producer #00 (changed)."}),
      {name + "FromFirst",
       test,
       kLog,
       {fault::kLogRetrieveByFromFirst},
       wrong,
       byPlace(requirements, {1, 3})},
      {name + "Short",
       test,
       kLog,
       {fault::kLogRetrieveByShort},
       wrong,
       byPlace(requirements, {2, 3})},
      {name + "NextIdCurrentIdZeroed",
       test,
       kLog,
       {fault::kLogNextIdCurrentIdZeroed},
       wrong,
       byPlace(requirements, {4}, {0, 1, 2, 3})},
      {name + "EmptyCurrentIdKept",
       test,
       kLog,
       {fault::kLogEmptyCurrentIdKept},
       wrong,
       byPlace(requirements, {5}, {0, 1, 2, 3, 4})},
  };
}

std::vector<AcceptanceRow> rows() {
  return joined(
      {rowsOf("ByLevel", kByLevel, 0x3004D), rowsOf("ByProducerId", kByProducerId, 0x30041),
       rowsOf("ByProducerName", kByProducerName, 0x30041),
       // Another producer that writes at every level in turn, at a delay of 100 s scaled to 1 s:
       // the real delay against a writer every 0.3 s. A retrieval to the end of the log takes its
       // records in; the empty log is read right after its clear, before the next of its records.
       {{"ByLevelOtherProducerLongDelay", kByLevel, "(Log, Empty Param, Empty Param, Empty Param, 100)", {},
         0, all(pairedWith(kPairs, kByLevel), PASSED), RadioKind::varied({variation::kOtherLogProducer})},
        {"ByLevelEmptyCurrentIdKeptOtherProducer", kByLevel, "(Log, Empty Param, Empty Param, Empty Param, 100)",
         {fault::kLogEmptyCurrentIdKept}, 0x3004D, byPlace(pairedWith(kPairs, kByLevel), {5}, {0, 1, 2, 3, 4}),
         RadioKind::varied({variation::kOtherLogProducer})}},
       // A count short of the 120 records the test wrote into the log it cleared: get_n_records
       // fails, and no retrieval is judged on a read-back it sized.
       {withSecondary(underRules({"ByLevelReadBackCountShort", kByLevel, kLog, {}, 0x3003F,
                                  allPaired(kPairs, kByLevel, UNTESTED)},
                                 {"answer CosLwLog::Log get_n_records 4 value minus-one"}),
                      {{"OE0700-C186", FAILED}})},
       // A clear before the empty log's retrieval that returned but left the records: clear_log
       // fails, and the retrieval from a log that is not empty is not judged.
       {withSecondary(underRules({"ByLevelEmptyLogClearNotCarriedOut", kByLevel, kLog, {}, 0x3003C,
                                  byPlace(pairedWith(kPairs, kByLevel), {}, {0, 1, 2, 3, 4})},
                                 {"answer CosLwLog::Log clear_log 3 not-carried-out"}),
                      {{"OE0700-C236", FAILED}})},
       // Radios unlike ours. Without a log service there is nothing to check: a code, no
       // verdict.
       untestedOn(kCalls, kPairs, RadioKind::withoutLogService(), "NoLogService", 0x30054),
       passingOn(kCalls, kPairs, RadioKind::withoutEventChannels(), "NoEventChannels")});
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(LogRetrieveByAcceptance, kGroup);

}  // namespace
