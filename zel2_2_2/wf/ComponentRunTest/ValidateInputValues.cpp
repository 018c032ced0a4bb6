// Each compliant component of the waveform refuses, with UnknownProperties, the inputs of its PRF
// tests given three ways wrong: with a property more, with one of them left out, and with one of
// them outside its range; the exception names that property, once, and no input given right.
#include <algorithm>
#include <map>
#include <optional>

#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wf/ComponentRunTest/ComponentRunTestBase.h"
#include "wrappers/ComponentRunTestStatusTable.h"
#include "wrappers/PropertySetInterface.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ComponentRunTestStatusTable;
using TestableCodes = TestableObjectStatusTable;

// The outcome of one sub-test for one component.
enum Outcome { kNoData = 0, kPassed = 1, kFailed = 2, kUnanswered = 3 };

// The components each outcome of one sub-test gathered.
struct SubTestIds {
  std::vector<std::string> failed, skipped, noData, passed;

  void clear() { *this = SubTestIds(); }
  void add(Outcome outcome, const std::string& id) {
    if (outcome == kFailed) failed.push_back(id);
    if (outcome == kPassed) passed.push_back(id);
    if (outcome == kNoData) noData.push_back(id);
    // The radio left a call unanswered: the component is as good as not tested.
    if (outcome == kUnanswered) skipped.push_back(id);
  }
};

// One verdict per requirement and run, the worst one given: FAILED over UNTESTED over PASSED.
class Verdicts {
 public:
  void give(const char* requirement, CLogMsg::EReqStatus status) {
    auto found = verdicts_.find(requirement);
    if (found == verdicts_.end())
      verdicts_[requirement] = status;
    else if (rank(status) > rank(found->second))
      found->second = status;
  }
  bool open(const char* requirement) const { return !verdicts_.count(requirement); }
  // Each verdict with the calls basisOf gives for its requirement.
  template <class BasisOf>
  void report(CResultsString& results, BasisOf basisOf) const {
    for (const auto& [requirement, status] : verdicts_)
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, status, basisOf(requirement));
  }

 private:
  static int rank(CLogMsg::EReqStatus status) {
    return status == CLogMsg::FAILED ? 2 : status == CLogMsg::UNTESTED ? 1 : 0;
  }
  std::map<std::string, CLogMsg::EReqStatus> verdicts_;
};

