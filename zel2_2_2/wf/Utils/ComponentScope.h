#pragma once
// Which components of an application the tests of its resources judge. They reach components
// through the application's componentNamingContexts, so a component the application lists without
// a naming context (a resource a factory made for it) is out of their reach; and a component that
// is a resource factory and no resource is not asked what they check. Each is passed over with an
// INF line naming it.
#include <omniORB4/CORBA.h>

#include <string>

#include "CF.hh"
#include "CResultsString.h"

namespace ZelUtils {

bool isOutsideNamingContexts(const CF::Application::ComponentElementSequence& contexts,
                             const std::string& componentId, CResultsString& results);
// A call the radio leaves unanswered gives false: the narrowing that follows meets the same
// silence and reports it.
bool isResourceFactoryOnly(CORBA::Object_ptr object, const std::string& componentId,
                           CResultsString& results);

}  // namespace ZelUtils
