/*
 * Shows the mounted file systems as one tree: a client's path is checked against the name rules,
 * routed through the mount table to a file system and a remainder, and the call goes on there.
 * exists and list also add what only the table knows, the mount points and the directories that
 * lead to them. Faults bend these steps, many of them by counters that start again when
 * Faults::switchingsOn changes. mutex_ guards the table and the fault counters, awayMutex_ the
 * counts for a simulated other client; neither is held while a mounted file system is called.
 */
#include "files/FileManager_i.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "common/AnswerOrder.h"
#include "common/Faults.h"
#include "common/BestEffort.h"

#include "common/Sequences.h"
#include "files/FileErrors.h"
#include "files/FileNameRules.h"

namespace simradio {

namespace {

// Runs a call on a mounted file system. Its FileException reaches our caller
// as it came, unless a fault bends it; false when a fault swallowed it.
template <class Call>
bool passOn(Call&& call) {
  // The order decides when several faults are on: swallowing wins over mapping, and mapping over
  // the lost number. Other exception types pass through untouched.
  try {
    call();
    return true;
  } catch (const CF::FileException& e) {
    if (Faults::on(fault::kSwallowFsException)) return false;
    if (Faults::on(fault::kMapToOtherException)) throw CF::InvalidFileName(e.errorNumber, e.msg);
    if (Faults::on(fault::kErrnoNotForwarded)) throw CF::FileException(CF::CF_NOTSET, e.msg);
    throw;
  }
}

// Puts a '/' before each of the first `count` parts: {"a", "b", "c"} with 2 gives "/a/b", and 0
// gives "/". `count` must not exceed the number of parts.
std::string joined(const std::vector<std::string>& parts, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) path += "/" + parts[i];
  return path.empty() ? "/" : path;
}

// Extraction from an Any needs the exact type, so a 32-bit value is tried separately and widened.
// On false the caller leaves the value out of its sum.
bool readSize(const CORBA::Any& value, CORBA::ULongLong& out) {
  CORBA::ULong narrow = 0;
  if (value >>= out) return true;
  if (value >>= narrow) {
    out = narrow;
    return true;
  }
  return false;
}

// The length test must come first: sizes are unsigned, and the subtraction would wrap round for a
// suffix longer than the name.
bool endsWith(const std::string& name, const std::string& suffix) {
  return name.size() >= suffix.size() &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The profile-file faults of the waveform profile tests: the file opened in place of the one
// asked for.
void profileFileFaults(CF::FileSystem_ptr fs, std::string& remainder) {
  const std::string softpkg = "softpkg.2.2.2.dtd";
  // The '/' in the test limits this to the whole file name: "/x/softpkg.2.2.2.dtd" is swapped,
  // "/x/mysoftpkg.2.2.2.dtd" is not.
  if (Faults::on(fault::kWfProfileDtdSwapped) && endsWith(remainder, "/" + softpkg))
    remainder.replace(remainder.size() - softpkg.size(), softpkg.size(), "properties.2.2.2.dtd");
  const std::string spd = ".spd.xml";
  if (Faults::on(fault::kProfileSpdOpensScd) && endsWith(remainder, spd)) {
    // "/a/X.spd.xml" becomes "/a/X.scd.xml", but only once the file system has said that this file
    // exists.
    const std::string scd = remainder.substr(0, remainder.size() - spd.size()) + ".scd.xml";
    bestEffort("open: looking for the descriptor beside " + remainder, [&] {
      if (fs->exists(scd.c_str())) remainder = scd;
    });
  }
  const std::string prf = ".prf.xml";
  if (Faults::on(fault::kWfProfilePrfOpensCode) && endsWith(remainder, prf)) {
    // Here the ending is cut off altogether: "/a/X.prf.xml" looks for "/a/X".
    const std::string code = remainder.substr(0, remainder.size() - prf.size());
    bestEffort("open: looking for the code beside " + remainder, [&] {
      if (fs->exists(code.c_str())) remainder = code;
    });
  }
}

}  // namespace

FileManager_i::FileManager_i(PortableServer::POA_ptr poa)
    : poa_(PortableServer::POA::_duplicate(poa)) {}

PortableServer::POA_ptr FileManager_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_.in());
}

CORBA::Boolean FileManager_i::_dispatch(omniCallHandle& handle) {
  // Wrapping the generated dispatch gives each operation a client calls the answering check and
  // the error-number fault without code of its own.
  return FileErrors::dispatch([&] { return POA_CF::FileManager::_dispatch(handle); });
}

// True means go on. False means drop the call without an error, which only kDropInvalidName brings
// about; the caller then returns an empty, false or nil result. Any other refusal is thrown.
bool FileManager_i::accepted(const std::string& name, bool pattern) const {
  const std::string problem = FileNameRules::problem(name, pattern);
  if (problem.empty()) return true;
  if (Faults::on(fault::kDropInvalidName)) return false;
  // The fault checks part of the character set here and hands the rest on.
  if (Faults::on(fault::kMixedNameHandling) && !name.empty() && name[0] == '/' &&
      name.find_first_of("`~!@#$%^&*()") == std::string::npos)
    return true;
  FileErrors::invalidFileName(
      Faults::on(fault::kManagerInvalidNameErrnoNotSet) ? CF::CF_NOTSET : CF::CF_EINVAL,
      "the FileManager refuses the name: " + problem);
}

namespace {

// The added '/' keeps the match to whole components: "/a/x" is below "/a", "/ab" is not.
bool below(const std::string& path, const std::string& mountPoint) {
  return path == mountPoint || path.rfind(mountPoint + "/", 0) == 0;
}

}  // namespace

