/*
 * Puts one FileSystem operation at a time through valid names and through names that are not
 * absolute, and reports OE0605 and its parts. Each test method describes its operation as a Check,
 * a set of lambdas and texts, and hands it to run(), which prepares the directory, makes the calls
 * in a fixed order, judges them and cleans up. The names, m_directoryCreated and leftBehind_ are
 * shared between the steps. run() calls buildFileNames() first, because the lambdas and the
 * clean-up read the names it fills in.
 */
#include "FileSystem/ValidFileNames.h"

#include "wrappers/FileInterface.h"
#include "support/FileUtility.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

// The entry and exit traces of an operation.
class Traced {
 public:
  explicit Traced(CResultsString& results) : results_(results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results_);
  }
  ~Traced() { ZelUtils::traceExit(__FILE__, __LINE__, results_); }
  // A copy would write a second exit trace when it is destroyed.
  Traced(const Traced&) = delete;
  Traced& operator=(const Traced&) = delete;

 private:
  CResultsString& results_;
};

void report(CResultsString& results, const char* requirement, bool held,
            const VerdictBasis& basis) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(held).restsOn(basis));
}

}  // namespace

// How one operation is put through the valid and non-absolute names.
struct ValidFileNames::Check {
  enum class Preparation {
    files,            // the working directory and the three valid names as files
    directory,        // the working directory alone
    directoryJudged,  // the same, but a failure fails the valid names instead
    directories,      // the working directory and the three valid names as directories
  };
  Preparation preparation;
  const char* preparationLine;  // DBG, or nullptr
  const char* validLine;        // DBG before the valid names, or nullptr
  const char* prefix;           // of the line for a refused non-absolute name
  uint32_t acceptedCode;        // a non-absolute name was taken
  // The call on valid name 0, 1 or 2; its status.
  std::function<uint32_t(std::size_t which)> valid;
  // The call on a non-absolute name: true when taken, status the call's.
  std::function<bool(const std::string& name, uint32_t& status)> nonAbsolute;
  // Beyond the working directory.
  std::function<void()> cleanUp;
};

ValidFileNames::ValidFileNames() = default;

void ValidFileNames::buildFileNames(const std::string& directory, CResultsString& results) {
  const Traced traced(results);
  m_directory = directory;
  // Cleared before createTestDirectory() can set it, so that a directory made in an earlier run is
  // not taken for one made in this run.
  m_directoryCreated = false;
  m_validNames[0] = directory + kValidLowerCaseName;
  m_validNames[1] = directory + kValidUpperCaseName;
  m_validNames[2] = directory + kValidMinLengthName;
  m_nonAbsoluteNames[0] = kDotPrefix + directory;
  m_nonAbsoluteNames[1] = kDotDotPrefix + directory;
}

// Makes the directory unless it is already there. One that was found counts as success but leaves
// m_directoryCreated false, so removeTestDirectory() will not touch it: whoever made it removes
// it.
uint32_t ValidFileNames::createTestDirectory(FileSystemInterface& fileSystem,
                                             const std::string& directory,
                                             CResultsString& results) {
  const Traced traced(results);
  bool found = false;
  // The look and the mkdir only lead to the checks: refused, each fails its own requirement.
  const CommunicationWatch look;
  if (const uint32_t code = fileSystem.exists(directory, found, results)) {
    results << CLogMsg::ERR << "Unable to create directory " << directory << ".\n";
    CallJudgement::failRefusedStep(results, "OE0538", code, look);
    return code;
  }
  if (found) return 0;
  // A second watch, so that a refused mkdir is judged on the mkdir and not on the exists call
  // before it.
  const CommunicationWatch made;
  const uint32_t code = fileSystem.mkdir(directory, results);
  if (code != 0) {
    results << CLogMsg::ERR << "Unable to create directory " << directory << ".\n";
    CallJudgement::failRefusedStep(results, "OE0560", code, made);
  } else {
    results << CLogMsg::INF << "Created " << directory << ".\n";
    m_directoryCreated = true;
  }
  return code;
}

