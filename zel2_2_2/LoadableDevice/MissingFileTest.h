#pragma once
// The base of the two tests that load and unload a file the station's file system does not hold:
// the device found, the file checked to be missing there, the device UNLOCKED; afterwards the
// adminState put back and the file system removed. Their steps are numbered in the log.
#include <cstdint>
#include <string>

#include "support/DeviceTestBase.h"

class MissingFileTest : public DeviceTestBase {
 protected:
  static constexpr const char* kMissingFile = "/KivoDeviceTestInvalidFileName";

  // The two identifiers, the load-type property id when the test takes one, and nothing more;
  // 0, the last getter's code, or 0x1000B.
  uint32_t readParameters(char* params, std::string& deviceManagerId, std::string& deviceId,
                          std::string* loadTypeId, CResultsString& results);
  // Steps 1 to 4; 0 when the device is UNLOCKED and the file is missing.
  uint32_t prepare(const std::string& deviceManagerId, const std::string& deviceId,
                   CResultsString& results);
  // The adminState put back (0x16000B when that fails and nothing failed before) and the file
  // system removed; the test's status.
  uint32_t finish(uint32_t status, CResultsString& results);

  std::string missingPath() const { return modulePath(kMissingFile + 1); }
  // "Step " + the next number + text, at INF; the caller may go on with the line.
  CResultsString& step(const char* text, CResultsString& results);

  // The adminState found, and what the test adds, put back by finish or on any other way out.
  PutBack putBack_;

 private:
  int step_ = 0;
};
