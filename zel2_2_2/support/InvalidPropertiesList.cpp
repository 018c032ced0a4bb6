/*
 * Judges an exception's property list in two steps, the length first and then the id of its single
 * entry, so that invalid[0] is read only once the list is known to hold exactly one.
 */
#include "support/InvalidPropertiesList.h"

#include <string>

#include "CLogMsg.h"

namespace InvalidPropertiesList {

bool namesUnknownAlone(const CF::Properties& invalid, const char* id, CResultsString& results) {
  if (invalid.length() != 1) {
    results << CLogMsg::ERR << "Expected a single invalid property, received " << invalid.length()
            << ".\n";
    return false;
  }
  if (std::string(id) != invalid[0].id.in()) {
    results << CLogMsg::ERR << "Expected an invalid property id of " << id << ", received "
            << invalid[0].id.in() << ".\n";
    return false;
  }
  results << CLogMsg::INF << "Received the correct invalid property with the exception.\n";
  return true;
}

}  // namespace InvalidPropertiesList
