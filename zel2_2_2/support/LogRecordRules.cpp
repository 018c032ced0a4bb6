/*
 * Decides which log records belong to a check by comparing a record's producer, level, text and
 * time with what the check expects. countsFor combines the exact producer id and the level with
 * holdsKeyword for the keywords, and underOtherProducerId reuses it with the record's own id in
 * place of the expected one. The functions keep no state and change nothing they are given.
 */
#include "support/LogRecordRules.h"

namespace LogRecordRules {

bool holdsKeyword(const ci_string& logData, const std::string& keyword) {
  if (keyword.find('|') == std::string::npos) return logData.find(keyword.c_str()) != ci_string::npos;
  std::vector<std::string> alternatives;
  // With a\|b|c the first bar follows a backslash: the backslash goes, leaving a|b|c, and the scan
  // resumes at index 2, past the bar now at 1. The next bar, at 3, ends the alternative a|b, and
  // the rest, c, becomes the last one.
  std::string rest = keyword;
  std::size_t from = 0;
  for (;;) {
    const auto bar = rest.find('|', from);
    if (bar == std::string::npos) {
      alternatives.push_back(rest);
      break;
    }
    if (bar > 0 && rest[bar - 1] == '\\') {
      // An escaped bar is part of the text; the scan goes on after it.
      rest.erase(bar - 1, 1);
      from = bar;
    } else if (bar == 0) {
      rest.erase(0, 1);
      from = 0;
    } else {
      alternatives.push_back(rest.substr(0, bar));
      rest.erase(0, bar + 1);
      from = 0;
    }
  }
  for (const std::string& alternative : alternatives)
    if (logData.find(alternative.c_str()) != ci_string::npos) return true;
  return false;
}

bool countsFor(const CosLwLog::LogRecord& record, const std::string& producerId,
               CosLwLog::LogLevel level, const std::vector<std::string>& keywords) {
  if (producerId != record.info.producerId.in()) return false;
  if (record.info.level != level) return false;
  const ci_string logData = record.info.logData.in();
  // An empty keyword list leaves the producer and the level as the whole test.
  for (const std::string& keyword : keywords)
    if (!holdsKeyword(logData, keyword)) return false;
  return true;
}

bool underOtherProducerId(const CosLwLog::LogRecord& record, const std::string& producerId,
                          const std::string& producerName, CosLwLog::LogLevel level,
                          const std::vector<std::string>& keywords) {
  const std::string recordId = record.info.producerId.in();
  if (recordId.empty() || recordId == producerId) return false;
  if (ci_string(record.info.producerName.in()).compare(producerName.c_str()) != 0) return false;
  // Passing the record's own id makes the id test in countsFor hold, which leaves the level and
  // the keywords to decide.
  return countsFor(record, recordId, level, keywords);
}

bool isTestOwn(const CosLwLog::LogRecord& record, const std::string& producerId,
               const std::string& producerName, const std::set<std::string>& texts) {
  return producerId == record.info.producerId.in() &&
         producerName == record.info.producerName.in() &&
         texts.count(record.info.logData.in()) != 0;
}

const CosLwLog::LogRecord* readOtherwise(const CosLwLog::LogRecordSequence& records,
                                         const std::string& producerId,
                                         const std::string& producerName,
                                         const std::set<std::string>& texts) {
  if (texts.empty()) return nullptr;
  for (CORBA::ULong i = 0; i < records.length(); ++i)
    if (producerId == records[i].info.producerId.in() &&
        producerName == records[i].info.producerName.in() &&
        texts.count(records[i].info.logData.in()) == 0)
      return &records[i];
  return nullptr;
}

std::size_t countTestOwn(const CosLwLog::LogRecordSequence& records, const std::string& producerId,
                         const std::string& producerName, const std::set<std::string>& texts) {
  std::size_t own = 0;
  for (CORBA::ULong i = 0; i < records.length(); ++i)
    if (isTestOwn(records[i], producerId, producerName, texts)) ++own;
  return own;
}

bool writtenBefore(const CosLwLog::LogRecord& record, const CosLwLog::LogTime& mark) {
  // A time equal to the mark is not before it: against 10 s and 5 ns, 10 s and 4 ns is earlier, 10
  // s and 5 ns is not.
  if (record.time.seconds != mark.seconds) return record.time.seconds < mark.seconds;
  return record.time.nanoseconds < mark.nanoseconds;
}

}  // namespace LogRecordRules
