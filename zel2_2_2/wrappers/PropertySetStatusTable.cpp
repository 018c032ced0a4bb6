/*
 * Pairs numeric status codes with the messages an operator reads and hands the whole list to one
 * StatusFamily object. Each row holds a code and its text; most codes are constants of
 * PropertySetStatusTable, while 0xB0000, 0xB0021, 0xB0030 and 0xB0032 are written as plain
 * numbers, so a search for a constant's name will not find those four. The rows are private to
 * this source file, and other code reaches them through the static member defined at the end.
 * Changing a message or adding a row therefore needs no change to that definition. Nothing in the
 * array itself rejects two rows with the same code.
 */
#include "wrappers/PropertySetStatusTable.h"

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
    {PropertySetStatusTable::kQueryAllIncomplete,
     "Not all properties found in the XML were found in a zero length query."},
    {PropertySetStatusTable::kQueryPropertiesUnreadable,
     "Unable to extract the query properties from the PRF file."},
    {PropertySetStatusTable::kWrongType,
     "The query property's type was not the expected type as defined in the PRF file."},
    {PropertySetStatusTable::kInvalidType,
     "The query property's type was invalid based on types for the PRF."},
    {PropertySetStatusTable::kExtractionFailed, "Extracting values from a CORBA::Any has failed."},
    {PropertySetStatusTable::kLogLevelsNotSet,
     "The log levels that were set with configure were not returned by query."},
    {PropertySetStatusTable::kLogLevelsSize,
     "Returned logLevels were of a different size than expected.  See Kivo log for more detail."},
    {PropertySetStatusTable::kSequenceForSimple,
     "Received a SimpleSequence when expecting a Simple."},
    {PropertySetStatusTable::kSimpleForSequence,
     "Received a Simple when expecting a SimpleSequence."},
    {PropertySetStatusTable::kNoProducerLogLevel,
     "The PRODUCER_LOG_LEVEL property was not found in the component's XML. This property is "
     "required for test completion."},
    {0xB0021,
     "The invalid configure elements were not returned in the PartialConfiguration exception as "
     "expected."},
    {PropertySetStatusTable::kQueryLength,
     "The sequence returned from query did not contain number of properties requested"},
    {PropertySetStatusTable::kNoConfigurableElement,
     "No configurable element was found in the property file.  This test needs a configurable "
     "element to run correctly."},
    {PropertySetStatusTable::kSimpleElementsUnreadable,
     "Failed to retrieve the simple elements from the property file."},
    {PropertySetStatusTable::kStructElementsUnreadable,
     "Failed to retrieve the struct elements from the property file."},
    {PropertySetStatusTable::kStructSequenceElementsUnreadable,
     "Failed to retrieve the structsequence elements from the property file."},
    {PropertySetStatusTable::kQueriedNotInPrf,
     "Failed to find all the queried properties in the property file."},
    {PropertySetStatusTable::kPrfNotInQuery,
     "Failed to find all the property file's properties in the query properties sequence."},
    {PropertySetStatusTable::kUnknownQueryAccepted,
     "Query of an unknown property failed to throw an exception."},
    {PropertySetStatusTable::kUnknownQueryWrongException,
     "Query of an unknown property threw an exception other than UnknownProperties."},
    {PropertySetStatusTable::kInvalidConfigureAccepted,
     "Configure of an invalid property failed to throw an exception."},
    {PropertySetStatusTable::kInvalidConfigureWrongException,
     "Configure of an invalid property threw an exception other than UnknownProperties."},
    {PropertySetStatusTable::kPartialConfigureAccepted,
     "Configure of some valid properties and some invalid properties failed to throw an "
     "exception."},
    {PropertySetStatusTable::kPartialConfigureWrongException,
     "Configure of some valid properties and some invalid properties threw an exception other than "
     "UnknownProperties."},
    {PropertySetStatusTable::kWrongPropertyReturned,
     "Query of a known property did not return the same property."},
    {0xB0030, "No component-dependent text message provided."},
    {PropertySetStatusTable::kInvalidPropertiesWrong, "Not all invalid properties were identified correctly."},
    {0xB0032, "Unable to find any query properties from the PRF file."},
    {PropertySetStatusTable::kLogLevelsAnsweredOtherwise,
     "The query answered other log levels than the query before it, with nothing configured "
     "between them."},
};

}  // namespace

// The array is passed whole with no separate count, so a row added to kRows is part of the
// argument without a number to update here. Because kRows is constexpr, its codes and text
// pointers are in place before any constructor runs at startup, so this one can read them whatever
// the order of initialization. The array and its string literals also last until the program ends,
// so a pointer to a row or a text stays valid. Long texts are adjacent literals that the compiler
// joins with nothing between them: "before " and "use" give "before use" thanks to the trailing
// space, which must survive any rewrapping.
const StatusFamily PropertySetStatusTable::family(kRows);
