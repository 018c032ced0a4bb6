#include "wrappers/CreatedApplications.h"

#include <mutex>

#include "Core.h"

namespace {

struct Created {
  std::string reference;
  std::string name;
  bool releaseAsked = false;
};

std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}

std::vector<Created>& created() {
  static std::vector<Created> all;
  return all;
}

std::string textOf(CORBA::Object_ptr object) {
  if (CORBA::is_nil(object)) return "";
  try {
    return OrbObjectToString(CORBA::Object::_duplicate(object));
  } catch (const CORBA::Exception&) {
    return "";
  }
}

// Whether the kept text names the object. The domain may hand out a reference to an application
// in another form than its factory did: they are compared as references, locally.
bool names(const std::string& reference, CORBA::Object_ptr object) {
  if (CORBA::is_nil(object)) return false;
  try {
    CORBA::Object_var kept = OrbStringToObject(reference.c_str());
    return !CORBA::is_nil(kept) && kept->_is_equivalent(object);
  } catch (const CORBA::Exception&) {
    // The text was made by this process's ORB from a reference it held: one the ORB of today
    // cannot read back names nothing it can reach.
    return false;
  }
}

// The entries kept, copied out of the lock: reading a reference back is left outside it.
std::vector<Created> kept() {
  std::lock_guard<std::mutex> guard(lock());
  return created();
}

}  // namespace

namespace CreatedApplications {

void remember(CF::Application_ptr application, const std::string& name) {
  const std::string reference = textOf(application);
  if (reference.empty()) return;
  std::lock_guard<std::mutex> guard(lock());
  created().push_back({reference, name, false});
}

void releaseAsked(CORBA::Object_ptr object) {
  std::vector<std::string> released;
  for (const Created& entry : kept())
    if (names(entry.reference, object)) released.push_back(entry.reference);
  std::lock_guard<std::mutex> guard(lock());
  for (Created& entry : created())
    for (const std::string& reference : released)
      if (entry.reference == reference) entry.releaseAsked = true;
}

bool nameCreatedUnder(CF::Application_ptr application, std::string& name) {
  const std::vector<Created> entries = kept();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (names(entry->reference, application)) {
      name = entry->name;
      return true;
    }
  return false;
}

std::vector<CF::Application_var> unreleased(const std::string& name) {
  std::vector<CF::Application_var> applications;
  for (const Created& entry : kept()) {
    if (entry.name != name || entry.releaseAsked) continue;
    try {
      CORBA::Object_var object = OrbStringToObject(entry.reference.c_str());
      CF::Application_var application = CF::Application::_unchecked_narrow(object.in());
      if (!CORBA::is_nil(application)) applications.push_back(application);
    } catch (const CORBA::Exception&) {
      // As in names: a text the ORB cannot read back names nothing it can reach.
    }
  }
  return applications;
}

}  // namespace CreatedApplications
