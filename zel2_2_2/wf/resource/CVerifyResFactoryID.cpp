// The identifier of the resource factory the application's SAD names is the factory's reference
// id, ":" and the application's tag.
#include "Core.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "TestRegistrar.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/VerifyIdentifierBase.h"

namespace {

// Checks that the resource factory an application's SAD refers to answers the identifier the SAD
// leads one to expect. Control goes from the operator's parameters to the SAD query and then to
// the running factory, and a stage starts only when the one before it gave 0. The stages pass data
// through members: applicationName selects the SAD file, the SAD yields factoryRefId, and that id
// finds factoryUnderTest. The base class reads the parameters, finds the application and judges
// the answer.
const char* const kFactoryRefPath =
    "/softwareassembly/partitioning/componentplacement/componentinstantiation/findcomponent/"
    "componentresourcefactoryref/@refid|/softwareassembly/partitioning/hostcollocation/"
    "componentplacement/componentinstantiation/findcomponent/componentresourcefactoryref/@refid";

class CVerifyResFactoryID : public VerifyIdentifierBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    banner("Start", results);
    uint32_t status = readParameters(params, results);
    // Declared at function scope so that it outlives both the SAD read and the factory look-up.
    // mountFor needs applicationName, so it has to wait for the parameters.
    StationProfileMount profiles;
    if (status == 0) profiles.mountFor(applicationName, results);
    if (status == 0) status = readFactoryRefId(results);
    // This return skips the End banner, so a log that shows only Start means the run stopped
    // before the factory was looked up. A failure inside verifyIdentifier still prints End.
    if (status != 0) return status;  // AP0705 UNTESTED
    status = verifyIdentifier(results);
    banner("End", results);
    return status;
  }

 private:
  static void banner(const char* phase, CResultsString& results) {
    ZelUtils::printTestBanner(phase, "AP0705", "1.1.0", "Oct, 2006", results);
  }

  uint32_t readParameters(char* params, CResultsString& results) {
    const uint32_t status = readRequired(applicationName, params,
                                         "Failed to get user input application name.", results);
    // A failed read returns its own status and skips the check for surplus parameters. Otherwise
    // the result of that check is the status, so a nonzero one ends the run before the SAD is
    // sought.
    return status != 0 ? status : checkNoMoreParameters(results);
  }

  uint32_t readFactoryRefId(CResultsString& results) {
    uint32_t status = ZelUtils::getSADFileForApplication(applicationName, sadFile, results);
    if (status != 0) {
      results << CLogMsg::WRN
              << "ERROR: Could NOT retrieve the SAD file and and its path from the Application :"
              << applicationName << endl;
      return status;
    }
    results << CLogMsg::INF << "Successfully retrieved SAD file and Info for the file :" << sadFile
            << endl;
    status = readSingleRefId(results);
    if (status != 0) {
      results << CLogMsg::ERR << "FAILED :Could not retrieve one or allComponentResourceFactoryRef "
              << "RefIDs from the following SAD file: " << sadFile
              << "\nWhile attempt to parse the following string:\n"
              << "findcomponent/componentresourcefactoryref/@refid"
              << "\n";
    } else {
      results << CLogMsg::INF << "SUCCESS : Retrieved all "
              << "ComponentResourceFactoryRef RefIDs " << factoryRefId
              << "from the following SAD file : " << sadFile << "\n";
    }
    return status;
  }

  // The one componentresourcefactoryref of the SAD, placed directly or in a host collocation.
  uint32_t readSingleRefId(CResultsString& results) {
    XMLUtilsInterface xmlUtils;
    CF::Properties refs;
    // The path joins two branches with "|", so refs collects the matches of both. One direct
    // reference and one inside a host collocation therefore count as two and are turned down
    // below.
    const uint32_t status = xmlUtils.queryFileValues(sadFile, refs, kFactoryRefPath, results);
    if (status != 0) return status;
    if (refs.length() > 1) {
      results << CLogMsg::INF << "More than one filename attribute found\n";
      return kXmlMoreThanOne;
    }
    // The extraction only lends the string, which still belongs to the Any inside refs, so it is
    // copied into factoryRefId before refs is destroyed. A value that is not a string, or a null
    // one, ends as kXmlZeroEntries.
    const char* refId = nullptr;
    if (!(refs[0].value >>= refId) || !refId) return kXmlZeroEntries;
    factoryRefId = refId;
    return 0;
  }

  uint32_t verifyIdentifier(CResultsString& results) {
    uint32_t status = findApplication(results);
    if (status != 0) return status;
    // Created after findApplication, so that what it reports concerns the factory look-up and the
    // identifier call, not the search for the application.
    const CommunicationWatch watch;
    if ((status = ZelUtils::findResourceFactory(factoryRefId, application, factoryUnderTest,
                                                results)) != 0) {
      results << CLogMsg::ERR << "Failed to get resource factory object.\n";
      return componentFailed(status, watch, "AP0705", results);
    }
    // Must be taken before identifier() is called: it keeps the look-up's calls apart, and
    // judgeIdentifier receives them beside the whole watch.
    const VerdictBasis lookup = watch.calls();
    std::string identifier;
    if ((status = factoryUnderTest.identifier(identifier, results)) != 0) {
      results << CLogMsg::ERR << "Failed to get resource factory identifier.\n";
      return componentFailed(status, watch, "AP0705", results);
    }
    // A status of 0 so far means only that an identifier came back; its text is judged here. With
    // reference id "F1" and application "Radio One", applicationTag cuts the name at the blank,
    // and the rule at the head of the file gives "F1:Radio".
    return judgeIdentifier(identifier, factoryRefId, ResourceFactoryStatusTable::kInvalidIdentifier,
                           "AP0705", CLogMsg::DBG,
                           "Input resource factory ID:  ", "Found resource factory ID:  ", watch,
                           lookup, results);
  }

  ResourceFactoryInterface factoryUnderTest;
  std::string factoryRefId;
  std::string sadFile;
};

const TestRegistrar<CVerifyResFactoryID> reg("Verify ResourceFactory ID Test", {"AP0705"});

}  // namespace
