// The PRODUCER_LOG_LEVEL procedures of PropertySetInterface: the property's value is a
// CosLwLog::LogLevelSequence, the levels the component sends to the log.
#include <algorithm>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/RefusedProperties.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"

namespace {

using Codes = PropertySetStatusTable;
using Levels = CosLwLog::LogLevelSequence;

// A comparison of what the calls the watch saw answered: PASSED for 0, FAILED otherwise.
void secondary(CResultsString& results, const char* requirement, uint32_t status,
               const CommunicationWatch& answered) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(status == 0).restsOn(answered),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

void primary(CResultsString& results, const char* requirement, uint32_t status,
             const CommunicationWatch& answered) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(status == 0).restsOn(answered));
}

// What the radio did with one query or configure, judged once for every requirement that rests on
// it: an unanswered call shows nothing of the component and gives none of them a verdict.
CallJudgement::Verdict stepVerdict(uint32_t status, const CommunicationWatch& watch,
                                   CResultsString& results) {
  return CallJudgement::returnVerdict(status, watch, results);
}

void secondary(CResultsString& results, const char* requirement, CallJudgement::Verdict verdict) {
  CallJudgement::report(results, requirement, verdict, CLogMsg::SECONDARY_REQUIREMENT);
}

CF::Properties logLevelProperty(const CORBA::Any& value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = PropertySetInterface::kProducerLogLevelId;
  properties[0].value = value;
  return properties;
}

void notLevelSequence(CResultsString& results) {
  results << CLogMsg::ERR << "The query value returned for "
          << PropertySetInterface::kProducerLogLevelId << " was not a LogLevelSequence\n";
}

void writeLevels(CResultsString& results, const char* lead, const Levels& levels,
                 const char* tail) {
  for (CORBA::ULong i = 0; i < levels.length(); ++i)
    results << CLogMsg::DBG << lead << levels[i] << tail;
}

std::string levelsText(const Levels& levels) {
  std::string text;
  for (CORBA::ULong i = 0; i < levels.length(); ++i)
    text += (i == 0 ? "" : " ") + std::to_string(levels[i]);
  return text;
}

// The same levels as often each, in any order.
bool sameLevels(const Levels& one, const Levels& other) {
  std::vector<CosLwLog::LogLevel> first(one.get_buffer(), one.get_buffer() + one.length());
  std::vector<CosLwLog::LogLevel> second(other.get_buffer(), other.get_buffer() + other.length());
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  return first == second;
}

// The levels count from 1 (a producer's own go beyond the standard ones): false, with a line,
// when the answer holds a 0, which is no log level.
bool wellFormedLevels(const Levels& levels, CResultsString& results) {
  for (CORBA::ULong i = 0; i < levels.length(); ++i) {
    if (levels[i] != 0) continue;
    results << CLogMsg::ERR << "The query answered " << PropertySetInterface::kProducerLogLevelId
            << " as (" << levelsText(levels) << "): 0 is no log level.\n";
    return false;
  }
  return true;
}

// A query for PRODUCER_LOG_LEVEL alone answers that property, once.
bool answersLevelsAlone(const CF::Properties& answer, CResultsString& results) {
  if (answer.length() == 1 &&
      std::string(answer[0].id.in()) == PropertySetInterface::kProducerLogLevelId)
    return true;
  std::string ids;
  for (CORBA::ULong i = 0; i < answer.length(); ++i) ids += std::string(" ") + answer[i].id.in();
  results << CLogMsg::ERR << "The query for " << PropertySetInterface::kProducerLogLevelId
          << " alone answered " << answer.length() << " properties"
          << (ids.empty() ? std::string() : ":" + ids) << ".\n";
  return false;
}

// The nine levels with the last dropped when the nine are all active already: a configure that
// changes nothing would look carried out whether it ran or not.
void differFromSaved(const Levels& saved, Levels& fresh) {
  if (PropertySetInterface::compareLogLevels(saved, fresh) == 0) fresh.length(fresh.length() - 1);
}

