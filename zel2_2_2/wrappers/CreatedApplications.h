#pragma once
// The applications this station created, with the name it passed to create, and whether it has
// asked for their release since. A lookup by name knows such an application whatever name it
// answers, and misses it in a list of the domain's applications while it still runs. Kept by the
// reference's text (made locally: nothing is asked), as the ORB may be started again between the
// tests of a run; an application the station did not see created has no entry.
#include <string>
#include <vector>

#include "CF.hh"

namespace CreatedApplications {

void remember(CF::Application_ptr application, const std::string& name);
// The station asks for the object's release: an application it created is no longer owed a place
// in the domain's list, whatever the release answers.
void releaseAsked(CORBA::Object_ptr object);
// Whether the station created the application; the name it passed to create when it did.
bool nameCreatedUnder(CF::Application_ptr application, std::string& name);
// The applications the station created under the name whose release it has not asked for.
std::vector<CF::Application_var> unreleased(const std::string& name);

}  // namespace CreatedApplications
