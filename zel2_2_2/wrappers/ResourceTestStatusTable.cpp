/*
 * Pairs each status code of the resource tests with the text shown for it and hands the rows to
 * one StatusFamily object, through which the codes get their texts. Codes that have a constant in
 * the class are written through Codes, the others as plain numbers, so a row without a constant
 * can be found only by its value.
 */
#include "wrappers/ResourceTestStatusTable.h"

namespace {

using Codes = ResourceTestStatusTable;

// 0x9008C has no row, as the Resource family has none at 0x9000C.
constexpr StatusRow kRows[] = {
    {0x90081, "The Resource object, that was passed to initializeInterface, is nil."},
    {0x90082,
     "An internal Kivo error occurred. The Resource Interface class was not initialized before "
     "use"},
    {0x90083, "A StopError exception is raised."},
    {0x90084, "A StartError exception is raised."},
    {0x90085, "Could not find the specified Port."},
    {0x90086, "Could not find a Resource."},
    {0x90087, "Could not instantiate an utility object."},
    {0x90088, "Could not configure the PseudoWaveform to normal."},
    {0x90089, "The wrong invalidProperties are returned."},
    {0x9008A, "The returned value was incorrect."},
    {0x9008B, "Configure query properties are not matched."},
    {0x9008D, "Unable to extract a value from a property sequence."},
    {0x9008E, "Failed to get the identifier attribute."},
    {0x9008F, "The returned string sequence is incorrect."},
    {0x90090, "Received a CORBA Object Not Exist exception."},
    {0x90091, "Received a CORBA Transient exception."},
    {0x90092, "Unable to narrow the object returned from getPort to a CORBA::Object."},
    {0x90093, "Unable to narrow the object returned from getPort to a CF::Port."},
    {0x90094, "Unable to narrow to a Resource Interface."},
    {Codes::kComponentFailed, "One of components is failed."},
    {0x90096, "The call to the WF resource's stop operation was unsuccessful."},
    {0x90097, "The references do not point to the same resource."},
    {Codes::kInvalidResourceCreated, "An invalid Resource was created."},
    {Codes::kInvalidExceptionNumber, "Caught an invalid exception number."},
    {0x9009A, "Resource Id does not match."},
};

}  // namespace

// Adding 0x80 to a Resource code does not always lead to the matching row here. 0x90014 gives
// 0x90094, the failed narrowing to a Resource, but 0x90015 gives 0x90095, which is
// kComponentFailed and has another meaning.
const StatusFamily ResourceTestStatusTable::family(kRows);
