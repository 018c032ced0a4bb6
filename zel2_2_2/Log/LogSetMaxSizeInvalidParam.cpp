// set_max_size refuses an impossible size with InvalidParam: the largest 64-bit size, one byte
// below the current size and 0 on a log that holds records are tried; one InvalidParam among them
// passes, any other refusal fails.
#include "Core.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

const LogBanner kBanner = {"Log SetMaxSize InvalidParam", "1.1.0", "Jul, 2007"};
constexpr CosLwLog::LogLevel kRangeError = 6;

class LogSetMaxSizeInvalidParam : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody("LogSetMaxSizeInvalidParam", params, results, kRetrievingLines, &kBanner,
                   [&](const LogParameters& parameters) {
                     return setMaxSizeInvalidParam(parameters, results);
                   });
  }

  uint32_t setMaxSizeInvalidParam(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogSetMaxSizeInvalidParam::setMaxSizeInvalidParam", __FILE__, __LINE__,
                           results);
    TestStatus preparation;
    uint32_t status = findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface...\n", "Found the Log Service Interface.\n",
         "Verifying the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        preparation, results);
    if (status == 0) status = attemptImpossibleSizes(results);
    restoreLog();

    results << CLogMsg::INF << "\nTest Result:\n";
    if (unexpectedError_) {
      reportOnCheck("OE0700-C184", CLogMsg::FAILED, results);
      return status != 0 ? status : Codes::kUnexpectedException;
    }
    if (status != 0) return status;
    if (invalidParamSeen_) {
      reportOnCheck("OE0700-C184", CLogMsg::PASSED, results);
      return 0;
    }
    results << CLogMsg::WRN << "InvalidParam exception was not thrown for any "
            << "attempted test values.  Manual inspection is "
            << "required.\n";
    reportOnCheck("OE0700-C184", CLogMsg::FAILED, results);
    return Codes::kSetMaxSizeFailed;
  }

 private:
  uint32_t attemptImpossibleSizes(CResultsString& results) {
    results << CLogMsg::INF << "\nSetting the Log Service maximum size to "
            << CResultsString::HEX_BASE << CORBA::ULongLong(0xFFFFFFFFFFFFFFFFULL)
            << CResultsString::DECIMAL_BASE << "...\n";
    if (const uint32_t lost =
            attempt(0xFFFFFFFFFFFFFFFFULL,
                    "set_max_size to max value did not throw any exception.\n", results))
      return lost;

    // The count only tells whether records are to be written first.
    CORBA::ULongLong count = 0;
    if (const uint32_t counted = getNumRecordsForStep(count, results)) return counted;
    if (count < 2) {
      results << CLogMsg::INF << "\nWriting records to the Log Service...\n";
      for (int i = 0; i < 2; ++i) {
        std::string logData;
        buildLogData(logData, kRangeError);
        if (const uint32_t written =
                writeLogRecord(producerId, producerName, kRangeError, logData)) {
          results << CLogMsg::ERR << "Failed to write records to the log.\n";
          return written;
        }
      }
    }
    results << CLogMsg::INF << "Retrieving the current size...\n";
    CORBA::ULongLong size = 0;
    const CommunicationWatch sizeRead;
    if (getCurrentSize(size, results) != 0) return Codes::kCurrentSizeFailed;
    // The size only chooses a size to try: the refusal judged is the one of the size tried.
    setApart(sizeRead.calls());
    results << CLogMsg::DBG << "Current Size is " << size << ".\n";

    if (size == 0) {
      // One byte below nothing would wrap round to the largest size, which was tried already.
      results << CLogMsg::INF << "\nThe current size is 0: no size below it to try.\n";
    } else {
      results << CLogMsg::INF << "\nSetting the maximum size to " << size - 1 << "...\n";
      if (const uint32_t lost = attempt(size - 1,
                                        "set_max_size to less than current size did not "
                                        "throw any exception.\n",
                                        results))
        return lost;
    }
    results << CLogMsg::INF << "\nSetting the Log Service maximum size to " << 0 << "...\n";
    return attempt(0, "set_max_size to 0 did not throw any exception.\n", results);
  }

  // One size; only InvalidParam is the refusal asked for. A log that no longer answers ends the
  // attempts with the call's status.
  uint32_t attempt(CORBA::ULongLong size, const char* accepted, CResultsString& results) {
    const uint32_t set = setMaxSize(size, results);
    if (set == 0) {
      results << CLogMsg::INF << accepted;
      return 0;
    }
    if (!logAnswered(set)) return set;
    results << CLogMsg::INF << "Checking for the InvalidParam exception...\n";
    if (PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidParam, set, results) == 0) {
      results << CLogMsg::INF << "InvalidParam thrown.\n";
      invalidParamSeen_ = true;
    } else {
      results << CLogMsg::ERR << "Unexpected error from set_max_size.\n";
      unexpectedError_ = true;
    }
    return 0;
  }

  bool invalidParamSeen_ = false;
  bool unexpectedError_ = false;
};

const TestRegistrar<LogSetMaxSizeInvalidParam> reg("Log SetMaxSize InvalidParam", {"OE0700-C184"});

}  // namespace
