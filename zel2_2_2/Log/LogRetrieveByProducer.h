#pragma once
// The two selective-retrieval tests whose selector is a producer string: the producer id or the
// producer name, "DCE:12345678-3001-1000-8000-00A0C9E780D<c>" and "Kivo Test Producer #<cc>" for
// selector class c. Every record carries both, at level 10.
#include <string>

#include "Log/LogRetrieveByTest.h"

class LogRetrieveByProducer : public LogRetrieveByTest {
 protected:
  enum class Field { producerId, producerName };

  LogRetrieveByProducer(const char* className, const char* testName,
                        std::vector<std::string> requirements, Member member, Field field,
                        const char* logDataFormat);

  void recordValues(int k, CosLwLog::ProducerLogRecord& record) const override;
  bool selects(const Classes& classes, const CosLwLog::LogRecord& record) const override;
  std::string selectorOf(const CosLwLog::LogRecord& record) const override;
  void printValues(const Classes& classes, CResultsString& results) const override;

  // The selector values of the classes, in ascending class order.
  CosLwLog::StringSeq values(const Classes& classes) const;

 private:
  static std::string producerIdOf(int selectorClass);
  static std::string producerNameOf(int selectorClass);
  std::string valueOf(int selectorClass) const;

  const Field field_;
  const char* const logDataFormat_;
};