// While this is true, the other client's mount counts as present except at the calls picked out by
// otherClientAwayNow and otherClientAwayAtQuery. The faults for a brief, flickering or swapped
// mount are tested on their own and do not belong in this list.
bool FileManager_i::otherClientListed() {
  for (const char* away :
       {fault::kOtherClientAwayAtSecondExists, fault::kOtherClientAwayAtThirdExists,
        fault::kOtherClientAwayAtFirstCreate, fault::kOtherClientAwayAtSecondCreate,
        fault::kOtherClientAwayAtThirdCreate, fault::kOtherClientAwayAfterFirstCreate,
        fault::kOtherClientAwayAfterFirstMkdir, fault::kOtherClientAwayAfterFirstCopy,
        fault::kOtherClientAwayAtFirstCopy, fault::kOtherClientAwayAtFirstRemove,
        fault::kOtherClientAwayAtFirstOpen,
        fault::kOtherClientAwayAtThirdQuery})
    if (Faults::on(away)) return true;
  return false;
}

// Counts the call and tells whether the other client's mount is missing for this one call. Because
// it counts, it must run once per client call. With kOtherClientAwayAtSecondExists on, the first
// exists gives false, the second true and the third false again.
bool FileManager_i::otherClientAwayNow(const std::string& path, Call call) const {
  if (!otherClientListed() || !below(path, kOtherClientMountPoint)) return false;
  std::lock_guard<std::mutex> guard(awayMutex_);
  const unsigned long switching = Faults::switchingsOn();
  // All counts start again together, so "first" and "second" are measured from the latest
  // switching.
  if (away_.switching != switching) away_ = AwayCounts{switching};
  switch (call) {
    // The mount is never away for a mkdir itself; the count serves the exists that follows it.
    case Call::mkdir:
      ++away_.mkdirs;
      return false;
    case Call::copy:
      // The increment stands left of &&, so the call is counted whether or not its fault is on.
      return ++away_.copies == 1 && Faults::on(fault::kOtherClientAwayAtFirstCopy);
    case Call::remove:
      return ++away_.removes == 1 && Faults::on(fault::kOtherClientAwayAtFirstRemove);
    case Call::open:
      return ++away_.opens == 1 && Faults::on(fault::kOtherClientAwayAtFirstOpen);
    case Call::create: {
      const unsigned count = ++away_.creates;
      return (count == 1 && Faults::on(fault::kOtherClientAwayAtFirstCreate)) ||
             (count == 2 && Faults::on(fault::kOtherClientAwayAtSecondCreate)) ||
             (count == 3 && Faults::on(fault::kOtherClientAwayAtThirdCreate));
    }
    case Call::exists:
      break;
  }
  const unsigned count = ++away_.exists;
  // Counting starts only after a create was seen, and only the first exists after it gives true:
  // for exists, create, exists, exists the values are false, true, false. The next two lines do
  // the same for mkdir and copy. All three are worked out before the return, so that no counter is
  // skipped.
  const bool afterCreate = away_.creates > 0 && ++away_.existsAfterCreate == 1;
  const bool afterMkdir = away_.mkdirs > 0 && ++away_.existsAfterMkdir == 1;
  const bool afterCopy = away_.copies > 0 && ++away_.existsAfterCopy == 1;
  return (count == 2 && Faults::on(fault::kOtherClientAwayAtSecondExists)) ||
         (count == 3 && Faults::on(fault::kOtherClientAwayAtThirdExists)) ||
         (afterCreate && Faults::on(fault::kOtherClientAwayAfterFirstCreate)) ||
         (afterMkdir && Faults::on(fault::kOtherClientAwayAfterFirstMkdir)) ||
         (afterCopy && Faults::on(fault::kOtherClientAwayAfterFirstCopy));
}

// The other client's mount is a second name for the file system at kDataMountPoint; without a
// mount there nothing is added. The loop runs over a copy because push_back may move the vector's
// elements.
void FileManager_i::addOtherClientView(std::vector<MountTable::Mount>& mounts) {
  for (const auto& mount : std::vector<MountTable::Mount>(mounts))
    if (mount.mountPoint == kDataMountPoint)
      mounts.push_back({kOtherClientMountPoint, CF::FileSystem::_duplicate(mount.fs.in())});
}

// Shares away_ with otherClientAwayNow, so whichever runs first after a switching resets the
// counts for both. Just the third query counted finds the mount away.
bool FileManager_i::otherClientAwayAtQuery() const {
  std::lock_guard<std::mutex> guard(awayMutex_);
  const unsigned long switching = Faults::switchingsOn();
  if (away_.switching != switching) away_ = AwayCounts{switching};
  return ++away_.queries == 3 && Faults::on(fault::kOtherClientAwayAtThirdQuery);
}

// getMounts passes true and moves the count on; query passes false and sees what the last listing
// showed. Listings 1, 3 and 5 have the mount, 2 and 4 do not, and a query before any listing finds
// 0 reads and no mount.
bool FileManager_i::otherClientFlickeringMounted(bool reading) {
  if (!Faults::on(fault::kOtherClientMountFlickers)) return false;
  const unsigned long switching = Faults::switchingsOn();
  if (flickerAt_.exchange(switching) != switching) flickerReads_ = 0;
  const unsigned reads = reading ? ++flickerReads_ : flickerReads_.load();
  return reads % 2 == 1;
}

