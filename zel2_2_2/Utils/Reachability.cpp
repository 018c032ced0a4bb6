/*
 * Treats nil, a gone object and a system exception alike as unreachable.
 */
#include "Utils/Reachability.h"

bool unreachable(CORBA::Object_ptr object) {
  if (CORBA::is_nil(object)) return true;
  try {
    return object->_non_existent();
  } catch (const CORBA::SystemException&) {
    return true;
  }
}
