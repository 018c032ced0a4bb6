#pragma once
// What the tests that call runTest on a waveform's components share: a component's test data from
// its three property files, the operator's component selection, the component's TestableObject,
// and the judgement of the properties a runTest call returned against the PRF's result values.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "CLogMsg.h"
#include "CResultsString.h"
#include "VerdictBasis.h"
#include "wrappers/TestableObjectInterface.h"
#include "XMLUtils/TestElement.h"
#include "wf/Utils/ComponentInfo.h"

namespace CRTUtilities {

// status not 0: the message and "\n" at ERR. Returns status.
uint32_t reportError(uint32_t status, const char* message, CResultsString& results);

// The PRF's tests merged into tests: 0, or the read's failure, said on a WRN line that names the
// file, and tests left as they were.
uint32_t loadPRFTestElements(std::vector<TestElement>& tests, std::string prfPath,
                             CResultsString& results);
// Appends each new element whose id none of the elements held before the merge has.
void mergeTestElements(std::vector<TestElement>& tests, const std::vector<TestElement>& newElements,
                       CResultsString& results);
// The implementation's PRF, then the SPD's, then the SCD's: a test id defined twice keeps its
// first definition. 0, or the first failed read's code (kNotTested for a profile that names a
// property file): the component's tests are then not all known, and a verdict on what was read would judge it by part of its own definition; an ERR line
// says it is UNTESTED.
uint32_t loadComponentTestData(std::vector<TestElement>& tests, ComponentInfo& component,
                               CResultsString& results);

// The domain manager and the named application: "findDomainManager failed. " or "Failed to find
// application" at ERR, "Found application" at INF. The lookup's status.
uint32_t findApplication(const std::string& name, CResultsString& results);

// "", "all" and "Empty Param" keep every component; otherwise the ids separated by ";".
void selectComponents(std::string selection, std::vector<ComponentInfo>& components,
                      CResultsString& results);

CResultsString& dumpComponentInfo(CLogMsg::ELevel level, const char* prefix,
                                  ComponentInfo& component, CResultsString& results);
void printComponentInfo(const char* prefix, ComponentInfo& component, CResultsString& results);

// The component's object as a TestableObject: 0, or kNoReference (the lookup failed),
// kNilReference or kNarrowFailed. A lookup that found no object says so on a WRN line.
// The calls of a components' test its verdicts rest on: the lookups of the application's naming
// contexts and the names in them only led the way to the objects whose answers are judged.
VerdictBasis judgedCalls(const VerdictBasis& calls);

uint32_t getTestableObject(ComponentInfo& component, TestableObjectInterface& testable,
                           CResultsString& results);

// An input the component's tests do not define: a long of value 0.
SimpleElement undefinedLongInput(const char* id, const char* name);

// A PRF test id as runTest takes it: decimal, 0x hexadecimal or 0 octal.
CORBA::ULong testIdOf(const TestElement& test);

// Every returned property has an expected result value of its id whose check it passes, and every
// expected result value came back.
bool matchResultProperties(const CF::Properties& returned,
                           const std::vector<SimpleElement>& expected, CResultsString& results);
// The value against the element's value or range, compared in the element's PRF type.
bool checkResultValue(const CORBA::Any& value, const SimpleElement& expected);

}  // namespace CRTUtilities