void FileManager_i::listFaults(const std::string& pattern,
                               CF::FileSystem::FileInformationSequence& found) {
  // Compacts the sequence in place: `kept` never runs ahead of `i`, so no entry is overwritten
  // before it has been read. Three entries with the second left out end with a length of 2.
  CORBA::ULong kept = 0;
  for (CORBA::ULong i = 0; i < found.length(); ++i) {
    CF::FileSystem::FileInformationType entry = found[i];
    if (pattern == "/*" && std::string(entry.name.in()) == "data" &&
        Faults::on(fault::kManagerRootListOmitsData))
      continue;
    if (entry.kind == CF::FileSystem::PLAIN && Faults::on(fault::kManagerListsFilesAsDirectories))
      entry.kind = CF::FileSystem::DIRECTORY;
    if (entry.kind == CF::FileSystem::FILE_SYSTEM &&
        Faults::on(fault::kManagerListsMountPointsAsDirectories))
      entry.kind = CF::FileSystem::DIRECTORY;
    found[kept++] = entry;
  }
  found.length(kept);
}

// The caller must hold mutex_, and must call this before it reads or changes the fields below;
// otherwise a count or path from before the last switching would still have effect.
void FileManager_i::countFaultCallsSinceSwitching() {
  const unsigned long switching = Faults::switchingsOn();
  if (faultCallsAt_ == switching) return;
  faultCallsAt_ = switching;
  existsCalls_.clear();
  createsBelowData_ = 0;
  copiesBelowData_ = 0;
  copiesOntoFileBelowData_ = 0;
  opensBelowData_ = 0;
  refusedBelowData_.clear();
  openRefused_.clear();
}

// `calls` is one of the counter members, passed by reference so that it is touched only under the
// lock. The first call since a switching finds 0, notes the refused path for existsAfterRefusal
// and returns true; later ones return false and leave the noted path alone.
bool FileManager_i::refusesFirst(unsigned& calls, const std::string& refused) {
  std::lock_guard<std::mutex> guard(mutex_);
  countFaultCallsSinceSwitching();
  if (calls++ != 0) return false;
  refusedBelowData_ = refused;
  return true;
}

void FileManager_i::existsAfterRefusal(const std::string& path) {
  const bool refused = Faults::on(fault::kManagerExistsRefusedAfterRefusalBelowData);
  const bool silent = Faults::on(fault::kManagerExistsSilentAfterRefusalBelowData);
  if (!refused && !silent) return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    countFaultCallsSinceSwitching();
    if (refusedBelowData_ != path) return;
    // Cleared at the first match, so a single exists of the refused path fails and the next one is
    // answered.
    refusedBelowData_.clear();
  }
  // With both faults on, the silent one wins.
  if (silent) throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
  throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
}

// Picks the file to open in place of one whose open was refused earlier; nullopt means that the
// right file is opened. One fault copies the file to the root of its file system and sets `made`,
// which tells open to remove the copy. Otherwise the first plain file with another name in the
// same directory is taken.
std::optional<FileManager_i::OtherFile> FileManager_i::otherFileFor(
    const std::string& path, const MountTable::Route& target) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    countFaultCallsSinceSwitching();
    if (openRefused_ != path) return std::nullopt;
  }
  const std::string& remainder = target.remainder;
  const std::size_t slash = remainder.rfind('/');
  // A file at the root is left out: "/x" has its slash at 0, while "/d/x" gives the directory "/d"
  // and the name "x".
  if (slash == std::string::npos || slash == 0) return std::nullopt;
  const std::string directory = remainder.substr(0, slash);
  const std::string own = remainder.substr(slash + 1);
  if (Faults::on(fault::kManagerOpensSameNameElsewhereAfterRefusalBelowData)) {
    const std::string atRoot = "/" + own;
    if (!passOn([&] { target.fs->copy(remainder.c_str(), atRoot.c_str()); }))
      return std::nullopt;
    return OtherFile{atRoot, true};
  }
  CF::FileSystem::FileInformationSequence_var listed;
  if (!passOn([&] { listed = target.fs->list((directory + "/*").c_str()); })) return std::nullopt;
  for (CORBA::ULong i = 0; i < listed->length(); ++i)
    if (listed[i].kind == CF::FileSystem::PLAIN && own != listed[i].name.in())
      return OtherFile{directory + "/" + listed[i].name.in()};
  return std::nullopt;
}

std::optional<MountTable::Route> FileManager_i::route(const std::string& path,
                                                      bool otherClientAway) const {
  // This mount is not in table_, so it is answered before the lookup, from the file system at
  // kDataMountPoint. When it is away, the path falls through to the table like any other.
  if (!otherClientAway && otherClientListed() && below(path, kOtherClientMountPoint)) {
    for (const auto& mount : mountsCopy())
      if (mount.mountPoint == kDataMountPoint) {
        // With "/m" as the mount point, "/m/a" leaves "/a"; "/m" itself leaves nothing and becomes
        // "/".
        const std::string remainder = path.substr(std::string(kOtherClientMountPoint).size());
        return MountTable::Route{kOtherClientMountPoint, CF::FileSystem::_duplicate(mount.fs.in()),
                                 remainder.empty() ? "/" : remainder};
      }
  }
  MountTable::Match match = MountTable::Match::LongestOnBoundary;
  if (Faults::on(fault::kShortestPrefix)) match = MountTable::Match::ShortestOnBoundary;
  if (Faults::on(fault::kPrefixWithoutBoundary)) match = MountTable::Match::LongestWithoutBoundary;
  // A path at or below the mount point marks the mount as gone for the current switching:
  // getMounts compares this mark and then stops listing it.
  if (Faults::on(fault::kOtherClientUnmountsAtStep) &&
      (path == kOtherClientMountPoint || path.rfind(std::string(kOtherClientMountPoint) + "/", 0) == 0))
    otherClientGoneAt_ = Faults::switchingsOn();
  std::optional<MountTable::Route> found;
  {
    // The lock covers the lookup alone, so a slow file system called through this route does not
    // hold up mounts and other lookups.
    std::lock_guard<std::mutex> guard(mutex_);
    found = table_.route(path, match);
  }
  if (found && Faults::on(fault::kForwardWithMountName)) found->remainder = path;
  return found;
}

