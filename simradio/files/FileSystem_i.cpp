/*
 * Serves the calls of a CF::FileSystem from one directory of the host. A call that names a file
 * goes through components, which checks the name and first carries out pending fault work, then
 * through the sandbox to a host path, whose kind decides between acting and raising. Copies ask
 * the shared FileSpace for room before they write. Files handed to clients are File_i servants
 * that share that FileSpace and are listed in OpenFiles until they are closed. Each fault switches
 * one step to a different answer, and the mutexes guard only the records such faults need.
 */
#include "files/FileSystem_i.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "common/AnswerOrder.h"
#include "common/Faults.h"
#include "common/LateAnswer.h"
#include "common/Sequences.h"
#include "common/ServedObjects.h"
#include "files/FileErrors.h"
#include "files/FileNameRules.h"
#include "files/FileSpace.h"
#include "files/File_i.h"
#include "files/OpenFiles.h"

namespace simradio {

namespace {

enum class Kind { Missing, Plain, Directory, Other };

// Uses lstat, so a symbolic link is judged as itself and comes out as Other even when it leads to
// a plain file. Any lstat failure counts as Missing, not just an absent name, and then `size`
// keeps the value the caller gave it.
Kind kindOf(const std::string& hostPath, off_t* size = nullptr) {
  struct stat info {};
  if (::lstat(hostPath.c_str(), &info) != 0) return Kind::Missing;
  if (size) *size = info.st_size;
  if (S_ISREG(info.st_mode)) return Kind::Plain;
  if (S_ISDIR(info.st_mode)) return Kind::Directory;
  return Kind::Other;  // links and devices are never shown
}

// Sole owner of a host descriptor, so that an exception between opening a file and handing it on
// cannot leak it. Copying is deleted because two owners would close the same number twice, the
// second time perhaps closing someone else's file.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor to the caller and leaves -1, which the destructor skips.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// inverted: every octet written with its bits inverted, the copy as long as it should be.
void copyContent(int from, int to, off_t count, const std::string& name, bool inverted) {
  char buffer[65536];
  off_t done = 0;
  // Never copies more than `count` octets, the size room was granted for, even if the source grows
  // meanwhile. With a count of 150000 the reads ask for 65536, 65536 and 18928 octets. A source
  // that has become shorter ends the loop early at n == 0.
  while (done < count) {
    const ssize_t n =
        ::read(from, buffer, static_cast<size_t>(std::min<off_t>(sizeof buffer, count - done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FileErrors::hostFailure(errno, "read", name);
    if (n == 0) break;
    if (inverted)
      for (ssize_t i = 0; i < n; ++i) buffer[i] = static_cast<char>(~buffer[i]);
    // write may take fewer octets than offered, so the rest is offered again from where it
    // stopped.
    for (ssize_t written = 0; written < n;) {
      const ssize_t w = ::write(to, buffer + written, static_cast<size_t>(n - written));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) FileErrors::hostFailure(errno, "write", name);
      written += w;
    }
    done += n;
  }
}

}  // namespace

// space_ is built from sandbox_, which works because the class declares sandbox_ first; members
// are initialised in declaration order, not in the order written here. The POA is duplicated
// because poa_ releases its reference when it is destroyed.
FileSystem_i::FileSystem_i(PortableServer::POA_ptr poa, const std::string& rootDirectory,
                           CORBA::ULongLong capacity)
    : poa_(PortableServer::POA::_duplicate(poa)),
      sandbox_(rootDirectory),
      space_(std::make_shared<FileSpace>(sandbox_, capacity)),
      openFiles_(std::make_shared<OpenFiles>()) {}

FileSystem_i::~FileSystem_i() { openFiles_->closeAll(); }

// The caller releases the reference it gets, so it is given one of its own; returning poa_.in()
// bare would let that release take away the one held here.
PortableServer::POA_ptr FileSystem_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_.in());
}

// The base class is named in the call because an unqualified _dispatch would come straight back
// here without end.
CORBA::Boolean FileSystem_i::_dispatch(omniCallHandle& handle) {
  return FileErrors::dispatch([&] { return POA_CF::FileSystem::_dispatch(handle); });
}

void FileSystem_i::plantLeftoverOfAbortedRun() const {
  if (!Faults::on(fault::kLeftoverOfAbortedRun)) return;
  const unsigned long switching = Faults::switchingsOn();
  // The exchange lets one call through for each switching. With leftoverPlantedAt_ at 0 and a
  // count of 3, the first call stores 3 and plants the files; later calls find 3 and return, so a
  // client that cleans up does not see the files come back.
  if (leftoverPlantedAt_.exchange(switching) == switching) return;
  const std::filesystem::path directory =
      std::filesystem::path(sandbox_.root()) / "kivo_testDirectory";
  std::error_code ignored;  // what cannot be made is simply not there
  // Makes both directory levels in one go, and must come before the files, since ofstream creates
  // no directories.
  std::filesystem::create_directories(directory / "kivo_directory", ignored);
  for (const auto& file : {directory / "kivo_fileName", directory / "kivo_directory" / "kivo_file"})
    std::ofstream(file) << "left by an aborted run\n";
}

void FileSystem_i::removeLate(const std::string& hostPath,
                              std::chrono::steady_clock::duration late) {
  struct stat info {};
  // Device and inode are noted now, while the name still leads to the file meant. removeWhatIsDue
  // compares them later, so a different file that has taken the name by then is spared.
  if (::lstat(hostPath.c_str(), &info) != 0) return;
  std::lock_guard<std::mutex> guard(lateRemovalsMutex_);
  lateRemovals_.push_back(
      {hostPath, info.st_dev, info.st_ino, std::chrono::steady_clock::now() + late});
}

void FileSystem_i::removeWhatIsDue() const {
  std::lock_guard<std::mutex> guard(lateRemovalsMutex_);
  const auto now = std::chrono::steady_clock::now();
  // Moves the removals still waiting to the front and returns where the due ones begin, so that
  // one erase at the end drops exactly those handled. An entry is dropped even when its file was
  // gone or replaced; it is not tried again.
  auto due = std::partition(lateRemovals_.begin(), lateRemovals_.end(),
                            [&](const LateRemoval& removal) { return removal.due > now; });
  for (auto it = due; it != lateRemovals_.end(); ++it) {
    struct stat info {};
    if (::lstat(it->hostPath.c_str(), &info) == 0 && info.st_dev == it->device &&
        info.st_ino == it->inode)
      ::remove(it->hostPath.c_str());  // a file, or an empty directory
  }
  lateRemovals_.erase(due, lateRemovals_.end());
}

CORBA::ULongLong FileSystem_i::otherWritersOctets() {
  constexpr CORBA::ULongLong kOtherWriters = 2ull * 1024 * 1024;
  const bool freesBriefly = Faults::on(fault::kOtherWriterFreesSpaceBriefly);
  const bool fillsAndEmpties = Faults::on(fault::kOtherWriterFillsAndEmpties);
  if (!freesBriefly && !fillsAndEmpties) return 0;
  const unsigned long switching = Faults::switchingsOn();
  // A new switching starts the count again, so the answers below are numbered from 1 each time.
  // With the first fault, answers 1 and 2 report 2 MiB, answer 3 reports 0 and later ones 2 MiB
  // again. With the second, odd answers report 2 MiB and even ones 0. If both are on, the first
  // decides.
  if (spaceAnswersSince_.exchange(switching) != switching) spaceAnswers_ = 0;
  const unsigned answer = ++spaceAnswers_;
  if (freesBriefly) return answer == 3 ? 0 : kOtherWriters;
  return answer % 2 == 1 ? kOtherWriters : 0;
}

// The new File_i takes over the descriptor and closes it through space_, so callers must have
// released it from their Descriptor.
CF::File_ptr FileSystem_i::opened(int descriptor, const std::string& fileName,
                                  const std::string& hostPath, bool readOnly,
                                  CORBA::ULong pointer) {
  sca::ActiveServant<File_i> file = serve(
      poa_.in(),
      new File_i(poa_, openFiles_, space_, {fileName, hostPath, descriptor, readOnly, pointer}));
  // Taken before the move below, which hands the servant to openFiles_ and leaves `file` with
  // nothing to ask. _retn then passes the reference to the caller.
  CF::File_var reference = file.reference<CF::File>();
  openFiles_->add(std::move(file), hostPath);
  return reference._retn();
}

void FileSystem_i::closeAllFiles() { openFiles_->closeAll(); }

// Every method that takes a name starts here, so leftovers are planted and due removals made
// before that call looks at the disk. This is why the method is const yet changes mutable members.
std::vector<std::string> FileSystem_i::components(const std::string& name, bool pattern,
                                                  bool making) const {
  plantLeftoverOfAbortedRun();
  removeWhatIsDue();
  const bool relativeAccepted = Faults::on(fault::kAcceptNonAbsolute) ||
                                Faults::on(fault::kAcceptNonAbsoluteExceptExists) ||
                                (making && Faults::on(fault::kNonAbsoluteTakenWhenMaking));
  const CF::ErrorNumberType einval =
      Faults::on(fault::kInvalidNameErrnoNotSet) ? CF::CF_NOTSET : CF::CF_EINVAL;
  const CF::ErrorNumberType toolong =
      Faults::on(fault::kInvalidNameErrnoNotSet) ? CF::CF_NOTSET : CF::CF_ENAMETOOLONG;

  FileNameRules::Exceptions exceptions;
  if (Faults::on(fault::kAcceptChar)) exceptions.alsoValid = " ";
  if (Faults::on(fault::kRejectValidChar)) exceptions.alsoInvalid = "-";
  // A relative name is judged as if it began at the root, \"a/b\" as \"/a/b\", so the rules and
  // the split below see one form. Without a fault it stays as given and is left to FileNameRules
  // to refuse.
  const std::string absolute =
      relativeAccepted && (name.empty() || name[0] != '/') ? "/" + name : name;
  const std::string problem = FileNameRules::problem(absolute, pattern, exceptions);
  if (!problem.empty()) FileErrors::invalidFileName(einval, problem);

  // Counts the name as the client sent it, without the slash that may have been put in front. A
  // name of 1024 characters passes and one of 1025 is refused; under the 423 fault the step lies
  // between 423 and 424. The message quotes just the first 40 characters.
  const std::size_t limit = Faults::on(fault::kPathLimit423) ? 423 : kMaxPathLength;
  if (name.size() > limit && !Faults::on(fault::kPathLimitUnenforced))
    FileErrors::invalidFileName(
        toolong, "\"" + name.substr(0, 40) + "...\" is " + std::to_string(name.size()) +
                     " characters long; a path may hold " + std::to_string(limit));

  std::vector<std::string> parts;
  for (std::string& part : FileNameRules::split(absolute)) {
    // With relative names accepted, \"./a\" becomes \"/./a\", and dropping the dot leaves the
    // single component \"a\". A \"..\" is refused in either case, so no component can climb to a
    // parent directory.
    if (part == "." && relativeAccepted) continue;
    if (part == "." || part == "..")
      FileErrors::invalidFileName(einval, "\"" + name + "\" holds the component \"" + part + "\"");
    if (part.size() > 39 && Faults::on(fault::kNameLimit39))
      FileErrors::invalidFileName(toolong, "\"" + part + "\" is longer than 39 characters");
    if (std::count(part.begin(), part.end(), '.') > 1 && Faults::on(fault::kDotsLimitedToOne))
      FileErrors::invalidFileName(einval, "\"" + part + "\" holds more than one '.'");
    parts.push_back(std::move(part));
  }
  return parts;
}

// For calls that must fail when the sandbox gives no path. exists and list ask the sandbox
// themselves, because for them such a name is simply not found.
std::string FileSystem_i::hostPath(const std::vector<std::string>& parts,
                                   const std::string& name) const {
  const auto path = sandbox_.hostPath(parts);
  if (!path)
    FileErrors::fileException(CF::CF_EACCES, "\"" + name + "\" leads through a symbolic link");
  return *path;
}

void FileSystem_i::remove(const char* fileName) {
  const auto parts = components(fileName, false);
  const std::string path = hostPath(parts, fileName);
  // The refusing cases have no break because fileException raises; only Plain goes on to the
  // removal. An absent file is reported before any fault below can pretend success.
  switch (kindOf(path)) {
    case Kind::Missing:
      FileErrors::fileException(CF::CF_ENOENT, std::string("\"") + fileName + "\" does not exist");
    case Kind::Directory:
      FileErrors::fileException(CF::CF_EISDIR, std::string("\"") + fileName + "\" is a directory");
    case Kind::Other:
      FileErrors::fileException(CF::CF_EACCES, std::string("\"") + fileName + "\" is not a file");
    case Kind::Plain:
      break;
  }
  if (Faults::on(fault::kRemoveOpenFileRefused) && openFiles_->isOpen(path))
    FileErrors::fileException(CF::CF_EBUSY, std::string("\"") + fileName + "\" is open");
  if (!parts.empty() && parts.back().size() >= 40 &&
      Faults::on(fault::kRemoveKeepsFortyCharacterName))
    return;
  if (parts.size() > 1 && parts.front() == "kivo_testDirectory" &&
      Faults::on(fault::kRemoveKeepsTestFile))
    return;
  if (Faults::on(fault::kRemoveShownLate)) {
    // The call answers success while the file still stands. Its path is not put in removedFiles_,
    // which records just the files unlinked below.
    removeLate(path);
    return;
  }
  if (Faults::on(fault::kRemoveShownAfterDelay)) {
    removeLate(path, std::chrono::seconds(6));
    return;
  }
  // Takes away the name only. A File still open on it keeps its descriptor and its octets, and
  // learns of the removal when sizeOf looks the name up.
  if (::unlink(path.c_str()) != 0) FileErrors::hostFailure(errno, "remove", fileName);
  std::lock_guard<std::mutex> guard(removedFilesMutex_);
  removedFiles_.insert(path);
}

void FileSystem_i::copy(const char* sourceFileName, const char* destinationFileName) {
  const auto source = components(sourceFileName, false, true);
  const auto destination = components(destinationFileName, false, true);
  // Compares components rather than the strings sent. Were a file copied onto itself, emptying the
  // destination would destroy the source before it was read.
  if (source == destination) {
    if (Faults::on(fault::kCopyOverSelfAllowed)) return;
    FileErrors::invalidFileName(CF::CF_EINVAL,
                                std::string("cannot copy \"") + sourceFileName + "\" onto itself");
  }
  const std::string from = hostPath(source, sourceFileName);
  const std::string to = hostPath(destination, destinationFileName);

  off_t size = 0;
  switch (kindOf(from, &size)) {
    case Kind::Missing:
      if (Faults::on(fault::kCopyMissingSourceOk)) return;
      FileErrors::fileException(CF::CF_ENOENT,
                                std::string("\"") + sourceFileName + "\" does not exist");
    case Kind::Directory:
      FileErrors::fileException(CF::CF_EISDIR, std::string("\"") + sourceFileName +
                                                   "\" is a directory; copy takes files");
    case Kind::Other:
      FileErrors::fileException(CF::CF_EACCES,
                                std::string("\"") + sourceFileName + "\" is not a file");
    case Kind::Plain:
      break;
  }
  // Kept for after the copy is refused: it tells whether the destination was there before this
  // call or was created by it.
  const Kind destinationKind = kindOf(to);
  switch (destinationKind) {
    case Kind::Directory:
      FileErrors::fileException(CF::CF_EISDIR,
                                std::string("\"") + destinationFileName + "\" is a directory");
    case Kind::Other:
      FileErrors::fileException(CF::CF_EACCES,
                                std::string("\"") + destinationFileName + "\" is not a file");
    case Kind::Plain:
      if (Faults::on(fault::kCopyNoOverwrite))
        FileErrors::fileException(CF::CF_EEXIST,
                                  std::string("\"") + destinationFileName + "\" exists");
      if (Faults::on(fault::kCopyOntoExistingKept)) return;
      break;
    case Kind::Missing:
      break;
  }

  // O_NOFOLLOW makes the open fail if the last component has become a link since kindOf looked at
  // it.
  Descriptor in(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (in.get() < 0) FileErrors::hostFailure(errno, "open", sourceFileName);
  // Emptied only once the copy is known to fit: a refused copy leaves the destination as it was.
  Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (out.get() < 0) FileErrors::hostFailure(errno, "create", destinationFileName);
  // Shortened before room is asked for, so a source of 10 octets is both counted and copied as 9.
  if (Faults::on(fault::kCopyTruncates) && size > 0) --size;
  // Emptying and copying run inside grow, so the room found stays this copy's until its octets are
  // written. A host failure in there leaves as an exception, and the two Descriptors still close
  // their files.
  const bool fits = space_->grow(out.get(), size, [&] {
    if (::ftruncate(out.get(), 0) != 0)
      FileErrors::hostFailure(errno, "empty", destinationFileName);
    copyContent(in.get(), out.get(), size, destinationFileName,
                Faults::on(fault::kCopyChangesOctets));
  });
  // Opening with O_CREAT has already made an empty file. It is removed if the name was free
  // before; a file that existed is kept, its content untouched.
  if (!fits && destinationKind == Kind::Missing) ::unlink(to.c_str());
  if (!fits)
    FileErrors::fileException(CF::CF_ENOSPC, std::string("cannot copy \"") + sourceFileName +
                                                 "\" to \"" + destinationFileName +
                                                 "\": the file system has no room for it");
  if (Faults::on(fault::kCopyAnswersLate)) answerLate();
}

CORBA::Boolean FileSystem_i::exists(const char* fileName) {
  // This fault accepts relative names everywhere but here, so the name has to be refused before
  // components would take it.
  if (fileName[0] != '/' && Faults::on(fault::kAcceptNonAbsoluteExceptExists))
    FileErrors::invalidFileName(CF::CF_EINVAL,
                                std::string("\"") + fileName + "\" is not an absolute name");
  const auto parts = components(fileName, false);
  if (Faults::on(fault::kExistsAlwaysTrue)) return true;
  if (Faults::on(fault::kExistsAlwaysFalse)) return false;
  const auto path = sandbox_.hostPath(parts);
  if (!path) return false;
  const Kind kind = kindOf(*path);
  // Asked only when nothing stands at the path, so a file made again under a removed name is
  // answered from the disk and not from the record.
  if (kind == Kind::Missing && Faults::on(fault::kExistsTrueForRemovedFiles)) {
    std::lock_guard<std::mutex> guard(removedFilesMutex_);
    if (removedFiles_.count(*path)) return true;
  }
  if (kind == Kind::Missing && Faults::on(fault::kExistsTrueForRemovedDirectories)) {
    std::lock_guard<std::mutex> guard(removedFilesMutex_);
    if (removedDirectories_.count(*path)) return true;
  }
  std::error_code unread;
  // is_empty is also true of a plain file without octets, but the result is used for directories
  // alone. If the path cannot be read it returns false through the error code instead of throwing.
  const bool hiddenEmpty = (Faults::on(fault::kExistsFalseForEmptyDirectories) ||
                            Faults::on(fault::kEmptyDirectoriesHidden)) &&
                           std::filesystem::is_empty(*path, unread);
  const bool found =
      kind == Kind::Plain ||
      (kind == Kind::Directory && !Faults::on(fault::kExistsFalseForDirectories) && !hiddenEmpty);
  if (!found && Faults::on(fault::kExistsMissingBadParam))
    throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
  return found;
}

CF::FileSystem::FileInformationSequence* FileSystem_i::list(const char* pattern) {
  const auto parts = components(pattern, true);
  std::map<std::string, CF::FileSystem::FileInformationType> found;

  // Entries are keyed by name, so the map has them sorted and free of duplicates. Links and
  // devices are left out, and a directory's size is given as 0 whatever the host says.
  auto add = [&found](const std::string& name, const std::string& path) {
    off_t size = 0;
    const Kind kind = kindOf(path, &size);
    if (kind != Kind::Plain && kind != Kind::Directory) return;
    std::error_code unread;
    if (kind == Kind::Directory && Faults::on(fault::kEmptyDirectoriesHidden) &&
        std::filesystem::is_empty(path, unread))
      return;
    CF::FileSystem::FileInformationType& entry = found[name];
    entry.name = name.c_str();
    entry.kind = kind == Kind::Plain ? CF::FileSystem::PLAIN : CF::FileSystem::DIRECTORY;
    entry.size = kind == Kind::Plain && !Faults::on(fault::kListPlainSizeZero)
                     ? static_cast<CORBA::ULongLong>(size)
                     : 0;
  };

  // The root has no name in a parent directory to match, so it is listed as the single entry
  // \"/\".
  if (parts.empty()) {
    add("/", sandbox_.root());
  } else {
    const std::vector<std::string> directoryParts(parts.begin(), parts.end() - 1);
    const std::string& last = parts.back();
    const auto directory = sandbox_.hostPath(directoryParts);
    // Only the last component is matched as a pattern; those before it name the directory
    // literally. Without a wildcard one lookup is enough and the directory is not read. A
    // directory that is missing or cannot be opened gives an empty list, not an exception.
    if (directory && !FileNameRules::hasWildcard(last)) {
      add(last, *directory + "/" + last);
    } else if (directory) {
      if (DIR* dir = ::opendir(directory->c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
          const std::string name = entry->d_name;
          if (name == "." || name == "..") continue;
          // With no flags set, '*' also matches names that begin with a dot, which a shell would
          // leave out.
          if (::fnmatch(last.c_str(), name.c_str(), 0) == 0) add(name, *directory + "/" + name);
        }
        ::closedir(dir);
      }
    }
  }
  if (found.empty() && Faults::on(fault::kListNoMatchRaises))
    FileErrors::fileException(CF::CF_ENOENT, std::string("nothing matches \"") + pattern + "\"");

  auto* result =
      new CF::FileSystem::FileInformationSequence(static_cast<CORBA::ULong>(found.size()));
  result->length(static_cast<CORBA::ULong>(found.size()));
  CORBA::ULong i = 0;
  for (auto& entry : found) (*result)[i++] = entry.second;
  inAnswerOrder(*result);
  return result;
}

CF::File_ptr FileSystem_i::create(const char* fileName) {
  const auto parts = components(fileName, false, true);
  const std::string path = hostPath(parts, fileName);
  if (parts.empty()) FileErrors::fileException(CF::CF_EEXIST, "\"/\" exists");
  // O_EXCL makes the test for an existing file and its creation one step on the host, so of two
  // clients creating the same name one succeeds and the other gets an error. Under the fault an
  // existing file is emptied and opened instead.
  const int flags = Faults::on(fault::kCreateExistingAllowed) ? O_RDWR | O_CREAT | O_TRUNC
                                                              : O_RDWR | O_CREAT | O_EXCL;
  Descriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) FileErrors::hostFailure(errno, "create", fileName);
  if (Faults::on(fault::kCreateReturnsNil)) return CF::File::_nil();
  return opened(fd.release(), fileName, path, false, 0);
}

CF::File_ptr FileSystem_i::open(const char* fileName, CORBA::Boolean read_Only) {
  const auto parts = components(fileName, false);
  std::string path = hostPath(parts, fileName);
  const std::string managerPrf = "/dev/DeviceManager.prf.xml";
  // The last 7 characters of the path are \"prf.xml\"; replacing the first 3 of them turns
  // \"DeviceManager.prf.xml\" into \"DeviceManager.scd.xml\". The File is still given the name the
  // client asked for.
  if (Faults::on(fault::kDevMgrPrfServedAsScd) && path.find("/PseudoDevMgr/") != std::string::npos &&
      path.size() > managerPrf.size() &&
      path.compare(path.size() - managerPrf.size(), managerPrf.size(), managerPrf) == 0)
    path.replace(path.size() - 7, 3, "scd");
  switch (kindOf(path)) {
    case Kind::Missing:
      if (!Faults::on(fault::kOpenMissingCreates))
        FileErrors::fileException(CF::CF_ENOENT,
                                  std::string("\"") + fileName + "\" does not exist");
      {
        std::error_code ignored;  // a failure shows in the open below
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
      }
      break;
    case Kind::Directory:
      FileErrors::fileException(CF::CF_EISDIR, std::string("\"") + fileName + "\" is a directory");
    case Kind::Other:
      FileErrors::fileException(CF::CF_EACCES, std::string("\"") + fileName + "\" is not a file");
    case Kind::Plain:
      break;
  }
  if (read_Only && Faults::on(fault::kOpenReadOnlyRefused))
    FileErrors::fileException(CF::CF_EACCES, std::string("\"") + fileName + "\" is not readable");
  // Under the fault the host file is opened for writing too, since the File could not write
  // through an O_RDONLY descriptor. The File is told read_Only as the client asked.
  const bool readOnlyDescriptor = read_Only && !Faults::on(fault::kWriteReadOnlyAllowed);
  const int flags = (readOnlyDescriptor ? O_RDONLY : O_RDWR) |
                    (Faults::on(fault::kOpenMissingCreates) ? O_CREAT : 0);
  Descriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) FileErrors::hostFailure(errno, "open", fileName);
  if (Faults::on(fault::kOpenReturnsNil)) return CF::File::_nil();
  const CORBA::ULong pointer = Faults::on(fault::kPointerNonZeroOnOpen) ? 1 : 0;
  return opened(fd.release(), fileName, path, read_Only, pointer);
}

