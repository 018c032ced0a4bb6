/*
 * Tells by two repository id queries whether an object is a factory alone, and logs the component
 * when it is.
 */
#include "wf/Utils/ResourceFactoryOnly.h"

namespace ZelUtils {

bool isResourceFactoryOnly(CORBA::Object_ptr object, const std::string& componentId,
                           CResultsString& results) {
  bool factoryOnly = false;
  try {
    // The nil test has to come first: short-circuiting then keeps _is_a from being invoked on a
    // nil reference.
    factoryOnly = !CORBA::is_nil(object) && !object->_is_a("IDL:CF/Resource:1.0") &&
                  object->_is_a("IDL:CF/ResourceFactory:1.0");
  } catch (const CORBA::Exception&) {
    return false;
  }
  if (factoryOnly)
    results << CLogMsg::INF << "Component " << componentId
            << " is a ResourceFactory and no Resource: it is not tested.\n";
  return factoryOnly;
}

}  // namespace ZelUtils
