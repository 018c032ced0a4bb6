/*
 * Takes an identifier and then a mount point from a test's parameter string, stopping at the first
 * failure with a logged error and a nonzero code.
 */
#include "support/FileParameterTest.h"

#include "CoreStatusCodes.h"

// Leaves the end of the list unchecked, so a caller that needs it checked does so afterwards.
uint32_t FileParameterTest::readIdentifierAndMountPoint(char* params, std::string& identifier,
                                                        std::string& mountPoint,
                                                        CResultsString& results,
                                                        const char* identifierMissing) {
  uint32_t code = getStringParameter(identifier, params);
  if (code != 0) {
    results << CLogMsg::ERR << identifierMissing;
    return code;
  }
  // Only the first fetch is given params; this one passes nullptr, so it depends on the identifier
  // having been fetched before it.
  if ((code = getStringParameter(mountPoint, nullptr)) != 0) {
    results << CLogMsg::ERR << "Error retrieving mountPoint name parameter.\n";
    return code;
  }
  return 0;
}

uint32_t FileParameterTest::readFileSystemParameters(char* params, std::string& identifier,
                                                     std::string& mountPoint,
                                                     CResultsString& results) {
  if (const uint32_t code = readIdentifierAndMountPoint(params, identifier, mountPoint, results))
    return code;
  // Runs after both fetches, so a third parameter fails the call even though both strings were
  // already retrieved.
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  return 0;
}
