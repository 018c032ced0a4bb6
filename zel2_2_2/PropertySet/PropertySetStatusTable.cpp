/*
 * Pairs status codes from 0xB0000 up with the sentences that explain them, and builds the shared
 * family object from those pairs. The rows stand in ascending order, each code once, and the
 * numbers have gaps: nothing is listed for 0xB0002, 0xB0007 to 0xB0015 or 0xB0020. The five codes
 * the header names are written through its constants, so renumbering one there moves its row's
 * code with it, while the remaining rows carry literals that the code returning them has to match.
 * A changed constant can therefore collide with a literal row, for example kUnknownProperties set
 * to 0xB0016.
 */
#include "PropertySet/PropertySetStatusTable.h"

namespace {

// Texts exactly as the operator has always read them ("an partial" included).
constexpr StatusRow kRows[] = {
    {0xB0000, "Start PropertySet Errors"},
    {PropertySetStatusTable::kNotInitialized,
     "An internal Kivo error occurred. The PropertySet Interface class was not initialized before "
     "use"},
    {PropertySetStatusTable::kNullParameter,
     "An internal Kivo error occurred. A NULL parameter was passed to a function"},
    {PropertySetStatusTable::kPartialConfiguration,
     "configure() threw an partial configuration exception"},
    {PropertySetStatusTable::kInvalidConfiguration,
     "configure() threw an invalid configuration exception"},
    {PropertySetStatusTable::kUnknownProperties, "query() threw an unknown properties exception"},
    {0xB0016, "Not all properties found in the XML were found in a zero length query."},
    {0xB0017, "Unable to extract the query properties from the PRF file."},
    {0xB0018, "The query property's type was not the expected type as defined in the PRF file."},
    {0xB0019, "The query property's type was invalid based on types for the PRF."},
    {0xB001A, "Extracting values from a CORBA::Any has failed."},
    {0xB001B, "The log levels that were set with configure were not returned by query."},
    {0xB001C,
     "Returned logLevels were of a different size than expected.  See Kivo log for more detail."},
    {0xB001D, "Received a SimpleSequence when expecting a Simple."},
    {0xB001E, "Received a Simple when expecting a SimpleSequence."},
    {0xB001F,
     "The PRODUCER_LOG_LEVEL property was not found in the component's XML. This property is "
     "required for test completion."},
    {0xB0021,
     "The invalid configure elements were not returned in the PartialConfiguration exception as "
     "expected."},
    {0xB0022, "The sequence returned from query did not contain number of properties requested"},
    {0xB0023,
     "No configurable element was found in the property file.  This test needs a configurable "
     "element to run correctly."},
    {0xB0024, "Failed to retrieve the simple elements from the property file."},
    {0xB0025, "Failed to retrieve the struct elements from the property file."},
    {0xB0026, "Failed to retrieve the structsequence elements from the property file."},
    {0xB0027, "Failed to find all the queried properties in the property file."},
    {0xB0028,
     "Failed to find all the property file's properties in the query properties sequence."},
    {0xB0029, "Query of an unknown property failed to throw an exception."},
    {0xB002A, "Query of an unknown property threw an exception other than UnknownProperties."},
    {0xB002B, "Configure of an invalid property failed to throw an exception."},
    {0xB002C, "Configure of an invalid property threw an exception other than UnknownProperties."},
    {0xB002D,
     "Configure of some valid properties and some invalid properties failed to throw an "
     "exception."},
    {0xB002E,
     "Configure of some valid properties and some invalid properties threw an exception other than "
     "UnknownProperties."},
    {0xB002F, "Query of a known property did not return the same property."},
    {0xB0030, "No component-dependent text message provided."},
    {0xB0031, "Not all invalid properties were identified correctly."},
    {0xB0032, "Unable to find any query properties from the PRF file."},
};

}  // namespace

// kRows is a constexpr array with static storage, so its rows are in place before this constructor
// runs and last as long as the program. No count is passed, so a row added above needs no change
// on this line. The first row, 0xB0000, goes in like the rest, although its text is a heading and
// not an error.
const StatusFamily PropertySetStatusTable::family(kRows);
