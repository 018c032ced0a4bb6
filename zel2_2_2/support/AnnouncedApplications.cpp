/*
 * Keeps one entry for each application whose announcement was recorded, in a list shared by the
 * whole run behind one mutex. The functions remember and disown both write through keep, so the
 * later of the two replaces the earlier for the same application. The functions identifierOf and
 * disowned both read through find and part the entries by their flag, so one entry never answers
 * to both. The function identityFor builds on identifierOf and is the one that reports a verdict.
 */
#include "support/AnnouncedApplications.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Core.h"
#include "Utils/CallJudgement.h"

namespace {

// Kept by the reference's text, not the reference: the ORB a reference belongs to may be shut down
// and started again between the tests of a run.
struct Announced {
  std::string reference;
  std::string identifier;
  bool disowned = false;
};

// A static inside a function is made on its first use, so the mutex is there whoever calls first.
std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

std::vector<Announced>& announced() {
  static std::vector<Announced> all;
  return all;
}

// The reference's text is made here: nothing is sent to the radio.
std::string textOf(CF::Application_ptr application) {
  if (CORBA::is_nil(application)) return "";
  try {
    return OrbObjectToString(CORBA::Object::_duplicate(application));
  } catch (const CORBA::Exception&) {
    return "";
  }
}

// Updates the entry in place or appends a new one, which keeps references unique in the list. An
// application whose reference gives no text, being nil or failing to convert, is not kept.
void keep(CF::Application_ptr application, const std::string& announcedIdentifier,
          bool disowned) {
  const std::string reference = textOf(application);
  if (reference.empty()) return;
  std::lock_guard<std::mutex> guard(lock());
  for (Announced& entry : announced())
    if (entry.reference == reference) {
      entry.identifier = announcedIdentifier;
      entry.disowned = disowned;
      return;
    }
  announced().push_back({reference, announcedIdentifier, disowned});
}

// The entry kept for the application, when there is one.
bool find(CF::Application_ptr application, Announced& found) {
  const std::string reference = textOf(application);
  if (reference.empty()) return false;
  std::lock_guard<std::mutex> guard(lock());
  for (const Announced& entry : announced())
    if (entry.reference == reference) {
      // Copied while the lock is held, so the caller works on its own entry and not on the shared
      // list.
      found = entry;
      return true;
    }
  return false;
}

}  // namespace

namespace AnnouncedApplications {

void remember(CF::Application_ptr application, const std::string& announcedIdentifier) {
  keep(application, announcedIdentifier, false);
}

void disown(CF::Application_ptr application, const std::string& announcedIdentifier) {
  keep(application, announcedIdentifier, true);
}

bool identifierOf(CF::Application_ptr application, std::string& announcedIdentifier) {
  Announced entry;
  if (!find(application, entry) || entry.disowned) return false;
  announcedIdentifier = entry.identifier;
  return true;
}

bool disowned(CF::Application_ptr application, std::string& announcedIdentifier) {
  Announced entry;
  if (!find(application, entry) || !entry.disowned) return false;
  announcedIdentifier = entry.identifier;
  return true;
}

std::string identityFor(CF::Application_ptr application, const std::string& read,
                        const VerdictBasis& readCalls, CResultsString& results) {
  std::string announced;
  // No announcement, a disowned one and one that agrees with the answer all give back what was
  // read, with nothing reported.
  if (!identifierOf(application, announced) || announced == read) return read;
  results << CLogMsg::ERR << "The Application answers the identifier " << read
          << ", but the domain announced its creation with the sourceId " << announced
          << "; its records and events are looked for under the latter.\n";
  CallJudgement::report(results, "OE0101", CallJudgement::Verdict::Failed.restsOn(readCalls),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return announced;
}

}  // namespace AnnouncedApplications
