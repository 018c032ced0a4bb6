#pragma once
#include <string>

// Where the station keeps its files.
class KivoPaths {
 public:
  // $KIVO_FS_DIRECTORY without one trailing "/", or, when it is unset, the per-user data
  // directory ($XDG_DATA_HOME/Kivo, else $HOME/.local/share/Kivo), made when missing.
  static std::string FsDirectory();
  // True when the operator set KIVO_FS_DIRECTORY, false when the station chose the directory.
  static bool FsDirectoryFromEnvironment();
  // Puts FsDirectory() into this process's KIVO_FS_DIRECTORY, so that Core's error log and the
  // test libraries use the same directory as the test manager. Call before any thread starts.
  static void PublishFsDirectory();
};
