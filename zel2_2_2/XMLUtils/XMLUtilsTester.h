#pragma once
// The test "Test XMLUtils": a check of the station's own profile getters rather than of the radio.
// It serves a directory of the station as a file system, mounts it on the radio's FileManager at
// /XMLUtilsTestDir (every getter reads its files through the radio), runs a script whose lines
// name a getter and its arguments, prints what each getter returns, and counts the lines that
// passed and failed. Whatever happens, what it mounted is unmounted and its file system ends.
#include <cstdint>
#include <string>
#include <vector>

#include "CBaseTest.h"
#include "wrappers/FileManagerInterface.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"

class XMLUtilsTester : public CBaseTest {
 public:
  static constexpr const char* kMountPoint = "/XMLUtilsTestDir";

  // Parameters: the script file and the directory to serve, both paths of the station.
  uint32_t RunTest(char* params, CResultsString& results) override;

  uint32_t mountTestFileSystem(const std::string& localDirectory, CResultsString& results);
  // 0 when every line passed; the first failing line's code; 0x1C001A when the script cannot be
  // read and 0x1C0015 when it names no getter.
  uint32_t runScript(const std::string& scriptFile, CResultsString& results);
  uint32_t dispatch(const std::string& keyword, const std::vector<std::string>& argv,
                    CResultsString& results);
  uint32_t unmountTestFileSystem(CResultsString& results);

 private:
  struct ScriptLineOutcome {
    std::string function;
    bool passed;
  };

  FileManagerInterface fileManager_;
  bool mounted_ = false;
  station::Active<Kivo_FileSystem_i> fileSystem_;
};
