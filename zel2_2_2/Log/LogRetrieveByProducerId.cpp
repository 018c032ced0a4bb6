// retrieve_records_by_producer_id returns, from currentId on, the records of the producer ids asked
// for and nothing else, and moves currentId and howMany as retrieve_records does.
#include "Log/LogRetrieveByProducer.h"
#include "wrappers/LogStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = LogStatusTable;

const char* const kTestName = "Log RetrieveRecordsByProducerID";
const std::vector<std::string> kRequirements = {"OE0700-C214", "OE0700-C215", "OE0700-C216",
                                                "OE0700-C217", "OE0700-C218", "OE0700-C219"};

class LogRetrieveByProducerId : public LogRetrieveByProducer {
 public:
  // The 1 has the invalid-id check reuse the first retrieval test, kDefinitions[0]: classes 0, 3,
  // 4 and 6 with howMany 15.
  LogRetrieveByProducerId()
      : LogRetrieveByProducer(
            "LogRetrieveByProducerId", kTestName, kRequirements,
            {"retrieve_records_by_producer_id", Codes::kRetrieveByProducerFailed,
             Codes::kRetrieveByProducerWrong, "producer ids", "Non-corresponding producer Id is ",
             1, "Test records written to the Log.\n", "Wrong number of records retrieved.\n"},
            Field::producerId, "retrieve_records_by_producer_id Test message #%04d") {}

 protected:
  // The classes arrive as numbers and go out as producer ids, sorted by class; currentId and
  // howMany are references, so the caller sees what the call left in them.
  uint32_t retrieveBy(const Classes& classes, CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                      CosLwLog::LogRecordSequence_var& records, CResultsString& results) override {
    return retrieveRecordsByProducerId(currentId, howMany, values(classes), records, results);
  }
};

// Comes after kTestName and kRequirements because objects of one file are initialized in order of
// definition.
const TestRegistrar<LogRetrieveByProducerId> reg(kTestName, kRequirements);

}  // namespace