uint32_t ValidFileNames::removeTestDirectory(FileSystemInterface& fileSystem,
                                             const std::string& directory,
                                             CResultsString& results) {
  const Traced traced(results);
  // Only a directory that this object made is removed.
  if (!m_directoryCreated) return 0;
  const CommunicationWatch removal;
  const uint32_t code = fileSystem.rmdir(directory, results);
  if (code == 0) {
    results << CLogMsg::INF << "Removed " << directory << "\n";
  } else {
    // A failed removal is a warning and not a verdict on rmdir. run() also ignores the code
    // returned here, so the clean-up cannot change the result of the check.
    results << CLogMsg::ERR << "Unable to remove " << directory << "\n";
    CallJudgement::warnCleanUpFailed(results, "rmdir() of '" + directory + "'", code, removal);
  }
  return code;
}

// Creates the three valid names as files and stops at the first failure. Files made before that
// failure are not removed here; run() leaves through its finish step, whose cleanUp does it.
uint32_t ValidFileNames::createTestFiles(FileSystemInterface& fileSystem, CResultsString& results) {
  const Traced traced(results);
  CF::File_var file;
  uint32_t code = 0;
  for (const std::string& name : m_validNames) {
    results << CLogMsg::DBG << "calling filesystem.create(" << name << ")\n";
    const CommunicationWatch create;
    code = fileSystem.create(file, name, results);
    if (code != 0) {
      results << CLogMsg::ERR << "Unable to create required test files!\n";
      CallJudgement::failRefusedStep(results, "OE0547", code, create);
      break;
    }
    // Closed at once, so that the operation under test meets a file that the test no longer holds
    // open.
    closeFileIfExists(file, name, results);
  }
  // The pause follows the last create and close, and is taken after a failed create as well.
  PiloCommon::instance()->sleep(1000);
  return code;
}

// Asks for each name first, because the operation under test may already have removed some of
// them, as testRemove() does.
void ValidFileNames::removeTestFiles(FileSystemInterface& fileSystem, CResultsString& results) {
  const Traced traced(results);
  for (const std::string& name : m_validNames) removeFileIfExists(fileSystem, name, results);
}

void ValidFileNames::removeFileIfExists(FileSystemInterface& fileSystem, const std::string& name,
                                        CResultsString& results) {
  const Traced traced(results);
  bool found = false;
  // A failed exists leaves it unknown whether the file is there, so it is noted as possibly left
  // behind and no remove is tried.
  if (fileSystem.exists(name, found, results) != 0) {
    results << CLogMsg::ERR << "call to fileSystem.exists( " << name << " ) threw exception\n"
            << "fileSystem.exists failed to find " << name << "\n";
    leftBehind_ = true;
    return;
  }
  if (!found) return;
  if (fileSystem.remove(name, results) == 0) {
    results << CLogMsg::INF << "Removed " << name << "\n";
  } else {
    results << CLogMsg::ERR << "Unable to remove " << name << "\n";
    leftBehind_ = true;
  }
}

// The directory counterpart of removeFileIfExists(), used for the names that testMkdir() and
// testRmdir() work on. A refused rmdir also gives a clean-up warning here.
void ValidFileNames::removeDirectoryIfExists(FileSystemInterface& fileSystem,
                                             const std::string& name, CResultsString& results) {
  const Traced traced(results);
  bool found = false;
  if (fileSystem.exists(name, found, results) != 0) {
    results << CLogMsg::ERR << "call to fileSystem.exists( " << name << " ) threw an exception.\n";
    leftBehind_ = true;
    return;
  }
  if (!found) return;
  // Started after exists, so that the warning rests on the rmdir alone.
  const CommunicationWatch removal;
  const uint32_t code = fileSystem.rmdir(name, results);
  if (code == 0) {
    results << CLogMsg::INF << "Removed " << name << "\n";
  } else {
    results << CLogMsg::ERR << "Unable to remove " << name << "\n";
    CallJudgement::warnCleanUpFailed(results, "rmdir() of '" + name + "'", code, removal);
    leftBehind_ = true;
  }
}

