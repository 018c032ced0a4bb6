// The factory of an installed application answers as its softwareProfile a profile element naming
// the SAD it was installed from, exactly, or that SAD's XML (told by its softwareassembly id); a
// SAD it names follows its DTD with every file it references.
#include "support/SadProfileFiles.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "support/TestAppFac.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/TestTrace.h"

namespace {

// Used for the run and for the registration, which keeps the two texts the same.
const char* const kTestName = "ApplicationFactory softwareProfile Attribute";
const char* const kSadFile = "/kivoValidApplicationVax.sad.xml";

// RunTest hands the work to applicationFactoryProfileAttribute, which installs the application,
// lets checkProfile judge the attribute, and uninstalls. checkProfile returns its code rather than
// writing testStatus, so the caller alone decides what is logged and returned.
class ApplicationFactoryProfileAttribute : public TestAppFac {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(
        "ApplicationFactoryProfileAttribute", kTestName, "Feb, 2008", params, results,
        [this](CResultsString& r) { return applicationFactoryProfileAttribute(r); });
  }

 private:
  uint32_t applicationFactoryProfileAttribute(CResultsString& results) {
    const char* const operation =
        "ApplicationFactoryProfileAttribute::applicationFactoryProfileAttribute";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    std::string sadName;
    std::string sadId;
    // Covers set-up and check alike, so an exception from either becomes a status code and control
    // still reaches the uninstall below.
    try {
      testStatus = initializeDomainManager(results);
      if (testStatus == 0)
        testStatus = verifySADProfilePath(kSadFile, sadName, sadId, applicationFactory, results);
      if (testStatus == 0) testStatus = checkProfile(sadId, results);
    } catch (...) {
      // Has to be called inside the catch block, as the current exception exists only while it is
      // being handled.
      testStatus = ExceptionLadder::handleCurrentException(results);
    }
    if (testStatus != 0) LogErrorMessage(testStatus, results);
    // Uninstalled on every path, a caught exception's too.
    const uint32_t uninstalled = uninstallAndVerify(sadId, results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return testStatus != 0 ? testStatus : uninstalled;
  }

  // Returns 0 or the code of the first step that failed. sadId is needed only when the attribute
  // holds the XML itself; a profile element is judged by the file name it gives.
  uint32_t checkProfile(const std::string& sadId, CResultsString& results) {
    std::string profile;
    const CommunicationWatch watch;
    if (const uint32_t code = applicationFactory.softwareProfile(profile, results)) {
      // A profile the factory refuses to give fails the requirement on it.
      CallJudgement::report(results, "OE0154", CallJudgement::returnVerdict(code, watch, results));
      return code;
    }
    // Taken before the file manager is fetched, so the verdicts below rest on the softwareProfile
    // read and not on the calls that follow it.
    const VerdictBasis read = watch.calls();
    results << CLogMsg::DBG << "The ApplicationFactory's softwareProfile attribute is " << profile
            << ".\n"
            << CLogMsg::INF
            << "Verify that the profile attribute is a profile element or the actual XML.\n";
    CF::FileManager_var fileMgr;
    // A file manager that can't be had ends the check with its code and no verdict reported here
    // on OE0154, since the attribute has not been judged yet. The _var releases the reference on
    // every return.
    if (const uint32_t code = domainManagerInterface().fileMgr(fileMgr, results)) return code;
    bool isProfileElement = false;
    std::string fileName;
    // Fills isProfileElement and fileName, which choose the branch below. A nonzero code ends the
    // check before either is used.
    if (const uint32_t code = sad_profile::checkForm(profile, fileMgr.in(), "OE0154",
                                                     isProfileElement, fileName, read, results))
      return code;
    const std::string installed = sadPath(kSadFile);
    if (!isProfileElement) {
      results << CLogMsg::INF << "Found actual XML.  Verify it is the XML from the application "
              << "that was installed.\n";
      // XML carries no file name to compare, so sadId ties it to the installed application.
      // kProfileMismatch is handed in as the code for this test's mismatch.
      return sad_profile::checkXmlIsSad(profile, installed, sadId, "OE0154",
                                        ApplicationFactoryStatusTable::kProfileMismatch, read,
                                        results);
    }
    results << CLogMsg::INF << "Found profile element.  Verify it contains the the filename of "
            << "the application installed.\n"
            << CLogMsg::DBG << "Installed Profile is:  " << installed
            << ".  Attribute profile is:  " << fileName << ".\n";
    // Plain string comparison with no path normalising: a fileName that differs from installed in
    // the case of one letter fails, even if both would lead to the same file.
    if (fileName != installed) {
      CallJudgement::report(results, "OE0154", CallJudgement::Verdict::Failed.restsOn(read));
      return ApplicationFactoryStatusTable::kProfileMismatch;
    }
    // Reached only when fileName equals installed, so the files checked are those of the SAD this
    // test installed. The result becomes the test's status.
    return sad_profile::checkFiles(fileName, fileMgr.in(), "OE0154", read, results);
  }
};

// Constructed during static initialisation. The unnamed namespace lets each test file call its
// registrar reg without a clash at link time.
const TestRegistrar<ApplicationFactoryProfileAttribute> reg(kTestName,
                                                            {"OE0154", "OE0259", "OE0259-C052",
                                                             "OE0299", "OE0588"});

}  // namespace