// After this the caller can use `fs` without a nil check. A nil can be in the table, since mount
// lets one in under kNilFsAccepted. exists calls route instead, because a path without a file
// system may still lead to deeper mount points.
MountTable::Route FileManager_i::routeOrRefuse(const std::string& path,
                                               bool otherClientAway) const {
  auto found = route(path, otherClientAway);
  if (!found)
    FileErrors::fileException(CF::CF_ENOENT, "no file system is mounted at \"" + path + "\"");
  if (CORBA::is_nil(found->fs))
    FileErrors::fileException(CF::CF_ENODEV,
                              "the file system mounted at \"" + found->mountPoint + "\" is nil");
  return std::move(*found);
}

// Under the fault "a/b" becomes "/a/b"; an empty name stays empty and is left to accepted to
// judge.
std::string FileManager_i::taken(const char* name) {
  std::string path = name;
  if (!path.empty() && path[0] != '/' && Faults::on(fault::kManagerTakesNonAbsolute))
    path.insert(0, "/");
  return path;
}

// A snapshot lets callers loop over the mounts and call their file systems without holding mutex_.
// Mounts added or removed meanwhile do not show in it.
std::vector<MountTable::Mount> FileManager_i::mountsCopy() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return table_.mounts();
}

void FileManager_i::mount(const char* mountPoint, CF::FileSystem_ptr file_System) {
  const std::string name = mountPoint;
  if (!Faults::on(fault::kMountInvalidNameAccepted)) {
    std::string problem = FileNameRules::problem(name, false);
    const auto parts = FileNameRules::split(name);
    // A name must survive being split and joined again. A root that splits into no parts joins
    // back to "/" and so passes.
    if (problem.empty() && joined(parts, parts.size()) != name)
      problem = "\"" + name + "\" has an empty component or a trailing '/'";
    for (const std::string& part : parts)
      if (problem.empty() && (part == "." || part == ".."))
        problem = "\"" + name + "\" holds the component \"" + part + "\"";
    if (!problem.empty())
      FileErrors::invalidFileName(
          Faults::on(fault::kMountErrnoNotSet) ? CF::CF_NOTSET : CF::CF_EINVAL,
          "cannot mount: " + problem);
  }
  if (CORBA::is_nil(file_System) && !Faults::on(fault::kNilFsAccepted))
    throw CF::FileManager::InvalidFileSystem();
  // Held from the duplicate test to the add, so that two mounts of one name cannot both pass the
  // test.
  std::lock_guard<std::mutex> guard(mutex_);
  if (table_.contains(name) && !Faults::on(fault::kDuplicateMountAllowed))
    throw CF::FileManager::MountPointAlreadyExists();
  table_.add(name, file_System);
  if (Faults::on(fault::kManagerDropsLatestMountOnceListed) ||
      Faults::on(fault::kOtherClientUnmountsLatestMountOnceListed) ||
      Faults::on(fault::kOtherClientUnmountsLatestMountAtSecondListing)) {
    // Only the latest mount is marked; a later one takes its place. The count is the number of
    // listings that must show it before getMounts removes it.
    droppedOnceListed_ = name;
    listingsBeforeDrop_ = Faults::on(fault::kOtherClientUnmountsLatestMountAtSecondListing) ? 2 : 1;
  }
}

void FileManager_i::unmount(const char* mountPoint) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!table_.contains(mountPoint)) {
    if (Faults::on(fault::kUnmountUnknownSilently)) return;
    throw CF::FileManager::NonExistentMount();
  }
  // Comes after the test for an unknown mount point, so that one is still refused under this
  // fault.
  if (Faults::on(fault::kUnmountNoop)) return;
  table_.remove(mountPoint);
}

void FileManager_i::addSwappedMount(std::vector<MountTable::Mount>& mounts, bool reading) {
  if (mounts.size() < 2) return;
  // Odd readings show the first mount's file system, even ones the last's. query passes false and
  // so sums the one the last listing showed; before any listing the count is 0, which picks the
  // last.
  const unsigned reads = reading ? ++swappedMountReads_ : swappedMountReads_.load();
  const auto& mounted = reads % 2 == 1 ? mounts.front() : mounts.back();
  // The new element is built before push_back can move the vector, so the reference `mounted` is
  // still valid when it is read.
  mounts.push_back({kSwappedMountPoint, CF::FileSystem::_duplicate(mounted.fs.in())});
}

void FileManager_i::swapManagerMounts(std::vector<MountTable::Mount>& mounts) {
  // The domain mounts each device manager's file system at /<domain>/<label>: the first two mount
  // points of two levels below one first level.
  const auto firstLevel = [](const std::string& point) -> std::string {
    // "/D/L" gives "/D"; "/D" and "/D/L/x" give an empty string and are passed over.
    const std::size_t second = point.find('/', 1);
    if (point.empty() || point[0] != '/' || second == std::string::npos ||
        point.find('/', second + 1) != std::string::npos)
      return {};
    return point.substr(0, second);
  };
  for (std::size_t i = 0; i < mounts.size(); ++i) {
    const std::string level = firstLevel(mounts[i].mountPoint);
    if (level.empty()) continue;
    for (std::size_t j = i + 1; j < mounts.size(); ++j) {
      if (firstLevel(mounts[j].mountPoint) != level) continue;
      // Needs a reference of its own, since assigning to mounts[i].fs releases the one held there.
      // Only the first pair found is exchanged.
      CF::FileSystem_var first = CF::FileSystem::_duplicate(mounts[i].fs.in());
      mounts[i].fs = CF::FileSystem::_duplicate(mounts[j].fs.in());
      mounts[j].fs = first._retn();
      return;
    }
  }
}