void ValidFileNames::closeFileIfExists(CF::File_var& file, const std::string& name,
                                       CResultsString& results) {
  ZelUtils::traceEntering("ValidFileNames::closeFileIfExists", __FILE__, __LINE__, results);
  // A nil reference means there is no File to close, and the method then writes only its traces.
  if (!CORBA::is_nil(file.in())) {
    FileInterface opened;
    // _duplicate() adds a reference for the wrapper, while file keeps the one it holds and
    // releases it itself. A failure here or in close() is logged and not returned, so it does not
    // count against the name.
    if (opened.initializeInterface(CF::File::_duplicate(file.in()), results) != 0) {
      results << CLogMsg::DBG << "Unable to initialize File Interface for " << name << "\n";
    } else {
      results << CLogMsg::DBG << "Closing: " << name << "\n";
      // A File left open stays held on the radio.
      if (opened.close(results) != 0)
        results << CLogMsg::WRN << "Unable to close " << name << "\n";
      else
        results << CLogMsg::DBG << name << " is closed.\n";
    }
  }
  ZelUtils::traceExiting("ValidFileNames::closeFileIfExists", __FILE__, __LINE__, results);
}

void ValidFileNames::removeAccepted(FileSystemInterface& fileSystem, const std::string& name, bool,
                                    CResultsString& results) {
  // Without asking exists, which a file system that took such a name may refuse for it: the name
  // goes as the test made it, and each level above it that is left empty.
  if (FileUtility::removeTree(fileSystem, name))
    results << CLogMsg::INF << "Removed " << name << "\n";
  else if (FileUtility::mayHold(fileSystem, name))
    results << CLogMsg::WRN << "\"" << name << "\", which the file system took, may be left on "
            << "the radio: its removal by that name was refused.\n";
  // Walks up one level per turn by cutting at the last slash. For "./a/b" it tries rmdir on "./a"
  // and then stops at "."; for "/a/b" it tries "/a" and stops because the remaining slash is at
  // position 0. A refused rmdir does not end the walk.
  std::string level = name;
  for (std::size_t slash = level.rfind('/'); slash != std::string::npos && slash > 0;
       slash = level.rfind('/')) {
    level.erase(slash);
    if (level == "." || level == "..") break;
    if (fileSystem.rmdir(level, results) == 0)
      results << CLogMsg::INF << "Removed " << level << "\n";
  }
}

