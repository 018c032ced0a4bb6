#pragma once
// Which records of the radio's log a check may count. A working radio's log is busy: other
// producers write while a test runs, so a record counts only for the check it belongs to:
//  - a search for the record an operation must write counts a record of that producer, at that
//    level, whose log data holds the check's keywords;
//  - a count of the records the test wrote counts the test's own records: its producer and the
//    numbered texts it wrote;
//  - a check that the log holds nothing after clear_log looks at the records written before the
//    clear, never at what others wrote after it;
//  - a record of the test's own producer whose log data is none it wrote is its own record read
//    back otherwise, never another producer's.
#include <set>
#include <string>
#include <vector>

#include "CaseInsensitiveString.h"
#include "CosLwLog.hh"

namespace LogRecordRules {

// The keyword is in the log data, ignoring case; "a|b" holds when either does, "\|" is a bar.
bool holdsKeyword(const ci_string& logData, const std::string& keyword);
// The record is the producer's, at the level, and holds every keyword (ignoring case). The
// producerId is the identifier the producer answers, copied as it is: another case is another
// producer, as it is in events.
bool countsFor(const CosLwLog::LogRecord& record, const std::string& producerId,
               CosLwLog::LogLevel level, const std::vector<std::string>& keywords);
// The record is the producer's by its name (ignoring case), level and keywords, under a producerId
// other than the identifier it answers: written by it, with the wrong producerId.
bool underOtherProducerId(const CosLwLog::LogRecord& record, const std::string& producerId,
                          const std::string& producerName, CosLwLog::LogLevel level,
                          const std::vector<std::string>& keywords);
// The record is one the test wrote: its producer id and name, and one of the texts it wrote.
bool isTestOwn(const CosLwLog::LogRecord& record, const std::string& producerId,
               const std::string& producerName, const std::set<std::string>& texts);
// The first record among these of the test's producer (its id and name) whose log data is none of
// the texts the test wrote: one of its records read back otherwise. Nullptr when there is none, or
// no text to tell by.
const CosLwLog::LogRecord* readOtherwise(const CosLwLog::LogRecordSequence& records,
                                         const std::string& producerId,
                                         const std::string& producerName,
                                         const std::set<std::string>& texts);
// The records among these that the test wrote.
std::size_t countTestOwn(const CosLwLog::LogRecordSequence& records, const std::string& producerId,
                         const std::string& producerName, const std::set<std::string>& texts);
// The record's time lies before the mark: it was in the log before the moment the mark was taken.
bool writtenBefore(const CosLwLog::LogRecord& record, const CosLwLog::LogTime& mark);

}  // namespace LogRecordRules