void FileSystem_i::mkdir(const char* directoryName) {
  const auto parts = components(directoryName, false, true);
  const std::string path = hostPath(parts, directoryName);
  const Kind kind = kindOf(path);
  if (kind == Kind::Directory && Faults::on(fault::kMkdirExistingAllowed)) return;
  if (kind != Kind::Missing)
    FileErrors::fileException(CF::CF_EEXIST, std::string("\"") + directoryName + "\" exists");
  if (Faults::on(fault::kMkdirNotCarriedOut)) return;
  if (Faults::on(fault::kMkdirNoParents)) {
    if (::mkdir(path.c_str(), 0755) != 0)
      FileErrors::hostFailure(errno, "make the directory", directoryName);
    return;
  }
  // Makes missing parents on the way down. For \"/a/b/c\" with \"a\" present, the first mkdir
  // fails with EEXIST and is passed over, then b and c are made. A directory another call makes in
  // between is accepted likewise. Levels already made stay if a later one fails.
  std::string level = sandbox_.root();
  for (const std::string& part : parts) {
    level += "/" + part;
    if (::mkdir(level.c_str(), 0755) == 0) continue;
    if (errno == EEXIST && kindOf(level) == Kind::Directory) continue;
    // EEXIST here means a file or link stands where a directory is needed, which ENOTDIR describes
    // better to the client.
    FileErrors::hostFailure(errno == EEXIST ? ENOTDIR : errno, "make the directory", directoryName);
  }
}

