/*
 * Builds a single WRN line in pieces, so an empty registration id drops only its own clause and
 * the sentence still reads whole.
 */
#include "support/RegistrationLeftWarning.h"

void warnRegistrationLeft(CResultsString& results, const std::string& channel,
                          const std::string& registrationId) {
  results << CLogMsg::WRN << "The station's consumer may stay registered ";
  if (!registrationId.empty()) results << "as " << registrationId << " ";
  results << "with the " << channel << " on the radio: its unregisterFromEventChannel failed.\n";
}
