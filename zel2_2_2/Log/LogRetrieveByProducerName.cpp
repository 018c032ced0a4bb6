// retrieve_records_by_producer_name returns, from currentId on, the records of the producer names
// asked for and nothing else, and moves currentId and howMany as retrieve_records does.
#include "Log/LogRetrieveByProducer.h"
#include "wrappers/LogStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = LogStatusTable;

const char* const kTestName = "Log RetrieveRecordsByProducerName";
const std::vector<std::string> kRequirements = {"OE0700-C220", "OE0700-C221", "OE0700-C222",
                                                "OE0700-C223", "OE0700-C224", "OE0700-C225"};

class LogRetrieveByProducerName : public LogRetrieveByProducer {
 public:
  // The 4 has the invalid-id check reuse the fourth retrieval test, kDefinitions[3]: all seven
  // classes from 0 to 6 with howMany 200, so the name of class 6, which no test record carries, is
  // asked for too.
  LogRetrieveByProducerName()
      : LogRetrieveByProducer(
            "LogRetrieveByProducerName", kTestName, kRequirements,
            {"retrieve_records_by_producer_name", Codes::kRetrieveByProducerFailed,
             Codes::kRetrieveByProducerWrong, "producer names",
             "Non-corresponding producer name is ", 4, "Test records written to the Log.\n",
             "Wrong number of records retrieved.\n"},
            Field::producerName, "retrieve_records_by_producer_name Test message #%04d") {}

 protected:
  // values() follows the Field::producerName given to the constructor, so the list holds names;
  // with the other field this call would be sent producer ids.
  uint32_t retrieveBy(const Classes& classes, CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                      CosLwLog::LogRecordSequence_var& records, CResultsString& results) override {
    return retrieveRecordsByProducerName(currentId, howMany, values(classes), records, results);
  }
};

// Must stay below kTestName and kRequirements, which it reads while the file's objects are
// initialized.
const TestRegistrar<LogRetrieveByProducerName> reg(kTestName, kRequirements);

}  // namespace
