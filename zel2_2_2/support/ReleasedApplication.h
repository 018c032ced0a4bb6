#pragma once
// Looks at an application after its release, for waits that judge nothing: the checks that follow
// them judge. An exception a look meets is noted as raised; it ends the wait, so that a radio that
// refuses the look is judged at once by the checks, except a list that cannot be read, which keeps
// the wait running.
#include <functional>
#include <map>
#include <string>

#include "CF.hh"

class CResultsString;

namespace ReleasedApplication {

// Whether the application's object no longer answers: gone, or its process with it.
bool objectGone(CF::Application_ptr application);

// Whether the domain still lists the application, by its reference (compared here, not asked).
// A list that cannot be read is taken as still holding it: the wait runs on.
bool listed(CF::DomainManager_ptr domain, CF::Application_ptr application);

// Whether the listed entry is the released application, by reference (compared, not asked).
bool listed(CF::Application_ptr entry, CF::Application_ptr application);

// The looks of a wait while a release takes effect. No verdict rests on them, so a look the radio
// refused or left unanswered is named on a line after the wait.
class Looks {
 public:
  // Runs read under a watch of its own. A user exception is an answer a look may expect (the naming
  // service's NotFound for a name gone); a system exception refuses the call.
  bool look(const char* what, const std::function<bool()>& read);
  // A WRN line per failed look, ending with then: what judges in its place.
  void warn(CResultsString& results, const char* then) const;

 private:
  std::map<std::string, bool> failed_;  // by what it read: whether it went unanswered
};

}  // namespace ReleasedApplication
