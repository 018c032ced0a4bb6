/*
 * Carries out file system requests on the host, confined to one root directory. toHostPath turns a
 * requested name into a host path and refuses names that lead outside; list does this itself,
 * while the other operations take the host path as given. Operations that change something go
 * through checkWritable first, which protects the station's own entries. Both checks rest on
 * resolved, which follows symbolic links even for paths that do not fully exist yet. Host failures
 * leave as CF exceptions, mostly built from errno, and progress is traced to standard output when
 * tracing is on.
 */
#include "HostFileSystem.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CResultsString.h"
#include "CfErrorNumber.h"

namespace {

// The station's own entries under its directory: what the radio may read but never change. run/
// holds run.sh's files: the programs' output and the radio's control pipe.
const char* const kStationEntries[] = {"XML",     "help",         "config",       "log.txt",
                                       "Err.txt", "test_log.rtf", "test_req.rtf", "run"};

CF::InvalidFileName invalidName(const char* text) {
  return CF::InvalidFileName(CF::CF_EINVAL, text);
}

CF::FileException fileException(CF::ErrorNumberType number, const char* text) {
  return CF::FileException(number, text);
}

// Compares text only, so both paths must be normalised and the directory must not end in a slash.
// The character after the prefix has to be a slash: "/a/b/c" is below "/a/b", but "/a/bc" is not.
// A directory counts as below itself.
bool below(const std::string& path, const std::string& directory) {
  // The root directory already ends in the slash that the general test looks for after the prefix,
  // so it needs its own case.
  if (directory == "/") return !path.empty() && path[0] == '/';
  return path == directory ||
         (path.size() > directory.size() && path.compare(0, directory.size(), directory) == 0 &&
          path[directory.size()] == '/');
}

// The parent of "/a" is the empty string, not "/", so callers test for empty.
std::string parentOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Empty when the path does not exist or cannot be resolved. realpath allocates its answer with
// malloc, hence free as the deleter.
std::string realPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// The directory this library was loaded from: the test manager's plug-in directory.
std::string pluginDirectory() {
  Dl_info info;
  // dladdr finds the library that holds this function's own address. An empty answer means the
  // directory is unknown, and checkWritable then skips that rule.
  if (::dladdr(reinterpret_cast<void*>(&pluginDirectory), &info) == 0 || !info.dli_fname) return {};
  return parentOf(realPath(info.dli_fname));
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using Directory = std::unique_ptr<DIR, DirCloser>;

// A descriptor of -1 means nothing to close. Code that closes the descriptor by hand must set it
// to -1, or it would be closed twice.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

// Seconds since 1970 of the entry's creation; where the file system keeps none, its last change.
uint64_t createdTime(const std::string& path) {
  struct statx info;
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
    // The mask tells which fields the file system really filled in; asking for the birth time does
    // not guarantee it.
    if (info.stx_mask & STATX_BTIME) return static_cast<uint64_t>(info.stx_btime.tv_sec);
    return static_cast<uint64_t>(info.stx_mtime.tv_sec);
  }
  return 0;
}

}  // namespace

HostFileSystem::HostFileSystem(std::string root, const std::atomic<bool>& trace)
    : root_(std::move(root)), trace_(trace) {}

