// The application's profile is a profile element naming its SAD, absolute and present in the
// domain's FileManager, or the SAD's XML itself; a SAD it names follows its DTD with every file it
// references. The station's file system is mounted for the run, since the SAD was installed from
// it.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/SadProfileFiles.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/TestTrace.h"

namespace {

class ApplicationProfileAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    uint32_t result = kCoreTooManyParameters;
    if (!unexpectedParameters(params, results)) {
      try {
        result = applicationProfileAttribute(results);
      } catch (...) {
        result = ExceptionLadder::handleCurrentException(results);
      }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return result;
  }

 private:
  uint32_t applicationProfileAttribute(CResultsString& results) {
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF << "Call profile() to retrieve the Application's profile.\n";
    std::string profile;
    const CommunicationWatch watch;
    if (const uint32_t code = application.profile(profile, results)) {
      LogErrorMessage(code, results);
      // A profile the application refuses to give fails the requirement on it.
      CallJudgement::report(results, "OE0121", CallJudgement::returnVerdict(code, watch, results));
      return ApplicationStatusTable::kProfileFailed;
    }
    results << CLogMsg::DBG << "The Application's profile attribute is " << profile << ".\n"
            << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the SAD file.\n";
    if (const uint32_t code = createKivoFileSystem(true, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Failed to mount a Kivo FileSystem needed to access the SAD file.\n";
      return code;
    }
    uint32_t result = checkProfile(profile, results);
    results << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
    const uint32_t unmounted = cleanupKivoFileSystem(true, results);
    if (result == 0) result = unmounted;
    if (result != 0) LogErrorMessage(result, results);
    return result;
  }

  uint32_t checkProfile(const std::string& profile, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that the profile attribute contains either a profile element with a file "
               "reference to the SAD profile file or the XML for the SAD profile.\n"
            << "If the profile attribute contains a profile element with a file reference to the "
               "SAD, verify the file has an absolute path and that the file exists. If the "
               "attribute contains the XML, then verify the XML is valid.\n";
    CF::FileManager_var fileMgr;
    if (const uint32_t code = domainManagerInterface().fileMgr(fileMgr, results)) return code;
    bool isProfileElement = false;
    std::string fileName;
    if (const uint32_t code = sad_profile::checkForm(profile, fileMgr.in(), "OE0121",
                                                     isProfileElement, fileName, results))
      return code;
    // Complete XML in the attribute names no file: Core reports the requirement UNTESTED.
    if (!isProfileElement) return 0;
    return sad_profile::checkFiles(fileName, fileMgr.in(), "OE0121", results);
  }
};

const TestRegistrar<ApplicationProfileAttribute> reg("Application profile Attribute",
                                                     {"OE0121", "OE0588"});

}  // namespace
