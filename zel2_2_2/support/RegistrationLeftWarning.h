#pragma once
// What a test writes when the unregistration of its event consumer from a domain channel failed:
// the radio may go on holding the registration, and the operator learns which one.
#include <string>

#include "CResultsString.h"

// registrationId: the id the consumer was registered under, when the test names it; empty
// leaves it out.
void warnRegistrationLeft(CResultsString& results, const std::string& channel,
                          const std::string& registrationId = std::string());
