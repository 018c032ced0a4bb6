#pragma once
// The version the build stamps into each module it makes (the test manager, Core, the test
// libraries): an ELF note in the module's loaded image, read back the way a file version is read.
// The build generates the one note of each module from the project's version.
#include <cstdint>

struct ModuleVersionNote {
  std::uint32_t nameSize;  // "Kivo" with its terminating NUL
  std::uint32_t versionSize;
  std::uint32_t type;
  char name[8];              // padded to the notes' 4-octet alignment
  std::uint16_t version[4];  // major, minor, patch, tweak
};

inline constexpr char kModuleVersionNoteName[] = "Kivo";
inline constexpr std::uint32_t kModuleVersionNoteType = 1;