void FileSystem_i::rmdir(const char* directoryName) {
  const auto parts = components(directoryName, false);
  const std::string path = hostPath(parts, directoryName);
  if (parts.empty())
    FileErrors::fileException(CF::CF_EBUSY, "the root directory cannot be removed");
  switch (kindOf(path)) {
    case Kind::Missing:
      if (Faults::on(fault::kRmdirMissingSucceeds)) return;
      FileErrors::fileException(CF::CF_ENOENT,
                                std::string("\"") + directoryName + "\" does not exist");
    case Kind::Plain:
    case Kind::Other:
      FileErrors::fileException(CF::CF_ENOTDIR,
                                std::string("\"") + directoryName + "\" is not a directory");
    case Kind::Directory:
      break;
  }
  // Placed after the checks, so a call that is refused for its name or kind never reaches this
  // point.
  FileErrors::stopAt(fault::kFilesStopAnsweringAtRmdir);
  if (Faults::on(fault::kRmdirNonEmptyAllowed)) {
    std::error_code error;
    std::filesystem::remove_all(path, error);  // never follows links
    if (error) FileErrors::hostFailure(error.value(), "remove the directory", directoryName);
    return;
  }
  std::error_code unread;
  // Only an empty directory is put off. One with entries, or one that cannot be read, goes on to
  // ::rmdir below and is refused at once rather than promised away.
  if (Faults::on(fault::kRmdirShownLate) && std::filesystem::is_empty(path, unread)) {
    removeLate(path);
    return;
  }
  if (::rmdir(path.c_str()) != 0) {
    // POSIX lets rmdir report a directory with entries as either error; both are turned into one
    // so the answer does not depend on the host.
    const int error = errno == EEXIST ? ENOTEMPTY : errno;
    FileErrors::hostFailure(error, "remove the directory", directoryName);
  }
  std::lock_guard<std::mutex> guard(removedFilesMutex_);
  removedDirectories_.insert(path);
}

