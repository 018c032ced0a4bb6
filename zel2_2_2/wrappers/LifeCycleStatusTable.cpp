/*
 * Pairs each LifeCycle status code with the text shown for it and builds the family from those
 * rows. 0xA0002 is written as a number because the class has no constant for it.
 */
#include "wrappers/LifeCycleStatusTable.h"

namespace {

// Texts exactly as the operator has always read them ("KIVO" in capitals included).
constexpr StatusRow kRows[] = {
    {0xA0000, "Start LifeCycle Errors"},
    {LifeCycleStatusTable::kNotInitialized,
     "An internal KIVO error occurred. The LifeCycle Interface class was not initialized before "
     "use"},
    {0xA0002,
     "An internal KIVO error occurred. The LifeCycle Interface class was initialized multiple "
     "times"},
    {LifeCycleStatusTable::kNilObject,
     "A nil CORBA object was passed to the LifeCycle initializeInterface."},
    {LifeCycleStatusTable::kInitializeError,
     "Ostrana Req. 16: initialize() threw an InitializeError exception"},
    {LifeCycleStatusTable::kReleaseError,
     "Ostrana Req. 17: releaseObject() threw a ReleaseError exception"},
    {LifeCycleStatusTable::kUntested, "Untested"},
    {LifeCycleStatusTable::kNotEnabled, "This is a destructive test and must be enabled to run via the enable test prompt."},
};

}  // namespace

// kRows is constexpr and so already filled in when this constructor runs, whatever order the
// program's files are initialized in.
const StatusFamily LifeCycleStatusTable::family(kRows);
