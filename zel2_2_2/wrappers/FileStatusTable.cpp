/*
 * Pairs the status codes of module 0x12 with their texts and builds the family object from the
 * pairs. The rows run without a gap from 0x120000 to 0x120025, 38 in number, and each code appears
 * once. A code with a constant in FileStatusTable is written by that name; the other eleven, which
 * are 0x120000, 0x120010 and 0x12001D to 0x120025, stand as plain numbers because the class has no
 * name for them. The array is private to this source file, so other code reaches the rows through
 * FileStatusTable::family.
 */
#include "wrappers/FileStatusTable.h"

namespace {

// Texts exactly as the operator has always read them, trailing blanks included.
constexpr StatusRow kRows[] = {
    {0x120000, "Start File Status."},
    {FileStatusTable::kNotInitialized, "File not initialized."},
    {FileStatusTable::kInvalidParameters, "File invalid parameters."},
    {FileStatusTable::kIOException, "File caught an IOException exception."},
    {FileStatusTable::kFileException, "File caught a FileException exception."},
    {FileStatusTable::kInvalidFilePointer, "File caught an InvalidFilePointer exception."},
    {FileStatusTable::kIOExceptionErrorNumberNotSet,
     "File failed to indicate an ErrorNumberType value for the IOException exception."},
    {FileStatusTable::kFileNameWrong, "File fileName failed to return correct fileName attribute."},
    {FileStatusTable::kFilePointerFailed, "File filePointer failed."},
    {FileStatusTable::kFilePointerWrongPosition, "File filePointer returned the wrong position."},
    {FileStatusTable::kReadWrongLength,
     "File read failed to return the number of octets specified in the length parameter."},
    {FileStatusTable::kReadPointerNotAdvanced,
     "File read failed to advance the filePointer attribute."},
    {FileStatusTable::kReadNotToEndOfFile, "File read failed to read to the EOF."},
    {FileStatusTable::kReadWrongCount,
     "File read failed to return the correct number of octets read."},
    {FileStatusTable::kReadNotEmptyAtEndOfFile,
     "File read failed to return a zero length sequence."},
    {FileStatusTable::kWriteFailed, "File write failed to write data to the File."},
    {0x120010, "File write failed to increment filePointer attribute."},
    {FileStatusTable::kWritePointerMoved, "File write failed to restore filePointer."},
    {FileStatusTable::kWriteNoIOException,
     "File write did not throw any exception when expecting IOException."},
    {FileStatusTable::kSizeOfFailed, "File sizeOf failed."},
    {FileStatusTable::kSizeOfWrong, "File sizeOf returned wrong file size."},
    {FileStatusTable::kSizeOfNoFileException,
     "File sizeOf did not throw any exception when expecting FileException."},
    {FileStatusTable::kClosedFileUsable, "File close failed to make the File unavailable."},
    {FileStatusTable::kSetFilePointerFailed, "File setFilePointer failed."},
    {FileStatusTable::kSetFilePointerWrongPosition,
     "File setFilePointer set the filePointer to the wrong position."},
    {FileStatusTable::kSetFilePointerNoInvalidFilePointer,
     "File setFilePointer did not throw any exception when expecting InvalidFilePointer."},
    {FileStatusTable::kObjectNotExist, "File received a CORBA Object Not Exist exception."},
    {FileStatusTable::kTransient, "File received a CORBA Transient exception."},
    {FileStatusTable::kFileExceptionErrorNumberNotSet,
     "File failed to indicate an ErrorNumberType value for the FileException exception."},
    {0x12001D, "File name exceeds 40 characters."},
    {0x12001E, "Invalid file name "},
    {0x12001F, "Invalid path name, dir or file not separated by a slash "},
    {0x120020, "Not a dir or file; invalid item found in path"},
    {0x120021, "Message length should be greater than zero (0)."},
    {0x120022, "An InvalidFileName exception was received when a valid file name was sent."},
    {0x120023, "An unexpected exception was received when a valid file name was sent."},
    {0x120024, "An InvalidFileName exception was not received when an invalid file name was sent."},
    {0x120025, "An unexpected exception was received when an invalid file name was sent."},
};

}  // namespace

// The array is the only argument, so a row added to kRows joins the family with no count to keep
// in step. kRows is constexpr and has its values before any dynamic initialisation begins, so its
// rows are complete whenever this object is constructed. A code changed in the class reaches its
// row through the name, while the rows written as plain numbers have to be changed by hand.
const StatusFamily FileStatusTable::family(kRows);
