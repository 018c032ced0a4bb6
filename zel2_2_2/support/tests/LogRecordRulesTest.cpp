// Which records a log check may count, on a log other producers write to as well.
#include <gtest/gtest.h>

#include "support/LogRecordRules.h"

namespace {

// Each record gets the same id, 1, and time zero unless a test passes one, so two records differ
// only in what the caller sets. The rules under test therefore have to tell records apart by
// producer, level, text or time.
CosLwLog::LogRecord record(const char* producerId, const char* producerName,
                           CosLwLog::LogLevel level, const char* data, unsigned long seconds = 0,
                           unsigned long nanoseconds = 0) {
  CosLwLog::LogRecord made;
  made.id = 1;
  made.time.seconds = seconds;
  made.time.nanoseconds = nanoseconds;
  made.info.producerId = producerId;
  made.info.producerName = producerName;
  made.info.level = level;
  made.info.logData = data;
  return made;
}

TEST(LogRecordRulesTest, KeywordAlternatives) {
  // The text has mixed case and a bar of its own, so the rows can tell a bar that separates
  // alternatives from an escaped one that must be found in the text. `locked\|UNLOCKED` matches
  // across that bar, while `unlocked\|locked` has the words in the wrong order. `x\|y|STATION`
  // splits only at its second bar and holds through STATION. An empty alternative matches anything
  // when it comes last, as in `absent|`, but not when it comes first, as in `|absent`.
  const ci_string logData = "The Device Was LOCKED|unlocked by the station";
  const struct {
    const char* keyword;
    bool holds;
  } rows[] = {
      {"device was locked", true},  {"absent|locked", true},  {"absent|missing", false},
      {"absent||device", true},     {"|absent", false},       {"absent|", true},
      {"locked\\|UNLOCKED", true},  {"unlocked\\|locked", false}, {"x\\|y|STATION", true},
      {"\\|", true},
  };
  for (const auto& row : rows)
    EXPECT_EQ(LogRecordRules::holdsKeyword(logData, row.keyword), row.holds) << row.keyword;
}

TEST(LogRecordRulesTest, ARecordCountsOnlyForItsOwnProducerLevelAndKeywords) {
  const char* dm = "DCE:domain-manager";
  // The producer's name takes no part here: the second row counts under the name DM. The id is
  // compared exactly, case included, whereas keywords match in any case.
  const struct {
    const char* what;
    CosLwLog::LogRecord found;
    bool counts;
  } rows[] = {
      {"the producer's record", record(dm, "DomainManager", 8, "Device dev1 registered"), true},
      {"its keywords in another case", record(dm, "DM", 8, "device DEV1 Registered"), true},
      {"its id in another case", record("dce:DOMAIN-manager", "DM", 8, "Device dev1 registered"),
       false},
      {"another producer's record", record("DCE:busy-writer", "Busy", 8, "Device dev1 registered"),
       false},
      {"an empty producer id", record("", "DomainManager", 8, "Device dev1 registered"), false},
      {"another level", record(dm, "DomainManager", 2, "Device dev1 registered"), false},
      {"one keyword missing", record(dm, "DomainManager", 8, "Device registered"), false},
  };
  // Both keywords must be in the data: "Device registered" holds one of them and does not count.
  for (const auto& row : rows)
    EXPECT_EQ(LogRecordRules::countsFor(row.found, dm, 8, {"dev1", "registered"}), row.counts)
        << row.what;
}

TEST(LogRecordRulesTest, TheProducersRecordUnderAnotherProducerId) {
  const char* dm = "DCE:domain-manager";
  // The case rules differ by field: an id that differs only in case is already another id, yet the
  // name still matches in another case. An empty id does not qualify, even with the right name.
  const struct {
    const char* what;
    CosLwLog::LogRecord found;
    bool underOther;
  } rows[] = {
      {"its id in another case", record("dce:DOMAIN-manager", "DomainManager", 8, "dev1 registered"),
       true},
      {"its name as id, its name in another case",
       record("DomainManager", "DOMAINMANAGER", 8, "dev1 registered"), true},
      {"its own id", record(dm, "DomainManager", 8, "dev1 registered"), false},
      {"another producer's name", record("DCE:busy-writer", "Busy", 8, "dev1 registered"), false},
      {"an empty producer id", record("", "DomainManager", 8, "dev1 registered"), false},
      {"another level", record("dce:domain-manager", "DomainManager", 2, "dev1 registered"),
       false},
      {"one keyword missing", record("dce:domain-manager", "DomainManager", 8, "registered"),
       false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(LogRecordRules::underOtherProducerId(row.found, dm, "DomainManager", 8,
                                                   {"dev1", "registered"}),
              row.underOther)
        << row.what;
}

TEST(LogRecordRulesTest, TheTestsOwnRecordsAreItsProducerAndTheTextsItWrote) {
  const std::set<std::string> texts = {"This is a test message at level INFO<0003>",
                                       "This is a test message at level INFO<0004>"};
  CosLwLog::LogRecordSequence records;
  // The length has to be set before elements are assigned, since indexing a sequence does not grow
  // it.
  records.length(5);
  records[0] = record("P", "KIVO", 6, "This is a test message at level INFO<0003>");
  records[1] = record("P", "KIVO", 6, "This is a test message at level INFO<0009>");
  records[2] = record("Other", "KIVO", 6, "This is a test message at level INFO<0004>");
  records[3] = record("P", "Other", 6, "This is a test message at level INFO<0004>");
  records[4] = record("P", "KIVO", 6, "This is a test message at level INFO<0004>");
  // Records 0 and 4 count. Record 1 carries a number that was not written, record 2 another id and
  // record 3 another name.
  EXPECT_EQ(2u, LogRecordRules::countTestOwn(records, "P", "KIVO", texts));
  EXPECT_FALSE(LogRecordRules::isTestOwn(records[1], "P", "KIVO", texts));
}

TEST(LogRecordRulesTest, TheTestsOwnProducerWithDataItNeverWroteIsItsRecordReadOtherwise) {
  const std::set<std::string> texts = {"This is a test message at level INFO<0003>"};
  CosLwLog::LogRecordSequence records;
  // The first check below runs while the fourth element is still as length() made it, and expects
  // no match from it either.
  records.length(4);
  records[0] = record("Other", "Busy", 6, "This is a test message at level INFO<000");
  records[1] = record("P", "Other", 6, "This is a test message at level INFO<000");
  records[2] = record("P", "KIVO", 6, "This is a test message at level INFO<0003>");
  EXPECT_EQ(nullptr, LogRecordRules::readOtherwise(records, "P", "KIVO", texts));
  // Only the closing bracket is missing, which shows that the whole text is compared: a beginning
  // of a written text is not that text.
  records[3] = record("P", "KIVO", 6, "This is a test message at level INFO<0003");
  // The result points into the sequence itself, so it must not be used after the sequence is
  // resized or destroyed.
  EXPECT_EQ(&records[3], LogRecordRules::readOtherwise(records, "P", "KIVO", texts));
  // Without the texts written there is nothing to tell the record by.
  EXPECT_EQ(nullptr, LogRecordRules::readOtherwise(records, "P", "KIVO", {}));
}

TEST(LogRecordRulesTest, WrittenBeforeTheMark) {
  CosLwLog::LogTime mark;
  mark.seconds = 100;
  mark.nanoseconds = 500;
  // Seconds decide first, so 99 s with 999999999 ns lies before the mark of 100 s and 500 ns.
  // Nanoseconds matter only when the seconds are equal, and a record written exactly at the mark
  // is not before it.
  const struct {
    unsigned long seconds, nanoseconds;
    bool before;
  } rows[] = {{99, 999999999, true}, {100, 499, true}, {100, 500, false}, {101, 0, false}};
  for (const auto& row : rows)
    EXPECT_EQ(LogRecordRules::writtenBefore(record("P", "N", 1, "", row.seconds, row.nanoseconds),
                                            mark),
              row.before)
        << row.seconds << "." << row.nanoseconds;
}

}  // namespace
