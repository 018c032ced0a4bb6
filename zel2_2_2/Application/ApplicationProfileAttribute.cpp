// The application's profile is a profile element naming its SAD, absolute and present in the
// domain's FileManager, or the SAD's XML itself; either is the SAD the application was created
// from (the XML told by its softwareassembly id), and a SAD it names follows its DTD with every
// file it references. The station's file system is mounted for the run, since the SAD was
// installed from it.
#include "support/ApplicationBase.h"
#include "support/PseudoWaveform.h"
#include "support/PseudoWaveformSetup.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/SadProfileFiles.h"
#include "XMLUtils/XMLUtilsInterface.h"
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
    const VerdictBasis read = watch.calls();
    results << CLogMsg::DBG << "The Application's profile attribute is " << profile << ".\n"
            << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the SAD file.\n";
    if (const uint32_t code = createKivoFileSystem(true, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Failed to mount a Kivo FileSystem needed to access the SAD file.\n";
      return code;
    }
    uint32_t result = checkProfile(profile, read, results);
    results << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
    const uint32_t unmounted = cleanupKivoFileSystem(true, results);
    if (result == 0) result = unmounted;
    if (result != 0) LogErrorMessage(result, results);
    return result;
  }

  uint32_t checkProfile(const std::string& profile, const VerdictBasis& read,
                        CResultsString& results) {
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
                                                     isProfileElement, fileName, read, results))
      return code;
    std::string own;
    if (const uint32_t code =
            PseudoWaveformSetup::createdFrom(domainManagerInterface(), own, results))
      return code;
    // The XML itself names no file to walk: OE0588 stays without a verdict.
    if (!isProfileElement) return checkOwnXml(profile, own, read, results);
    results << CLogMsg::INF << "Verify that the profile names the SAD the application was created "
            << "from.\n"
            << CLogMsg::DBG << "The ApplicationFactory's SAD is " << own
            << ".  The Application's profile names " << fileName << ".\n";
    if (fileName != own) {
      results << CLogMsg::ERR << "The Application's profile names " << fileName
              << ", not the SAD it was created from, " << own << ".\n";
      CallJudgement::report(results, "OE0121", CallJudgement::Verdict::Failed.restsOn(read));
      return ApplicationStatusTable::kProfileNotOwn;
    }
    return sad_profile::checkFiles(fileName, fileMgr.in(), "OE0121", read, results);
  }

  // The profile given as XML is the application's own SAD when its softwareassembly id is that
  // SAD's, read from the file the station knows it was created from.
  uint32_t checkOwnXml(const std::string& profile, const std::string& own, const VerdictBasis& read,
                       CResultsString& results) {
    XMLUtilsInterface xml;
    std::string ownId;
    if (const uint32_t code = xml.getSoftwareAssemblyId(own, ownId, results)) {
      results << CLogMsg::WRN << "The softwareassembly id of " << own << ", the SAD the "
              << "application was created from, could not be read: the profile's XML is not "
              << "compared with it.\n";
      return code;
    }
    return sad_profile::checkXmlIsSad(profile, own, ownId, "OE0121",
                                      ApplicationStatusTable::kProfileNotOwn, read, results);
  }
};

const TestRegistrar<ApplicationProfileAttribute> reg("Application profile Attribute",
                                                     {"OE0121", "OE0588"});

}  // namespace