CF::FileManager::MountSequence* FileManager_i::getMounts() {
  // The faults below change this copy; the table itself changes only in the last step.
  auto mounts = mountsCopy();
  if (Faults::on(fault::kMountsListedTwice)) {
    // A vector must not be given its own elements as the range to insert, hence the second copy.
    const auto once = mounts;
    mounts.insert(mounts.end(), once.begin(), once.end());
  }
  if (Faults::on(fault::kGetMountsOmitsLatest) && !mounts.empty()) mounts.pop_back();
  if (Faults::on(fault::kMountsLatestWithFirstFileSystem) && mounts.size() > 1)
    mounts.back().fs = CF::FileSystem::_duplicate(mounts.front().fs.in());
  if (Faults::on(fault::kOtherClientMountBriefly) && !mounts.empty()) {
    const unsigned long switching = Faults::switchingsOn();
    // exchange tests and marks in one step, so even with listings at the same time just one per
    // switching shows the mount.
    if (otherClientListedAt_.exchange(switching) != switching)
      mounts.push_back({kOtherClientMountPoint, CF::FileSystem::_duplicate(mounts.front().fs.in())});
  }
  if (Faults::on(fault::kOtherClientUnmountsAtStep) && !mounts.empty() &&
      otherClientGoneAt_ != Faults::switchingsOn())
    mounts.push_back({kOtherClientMountPoint, CF::FileSystem::_duplicate(mounts.front().fs.in())});
  if (otherClientListed() || otherClientFlickeringMounted(true)) addOtherClientView(mounts);
  if (Faults::on(fault::kOtherClientSwapsMountFileSystem)) addSwappedMount(mounts, true);
  if (Faults::on(fault::kManagerMountsListedSwapped)) swapManagerMounts(mounts);
  if (mounts.size() > 1 && Faults::on(fault::kGetMountsPairsNextFileSystem)) {
    // Moves the file systems one place forward: A, B, C becomes B, C, A. The first is kept aside
    // because the loop overwrites it.
    CF::FileSystem_var first = CF::FileSystem::_duplicate(mounts.front().fs.in());
    for (std::size_t k = 0; k + 1 < mounts.size(); ++k)
      mounts[k].fs = CF::FileSystem::_duplicate(mounts[k + 1].fs.in());
    mounts.back().fs = first._retn();
  }
  auto* result = new CF::FileManager::MountSequence(static_cast<CORBA::ULong>(mounts.size()));
  // The constructor's argument only reserves room; the elements may be used once the length is
  // set.
  result->length(static_cast<CORBA::ULong>(mounts.size()));
  for (CORBA::ULong i = 0; i < mounts.size(); ++i) {
    std::string point = mounts[i].mountPoint;
    if (Faults::on(fault::kMountPointsRelative) && !point.empty() && point[0] == '/')
      point.erase(0, 1);
    (*result)[i].mountPoint = point.c_str();
    // A reference that is not set stays nil, which is what this fault shows.
    if (!Faults::on(fault::kMountsNilFileSystem))
      (*result)[i].fs = CF::FileSystem::_duplicate(mounts[i].fs.in());
  }
  inAnswerOrder(*result);
  // The latest mount goes right after an answer that listed it, the FileManager's own doing or
  // another client's.
  if (Faults::on(fault::kManagerDropsLatestMountOnceListed) ||
      Faults::on(fault::kOtherClientUnmountsLatestMountOnceListed) ||
      Faults::on(fault::kOtherClientUnmountsLatestMountAtSecondListing)) {
    std::lock_guard<std::mutex> guard(mutex_);
    // Looks at the mounts as the faults left them: one hidden by kGetMountsOmitsLatest does not
    // count as listed.
    const bool listed = std::any_of(mounts.begin(), mounts.end(), [&](const auto& mount) {
      return mount.mountPoint == droppedOnceListed_;
    });
    // The counter stands last, so it goes down only at a listing that shows the mount. From 2, the
    // first such listing leaves 1 and the second reaches 0 and removes the mount.
    if (!droppedOnceListed_.empty() && listed && --listingsBeforeDrop_ <= 0) {
      table_.remove(droppedOnceListed_);
      droppedOnceListed_.clear();
    }
  }
  return result;
}

void FileManager_i::remove(const char* name) {
  const std::string fileName = taken(name);
  if (!accepted(fileName, false)) return;
  const auto target = routeOrRefuse(fileName, otherClientAwayNow(fileName, Call::remove));
  // The result is ignored, so a failure the fault swallows looks like success to the client.
  passOn([&] { target.fs->remove(target.remainder.c_str()); });
}

