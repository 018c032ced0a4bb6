#include "KivoPaths.h"

#include <cstdlib>
#include <filesystem>

std::string KivoPaths::FsDirectory() {
    if (FsDirectoryFromEnvironment()) return std::getenv("KIVO_FS_DIRECTORY");
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    const std::string directory = base + "/Kivo";
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return directory;
}

bool KivoPaths::FsDirectoryFromEnvironment() {
    const char* directory = std::getenv("KIVO_FS_DIRECTORY");
    return directory && *directory;
}