// The lines before the levels are configured: what was active, what will be. With differ, the
// levels configured are not those active.
void announceNewLevels(CResultsString& results, const Levels& saved, Levels& fresh,
                       bool differ = false) {
  results << CLogMsg::DBG << "Starting setting of PRODUCER_LOG_LEVEL\n";
  writeLevels(results, "PRODUCER_LOG_LEVEL ", saved, " was active.\n");
  PropertySetInterface::buildAllLogLevels(saved, fresh);
  if (differ) differFromSaved(saved, fresh);
  results << CLogMsg::DBG << "New setting of PRODUCER_LOG_LEVEL\n";
  writeLevels(results, "Configure PRODUCER_LOG_LEVEL ", fresh, " to active.\n");
}

// Where the list is not judged: a PartialConfiguration that does not name the unknown id and
// PRODUCER_LOG_LEVEL is warned about.
void warnUnlessNamed(const CF::Properties& invalid, CResultsString& results) {
  const char* const unknownId = PropertySetInterface::kInvalidPropertyId;
  const char* const levelsId = PropertySetInterface::kProducerLogLevelId;
  if (invalid.length() == 2) {
    const std::string one = invalid[0].id.in();
    const std::string two = invalid[1].id.in();
    if ((one == unknownId && two == levelsId) || (one == levelsId && two == unknownId)) {
      results << CLogMsg::DBG << "InvalidProperties contains the correct IDs.\n";
    } else {
      results << CLogMsg::WRN << "InvalidProperties does NOT contain the correct IDs.\n"
              << "Expected: " << unknownId << " and " << levelsId << " (order does not matter).\n"
              << "Received: " << one << " and " << two << ".\n";
    }
  } else {
    results << CLogMsg::WRN << "InvalidProperties does NOT contain the correct number of items.\n"
            << "Expected 2 items. However received " << invalid.length() << ".\n";
  }
}

// Configures the saved levels back, then queries them: the station knows what it wrote. OE0091
// secondary on the two calls: FAILED, with a line, when the query answers other levels (their
// comparison's code); a put-back that worked gives no verdict when quietWhenPut (OE0091 has failed
// on the test's own configure already). The configure's code when it failed.
uint32_t putLevelsBack(PropertySetInterface& component, const Levels& saved, bool quietWhenPut,
                       CResultsString& results) {
  const CommunicationWatch watch;
  const uint32_t restored =
      component.configure(PropertySetInterface::producerLogLevelProperty(saved), results);
  if (restored != 0) {
    secondary(results, "OE0091", stepVerdict(restored, watch, results));
    return restored;
  }
  // The configure's answer alone: the look after it only tells whether it was carried out.
  const CallJudgement::Verdict answered = stepVerdict(restored, watch, results);
  CF::Properties answer = PropertySetInterface::producerLogLevelRequest();
  Levels now;
  const CommunicationWatch lookWatch;
  const uint32_t looked = component.query(answer, results);
  if (looked == 0 && !answersLevelsAlone(answer, results)) {
    secondary(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(lookWatch));
    return Codes::kWrongPropertyReturned;
  }
  // A look that tells nothing leaves the configure's answer to stand alone.
  if (looked != 0 || !PropertySetInterface::extractProducerLogLevels(answer, now)) {
    if (looked != 0)
      results << CLogMsg::WRN << "The query after the configure that put "
              << PropertySetInterface::kProducerLogLevelId
              << " back did not return: whether the levels went back is not shown.\n";
    if (!quietWhenPut) secondary(results, "OE0091", answered);
    return 0;
  }
  const uint32_t compared = PropertySetInterface::compareLogLevels(now, saved);
  if (compared != 0) {
    writeLevels(results, "PRODUCER_LOG_LEVEL ", saved, " was configured back.\n");
    writeLevels(results, "PRODUCER_LOG_LEVEL ", now, " is what the query after it answered.\n");
    results << CLogMsg::ERR << "The configure that put " << PropertySetInterface::kProducerLogLevelId
            << " back was answered without an exception, yet the levels are not those it "
               "set.\n";
    secondary(results, "OE0091", CallJudgement::Verdict::Failed.restsOn(watch));
    return compared;
  }
  if (!quietWhenPut) secondary(results, "OE0091", answered);
  return 0;
}

}  // namespace