void FileManager_i::copy(const char* sourceName, const char* destinationName) {
  const std::string sourceFileName = taken(sourceName);
  const std::string destinationFileName = taken(destinationName);
  if (!accepted(sourceFileName, false) || !accepted(destinationFileName, false)) return;
  // Only the source's path is counted, and the one answer serves both routes, so both see the
  // mount in the same state.
  const bool away = otherClientAwayNow(sourceFileName, Call::copy);
  const auto from = routeOrRefuse(sourceFileName, away);
  const auto to = routeOrRefuse(destinationFileName, away);
  const bool refusedThenNotMade = Faults::on(fault::kManagerCopyRefusedThenNotMadeBelowData);
  const bool madeThenRefused = Faults::on(fault::kManagerCopyMadeThenRefusedOnceBelowData);
  // Under the first fault, the first copy is refused and later ones return without copying. Under
  // the second, the first copy is made and then refused, and later ones go the usual way. With
  // both on, the first decides.
  if ((refusedThenNotMade || madeThenRefused) && from.mountPoint == kDataMountPoint) {
    const bool first = refusesFirst(copiesBelowData_, destinationFileName);
    if (refusedThenNotMade) {
      if (first) FileErrors::fileException(CF::CF_EACCES, "the FileManager refuses the copy");
      return;
    }
    if (first) {
      passOn([&] { from.fs->copy(from.remainder.c_str(), to.remainder.c_str()); });
      FileErrors::fileException(CF::CF_EIO, "the FileManager refuses the copy it made");
    }
  }
  if (Faults::on(fault::kManagerCopyOntoFileRefusedThenNotMadeBelowData) &&
      from.mountPoint == kDataMountPoint) {
    bool onto = false;
    // Only a copy onto an existing file is caught here; with a new destination the method goes on
    // to the usual copy.
    passOn([&] { onto = to.fs->exists(to.remainder.c_str()); });
    if (onto) {
      if (refusesFirst(copiesOntoFileBelowData_, destinationFileName))
        FileErrors::fileException(CF::CF_EACCES, "the FileManager refuses the copy");
      return;
    }
  }
  if (from.mountPoint == to.mountPoint) {
    passOn([&] { from.fs->copy(from.remainder.c_str(), to.remainder.c_str()); });
    return;
  }
  // Across file systems: read the source through one, write through the other,
  // overwriting an existing destination as a copy within one file system does.
  passOn([&] {
    // A refusal thrown inside this call goes through passOn as well, so the swallowing and mapping
    // faults also apply to the ones raised here.
    CF::File_var in = from.fs->open(from.remainder.c_str(), true);
    CF::File_var out;
    if (CORBA::is_nil(in))
      FileErrors::fileException(CF::CF_EIO, std::string("cannot open ") + sourceFileName);
    try {
      if (to.fs->exists(to.remainder.c_str())) to.fs->remove(to.remainder.c_str());
      out = to.fs->create(to.remainder.c_str());
      if (CORBA::is_nil(out))
        FileErrors::fileException(CF::CF_EIO, std::string("cannot create ") + destinationFileName);
      for (;;) {
        CF::OctetSequence_var data;
        // An empty block marks the end. With full reads, a file of 100000 bytes comes as 65536,
        // then 34464, then 0.
        in->read(data.out(), 65536);
        if (data->length() == 0) break;
        out->write(data.in());
      }
      // Both closes stand inside the try, so a close that fails is reported as a failed copy.
      out->close();
      in->close();
    } catch (...) {
      for (CF::File_ptr file : {in.in(), out.in()}) {
        // `out` is still nil when the failure came before or in create.
        if (CORBA::is_nil(file)) continue;
        bestEffort("copy: closing a file after a failed copy", [file] { file->close(); });
      }
      try {
        // Throws the current exception again just to sort it by type. Reads and writes may raise
        // IOException, which passOn does not catch, so its number and message move into a
        // FileException; the rest leave unchanged.
        throw;
      } catch (const CF::File::IOException& e) {
        throw CF::FileException(e.errorNumber, e.msg);
      }
    }
  });
}

CORBA::Boolean FileManager_i::exists(const char* name) {
  const std::string fileName = taken(name);
  if (!accepted(fileName, false)) return false;
  if (Faults::on(fault::kWfProfileDtdsHidden) && endsWith(fileName, ".dtd")) return false;
  const auto target = route(fileName, otherClientAwayNow(fileName, Call::exists));
  existsAfterRefusal(fileName);
  if (Faults::on(fault::kManagerExistsMissesEveryOther) && target && target->mountPoint != "/") {
    std::lock_guard<std::mutex> guard(mutex_);
    countFaultCallsSinceSwitching();
    // Counted for each name on its own: calls 1, 3 and 5 answer false, while 2 and 4 get the true
    // answer.
    if (existsCalls_[fileName]++ % 2 == 0) return false;
  }
  // A missing or nil file system is no error here: the search goes on among the mount points.
  if (target && !CORBA::is_nil(target->fs) && target->fs->exists(target->remainder.c_str()))
    return true;
  // A directory that only leads to deeper mount points exists too.
  for (const auto& m : mountsCopy())
    if (MountTable::covers(fileName, m.mountPoint)) return true;
  return false;
}

