#pragma once
#include <string>

// Where the station keeps its files.
class KivoPaths {
public:
    // $KIVO_FS_DIRECTORY, or, when it is unset, the per-user data directory
    // ($XDG_DATA_HOME/Kivo, else $HOME/.local/share/Kivo), made when missing.
    static std::string FsDirectory();
    static bool FsDirectoryFromEnvironment();
};
