/*
 * Holds the files of a sandbox to a byte capacity, counting removed files that are still open. One
 * mutex covers the count, the write and the set of open descriptors, so descriptors must be
 * registered through opened and released through close.
 */
#include "files/FileSpace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace simradio {

FileSpace::FileSpace(Sandbox sandbox, std::uint64_t capacity)
    : sandbox_(std::move(sandbox)), capacity_(capacity) {}

std::uint64_t FileSpace::used() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return usedLocked();
}

std::uint64_t FileSpace::usedLocked() const {
  std::uint64_t total = sandbox_.bytesUsed();
  for (int descriptor : open_) {
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && info.st_nlink == 0)
      total += static_cast<std::uint64_t>(info.st_size);
  }
  return total;
}

bool FileSpace::grow(int descriptor, off_t end, const std::function<void()>& write) {
  std::lock_guard<std::mutex> guard(mutex_);
  struct stat info {};
  const off_t size = ::fstat(descriptor, &info) == 0 ? info.st_size : 0;
  // A write inside the present size passes even when the space is full.
  if (end > size) {
    const std::uint64_t growth = static_cast<std::uint64_t>(end - size);
    const std::uint64_t used = usedLocked();
    // Testing used first keeps the unsigned subtraction from wrapping; with capacity 100 and 90
    // used, growth of 10 passes and 11 fails.
    if (used > capacity_ || growth > capacity_ - used) return false;
  }
  // Runs under mutex_, so the callback must not call back into this object.
  write();
  return true;
}

void FileSpace::opened(int descriptor) {
  std::lock_guard<std::mutex> guard(mutex_);
  open_.insert(descriptor);
}

void FileSpace::close(int descriptor) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Closed under the lock: a number in open_ is always an open file's, never a reused one.
  open_.erase(descriptor);
  ::close(descriptor);
}

}  // namespace simradio
