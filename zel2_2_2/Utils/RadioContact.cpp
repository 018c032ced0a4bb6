/*
 * Probes a server with a remote _non_existent call, where any reply, even that the object is gone,
 * counts as contact.
 */
#include "Utils/RadioContact.h"

namespace RadioContact {

bool answers(CORBA::Object_ptr object) {
  if (CORBA::is_nil(object)) return false;
  try {
    object->_non_existent();
    return true;
  } catch (const CORBA::SystemException&) {
    return false;
  }
}

bool lost(uint32_t code, CORBA::Object_ptr server) { return code != 0 && !answers(server); }

}  // namespace RadioContact
