#pragma once
// What the tests that configure and query an application's component properties share: the
// configurable list of a component (the configurable simples of its implementation's, SPD's and
// SCD's property files, the nearer file winning for an id), the configure set built from it, the
// choice of a new value that a configure must visibly apply, and the comparisons and queries on the
// component's side. The functions keep no state.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"
#include "XMLUtils/SimpleElement.h"

class ComponentInfo;
class ResourceInterface;

namespace ConfigUtils {

// The PRF type names, in the order the profile reader lists them.
extern const char* const kTypeNames[11];

// Every configurable element of the component's property files, simplesequences included, the
// nearer file winning for an id.
void getMergedElements(ComponentInfo component, std::vector<SimpleElement>* list,
                       CResultsString& results);
void getConfigurableElements(ComponentInfo component, std::vector<SimpleElement>* list,
                             CResultsString& results);
// The component's readwrite simplesequences: a configure of them can be seen in a query.
void getWritableSequences(ComponentInfo component, std::vector<SimpleElement>* list,
                          CResultsString& results);
// A value of the type `current` has (an alias included) that differs from it: the sequence
// without its last element. False for an empty sequence or one whose elements are not of a
// basic type.
bool chooseSequenceValue(const CORBA::Any& current, CORBA::Any& chosen);
// Appends `higher`, then the elements of `lower` whose id `higher` lacks.
void mergeSimpleElements(std::vector<SimpleElement> lower, std::vector<SimpleElement> higher,
                         std::vector<SimpleElement>* out, CResultsString& results);
// One entry per configurable element, in list order, with its PRF value.
void buildConfigureProperties(ComponentInfo component, CF::Properties& properties,
                              CResultsString& results);
// Sets *found for a writeonly element and keeps only the readwrite ones; a list of writeonly
// elements only is left as it is and gives 0xB0016.
uint32_t checkWriteonlyProperties(std::vector<SimpleElement>* list, bool* found,
                                  CResultsString& results);
// Where the component holds the configure value already, puts a value of the element's type in
// its place that lies in the element's range and differs from it. Nothing changes for an objref,
// which has no value to choose: the caller leaves it out.
void chooseConfigureValue(const CF::Properties& current, CF::Properties& configure,
                          SimpleElement* element, unsigned long configureIndex,
                          unsigned long currentIndex, CResultsString& results);
bool isObjref(const SimpleElement& element);
// Drops the objref elements and their configure entries (entry i belongs to element i): an object
// reference has no other value a configure could be seen to apply.
void leaveOutObjrefs(CF::Properties& configure, std::vector<SimpleElement>& list,
                     CResultsString& results);

// Whether the property's value answered is the one wanted: equal, and of the same kind; the levels
// of PRODUCER_LOG_LEVEL as a set, in any order.
bool sameValue(const std::string& id, const CORBA::Any& wanted, const CORBA::Any& answered,
               CResultsString& results);
// The same ids with equal values (sameValue), in any order; two empty sets differ.
bool compareProperties(const CF::Properties& a, const CF::Properties& b, CResultsString& results);
// Every id of `wanted` is in `available`; false for an empty `wanted`.
bool allPropertyIdsPresent(CF::Properties available, CF::Properties wanted,
                           CResultsString& results);
// `target` gets the ids of `source` with empty values.
void copyPropertyIds(CF::Properties& target, const CF::Properties& source, CResultsString& results);
// The first entry with the id, -1 when none.
int findPropertyIndex(const CF::Properties& properties, std::string id);
// The first `count` entries of `source`.
void copyProperties(CF::Properties& target, const CF::Properties& source, unsigned long count);
// 0 when the component's zero-length query holds every configure id, else 0xB0016.
uint32_t checkConfigurePropertiesPresent(const CF::Properties& configure,
                                         ResourceInterface& resource, CResultsString& results);
// `current` gets the configure ids with the component's values; the query's status.
uint32_t queryNullValues(CF::Properties& current, const CF::Properties& configure,
                         ResourceInterface& resource, CResultsString& results);

}  // namespace ConfigUtils
