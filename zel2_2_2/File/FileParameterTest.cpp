#include "File/FileParameterTest.h"

#include "CoreStatusCodes.h"

uint32_t FileParameterTest::readFileSystemParameters(char* params, std::string& identifier,
                                                     std::string& mountPoint,
                                                     CResultsString& results) {
  uint32_t code = getStringParameter(identifier, params);
  if (code != 0) {
    results << CLogMsg::ERR << "Error retrieving the identifier parameter.\n";
    return code;
  }
  if ((code = getStringParameter(mountPoint, nullptr)) != 0) {
    results << CLogMsg::ERR << "Error retrieving mountPoint name parameter.\n";
    return code;
  }
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  return 0;
}
