#pragma once
// The identifiers the domain announced for the applications this station created: the sourceId of
// the ObjectAdded event that came for the very object create returned. Where the announcement and
// the application's own answer differ, the creation's record decides: the announcement is the
// domain's word on the application's identity, which the application cannot change afterwards,
// when the factory's record of the creation names it and not the answer; otherwise it is disowned,
// and the event is judged against the answer as any event about an object is. Tests later in the
// run find it by the application's reference (its text, made locally: nothing is asked); an
// application the station did not see created, or whose event it did not see, has none.
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "VerdictBasis.h"

namespace AnnouncedApplications {

void remember(CF::Application_ptr application, const std::string& announcedIdentifier);
// An announcement the creation's other witnesses did not bear out: the application is then judged on
// its own answers, and identifierOf gives nothing for it.
void disown(CF::Application_ptr application, const std::string& announcedIdentifier);
// Whether the announcement for the application was disowned; the identifier it carried when it was.
bool disowned(CF::Application_ptr application, std::string& announcedIdentifier);

// Whether an identifier was announced for the application; the identifier when it was.
bool identifierOf(CF::Application_ptr application, std::string& announcedIdentifier);

// The identifier the application's records and events carry: the one announced, when there is
// one, else the one read. An answer that differs from the announcement is the identifier
// attribute's fault, not theirs: an ERR line names both, and OE0101 FAILED (secondary) rests on
// the read.
std::string identityFor(CF::Application_ptr application, const std::string& read,
                        const VerdictBasis& readCalls, CResultsString& results);

}  // namespace AnnouncedApplications