// Order of the calls: preparation, valid names 0 and 1, the non-absolute names, then valid name 2.
// The parts C123, C125 and C124 are reported on the way and OE0605 as a whole at the end. A return
// before a report leaves that requirement without a verdict from this method.
uint32_t ValidFileNames::run(FileSystemInterface& fileSystem, const std::string& directory,
                             const Check& check, CResultsString& results) {
  const Traced traced(results);
  buildFileNames(directory, results);
  // Every return of run() goes through here. cleanUp comes before removeTestDirectory(), since the
  // directory has to be empty before rmdir can take it.
  const auto finish = [&](uint32_t status) {
    if (check.cleanUp) check.cleanUp();
    removeTestDirectory(fileSystem, directory, results);
    return status;
  };

  // A valid name refused by a file system that no longer answers is no verdict.
  const auto unanswered = [&](uint32_t code) {
    // A code of 0 is an answer in itself, so answered() is asked only after a failure.
    return code != 0 && !FileSystemBase::answered(watch_, results);
  };
  // failed records a judged failure, while status holds the code of the latest call. They are kept
  // apart because a refused non-absolute name leaves a non-zero status and is still the wanted
  // outcome.
  bool failed = false;
  uint32_t status = 0;
  if (check.preparationLine) results << CLogMsg::DBG << check.preparationLine;
  // Where the working directory's making is judged, the valid names' verdicts rest on it.
  const CommunicationWatch preparation;
  status = createTestDirectory(fileSystem, directory, results);
  VerdictBasis valid;
  if (check.preparation == Check::Preparation::directoryJudged) valid.add(preparation.calls());
  // With directoryJudged, a refused directory skips the valid calls and fails C123 and C125 below,
  // and the non-absolute names are still tried. In the other modes, or when the file system gave
  // no answer, the non-zero status ends the run further down.
  if (status != 0 && check.preparation == Check::Preparation::directoryJudged &&
      !unanswered(status)) {
    failed = true;
  } else {
    if (status == 0 && check.preparation == Check::Preparation::files)
      status = createTestFiles(fileSystem, results);
    for (std::size_t i = 0;
         status == 0 && i < 3 && check.preparation == Check::Preparation::directories; ++i) {
      const CommunicationWatch made;
      status = fileSystem.mkdir(m_validNames[i], results);
      CallJudgement::failRefusedStep(results, "OE0560", status, made);
    }
    // The preparation failed, which says nothing about the operation under test, so no part of
    // OE0605 is reported.
    if (status != 0) return finish(status);
  }

  if (!failed) {
    if (check.validLine) results << CLogMsg::DBG << check.validLine;
    const CommunicationWatch validCalls;
    status = check.valid(0);
    // Name 1 is tried only after name 0 was taken. Name 2 is held back until the non-absolute
    // names have been judged.
    if (status == 0) status = check.valid(1);
    if (unanswered(status)) return finish(status);
    failed = status != 0;
    // The closes of the files a valid name made show nothing of the name.
    valid.add(validCalls.calls().without("close"));
  }
  // One result serves both parts: a failure of either name fails C123 and C125 together.
  report(results, "OE0605-C123", !failed, valid);
  report(results, "OE0605-C125", !failed, valid);

  // Kept apart from failed, which may already be true from the valid names: C124 must depend on
  // the non-absolute names alone.
  bool refused = true;
  const CommunicationWatch nonAbsolute;
  for (const std::string& name : m_nonAbsoluteNames) {
    const CommunicationWatch call;
    const bool taken = check.nonAbsolute(name, status);
    // Left unanswered, the call showed nothing: the names that are not absolute, and the whole,
    // get no verdict.
    if (call.unanswered()) return finish(status);
    // A system exception refuses the call, not the name.
    if (taken || call.raisedSystemException()) {
      failed = true;
      refused = false;
      // The call's own status may be 0 here, because the name was taken, so the operation's
      // acceptedCode replaces it. The remaining non-absolute name is not tried.
      status = check.acceptedCode;
      break;
    }
    results << CLogMsg::DBG << check.prefix << name << ") threw an exception\n";
  }
  const VerdictBasis refusals = nonAbsolute.calls();
  report(results, "OE0605-C124", refused, refusals);

  // The whole rests on all the calls judged: those for the valid names, the refusals and, if it is
  // reached, the third valid name.
  VerdictBasis every = valid;
  every.add(refusals);
  // The call also replaces the status that the last refused name left behind. For remove, that
  // refusal left a non-zero code, and a successful valid(2) turns it into 0, so OE0605 passes and
  // run() returns 0.
  if (!failed) {
    const CommunicationWatch longest;
    status = check.valid(2);
    if (unanswered(status)) return finish(status);
    every.add(longest.calls().without("close"));
  }
  // status is tested as well because a refusal of valid name 2 does not set failed.
  report(results, "OE0605", !failed && status == 0, every);
  // The status of a refused non-absolute call may be 0 (exists answering false): a failure is
  // never returned as 0.
  if (failed && status == 0) status = check.acceptedCode;
  return finish(status);
}

// The lambdas read m_validNames when they are called, by which time run() has filled them. Files
// that the operation did not get to, such as name 2 after an earlier failure, are left for
// cleanUp.
uint32_t ValidFileNames::testRemove(FileSystemInterface& fileSystem, const std::string& directory,
                                    CResultsString& results) {
  const Traced traced(results);
  return run(fileSystem, directory,
             {Check::Preparation::files, "Create test files.\n",
              "Attempt to remove valid filenames.\n", "FileSystem::remove(", Codes::kRemoveFailed,
              [&](std::size_t which) { return fileSystem.remove(m_validNames[which], results); },
              [&](const std::string& name, uint32_t& status) {
                return (status = fileSystem.remove(name, results)) == 0;
              },
              [&] { removeTestFiles(fileSystem, results); }},
             results);
}