CF::Properties PropertySetInterface::producerLogLevelProperty(const Levels& levels) {
  CORBA::Any value;
  value <<= levels;
  return logLevelProperty(value);
}

CF::Properties PropertySetInterface::producerLogLevelRequest() {
  CORBA::Any zero;
  zero <<= CORBA::ULong(0);
  return logLevelProperty(zero);
}

bool PropertySetInterface::extractProducerLogLevels(const CF::Properties& answer, Levels& levels) {
  const Levels* extracted = nullptr;
  if (answer.length() == 0 || !(answer[0].value >>= extracted)) return false;
  levels = *extracted;
  return true;
}

void PropertySetInterface::buildAllLogLevels(const CosLwLog::LogLevelSequence&,
                                             CosLwLog::LogLevelSequence& levels) {
  levels.length(9);
  for (CORBA::ULong i = 0; i < 9; ++i) levels[i] = static_cast<CosLwLog::LogLevel>(i + 1);
}

uint32_t PropertySetInterface::compareLogLevels(const CosLwLog::LogLevelSequence& received,
                                                const CosLwLog::LogLevelSequence& expected) {
  CResultsString results;
  if (received.length() != expected.length()) {
    results << CLogMsg::ERR << "Expecting " << expected.length()
            << " LogLevels to be returned and received " << received.length() << " LogLevels.\n";
    return Codes::kLogLevelsSize;
  }
  bool missing = false;
  for (CORBA::ULong i = 0; i < expected.length(); ++i) {
    results << CLogMsg::DBG << "Checking for level " << expected[i] << ".\n";
    bool found = false;
    for (CORBA::ULong j = 0; j < received.length() && !found; ++j)
      found = received[j] == expected[i];
    if (!found) {
      missing = true;
      results << CLogMsg::ERR << "Match not found in compared sequence.\n";
    }
  }
  return missing ? Codes::kLogLevelsNotSet : 0;
}

