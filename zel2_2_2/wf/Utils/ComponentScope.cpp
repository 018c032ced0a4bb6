/*
 * Two filters that let a test pass over a component it cannot judge: each answers true for a
 * component to skip, and only then writes its INF line. The first works on the application's list
 * alone, the second asks the component itself over CORBA.
 */
#include "wf/Utils/ComponentScope.h"

namespace ZelUtils {

bool isOutsideNamingContexts(const CF::Application::ComponentElementSequence& contexts,
                             const std::string& componentId, CResultsString& results) {
  for (CORBA::ULong i = 0; i < contexts.length(); ++i)
    if (componentId == contexts[i].componentId.in()) return false;
  results << CLogMsg::INF << "Component " << componentId
          << " has no naming context in the application: it is not tested.\n";
  return true;
}

bool isResourceFactoryOnly(CORBA::Object_ptr object, const std::string& componentId,
                           CResultsString& results) {
  bool factoryOnly = false;
  try {
    // The nil test comes first, so that a nil reference gives false without a call.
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