CF::FileSystem::FileInformationSequence* FileManager_i::list(const char* asked) {
  const std::string named = taken(asked);
  const char* pattern = named.c_str();
  // CORBA does not allow a null pointer as this result, so a dropped call gets an empty sequence.
  if (!accepted(pattern, true)) return new CF::FileSystem::FileInformationSequence;
  const auto parts = FileNameRules::split(pattern);
  // Without parts there is no last component to match, so the pattern goes whole to the file
  // system that owns it.
  if (parts.empty()) {
    const auto target = routeOrRefuse(pattern);
    CF::FileSystem::FileInformationSequence_var listed;
    if (!passOn([&] { listed = target.fs->list(target.remainder.c_str()); }))
      return new CF::FileSystem::FileInformationSequence;
    listFaults(named, listed.inout());
    inAnswerOrder(listed.inout());
    return listed._retn();
  }
  if (parts.size() == 1 && Faults::on(fault::kRootListEmpty))
    return new CF::FileSystem::FileInformationSequence;

  const std::size_t depth = parts.size() - 1;
  const std::string directory = joined(parts, depth);
  const std::string& last = parts.back();
  // Keyed by name, so that a mount point added later replaces an entry of the same name instead of
  // showing beside it.
  std::map<std::string, CF::FileSystem::FileInformationType> found;

  // What the file system owning the directory holds.
  if (const auto target = route(directory); target && !CORBA::is_nil(target->fs)) {
    const std::string forwarded =
        (target->remainder == "/" ? std::string() : target->remainder) + "/" + last;
    CF::FileSystem::FileInformationSequence_var listed;
    // When a failure is swallowed, nothing is added here and the mount points below are still
    // listed.
    if (passOn([&] { listed = target->fs->list(forwarded.c_str()); }))
      for (CORBA::ULong i = 0; i < listed->length(); ++i) found[listed[i].name.in()] = listed[i];
  }

  // Mount points in the directory show as file systems, and a directory that
  // only leads to deeper mount points as a directory.
  for (const auto& m : mountsCopy()) {
    const auto mountParts = FileNameRules::split(m.mountPoint);
    // For the directory "/a", the mounts "/a/b" and "/a/b/c" count, "/a" and "/x/b" do not. The
    // size test comes first because it keeps joined and mountParts[depth] within range.
    if (mountParts.size() <= depth || joined(mountParts, depth) != directory) continue;
    const std::string& name = mountParts[depth];
    // Mount names never went through a file system's list, so the pattern has to be matched here.
    if (::fnmatch(last.c_str(), name.c_str(), 0) != 0) continue;
    const bool isMountPoint = mountParts.size() == depth + 1;
    // A directory on the way to a mount gives way to an entry already there, but a mount point
    // replaces it. With "/a/b" and "/a/b/c" mounted, "b" is a FILE_SYSTEM whichever comes first.
    if (!isMountPoint && found.count(name)) continue;
    CF::FileSystem::FileInformationType entry;
    entry.name = name.c_str();
    entry.kind = isMountPoint ? CF::FileSystem::FILE_SYSTEM : CF::FileSystem::DIRECTORY;
    entry.size = 0;
    found[name] = entry;
  }

  auto* result =
      new CF::FileSystem::FileInformationSequence(static_cast<CORBA::ULong>(found.size()));
  result->length(static_cast<CORBA::ULong>(found.size()));
  CORBA::ULong i = 0;
  for (auto& entry : found) (*result)[i++] = entry.second;
  listFaults(named, *result);
  inAnswerOrder(*result);
  return result;
}

CF::File_ptr FileManager_i::create(const char* name) {
  const std::string fileName = taken(name);
  if (!accepted(fileName, false)) return CF::File::_nil();
  const auto target = routeOrRefuse(fileName, otherClientAwayNow(fileName, Call::create));
  if (Faults::on(fault::kManagerCreateRefusedBelowData) && target.mountPoint == kDataMountPoint) {
    bool refused = false;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      countFaultCallsSinceSwitching();
      // The first create since a switching finds 0 and passes; each later one is refused.
      refused = createsBelowData_++ > 0;
    }
    if (refused) FileErrors::invalidFileName(CF::CF_EINVAL, "the FileManager refuses the name");
  }
  // Starts out nil, so a swallowed failure returns a nil file.
  CF::File_var file;
  passOn([&] { file = target.fs->create(target.remainder.c_str()); });
  return file._retn();
}

CF::File_ptr FileManager_i::open(const char* name, CORBA::Boolean read_Only) {
  const std::string fileName = taken(name);
  if (!accepted(fileName, false)) return CF::File::_nil();
  // The faults that act on an open count the opens for writing: a client's read-only looks at a
  // file it wrote pass by them.
  auto target = routeOrRefuse(fileName, !read_Only && otherClientAwayNow(fileName, Call::open));
  // Runs after the routing, since it needs the name as the file system knows it and may ask that
  // file system what exists.
  profileFileFaults(target.fs, target.remainder);
  std::string opened = target.remainder;
  bool madeOther = false;
  if (target.mountPoint == kDataMountPoint) {
    if (Faults::on(fault::kManagerOpenRefusedOnceBelowData) && !read_Only &&
        refusesFirst(opensBelowData_, fileName)) {
      {
        // refusesFirst has already let go of mutex_, so it is taken again. The path is kept apart
        // from refusedBelowData_, which an exists may clear before the next open.
        std::lock_guard<std::mutex> guard(mutex_);
        openRefused_ = fileName;
      }
      FileErrors::fileException(CF::CF_EIO, "the FileManager refuses the open");
    }
    if (Faults::on(fault::kManagerOpensOtherFileAfterRefusalBelowData) ||
        Faults::on(fault::kManagerOpensSameNameElsewhereAfterRefusalBelowData))
      if (const auto other = otherFileFor(fileName, target)) {
        opened = other->path;
        madeOther = other->made;
      }
  }
  CF::File_var file;
  const bool readOnly = read_Only && !Faults::on(fault::kForwardReadWrite);
  passOn([&] { file = target.fs->open(opened.c_str(), readOnly); });
  // Done before the nil test, so the copy also goes when the open gave no file.
  if (madeOther)
    bestEffort("open: removing the copy opened in place of the file",
               [&] { target.fs->remove(opened.c_str()); });
  if (CORBA::is_nil(file.in())) return file._retn();
  if (Faults::on(fault::kManagerOpenReturnsNil)) {
    bestEffort("open: closing the file a nil answer leaves behind", [&] { file->close(); });
    return CF::File::_nil();
  }
  if (Faults::on(fault::kManagerOpenPointerMoved)) {
    CF::OctetSequence_var first;
    // Reading one byte leaves the file pointer at 1, so the client's first read begins with the
    // second byte.
    file->read(first.out(), 1);
  }
  return file._retn();
}