uint32_t ValidFileNames::testCopy(FileSystemInterface& fileSystem, const std::string& directory,
                                  CResultsString& results) {
  const Traced traced(results);
  // Built from directory and not from the members, because run() has not yet called
  // buildFileNames(). The lambdas hold the array by reference, which works because it outlives the
  // call to run().
  const std::string targets[] = {directory + kTempLower, directory + kTempUpper,
                                 directory + kTempMinLength};
  return run(fileSystem, directory,
             {Check::Preparation::files, "Create test files.\n",
              "Attempt to copy valid filenames.\n", "FileSystem::copy(", Codes::kCopyFailed,
              [&](std::size_t which) {
                return fileSystem.copy(m_validNames[which], targets[which], results);
              },
              [&](const std::string& name, uint32_t& status) {
                // Only the source is non-absolute; the target is built from the directory like the
                // valid ones, so the source is the name under test.
                return (status = fileSystem.copy(name, directory + kTempNonAbsolute, results)) == 0;
              },
              [&] {
                removeTestFiles(fileSystem, results);
                for (const std::string& target : targets)
                  removeFileIfExists(fileSystem, target, results);
                // This target exists only if a non-absolute source was taken; otherwise the exists
                // call finds nothing to remove.
                removeFileIfExists(fileSystem, directory + kTempNonAbsolute, results);
              }},
             results);
}

uint32_t ValidFileNames::testExists(FileSystemInterface& fileSystem, const std::string& directory,
                                    CResultsString& results) {
  const Traced traced(results);
  return run(fileSystem, directory,
             {Check::Preparation::files, "Create test files for testExists operation.\n", nullptr,
              "FileSystem::exists(", Codes::kExistsFailed,
              [&](std::size_t which) {
                bool found = false;
                return fileSystem.exists(m_validNames[which], found, results);
              },
              [&](const std::string& name, uint32_t& status) {
                bool found = false;
                status = fileSystem.exists(name, found, results);
                // A normal answer of false counts as refused, since the file was not found under
                // that name. It leaves status at 0, the case that run() covers before it returns.
                if (status == 0 && found) return true;
                results << CLogMsg::DBG
                        << "FileSystem::exists should throw an exception given the filename\n";
                return false;
              },
              [&] { removeTestFiles(fileSystem, results); }},
             results);
}

uint32_t ValidFileNames::testList(FileSystemInterface& fileSystem, const std::string& directory,
                                  CResultsString& results) {
  const Traced traced(results);
  // Shared by all the list calls; out() frees the sequence from the call before, so each answer
  // must be read before the next call.
  CF::FileSystem::FileInformationSequence_var files;
  return run(fileSystem, directory,
             {Check::Preparation::files, "Create test files for testList operation.\n", nullptr,
              "FileSystem::list(", Codes::kListMissingInformation,
              [&](std::size_t which) {
                const std::string& name = m_validNames[which];
                if (which < 2) results << CLogMsg::DBG << "Call list(" << name << ").\n";
                uint32_t code = fileSystem.list(files.out(), name, results);
                // The length is read only after a successful call, because a failed one may have
                // left no sequence to read.
                const bool empty = code == 0 && files->length() == 0;
                if (code == 0 && !empty) {
                  results << CLogMsg::DBG << "list(" << name << ") returned " << files[0].name.in()
                          << ".\n";
                  return code;
                }
                // An empty answer has a code of 0 and must not be returned as success, so it
                // becomes kListNoMatch for any of the names. A failed call gives kListNoMatch for
                // name 0 and its own code for names 1 and 2. Only the failed call for name 1 goes
                // without the error line.
                if (which != 1 || empty)
                  results << CLogMsg::ERR << "list(" << name << ") failed to find a match.\n";
                // The first name's failure, whatever it was, and an empty answer are the list's
                // own.
                return which == 0 || empty ? Codes::kListNoMatch : code;
              },
              [&](const std::string& name, uint32_t& status) {
                // Unlike in testExists(), a normal return counts as taken even when the sequence
                // is empty.
                return (status = fileSystem.list(files.out(), name, results)) == 0;
              },
              [&] { removeTestFiles(fileSystem, results); }},
             results);
}