uint32_t PropertySetInterface::configureTest(CResultsString& results) {
  results << CLogMsg::INF
          << "Calling query for PRODUCER_LOG_LEVEL to store the original settings.\n";
  CF::Properties answer = producerLogLevelRequest();
  const CommunicationWatch firstWatch;
  const uint32_t first = query(answer, results);
  if (first == 0 && !answersLevelsAlone(answer, results)) {
    secondary(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(firstWatch));
    return Codes::kWrongPropertyReturned;
  }
  const CallJudgement::Verdict firstAnswered = stepVerdict(first, firstWatch, results);
  secondary(results, "OE0096", firstAnswered);
  secondary(results, "OE0747", firstAnswered);
  if (first != 0) {
    LogErrorMessage(first, results);
    results << CLogMsg::WRN
            << "PRODUCER_LOG_LEVEL not supported, unable to perform configure test.\n";
    return Codes::kNoProducerLogLevel;
  }
  Levels saved;
  if (!extractProducerLogLevels(answer, saved)) {
    secondary(results, "OE0747", Codes::kExtractionFailed, firstWatch);
    notLevelSequence(results);
    return Codes::kExtractionFailed;
  }
  // Levels that are no log levels could not be put back as they were.
  if (!wellFormedLevels(saved, results)) {
    secondary(results, "OE0747", Codes::kExtractionFailed, firstWatch);
    return Codes::kExtractionFailed;
  }
  secondary(results, "OE0747", 0, firstWatch);

  results << CLogMsg::INF << "Calling configure for PRODUCER_LOG_LEVEL to modify settings.\n";
  Levels fresh;
  announceNewLevels(results, saved, fresh, true);

  // Once the saved levels are known they go back, whatever happens here.
  bool failedOE0091 = false;
  const uint32_t result = [&]() -> uint32_t {
    const CommunicationWatch configureWatch;
    const uint32_t configured = configure(producerLogLevelProperty(fresh), results);
    secondary(results, "OE0747", stepVerdict(configured, configureWatch, results));
    if (configured != 0) return configured;
    results << CLogMsg::INF << "Querying to check if PRODUCER_LOG_LEVEL was correctly set.\n";
    CF::Properties check = producerLogLevelRequest();
    const CommunicationWatch queryWatch;
    const uint32_t queried = query(check, results);
    if (queried == 0 && !answersLevelsAlone(check, results)) {
      secondary(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(queryWatch));
      return Codes::kWrongPropertyReturned;
    }
    const CallJudgement::Verdict queryAnswered = stepVerdict(queried, queryWatch, results);
    secondary(results, "OE0096", queryAnswered);
    secondary(results, "OE0747", queryAnswered);
    if (queried != 0) return queried;
    Levels received;
    if (!extractProducerLogLevels(check, received)) {
      secondary(results, "OE0747", Codes::kExtractionFailed, queryWatch);
      notLevelSequence(results);
      return Codes::kExtractionFailed;
    }
    secondary(results, "OE0747", 0, queryWatch);
    writeLevels(results, "PRODUCER_LOG_LEVEL ", fresh, " is now active.\n");
    const uint32_t compared = compareLogLevels(received, fresh);
    if (compared != 0)
      results << CLogMsg::ERR << "Configure did not use the values from configProperties\n";
    // The configure and the query that shows what it did.
    primary(results, "OE0091", compared, configureWatch);
    failedOE0091 = compared != 0;
    return compared;
  }();

  results << CLogMsg::DBG << "Cleaning up and restoring old " << kProducerLogLevelId
          << " values.\n";
  // A restore that worked does not pass OE0091 once the comparison failed it.
  const uint32_t restored = putLevelsBack(*this, saved, failedOE0091, results);
  // Levels left changed on the radio are a failure of their own.
  return result != 0 ? result : restored;
}


