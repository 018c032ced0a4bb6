#pragma once
// The frame of the runTest tests that judge every component of an installed waveform on its own
// and collect the verdicts per requirement: parameters, the application's components narrowed to
// the operator's selection, the compliance check, the tally, the summaries and one primary
// verdict per requirement. A subclass gives its banner data and the test of one component.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "wrappers/TestableObjectInterface.h"
#include "XMLUtils/TestElement.h"
#include "wf/ComponentRunTest/ComponentRunTestBase.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/ReqResultsTally.h"

class AppRunTestBase : public ComponentRunTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) final;

 protected:
  virtual void getInfo(std::string& title, std::string& version, std::string& date,
                       std::set<std::string>& requirements) = 0;
  // 0 when the component was tested without a fault of the test itself; records the component's
  // verdicts in tally.
  virtual uint32_t testComponent(ComponentInfo& component, CResultsString& results) = 0;

  // 0, or kNotTested when a property file could not be read: the component is then recorded
  // untested for every requirement, as its tests are not all known.
  uint32_t loadComponentTestData(std::vector<TestElement>& tests, ComponentInfo& component,
                                 CResultsString& results);
  uint32_t getTestableObject(TestableObjectInterface& testable, ComponentInfo& component,
                             CResultsString& results);
  // The procedure step that gathers a component's test data.
  static void printDataProcedure(CResultsString& results);
  // The component untested for every requirement of the test.
  void recordUntestedForAll(const std::string& componentId);

  ReqResultsTally tally;
  std::set<std::string> requirements;

 private:
  void startTest(CResultsString& results);
  void endTest(CResultsString& results);
  uint32_t testComponents(std::vector<ComponentInfo>& components, CResultsString& results);

  std::string title;
  std::string version;
  std::string date;
  std::string requirementList;
};