// The files are made by the operation under test itself, so the preparation stops at the
// directory, and a refused directory counts against the valid names.
uint32_t ValidFileNames::testCreate(FileSystemInterface& fileSystem, const std::string& directory,
                                    CResultsString& results) {
  const Traced traced(results);
  CF::File_var file;
  const auto create = [&](const std::string& name) {
    const uint32_t code = fileSystem.create(file, name, results);
    // Closed at once for valid and non-absolute names alike, so that the removal later does not
    // meet a file still held open.
    if (code == 0) closeFileIfExists(file, name, results);
    return code;
  };
  return run(
      fileSystem, directory,
      {Check::Preparation::directoryJudged, nullptr, nullptr, "FileSystem::create(",
       Codes::kCreateAcceptedName, [&](std::size_t which) { return create(m_validNames[which]); },
       [&](const std::string& name, uint32_t& status) {
         // A name that was taken is removed on the spot, because cleanUp knows only the three
         // valid names.
         if ((status = create(name)) != 0) return false;
         removeAccepted(fileSystem, name, false, results);
         return true;
       },
       [&] { removeTestFiles(fileSystem, results); }},
      results);
}

uint32_t ValidFileNames::testOpen(FileSystemInterface& fileSystem, const std::string& directory,
                                  CResultsString& results) {
  const Traced traced(results);
  CF::File_var file;
  // Opens one of the files that createTestFiles() made and closes it again at once. The error line
  // is also written for a non-absolute name, where the refusal is the wanted outcome.
  const auto open = [&](const std::string& name) {
    const uint32_t code = fileSystem.open(file, name, false, results);
    if (code != 0)
      results << CLogMsg::ERR << "Unable to open file " << name << "\n";
    else
      closeFileIfExists(file, name, results);
    return code;
  };
  return run(
      fileSystem, directory,
      {Check::Preparation::files, nullptr, nullptr, "FileSystem::open(", Codes::kOpenAcceptedName,
       [&](std::size_t which) { return open(m_validNames[which]); },
       [&](const std::string& name, uint32_t& status) { return (status = open(name)) == 0; },
       [&] { removeTestFiles(fileSystem, results); }},
      results);
}

// Prepares the directory alone, since the valid calls make the three directories themselves.
// cleanUp then removes those that were made, and must do so before run() removes the directory
// around them.
uint32_t ValidFileNames::testMkdir(FileSystemInterface& fileSystem, const std::string& directory,
                                   CResultsString& results) {
  const Traced traced(results);
  return run(
      fileSystem, directory,
      {Check::Preparation::directory, nullptr, nullptr, "FileSystem::mkdir(", Codes::kMkdirFailed,
       [&](std::size_t which) { return fileSystem.mkdir(m_validNames[which], results); },
       [&](const std::string& name, uint32_t& status) {
         // As in testCreate(), a directory made under a non-absolute name is outside what cleanUp
         // removes and is undone here.
         if ((status = fileSystem.mkdir(name, results)) != 0) return false;
         removeAccepted(fileSystem, name, true, results);
         return true;
       },
       [&] {
         for (const std::string& name : m_validNames)
           removeDirectoryIfExists(fileSystem, name, results);
       }},
      results);
}

// The preparation makes the three valid names as directories for the operation to remove. After a
// full pass cleanUp finds none of them; after an earlier failure it removes the rest, such as name
// 2, whose call was skipped.
uint32_t ValidFileNames::testRmdir(FileSystemInterface& fileSystem, const std::string& directory,
                                   CResultsString& results) {
  const Traced traced(results);
  return run(
      fileSystem, directory,
      {Check::Preparation::directories, nullptr, nullptr, "FileSystem::rmdir(", Codes::kRmdirFailed,
       [&](std::size_t which) { return fileSystem.rmdir(m_validNames[which], results); },
       [&](const std::string& name, uint32_t& status) {
         return (status = fileSystem.rmdir(name, results)) == 0;
       },
       [&] {
         for (const std::string& name : m_validNames)
           removeDirectoryIfExists(fileSystem, name, results);
       }},
      results);
}
