/*
 * Turns selector classes into producer strings for retrievals that select by producer id or by
 * producer name. A field fixed at construction decides which of the two strings is the selector;
 * the records written carry both, built from the same class, so either selection picks the same
 * test records. One conversion feeds the list of selector values, the check of a returned record
 * and the printout, which keeps the three in agreement.
 */
#include "Log/LogRetrieveByProducer.h"

#include <algorithm>
#include <cstdio>

#include "CResultsString.h"

// logDataFormat is kept as a pointer and later used as a snprintf format with one int, so it must
// outlive the object and hold one int conversion, as the literals passed do with %04d.
LogRetrieveByProducer::LogRetrieveByProducer(const char* className, const char* testName,
                                             std::vector<std::string> requirements, Member member,
                                             Field field, const char* logDataFormat)
    : LogRetrieveByTest(className, testName, std::move(requirements), member),
      field_(field),
      logDataFormat_(logDataFormat) {}

std::string LogRetrieveByProducer::producerIdOf(int selectorClass) {
  char text[64];
  std::snprintf(text, sizeof text, "DCE:12345678-3001-1000-8000-00A0C9E780D%d", selectorClass);
  return text;
}

std::string LogRetrieveByProducer::producerNameOf(int selectorClass) {
  char text[64];
  std::snprintf(text, sizeof text, "Kivo Test Producer #%02d", selectorClass);
  return text;
}

std::string LogRetrieveByProducer::valueOf(int selectorClass) const {
  return field_ == Field::producerId ? producerIdOf(selectorClass) : producerNameOf(selectorClass);
}

void LogRetrieveByProducer::recordValues(int k, CosLwLog::ProducerLogRecord& record) const {
  // The temporary std::string lives to the end of the statement, long enough for the CORBA member
  // to copy the const char*.
  record.producerId = producerIdOf(classOf(k)).c_str();
  record.producerName = producerNameOf(classOf(k)).c_str();
  record.level = 10;
  char text[96];
  std::snprintf(text, sizeof text, logDataFormat_, k);
  record.logData = static_cast<const char*>(text);
}

CosLwLog::StringSeq LogRetrieveByProducer::values(const Classes& classes) const {
  Classes sorted = classes;
  std::sort(sorted.begin(), sorted.end());
  CosLwLog::StringSeq list;
  list.length(static_cast<CORBA::ULong>(sorted.size()));
  for (CORBA::ULong i = 0; i < list.length(); ++i) list[i] = valueOf(sorted[i]).c_str();
  return list;
}

bool LogRetrieveByProducer::selects(const Classes& classes,
                                    const CosLwLog::LogRecord& record) const {
  const std::string selector = selectorOf(record);
  for (const int selectorClass : classes)
    if (valueOf(selectorClass) == selector) return true;
  return false;
}

std::string LogRetrieveByProducer::selectorOf(const CosLwLog::LogRecord& record) const {
  return field_ == Field::producerId ? record.info.producerId.in() : record.info.producerName.in();
}

void LogRetrieveByProducer::printValues(const Classes& classes, CResultsString& results) const {
  const CosLwLog::StringSeq list = values(classes);
  for (CORBA::ULong i = 0; i < list.length(); ++i)
    results << CLogMsg::DBG << "        " << list[i].in() << "\n";
}