void FileSystem_i::query(CF::Properties& fileSystemProperties) {
  // An empty request asks for everything, so it is filled with both ids and then answered like any
  // other.
  if (fileSystemProperties.length() == 0) {
    fileSystemProperties.length(2);
    fileSystemProperties[0].id = CF::FileSystem::SIZE;
    fileSystemProperties[1].id = CF::FileSystem::AVAILABLE_SPACE;
  }
  CF::Properties answer;
  CF::Properties unknown;
  auto put = [&answer](const char* id, CORBA::ULongLong value) {
    CORBA::Any any;
    // A ULong has 32 bits, so besides the wrong type in the Any, a value of 4 GiB would arrive as
    // 0.
    if (Faults::on(fault::kValueNotULongLong))
      any <<= static_cast<CORBA::ULong>(value);
    else
      any <<= value;
    appendProperty(answer, id, any);
  };
  for (CORBA::ULong i = 0; i < fileSystemProperties.length(); ++i) {
    const std::string id = fileSystemProperties[i].id.in();
    if (i > 0 && Faults::on(fault::kQueryOneAtATime)) {
      appendNew(unknown) = fileSystemProperties[i];
    } else if (id == CF::FileSystem::SIZE) {
      put(CF::FileSystem::SIZE, Faults::on(fault::kSizeZero) ? 0 : space_->capacity());
    } else if (id == CF::FileSystem::AVAILABLE_SPACE) {
      const CORBA::ULongLong capacity = space_->capacity();
      // otherWritersOctets counts its calls, so it is asked once for each AVAILABLE_SPACE entry
      // and not for SIZE.
      const CORBA::ULongLong used =
          Faults::on(fault::kAvailableSpaceStatic) ? 0 : space_->used() + otherWritersOctets();
      // The min keeps the unsigned subtraction from wrapping. With a capacity of 1 MiB and another
      // writer's 2 MiB counted as used, the answer is 0 instead of a number near 2^64.
      put(CF::FileSystem::AVAILABLE_SPACE,
          Faults::on(fault::kAvailZero) ? 0 : capacity - std::min(used, capacity));
    } else if (!Faults::on(fault::kUnknownPropertyIgnored)) {
      CF::DataType& refused = appendNew(unknown);
      refused = fileSystemProperties[i];
      if (Faults::on(fault::kWrongInvalidProps)) refused.id = "INVALID_PROPERTY";
    }
  }
  // One unknown id refuses the whole query, but the loop runs to its end first so the exception
  // names all of them.
  if (unknown.length() > 0) throw CF::FileSystem::UnknownFileSystemProperties(unknown);
  if (Faults::on(fault::kQueryAnswersFirstOnly) && answer.length() > 1) answer.length(1);
  fileSystemProperties = answer;
}

}  // namespace simradio
