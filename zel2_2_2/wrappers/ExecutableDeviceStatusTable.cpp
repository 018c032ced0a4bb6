/*
 * Pairs each code of the family with the text shown for it, in one constant array from which the
 * family object is built. The wrapper returns the codes from kNilObject to kExecuteFail, while the
 * later rows describe outcomes that a test establishes for itself. Rows written as bare numbers
 * are as much part of the family as the named ones: 0x15000B is kNoExceptionRaised in the header,
 * whereas 0x15000C, 0x150012 and 0x150018 have no name there. The numbering has a gap at 0x150011.
 */
#include "wrappers/ExecutableDeviceStatusTable.h"

namespace {

// Texts exactly as the operator has always read them, misspellings included.
constexpr StatusRow kRows[] = {
    {ExecutableDeviceStatusTable::kNilObject,
     "The ExecutableDeviceInterface::initializeInterface function recieved a nil device."},
    {ExecutableDeviceStatusTable::kNotInitialized,
     "The ExecutableDeviceInterface has not been initialized."},
    {ExecutableDeviceStatusTable::kInvalidState, "An InvalidState exception is raised."},
    {ExecutableDeviceStatusTable::kInvalidProcess, "An InvalidProcess exception is raised."},
    {ExecutableDeviceStatusTable::kInvalidFunction, "An InvalidFunction exception is raised."},
    {ExecutableDeviceStatusTable::kInvalidParameters, "An InvalidParameters exception is raised."},
    {ExecutableDeviceStatusTable::kInvalidOptions, "An InvalidOptions exception is raised."},
    {ExecutableDeviceStatusTable::kInvalidFileName, "An InvalidFileName exception is raised."},
    {ExecutableDeviceStatusTable::kExecuteFail, "An ExecuteFail exception is raised."},
    {0x15000B, "An exception was expected but non were raised."},
    {0x15000C, "The execute processId was not the expected value."},
    {0x15000D, "Calling terminate did not stop the process from executing."},
    {0x15000E, "The process ID returned by execute does not match the real OS process ID."},
    {0x15000F,
     "The execute method did not start the process correctly.  Review the failed requirements."},
    {0x150010, "The execute method did not start the process."},
    {0x150012, "An InvalidOptions invalidOpts properties were not correct."},
    {0x150013, "A LoadAndExecute property sequence item failed extraction."},
    {0x150014, "A LoadAndExecute property was not returned as expected."},
    {0x150015, "The exception failed to return a valid ErrorNumberType."},
    {0x150016, "Unable to terminate the LoadAndExecute application."},
    {0x150017, "An InvalidParameters invalidParms properties were not correct."},
    {0x150018, "The ExecuteFail exception msg component did not contain any test."},
};

}  // namespace

// The array has static storage, so its rows last as long as the program does. A new code needs its
// row in kRows; a constant in the header alone brings no text with it.
const StatusFamily ExecutableDeviceStatusTable::family(kRows);
