/*
 * Answers whether a released application is gone, either from the object itself or from the
 * domain's list, and turns exceptions into plain booleans so a wait can poll these functions.
 * Looks wraps such polls, remembers which kinds of look failed, and writes the warnings once the
 * wait is over.
 */
#include "support/ReleasedApplication.h"

#include "Core.h"
#include "Utils/CommunicationWatch.h"

namespace ReleasedApplication {

bool objectGone(CF::Application_ptr application) {
  try {
    // The nil test comes first because it short-circuits: _non_existent is a remote call and needs
    // a real reference.
    return CORBA::is_nil(application) || application->_non_existent();
  } catch (const CORBA::Exception&) {
    CommunicationWatch::noteRaised();
    return true;
  }
}

bool listed(CF::DomainManager_ptr domain, CF::Application_ptr application) {
  if (CORBA::is_nil(domain) || CORBA::is_nil(application)) return false;
  try {
    CF::DomainManager::ApplicationSequence_var applications = domain->applications();
    for (CORBA::ULong i = 0; i < applications->length(); ++i)
      if (!CORBA::is_nil(applications[i]) && applications[i]->_is_equivalent(application))
        return true;
    return false;
  } catch (const CORBA::Exception&) {
    CommunicationWatch::noteRaised();
    // True here means "not known to be gone", whereas a nil domain or application gives false at
    // once.
    return true;
  }
}

bool listed(CF::Application_ptr entry, CF::Application_ptr application) {
  if (CORBA::is_nil(entry) || CORBA::is_nil(application)) return false;
  try {
    return entry->_is_equivalent(application);
  } catch (const CORBA::Exception&) {
    CommunicationWatch::noteRaised();
    return false;
  }
}

bool Looks::look(const char* what, const std::function<bool()>& read) {
  const CommunicationWatch watch;
  const bool shown = read();
  if (watch.unanswered())
    failed_[what] = true;
  else if (watch.raisedSystemException() || watch.refusedOnReceipt())
    failed_.emplace(what, false);
  return shown;
}

void Looks::warn(CResultsString& results, const char* then) const {
  for (const auto& [what, unanswered] : failed_)
    results << CLogMsg::WRN << "A look at the " << what << " while the release took effect "
            << (unanswered ? "did not come back with an answer" : "was answered with an exception")
            << ": " << then << ".\n";
}

}  // namespace ReleasedApplication
