/*
 * Answers a component's test request purely from its PRF: the inputs are checked against the
 * test's definition, and the results are the values the PRF gives for them, with nothing measured
 * or computed. answerTest decides and returns a TestAnswer without raising; runPrfTest turns that
 * into an exception or into the caller's results. Injected faults bend single steps, so that a
 * component can be made to answer wrongly in one particular way.
 */
#include "waveform/PrfTestRun.h"

#include <set>
#include <sstream>
#include <string>

#include "common/Faults.h"
#include "common/PropertyValue.h"
#include "common/Sequences.h"

namespace simradio::waveform {

namespace {

const PropertyDefinition* inputOf(const TestDefinition& test, const std::string& id) {
  for (const PropertyDefinition& input : test.inputs)
    if (input.id == id) return &input;
  return nullptr;
}

// A result one off what the PRF expects (wfRunTestResultOutOfRange).
CORBA::Any shifted(const PropertyDefinition& result, const CORBA::Any& value) {
  if (const auto number = PropertyValue::number(result.type, value)) {
    std::ostringstream text;
    // The default of 6 digits would write 1234568 as 1.23457e+06 and lose the step of one; 17
    // digits reproduce any double.
    text.precision(17);
    text << *number + 1;
    if (auto moved = PropertyValue::fromText(result.type, text.str())) return *moved;
  }
  const char* text = nullptr;
  CORBA::Any moved;
  // Reached by values that are not numbers, or whose shifted text does not convert back. A string
  // \"ok\" becomes \"ok?\"; a value of another type is returned unchanged.
  if (value >>= text) {
    moved <<= (std::string(text) + "?").c_str();
    return moved;
  }
  return value;
}

}  // namespace

TestAnswer answerTest(const PropertyFile& definitions, CORBA::ULong testid,
                      const CF::Properties& testValues) {
  TestAnswer answer;
  const TestDefinition* test = definitions.test(testid);
  if (!test) {
    answer.kind = Faults::on(fault::kWfRunTestUnknownIdAsUnknownProperties)
                      ? TestAnswer::UnknownProperties
                      : TestAnswer::UnknownTest;
    // The values matter only when the answer is UnknownProperties; runPrfTest raises UnknownTest
    // without them.
    answer.properties = testValues;
    return answer;
  }
  CF::Properties invalid;
  std::set<std::string> seen;
  // Takes the values in the order sent and collects the bad ones instead of stopping at the first.
  // For inputs A and B, a valid A sent twice leaves the second A refused here and B added as
  // missing below, so the answer names A and B.
  for (CORBA::ULong i = 0; i < testValues.length(); ++i) {
    const std::string id = testValues[i].id.in();
    const PropertyDefinition* input = inputOf(*test, id);
    // An id counts as seen even if its value is refused, so it is not reported again as missing,
    // and a later correct value for it is still a duplicate.
    const bool first = seen.insert(id).second;
    if (!input && Faults::on(fault::kWfRunTestExtraPropertyAccepted)) continue;
    // The fault lifts the range check only: an unknown id, a duplicate or a wrong type is still
    // refused below.
    const bool inRange = Faults::on(fault::kWfRunTestOutOfRangeAccepted) ||
                         (input && PropertyValue::inRange(*input, testValues[i].value));
    if (input && first && PropertyValue::hasType(input->type, testValues[i].value) && inRange)
      continue;
    append(invalid, testValues[i]);
  }
  // A missing input has no value to hand back, so it is reported by its id.
  if (!Faults::on(fault::kWfRunTestMissingInputAccepted))
    for (const PropertyDefinition& input : test->inputs)
      if (!seen.count(input.id)) appendProperty(invalid, input.id.c_str());
  // One bad input refuses the whole test, and no results are given. The faults below change only
  // how the refusal is reported: as an unknown test, or with other properties named, or none.
  if (invalid.length() > 0) {
    if (Faults::on(fault::kWfRunTestInvalidAsUnknownTest)) {
      answer.kind = TestAnswer::UnknownTest;
      return answer;
    }
    answer.kind = TestAnswer::UnknownProperties;
    if (Faults::on(fault::kWfRunTestInvalidNamesResults)) {
      for (const PropertyDefinition& result : test->results)
        appendProperty(answer.properties, result.id.c_str());
    } else if (Faults::on(fault::kWfRunTestInvalidNamesEveryInput)) {
      answer.properties = testValues;
    } else if (!Faults::on(fault::kWfRunTestInvalidUnnamed)) {
      answer.properties = invalid;
    }
    return answer;
  }
  // A result for which the PRF yields no initial value is left out of the answer.
  for (const PropertyDefinition& result : test->results)
    if (auto value = PropertyValue::initial(result))
      appendProperty(
          answer.properties, result.id.c_str(),
          Faults::on(fault::kWfRunTestResultOutOfRange) ? shifted(result, *value) : *value);
  return answer;
}

void runPrfTest(const PropertyFile& definitions, CORBA::ULong testid, CF::Properties& testValues) {
  TestAnswer answer = answerTest(definitions, testid, testValues);
  if (answer.kind == TestAnswer::UnknownTest) throw CF::TestableObject::UnknownTest();
  if (answer.kind == TestAnswer::UnknownProperties) throw CF::UnknownProperties(answer.properties);
  // Reached only on success, so a refused test leaves the caller's values as they were. The inputs
  // are replaced by the results, not joined by them.
  testValues = answer.properties;
}

}  // namespace simradio::waveform
