/*
 * Pairs the component-runTest codes with their texts and builds the family object from those
 * pairs. The three rows whose code is a plain number have no constant in the class.
 */
#include "wrappers/ComponentRunTestStatusTable.h"

namespace {

using Codes = ComponentRunTestStatusTable;

// Numbers 0x44, 0x4D and 0x4E have neither a row nor a constant. Neighbouring string literals are
// joined without a separator, so a text split over lines needs its blank inside one of the pieces.
constexpr StatusRow kRows[] = {
    {0x80000040, "Base for Component RunTest Errors"},
    {0x80000041, "No application name specified in parameters. Check the tfx file."},
    {0x80000042, "User failed to provide application name (left it blank?)."},
    {Codes::kUnexpectedParameters, "Configuration problem - test received unexpected parameters"},
    {Codes::kNoReference, "Could not acquire a CORBA reference to a component."},
    {Codes::kNilReference, "Got CORBA reference to a component, but reference was nil."},
    {Codes::kNarrowFailed, "Attempt to narrow a CORBA reference to TestableObject failed."},
    {Codes::kNoTestData,
     "One or more application components were skipped because no useful test data was "
     "provided."},
    {Codes::kRunTestFailed,
     "One or more application components unexpectedly failed when invoking runTest()"},
    {Codes::kComplianceFailed,
     "One or more application components failed a compliance test to one or more SCA "
     "requirements."},
    {Codes::kNotTested, "One or more application components were not tested."},
    {Codes::kNoTestableComponents, "No testable application components were found."},
    {Codes::kNoModifiableData,
     "Could not perform test because no suitably modifiable data was available."},
    {Codes::kNoException, "Expected an exception to be thrown, but no exception was thrown."},
    {Codes::kWrongException,
     "Expected an exception to be thrown, and caught an exception, but an unexpected exception "
     "was caught."},
    {Codes::kExceptionWithoutData,
     "Expected an exception to be thrown, and caught the right sort of exception, but exception "
     "did not contain the expected data."},
};

}  // namespace

// kRows is constexpr, so the rows are in place before this object is constructed, whatever the
// order in which other source files are initialised.
const StatusFamily ComponentRunTestStatusTable::family(kRows);
