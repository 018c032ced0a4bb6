/*
 * Supplies the texts for the TestableObject status codes and gathers them, under a heading row, in
 * the family that the wrapper registers on construction.
 */
#include "wrappers/TestableObjectStatusTable.h"

namespace {

constexpr StatusRow kRows[] = {
    {0xF0000, "Start Testable Object Errors"},
    {TestableObjectStatusTable::kNotInitialized,
     "An internal Kivo error occurred. The Testable Object Interface class was not initialized "
     "before use"},
    {0xF0002,
     "An internal Kivo error occurred. The Testable Object Interface class was initialized "
     "multiple times"},
    {TestableObjectStatusTable::kNullParameter,
     "An internal Kivo error occurred. A NULL parameter was passed to a function"},
    {TestableObjectStatusTable::kUnknownTest, "runTest() threw an unknown test exception"},
    {TestableObjectStatusTable::kUnknownProperties,
     "Ostrana Req. 31: runTest() threw an unknown properties exception"},
};

}  // namespace

// 0xF0000 and 0xF0002 have a row but no constant in the class, so they appear here by number.
const StatusFamily TestableObjectStatusTable::family(kRows);
