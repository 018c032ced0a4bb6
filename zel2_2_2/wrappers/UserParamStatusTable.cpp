/*
 * Supplies the texts for the codes with which operator parameters are refused, headed by a base
 * row for the whole range of user errors.
 */
#include "wrappers/UserParamStatusTable.h"

namespace {

using Codes = UserParamStatusTable;

// Texts as the operator has always read them ("invlaid" included).
constexpr StatusRow kRows[] = {
    {0x80000000, "Base for User Errors."},
    {Codes::kNoApplicationName, "No application name specified in parameters."},
    {Codes::kRequiredParameterBlank, "User left a REQUIRED parameter blank."},
    {Codes::kUnexpectedParameters, "Received unexpected parameters."},
    {Codes::kBadPortName, "Bad invlaid port name."},
    {Codes::kInvalidParamChoice, "Invalid param choice."},
    {Codes::kSomeOptionalParameters,
     "ALL or NONE optional parameters required! Cannot enter some and leave some blank!"},
};

}  // namespace

// The codes run without a gap from 0x80000401 to 0x80000406.
const StatusFamily UserParamStatusTable::family(kRows);
