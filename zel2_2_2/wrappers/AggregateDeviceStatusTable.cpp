/*
 * Pairs the AggregateDevice status codes with the texts the operator reads, in one constexpr array
 * wrapped as a StatusFamily. Rows with a constant take their code from the class, so the code
 * returned and the text shown stay together; the other rows carry their number directly.
 */
#include "wrappers/AggregateDeviceStatusTable.h"

namespace {

// Texts exactly as the operator has always read them, misspellings included.
constexpr StatusRow kRows[] = {
    {0x140001, "The AggregateDevice is already initialized."},
    {AggregateDeviceStatusTable::kNilObject,
     "No AggregateDevice is passed to initializeAggregateDevice."},
    {AggregateDeviceStatusTable::kNotInitialized, "The AggregateDevice is not initialized."},
    {0x140006, "An InvalidObjectReference exception is raised."},
    {0x140007, "Invalid KIVO Error: BaseTest RunTest is called."},
    {0x140008, "Could not find the PseudoDevice which has the AggregateDevice."},
    {0x140009, "An error occurred while getting the compositeDevice."},
    {0x14000A, "There is no compositeDevice."},
    {0x14000B, "Internal error: Failed to initialized the aggregateDevice."},
    {0x14000C, "An error occurred while getting the DeviceSequence."},
    {0x14000D, "Received wrong DeviceSequence."},
    {AggregateDeviceStatusTable::kObjectNotExist, "Received a CORBA Object Not Exist exception."},
    {AggregateDeviceStatusTable::kTransient, "Received a CORBA Transient exception."},
};

}  // namespace

// Takes the array whole, with no count beside it, so a row added to kRows joins the family without
// a change here.
const StatusFamily AggregateDeviceStatusTable::family(kRows);
