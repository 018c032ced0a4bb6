#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "KivoError.h"

namespace {

// Links followed from one path before a save gives up, as the system does.
constexpr int kMaxLinks = 40;

std::string Reason(int error) { return std::strerror(error); }

bool WriteAll(int fd, const std::string& contents, int& error) {
  const char* at = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    at += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// The directory entry of the rename must reach the disk too, or a crash can bring the old name
// back pointing at nothing.
void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What a save never replaces, named for the operator; null for a regular file.
const char* NotARegularFile(mode_t mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "something other than a file";
}

}  // namespace

void AtomicFile::Replace(const std::string& path, const std::string& contents) {
  namespace fs = std::filesystem;
  const std::string failed = "Unable to write " + path + ": ";
  const std::string unchanged = ". The file on disk was left as it was.";

  // A save through a link writes the file the link names, beside that file, and leaves the link;
  // a link that names nothing yet names the file the save makes.
  fs::path target = path;
  struct stat old {};
  bool exists = false;
  for (int links = 0;; ++links) {
    if (::lstat(target.c_str(), &old) != 0) break;
    if (!S_ISLNK(old.st_mode)) {
      exists = true;
      break;
    }
    if (links == kMaxLinks) throw KivoError(failed + Reason(ELOOP) + unchanged);
    std::error_code ec;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) throw KivoError(failed + ec.message() + unchanged);
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  // Renaming over a device, a FIFO or a folder would put a plain file in its place.
  if (exists) {
    if (const char* kind = NotARegularFile(old.st_mode))
      throw KivoError(
          failed + (target == path ? "it is " : "it leads to " + target.string() + ", which is ") +
          kind + ", not a regular file" + unchanged);
  }
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");

  std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw KivoError(failed + Reason(errno) + unchanged);

  // The new file keeps the old one's permissions; a new file gets the usual ones.
  mode_t mode;
  if (exists) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  int error = 0;
  bool ok = WriteAll(fd, contents, error);
  if (ok && ::fchmod(fd, mode) != 0) ok = false, error = errno;
  if (ok && ::fsync(fd) != 0) ok = false, error = errno;
  if (::close(fd) != 0 && ok) ok = false, error = errno;
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) ok = false, error = errno;
  if (!ok) {
    ::unlink(temporary.c_str());
    throw KivoError(failed + Reason(error) + unchanged);
  }
  SyncDirectory(directory.string());
}
