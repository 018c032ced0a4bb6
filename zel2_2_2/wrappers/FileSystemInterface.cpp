/*
 * Runs file system operations on a held CF::FileSystem reference and turns what they raise into
 * status codes and result lines. An operation hands fileSystem_.call(...).run(...) a lambda with
 * the remote call and a list of exception rows; the short forms only supply throwaway outputs to
 * the worker forms. remove and rmdir do not trust a plain return: confirmGone asks exists, and if
 * need be list, whether the target went. removeRecursive builds on these, taking one leaf off the
 * tree per pass. A file system has to be given to initializeInterface before the operations can
 * reach one.
 */
#include "wrappers/FileSystemInterface.h"

#include <optional>
#include <utility>
#include <vector>

#include "wrappers/FileSystemStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/Wait.h"

namespace {

using Codes = FileSystemStatusTable;

// The entries are matched by position, so their order has to follow the declaration of
// WrapperFamily. Every message level given here is DBG, which keeps the wrapper's own life cycle
// out of the more serious lines.
const WrapperFamily kFamily = {
    FileSystemStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the FileSystemInterface.\n"},
    {{CLogMsg::DBG, "No FileSystem object was provided for initializeInterface.\n"},
     {CLogMsg::DBG, nullptr}},
    Codes::kInvalidParameters,
    {CLogMsg::DBG, "FileSystemInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "FileSystemInterface is not initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

// A radio that lists without end, or nests without end, must not hold the station forever.
const int kMaxRemovalPasses = 10000;
// The directory a walk starts from has depth 0 and a subdirectory is entered only while depth + 1
// is below 64. The deepest directory listed therefore has depth 63, which makes 64 levels with the
// starting one.
const int kMaxDepth = 64;

// "<line>", "ErrorNumberType: <number>\n" and "Message: <msg>\n"; both copied out.
template <class E>
ExceptionRow received(uint32_t code, const char* line, const ExceptionOuts& outs) {
  // The lambda runs later, inside run(), so it captures line and outs by value. outs still points
  // at the caller's variables, which therefore have to outlive the run() call.
  return on<E>(code, [line, outs](const E& raised, CResultsString& results) {
    *outs.errorNumber = raised.errorNumber;
    *outs.message = raised.msg.in();
    results << line << "ErrorNumberType: " << raised.errorNumber << "\n"
            << "Message: " << raised.msg.in() << "\n";
  });
}

ExceptionRow invalidFileName(const ExceptionOuts& outs) {
  return received<CF::InvalidFileName>(Codes::kInvalidFileName,
                                       "Received FileSystem InvalidFileName Exception\n", outs);
}

ExceptionRow fileException(const ExceptionOuts& outs) {
  return received<CF::FileException>(Codes::kFileException,
                                     "Received FileSystem FileException Exception\n", outs);
}

// copy and list have always said it this way.
ExceptionRow fileExceptionShort(const ExceptionOuts& outs) {
  return received<CF::FileException>(Codes::kFileException, "Received FileSystem FileException\n",
                                     outs);
}

// Whether list shows nothing at name; none when list raised (a silence noted as such).
std::optional<bool> listedGone(CF::FileSystem_ptr fileSystem, const std::string& name) {
  // For "/a/b.txt" base is "b.txt"; a name without a slash is its own base. Both forms are
  // compared below because a file system may list an entry by its bare name or by its full path.
  const std::string::size_type slash = name.find_last_of('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  try {
    CF::FileSystem::FileInformationSequence_var listed = fileSystem->list(name.c_str());
    for (CORBA::ULong i = 0; i < listed->length(); ++i) {
      const std::string entry = listed[i].name.in();
      // Entries with other names do not count: only a match shows that the target is still there.
      // An empty listing falls through to the answer that it is gone.
      if (entry == base || entry == name) return false;
    }
    return true;
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::note(raised);
    // No value differs from false here: the callers compare with true, so a list that raised can
    // never serve as proof that the target went.
    return std::nullopt;
  }
}

// remove and rmdir may answer as done and leave their target: it must be gone, once the file system
// has had the time it may take to show a removal. Made after the removal's own call, on the radio's
// object itself: what exists raises is exists' answer, not the removal's, and leaves the removal
// unconfirmed; a radio that went silent is noted as such. A target exists still shows but list
// shows gone went all the same: exists answered wrongly (existsDenied). list is asked at once
// after exists' first such answer too: a later exists that shows the target gone cannot tell a
// removal shown late from a wrong first answer, while list at that moment can.
uint32_t confirmGone(CF::FileSystem_ptr fileSystem, const char* operation, const char* kind,
                     const std::string& name, uint32_t failure, bool& existsDenied,
                     CResultsString& results) {
  // Cleared first, so that the flag is true on return only when this very removal met a wrong
  // answer of exists.
  existsDenied = false;
  std::string raisedName;
  bool firstShown = true;
  bool deniedAtOnce = false;
  // The predicate ends the wait with true in three cases: exists answered FALSE, exists raised, or
  // list contradicted the first TRUE. gone alone thus does not mean removed; raisedName and
  // deniedAtOnce tell the cases apart afterwards.
  const bool gone = Wait::until(FileSystemInterface::kRemovalDelay, [&] {
    try {
      if (!fileSystem->exists(name.c_str())) return true;
    } catch (const CORBA::Exception& raised) {
      raisedName = raised._name();
      // Only an exception that means no answer came is noted as silence. Any other exception is an
      // answer, though one that leaves the removal unconfirmed.
      if (CommunicationWatch::isUnanswered(raised)) CommunicationWatch::note(raised);
      // Stops the waiting, since asking again after an exception would not settle the matter; the
      // non-empty raisedName keeps this from being reported as a removal.
      return true;
    }
    // std::exchange yields true only for the first TRUE of exists, so list is asked once here.
    // Later TRUE answers just keep the wait going until the target vanishes or the delay is over.
    if (!std::exchange(firstShown, false)) return false;
    deniedAtOnce = listedGone(fileSystem, name) == true;
    return deniedAtOnce;
  });
  // Has to be tested before gone, because a raised exception also made the predicate return true.
  if (!raisedName.empty()) {
    results << CLogMsg::WRN << "m_pFileSystem->" << operation << "(" << name
            << ") returned SUCCESS, but whether the " << kind
            << " went is not known: exists() raised " << raisedName << ".\n";
    return Codes::kRemovalUnconfirmed;
  }
  if (gone && !deniedAtOnce) {
    results << CLogMsg::INF << kind << " " << name << " was removed.\n";
    return 0;
  }
  // When the wait ran out, list is asked one last time, as the target may have gone since the
  // first look. If list already contradicted exists, the short circuit saves that second call.
  if (deniedAtOnce || listedGone(fileSystem, name) == true) {
    results << CLogMsg::WRN << "exists(" << name << ") still answers TRUE after " << operation
            << "(), but list() shows the " << kind << " gone: exists() answered wrongly.\n";
    existsDenied = true;
    return 0;
  }
  results << CLogMsg::WRN << "m_pFileSystem->" << operation << "(" << name
          << ") returned SUCCESS but the " << kind << " remains.\n"
          << CLogMsg::ERR << "exists(" << name << ") returned TRUE.  This " << kind
          << " should have been removed.\n";
  // The caller chooses this code, so the same check yields kRemoveFailed for a file and
  // kRmdirFailed for a directory.
  return failure;
}

void printPropertyCount(const CF::Properties& properties, CResultsString& results) {
  results << "Number of FileSystem Properties:  " << properties.length() << "\n" << properties;
}

// What the tree walks keep of a listed entry: the full path, ready for the next call, and the kind
// that decides how it is treated. It owns its string, so it stays valid after the listing is
// released.
struct Entry {
  std::string path;
  CF::FileSystem::FileType kind;
};

// The entries to walk into. ".", ".." and names that still hold "/" once one trailing "/" is gone
// would lead the walk round in circles or out of the directory: they are left alone.
std::vector<Entry> entriesOf(const std::string& directory,
                             const CF::FileSystem::FileInformationSequence& files,
                             CResultsString& results) {
  std::vector<Entry> entries;
  for (CORBA::ULong i = 0; i < files.length(); ++i) {
    std::string name = files[i].name.in();
    // Some file systems list a directory as "logs/"; with "/a" as the directory this becomes
    // "/a/logs". One slash is taken off, so "a/b" and "b//" still hold one and are skipped, as is
    // "/", which becomes empty.
    if (!name.empty() && name.back() == '/') name.pop_back();
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
      results << CLogMsg::WRN << "Ignoring the entry \"" << files[i].name.in()
              << "\" listed under directoryName \"" << directory << "\".\n";
      continue;
    }
    entries.push_back({directory + "/" + name, files[i].kind});
  }
  return entries;
}

// The listing both tree walks start from, with its lines.
uint32_t listEntries(FileSystemInterface& fileSystem, const std::string& directoryName,
                     std::vector<Entry>& entries, CResultsString& results) {
  results << CLogMsg::DBG << "Getting list of files under directoryName \"" << directoryName
          << "\".\n";
  CF::FileSystem::FileInformationSequence_var files;
  const uint32_t listed = fileSystem.list(files.out(), directoryName + "/*", results);
  if (listed != 0) {
    results << CLogMsg::ERR << "Call to list() failed with the directoryName \"" << directoryName
            << "\".\n";
    // Leaves before files is read: after a failed list there may be no sequence behind it. entries
    // stays as the caller passed it.
    return listed;
  }
  entries = entriesOf(directoryName, files.in(), results);
  return 0;
}

}  // namespace

FileSystemInterface::FileSystemInterface() : fileSystem_(kFamily) {}

uint32_t FileSystemInterface::initializeInterface(CF::FileSystem_var fileSystem,
                                                  CResultsString& results) {
  // The by-value _var releases the caller's reference when this method returns, so in() only lends
  // it and fileSystem_ must keep a reference of its own.
  return fileSystem_.initialize(fileSystem.in(), results);
}

void FileSystemInterface::uninitialize(CResultsString results) {
  fileSystem_.uninitialize(results);
}

// The result is a duplicate, so the caller has to release it, and it stays usable after this
// wrapper is uninitialised.
CF::FileSystem_ptr FileSystemInterface::getFileSystem() const { return fileSystem_.duplicate(); }

uint32_t FileSystemInterface::remove(const std::string& fileName, CResultsString& results) {
  // The worker form needs somewhere to write the error number and message; the scratch object
  // receives them and is dropped on return. The other short forms work the same way.
  ScratchOuts scratch;
  return remove(fileName, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::remove(const std::string& fileName, CF::ErrorNumberType& errorNumber,
                                     std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // Reset before the call, because a call that fails returns without reaching confirmGone and
  // would otherwise leave the flag of an earlier removal standing.
  removalExistsDenied_ = false;
  const uint32_t code = fileSystem_.call(results)
                            .trace("remove: " + fileName + "\n")
                            .run([&] { fileSystem_->remove(fileName.c_str()); },
                                 {invalidFileName(outs), fileException(outs)});
  // Only a removal that was answered as done is checked. When the call failed, its own code is the
  // verdict and a look at exists would add nothing.
  if (code != 0) return code;
  return confirmGone(fileSystem_.in(), "remove", "file", fileName, Codes::kRemoveFailed,
                     removalExistsDenied_, results);
}

uint32_t FileSystemInterface::copy(const std::string& source, const std::string& destination,
                                   CResultsString& results) {
  ScratchOuts scratch;
  return copy(source, destination, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::copy(const std::string& source, const std::string& destination,
                                   CF::ErrorNumberType& errorNumber, std::string& message,
                                   CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return fileSystem_.call(results)
      .trace("copy: " + source + " to " + destination + "\n")
      .run([&] { fileSystem_->copy(source.c_str(), destination.c_str()); },
           {invalidFileName(outs), fileExceptionShort(outs)});
}

uint32_t FileSystemInterface::exists(const std::string& fileName, bool& found,
                                     CResultsString& results) {
  ScratchOuts scratch;
  return exists(fileName, found, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::exists(const std::string& fileName, bool& found,
                                     CF::ErrorNumberType& errorNumber, std::string& message,
                                     CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return fileSystem_.call(results).run(
      [&] {
        // found is written only when the call answers. After an exception it keeps its old value,
        // so callers must look at the returned code first.
        found = fileSystem_->exists(fileName.c_str());
        results << fileName << (found ? " does exist" : " does not exist") << "\n";
      },
      {invalidFileName(outs)});
}

uint32_t FileSystemInterface::list(CF::FileSystem::FileInformationSequence_out files,
                                   const std::string& pattern, CResultsString& results) {
  ScratchOuts scratch;
  return list(files, pattern, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::list(CF::FileSystem::FileInformationSequence_out files,
                                   const std::string& pattern, CF::ErrorNumberType& errorNumber,
                                   std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return fileSystem_.call(results).run(
      [&] {
        // The answer is held in a local _var while its lines are written, so it is released if
        // anything raises on the way. files receives it only at the end, through _retn(), and from
        // then on the caller owns it.
        CF::FileSystem::FileInformationSequence_var answer = fileSystem_->list(pattern.c_str());
        if (answer->length() == 0) results << "NO FILES FOUND\n";
        for (CORBA::ULong i = 0; i < answer->length(); ++i)
          results << answer[i].name.in() << " (" << answer[i].size << " bytes) \n";
        files = answer._retn();
      },
      {invalidFileName(outs), fileExceptionShort(outs)});
}

uint32_t FileSystemInterface::create(CF::File_var& file, const std::string& fileName,
                                     CResultsString& results) {
  ScratchOuts scratch;
  return create(file, fileName, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::create(CF::File_var& file, const std::string& fileName,
                                     CF::ErrorNumberType& errorNumber, std::string& message,
                                     CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // Assigning to the _var releases the File it held before and takes over the new one; if create
  // raises, the assignment does not happen and file keeps its old reference.
  return fileSystem_.call(results)
      .trace("create: " + fileName + "\n")
      .run([&] { file = fileSystem_->create(fileName.c_str()); },
           {invalidFileName(outs), fileException(outs)});
}

uint32_t FileSystemInterface::open(CF::File_var& file, const std::string& fileName, bool readOnly,
                                   CResultsString& results) {
  ScratchOuts scratch;
  return open(file, fileName, readOnly, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::open(CF::File_var& file, const std::string& fileName, bool readOnly,
                                   CF::ErrorNumberType& errorNumber, std::string& message,
                                   CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // The lambda names its return type because it returns both a plain 0 and uint32_t codes, from
  // which no common type could be deduced. Its value becomes the outcome when nothing was raised.
  return fileSystem_.call(results).run(
      [&]() -> uint32_t {
        // file is assigned before the checks below, so a code for a wrong pointer, or an exception
        // from filePointer(), can leave the caller holding an open File.
        file = fileSystem_->open(fileName.c_str(), readOnly);
        // A radio, or a file manager that swallowed an exception, may answer with a nil File.
        if (CORBA::is_nil(file.in())) {
          results << CLogMsg::ERR << "open(" << fileName << ") returned a nil File.\n";
          return Codes::kOpenReturnedNoFile;
        }
        // Read once: the value judged is the value shown.
        const CORBA::ULong pointer = file->filePointer();
        results << CLogMsg::INF << "Check that the File pointer is set to beginning of file.\n"
                << "File pointer is " << pointer << "." << endl;
        if (pointer == 0) return 0;
        results << CLogMsg::ERR << "File pointer is *not* set to beginning of file." << endl;
        return Codes::kFilePointerNotZero;
      },
      {invalidFileName(outs), fileException(outs)});
}

uint32_t FileSystemInterface::mkdir(const std::string& directoryName, CResultsString& results) {
  ScratchOuts scratch;
  return mkdir(directoryName, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::mkdir(const std::string& directoryName,
                                    CF::ErrorNumberType& errorNumber, std::string& message,
                                    CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return fileSystem_.call(results)
      .trace("mkdir: " + directoryName + "\n")
      .run([&] { fileSystem_->mkdir(directoryName.c_str()); },
           {invalidFileName(outs), fileException(outs)});
}

uint32_t FileSystemInterface::rmdir(const std::string& directoryName, CResultsString& results) {
  ScratchOuts scratch;
  return rmdir(directoryName, scratch.errorNumber, scratch.message, results);
}

uint32_t FileSystemInterface::rmdir(const std::string& directoryName,
                                    CF::ErrorNumberType& errorNumber, std::string& message,
                                    CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // Works as in remove: clear the flag, make the call, and confirm only after a plain return.
  removalExistsDenied_ = false;
  const uint32_t code = fileSystem_.call(results)
                            .trace("rmdir: " + directoryName + "\n")
                            .run([&] { fileSystem_->rmdir(directoryName.c_str()); },
                                 {invalidFileName(outs), fileException(outs)});
  if (code != 0) return code;
  return confirmGone(fileSystem_.in(), "rmdir", "directory", directoryName, Codes::kRmdirFailed,
                     removalExistsDenied_, results);
}

uint32_t FileSystemInterface::query(CF::Properties& properties, CResultsString& results) {
  ScratchOuts scratch;
  return query(properties, scratch.invalidProperties, results);
}

uint32_t FileSystemInterface::query(CF::Properties& properties, CF::Properties& invalidProperties,
                                    CResultsString& results) {
  return fileSystem_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "FileSystemInterface: FileSystem properties to query: \n";
        printPropertyCount(properties, trace);
      })
      .run(
          [&] {
            // properties goes in as the question and comes back as the answer in the same
            // sequence, which is why it is printed both before and after the call.
            fileSystem_->query(properties);
            results << "FileSystemInterface: FileSystem properties returned: \n";
            printPropertyCount(properties, results);
          },
          {on<CF::FileSystem::UnknownFileSystemProperties>(
              Codes::kUnknownFileSystemProperties,
              [&](const CF::FileSystem::UnknownFileSystemProperties& raised,
                  CResultsString& lines) {
                // The sequence is copied because the exception object lives only as long as its
                // handler. Just the ids are printed, numbered from 0.
                invalidProperties = raised.invalidProperties;
                lines << "Received FileSystem UnknownFileSystemProperties Exception\n"
                      << CLogMsg::DBG << "InvalidProperties returned: \n"
                      << "Number of InvalidProperties:  " << invalidProperties.length() << "\n";
                for (CORBA::ULong i = 0; i < invalidProperties.length(); ++i)
                  lines << i << ") " << invalidProperties[i].id.in() << "\n";
              })});
}

// With the check on, the whole tree is searched before anything is deleted, so a mount deep inside
// leaves the tree untouched. Without it, removal stops only on reaching the mount, when other
// entries may already be gone.
uint32_t FileSystemInterface::removeRecursive(const std::string& directoryName,
                                              bool checkForFileSystems, CResultsString& results) {
  if (checkForFileSystems) {
    results << CLogMsg::DBG
            << "Checking if there are any FileSystems mounted under directoryName \""
            << directoryName << "\".\n";
    bool found = false;
    const uint32_t code = checkForFSRecursive(directoryName, found, results);
    if (code != 0) {
      results << CLogMsg::ERR << "Failed call to checkForFSRecursive() using directoryName \""
              << directoryName << "\".\n";
      return code;
    }
    if (found) {
      results << CLogMsg::ERR << "Can't unmount FileSystem.\n";
      return Codes::kCannotUnmount;
    }
  }
  // For "/a" holding the file f and the directory b with the file g, listed in that order, the
  // passes remove f, g, b and "/a", and a fifth finds nothing and returns 0. The pass that finds
  // the directory gone counts towards the limit too.
  for (int pass = 0; pass < kMaxRemovalPasses; ++pass) {
    bool present = false;
    if (exists(directoryName, present, results) != 0) {
      results << CLogMsg::ERR << "Call to exists() failed with the directoryName \""
              << directoryName << "\".\n";
      return Codes::kExistsFailed;
    }
    // Also the answer for a directory that was never there: on the first pass this is a success
    // with nothing done. With the mount check on, the listing comes before this and its failure is
    // returned instead.
    if (!present) return 0;
    bool removed = false;
    const uint32_t code = removeFirstLeaf(directoryName, removed, results);
    if (code != 0) return code;
  }
  results << CLogMsg::ERR << "The directoryName \"" << directoryName << "\" still exists after "
          << kMaxRemovalPasses << " removals.\n";
  return Codes::kRmdirFailed;
}

uint32_t FileSystemInterface::removeFirstLeaf(const std::string& directoryName, bool& removed,
                                              CResultsString& results) {
  return removeFirstLeaf(directoryName, removed, 0, results);
}

// Removes exactly one thing on success: it follows the first entry of each directory downwards
// until it meets a file or an empty directory. The listing is read afresh on every call, so
// nothing depends on entries that an earlier removal changed.
uint32_t FileSystemInterface::removeFirstLeaf(const std::string& directoryName, bool& removed,
                                              int depth, CResultsString& results) {
  removed = false;
  std::vector<Entry> entries;
  const uint32_t listed = listEntries(*this, directoryName, entries, results);
  if (listed != 0) return listed;
  // entries is also empty when every listed name was skipped by entriesOf; rmdir is then tried and
  // the file system decides whether it accepts.
  if (entries.empty()) {
    results << CLogMsg::DBG << "Calling rmdir() on the directoryName \"" << directoryName
            << "\".\n";
    if (rmdir(directoryName, results) != 0) {
      results << CLogMsg::ERR << "Failed call to rmdir() using directoryName \"" << directoryName
              << "\".\n";
      // Any failure of rmdir becomes this one code, including a removal that could not be
      // confirmed; the lines written by rmdir itself hold the exact reason.
      return Codes::kRmdirFailed;
    }
    removed = true;
    return 0;
  }
  const Entry& first = entries.front();
  switch (first.kind) {
    case CF::FileSystem::PLAIN:
      results << CLogMsg::DBG << "Remove the file by calling remove() on the fileName \""
              << first.path << "\".\n";
      if (remove(first.path, results) != 0) {
        results << CLogMsg::ERR << "Failed call to remove() using fileName \"" << first.path
                << "\".\n";
        return Codes::kRemoveFailed;
      }
      removed = true;
      return 0;
    case CF::FileSystem::DIRECTORY: {
      // Refused before descending: from depth 62 the subdirectory at 63 is still entered, from
      // depth 63 the next one is not.
      if (depth + 1 >= kMaxDepth) {
        results << CLogMsg::ERR << "The directoryName \"" << first.path << "\" lies deeper than "
                << kMaxDepth << " levels.\n";
        return Codes::kRmdirFailed;
      }
      results << CLogMsg::DBG << "Calling removeFirstLeaf() on the directoryName \"" << first.path
              << "\".\n";
      // The inner call resets removed and sets it when its leaf went, so the value passes up
      // through all levels unchanged.
      const uint32_t code = removeFirstLeaf(first.path, removed, depth + 1, results);
      if (code != 0)
        results << CLogMsg::ERR << "Failed call to removeFirstLeaf() using directoryName \""
                << first.path << "\".\n";
      return code;
    }
    case CF::FileSystem::FILE_SYSTEM:
      results << CLogMsg::ERR << "Can't unmount FileSystem \"" << first.path << "\".\n";
      return Codes::kCannotUnmount;
    default:
      results << CLogMsg::ERR << "Unknown file type.\n";
      return Codes::kUnknownFileType;
  }
}

uint32_t FileSystemInterface::checkForFSRecursive(const std::string& directoryName, bool& found,
                                                  CResultsString& results) {
  return checkForFSRecursive(directoryName, found, 0, results);
}

// Looks depth first for a mounted file system. A mount is no error here: the code stays 0 and
// found is true, and removeRecursive turns that into kCannotUnmount. found is a verdict only when
// the code is 0.
uint32_t FileSystemInterface::checkForFSRecursive(const std::string& directoryName, bool& found,
                                                  int depth, CResultsString& results) {
  found = false;
  std::vector<Entry> entries;
  const uint32_t listed = listEntries(*this, directoryName, entries, results);
  if (listed != 0) return listed;
  uint32_t code = 0;
  for (const Entry& entry : entries) {
    // Stops at the first mount or error. This also protects found, since a recursive call for the
    // next directory would start by setting it to false.
    if (code != 0 || found) break;
    switch (entry.kind) {
      case CF::FileSystem::PLAIN:
        break;
      case CF::FileSystem::DIRECTORY:
        // Too deep to look into: it might hold a mount, so the tree is not to be removed.
        if (depth + 1 >= kMaxDepth) {
          results << CLogMsg::ERR << "The directoryName \"" << entry.path << "\" lies deeper than "
                  << kMaxDepth << " levels.\n";
          code = Codes::kCannotUnmount;
          // Leaves only the switch; the test at the top of the loop then sees the code and ends
          // the walk.
          break;
        }
        code = checkForFSRecursive(entry.path, found, depth + 1, results);
        if (code != 0)
          results << CLogMsg::ERR << "Failed call to checkForFSRecursive() using directoryName \""
                  << entry.path << "\".\n";
        break;
      case CF::FileSystem::FILE_SYSTEM:
        results << CLogMsg::WRN << "Found FileSystem \"" << entry.path << "\".\n";
        found = true;
        break;
      // An entry of unknown kind might hide a mount, so the check fails instead of passing it
      // over, and removeRecursive then deletes nothing.
      default:
        code = Codes::kUnknownFileType;
        results << CLogMsg::ERR << "Unknown fileType.\n";
        break;
    }
  }
  return code;
}
