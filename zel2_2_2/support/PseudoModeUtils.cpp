/*
 * Drives a component's operation mode through its properties and judges what comes back.
 * configureOperationMode trusts the configure's return alone, while configureOperationModeShown
 * also queries the property and compares; both send through sendMode and turn a refusal into one
 * code in modeNotConfigured. The verify methods compare an exception's error number and message
 * with the expected ones. analyzeCounters takes counter properties read before and after a call
 * and tells from their steps whether the call, its exception or neither got through.
 */
#include "support/PseudoModeUtils.h"

#include "Core.h"
#include "CResultsString.h"
#include "wrappers/PseudoModeStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/PosixErrorUtils.h"

namespace {

using Codes = PseudoModeStatusTable;

// Indexed by the numeric value of the mode, so the names must stay in the order of the
// enumeration: 0 gives PSEUDO_NORMAL_MODE, 3 gives PSEUDO_UNKNOWN_PROPERTIES. An entry added or
// dropped in the middle would misname every mode after it.
constexpr const char* kModeNames[] = {
    "PSEUDO_NORMAL_MODE",          "PSEUDO_INITIALIZE_ERROR",
    "PSEUDO_UNKNOWN_TEST",         "PSEUDO_UNKNOWN_PROPERTIES",
    "PSEUDO_START_ERROR",          "PSEUDO_STOP_ERROR",
    "PSEUDO_UNKNOWN_PORT",         "PSEUDO_RELEASE_ERROR",
    "PSEUDO_SHUTDOWN_MODE",        "PSEUDO_SHUTDOWN_TEST_MODE",
    "PSEUDO_CREATERESOURCE_ERROR", "PSEUDO_RELEASERESOURCE_ERROR",
    "PSEUDO_SHUTDOWN_FAILURE",     "PSEUDO_INVALID_PORT",
    "PSEUDO_OCCUPIED_PORT",        "PSEUDO_INVALID_STATE",
    "PSEUDO_INVALID_CAPACITY",     "PSEUDO_INVALID_FILENAME",
    "PSEUDO_INVALID_LOADKIND",     "PSEUDO_LOAD_FAIL",
    "PSEUDO_INVALID_FUNCTION",     "PSEUDO_INVALID_PROCESS",
    "PSEUDO_INVALID_PARAMETERS",   "PSEUDO_INVALID_OPTIONS",
    "PSEUDO_EXECUTE_FAIL",         "PSEUDO_INVALID_OBJECT",
};

// A requirement the IDL states but the SCA does not number (its id does not begin "SCA") is
// still failed, with a line saying why.
void writeVerdict(unsigned long verdict, const std::string& requirement, CResultsString& results) {
  // Compares the first three characters only: "SCA91D1" takes the plain error, while "OE0096" has
  // its verdict logged as a warning with kMissedIdlRequirement as the error.
  if (requirement.compare(0, 3, "SCA") != 0) {
    LogWarningMessage(verdict, results);
    LogErrorMessage(Codes::kMissedIdlRequirement, results);
  } else {
    LogErrorMessage(verdict, results);
  }
}

void report(CResultsString& results, const std::string& requirement, CLogMsg::EReqType type,
            bool passed, const VerdictBasis& basis) {
  CallJudgement::report(results, requirement.c_str(),
                        CallJudgement::verdictOf(passed).restsOn(basis), type);
}

}  // namespace

PseudoModeUtils::PseudoModeUtils(const PropertySetInterface& component)
    : PropertySetInterface(component) {
  Codes::family.registerRows();
}

// name is filled in either case, so callers may log it without looking at the return. The 26 names
// cover 0 to 25; 26 or more is no mode, and a negative value becomes a huge one in the conversion
// and is refused by the same test.
uint32_t PseudoModeUtils::getModeName(const Mode& mode, std::string& name) {
  const auto value = static_cast<unsigned long>(mode);
  if (value >= sizeof(kModeNames) / sizeof(kModeNames[0])) {
    name = "Not a mode";
    return Codes::kInvalidMode;
  }
  name = kModeNames[value];
  return 0;
}

