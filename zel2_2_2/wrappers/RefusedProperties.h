#pragma once
// A refusal's property list judged against what the station sent: a list is the properties
// refused, not only their ids.
#include "CF.hh"
#include "CResultsString.h"

namespace RefusedProperties {

// Whether the list names exactly the properties refused, each as often as it was sent, with the
// value it was sent with, in any order; otherwise an ERR line says what differs.
bool namedAsSent(const CF::Properties& named, const CF::Properties& refused,
                 const char* exception, CResultsString& results);

}  // namespace RefusedProperties
