/*
 * Reads the parameters of an identifier test, finds the application they name and judges an
 * identifier against the one its component id and application should give. findApplication uses
 * applicationName, so that has to be read first. The methods report through their status, with 0
 * for success, and the judging ones attach the calls of a CommunicationWatch to the requirement.
 */
#include "wf/resource/VerifyIdentifierBase.h"

#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/ApplicationTag.h"

VerifyIdentifierBase::VerifyIdentifierBase() { UserParamStatusTable::family.registerRows(); }

// A status from the read itself is returned ahead of the empty check, so value is only examined
// after a successful read.
uint32_t VerifyIdentifierBase::readRequired(std::string& value, char* params, const char* message,
                                            CResultsString& results) {
  const uint32_t status = getStringParameter(value, params);
  ZelUtils::checkInputParameter(status, message, results);
  if (status != 0) return status;
  return ZelUtils::checkParamNotEmpty(value, results);
}

uint32_t VerifyIdentifierBase::checkNoMoreParameters(CResultsString& results) {
  if (checkParameterEnd(nullptr)) return 0;
  results << CLogMsg::ERR << "Unexpected input parameter.\n";
  return UserParamStatusTable::kUnexpectedParameters;
}

uint32_t VerifyIdentifierBase::findApplication(CResultsString& results) {
  uint32_t status = ZelUtils::findDomainManager(domainManager, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Failed to initialize the domain manager.\n";
    return status;
  }
  status = ZelUtils::findApplication(domainManager, applicationName, application, results);
  if (status != 0)
    results << CLogMsg::ERR << "Failed to find application with the name:  '" << applicationName
            << "'.\n";
  return status;
}

// A call that got no answer returns its status with no requirement reported, since the component
// gave nothing to judge.
uint32_t VerifyIdentifierBase::componentFailed(uint32_t status, const CommunicationWatch& watch,
                                               const char* requirement, CResultsString& results) {
  return watch.unanswered()
             ? status
             : ZelUtils::reportRequirement(status, requirement, results, watch.calls());
}

// The match is exact: component id "c1" and tag "app_1" call for "c1:app_1", and a missing colon
// or a difference in case gives mismatchCode. Both strings are logged before the verdict,
// whichever way it goes.
uint32_t VerifyIdentifierBase::judgeIdentifier(
    const std::string& identifier, const std::string& instantiationId, uint32_t mismatchCode,
    const char* requirement, CLogMsg::ELevel level, const char* expectedLabel,
    const char* foundLabel, const CommunicationWatch& watch, const VerdictBasis& lookup,
    CResultsString& results) {
  const std::string expected = instantiationId + ":" + applicationTag(applicationName);
  results << level << expectedLabel << expected << "\n";
  results << level << foundLabel << identifier << "\n";
  if (identifier != expected)
    results << CLogMsg::ERR << "The identifier " << identifier << " is not the identifier "
            << expected << " that its component id, \":\" and the application's tag make.\n";
  const bool held = identifier == expected;
  // A pass rests on the watched calls without those of the lookup, while a failure carries them
  // all.
  return ZelUtils::reportRequirement(held ? 0 : mismatchCode, requirement, results,
                                     held ? watch.calls().without(lookup) : watch.calls());
}