uint32_t PropertySetInterface::verifyConfigurePartialConfiguration(CResultsString& results,
                                                                   bool judgeList) {
  results << CLogMsg::INF
          << "Calling query for PRODUCER_LOG_LEVEL to store the original settings.\n";
  CORBA::Any longZero;
  longZero <<= CORBA::Long(0);
  CF::Properties answer = logLevelProperty(longZero);
  const CommunicationWatch firstWatch;
  const uint32_t first = query(answer, results);
  if (first == 0 && !answersLevelsAlone(answer, results)) {
    secondary(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(firstWatch));
    return Codes::kWrongPropertyReturned;
  }
  secondary(results, "OE0096", stepVerdict(first, firstWatch, results));
  if (first == Codes::kUnknownProperties) return Codes::kNoProducerLogLevel;
  if (first != 0) return first;
  Levels saved;
  if (!extractProducerLogLevels(answer, saved)) {
    secondary(results, "OE0097", Codes::kExtractionFailed, firstWatch);
    notLevelSequence(results);
    return Codes::kExtractionFailed;
  }
  secondary(results, "OE0097", 0, firstWatch);
  Levels fresh;
  // Levels other than those active: a configure that took nothing cannot look carried out.
  announceNewLevels(results, saved, fresh, true);

  results << CLogMsg::INF
          << "Calling configure with an ID the component does not know, a valid "
             "PRODUCER_LOG_LEVEL, and a PRODUCER_LOG_LEVEL with an incorrect data type.\n"
          << "Expecting a PartialConfiguration exception.\n";
  CF::Properties mixed;
  mixed.length(3);
  mixed[0].id = kInvalidPropertyId;
  mixed[0].value <<= CORBA::Long(0);
  mixed[1].id = kProducerLogLevelId;
  mixed[1].value <<= fresh;
  mixed[2].id = kProducerLogLevelId;
  mixed[2].value <<= CORBA::Long(100);
  CF::Properties invalid;
  const CommunicationWatch watch;
  const uint32_t configured = configure(mixed, invalid, results);
  if (configured != Codes::kPartialConfiguration) {
    const uint32_t judged =
        judgeRefusal(configured, watch, Codes::kPartialConfiguration,
                     Codes::kPartialConfigureAccepted, Codes::kPartialConfigureWrongException,
                     "OE0093", results);
    // Whatever the component took of the list goes back.
    if (CallJudgement::answered(configured, watch)) putLevelsBack(*this, saved, true, results);
    return judged;
  }
  results << CLogMsg::INF << "Received the PartialConfiguration exception as expected.\n";
  // The list is the exception's content: a wrong one fails OE0093 whatever the levels show. The
  // unknown id and the levels of another type are refused; the valid levels are not.
  CF::Properties refused;
  refused.length(2);
  refused[0] = mixed[0];
  refused[1] = mixed[2];
  const bool listWrong =
      judgeList &&
      !RefusedProperties::namedAsSent(invalid, refused, "PartialConfiguration", results);
  if (listWrong) primary(results, "OE0093", Codes::kInvalidPropertiesWrong, watch);
  if (!judgeList) warnUnlessNamed(invalid, results);

  results << CLogMsg::INF << "Querying to check if PRODUCER_LOG_LEVEL was correctly set.\n";
  CF::Properties check = logLevelProperty(CORBA::Any());
  // A check that could not be made gives no verdict, and its code rather than a pass.
  const CommunicationWatch queryWatch;
  uint32_t queried = query(check, results);
  if (queried == 0 && !answersLevelsAlone(check, results)) {
    secondary(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(queryWatch));
    queried = Codes::kWrongPropertyReturned;
  } else {
    secondary(results, "OE0096", stepVerdict(queried, queryWatch, results));
  }
  if (queried == 0) {
    Levels received;
    if (!extractProducerLogLevels(check, received)) {
      secondary(results, "OE0097", Codes::kExtractionFailed, queryWatch);
      notLevelSequence(results);
      return Codes::kExtractionFailed;
    }
    secondary(results, "OE0097", 0, queryWatch);
    writeLevels(results, "PRODUCER_LOG_LEVEL ", fresh, " is now active.\n");
    const uint32_t compared = compareLogLevels(received, fresh);
    // The configure that was partly refused, and the query that shows what it took.
    if (!listWrong) primary(results, "OE0093", compared, watch);
    if (compared != 0) return compared;
  }
  results << CLogMsg::DBG << "Cleaning up and restoring old " << kProducerLogLevelId
          << " values.\n";
  const uint32_t restored = putLevelsBack(*this, saved, false, results);
  if (listWrong) return Codes::kInvalidPropertiesWrong;
  return queried != 0 ? queried : restored;
}

uint32_t PropertySetInterface::queryProducerLogLevels(Levels& levels, CResultsString& results) {
  CF::Properties answer = producerLogLevelRequest();
  const CommunicationWatch queryWatch;
  if (const uint32_t queried = query(answer, results)) return queried;
  if (!extractProducerLogLevels(answer, levels)) {
    notLevelSequence(results);
    return Codes::kExtractionFailed;
  }
  if (knownLevels_.known && !sameLevels(levels, knownLevels_.levels)) {
    const bool configured = knownLevels_.configured;
    judgeOtherLevels(levels, queryWatch, results);
    return configured ? Codes::kLogLevelsNotSet : Codes::kLogLevelsAnsweredOtherwise;
  }
  if (!knownLevels_.known) knownLevels_ = KnownLevels{true, false, levels, queryWatch.calls()};
  return 0;
}

uint32_t PropertySetInterface::addProducerLogLevel(CORBA::UShort level, CResultsString& results) {
  return setProducerLogLevel(level, 0, results);
}

uint32_t PropertySetInterface::removeProducerLogLevel(CORBA::UShort level,
                                                      CResultsString& results) {
  return setProducerLogLevel(level, 1, results);
}

