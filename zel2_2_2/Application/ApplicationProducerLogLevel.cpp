// An application obeys its PRODUCER_LOG_LEVEL: with ADMINISTRATIVE_EVENT left out, its release
// writes no such record; with it in, the release of a fresh application writes one under the
// application's name and identifier. The test creates the PseudoWaveform twice and releases it
// twice, and uninstalls what it installed.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/LogStatusTable.h"
#include "PiloCommon.h"
#include "wrappers/PropertySetInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"
#include "Utils/RefusedStep.h"
#include "Utils/RequirementVerdict.h"

namespace {

using Codes = ApplicationStatusTable;

const CosLwLog::LogLevel kAdministrativeEvent = 8;

class ApplicationProducerLogLevel : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const struct {
      std::string* value;
      const char* missing;
    } names[] = {
        {&logServiceName, "Error retrieving logServiceName parameter.\n"},
        {&logAdminName, "Error retrieving logAdminName parameter.\n"},
        {&logProducerName, "Error retrieving logProducerName parameter.\n"},
        {&logConsumerName, "Error retrieving logConsumerName parameter.\n"},
    };
    char* text = params;
    for (const auto& name : names) {
      if (const uint32_t code = getStringParameter(*name.value, text)) {
        results << CLogMsg::ERR << name.missing;
        return code;
      }
      text = nullptr;
    }
    unsigned long logServiceDelay = 0;
    unsigned long kivoDelay = 0;
    if (const uint32_t code = getIntegerParameter(&logServiceDelay, nullptr)) {
      results << CLogMsg::ERR << "Error retrieving logServiceDelay parameter.\n";
      return code;
    }
    if (const uint32_t code = getIntegerParameter(&kivoDelay, nullptr)) {
      results << CLogMsg::ERR << "Error retrieving KivoDelay parameter.\n";
      return code;
    }
    if (!checkParameterEnd(nullptr)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    const uint32_t result = applicationProducerLogLevel(logServiceDelay, kivoDelay, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return result;
  }

 private:
  uint32_t applicationProducerLogLevel(unsigned long logServiceDelay, unsigned long kivoDelay,
                                       CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    TestStatus status;
    // Each step runs while none has failed.
    auto step = [&status](uint32_t code) { return 0 == status && status.push(code) == 0; };

    results << CLogMsg::INF << "Locate the DomainManager\n";
    if (!step(domainManagerInterface().initializeInterface(results)))
      status.push(DomainManagerStatusTable::kNotInitialized);
    if (0 == status) results << CLogMsg::INF << "DomainManager located.\n";
    step(0 == status ? getLogInterface(logServiceName, logAdminName, logProducerName,
                                       logConsumerName, logServiceDelay)
                     : 0);
    if (0 == status) {
      try {
        preparePseudoWaveform(results);
      } catch (uint32_t code) {
        status.push(code);
      }
    }

    // Released with ADMINISTRATIVE_EVENT off: no record of the application's. Other producers,
    // the DomainManager among them, may log what they saw of the release.
    // Each verdict rests on the runs it judged: the creation, the level set, the release and the
    // log's search, without the search's looks, marks and passed-over reads.
    const CommunicationWatch bothRuns;
    const auto judged = [this](bool held, const CommunicationWatch& run) {
      return CallJudgement::verdictOf(held).restsOn(judgedCalls(run));
    };
    const uint32_t disabled = releaseAndSearch(false, kivoDelay, status, results);
    if (0 == status && !noRecordFound(disabled)) {
      LogErrorMessage(disabled, results);
      // A log that could not be searched shows no record, written or not.
      status.push(searchMade(disabled) ? Codes::kRecordWhileDisabled : disabled);
      if (searchMade(disabled)) CallJudgement::report(results, "OE0011", judged(false, bothRuns));
    }
    // Released with ADMINISTRATIVE_EVENT on: the record.
    const CommunicationWatch enabledRun;
    const uint32_t enabled = releaseAndSearch(true, kivoDelay, status, results);
    // The record is there under another producerId (the search's line names it): the producerId
    // fails, and whether the level holds is left unjudged: the search of the first release could
    // not have found a record under the application's identifier either.
    if (0 == status && noRecordFound(enabled) && recordUnderOtherProducerId()) {
      status.push(LogStatusTable::kRecordUnderOtherProducerId);
      CallJudgement::report(results, "OE0012", judged(false, enabledRun));
    } else if (0 == status && enabled != 0) {
      LogErrorMessage(enabled, results);
      status.push(searchMade(enabled) ? Codes::kNoRecordWhileEnabled : enabled);
      if (searchMade(enabled)) {
        CallJudgement::report(results, "OE0011", judged(false, enabledRun));
        CallJudgement::report(results, "OE0012", judged(false, enabledRun));
      }
    }
    if (0 == status) {
      CallJudgement::report(results, "OE0011", judged(true, bothRuns));
      CallJudgement::report(results, "OE0012", judged(true, enabledRun));
    }

    // An application this test created and could not release is not left behind.
    if (created_ && application.releaseObject(results) != 0)
      results << CLogMsg::WRN << "The PseudoWaveform this test created could not be released; it "
              << "may still run.\n";
    cleanupPseudoWaveform(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

  // Creates the PseudoWaveform, sets its ADMINISTRATIVE_EVENT, releases it and searches the log
  // for its release record: the search's code. Nothing runs once status holds a code.
  uint32_t releaseAndSearch(bool enable, unsigned long kivoDelay, TestStatus& status,
                            CResultsString& results) {
    if (0 != status) return 0;
    // The creation and the domain's lists searched on the way to it show nothing of the
    // application's records: the verdicts rest on the levels set, the release and the search. A
    // create that made nothing is named on its line.
    const CommunicationWatch creating;
    const uint32_t created = createPseudoWaveform(results);
    setApart(creating.calls());
    if (status.push(created) != 0) return 0;
    created_ = true;
    if (status.push(setAdministrativeEvent(enable, results)) != 0) return 0;
    // The identity before the mark, the mark last before the release it judges.
    Producer producer;
    CosLwLog::RecordId marker = 0;
    if (status.push(readProducer(application, producer, results)) != 0 ||
        status.push(findNextLogRecord(marker, results)) != 0)
      return 0;
    // The release is what the records are looked for after: refused, it fails its own return.
    const CommunicationWatch releasing;
    const uint32_t released = application.releaseObject(results);
    CallJudgement::failRefusedStep(results, "OE0076", released, releasing);
    if (status.push(released) != 0) return 0;
    created_ = false;
    if (!enable)
      results << CLogMsg::INF << "Waiting " << kivoDelay
              << " seconds to ensure that the application has completly shutdown before checking "
                 "for a log entry.\n";
    const unsigned long long milliseconds = static_cast<unsigned long long>(kivoDelay) * 1000ULL;
    PiloCommon::instance()->sleep(static_cast<uint32_t>(
        std::min<unsigned long long>(milliseconds, std::numeric_limits<uint32_t>::max())));
    return validateLogRecordOf(producer, marker, releaseLogKeywords, kAdministrativeEvent);
  }

  // ADMINISTRATIVE_EVENT in or out of the application's PRODUCER_LOG_LEVEL, set by a configure of
  // the whole list: the query after it is compared with the levels configured, which the station
  // knows on its own, in whatever order it answers them. The query before it only picks levels
  // other than those held, so that a configure not carried out shows: nothing rests on its answer.
  // Only switching the level off is judged (OE0747); levels shown otherwise after switching it on
  // fail the configure (OE0091, secondary). The last failing step's code.
  uint32_t setAdministrativeEvent(bool enable, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    TestStatus status;
    RequirementVerdict levelTaken;
    // A call of the change that failed: unanswered, it judges nothing. Switching the level on is
    // not judged as OE0747: a refusal then fails the call's own operation.
    auto refused = [&](uint32_t code, const CommunicationWatch& watch, const char* operation) {
      levelTaken.restsOn(watch);
      if (noAnswer(code, watch)) {
        levelTaken.unanswered();
        return;
      }
      levelTaken.failed();
      if (enable)
        CallJudgement::report(results, operation, CallJudgement::Verdict::Failed.restsOn(watch),
                              CLogMsg::SECONDARY_REQUIREMENT);
    };
    // The levels the application answers; false, with the code in status, when it answers none.
    auto levelsAnswered = [&](CosLwLog::LogLevelSequence& levels, const CommunicationWatch& watch) {
      CF::Properties query = PropertySetInterface::producerLogLevelRequest();
      const CommunicationWatch asked;
      const uint32_t code = application.query(query, results);
      if (status.push(code) != 0) {
        refused(code, watch, "OE0096");
        return false;
      }
      if (query.length() != 1 ||
          std::string(query[0].id.in()) != PropertySetInterface::kProducerLogLevelId ||
          !PropertySetInterface::extractProducerLogLevels(query, levels)) {
        results << CLogMsg::ERR << "The query of " << PropertySetInterface::kProducerLogLevelId
                << " alone answered " << query.length()
                << " properties, or no LogLevelSequence.\n";
        // The query's own fault: the levels it was to show are not judged on it.
        status.push(Codes::kLogLevelsNotASequence);
        CallJudgement::report(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(asked),
                              CLogMsg::SECONDARY_REQUIREMENT);
        return false;
      }
      return true;
    };
    // The application this test created, not one the domain lists under its name: the levels set
    // are those of the application released after.
    CosLwLog::LogLevelSequence held;
    const CommunicationWatch before;
    if (levelsAnswered(held, before)) {
      setApart(before.calls());
      const CosLwLog::LogLevelSequence wanted = levelsOtherThan(held, enable);
      const CommunicationWatch setting;
      const uint32_t code = application.configure(
          PropertySetInterface::producerLogLevelProperty(wanted), results);
      CosLwLog::LogLevelSequence shown;
      if (status.push(code) != 0) {
        refused(code, setting, "OE0091");
        results << CLogMsg::ERR << "Unexpected error while trying to "
                << (enable ? "enable" : "disable") << " CosLwLog::ADMINISTRATIVE_EVENT.\n";
      } else if (levelsAnswered(shown, setting)) {
        levelTaken.restsOn(setting);
        if (PropertySetInterface::compareLogLevels(shown, wanted) == 0) {
          levelTaken.passed();
        } else {
          levelTaken.failed();
          results << CLogMsg::ERR << "PRODUCER_LOG_LEVEL was configured to (" << levelsText(wanted)
                  << ") and the query after it answered (" << levelsText(shown) << ").\n";
          status.push(enable ? Codes::kLogLevelNotEnabled : Codes::kLogLevelNotDisabled);
          if (enable)
            CallJudgement::report(results, "OE0091", CallJudgement::Verdict::Failed.restsOn(setting),
                                  CLogMsg::SECONDARY_REQUIREMENT);
        }
      }
    }
    if (!enable) levelTaken.report(results, "OE0747");
    if (0 != status) LogErrorMessage(static_cast<uint32_t>(status.top()), results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

  // Every level, ADMINISTRATIVE_EVENT left out when disabling; the last of them dropped too when
  // the application holds those already.
  static CosLwLog::LogLevelSequence levelsOtherThan(const CosLwLog::LogLevelSequence& held,
                                                    bool enable) {
    CosLwLog::LogLevelSequence levels;
    for (CosLwLog::LogLevel level = 1; level <= 9; ++level) {
      if (!enable && level == kAdministrativeEvent) continue;
      levels.length(levels.length() + 1);
      levels[levels.length() - 1] = level;
    }
    if (PropertySetInterface::compareLogLevels(held, levels) == 0) levels.length(levels.length() - 1);
    return levels;
  }

  static std::string levelsText(const CosLwLog::LogLevelSequence& levels) {
    std::string text;
    for (CORBA::ULong i = 0; i < levels.length(); ++i)
      text += (i == 0 ? "" : " ") + std::to_string(levels[i]);
    return text;
  }

  std::string logServiceName;
  std::string logAdminName;
  std::string logProducerName;
  std::string logConsumerName;
  bool created_ = false;
};

const TestRegistrar<ApplicationProducerLogLevel> reg("Application PRODUCER_LOG_LEVEL",
                                                     {"OE0011", "OE0012", "OE0747"});

}  // namespace
