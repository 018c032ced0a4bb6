// A listing of the test definitions each component's three property files hold.
#include "TestRegistrar.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/ComponentRunTest/ApplicationDump.h"
#include "wf/ComponentRunTest/CRTUtilities.h"

namespace {

// Prints the components one by one, and under each the tests read from its implementation, SPD and
// SCD property files in that order. Control narrows from printListing to printFile for a path,
// printTestElements for the tests in it, and then the helpers for inputs, return values and plain
// values. The helpers are static and keep no state, so everything they need comes in as arguments
// and all output goes to the one results stream.
class DumpTestInfoTest : public ApplicationDump {
 protected:
  const char* requirement() const override { return "TestInfoWalk"; }

  void printListing(std::vector<ComponentInfo>& components, CResultsString& results) override {
    const unsigned int n = static_cast<unsigned int>(components.size());
    results << CLogMsg::INF << "There are " << n << " components.\n";
    unsigned int i = 0;
    for (ComponentInfo& component : components) {
      results << CLogMsg::INF << "=========================================================="
              << "\nComponent " << ++i << " of " << n << "\n";
      CRTUtilities::printComponentInfo("  ", component, results);
      // The three calls are independent: a component without one kind of property file gets the
      // "No ..." line for it and the next kind is still listed.
      printFile(component.getImplPropertyPathName(results),
                "  SPD Implementation Test Information\n",
                "  No SPD Implementation Test Information\n", results);
      printFile(component.getSPDPropertyPathName(results), "  SPD Test Information \n",
                "  No SPD Test Information\n", results);
      printFile(component.getSCDPropertyPathName(results), "  SCD Test Information \n",
                "  No SCD Test Information\n", results);
    }
  }

 private:
  static void printFile(const std::string& path, const char* heading, const char* none,
                        CResultsString& results) {
    // An empty path stands for a component that has no such file, so the parser is not called and
    // only the alternative text is written.
    if (path.empty()) {
      results << CLogMsg::INF << none;
      return;
    }
    results << CLogMsg::INF << heading << "      " << path << "\n";
    // The list is new for each file, so tests read from one file cannot show up under the heading
    // of the next.
    std::vector<TestElement> tests;
    XMLUtilsInterface xml;
    xml.getTestElements(path, tests, results);
    printTestElements(tests, results);
  }

  static void printTestElements(const std::vector<TestElement>& tests, CResultsString& results) {
    if (tests.empty()) {
      results << CLogMsg::INF << "No test elements to display.\n";
      return;
    }
    // Tests are counted from 1, but the simple elements and values inside them from 0. The first
    // value of the first input of the first test is therefore found under TestElement #1,
    // SimpleElement #0, [0].
    unsigned int k = 0;
    for (const TestElement& test : tests) {
      results << CLogMsg::INF << "TestElement #" << ++k << "\n   id = " << test.id
              << "\n   valueSet   = " << (test.flag ? 1 : 0)
              << "\n   value size = " << static_cast<unsigned int>(test.values.size()) << "\n";
      // The index and closing bracket are added by printValues, so the opening text passed here
      // must end in "[". For two values it prints [0] and [1], and for an empty list nothing at
      // all, which is why the size is printed beforehand.
      printValues("      [", test.values, results);
      results << CLogMsg::INF << "   InputValues:";
      printSimpleElements(test.inputValues, results);
      results << CLogMsg::INF << "   ReturnValues:";
      printSimpleElements(test.resultValues, results);
    }
  }

  static void printValues(const char* open, const std::vector<std::string>& values,
                          CResultsString& results) {
    unsigned int v = 0;
    for (const std::string& value : values)
      results << CLogMsg::INF << open << v++ << "] = '" << value << "'\n";
  }

  static void printSimpleElements(const std::vector<SimpleElement>& elements,
                                  CResultsString& results) {
    // Both the inputs and the return values come through here, and either may be empty for a valid
    // test. The message then follows directly on the "InputValues:" or "ReturnValues:" label,
    // which ends without a line break.
    if (elements.empty()) {
      results << CLogMsg::INF << "No Simple Elements to display.\n";
      return;
    }
    unsigned int i = 0;
    for (const SimpleElement& e : elements) {
      results << CLogMsg::INF << "\n      SimpleElement #" << i++ << "\n         sequence?    "
              << (e.isSequence ? "T" : "F") << "\n         id         = " << e.id
              << "\n         type       = " << e.type << "\n         mode       = " << e.mode
              << "\n         units      = " << e.units << "\n         rangeMin   = " << e.rangeMin
              << "\n         rangeMax   = " << e.rangeMax
              << "\n         actionType = " << e.actionType << "\n";
      // The count is written before the entries so that an element without values still shows "0
      // items".
      results << CLogMsg::INF << "         values " << static_cast<unsigned int>(e.values.size())
              << " items\n";
      printValues("           [", e.values, results);
      results << CLogMsg::INF << "         kind " << static_cast<unsigned int>(e.kindTypes.size())
              << " items\n";
      printValues("           [", e.kindTypes, results);
      results << CLogMsg::INF << "      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    }
  }
};

const TestRegistrar<DumpTestInfoTest> reg("Dump Test Information Test", {"TestInfoWalk"});

}  // namespace
