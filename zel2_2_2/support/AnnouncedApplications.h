#pragma once
// The identifiers the domain announced for the applications this station created: the sourceId of
// the ObjectAdded event that came for the very object create returned. An application's answers
// about itself are judged against this, for the event is the domain's word on its identity, which
// the application cannot change afterwards. Tests later in the run find it by the application's
// reference (its text, made locally: nothing is asked); an application the station did not see
// created, or whose event it did not see, has none.
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "VerdictBasis.h"

namespace AnnouncedApplications {

void remember(CF::Application_ptr application, const std::string& announcedIdentifier);

// Whether an identifier was announced for the application; the identifier when it was.
bool identifierOf(CF::Application_ptr application, std::string& announcedIdentifier);

// The identifier the application's records and events carry: the one announced, when there is
// one, else the one read. An answer that differs from the announcement is the identifier
// attribute's fault, not theirs: an ERR line names both, and OE0101 FAILED (secondary) rests on
// the read.
std::string identityFor(CF::Application_ptr application, const std::string& read,
                        const VerdictBasis& readCalls, CResultsString& results);

}  // namespace AnnouncedApplications