// An unknown mode is warned about but still sent, so a caller can see how the component takes a
// value outside the enumeration. name comes back for the caller's own messages.
uint32_t PseudoModeUtils::sendMode(const std::string& propertyId, Mode mode, std::string& name,
                                   CResultsString& results) {
  if (getModeName(mode, name) != 0)
    results << CLogMsg::WRN << "Configure the Kivo component's " << propertyId
            << " to an unknown operationMode\n";
  else
    results << CLogMsg::INF << "Configure the Kivo component's " << propertyId << " to " << name
            << ".\n";
  CF::Properties properties;
  properties.length(1);
  properties[0].id = propertyId.c_str();
  properties[0].value <<= mode;
  return configure(properties, results);
}

// The status is logged here and then replaced, so callers of either configure method see
// kConfigureFailed whatever the cause was.
uint32_t PseudoModeUtils::modeNotConfigured(uint32_t status, const std::string& propertyId,
                                            const std::string& name, CResultsString& results) {
  LogErrorMessage(status, results);
  results << CLogMsg::ERR << "Failed to configure the Kivo component " << propertyId << " to "
          << name << " .\n";
  return Codes::kConfigureFailed;
}

// Success means only that configure() returned without an error; the property is not read back.
uint32_t PseudoModeUtils::configureOperationMode(const std::string& propertyId, Mode mode,
                                                 CResultsString& results) {
  std::string name;
  const CommunicationWatch watch;
  const uint32_t status = sendMode(propertyId, mode, name, results);
  CallJudgement::report(results, "SCA91D1", CallJudgement::returnVerdict(status, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return status == 0 ? 0 : modeNotConfigured(status, propertyId, name, results);
}

// Asks for the one property by id with its value left empty, and query() fills the value in. Held
// and Other mean a mode was read; NoMode means the component answered with something that is not a
// mode or refused; Unanswered means the query got no answer to judge.
PseudoModeUtils::ModeShown PseudoModeUtils::readBackMode(const std::string& propertyId, Mode mode,
                                                          CResultsString& results) {
  std::string name;
  getModeName(mode, name);
  results << CLogMsg::INF << "query() the " << propertyId << " configured.\n";
  CF::Properties asked;
  asked.length(1);
  asked[0].id = propertyId.c_str();
  const CommunicationWatch watch;
  if (const uint32_t code = query(asked, results)) {
    // Returned without an error line, as silence says nothing about the property; the caller fails
    // OE0096 for NoMode only.
    if (!CallJudgement::answered(code, watch)) return ModeShown::Unanswered;
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "The query() of the " << propertyId << " was refused.\n";
    return ModeShown::NoMode;
  }
  if (asked.length() != 1) {
    results << CLogMsg::ERR << "The query() of the " << propertyId << " answered "
            << asked.length() << " properties in place of the one asked for.\n";
    return ModeShown::NoMode;
  }
  // An answer under another id falls through to NoMode, like a value of neither type.
  if (propertyId == asked[0].id.in()) {
    // A profile may type the mode ulong; configure takes it as the enumeration.
    Mode held = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
    CORBA::ULong number = 0;
    bool read = true;
    // The ulong is tried first and the enumeration only if that does not extract. The cast takes
    // any number, so an answer of 40 is read as a mode that differs from the one sent, and is
    // reported as "Not a mode".
    if (asked[0].value >>= number)
      held = static_cast<Mode>(number);
    else
      read = asked[0].value >>= held;
    if (read && held == mode) return ModeShown::Held;
    if (read) {
      std::string heldName;
      getModeName(held, heldName);
      results << CLogMsg::ERR << "The configure() of the " << propertyId << " to " << name
              << " returned, but its query() answers " << heldName << ".\n";
      return ModeShown::Other;
    }
  }
  results << CLogMsg::ERR << "The query() of the " << propertyId
          << " answered no operation mode.\n";
  return ModeShown::NoMode;
}

// Returns 0 only when the mode read back equals the one sent. SCA91D1 is reported once on each
// path, and which evidence it rests on depends on how far the exchange got.
uint32_t PseudoModeUtils::configureOperationModeShown(const std::string& propertyId, Mode mode,
                                                      CResultsString& results) {
  std::string name;
  const CommunicationWatch watch;
  const uint32_t status = sendMode(propertyId, mode, name, results);
  if (status != 0) {
    CallJudgement::report(results, "SCA91D1", CallJudgement::returnVerdict(status, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return modeNotConfigured(status, propertyId, name, results);
  }
  // Taken before the read-back, so that it holds the configure's calls without the query's. Moved
  // below readBackMode, it would mix the two.
  const VerdictBasis configured = watch.calls();
  const CommunicationWatch readWatch;
  const ModeShown shown = readBackMode(propertyId, mode, results);
  // A mode was read, so the verdict needs both exchanges: watch was started before the configure
  // and is still running across the query.
  if (shown == ModeShown::Held || shown == ModeShown::Other) {
    CallJudgement::report(results, "SCA91D1",
                          CallJudgement::verdictOf(shown == ModeShown::Held).restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return shown == ModeShown::Held ? 0 : Codes::kConfigureFailed;
  }
  // The read's own failure: the configure's return is all there is to judge of it.
  CallJudgement::report(results, "SCA91D1", CallJudgement::Verdict::Passed.restsOn(configured),
                        CLogMsg::SECONDARY_REQUIREMENT);
  // The failed read counts against the query's requirement, with readWatch as its basis, and not
  // against the configure.
  if (shown == ModeShown::NoMode)
    CallJudgement::report(results, "OE0096", CallJudgement::Verdict::Failed.restsOn(readWatch),
                          CLogMsg::SECONDARY_REQUIREMENT);
  // SCA91D1 has passed at this point, yet the caller gets kConfigureFailed, because later steps
  // must not count on a mode nobody has seen.
  results << CLogMsg::WRN << "The " << propertyId << " could not be read back (query): the mode "
          << name << " is not known to be taken.\n";
  return Codes::kConfigureFailed;
}

// Both numbers must have a name before they are compared: two equal numbers that cannot be named
// return the lookup's status, not 0.
uint32_t PseudoModeUtils::verifyErrorNumber(const CF::ErrorNumberType& received,
                                            const CF::ErrorNumberType& expected,
                                            CResultsString& results) {
  Codes::family.registerRows();
  const PosixErrorUtils posix;
  results << CLogMsg::INF << "Verify the returned errorNumber is correct.\n";
  std::string receivedName;
  std::string expectedName;
  uint32_t status = posix.getErrorName(received, receivedName);
  // Skipped when the received number has no name, so the status returned is that of the first
  // lookup that failed.
  if (status == 0) status = posix.getErrorName(expected, expectedName);
  if (status != 0) {
    LogErrorMessage(status, results);
    return status;
  }
  if (received == expected) return 0;
  LogErrorMessage(Codes::kWrongErrorNumber, results);
  results << CLogMsg::DBG << "Expected errorNumber: " << expectedName << "\n"
          << CLogMsg::DBG << "Received errorNumber: " << receivedName << "\n";
  return Codes::kWrongErrorNumber;
}

// The texts must be equal to the character: a difference in case or a trailing space is a
// mismatch.
uint32_t PseudoModeUtils::verifyMessage(const std::string& received, const std::string& expected,
                                        CResultsString& results) {
  results << CLogMsg::INF << "Verify the returned message is correct.\n";
  if (received == expected) return 0;
  LogErrorMessage(Codes::kWrongMessage, results);
  results << CLogMsg::DBG << "Expected message: " << expected << "\n"
          << "Received message: " << received << "\n";
  return Codes::kWrongMessage;
}

// incremented is set only on a return of 0; on the error returns it keeps the value the caller
// gave it.
uint32_t PseudoModeUtils::compareCounter(const CF::Properties& initial, const CF::Properties& final,
                                         const std::string& counterId, bool& incremented,
                                         CResultsString& results) {
  results << CLogMsg::DBG << "Compare " << counterId << " Counters.\n";
  bool extractionFailed = false;
  // The first value of the counter that extracts; a matching element that does not extract is
  // remembered and logged, and the walk goes on.
  const auto counterIn = [&](const CF::Properties& list, CORBA::ULong& value) {
    // With elements "calls" (a string), then "calls" (ulong 4), the first sets extractionFailed
    // and the second yields 4. If no element extracts, the counter is treated as missing.
    for (CORBA::ULong i = 0; i < list.length(); ++i) {
      if (counterId != list[i].id.in()) continue;
      if (list[i].value >>= value) return true;
      extractionFailed = true;
      LogErrorMessage(Codes::kExtractionFailed, results);
    }
    results << CLogMsg::ERR << "Counter " << counterId << " was not returned from CF.\n";
    return false;
  };
  CORBA::ULong before = 0;
  if (!counterIn(initial, before)) return Codes::kCounterMissing;
  results << CLogMsg::DBG << "Initial " << counterId << " = " << before << ".\n";
  // A value was found, but an earlier element of the same id did not extract, so the list is not
  // relied on. The flag is shared by both lists, and this return keeps a failure in the first from
  // being charged to the second.
  if (extractionFailed) return Codes::kExtractionFailed;
  CORBA::ULong after = 0;
  if (!counterIn(final, after)) return Codes::kCounterMissing;
  results << CLogMsg::DBG << "Final " << counterId << " = " << after << ".\n";
  if (extractionFailed) return Codes::kExtractionFailed;
  // Exactly one step counts: 4 to 5 is an increment, while 4 to 4 and 4 to 6 are not.
  incremented = after == before + 1;
  return 0;
}

// The return tells whether the counters could be compared; what they show is in verdict, which is
// set only when the return is 0. So 0 does not mean the call went well: each of the four outcomes
// below sets an error code as the verdict.
uint32_t PseudoModeUtils::analyzeCounters(
    const CF::Properties& initial, const CF::Properties& final, const std::string& callCounterId,
    const std::string& exceptionCounterId, const std::string& callRequirement,
    const std::string& exceptionRequirement, unsigned long& verdict, CResultsString& results,
    const VerdictBasis& call, const VerdictBasis& countersRead) {
  // Something counted at the component but not seen by the caller takes both exchanges to show, so
  // failures rest on the call and the counter reads together. A call seen to arrive rests on the
  // counter reads alone.
  VerdictBasis lost = call;
  lost.add(countersRead);
  bool called = false;
  bool raised = false;
  if (const uint32_t status = compareCounter(initial, final, callCounterId, called, results))
    return status;
  if (const uint32_t status = compareCounter(initial, final, exceptionCounterId, raised, results))
    return status;
  results << CLogMsg::DBG << "Analyzing Counters.\n";
  // Calls 3 to 4 and exceptions 1 to 2: the component was reached and raised, so the call
  // requirement passes and the exception's fails for not arriving.
  if (called && raised) {
    verdict = Codes::kExceptionLost;
    results << CLogMsg::DBG << "Both " << callCounterId << " and " << exceptionCounterId
            << " incremented.\n";
    writeVerdict(verdict, exceptionRequirement, results);
    report(results, callRequirement, CLogMsg::SECONDARY_REQUIREMENT, true, countersRead);
    report(results, exceptionRequirement, CLogMsg::PRIMARY_REQUIREMENT, false, lost);
  } else if (called) {
    // The call arrived but no exception was counted, so the exception's requirement is left
    // without a verdict.
    verdict = Codes::kInternalError;
    results << CLogMsg::DBG << "The " << callCounterId << " was incremented but the "
            << exceptionCounterId << " was not.\n";
    LogErrorMessage(Codes::kInternalError, results);
    report(results, callRequirement, CLogMsg::SECONDARY_REQUIREMENT, true, countersRead);
  } else if (raised) {
    // An exception counted without a call contradicts itself, so neither requirement is reported.
    verdict = Codes::kInternalError;
    results << CLogMsg::DBG << "The " << exceptionCounterId << " was incremented but the "
            << callCounterId << " was not.\n";
    LogErrorMessage(Codes::kInternalError, results);
  } else {
    // Neither counter moved by one: the call is taken as never having arrived, and nothing is said
    // of the exception's requirement.
    verdict = Codes::kCallLost;
    results << CLogMsg::DBG << "Neither " << callCounterId << " nor " << exceptionCounterId
            << " were incremented.\n";
    writeVerdict(verdict, callRequirement, results);
    report(results, callRequirement, CLogMsg::SECONDARY_REQUIREMENT, false, lost);
  }
  return 0;
}
