/*
 * Runs one numbered test on the pseudo device and turns its answer into requirement verdicts and a
 * return code. runPseudoDeviceTest drives the sequence: findPseudoDevice fills the pseudoDevice
 * member, runTest is called on it, and validateTestResults reduces the returned properties to a
 * code. SCA81D1 judges whether runTest gave a usable answer, while the requirements of the derived
 * test are judged only when the device's value could be read.
 */
#include "eventservice/EventServiceBase.h"

#include <string>

#include "Core.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "PiloCommon.h"
#include "wrappers/PseudoModeStatusTable.h"
#include "PsuedoOperationMode.hh"
#include "wrappers/EventServiceStatusTable.h"

namespace {

using Codes = EventServiceStatusTable;

const char* const kPseudoDevice = "DCE:12345678-0100-1000-8000-00A0C9E780D8";
const char* const kReturnValue = "PD_RUNTEST_RETURN_VALUE";

// Compares each id with the ones before it and stops at the first match: ids A, B, A end at i = 2,
// j = 0, and the line names positions 0 and 2. An empty or single-entry list gives false. The
// std::string makes == compare characters, not pointers.
bool namesOneValueTwice(const CF::Properties& testValues, CResultsString& results) {
  for (CORBA::ULong i = 0; i < testValues.length(); ++i)
    for (CORBA::ULong j = 0; j < i; ++j)
      if (std::string(testValues[i].id.in()) == testValues[j].id.in()) {
        results << CLogMsg::ERR << "The runTest() test results name the test value "
                << testValues[i].id.in() << " at zero-based positions " << j << " and " << i
                << ".\n";
        return true;
      }
  return false;
}

}  // namespace

EventServiceBase::EventServiceBase() { EventServiceStatusTable::family.registerRows(); }

EventServiceBase::~EventServiceBase() = default;

uint32_t EventServiceBase::findPseudoDevice(CResultsString& results) {
  results << CLogMsg::INF << "Find the PseudoDevice with an id of " << kPseudoDevice << ".\n";
  if (const uint32_t code =
          PiloCommon::instance()->findDeviceInDomain(kPseudoDevice, pseudoDevice, results)) {
    LogErrorMessage(code, results);
    return code;
  }
  // Built only once the search has succeeded, because it works on the pseudoDevice that the search
  // filled. A repeated call replaces the earlier helper.
  pseudoModeUtils =
      std::make_unique<PseudoModeUtils>(static_cast<PropertySetInterface&>(pseudoDevice));
  // The code of the mode change becomes the code of the whole step, so runTest is not called when
  // the mode could not be set.
  return pseudoModeUtils->configureOperationMode("PD_OPERATION_MODE",
                                                 PsuedoOperationMode::PSEUDO_NORMAL_MODE, results);
}

uint32_t EventServiceBase::validateTestResults(const CF::Properties& testValues,
                                               unsigned long& returnValue,
                                               const VerdictBasis& runTest,
                                               CResultsString& results) {
  results << CLogMsg::INF << "Validating test results\n";
  PiloCommon::instance()->printProperties(testValues, results);
  // One test value under two entries is no answer the station can take either entry of.
  if (namesOneValueTwice(testValues, results)) {
    CallJudgement::report(results, "SCA81D1", CallJudgement::Verdict::Failed.restsOn(runTest),
                          CLogMsg::SECONDARY_REQUIREMENT);
    // Any repeated id ends here, even if PD_RUNTEST_RETURN_VALUE itself appears once. returnValue
    // is left as the caller set it.
    return Codes::kRunTestValueRepeated;
  }
  for (CORBA::ULong i = 0; i < testValues.length(); ++i) {
    if (std::string(testValues[i].id.in()) != kReturnValue) continue;
    // The requirement passes once the value is present, before its content is read: a returned 3
    // gets Passed here and still ends in kPseudoDeviceTestFailed.
    CallJudgement::report(results, "SCA81D1", CallJudgement::Verdict::Passed.restsOn(runTest),
                          CLogMsg::SECONDARY_REQUIREMENT);
    CORBA::ULong value = 0;
    // Extraction depends on the type held, not just the number: a signed long 0 fails here and
    // leaves returnValue unwritten.
    if (!(testValues[i].value >>= value)) return PseudoModeStatusTable::kExtractionFailed;
    returnValue = value;
    if (value == 0) {
      results << CLogMsg::INF << "TestValue id " << kReturnValue << " has the expected value.\n";
      return 0;
    }
    results << CLogMsg::INF << "TestValue id " << kReturnValue
            << " does not have the expected value.\n";
    results << CLogMsg::DBG << "TestValue returned = " << static_cast<unsigned long>(value) << "\n"
            << "TestValue expected = "
            << "0"
            << "\n";
    return Codes::kPseudoDeviceTestFailed;
  }
  // Reached when no id matched, which includes an empty list.
  results << CLogMsg::ERR << kReturnValue << " not returned in test results.\n"
          << "The CF failed to return the test results to Kivo.\n";
  CallJudgement::report(results, "SCA81D1", CallJudgement::Verdict::Failed.restsOn(runTest),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return Codes::kRunTestValueMissing;
}

uint32_t EventServiceBase::validateTestResults(const CF::Properties& testValues,
                                               const VerdictBasis& runTest,
                                               CResultsString& results) {
  unsigned long ignored = 0;
  return validateTestResults(testValues, ignored, runTest, results);
}

uint32_t EventServiceBase::runPseudoDeviceTest(char* params, const PseudoDeviceTest& test,
                                               CResultsString& results) {
  // Checked before anything is asked of the radio, so surplus parameters produce no verdict.
  if (!checkParameterEnd(params)) {
    results << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  if (const uint32_t code = findPseudoDevice(results)) return code;
  results << CLogMsg::INF << test.callLine;
  CF::Properties testValues;
  // What the device saw inside the radio comes back as the answer of this call.
  const CommunicationWatch watch;
  if (const uint32_t code = pseudoDevice.runTest(test.number, testValues, results)) {
    // The call only carries the device's findings back: refused, it fails its own requirement and
    // the event service's checks are left unmade.
    CallJudgement::failRefusedStep(results, "SCA81D1", code, watch);
    LogErrorMessage(code, results);
    results << CLogMsg::INF << "runTest() operation failed.\n"
            << "See the PseudoDevice log for more information.\n";
    return code;
  }
  results << CLogMsg::INF << "runTest() operation returned SUCCESS.\n";
  // Taken before validation so that SCA81D1 and the test's own requirements rest on the same
  // calls.
  const VerdictBasis runTest = watch.calls();
  const uint32_t outcome = validateTestResults(testValues, runTest, results);
  // A repeated, missing or unreadable value says nothing about the event service, so it returns
  // before the requirements are judged. kPseudoDeviceTestFailed is a real finding and goes on to
  // fail them.
  if (outcome != 0 && outcome != Codes::kPseudoDeviceTestFailed) return outcome;
  if (outcome != 0) test.failureOutput(results);
  for (const char* requirement : test.requirements)
    CallJudgement::report(results, requirement,
                          CallJudgement::verdictOf(outcome == 0).restsOn(runTest));
  // The general failure code is replaced by the test's own, so the caller can tell which channel
  // behaviour broke.
  return outcome == 0 ? 0 : test.failureCode;
}

void EventServiceBase::writeCosEventCommBroken(CResultsString& results) {
  results << CLogMsg::ERR
          << "The CORBA Event Service Push interfaces (PushConsumer and PushSupplier) of the "
             "CosEventComm CORBA\n"
          << "module do not act as described in OMG Document formal/01-03-01: Event Service, "
             "v1.1.\n";
}