uint32_t PropertySetInterface::setProducerLogLevel(CORBA::UShort level, int mode,
                                                   CResultsString& results) {
  results << CLogMsg::INF << "Calling query to find PRODUCER_LOG_LEVEL.\n";
  CF::Properties answer = producerLogLevelRequest();
  // A call left unanswered shows nothing of the component's query or configure.
  const CommunicationWatch queryWatch;
  const uint32_t queried = query(answer, results);
  const CallJudgement::Verdict queryAnswered = stepVerdict(queried, queryWatch, results);
  if (queried == 0 && !answersLevelsAlone(answer, results)) {
    secondary(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(queryWatch));
    return Codes::kWrongPropertyReturned;
  }
  Levels levels;
  if (queried != 0 || !extractProducerLogLevels(answer, levels)) {
    secondary(results, "OE0096", queryAnswered);
    return queried != 0 ? queried : Codes::kExtractionFailed;
  }
  const bool answeredOthers = knownLevels_.known && !sameLevels(levels, knownLevels_.levels);
  if (answeredOthers) {
    judgeOtherLevels(levels, queryWatch, results);
    // With nothing configured yet, the component holds what it held: left so, it loses nothing.
    if (!knownLevels_.configured) return Codes::kLogLevelsAnsweredOtherwise;
    levels = knownLevels_.levels;
  } else {
    secondary(results, "OE0096", queryAnswered);
  }

  bool found = false;
  for (CORBA::ULong i = 0; i < levels.length() && !found; ++i) {
    results << CLogMsg::DBG << "Query PRODUCER_LOG_LEVEL " << levels[i] << " are active.\n";
    if (levels[i] != level) continue;
    found = true;
    if (mode == 1) {
      for (CORBA::ULong j = i; j + 1 < levels.length(); ++j) levels[j] = levels[j + 1];
      levels.length(levels.length() - 1);
    }
  }
  if (mode == 0 && !found) {
    levels.length(levels.length() + 1);
    levels[levels.length() - 1] = level;
  } else if (!(mode == 1 && found) && !answeredOthers) {
    // Already as wanted: what the query answered is what the next switch must find.
    knownLevels_ = KnownLevels{true, false, levels, queryWatch.calls()};
    return 0;
  }
  writeLevels(results, "Configure PRODUCER_LOG_LEVEL ", levels, " are active.\n");
  const CommunicationWatch configureWatch;
  const uint32_t configured = configure(producerLogLevelProperty(levels), results);
  const CallJudgement::Verdict configureAnswered = stepVerdict(configured, configureWatch, results);
  // Once failed on the answer, OE0091 is not passed by the configure that follows it.
  if (configured != 0 || !answeredOthers) secondary(results, "OE0091", configureAnswered);
  if (configured != 0) return configured;
  knownLevels_ = KnownLevels{true, true, levels, configureWatch.calls()};
  return answeredOthers ? Codes::kLogLevelsNotSet : 0;
}

// After the station's own configure the levels are the station's to know, and two queries with
// nothing configured between them answer the same levels: another answer is a configure that did
// not take them or a query that does not show them, which nothing here tells apart. The configure
// is charged, as the configure test charges a query after its configure that answers otherwise;
// with no configure, the two queries are.
void PropertySetInterface::judgeOtherLevels(const CosLwLog::LogLevelSequence& answered,
                                            const CommunicationWatch& queryWatch,
                                            CResultsString& results) {
  const bool configured = knownLevels_.configured;
  results << CLogMsg::ERR << "PRODUCER_LOG_LEVEL was "
          << (configured ? "configured to (" : "answered as (") << levelsText(knownLevels_.levels)
          << (configured ? ")" : ") by a query, with nothing configured since,")
          << " and the query after it answered (" << levelsText(answered) << ").\n";
  secondary(results, configured ? "OE0091" : "OE0096",
            CallJudgement::Verdict::Failed.restsOn(knownLevels_.shownBy).restsOn(queryWatch));
}
