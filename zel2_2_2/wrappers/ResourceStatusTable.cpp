/*
 * Lists the Resource codes with their texts and builds the family object that ResourceInterface
 * names in its table. Besides the wrapper's own outcomes it covers checks on ports, property
 * values and identifiers.
 */
#include "wrappers/ResourceStatusTable.h"

namespace {

// A text does not identify a code by itself: the one for kTestValueUnreadable also appears in the
// pseudo-mode family, so compare codes and not texts. Rows with a bare number, such as 0x90012 and
// 0x90013 for the two narrows after getPort, reserve that number just as the named rows do.
constexpr StatusRow kRows[] = {
    {ResourceStatusTable::kNilObject,
     "The Resource object, that was passed to initializeInterface, is nil."},
    {ResourceStatusTable::kNotInitialized,
     "An internal Kivo error occurred. The Resource Interface class was not initialized before "
     "use"},
    {ResourceStatusTable::kStopError, "A StopError exception is raised."},
    {ResourceStatusTable::kStartError, "A StartError exception is raised."},
    {0x90005, "Could not find the specified Port."},
    {ResourceStatusTable::kNoResource, "Could not find a Resource."},
    {0x90007, "Could not instantiate an utility object."},
    {0x90008, "Could not configure the PseudoWaveform to normal."},
    {ResourceStatusTable::kTestValuesWrong, "The wrong invalidProperties are returned."},
    {ResourceStatusTable::kValueWrong, "The returned value was incorrect."},
    {ResourceStatusTable::kConfigureQueryMismatch, "Configure query properties are not matched."},
    {ResourceStatusTable::kTestValueUnreadable,
     "Unable to extract a value from a property sequence."},
    {0x9000E, "Failed to get the identifier attribute."},
    {0x9000F, "The returned string sequence is incorrect."},
    {ResourceStatusTable::kObjectNotExist, "Received a CORBA Object Not Exist exception."},
    {ResourceStatusTable::kTransient, "Received a CORBA Transient exception."},
    {0x90012, "Unable to narrow the object returned from getPort to a CORBA::Object."},
    {0x90013, "Unable to narrow the object returned from getPort to a CF::Port."},
    {0x90014, "Unable to narrow to a Resource Interface."},
    {0x90015, "getPort received CORBA::Object::_nil()."},
};

}  // namespace

// Defined after kRows because it is built from it; the array is private to this source, so the
// rows are reached through this object.
const StatusFamily ResourceStatusTable::family(kRows);