void FileManager_i::mkdir(const char* name) {
  const std::string directoryName = taken(name);
  if (!accepted(directoryName, false)) return;
  // Called for its count alone, which the first exists after a mkdir depends on.
  otherClientAwayNow(directoryName, Call::mkdir);
  const auto target = routeOrRefuse(directoryName);
  std::string remainder = target.remainder;
  // Lowers just the last component: "/Ab/Cd" becomes "/Ab/cd". The cast to unsigned char is needed
  // because tolower is undefined for negative values.
  if (Faults::on(fault::kManagerMkdirLowerCase))
    for (std::size_t i = remainder.find_last_of('/') + 1; i < remainder.size(); ++i)
      remainder[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(remainder[i])));
  passOn([&] { target.fs->mkdir(remainder.c_str()); });
  // Comes after the real mkdir, so the directory exists although the client is told that the call
  // failed.
  if (Faults::on(fault::kManagerMkdirMadeThenRefusedBelowData) &&
      target.mountPoint == kDataMountPoint)
    FileErrors::fileException(CF::CF_EEXIST, "\"" + directoryName + "\" exists");
}

void FileManager_i::rmdir(const char* name) {
  const std::string directoryName = taken(name);
  if (!accepted(directoryName, false)) return;
  const auto target = routeOrRefuse(directoryName);
  passOn([&] { target.fs->rmdir(target.remainder.c_str()); });
}

void FileManager_i::query(CF::Properties& fileSystemProperties) {
  // An empty list asks for all this FileManager knows, which is these two properties.
  if (fileSystemProperties.length() == 0) {
    fileSystemProperties.length(2);
    fileSystemProperties[0].id = CF::FileSystem::SIZE;
    fileSystemProperties[1].id = CF::FileSystem::AVAILABLE_SPACE;
  }
  // Unknown ids are refused here: a mounted file system would name them in its
  // own words, not the caller's.
  std::vector<std::string> wanted;
  CF::Properties unknown;
  // Goes through all ids before any file system is asked, so one exception names every unknown id.
  // `wanted` keeps the caller's order and duplicates.
  for (CORBA::ULong i = 0; i < fileSystemProperties.length(); ++i) {
    const std::string id = fileSystemProperties[i].id.in();
    if (id == CF::FileSystem::SIZE || id == CF::FileSystem::AVAILABLE_SPACE) {
      wanted.push_back(id);
    } else if (!Faults::on(fault::kUnknownNotRaised)) {
      CF::DataType& refused = appendNew(unknown);
      refused = fileSystemProperties[i];
      if (Faults::on(fault::kWrongInvalidProps)) refused.id = "INVALID_PROPERTY";
    }
  }
  if (unknown.length() > 0) throw CF::FileSystem::UnknownFileSystemProperties(unknown);
  if (Faults::on(fault::kWrongCount))
    wanted = {CF::FileSystem::SIZE, CF::FileSystem::AVAILABLE_SPACE};

  CORBA::ULongLong size = 0;
  CORBA::ULongLong available = 0;
  bool first = true;
  auto mounts = mountsCopy();
  // The other client's mount the faults list is summed as well, unless it is away.
  if ((otherClientListed() && !otherClientAwayAtQuery()) || otherClientFlickeringMounted(false))
    addOtherClientView(mounts);
  if (Faults::on(fault::kOtherClientSwapsMountFileSystem)) addSwappedMount(mounts, false);
  for (const auto& m : mounts) {
    if (CORBA::is_nil(m.fs)) continue;
    // Both values are asked for whatever the caller wanted; the choice is made when the answer is
    // built.
    CF::Properties asked;
    asked.length(2);
    asked[0].id = CF::FileSystem::SIZE;
    asked[1].id = CF::FileSystem::AVAILABLE_SPACE;
    try {
      m.fs->query(asked);
    } catch (const CF::FileSystem::UnknownFileSystemProperties&) {
      // Also leaves `first` true, so the next file system that answers counts as the first.
      continue;  // a file system that knows neither adds nothing
    }
    for (CORBA::ULong i = 0; i < asked.length(); ++i) {
      CORBA::ULongLong value = 0;
      if (!readSize(asked[i].value, value)) continue;
      const std::string id = asked[i].id.in();
      // Sizes of 100 and 50 give 150; under kSizeNotSummed only the first is counted, giving 100.
      if (id == CF::FileSystem::SIZE && (first || !Faults::on(fault::kSizeNotSummed)))
        size += value;
      if (id == CF::FileSystem::AVAILABLE_SPACE) available += value;
    }
    first = false;
  }
  if (Faults::on(fault::kAvailOffOver1MiB)) available += 2 * 1048576ULL;

  CF::Properties answer;
  answer.length(static_cast<CORBA::ULong>(wanted.size()));
  for (CORBA::ULong i = 0; i < answer.length(); ++i) {
    // `wanted` can hold only these two ids, so whatever is not SIZE is the available space.
    const CORBA::ULongLong value = wanted[i] == CF::FileSystem::SIZE ? size : available;
    answer[i].id = wanted[i].c_str();
    // The cast keeps the low 32 bits: 5368709120 would leave as 1073741824.
    if (Faults::on(fault::kValueNotULongLong))
      answer[i].value <<= static_cast<CORBA::ULong>(value);
    else
      answer[i].value <<= value;
  }
  fileSystemProperties = answer;
}

}  // namespace simradio
