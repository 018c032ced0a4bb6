// The component's side of the configure and query tests: comparisons of property sets and the
// queries of the component's own values.
#include "PiloCommon.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/LogLevelSet.h"
#include "wf/domainprofile/ConfigUtils.h"

namespace ConfigUtils {

// The log level property goes to LogLevelSet::same, which judges the levels held. Every other id
// goes to compareValues, whose result 0 counts as equal.
bool sameValue(const std::string& id, const CORBA::Any& wanted, const CORBA::Any& answered,
               CResultsString& results) {
  if (id != LogLevelSet::kPropertyId)
    return PiloCommon::instance()->compareValues(wanted, answered, results) == 0;
  if (LogLevelSet::same(wanted, answered)) return true;
  results << CLogMsg::DBG << id << " does not hold the levels wanted.\n";
  return false;
}

// By id: a radio may answer a query in another order than it was asked.
bool compareProperties(const CF::Properties& a, const CF::Properties& b, CResultsString& results) {
  const TraceScope trace("ConfigUtils::compareProperties", __FILE__, __LINE__, results);
  // Equal lengths, unique ids on both sides and a match in b for each id of a make the pairing one
  // to one. That is why the last loop runs over a alone and still misses no extra id in b.
  if (a.length() != b.length()) {
    results << CLogMsg::INF << "takes are not equal in length\n";
    return false;
  }
  // Two empty sets prove nothing about the component, so they do not count as a match.
  if (a.length() == 0) return false;
  // Each id once on either side: an answer that repeats one id may leave another out.
  for (CORBA::ULong i = 0; i < a.length(); ++i) {
    // findPropertyIndex gives the first position of an id, so a repeat shows as a smaller index.
    // With ids A, B, A the entry at i = 2 is found at 0, and 0 differs from 2. Indexing b with i
    // is valid because the lengths were found equal above.
    if (findPropertyIndex(a, a[i].id.in()) != static_cast<int>(i) ||
        findPropertyIndex(b, b[i].id.in()) != static_cast<int>(i)) {
      results << CLogMsg::DBG << "An id is given twice.\n";
      return false;
    }
  }
  for (CORBA::ULong i = 0; i < a.length(); ++i) {
    const int j = findPropertyIndex(b, a[i].id.in());
    if (j < 0) {
      results << CLogMsg::DBG << "the IDS did not match.\n";
      return false;
    }
    // b supplies the wanted value and a the answered one, so the component's answer belongs in the
    // first argument of compareProperties.
    if (!sameValue(a[i].id.in(), b[j].value, a[i].value, results)) {
      results << CLogMsg::DBG << "The two properties had different values\n";
      return false;
    }
  }
  return true;
}

// Looks at ids only: values are not compared, and further ids in available do no harm.
bool allPropertyIdsPresent(CF::Properties available, CF::Properties wanted,
                           CResultsString& results) {
  const TraceScope trace("ConfigUtils::allPropertyIdsPresent", __FILE__, __LINE__, results);
  // Nothing wanted counts as not present, so checkConfigurePropertiesPresent gives
  // kQueryAllIncomplete for an empty configure set.
  if (wanted.length() == 0) return false;
  for (CORBA::ULong i = 0; i < wanted.length(); ++i)
    if (findPropertyIndex(available, wanted[i].id.in()) < 0) return false;
  return true;
}

// Target and source must be different objects, since emptying target first would empty the source
// too. Only ids are assigned, so the result can serve as the question of a query.
void copyPropertyIds(CF::Properties& target, const CF::Properties& source,
                     CResultsString& results) {
  const TraceScope trace("ConfigUtils::copyPropertyIds", __FILE__, __LINE__, results);
  target.length(0);
  target.length(source.length());
  for (CORBA::ULong i = 0; i < source.length(); ++i) target[i].id = source[i].id;
}

// Returns the first match, or -1 when the id is absent. compareProperties relies on it being the
// first to detect repeated ids.
int findPropertyIndex(const CF::Properties& properties, std::string id) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    if (id == properties[i].id.in()) return static_cast<int>(i);
  return -1;
}

// Makes target exactly count elements long, whatever the source holds. With count 5 and a source
// of 3, elements 0 to 2 are copied and the last two receive nothing from the source; with count 2,
// the third is left out.
void copyProperties(CF::Properties& target, const CF::Properties& source, unsigned long count) {
  // Copied onto itself, the set already holds its elements, so only the length has to change.
  if (&target == &source) {
    target.length(static_cast<CORBA::ULong>(count));
    return;
  }
  target.length(static_cast<CORBA::ULong>(count));
  for (CORBA::ULong i = 0; i < count && i < source.length(); ++i) target[i] = source[i];
}

uint32_t checkConfigurePropertiesPresent(const CF::Properties& configure,
                                         ResourceInterface& resource, CResultsString& results) {
  const TraceScope trace("ConfigUtils::checkConfigurePropertiesPresent", __FILE__, __LINE__,
                         results);
  CF::Properties allProperties;
  // An empty set passed to an SCA query asks for all the properties, which come back in the same
  // object.
  resource.query(allProperties, results);
  results << CLogMsg::INF << "There are " << static_cast<unsigned long>(allProperties.length())
          << " original properties configured in the system.\n"
          << "THE CONTENTS:  \n";
  PiloCommon::instance()->printProperties(allProperties, results);
  if (allPropertyIdsPresent(allProperties, configure, results)) {
    results << CLogMsg::INF << "Properties from the domain profile \n"
            << "were successfully located in the original properties\n";
    return 0;
  }
  results << CLogMsg::INF << "The xml configuration properties from domain profile\n"
          << "are not defined in the original properties of component.\n"
          << "This component is considered untestable\n";
  return PropertySetStatusTable::kQueryAllIncomplete;
}

uint32_t queryNullValues(CF::Properties& current, const CF::Properties& configure,
                         ResourceInterface& resource, CResultsString& results) {
  const TraceScope trace("ConfigUtils::queryNullValues", __FILE__, __LINE__, results);
  // The query fills in values for the ids it is given, so current must carry the ids of configure
  // and nothing else before the call.
  copyPropertyIds(current, configure, results);
  results << CLogMsg::INF << "Querying for null values.\n";
  const uint32_t status = resource.query(current, results);
  results << CLogMsg::INF << "Displaying results after query.\n";
  PiloCommon::instance()->printProperties(current, results);
  if (status != 0)
    results << CLogMsg::ERR << "The query did not return values for the properties passed in.\n";
  return status;
}

}  // namespace ConfigUtils
