#pragma once
#include <string>

// Every file the operator saves (test sets, general information, reports) is written here: into a
// temporary file beside the target, flushed to the disk, then renamed over the target. A full disk,
// a size limit or a crash part-way therefore never leaves a truncated file in place of the old one.
class AtomicFile {
 public:
  // Writes through symbolic links to the file they name, and refuses a target that is not a
  // regular file (a device, a FIFO, a folder). Throws KivoError naming the file and the reason;
  // the old file (if any) is then untouched.
  static void Replace(const std::string& path, const std::string& contents);
};
