// The domain manager's domainManagerProfile is complete XML or a profile element; a profile
// element names a DMD that exists in the domain's FileManager and that, with every file it
// references, follows the SCA DTDs.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

// Used by both banners and the registration, so the name printed and the name registered cannot
// drift apart. It is initialised from a literal at compile time, so it is ready when reg is
// constructed during static initialisation.
const char* const kTestName = "DomainManager domainManagerProfile Attribute";

// Control runs from RunTest, which handles parameters and banners, through
// domainMgrDomainManagerProfileAttribute, which turns errors and exceptions into a status, to
// checkProfile, which makes the calls and reports the verdicts.
class DomainMgrDomainManagerProfileAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const char* const operation = "DomainMgrDomainManagerProfileAttribute::RunTest";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kTestName, "1.1.0", "Feb, 2008", results);
    uint32_t result = 0;
    // The test takes no parameters. An extra one skips the checks, but the end banner and exit
    // trace are still written.
    if (!checkParameterEnd(params)) {
      results << CLogMsg::ERR << "Received a parameter when there shouldn't be one." << endl;
      result = kCoreTooManyParameters;
    } else {
      result = domainMgrDomainManagerProfileAttribute(results);
    }
    ZelUtils::printTestBanner("End", kTestName, "1.1.0", "Feb, 2008", results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return result;
  }

  // Each non-zero code from checkProfile is logged here once, so its early returns need no logging
  // of their own. The catch-all turns an exception into a status, so the exit trace still runs.
  uint32_t domainMgrDomainManagerProfileAttribute(CResultsString& results) {
    const char* const operation =
        "DomainMgrDomainManagerProfileAttribute::domainMgrDomainManagerProfileAttribute";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    try {
      status = checkProfile(results);
      if (status != 0) LogErrorMessage(status, results);
    } catch (...) {
      status = ExceptionLadder::handleCurrentException(results);
    }
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

 private:
  // The two requirements share one verdict, so they cannot end up with different results from the
  // same evidence.
  static void reportBoth(CResultsString& results, const CallJudgement::Verdict& verdict) {
    for (const char* requirement : {"OE0212-C037", "OE0212"})
      CallJudgement::report(results, requirement, verdict);
  }

  // Returns 0 or the code of the step that stopped it. Each step needs the one before: the profile
  // text, then the FileManager, then the file name taken from the profile.
  uint32_t checkProfile(CResultsString& results) {
    // No verdict is reported here because the attribute has not been read yet.
    if (initializeDomainManager(results) != 0) {
      results << CLogMsg::ERR << "Unable to find the DomainManager." << endl;
      return Codes::kNotInitialized;
    }
    results << CLogMsg::INF << "Access the DomainManager's domainManagerProfile attribute....\n";
    std::string profile;
    const CommunicationWatch reading;
    uint32_t code = domainManager.domainManagerProfile(profile, results);
    if (code != 0) {
      // The attribute under test refused is the attribute's own failure.
      reportBoth(results, CallJudgement::returnVerdict(code, reading, results));
      return code;
    }
    // The verdicts rest on this read, not on the reads that reach the files it names.
    const VerdictBasis profileRead = reading.calls();
    results << CLogMsg::INF << "DomainManager's domainManagerProfile attribute retrieved.\n"
            << "Verify that either a profile element or complete XML is returned...\n";
    // The _var releases the reference on every return path; in() below only lends it to the
    // validation calls.
    CF::FileManager_var fileMgr;
    // A separate watch and requirement keep a refused fileMgr read from counting against the
    // profile attribute.
    const CommunicationWatch fileMgrRead;
    if ((code = domainManager.fileMgr(fileMgr, results)) != 0) {
      CallJudgement::failRefusedStep(results, "OE0210", code, fileMgrRead);
      return code;
    }
    PiloCommon::ProfileForm form = PiloCommon::ProfileForm::neither;
    std::string fileName;
    PiloCommon& common = *PiloCommon::instance();
    // This watch spans both validation calls below, so the final verdicts also rest on the calls
    // made while the attribute itself was validated. Starting it later would lose those.
    const CommunicationWatch validating;
    // Besides the code, this call yields form, which decides whether files are checked at all, and
    // fileName, which the second validation starts from.
    if ((code = common.validateProfileAttribute(profile, DMD_FILE, fileMgr.in(), form, fileName,
                                                results)) != 0) {
      // The verdict is not simply Failed: it is worked out from the code, the form and the watched
      // calls.
      reportBoth(
          results,
          PiloCommon::judgeFailedProfile(code, form, validating, results).restsOn(profileRead));
      return code;
    }
    // Complete XML in the attribute names no file: Core reports the requirements UNTESTED.
    if (form == PiloCommon::ProfileForm::completeXml) return 0;

    results << CLogMsg::INF
            << "Verify the filename referenced by the profile element is valid XML for a DMD\n"
            << "and all XML files referenced by this file, are valid XML using the correct DTD.\n";
    // Code 0 passes both requirements and kFileDoesNotExist fails them. Any other code gets no
    // verdict here and goes back to the caller, which logs it.
    code = common.validateXMLFileAndReferences(fileName, DMD_FILE, fileMgr.in(), results);
    // The attribute, and the reads of the files it names; a file's close after its content was
    // read shows nothing of either.
    if (code == 0) {
      results << CLogMsg::INF
              << "The profile file and all files referenced from the profile are valid and exist "
                 "in the domain manager's FileManager.\n";
      reportBoth(results, CallJudgement::Verdict::Passed.restsOn(profileRead)
                              .restsOn(validating.calls().without("close")));
    } else if (code == Codes::kFileDoesNotExist) {
      results << CLogMsg::ERR
              << "One or more files referenced from the profile do not exist in the domain "
                 "manager's FileManager.\n";
      reportBoth(results, CallJudgement::Verdict::Failed.restsOn(profileRead)
                              .restsOn(validating.calls().without("close")));
    }
    return code;
  }
};

const TestRegistrar<DomainMgrDomainManagerProfileAttribute> reg(kTestName, {"OE0212", "OE0212-C037",
                                                                            "OE0588"});

}  // namespace
