/*
 * Reads a version out of the ELF notes of a module already mapped into this process, without
 * opening its file. Find walks the loaded modules through dl_iterate_phdr, whose C callback Visit
 * gets the Search by pointer; the wanted test picks one module, and VersionIn scans its note
 * segments. The walk ends at the first module picked, so one without a version gives an empty
 * string even if a later module would also match.
 */
#include "ModuleVersion.h"

#include <link.h>

#include <cstring>
#include <functional>
#include <utility>

#include "ModuleVersionNote.h"

namespace {

// Rounds up to a multiple of alignment: 5 with 4 gives 8 / 4 * 4 = 8, and 8 stays 8.
constexpr std::size_t RoundUp(std::size_t size, std::size_t alignment) {
  return (size + alignment - 1) / alignment * alignment;
}

// The stamped version among the notes the module's image holds.
std::string VersionIn(const dl_phdr_info& module) {
  for (ElfW(Half) i = 0; i < module.dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = module.dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    // p_vaddr is relative to where the module was loaded, so the load address is added.
    const char* at = reinterpret_cast<const char*>(module.dlpi_addr + segment.p_vaddr);
    const char* const end = at + segment.p_memsz;
    const std::size_t alignment = segment.p_align == 8 ? 8 : 4;
    while (static_cast<std::size_t>(end - at) >= sizeof(ElfW(Nhdr))) {
      ElfW(Nhdr) header;
      // Copied out rather than read through a cast pointer, so the bytes need no particular
      // alignment.
      std::memcpy(&header, at, sizeof header);
      const char* name = at + sizeof header;
      const char* description = name + RoundUp(header.n_namesz, alignment);
      const std::size_t left = static_cast<std::size_t>(end - description);
      // If the name runs past the end, left has wrapped to a huge number, so description > end
      // must be tested first. Sizes that do not fit end this segment's scan; the next segment is
      // still tried.
      if (description > end || RoundUp(header.n_descsz, alignment) > left) break;
      std::uint16_t version[4];
      // The lengths are compared before the bytes, which keeps memcmp and the copy below within
      // the note.
      if (header.n_type == kModuleVersionNoteType &&
          header.n_namesz == sizeof kModuleVersionNoteName &&
          std::memcmp(name, kModuleVersionNoteName, sizeof kModuleVersionNoteName) == 0 &&
          header.n_descsz == sizeof version) {
        std::memcpy(version, description, sizeof version);
        return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
               std::to_string(version[2]) + "." + std::to_string(version[3]);
      }
      at = description + RoundUp(header.n_descsz, alignment);
    }
  }
  return "";
}

struct Search {
  std::function<bool(const dl_phdr_info& module, bool first)> wanted;
  bool first = true;
  std::string version;
};

// Stops at the first module wanted: the loader lists the program first, then the libraries.
int Visit(dl_phdr_info* module, std::size_t, void* data) {
  Search& search = *static_cast<Search*>(data);
  const bool first = search.first;
  search.first = false;
  // Zero tells dl_iterate_phdr to go on; any other value stops it.
  if (!search.wanted(*module, first)) return 0;
  search.version = VersionIn(*module);
  return 1;
}

std::string Find(std::function<bool(const dl_phdr_info& module, bool first)> wanted) {
  Search search;
  search.wanted = std::move(wanted);
  dl_iterate_phdr(Visit, &search);
  return search.version;
}

}  // namespace

std::string ModuleVersion::program() {
  return Find([](const dl_phdr_info&, bool first) { return first; });
}

std::string ModuleVersion::library(const std::string& fileName) {
  return Find([&](const dl_phdr_info& module, bool) {
    // Only the part after the last slash is compared, so the directory does not matter; a path
    // without a slash is compared whole.
    const char* path = module.dlpi_name ? module.dlpi_name : "";
    const char* slash = std::strrchr(path, '/');
    return fileName == (slash ? slash + 1 : path);
  });
}
