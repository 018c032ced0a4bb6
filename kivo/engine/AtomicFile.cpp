#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "KivoError.h"

namespace {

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

}  // namespace

void AtomicFile::Replace(const std::string& path, const std::string& contents) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Saving through a link replaces the file it points at, not the link.
  fs::path target =
      fs::is_symlink(fs::path(path), ec) ? fs::weakly_canonical(path, ec) : fs::path(path);
  if (ec) target = path;
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string failed = "Unable to write " + path + ": ";
  const std::string unchanged = ". The file on disk was left as it was.";

  std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw KivoError(failed + Reason(errno) + unchanged);

  // The new file keeps the old one's permissions; a new file gets the usual ones.
  struct stat old {};
  mode_t mode;
  if (::stat(target.c_str(), &old) == 0) {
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
