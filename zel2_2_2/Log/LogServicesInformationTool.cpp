// Prints the log's sizes, record count, full action, states and availability status, for an
// operator who wants to look at the log between tests. The settings the preparation changed are
// put back afterwards.
#include <functional>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = LogStatusTable;

const LogBanner kBanner = {"LogServicesInformationTool", "1.1.0", "Jul, 2007"};
// With namesFirst a missing Log or LogAdmin name writes one line and ends the reading. A missing
// LogProducer name does not: as no later field is there either, its line is followed by those of
// LogConsumer and the delay.
const LogParameterLines kLines = {"Failed to get Log Service Name parameter.\n",
                                  "Failed to get LogAdmin Service Name parameter.\n",
                                  "Failed to get LogProducer Service Name parameter.\n",
                                  "Failed to get LogConsumer Service Name parameter.\n",
                                  "Failed to get Log Service Delay parameter.\n",
                                  "Unexpected input parameter(s).\n",
                                  LogParameterLines::Missing::namesFirst};

// Runs the frame's steps itself instead of going through runBody, so no check is begun and no
// verdict is given: a refused read shows only in the lines written and in the returned status.
class LogServicesInformationTool : public LogTestFrame {
 public:
  // Each step runs only while status is 0, so the caller gets the first failure. The restoring and
  // the End banner lie outside that chain and run on every path.
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("LogServicesInformationTool::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kBanner.name, kBanner.version, kBanner.date, results);
    uint32_t status = validateParams(params, results);
    if (status == 0) status = setupLogInterface(results);
    if (status == 0) status = outputLogState(results);
    // Has to stay unconditional, since a read can fail after the preparation has changed settings.
    // After a parameter error it is called too, and restoreLog then skips the reset unless
    // adminReady is set.
    restoreLog();
    ZelUtils::printTestBanner("End", kBanner.name, kBanner.version, kBanner.date, results);
    return status;
  }

 private:
  uint32_t validateParams(char* params, CResultsString& results) {
    results << CLogMsg::DBG << "Validating input parameters...\n";
    const uint32_t status = readLogParameters(params, kLines, parameters_, results);
    // Fields beyond the delay arrive as kCoreTooManyParameters and leave as the log family's
    // 0x30003; a missing field keeps its own code.
    return status == kCoreTooManyParameters ? Codes::kInvalidParam : status;
  }

  uint32_t setupLogInterface(CResultsString& results) {
    results << CLogMsg::INF << "Finding Log Service...\n";
    // A non-zero status is returned from here, so initLogService is not tried on a log that was
    // not found.
    if (const uint32_t status =
            getLogInterface(parameters_.log, parameters_.admin, parameters_.producer,
                            parameters_.consumer, parameters_.delay)) {
      results << CLogMsg::ERR << "Failed to get the Log Interface.\n";
      return status;
    }
    results << CLogMsg::INF << "Checking Log Service state...\n";
    const uint32_t status = initLogService(results);
    if (status != 0)
      results << CLogMsg::ERR << "Log Service is not ready to use.\n";
    else
      results << CLogMsg::INF << "Log Service found and is ready to use.\n";
    return status;
  }

  uint32_t outputLogState(CResultsString& results) {
    const TraceScope trace("LogServicesInformationTool::outputLogState", __FILE__, __LINE__,
                           results);
    results << CLogMsg::INF << "  ----------\n"
            << "  Gathering state/status information...\n";
    // The three numbers start at 0, the enumerations below have no start value; the summary that
    // prints them is reached only after every read returned 0.
    CORBA::ULongLong maxSize = 0, currentSize = 0, count = 0;
    CosLwLog::LogFullAction action;
    CosLwLog::AdministrativeState administrativeState;
    CosLwLog::OperationalState operationalState;
    CosLwLog::AvailabilityStatus availability;
    // The lambdas hold the locals by reference, so building the table calls nothing; a getter runs
    // when the loop invokes its row, in row order. A further value needs a local, a row here and a
    // line in the summary.
    const struct {
      const char* announce;
      const char* failure;
      std::function<uint32_t()> read;
    } reads[] = {
        {"    Max Size...\n", "Failed to get Max Size.\n",
         [&] { return getMaxSize(maxSize, results); }},
        {"    Current Size...\n", "Failed to get Current Size.\n",
         [&] { return getCurrentSize(currentSize, results); }},
        {"    Number of Records...\n", "Failed to get Number of Records.\n",
         [&] { return getNumRecords(count, results); }},
        {"    Log Full Action...\n", "Failed to get Log Full Action.\n",
         [&] { return getLogFullAction(action, results); }},
        {"    Administrative State...\n", "Failed to get Administrative State.\n",
         [&] { return getAdministrativeState(administrativeState, results); }},
        {"    Operational State...\n", "Failed to get Operational State.\n",
         [&] { return getOperationalState(operationalState, results); }},
        {"    Availability Status...\n", "Failed to get Availability Status.\n",
         [&] { return getAvailabilityStatus(availability, results); }},
    };
    // The state is read in one pass: the log delay is waited once, before it.
    const LogDelay::Search search = searchOfNewRecords();
    // The first failure ends the pass without a summary. If Number of Records fails, three
    // announcements and one failure line are written and the four later reads are not made.
    for (const auto& read : reads) {
      results << CLogMsg::INF << read.announce;
      if (const uint32_t status = read.read()) {
        results << CLogMsg::ERR << read.failure;
        return status;
      }
    }
    results << CLogMsg::INF << "\n"
            << "  State/Status Information\n"
            << "                   Max Size: " << maxSize << "\n"
            << "               Current Size: " << currentSize << "\n"
            << "          Number of Records: " << count << "\n"
            << "            Log Full Action: " << action << "\n"
            << "       Administrative State: " << administrativeState << "\n"
            << "          Operational State: " << operationalState << "\n"
            << "        Availability Status: " << availability << "\n"
            << "  ----------\n";
    return 0;
  }

  // Filled by validateParams and used by setupLogInterface, which therefore runs only after the
  // validation returned 0.
  LogParameters parameters_;
};

// The list of requirements is empty because the tool reports on none.
const TestRegistrar<LogServicesInformationTool> reg("Log Services Information Tool", {});

}  // namespace
