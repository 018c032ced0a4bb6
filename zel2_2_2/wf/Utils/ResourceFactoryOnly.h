#pragma once
// A component of an application that is a resource factory and no resource: the tests that judge
// an application's resources pass it over, since what they check is not asked of it.
#include <omniORB4/CORBA.h>

#include <string>

#include "CResultsString.h"

namespace ZelUtils {

// When it is one, an INF line naming the component. A call the radio leaves unanswered gives
// false: the narrowing that follows meets the same silence and reports it.
bool isResourceFactoryOnly(CORBA::Object_ptr object, const std::string& componentId,
                           CResultsString& results);

}  // namespace ZelUtils
