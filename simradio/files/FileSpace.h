#pragma once
// The room of one file system: its capacity against the octets it holds, counted as its clients
// see them (file sizes, not the host's blocks) and including open files that were removed, which
// keep their octets until they are closed. A write that grows a file is checked and made under one
// lock, so two writers cannot both take the last free octets; the host's disk never holds more of
// a file system than its capacity.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

#include "files/Sandbox.h"

namespace simradio {

class FileSpace {
 public:
  FileSpace(Sandbox sandbox, std::uint64_t capacity);

  std::uint64_t capacity() const { return capacity_; }
  std::uint64_t used() const;

  // Runs `write`, which leaves the file of `descriptor` at most `end` octets long, when that
  // growth fits; false, with nothing written, when it does not.
  bool grow(int descriptor, off_t end, const std::function<void()>& write);

  // An open file: its octets still count once its name is removed, until close() closes it.
  void opened(int descriptor);
  void close(int descriptor);

 private:
  std::uint64_t usedLocked() const;

  const Sandbox sandbox_;
  const std::uint64_t capacity_;
  mutable std::mutex mutex_;
  std::set<int> open_;
};

}  // namespace simradio
