/*
 * Holds the XML error codes with their message texts and hands them to the CStatus singleton. The
 * constructor walks the constant table from top to bottom and adds each row; registerOnce builds
 * the one object whose construction does that work, and rows gives other code read access to the
 * same table. Because both go through the same array, what a reader sees and what is registered
 * cannot drift apart. A caller that wants a text from CStatus has to run registerOnce first, since
 * the table alone registers nothing.
 */
#include "XMLUtils/XMLUtilsStatusTable.h"

#include "CStatus.h"

namespace {
// The codes run without a gap from 0x1C0000 to 0x1C003D, which makes 62 rows. A new row belongs at
// the end with the next number, because callers compare and return these values and renumbering
// would change their meaning. Long texts are split into adjacent literals that the language joins,
// so the space before a closing quote is part of the message.
const XMLUtilsStatusTable::Row kRows[] = {
    {0x1C0000, "Start XML Utils Errors"},
    {0x1C0001, "XML Utils Interface not initialized"},
    {0x1C0002, "XML Utils Interface already initialized"},
    {0x1C0003, "Error initializing XML Platform Utils"},
    {0x1C0004, "XML Exception caught"},
    {0x1C0005, "XML Parse Errors. See Kivo Log for more information."},
    {0x1C0006, "Null Memory Buffer"},
    {0x1C0007, "Failure creating XALAN document"},
    {0x1C0008, "Context node not found"},
    {0x1C0009, "Evaluator returned null result"},
    {0x1C000A, "Evaluator returned zero length nodelist"},
    {0x1C000B, "More than one result found"},
    {0x1C000C, "Zero entries found"},
    {0x1C000D, "Invalid Sequence"},
    {0x1C000E, "Invalid file type referenced in the XML"},
    {0x1C000F, "Invalid DTD referenced in XML"},
    {0x1C0010, "Invalide target file type"},
    {0x1C0011, "Could not build XPATH search string"},
    {0x1C0012, "Unexpected Id returned in XPATH property sequence"},
    {0x1C0013, "Unexpected code reached during parse.  See Kivo Log for more information"},
    {0x1C0014, "Profile attribute contains XML.  Attribute is not a profile element."},
    {0x1C0015, "XML Utilities Test not found."},
    {0x1C0016, "Input to XML parser is not XML"},
    {0x1C0017, "XML inputFile extension is not .xml"},
    {0x1C0018, "The DTD referenced in the XML is not the DTD expected for the target file type."},
    {0x1C0019,
     "The extension of the input file is not the extension expected for the target file type."},
    {0x1C001A,
     "An error occurred while attempting to read the input file to string.  See Kivo log for "
     "more information."},
    {0x1C001B, "Unable to open or find a matching local Kivo DTD."},
    {0x1C001C, "A DTD on the Core Framework is different than the DTD used by Kivo."},
    {0x1C001D, "The DTD directory location was not passed in to the test."},
    {0x1C001E, "Unable to insert specified type in a property sequence."},
    {0x1C001F, "The XML referenced in the test does not comply with any SCA DTD."},
    {0x1C0020, "Not all DTDs defined in the SCA are defined in the Core Framework's domain."},
    {0x1C0021, "XML directory not passed in"},
    {0x1C0022, "XML SAD file not passed in"},
    {0x1C0023, "XML SAD file not found"},
    {0x1C0024, "unable to get SPD inside SAD"},
    {0x1C0025, "unable to get all usesport inside SAD"},
    {0x1C0026, "unable to get all SCD portnames"},
    {0x1C0027, "SAD and SCD usesidentifers and usesnames mismatch"},
    {0x1C0028, "SAD and SCD providesidentifers and providesnames mismatch"},
    {0x1C0029, "SCD file not found"},
    {0x1C002A, "No match on the provided component id in the SAD file."},
    {0x1C002B, "Unable to find SPD file associated with the specified component id."},
    {0x1C002C, "No match found for SAD componentID to user-given componentID"},
    {0x1C002D, "SPD file not SCA Compliant"},
    {0x1C002E, "Fail to get SoftwarePackage Type from SPD file"},
    {0x1C002F, "User-given port name does not match any port names in SCD file"},
    {0x1C0030, "Componentfileref refid do not match any componentfile id in the same SAD file"},
    {0x1C0031, "Missing DOCTYPE declaration in xml file."},
    {0x1C0032, "Missing XML declaration in xml file."},
    {0x1C0033, "Failed to extract file name from path."},
    {0x1C0034, "Invalid position return from find_first_of()"},
    {0x1C0035, "Unable to locate local Kivo DTD directory"},
    {0x1C0036, "DTD file does not exist in File System"},
    {0x1C0037, "SAD file does not exist in File System"},
    {0x1C0038, "SPD file does not exist in File System"},
    {0x1C0039, "SCD file does not exist in File System"},
    {0x1C003A, "PRF file does not exist in File System"},
    {0x1C003B, "No SPD reference inside SAD file"},
    {0x1C003C,
     "An attempt to insert an invalid value into the sequence failed because no invalid value "
     "could be determined."},
    {0x1C003D, "Profile element type attribute does not match expected type."},
};
}  // namespace

// Construction is the registration: the object itself keeps nothing from the table. Each further
// object would add all rows to CStatus again, which is why registerOnce holds on to a single one.
XMLUtilsStatusTable::XMLUtilsStatusTable() {
  for (const Row& row : kRows) CStatus::instance()->add(row.code, row.text);
}

// The language runs the initializer of a local static once, even when several threads arrive
// together: the others wait until the constructor is done. Later calls find the pointer set and do
// nothing.
void XMLUtilsStatusTable::registerOnce() {
  // Never freed: the texts stay registered for the life of the process.
  static const XMLUtilsStatusTable* const table = new XMLUtilsStatusTable();
  (void)table;
}

// The count goes out through the parameter, and no end marker closes the array, so a reader must
// stop at count. It is worked out from the array's size, 62 at present, and follows when rows are
// added.
const XMLUtilsStatusTable::Row* XMLUtilsStatusTable::rows(std::size_t& count) {
  count = sizeof(kRows) / sizeof(kRows[0]);
  return kRows;
}
