// A device stops (or refuses with StopError and stops once started again), still answers query and
// configure while stopped, and starts.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceStatusTable;

class DeviceStopStart : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = deviceStopStart(deviceManagerId, deviceId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  uint32_t deviceStopStart(const std::string& deviceManagerId, const std::string& deviceId,
                           CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;

    // A device the test stopped is started again on every way out; the test's own start, judged,
    // takes the place of the put-back one.
    PutBack putBack;
    bool startedByTest = false;
    putBack.add([&] { return startedByTest ? 0 : device.start(results); });

    results << CLogMsg::INF
            << "Call stop() on the device object and verify it returns successfully.\n";
    const CommunicationWatch stopWatch;
    uint32_t stopStatus = device.stop(results);
    VerdictBasis stops = stopWatch.calls();
    // Only a StopError leaves OE0102 to the stop after start: any other answer is its verdict.
    const bool stopDeferred = stopStatus == ResourceStatusTable::kStopError;
    if (stopDeferred) {
      results << CLogMsg::WRN << "The stop() operation raised a StopError exception.\n"
              << "The stop() operation will tested again after the start operation.\n";
    } else if (stopStatus != 0) {
      LogErrorMessage(stopStatus, results);
      results << CLogMsg::ERR << "The stop() operation did not return successfully.\n"
              << "The stop() operation should throw a StopError exception if the Device cannot "
                 "be stopped at this time.\n";
      if (!answered(stopStatus, stopWatch, results)) return stopStatus;
      stopStatus = Codes::kStopFailed;
      stopJudged_ = CallJudgement::Verdict::Failed.restsOn(stops);
    } else {
      results << CLogMsg::INF << "The stop() operation return successfully.\n";
      stopJudged_ = CallJudgement::Verdict::Passed.restsOn(stops);
    }

    uint32_t followUp = queryAndConfigureWhileStopped(results);
    if (followUp != 0 && !whileStoppedAnswered_) return reportedSoFar(followUp, results);

    results << CLogMsg::INF
            << "Call start() on the device object and verify it returns successfully.\n";
    const CommunicationWatch startWatch;
    const uint32_t started = device.start(results);
    // A start that did not return is made again on the way out.
    startedByTest = started == 0;
    if (started != 0) {
      LogWarningMessage(started, results);
      results << CLogMsg::WRN << "Unable to successfully call the device's start() operation.\n";
      if (!answered(started, startWatch, results)) {
        whileStopped_.unanswered();
        return reportedSoFar(started, results);
      }
      followUp = started;
    }
    whileStopped_.judged(CallJudgement::verdictOf(started == 0).restsOn(startWatch));
    if (started == 0 && stopDeferred) {
      results << CLogMsg::INF << "Since the first stop() failed for some reason,\n"
              << "Kivo will try calling stop() again after a successful start(). \n"
              << "This will also put the device back to a stopped state.\n";
      const CommunicationWatch againWatch;
      const uint32_t again = device.stop(results);
      stops.add(againWatch.calls());
      if (again != 0) {
        LogErrorMessage(again, results);
        results << CLogMsg::ERR << "The stop() operation still did not return successfully.\n";
        if (!answered(again, againWatch, results)) return reportedSoFar(again, results);
        stopStatus = Codes::kStopFailed;
        stopJudged_ = CallJudgement::Verdict::Failed.restsOn(stops);
      } else {
        results << CLogMsg::INF
                << "The stop() operation now returns successfully after a start().\n";
        stopStatus = 0;
        stopJudged_ = CallJudgement::Verdict::Passed.restsOn(stops);
        // The device was started when the test found it.
        putBack.add([&] { return device.start(results); });
      }
    }
    // A StopError with no stop after it (start refused) leaves OE0102 unjudged.
    return reportedSoFar(followUp != 0 ? followUp : stopStatus, results);
  }

 private:
  // Whether the device answered the call whose wrapper returned status; a silent one is said so.
  static bool answered(uint32_t status, const CommunicationWatch& watch, CResultsString& results) {
    if (CallJudgement::answered(status, watch)) return true;
    results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
    return false;
  }

  // The stopped device's query of every property, then a configure of PRODUCER_LOG_LEVEL with the
  // levels it answered; OE0704 on each. The last failure's code; whileStoppedAnswered_ false when
  // the device left one of them unanswered.
  uint32_t queryAndConfigureWhileStopped(CResultsString& results) {
    results << CLogMsg::INF
            << "Call query with an empty set to verify the query operation is not "
               "inhibited by the stop operation.\n";
    CF::Properties properties;
    const CommunicationWatch queryWatch;
    const uint32_t queried = device.query(properties, results);
    if (queried != 0) {
      LogWarningMessage(queried, results);
      results << CLogMsg::WRN
              << "Unable to call query() on the device after calling the stop() operation.\n";
      whileStoppedAnswered_ = answered(queried, queryWatch, results);
      whileStopped_.judged(whileStoppedAnswered_
                               ? CallJudgement::Verdict::Failed.restsOn(queryWatch)
                               : CallJudgement::Verdict::None);
      return queried;
    }
    whileStopped_.passed();
    whileStopped_.restsOn(queryWatch);

    results << CLogMsg::INF
            << "If the PRODUCER_LOG_LEVEL is a property returned with the query empty set,\n"
            << "verify the configure operation is not inhibited by the stop operation by\n"
            << "configuring the PRODUCER_LOG_LEVEL to it's current value.\n";
    const char* const id = PropertySetInterface::kProducerLogLevelId;
    results << CLogMsg::DBG << "Searching the queryProperties for " << id << ".\n";
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      if (std::string(properties[i].id.in()) != id) continue;
      results << CLogMsg::DBG << id << " is a valid property.\n";
      const CosLwLog::LogLevelSequence* levels = nullptr;
      if (!(properties[i].value >>= levels)) {
        results << CLogMsg::WRN << "Unable to extract " << id << " value.\n";
        return 0;
      }
      CF::Properties same;
      same.length(1);
      same[0].id = id;
      same[0].value <<= *levels;
      results << CLogMsg::DBG
              << "Verify the configure operation is not inhibited by the stop operation.\n";
      const CommunicationWatch configureWatch;
      const uint32_t configured = device.configure(same, results);
      if (configured != 0) {
        results << CLogMsg::WRN
                << "Unable to call configure() on the device after calling the stop() "
                   "operation.\n";
        whileStoppedAnswered_ = answered(configured, configureWatch, results);
        whileStopped_.judged(whileStoppedAnswered_
                                 ? CallJudgement::Verdict::Failed.restsOn(configureWatch)
                                 : CallJudgement::Verdict::None);
        return configured;
      }
      whileStopped_.passed();
      whileStopped_.restsOn(configureWatch);
      return 0;
    }
    results << CLogMsg::WRN << "The PRODUCER_LOG_LEVEL is not a configurable property.\n"
            << "Unable to verify the configure operation is not inhibited by the stop "
               "operation.\n";
    return 0;
  }

  // OE0102 and OE0704 as far as they were judged: a device that left a later call unanswered
  // keeps the verdict of its stop (a FAILED OE0704 stays, a pass does not).
  uint32_t reportedSoFar(uint32_t status, CResultsString& results) {
    CallJudgement::report(results, "OE0102", stopJudged_);
    whileStopped_.report(results, "OE0704");
    return status;
  }

  // query, configure and start each judge OE0704; the run reports it once.
  RequirementVerdict whileStopped_;
  CallJudgement::Verdict stopJudged_;
  bool whileStoppedAnswered_ = true;
};

const TestRegistrar<DeviceStopStart> reg("Device stop start", {"OE0102", "OE0704"});

}  // namespace
