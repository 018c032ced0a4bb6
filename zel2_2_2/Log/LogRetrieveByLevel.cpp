// retrieve_records_by_level returns, from currentId on, the records of the levels asked for and
// nothing else, and moves currentId and howMany as retrieve_records does.
#include <algorithm>
#include <cstdio>

#include "CResultsString.h"
#include "Log/LogRetrieveByTest.h"
#include "wrappers/LogStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = LogStatusTable;

const char* const kTestName = "Log RetrieveRecordsByLevel";
const std::vector<std::string> kRequirements = {"OE0700-C208", "OE0700-C209", "OE0700-C210",
                                                "OE0700-C211", "OE0700-C212", "OE0700-C213"};

// The level that stands for a selector class; class 6 belongs to no record.
CosLwLog::LogLevel levelOf(int selectorClass) {
  // Class 0 gets the level above those of classes 1 to 5, which give 10 to 14, so ascending class
  // order is not ascending level order.
  if (selectorClass == 0) return 15;
  if (selectorClass == 6) return 16;
  return static_cast<CosLwLog::LogLevel>(9 + selectorClass);
}

// Supplies the level as selector to the checks of LogRetrieveByTest: the base works with class
// numbers, and this class turns them into levels.
class LogRetrieveByLevel : public LogRetrieveByTest {
 public:
  // The 4 is the 1-based number of the retrieval test whose classes and howMany the invalid-id
  // check reuses: kDefinitions[3], all seven classes with howMany 200.
  LogRetrieveByLevel()
      : LogRetrieveByTest(
            "LogRetrieveByLevel", kTestName, kRequirements,
            {"retrieve_records_by_level", Codes::kRetrieveByLevelFailed,
             Codes::kRetrieveByLevelWrong, "levels", "Non-corresponding levels is ", 4,
             "All test records written to the Log.\n", "Too few records retrieved.\n"}) {}

 protected:
  // Producer id and name are the same in each record, so only the level decides the selection; the
  // number k in logData tells the records apart.
  void recordValues(int k, CosLwLog::ProducerLogRecord& record) const override {
    char text[64];
    std::snprintf(text, sizeof text, "DCE:12345678-3001-1000-8000-00A0C9E780D%d", 0);
    // The cast makes the CORBA string member copy the text; a plain char* would be adopted, and
    // the member would later free this stack buffer.
    record.producerId = static_cast<const char*>(text);
    std::snprintf(text, sizeof text, "Kivo Test Producer #%02d", 0);
    record.producerName = static_cast<const char*>(text);
    record.level = levelOf(classOf(k));
    std::snprintf(text, sizeof text, "retrieve_records_by_level Test message #%04d", k);
    record.logData = static_cast<const char*>(text);
  }

  uint32_t retrieveBy(const Classes& classes, CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                      CosLwLog::LogRecordSequence_var& records, CResultsString& results) override {
    return retrieveRecordsByLevel(currentId, howMany, levels(classes), records, results);
  }

  bool selects(const Classes& classes, const CosLwLog::LogRecord& record) const override {
    for (const int selectorClass : classes)
      if (levelOf(selectorClass) == record.info.level) return true;
    return false;
  }

  std::string selectorOf(const CosLwLog::LogRecord& record) const override {
    return std::to_string(record.info.level);
  }

  void printValues(const Classes& classes, CResultsString& results) const override {
    const CosLwLog::LogLevelSequence list = levels(classes);
    for (CORBA::ULong i = 0; i < list.length(); ++i)
      results << CLogMsg::DBG << "        " << logLevelToString(list[i]) << " (" << list[i]
              << ")\n";
  }

 private:
  // In ascending level order.
  static CosLwLog::LogLevelSequence levels(const Classes& classes) {
    // Classes {0, 3, 4, 6} give levels 15, 12, 13, 16 and are passed on as 12, 13, 15, 16.
    std::vector<CosLwLog::LogLevel> sorted;
    for (const int selectorClass : classes) sorted.push_back(levelOf(selectorClass));
    std::sort(sorted.begin(), sorted.end());
    CosLwLog::LogLevelSequence list;
    list.length(static_cast<CORBA::ULong>(sorted.size()));
    for (CORBA::ULong i = 0; i < list.length(); ++i) list[i] = sorted[i];
    return list;
  }
};

// Defined after the name and the requirements because objects of one file are initialized in order
// of definition, and this constructor reads both.
const TestRegistrar<LogRetrieveByLevel> reg(kTestName, kRequirements);

}  // namespace
