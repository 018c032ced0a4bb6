#pragma once
// Looks at an application after its release, for waits that judge nothing: the checks that follow
// them judge. An exception a look meets is noted as raised; it ends the wait, so that a radio that
// refuses the look is judged at once by the checks, except a list that cannot be read, which keeps
// the wait running.
#include "CF.hh"

namespace ReleasedApplication {

// Whether the application's object no longer answers: gone, or its process with it.
bool objectGone(CF::Application_ptr application);

// Whether the domain still lists the application, by its reference (compared here, not asked).
// A list that cannot be read is taken as still holding it: the wait runs on.
bool listed(CF::DomainManager_ptr domain, CF::Application_ptr application);

// Whether the listed entry is the released application, by reference (compared, not asked).
bool listed(CF::Application_ptr entry, CF::Application_ptr application);

}  // namespace ReleasedApplication
