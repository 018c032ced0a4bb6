// A listing of the application's components: ids, SCA compliance and profile files.
#include "TestRegistrar.h"
#include "wf/ComponentRunTest/ApplicationDump.h"
#include "wf/ComponentRunTest/CRTUtilities.h"

namespace {

// Writes a count and then one numbered block for each component that ApplicationDump passes to
// printListing, leaving the contents of a block to CRTUtilities::printComponentInfo. It judges
// nothing itself, and the registrar at namespace scope ties the class to its menu name.
class DumpStructureTest : public ApplicationDump {
 protected:
  const char* requirement() const override { return "ApplicationProbe"; }

  void printListing(std::vector<ComponentInfo>& components, CResultsString& results) override {
    const unsigned int n = static_cast<unsigned int>(components.size());
    results << CLogMsg::INF << "There are " << n << " components.\n";
    // Incremented before printing, so blocks run from 1 to n.
    unsigned int i = 0;
    for (ComponentInfo& component : components) {
      results << CLogMsg::INF << "Component " << ++i << " of " << n << "\n";
      CRTUtilities::printComponentInfo("   ", component, results);
    }
  }
};

const TestRegistrar<DumpStructureTest> reg("Dump Application Structure Test", {"ApplicationProbe"});

}  // namespace
