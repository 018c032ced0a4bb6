/*
 * Gives callers names to return and compare in place of raw status numbers, and a class whose
 * static members do the registering, so no object is needed. registerOnce merely forwards to the
 * shared StatusFamily, which does the work. The constants are fixed at compile time and can be
 * used before registration; the message texts are what depend on it. Some codes of the table have
 * no name here, for example 0x1C0025 and 0x1C0029.
 */
#pragma once
// The XML Utils status family (module 0x1C): the codes by name and their registration with
// CStatus, once per process.
#include <cstdint>

#include "Utils/StatusFamily.h"

// The module sits above the low 16 bits and the error number in them: 0x1C0005 shifted right by 16
// gives 0x1C, and the rest is 5. This first value has number 0.
constexpr uint32_t kXmlStartErrors = 0x1C0000;
constexpr uint32_t kXmlPlatformInitError = 0x1C0003;
constexpr uint32_t kXmlParseErrors = 0x1C0005;
constexpr uint32_t kXmlNoDocument = 0x1C0007;
constexpr uint32_t kXmlNoContextNode = 0x1C0008;
constexpr uint32_t kXmlNullResult = 0x1C0009;
constexpr uint32_t kXmlMoreThanOne = 0x1C000B;
constexpr uint32_t kXmlZeroEntries = 0x1C000C;
constexpr uint32_t kXmlInvalidSequence = 0x1C000D;
constexpr uint32_t kXmlInvalidTargetType = 0x1C0010;
constexpr uint32_t kXmlUnexpectedId = 0x1C0012;
constexpr uint32_t kXmlUnsupportedNode = 0x1C0013;
constexpr uint32_t kXmlProfileIsXml = 0x1C0014;
constexpr uint32_t kXmlTestNotFound = 0x1C0015;
constexpr uint32_t kXmlNotXml = 0x1C0016;
constexpr uint32_t kXmlNotXmlExtension = 0x1C0017;
constexpr uint32_t kXmlWrongDtd = 0x1C0018;
constexpr uint32_t kXmlWrongExtension = 0x1C0019;
constexpr uint32_t kXmlReadError = 0x1C001A;
constexpr uint32_t kXmlNoLocalDtd = 0x1C001B;
constexpr uint32_t kXmlDtdDiffers = 0x1C001C;
constexpr uint32_t kXmlNoDtdDirectoryGiven = 0x1C001D;
constexpr uint32_t kXmlCannotInsertType = 0x1C001E;
constexpr uint32_t kXmlNotScaXml = 0x1C001F;
constexpr uint32_t kXmlScaDtdsMissing = 0x1C0020;
constexpr uint32_t kXmlNoDirectoryGiven = 0x1C0021;
constexpr uint32_t kXmlNoSadFileGiven = 0x1C0022;
constexpr uint32_t kXmlSadFileNotFound = 0x1C0023;
constexpr uint32_t kXmlSpdsUnreadable = 0x1C0024;
constexpr uint32_t kXmlNoScdPortNames = 0x1C0026;
constexpr uint32_t kXmlUsesNamesMismatch = 0x1C0027;
constexpr uint32_t kXmlProvidesNamesMismatch = 0x1C0028;
constexpr uint32_t kXmlNoComponentId = 0x1C002A;
constexpr uint32_t kXmlNoSpdForComponent = 0x1C002B;
constexpr uint32_t kXmlNoMatchingComponentId = 0x1C002C;
constexpr uint32_t kXmlNotScaCompliant = 0x1C002D;
constexpr uint32_t kXmlNoSoftPkgType = 0x1C002E;
constexpr uint32_t kXmlPortNameNotInScd = 0x1C002F;
constexpr uint32_t kXmlRefidWithoutComponentFile = 0x1C0030;
constexpr uint32_t kXmlNoDoctype = 0x1C0031;
constexpr uint32_t kXmlNoXmlDeclaration = 0x1C0032;
constexpr uint32_t kXmlPathNotResolved = 0x1C0033;
// Names and message texts are matched by number and may be worded differently: 0x1C0034 is
// registered with a text about find_first_of(). Check the number in the table before reusing a
// constant.
constexpr uint32_t kXmlNoSystemKeyword = 0x1C0034;
constexpr uint32_t kXmlNoDtdDirectory = 0x1C0035;
constexpr uint32_t kXmlDtdFileMissing = 0x1C0036;
constexpr uint32_t kXmlSadFileMissing = 0x1C0037;
constexpr uint32_t kXmlSpdFileMissing = 0x1C0038;
constexpr uint32_t kXmlScdFileMissing = 0x1C0039;
constexpr uint32_t kXmlPrfFileMissing = 0x1C003A;
constexpr uint32_t kXmlNoSpdReference = 0x1C003B;
constexpr uint32_t kXmlNoOutOfRangeValue = 0x1C003C;
constexpr uint32_t kXmlProfileTypeMismatch = 0x1C003D;

class XMLUtilsStatusTable {
 public:
  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
  // Adds every row to CStatus the first time it is called in the process; safe from any thread.
  static void registerOnce() { family.registerRows(); }
};
