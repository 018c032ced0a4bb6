/*
 * Pairs the PortSupplier codes with their texts and builds the family from them in written order.
 */
#include "wrappers/PortSupplierStatusTable.h"

namespace {

// 0x130002 is written as a number because the class has no constant for it; the other error rows
// use constants.
constexpr StatusRow kRows[] = {
    {0x130000, "Start PortSupplier Errors"},
    {PortSupplierStatusTable::kNotInitialized,
     "An internal Kivo error occurred. The PortSupplier Interface class was not initialized before "
     "use."},
    {0x130002,
     "An internal Kivo error occurred. The PortSupplier Interface class was initialized multiple "
     "times."},
    {PortSupplierStatusTable::kNullParameter,
     "An internal Kivo error occurred. A NULL parameter was passed to a function."},
    {PortSupplierStatusTable::kUnknownPort, "An unknown port exception is raised"},
};

}  // namespace

const StatusFamily PortSupplierStatusTable::family(kRows);
