#pragma once
// A test of the radio's files: a CBaseTest with the file tests' tool kit, and the two parameters
// by which the File and FileSystem tests name the FileSystem under test, a device manager's
// identifier (or DCD path) and a mount point, "Empty Param" for either left empty.
#include <cstdint>
#include <string>

#include "CBaseTest.h"
#include "CResultsString.h"
#include "support/FileUtility.h"

class FileParameterTest : public CBaseTest {
 protected:
  // identifier, then mountPoint, then the end of the list: 0, the getter's code after its ERR
  // line, or 0x1000B.
  uint32_t readFileSystemParameters(char* params, std::string& identifier, std::string& mountPoint,
                                    CResultsString& results);
  // identifier and mountPoint alone, for a test that reads more parameters after them or judges
  // the end of the list itself: 0, or the getter's code after its ERR line.
  uint32_t readIdentifierAndMountPoint(
      char* params, std::string& identifier, std::string& mountPoint, CResultsString& results,
      const char* identifierMissing = "Error retrieving the identifier parameter.\n");

  FileUtility fileUtility;
};
