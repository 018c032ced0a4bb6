// destroy of the log service returns without an exception. The test removes the log under test,
// so it runs only when the operator enables it.
#include "Core.h"
#include "wrappers/LogDelay.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = LogStatusTable;

// Calls the log service's destroy operation and judges OE0700-C238 on the code it returns. RunTest
// reads the four service names and the enable flag, and makes no call to the log unless both reads
// succeed and the flag is true. It then has destroy look up the interface and remove the log
// through the base class. No restoring step follows, so a run that returns 0 leaves the station
// without the log it was given.
const LogBanner kBanner = {"Log Destroy", "1.1.0", "Jul, 2007"};
const LogParameterLines kLines = {"Error retrieving Log Service name parameter.\n",
                                  "Error retrieving LogAdmin Service name parameter.\n",
                                  "Error retrieving LogProducer Service name parameter.\n",
                                  "Error retrieving LogConsumer Service name parameter.\n",
                                  "Error retrieving test enabled value.\n",
                                  "Unexpected parameters in list.\n"};

class LogDestroy : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("LogDestroy::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kBanner.name, kBanner.version, kBanner.date, results);
    LogParameters parameters;
    bool enabled = false;
    uint32_t status = readNames(params, parameters, enabled, results);
    // A parameter that could not be read ends like a flag that is off: the code from readNames is
    // replaced by kDestructiveTestNotEnabled, and the cause shows only in the printed lines.
    if (status != 0 || !enabled) {
      LogErrorMessage(Codes::kDestructiveTestNotEnabled, results);
      status = Codes::kDestructiveTestNotEnabled;
    } else {
      beginRun();
      beginCheck();
      status = destroy(parameters, results);
      // A failed lookup reaches this call too; destroy returned its code without giving a verdict
      // on OE0700-C238.
      judgeStoppingRefusal(status, results);
    }
    ZelUtils::printTestBanner("End", kBanner.name, kBanner.version, kBanner.date, results);
    return status;
  }

  uint32_t destroy(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogDestroy::destroy", __FILE__, __LINE__, results);
    results << CLogMsg::INF << "Attempting to get the Log Service Interface...\n";
    // No operation of this test waits for a record.
    if (const uint32_t found =
            getLogInterface(parameters.log, parameters.admin, parameters.producer,
                            parameters.consumer, LogDelay::kLongestSeconds))
      return found;
    results << CLogMsg::INF << "Found Log Service Interface.\n"
            << "Destroying the Log Service...\n";
    // The class's own two-parameter destroy hides the inherited one, so the base must be named for
    // the call to reach the service.
    const uint32_t status = NewLogBase::destroy(results);
    results << CLogMsg::DBG << "Returned from Log Service destroy() call.\n";
    if (status != 0) results << CLogMsg::ERR << "destroy operation failed.\n";
    reportCheck("OE0700-C238", status == 0, status, results);
    return status;
  }

 private:
  // The four names, then the enable flag in place of the delay.
  uint32_t readNames(char* params, LogParameters& parameters, bool& enabled,
                     CResultsString& results) {
    bool stop = false;
    const uint32_t status = readLogServiceNames(params, kLines, parameters, results, stop);
    // The flag is read even when a name failed, and its own failure wins over the names' status.
    // The delay line is printed because the flag stands in the delay's place in the list.
    if (const uint32_t got = getBoolParameter(enabled, nullptr)) {
      results << CLogMsg::ERR << kLines.delay;
      return got;
    }
    return status != 0 ? status : checkNoMoreParameters(kLines, results);
  }
};

const TestRegistrar<LogDestroy> reg("Log Destroy", {"OE0700-C238"});

}  // namespace
