/*
 * Pairs each status code of the LoadableDevice family with the text the operator reads, and hands
 * all the rows to one family object. Some rows take their code from the constants of the class;
 * others give the number itself, and most of those numbers also have a constant in the header.
 * 0x16000A, for instance, is kTestFileExists there, so a change of such a code has to be made in
 * both places. The rows are constexpr, so they are ready before any object built at run time reads
 * them.
 */
#include "wrappers/LoadableDeviceStatusTable.h"

namespace {

// Texts exactly as the operator has always read them, misspellings included.
constexpr StatusRow kRows[] = {
    {LoadableDeviceStatusTable::kNilObject,
     "No LoadableDevice is passed to the initializeInterface method."},
    {LoadableDeviceStatusTable::kNotInitialized, "The LoadableDevice is not initialized."},
    {LoadableDeviceStatusTable::kInvalidState, "an InvalidState exception is raised."},
    {LoadableDeviceStatusTable::kInvalidFileName, "An InvalidFileName exception is raised."},
    {LoadableDeviceStatusTable::kInvalidLoadKind, "An InvalidLoadKind exception is raised."},
    {LoadableDeviceStatusTable::kLoadFail, "An LoadFail exception is raised."},
    {0x160008, "The InvalidFileName Exception contains no message."},
    {0x16000A, "A file by the same name as the test file was found. This should not be so."},
    {0x16000B, "Unable to change the operational state of a Device."},
    {0x16000C, "Could not find the LoadableDevice's LoadType property its Software Profile."},
    {0x16000D,
     "Could not extact the LoadableDevice's LoadType property as a sequence of strings, ulongs, "
     "longs, ushorts, or shorts."},
    {0x16000E, "Could not find a load type supported by the LoadableDevice."},
    {0x16000F, "Unloading a file more times than it was loaded did not cause an exception."},
    {0x160010, "The load method also started the process."},
    {0x160011, "The KivoLoadAndExecute Module needed for testing was not loaded successfully."},
    {0x160012, "The KivoLoadAndExecute Module was not unloaded successfully."},
    {0x160013, "The LAE NameContext was found in the NameService before expected."},
    {0x160014, "No loadType allocation property parameter specified."},
    {0x160015, "Unload does not unload the file, able to execute the file after unload."},
    {0x160016, "The LoadFail exception message was not filled out.\n"},
    {0x160017, "The LoadFail exception number was not a CF ErrorNumberType value.\n"},
    {LoadableDeviceStatusTable::kEveryLoadTypeSupported,
     "The LoadableDevice supports every load type: none is left to test InvalidLoadKind with."},
    {LoadableDeviceStatusTable::kInvalidFileNameErrorNumberInvalid,
     "The InvalidFileName exception number was not a CF ErrorNumberType value."},
};

}  // namespace

// The array is passed whole and without a count, so a row added above joins the family by itself.
// Its place in the array is also its place in the registration order.
const StatusFamily LoadableDeviceStatusTable::family(kRows);