void HostFileSystem::trace(const std::string& line) const {
  if (!trace_) return;
  // Text and newline go out in one fwrite, so lines traced by several threads do not mix within a
  // line.
  const std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// With root "/srv/fs", the name "/a/../b" gives "/srv/fs/b", while "/../b" gives "/srv/b" and is
// refused. The root must be absolute, normalised and without a trailing slash, or the comparison
// with it fails. The returned path is the normalised one; links in it are left unresolved.
std::string HostFileSystem::toHostPath(const std::string& name) const {
  // Normalised without the disk first, so that a ".." that climbs out is seen as such even where
  // the directories it names do not exist.
  std::vector<std::string> parts;
  bool escaped = false;
  std::string::size_type start = 0;
  const std::string joined = root_ + "/" + name;
  while (start <= joined.size()) {
    std::string::size_type end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string part = joined.substr(start, end - start);
    if (part == "..") {
      // Set when ".." climbs above the host's root directory, where the host itself would just
      // stay.
      if (parts.empty())
        escaped = true;
      else
        parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string path;
  for (const auto& part : parts) path += "/" + part;
  if (path.empty()) path = "/";
  if (path.size() >= PATH_MAX)
    throw invalidName("Could not resolved filename to an absolute path.");
  if (escaped || !below(path, root_))
    throw invalidName("Relative path goes outside of FileSystem.");

  // Then on the disk: a symbolic link inside the root must not lead out of it.
  const std::string real = resolved(path);
  // An empty answer from resolved means the path could not be judged, and it is refused like one
  // that leads outside.
  if (real.empty() || !insideRoot(real))
    throw invalidName("Relative path goes outside of FileSystem.");
  return path;
}

// Moves components from the end of existing to rest until realpath succeeds. For "/r/a/new/f",
// where "/r/a" is a link to "/r/b" and "new" does not exist, rest becomes "/new/f" and the answer
// is "/r/b/new/f". An empty answer means refusal.
std::string HostFileSystem::resolved(const std::string& hostPath) const {
  // The longest part that exists is resolved by the host; the rest cannot hold a link, except
  // a dangling one, which is refused with the rest.
  std::string existing = hostPath;
  std::string rest;
  for (;;) {
    const std::string real = realPath(existing);
    if (!real.empty()) {
      if (!rest.empty()) {
        struct stat info;
        std::string::size_type start = 1;
        std::string probe = real;
        // Walks the components of rest, starting after its leading slash. If lstat finds one that
        // realpath could not resolve, such as a dangling link, its target is unknown and the path
        // is refused.
        while (start <= rest.size()) {
          std::string::size_type end = rest.find('/', start);
          if (end == std::string::npos) end = rest.size();
          probe += "/" + rest.substr(start, end - start);
          if (::lstat(probe.c_str(), &info) == 0) return {};
          start = end + 1;
        }
      }
      return real + rest;
    }
    const std::string::size_type slash = existing.rfind('/');
    // Nothing of the path exists below the host's root directory, so there is no part left to
    // resolve.
    if (slash == std::string::npos || slash == 0) return {};
    rest = existing.substr(slash) + rest;
    existing.erase(slash);
  }
}

// The argument must already be resolved. The root is resolved too, since it may itself be reached
// through a link and the texts would then not match.
bool HostFileSystem::insideRoot(const std::string& resolvedPath) const {
  const std::string realRoot = realPath(root_);
  return !realRoot.empty() && below(resolvedPath, realRoot);
}

// Judges the resolved path, so a link that points at a protected entry is refused as well. Each
// entry covers everything beneath it: "run/x" is refused, "running" is not.
void HostFileSystem::checkWritable(const std::string& hostPath) const {
  const std::string realRoot = realPath(root_);
  const std::string real = resolved(hostPath);
  // A path that cannot be resolved counts as protected, and so does the root itself.
  bool own = real.empty() || real == realRoot;
  for (const char* entry : kStationEntries) own = own || below(real, realRoot + "/" + entry);
  const std::string plugins = pluginDirectory();
  // When the plug-ins lie directly in the root, this rule is skipped; it would otherwise make the
  // whole file system read-only.
  if (!plugins.empty() && below(plugins, realRoot) && plugins != realRoot)
    own = own || below(real, plugins);
  if (own)
    throw fileException(CF::CF_EACCES,
                        "Permission denied: the station's own files cannot be changed through "
                        "its file system");
}

// stat follows links, so a dangling link does not exist here. The methods that create something
// use lstat instead, which sees the link as an entry in the way.
bool HostFileSystem::exists(const std::string& hostPath) const {
  struct stat info;
  return ::stat(hostPath.c_str(), &info) == 0;
}

// Files only: unlink refuses a directory, and the host's error is raised.
void HostFileSystem::remove(const std::string& hostPath) const {
  checkWritable(hostPath);
  if (::unlink(hostPath.c_str()) != 0) throw hostFileException(errno);
  trace("Kivo_FileSystem: Deleted file:  " + hostPath);
}

void HostFileSystem::copy(const std::string& source, const std::string& destination) const {
  struct stat info;
  if (::stat(source.c_str(), &info) != 0) throw fileException(CF::CF_ENOENT, std::strerror(ENOENT));
  // Copying never overwrites: any entry at the destination, even a dangling link, ends the call.
  if (::lstat(destination.c_str(), &info) == 0)
    throw fileException(CF::CF_EEXIST, "File or directory already exists");
  // The lstat above used the same info, so the source is examined again before its type is read.
  checkWritable(destination);
  ::stat(source.c_str(), &info);
  if (S_ISDIR(info.st_mode)) {
    // A tree copied into itself would never end.
    if (below(resolved(destination), realPath(source)))
      throw fileException(CF::CF_EINVAL, "Cannot copy a directory into itself");
    trace("Copying directories");
    trace("Make first directory " + destination);
    if (::mkdir(destination.c_str(), 0777) != 0) {
      // Saved before tracing, which writes to standard output and may change errno.
      const int error = errno;
      trace("Kivo_FileSystem: Problem creating directory " + destination);
      throw hostFileException(error);
    }
    // The destination has to exist by now, since the recursion creates only what goes inside it.
    copyFoldersRecursively(source, destination);
  } else {
    copyHostFile(source, destination);
  }
}

void HostFileSystem::copyHostFile(const std::string& source, const std::string& destination) const {
  trace("Copy file " + source + " to:  " + destination);
  // Non-blocking open: a FIFO must not hang the call; it is refused below as not a plain file.
  FdCloser in{::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (in.fd < 0) throw hostFileException(errno);
  struct stat info;
  // fstat examines the opened descriptor, so the type checked belongs to the very file that is
  // read below.
  if (::fstat(in.fd, &info) != 0) throw hostFileException(errno);
  if (!S_ISREG(info.st_mode)) throw hostFileException(EINVAL);
  ::fcntl(in.fd, F_SETFL, 0);
  // O_EXCL makes the open fail if the name has appeared meanwhile. Up to here nothing has been
  // created, so these failures have nothing to clean up.
  FdCloser out{::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
  if (out.fd < 0) throw hostFileException(errno);
  // A copy that fails half-way is removed: a short file must not pass for the original.
  auto fail = [&](int error) {
    ::close(out.fd);
    // Keeps the closer from closing the number again, which by then may belong to another thread's
    // file.
    out.fd = -1;
    ::unlink(destination.c_str());
    return hostFileException(error);
  };
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw fail(errno);
    }
    // write may take less than it was given. If 65536 bytes were read and 4096 written, the next
    // round starts at offset 4096 with 61440 left.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(out.fd, buffer + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        throw fail(errno);
      }
      done += put;
    }
  }
  // Closed by hand because some file systems report a failed write only at close, and the
  // destructor would drop that error.
  const int closed = ::close(out.fd);
  out.fd = -1;
  if (closed != 0) {
    const int error = errno;
    ::unlink(destination.c_str());
    throw hostFileException(error);
  }
}

// Copies the entries of source into destination, depth first. The first failure ends the whole
// copy with an exception.
void HostFileSystem::copyFoldersRecursively(const std::string& source,
                                            const std::string& destination) const {
  trace("Kivo_FileSystem: In copyFoldersRecursively(): input params are sourceDirName of " +
        source + " and destinationDirName of " + destination);
  const std::string last = source.substr(source.rfind('/') + 1);
  if (last == "." || last == "..") return;
  Directory dir(::opendir(source.c_str()));
  if (!dir) throw hostFileException(errno);
  while (dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string from = source + "/" + name;
    const std::string to = destination + "/" + name;
    struct stat info;
    // lstat shows links as links, so that their targets can be checked before anything is read
    // through them.
    if (::lstat(from.c_str(), &info) != 0) throw hostFileException(errno);
    if (S_ISLNK(info.st_mode)) {
      const std::string real = realPath(from);
      // A link that dangles or leads out of the root ends the copy with EACCES. Otherwise its
      // target's type decides, and the content is copied rather than the link.
      if (real.empty() || !insideRoot(real)) throw hostFileException(EACCES);
      ::stat(from.c_str(), &info);
    }
    if (S_ISDIR(info.st_mode)) {
      trace("Make directory " + to);
      if (::mkdir(to.c_str(), 0777) != 0) throw hostFileException(errno);
      copyFoldersRecursively(from, to);
    } else {
      copyHostFile(from, to);
    }
  }
}

// The pattern must contain a slash: what follows the last one is matched against names, what
// precedes it is the directory. The caller owns the returned sequence.
CF::FileSystem::FileInformationSequence* HostFileSystem::list(const std::string& pattern) const {
  auto* found = new CF::FileSystem::FileInformationSequence();
  // The _var owns the sequence, so an exception below frees it; _retn hands it to the caller.
  CF::FileSystem::FileInformationSequence_var result = found;
  // Called for its exception alone. For the pattern "/.." the directory part would be the harmless
  // "/", so the whole pattern has to be checked too.
  toHostPath(pattern);
  const std::string::size_type slash = pattern.rfind('/');
  const std::string match = pattern.substr(slash + 1);
  if (match.empty()) return result._retn();
  const std::string directory = toHostPath(slash == 0 ? "/" : pattern.substr(0, slash));
  Directory dir(::opendir(directory.c_str()));
  // A directory that is missing or cannot be opened gives an empty list, not an exception.
  if (!dir) return result._retn();
  while (dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // With no flags set, "*" also matches names that begin with a dot.
    if (::fnmatch(match.c_str(), name.c_str(), 0) != 0) continue;
    // Entries that dangle or whose target lies outside the root are left out without a message.
    const std::string real = realPath(directory + "/" + name);
    if (real.empty() || !insideRoot(real)) continue;
    const CORBA::ULong at = found->length();
    found->length(at + 1);
    (*found)[at] = fileInformation(directory, name);
  }
  return result._retn();
}

CF::FileSystem::FileInformationType HostFileSystem::fileInformation(const std::string& directory,
                                                                    const std::string& name) const {
  const std::string path = directory + "/" + name;
  CF::FileSystem::FileInformationType information;
  struct stat info;
  // stat follows links, so a link to a directory is listed as a directory.
  const bool isDirectory = ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  // The string member takes over the duplicated copy and frees it. A directory named "logs" is
  // listed as "logs/".
  information.name = CORBA::string_dup(isDirectory ? (name + "/").c_str() : name.c_str());
  information.kind = isDirectory ? CF::FileSystem::DIRECTORY : CF::FileSystem::PLAIN;
  information.size = isDirectory ? 0 : static_cast<CORBA::ULongLong>(info.st_size);
  information.fileProperties.length(1);
  information.fileProperties[0].id = CORBA::string_dup("CREATED_TIME");
  // The cast fixes the type the receiver has to extract from the any: an unsigned long long.
  information.fileProperties[0].value <<= static_cast<CORBA::ULongLong>(createdTime(path));
  return information;
}

// The caller owns the returned stream. Neither an existing file nor a link at that name is opened.
FILE* HostFileSystem::create(const std::string& hostPath) const {
  struct stat info;
  if (::lstat(hostPath.c_str(), &info) == 0)
    throw fileException(CF::CF_EEXIST, std::strerror(EEXIST));
  checkWritable(hostPath);
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw hostFileException(errno);
  // fdopen does not truncate or create, so "w+b" just has to agree with the read and write access
  // of the descriptor.
  FILE* stream = ::fdopen(fd, "w+b");
  if (!stream) {
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    throw hostFileException(error);
  }
  return stream;
}

FILE* HostFileSystem::open(const std::string& hostPath, bool readOnly) const {
  // Checked first because append mode would create a missing file.
  if (!exists(hostPath)) throw fileException(CF::CF_ENOENT, std::strerror(ENOENT));
  if (!readOnly) checkWritable(hostPath);
  // Append mode keeps the existing content and puts each write at the end. The "e" is the GNU flag
  // for closing the descriptor at exec.
  FILE* stream = std::fopen(hostPath.c_str(), readOnly ? "rbe" : "abe");
  if (!stream) throw hostFileException(errno);
  return stream;
}

void HostFileSystem::mkdir(const std::string& hostPath) const {
  struct stat info;
  if (::lstat(hostPath.c_str(), &info) == 0)
    throw fileException(CF::CF_EEXIST, "Directory already exists");
  checkWritable(hostPath);
  recursiveMkdir(hostPath);
}

// Makes missing parents first: for "/r/a/b" with just "/r" present, it calls itself for "/r/a",
// creates that and then "/r/a/b". The recursion stops at the first parent that exists.
void HostFileSystem::recursiveMkdir(const std::string& path) const {
  trace("Kivo_FileSystem: In recursiveMkdir: input param is " + path);
  const std::string parent = parentOf(path);
  if (!parent.empty() && !exists(parent)) recursiveMkdir(parent);
  if (::mkdir(path.c_str(), 0777) != 0) {
    const int error = errno;
    trace("Kivo_FileSystem: Problem creating directory " + path);
    throw hostFileException(error);
  }
  trace("Kivo_FileSystem: Directory " + path + " was successfully created");
}

// Without remove this is a rehearsal: the directories are reported but stay, and no write
// permission is needed.
void HostFileSystem::rmdir(const std::string& hostPath, bool remove,
                           CResultsString& results) const {
  if (remove) checkWritable(hostPath);
  std::vector<std::string> directories;
  // The whole tree is examined before anything is deleted, so a single file deep inside leaves
  // every directory in place.
  if (!recursiveRmdir(hostPath, directories))
    throw fileException(CF::CF_ENOTEMPTY, std::strerror(ENOTEMPTY));
  for (const auto& directory : directories) {
    results << CLogMsg::FSD << "Removing Directory:  " << directory << "\n";
    if (!remove) continue;
    if (::rmdir(directory.c_str()) != 0) throw hostFileException(errno);
    if (exists(directory))
      results << CLogMsg::ERR << "_rmdir() returned success, but " << directory
              << " still exists\n";
  }
}

// Adds each directory after those inside it, so "a/b" comes before "a" and rmdir meets every one
// already emptied. On false the list may be partly filled and must not be used.
bool HostFileSystem::recursiveRmdir(const std::string& directory,
                                    std::vector<std::string>& found) const {
  trace("Kivo_FileSystem: In recursiveRmdir(): input param is " + directory);
  Directory dir(::opendir(directory.c_str()));
  if (!dir) throw fileException(CF::CF_ENOENT, std::strerror(ENOENT));
  while (dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info;
    const std::string path = directory + "/" + name;
    // A link is not followed: it counts as content, like a file.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if (!recursiveRmdir(path, found)) return false;
  }
  found.push_back(directory);
  return true;
}

HostFileSystem::VolumeFigures HostFileSystem::volumeFigures() const {
  VolumeFigures figures;
  struct statvfs volume;
  if (::statvfs(root_.c_str(), &volume) == 0) {
    // statvfs counts blocks in units of f_frsize: 1000 blocks of 4096 bytes give 4096000. The cast
    // comes first so that the product is computed in 64 bits.
    figures.size = static_cast<uint64_t>(volume.f_blocks) * volume.f_frsize;
    figures.available = static_cast<uint64_t>(volume.f_bfree) * volume.f_frsize;
  }
  return figures;
}
