/*
 * Pairs the fifteen pseudo-mode codes with their texts in one constant table and builds the shared
 * family object from it. The rows name their codes through the class constants, so renumbering a
 * code in the class carries over to its row.
 */
#include "wrappers/PseudoModeStatusTable.h"

namespace {

using Codes = PseudoModeStatusTable;

// Each row is a code followed by its text. Neighbouring string literals are joined with nothing
// between them, so a text split over lines needs the space at the end of each piece: "did not "
// and "correctly" would otherwise run together.
constexpr StatusRow kRows[] = {
    {Codes::kCountersQueryFailed, "Failed to query for the counters."},
    {Codes::kConfigureFailed, "Could not configure the object to the specified mode."},
    {Codes::kExtractionFailed, "Unable to extract a value from a property sequence."},
    {Codes::kCounterMissing,
     "Found wrong property ID while determining the reason for exception test failures."},
    {Codes::kPropertiesLength, "The properties length is not correct."},
    {Codes::kCallLost,
     "A method call from Kivo to the Kivo test component installed on the target did not "
     "correctly make it through the CORBA or the Core Framework."},
    {Codes::kExceptionLost,
     "An exception from the Kivo test component installed on the target to Kivo did not "
     "correctly make it through the CORBA or the Core Framework."},
    {Codes::kInternalError, "Internal error, check the test set."},
    {Codes::kWrongErrorNumber,
     "The exception received from the Kivo test component to Kivo did not contain the correct "
     "errorNumber."},
    {Codes::kWrongMessage,
     "The exception received from the Kivo test component to Kivo did not contain the correct "
     "message."},
    {Codes::kParametersLost,
     "The parameters of a method call from Kivo to the Kivo test component installed on the "
     "target did not correctly make it through the CORBA or the Core Framework."},
    {Codes::kResultLost,
     "The result of a method call from Kivo to the Kivo test component installed on the target "
     "did not correctly make it through the CORBA or the Core Framework."},
    {Codes::kInvalidComponent, "Invalid Kivo component."},
    {Codes::kInvalidMode, "Invalid mode."},
    {Codes::kMissedIdlRequirement,
     "The Behavior is an obvious missed SCA requirement, as it is defined in the IDL.  This "
     "Behavior will be treated as an SCA requirement, thus the test fails."},
};

}  // namespace

// The array is a compile-time constant with static storage, so it is ready before this constructor
// runs and stays valid until the program ends.
const StatusFamily PseudoModeStatusTable::family(kRows);
