/*
 * Binds each NamingService status code to the sentence an operator reads for it. The rows sit in
 * one constant array, and the family object at the end is built from that array, so a code and its
 * text are tied together in a single place. Most rows take their number from a constant of the
 * class, while the opening row 0x200000 and 0x20000A are written as plain numbers because the
 * class has no constant for them. The numbers rise from row to row but leave gaps: 0x200001,
 * 0x200007 and 0x200008 have no row.
 */
#include "wrappers/NamingServiceStatusTable.h"

namespace {

// Texts exactly as the operator has always read them, misspellings included.
constexpr StatusRow kRows[] = {
    {0x200000, "Start NamingService Errors"},
    {NamingServiceStatusTable::kResolveFailed,
     "The NamingService does not support the resolve function."},
    {NamingServiceStatusTable::kBindFailed,
     "The NamingService does not support the bind function."},
    {NamingServiceStatusTable::kBindNewContextFailed,
     "The NamingService does not support the bind_new_context function."},
    {NamingServiceStatusTable::kDestroyFailed,
     "The NamingService does not support the destroy function."},
    {NamingServiceStatusTable::kUnbindFailed,
     "The NamingService does not support the unbind function."},
    {NamingServiceStatusTable::kListFailed, "The NamingService does not support the list function."},
    {0x20000A, "The root context of the NamingService is empty!"},
    {NamingServiceStatusTable::kUnbindAllFailed,
     "The NamingService could not unbind all context before the destroy call."},
    {NamingServiceStatusTable::kDestroyNotEnabled,
     "The default prompt for the destroy was not overwritten with true."},
    {NamingServiceStatusTable::kUsableAfterDestroy,
     "The Naming Service object is uable after it was destoryed."},
    {NamingServiceStatusTable::kNilContext,
     "The call to bind_new_context returned a CORBA nil object."},
    {NamingServiceStatusTable::kUnexpectedException,
     "An unexpected exception was caugh while performing a NamingService operation."},
    {NamingServiceStatusTable::kExpectedExceptionMissing,
     "An expected exception was not caugh while performing a NamingService operation."},
    {NamingServiceStatusTable::kAlreadyBoundMissing,
     "An expected exception was not thrown while attempting to bind a naming context that that "
     "was already bound, AlreadyBound excepetion was expected."},
    {NamingServiceStatusTable::kBindNotBound,
     "A bind of the NamingService returned, yet the name it was given was not bound."},
    {NamingServiceStatusTable::kNewContextNotBound,
     "A bind_new_context of the NamingService returned a context, yet the name it was given was "
     "not bound."},
    {NamingServiceStatusTable::kUnbindLeftBound,
     "An unbind of the NamingService returned, yet the name it was given stayed bound."},
    {NamingServiceStatusTable::kResolvedOtherObject,
     "A resolve of the NamingService answered another object than the one bound under the name."},
    {NamingServiceStatusTable::kNewContextOtherThanBound,
     "A bind_new_context of the NamingService returned another context than the one it bound "
     "under the name."},
    {NamingServiceStatusTable::kListLeftOutBinding,
     "A list of the NamingService left out a binding its context holds."},
    {NamingServiceStatusTable::kListedObjectAsContext,
     "A list of the NamingService gave a bound object that is no naming context as a context."},
    {NamingServiceStatusTable::kListedContextAsObject,
     "A list of the NamingService gave a naming context that names resolve through as a bound "
     "object."},
};

}  // namespace

// The rows reach the family in the order they are written above, so moving a row changes the order
// of registration. A new code needs both a constant in the class and a row here; with the constant
// alone the family has no text for it. The array has static storage and lasts as long as the
// program.
const StatusFamily NamingServiceStatusTable::family(kRows);
