/*
 * Holds the operator's text for each Port status code and builds the family from those rows. The
 * numbers run without a gap from 0x100000 to 0x100010, 17 rows in all. The rows for 0x100000 and
 * for 0x100005 to 0x100008 use plain numbers, as the class has no constants for them.
 */
#include "wrappers/PortStatusTable.h"

namespace {

// Texts exactly as the operator has always read them (the doubled blank of 0x100001 included).
constexpr StatusRow kRows[] = {
    {0x100000, "Start Port Status."},
    {PortStatusTable::kNilObject,
     "Unable to  initialize the Port Interface.  The object pointer is nil."},
    {PortStatusTable::kInvalidPort, "Port connect/disconnectPort threw InvalidPort exception."},
    {PortStatusTable::kOccupiedPort, "Port connectPort threw OccupiedPort exception."},
    {PortStatusTable::kNotInitialized,
     "A Port operation was attempted before the Port Interface was initialized."},
    {0x100005, "Unable to extract value from property sequence."},
    {0x100006, "The returned testValues are not correct."},
    {0x100007, "The correct testValue id was not returned."},
    {0x100008, "Unable to narrow the object returned from getPort to a CF::Port."},
    {0x100009,
     "The exception received from the Kivo test component to Kivo did not contain the correct "
     "errorCode."},
    {0x10000A, "getPort object not a corba object."},
    {0x10000B, "Fail to narrow to a port interface object."},
    {0x10000C, "Failed to return OccupiedPort exception."},
    {0x10000D, "Failed to return InvalidPort exception."},
    {0x10000E, "User given connectID does not match any SAD connectinterface ID."},
    {0x10000F, "User given connectID already exists in the SAD."},
    {0x100010, "Occupied Port Exception occurred when unexpected."},
};

}  // namespace

// Built from the array in its written order, which is the order of registration; a constant added
// to the class gets a text only through a row above.
const StatusFamily PortStatusTable::family(kRows);
