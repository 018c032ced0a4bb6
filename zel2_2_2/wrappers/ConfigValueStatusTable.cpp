/*
 * Gives the configure and query codes their texts and builds the family from them. The module is
 * shared with the component-runTest family and only the running numbers keep the two apart: the
 * rows here run from 0x81 to 0x91, those there from 0x40 to 0x52. Five rows carry a plain number
 * because the class has no constant for them.
 */
#include "wrappers/ConfigValueStatusTable.h"

namespace {

using Codes = ConfigValueStatusTable;

// Texts as the operator has always read them, doubled blank and typos included.
constexpr StatusRow kRows[] = {
    {Codes::kNoConfigurableValues, "No configurable values exist"},
    {0x80000082, "Configurable  values fail"},
    {Codes::kConfigureFailure, "Property set configure failure"},
    {0x80000084, "Precondition unsatisfactory"},
    {Codes::kObjectUnavailable, "Corba Object unavailable"},
    {0x80000086, "Error Unknown Property configuration"},
    {0x80000087, "Error Unknown Exception occured"},
    {Codes::kNonCompliant, "Non-SCA compliant"},
    {Codes::kChangedByInvalidConfiguration, "Configure threw exception yet property was set."},
    {Codes::kQueryRequirementFailed,
     "One or more application components failed SCA95, SCA96, SCA97 and SCA98"},
    {Codes::kWriteonlyProperties, "Found writeonly properties for the component"},
    {Codes::kFewerThanTwoProperties, "Less than two configurable properties found."},
    {Codes::kInvalidPropertiesNotReturned,
     "Invalid properties not returned in the invalidconfiguration exception."},
    {Codes::kComponentsNotProcessed, "The components were not processed."},
    {0x80000090, "This test did not complete successfully."},
    {Codes::kPartialPropertiesNotReturned,
     "Invalid properties not returned in the partialconfiguration exception."},
};

}  // namespace

// The array takes its length from its rows, so adding one needs no count changed here.
const StatusFamily ConfigValueStatusTable::family(kRows);
