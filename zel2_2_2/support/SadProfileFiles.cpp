/*
 * Judges a SAD profile in two stages. checkForm classifies the attribute and yields either a SAD
 * file name, which checkFiles can walk, or XML text, which checkXmlIsSad can compare with the
 * expected id. Each function returns zero on success and reports its verdict on the requirement it
 * is given, resting it on the attribute's read, so a doubtful read carries through to the verdict.
 */
#include "support/SadProfileFiles.h"

#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace sad_profile {

uint32_t checkForm(const std::string& profile, CF::FileSystem_ptr fileSystem,
                   const char* requirement, bool& isProfileElement, std::string& sadFileName,
                   const VerdictBasis& read, CResultsString& results) {
  PiloCommon::ProfileForm form = PiloCommon::ProfileForm::neither;
  // The watch has to exist before the validation starts, since judgeFailedProfile consults it
  // about the calls made meanwhile.
  const CommunicationWatch validating;
  const uint32_t code = PiloCommon::instance()->validateProfileAttribute(
      profile, SAD_FILE, fileSystem, form, sadFileName, results);
  // Set on failure too, so isProfileElement tells the form found even when the code is not zero.
  isProfileElement = form == PiloCommon::ProfileForm::profileElement;
  // Success reports nothing here: a good form alone does not pass the requirement, and the verdict
  // is left to the check that follows.
  if (code != 0)
    CallJudgement::report(
        results, requirement,
        PiloCommon::judgeFailedProfile(code, form, validating, results).restsOn(read));
  return code;
}

uint32_t checkXmlIsSad(const std::string& profile, const std::string& expectedSad,
                       const std::string& expectedId, const char* requirement, uint32_t mismatch,
                       const VerdictBasis& read, CResultsString& results) {
  results << CLogMsg::INF << "Verify that the XML is that of " << expectedSad
          << ", whose softwareassembly id is " << expectedId << ".\n";
  XMLUtilsInterface xml;
  std::string id;
  if (const uint32_t code = xml.getSoftwareAssemblyId(profile, id, results)) {
    results << CLogMsg::WRN << "The softwareassembly id of the XML could not be read: whether it "
            << "is that of " << expectedSad << " is not shown.\n";
    return code;
  }
  // The ids are compared as exact strings, so a difference in letter case alone counts as another
  // SAD.
  if (id != expectedId) {
    results << CLogMsg::ERR << "The profile is the XML of the softwareassembly " << id
            << ", not of " << expectedSad << " (" << expectedId << ").\n";
    CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(read));
    // The caller chooses this code; it must not be zero, or a mismatch would look like success.
    return mismatch;
  }
  results << CLogMsg::INF << "The profile is the XML of " << expectedSad << ".\n";
  CallJudgement::report(results, requirement, CallJudgement::Verdict::Passed.restsOn(read));
  return 0;
}

uint32_t checkFiles(const std::string& sadFileName, CF::FileSystem_ptr fileSystem,
                    const char* requirement, const VerdictBasis& read, CResultsString& results) {
  results << CLogMsg::INF
          << "Verify the filename referenced by the profile element is valid XML for a SAD\n"
          << "and all XML files referenced by this file, are valid XML using the correct DTD.\n";
  const CommunicationWatch walk;
  const uint32_t code = PiloCommon::instance()->validateXMLFileAndReferences(sadFileName, SAD_FILE,
                                                                             fileSystem, results);
  // A file's close after its content was read shows nothing of the profile.
  const auto judged = [&](bool held) {
    // The verdict rests on two bases: the read that supplied the attribute and the calls of the
    // walk, taken when judged is invoked and so after the walk has ended.
    return CallJudgement::verdictOf(held).restsOn(read).restsOn(walk.calls().without("close"));
  };
  if (code == 0) {
    results << CLogMsg::INF
            << "The profile file and all files referenced from the profile are valid and exist in "
               "the domain manager's FileManager.\n";
    CallJudgement::report(results, requirement, judged(true));
  } else if (code == DomainManagerStatusTable::kFileDoesNotExist) {
    results << CLogMsg::ERR
            << "One or more files referenced from the profile do not exist in the domain "
               "manager's FileManager.\n";
    CallJudgement::report(results, requirement, judged(false));
  }
  // Codes other than zero and kFileDoesNotExist arrive here with no verdict on requirement, so a
  // caller must look at the returned code and not take silence for a pass.
  return code;
}

}  // namespace sad_profile
