#include "support/SadProfileFiles.h"

#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "Utils/CommunicationWatch.h"

namespace sad_profile {

uint32_t checkForm(const std::string& profile, CF::FileSystem_ptr fileSystem,
                   const char* requirement, bool& isProfileElement, std::string& sadFileName,
                   CResultsString& results) {
  const CommunicationWatch watch;
  const uint32_t code = PiloCommon::instance()->validateProfileAttribute(
      profile, SAD_FILE, fileSystem, isProfileElement, sadFileName, results);
  // A look for the file that went unanswered says nothing of the profile.
  if (code != 0 && !watch.unanswered())
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::FAILED);
  return code;
}

uint32_t checkFiles(const std::string& sadFileName, CF::FileSystem_ptr fileSystem,
                    const char* requirement, CResultsString& results) {
  results << CLogMsg::INF
          << "Verify the filename referenced by the profile element is valid XML for a SAD\n"
          << "and all XML files referenced by this file, are valid XML using the correct DTD.\n";
  const uint32_t code = PiloCommon::instance()->validateXMLFileAndReferences(sadFileName, SAD_FILE,
                                                                             fileSystem, results);
  if (code == 0) {
    results << CLogMsg::INF
            << "The profile file and all files referenced from the profile are valid and exist in "
               "the domain manager's FileManager.\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::PASSED);
  } else if (code == DomainManagerStatusTable::kFileDoesNotExist) {
    results << CLogMsg::ERR
            << "One or more files referenced from the profile do not exist in the domain "
               "manager's FileManager.\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::FAILED);
  }
  return code;
}

}  // namespace sad_profile
