#pragma once
// What the two identifier tests share: reading the operator's required parameters, finding the
// domain manager and the named application, and judging the identifier of the component found
// against the one its SAD instantiation and the application's tag give.
#include <cstdint>
#include <string>

#include "wrappers/ApplicationInterface.h"
#include "CBaseTest.h"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "Utils/CommunicationWatch.h"

class VerifyIdentifierBase : public CBaseTest {
 protected:
  VerifyIdentifierBase();

  // The getter's code, or 0x80000402 for "Empty Param"; message at ERR when it is missing.
  uint32_t readRequired(std::string& value, char* params, const char* message,
                        CResultsString& results);
  // 0x80000403 when more fields follow.
  uint32_t checkNoMoreParameters(CResultsString& results);
  // The domain manager and applicationName's application; no verdict when either is missing.
  uint32_t findApplication(CResultsString& results);
  // A component that could not be found or read is FAILED, unless the radio left the call
  // unanswered: then the code alone.
  static uint32_t componentFailed(uint32_t status, const CommunicationWatch& watch,
                                  const char* requirement, CResultsString& results);
  // PASSED when the identifier read is instantiationId, ":" and the application's tag, else FAILED
  // with mismatchCode; on the lookup and the read the watch saw. `lookup`, the calls that found the
  // component, only picked it: a pass does not rest on them, a failure may be their wrong pick.
  uint32_t judgeIdentifier(const std::string& identifier, const std::string& instantiationId,
                           uint32_t mismatchCode, const char* requirement, CLogMsg::ELevel level,
                           const char* expectedLabel, const char* foundLabel,
                           const CommunicationWatch& watch, const VerdictBasis& lookup,
                           CResultsString& results);

  std::string applicationName;
  DomainManagerInterface domainManager;
  ApplicationInterface application;
};