class ValidateInputValues : public ComponentRunTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string selection;
    uint32_t status = readApplicationName(params, applicationName, results);
    if (status == 0) status = readSelection(selection, results);
    if (status == 0) {
      status = checkNoMoreParameters("Unexpected parameters in list.\n", results);
      if (status == 0) status = resolveApplication(results);
    }
    std::vector<ComponentInfo> components;
    status = findSelectedComponents(status, applicationName, selection, components, results);
    ZelUtils::printTestBanner("Start", "SCA83 & SCA86", "0.0.1", "August / September 2006",
                              results);
    const CommunicationWatch testing;
    if (status == 0)
      status = guarded(
          status, [&] { return testComponents(components, results); }, results);
    tested = CRTUtilities::judgedCalls(testing.calls());
    if (const uint32_t unmounted = unmountStationFiles(results); status == 0) status = unmounted;
    results << CLogMsg::WRN << "((((((((((((((((((((((((((((((((END TEST"
            << "))))))))))))))))))))))))))))))))\n";
    printSummary(results);
    ZelUtils::printTestBanner("End", "SCA83 & SCA86", "0.0.1", "August / September 2006", results);
    return reportRequirements(status, results);
  }

 private:
  uint32_t resolveApplication(CResultsString& results) {
    const uint32_t status = CRTUtilities::findApplication(applicationName, results);
    if (status != 0)
      results << CLogMsg::DBG << "File = " << __FILE__ << " line = " << __LINE__ << "\n";
    additive.clear();
    subtractive.clear();
    range.clear();
    additiveCalls = VerdictBasis();
    nonCompliantIds.clear();
    missingTestsIds.clear();
    attemptedIds.clear();
    return status;
  }

  uint32_t testComponents(std::vector<ComponentInfo>& components, CResultsString& results) {
    const unsigned int n = static_cast<unsigned int>(components.size());
    results << CLogMsg::INF << "Have " << n << " components to test.\n";
    uint32_t result = 0;
    unsigned int i = 0;
    for (ComponentInfo& component : components) {
      ++i;
      const std::string& id = component.componentId;
      results << CLogMsg::INF << "((((((((((((((((((((((((((((((((START TEST " << i
              << "))))))))))))))))))))))))))))))))\n";
      results << CLogMsg::DBG << "\nValidateInputValues for Element " << i << " of " << n << "\n";
      CRTUtilities::dumpComponentInfo(CLogMsg::DBG, "   ", component, results);
      if (!component.isSCACompliant(results)) {
        nonCompliantIds.push_back(id);
        skipEverySubTest(id);
        results << CLogMsg::WRN << "Component " << id << " is not SCA compliant."
                << " Skipping.\n\n";
        continue;
      }
      TestableObjectInterface testable;
      const uint32_t lookup = CRTUtilities::getTestableObject(component, testable, results);
      if (lookup != 0) {
        // An unreachable component is untested, and the first such failure is the test's status.
        if (result == 0) result = lookup;
        if (lookup == Codes::kNilReference)
          results << CLogMsg::WRN << "+++ could not find object for " << id << "\n";
        results << CLogMsg::WRN << "Testable Object is nil! Not running test.\n";
        skipEverySubTest(id);
        continue;
      }
      std::vector<TestElement> tests;
      if (CRTUtilities::loadComponentTestData(tests, component, results) != 0) {
        // Sub-tests on the tests that were read would pass the component on part of its own tests.
        if (result == 0) result = Codes::kNotTested;
        skipEverySubTest(id);
        continue;
      }
      results << CLogMsg::INF << "Testing component " << id << "\n";
      uint32_t code = 0;
      results << CLogMsg::INF << "Do Additive Test:\n";
      const CommunicationWatch additiveWatch;
      const Outcome a = additiveTest(testable, tests, code, results);
      additiveCalls.add(additiveWatch.calls());
      additive.add(a, id);
      results << CLogMsg::INF << "Do Subtractive Test:\n";
      const Outcome s = subtractiveTest(testable, tests, code, results);
      subtractive.add(s, id);
      results << CLogMsg::INF << "Do Out-of-Range Test:\n";
      const Outcome r = rangeTest(testable, tests, code, results);
      range.add(r, id);
      if (result == 0) result = code;
      if (a == kFailed || s == kFailed || r == kFailed) {
        results << CLogMsg::ERR << "Test Failure in component with id of " << id << "\n";
        CRTUtilities::dumpComponentInfo(CLogMsg::WRN, "  ", component, results);
        results << CLogMsg::DBG << __FILE__ << " @ " << __LINE__ << "\n";
      }
      if (a == kNoData && s == kNoData && r == kNoData) missingTestsIds.push_back(id);
      attemptedIds.push_back(id);
    }
    return result;
  }

  void skipEverySubTest(const std::string& id) {
    additive.skipped.push_back(id);
    subtractive.skipped.push_back(id);
    range.skipped.push_back(id);
  }

  // The inputs of one call: the ids the station made invalid on purpose (an extra id, an input
  // left out, a value out of its range), and those whose value could not be built from the PRF,
  // which a component may name or not.
  struct Request {
    CF::Properties values;
    std::vector<std::string> invalid;
    std::vector<std::string> unbuilt;

    void append(const SimpleElement& input, CResultsString& results) {
      if (input.appendToPropertySeq(values, results) != 0) unbuilt.push_back(input.id);
    }
  };

  // One call that must raise UnknownProperties naming exactly the inputs made invalid: kPassed
  // when it did; kFailed on a normal return, or, with misnamed set, on an exception naming other
  // inputs (more is reported by the caller for other exceptions); kUnanswered when the radio did
  // not answer. A failure other than these is returned as kNoData with code set.
  struct Call {
    Outcome outcome;
    uint32_t code;
    bool misnamed = false;
  };
  static Call call(TestableObjectInterface& testable, CORBA::ULong testId, const Request& request,
                   CResultsString& results) {
    const CommunicationWatch watch;
    CF::Properties values = request.values;
    CF::Properties named;
    const uint32_t code = testable.runTest(testId, values, named, results);
    if (watch.unanswered()) return {kUnanswered, code};
    if (code == 0) return {kFailed, 0};
    if (code != TestableCodes::kUnknownProperties) return {kNoData, code};
    CF::Properties judged;
    for (CORBA::ULong i = 0; i < named.length(); ++i)
      if (std::find(request.unbuilt.begin(), request.unbuilt.end(), named[i].id.in()) ==
          request.unbuilt.end()) {
        judged.length(judged.length() + 1);
        judged[judged.length() - 1] = named[i];
      }
    if (PropertySetInterface::namesRefused(judged, request.invalid, "UnknownProperties", results))
      return {kPassed, 0};
    return {kFailed, 0, true};
  }

  // What a sub-test writes on each answer: UnknownProperties as expected, UnknownTest, another
  // exception.
  struct AnswerTexts {
    const char* passed;
    const char* unknownTest;
    const char* other;
  };
  static constexpr const char* kOtherException =
      "Caught an unknown exception during test! (Not CF::TestableObject::UnknownTest!) FAIL.\n";
  static constexpr AnswerTexts kAdditiveTexts = {
      "Caught UnknownProperties exception as expected. PASS.\n",
      "Caught CF::TestableObject::UnknownTest instead of CF::UnknownProperties. This is not "
      "expected. FAIL.\n",
      kOtherException};
  static constexpr AnswerTexts kSubtractiveTexts = {
      "Caught UnknownProperties exception as expected. PASS.\n",
      "Caught CF::TestableObject::UnknownTest unexpectedly!  FAIL.\n", kOtherException};
  static constexpr AnswerTexts kRangeTexts = {
      "Caught CF::UnknownProperties as expected.\n",
      "Caught CF::TestableObject::UnknownTest unexpectedly! FAIL.\n", kOtherException};

  // One answer of a sub-test judged: a normal return fails the sub-test, which goes on; an
  // unanswered call or an exception other than UnknownProperties ends it for the component, with
  // the outcome returned.
  static std::optional<Outcome> judge(const Call& answer, const AnswerTexts& texts,
                                      Outcome& outcome, uint32_t& code, CResultsString& results) {
    switch (answer.outcome) {
      case kUnanswered:
        return unanswered(answer, code);
      case kFailed:
        outcome = kFailed;
        return std::nullopt;
      case kPassed:
        results << CLogMsg::DBG << texts.passed;
        return std::nullopt;
      default:
        results << CLogMsg::ERR
                << (answer.code == TestableCodes::kUnknownTest ? texts.unknownTest : texts.other);
        results << CLogMsg::DBG << __FILE__ << " @ " << __LINE__ << "\n";
        return kFailed;
    }
  }

  static void noDataWarning(const char* first, CResultsString& results) {
    results << CLogMsg::WRN << first << "because no test ids were found in the PRF.\n";
  }

  static Outcome additiveTest(TestableObjectInterface& testable,
                              const std::vector<TestElement>& tests, uint32_t& code,
                              CResultsString& results) {
    if (tests.empty()) {
      noDataWarning("Unable to add an id/value pair to the testValues parameter for runTest().\n",
                    results);
      return kNoData;
    }
    Outcome outcome = kPassed;
    for (const TestElement& test : tests) {
      Request request;
      for (const SimpleElement& input : test.inputValues) request.append(input, results);
      const SimpleElement added = CRTUtilities::undefinedLongInput("INVALID_CFP_ID", "no-idea");
      request.append(added, results);
      request.invalid = {added.id};
      const CORBA::ULong testId = CRTUtilities::testIdOf(test);
      results << CLogMsg::DBG << "Running additive test with testid " << testId << "\n";
      const Call answer = call(testable, testId, request, results);
      if (const auto ended = judge(answer, kAdditiveTexts, outcome, code, results)) return *ended;
    }
    return outcome;
  }

  static Outcome subtractiveTest(TestableObjectInterface& testable,
                                 const std::vector<TestElement>& tests, uint32_t& code,
                                 CResultsString& results) {
    if (tests.empty()) {
      noDataWarning(
          "Unable to remove an id/value pair from the testValues parameter for runTest().\n",
          results);
      return kNoData;
    }
    Outcome outcome = kPassed;
    bool anyInputs = false;
    for (std::size_t t = 0; t < tests.size() && outcome == kPassed; ++t) {
      const TestElement& test = tests[t];
      if (test.inputValues.empty()) {
        results << CLogMsg::INF << "No Input Elements To Remove."
                << "\n  Test id = " << test.id << "\n";
        continue;
      }
      anyInputs = true;
      const CORBA::ULong testId = CRTUtilities::testIdOf(test);
      for (std::size_t j = 0; j < test.inputValues.size(); ++j) {
        Request request;
        for (std::size_t k = 0; k < test.inputValues.size(); ++k)
          if (k != j) request.append(test.inputValues[k], results);
        request.invalid = {test.inputValues[j].id};
        results << CLogMsg::DBG << "Running test using id " << testId << " with "
                << request.values.length() << " input elements.\n";
        const Call answer = call(testable, testId, request, results);
        if (const auto ended = judge(answer, kSubtractiveTexts, outcome, code, results))
          return *ended;
      }
    }
    return anyInputs ? outcome : kNoData;
  }

  static Outcome rangeTest(TestableObjectInterface& testable, const std::vector<TestElement>& tests,
                           uint32_t& code, CResultsString& results) {
    if (tests.empty()) {
      noDataWarning(
          "Unable to modify an id/value pair in the testValues parameter for runTest().\n",
          results);
      return kNoData;
    }
    Outcome outcome = kPassed;
    bool called = false;
    for (std::size_t t = 0; t < tests.size() && outcome == kPassed; ++t) {
      const TestElement& test = tests[t];
      if (test.inputValues.empty()) {
        results << CLogMsg::DBG << "No input elements to modify. "
                << "Test Id = " << test.id << "\n";
        continue;
      }
      const CORBA::ULong testId = CRTUtilities::testIdOf(test);
      for (std::size_t j = 0; j < test.inputValues.size(); ++j) {
        const SimpleElement& modified = test.inputValues[j];
        if (modified.rangeMin.empty() && modified.rangeMax.empty()) continue;
        Request request;
        bool placed = true;
        for (std::size_t k = 0; k < test.inputValues.size(); ++k)
          if (k == j)
            placed = modified.appendOutOfRangeToPropertySeq(request.values, results) == 0;
          else
            request.append(test.inputValues[k], results);
        // A range whose bounds are the type's own limits leaves no value outside it to send.
        if (!placed) continue;
        request.invalid = {modified.id};
        called = true;
        results << CLogMsg::DBG << "Running range test with test id " << testId << "\n";
        const Call answer = call(testable, testId, request, results);
        if (answer.outcome == kFailed && !answer.misnamed)
          results << CLogMsg::WRN << "Failed to catch CF::UnknownProperties exception "
                  << "with test id " << testId << ". Range test FAILED.\n";
        if (const auto ended = judge(answer, kRangeTexts, outcome, code, results)) return *ended;
      }
    }
    if (!called) {
      results << CLogMsg::INF << "No out-of-range tests were run.\n";
      return kNoData;
    }
    return outcome;
  }

  static Outcome unanswered(const Call& answer, uint32_t& code) {
    if (code == 0) code = answer.code;
    return kUnanswered;
  }

  static void printIds(const char* heading, const std::vector<std::string>& ids,
                       CResultsString& results) {
    if (ids.empty()) return;
    results << CLogMsg::INF << heading;
    for (const std::string& id : ids) results << CLogMsg::INF << "\n    " << id;
    results << CLogMsg::INF << "\n";
  }

  static void printBlock(const char* what, const char* why, const char* heading,
                         const SubTestIds& ids, CResultsString& results) {
    results << CLogMsg::INF << what << why << heading << "\n    "
            << static_cast<unsigned int>(ids.skipped.size() + ids.noData.size()) << " skipped"
            << "\n    " << static_cast<unsigned int>(ids.failed.size()) << " failed"
            << "\n    " << static_cast<unsigned int>(ids.passed.size()) << " passed"
            << "\n";
    printIds("  Failing ComponentIds:", ids.failed, results);
  }

  void printSummary(CResultsString& results) const {
    results << CLogMsg::INF << "\nrunTest results summary"
            << "\n~~~~~~~~~~~~~~~~~~~~~~~";
    results << CLogMsg::INF << "\n  Totals:"
            << "\n    " << static_cast<unsigned int>(nonCompliantIds.size())
            << " components not SCA compliant"
            << "\n    " << static_cast<unsigned int>(attemptedIds.size())
            << " components attempted to test"
            << "\n    " << static_cast<unsigned int>(missingTestsIds.size())
            << " components missing tests"
            << "\n";
    printIds("  Non-SCA compliant Components:", nonCompliantIds, results);
    printIds("  Components Under Test:", attemptedIds, results);
    printIds("  Components Without Any Tests:", missingTestsIds, results);
    printBlock("\n  The additive test adds an element to inputValues to verify that",
               "\n  runTest throws an exception.",
               "\n  Invalid additive inputValues Results:", additive, results);
    printBlock("\n  The subtractive test removes an element from inputValues to verify that",
               "\n  runTest throws an exception.",
               "\n  Invalid subtractive inputValues Results:", subtractive, results);
    printBlock("\n  The invalid range test builds a new data set by modifying an element",
               "\n  in inputValues with a value that is out of range.",
               "\n  Invalid range inputValues Results:", range, results);
  }

  uint32_t reportRequirements(uint32_t status, CResultsString& results) const {
    Verdicts verdicts;
    uint32_t code = 0;
    const auto failed = [&](std::initializer_list<const char*> requirements) {
      for (const char* requirement : requirements) verdicts.give(requirement, CLogMsg::FAILED);
      code = Codes::kComplianceFailed;
    };
    const auto untested = [&](std::initializer_list<const char*> requirements) {
      for (const char* requirement : requirements) verdicts.give(requirement, CLogMsg::UNTESTED);
      if (code == 0) code = Codes::kNotTested;
    };
    if (attemptedIds.empty() || attemptedIds.size() == missingTestsIds.size()) {
      untested({"AP0083", "AP0086"});
    } else {
      if (!additive.failed.empty())
        failed({"AP0083"});
      else if (!additive.skipped.empty())
        untested({"AP0083"});
      if (!subtractive.failed.empty())
        failed({"AP0083", "AP0086"});
      else if (!subtractive.skipped.empty())
        untested({"AP0083", "AP0086"});
      if (!range.failed.empty()) {
        failed({"AP0083", "AP0086"});
      } else if (!range.skipped.empty()) {
        untested({"AP0083", "AP0086"});
      } else {
        for (const char* requirement : {"AP0083", "AP0086"})
          if (verdicts.open(requirement)) verdicts.give(requirement, CLogMsg::PASSED);
      }
    }
    // The additive sub-test judges AP0083 alone: AP0086 does not rest on its calls.
    verdicts.report(results, [&](const std::string& requirement) {
      return requirement == "AP0086" ? tested.without(additiveCalls) : tested;
    });
    return status != 0 ? status : code;
  }

  std::string applicationName;
  // The components' runTest calls, which the verdicts rest on, and those of the additive sub-test.
  VerdictBasis tested;
  VerdictBasis additiveCalls;
  SubTestIds additive;
  SubTestIds subtractive;
  SubTestIds range;
  std::vector<std::string> nonCompliantIds;
  std::vector<std::string> missingTestsIds;
  std::vector<std::string> attemptedIds;
};

const TestRegistrar<ValidateInputValues> reg("RunTest Invalid Values", {"AP0083", "AP0086"});

}  // namespace
