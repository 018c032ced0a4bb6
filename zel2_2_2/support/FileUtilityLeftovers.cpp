// FileUtility's removals by name: what an aborted run left, and what a test made that its own
// steps could not take back. They never ask exists, and try the removal themselves whenever list
// does not answer that nothing is there: a radio may answer either wrongly, and the names are the
// test's own.
#include "CLogMsg.h"
#include "CResultsString.h"
#include "support/FileUtility.h"
#include "wrappers/FileSystemInterface.h"
#include "Utils/Wait.h"

namespace {

// A radio that nests without end must not hold the station forever.
constexpr int kMaxDepth = 64;

// The calls of one removal, made on the radio's object itself: their failures are expected (most
// names are not there) and are no step of the test, so they write no lines of their own. Once a
// call goes unanswered the radio is not asked again.
class Removal {
 public:
  explicit Removal(CF::FileSystem_ptr fileSystem) : fileSystem_(fileSystem) {}

  bool emptyDirectory(const std::string& name) {
    return attempt("rmdir", [&] { fileSystem_->rmdir(name.c_str()); });
  }

  // The first system exception a call met, as "list met TRANSIENT (unanswered)"; empty when the
  // radio answered every call, if only with the file exceptions names that are not there bring.
  const std::string& systemException() const { return systemException_; }
  bool silent() const { return silent_; }

  // A refusal the removal met is still the radio's answer to a call, whatever came of the
  // removal: a WRN names it and that outcome.
  void writeRefusal(const std::string& name, const char* outcome, CResultsString& results) const {
    if (!systemException_.empty())
      results << CLogMsg::WRN << "Removing \"" << name << "\" " << systemException_ << "; "
              << outcome << ".\n";
  }

  // Whether the name holds anything, as list tells: false only when list answered that nothing
  // is there. A list that raised, or a radio that does not say, leaves the removal to be tried.
  bool mayHold(const std::string& name) {
    CF::FileSystem::FileInformationSequence_var listed;
    return !attempt("list", [&] { listed = fileSystem_->list(name.c_str()); }) ||
           listed->length() != 0;
  }

  // The entries below a directory first, each file by remove, then the directory by rmdir; a name
  // rmdir refuses is tried as a file. On a compliant radio nothing here raises for a tree that is
  // there, so a radio that dies on its first refusal is not brought down by the removal itself.
  // A directory whose files were removed is asked again until it goes, up to the delay a file
  // system may take to show those removals.
  bool tree(const std::string& name, int depth) {
    return treeAsked(name, depth) && shownGone(name);
  }

  // rmdir may answer before its directory goes, while the parent's rmdir and the test's next mkdir
  // of the name need it gone: list is asked until it shows nothing there, up to the delay a file
  // system may take to show a removal.
  bool shownGone(const std::string& name) {
    Wait::until(FileSystemInterface::kRemovalDelay, [&] { return silent_ || !mayHold(name); });
    return !silent_;
  }

  bool treeAsked(const std::string& name, int depth) {
    bool removedFiles = false;
    CF::FileSystem::FileInformationSequence_var listed;
    if (depth < kMaxDepth && attempt("list", [&] { listed = fileSystem_->list((name + "/*").c_str()); }))
      for (CORBA::ULong i = 0; i < listed->length(); ++i) {
        std::string entry = listed[i].name.in();
        if (!entry.empty() && entry.back() == '/') entry.pop_back();
        // "." and ".." would lead the walk round or out; a mounted file system is not ours.
        if (entry.empty() || entry == "." || entry == ".." ||
            entry.find('/') != std::string::npos || listed[i].kind == CF::FileSystem::FILE_SYSTEM)
          continue;
        const std::string path = name + "/" + entry;
        if (listed[i].kind == CF::FileSystem::PLAIN)
          removedFiles = attempt("remove", [&] { fileSystem_->remove(path.c_str()); }) || removedFiles;
        else
          tree(path, depth + 1);
      }
    const auto directoryGone = [&] {
      return attempt("rmdir", [&] { fileSystem_->rmdir(name.c_str()); });
    };
    if (removedFiles)
      return Wait::until(FileSystemInterface::kRemovalDelay,
                         [&] { return directoryGone() || silent_; }) &&
             !silent_;
    return directoryGone() || attempt("remove", [&] { fileSystem_->remove(name.c_str()); });
  }

 private:
  template <class Call>
  bool attempt(const char* operation, const Call& call) {
    if (silent_) return false;
    try {
      call();
      return true;
    } catch (const CORBA::Exception& raised) {
      // The radio's silence is the test's to know; its refusals here are no answer to a check.
      silent_ = CommunicationWatch::isUnanswered(raised);
      if (silent_) CommunicationWatch::note(raised);
      if (systemException_.empty() && CORBA::SystemException::_downcast(&raised))
        systemException_ = std::string(operation) + " met " + raised._name() +
                           (silent_ ? " (unanswered)" : "");
      return false;
    }
  }

  CF::FileSystem_ptr fileSystem_;
  bool silent_ = false;
  std::string systemException_;
};

}  // namespace

std::vector<std::string> FileUtility::clearLeftovers(FileSystemInterface& fileSystem,
                                                     const std::vector<std::string>& names,
                                                     CResultsString& results) {
  std::vector<std::string> kept;
  CF::FileSystem_var held = fileSystem.getFileSystem();
  if (CORBA::is_nil(held.in())) return kept;
  for (const std::string& name : names) {
    Removal removal(held.in());
    if (!removal.mayHold(name)) {
      if (removal.silent()) break;
      continue;
    }
    if (removal.tree(name, 0)) {
      results << CLogMsg::INF << "Removed \"" << name
              << "\", left over from an earlier run, with all it held.\n";
      removal.writeRefusal(name, "it went all the same", results);
    }
    // The test goes on, and its own steps meet what may still be there; the operator learns why.
    else if (!removal.systemException().empty()) {
      results << CLogMsg::WRN << "Whether \"" << name
              << "\" is left over from an earlier run is not known: "
              << removal.systemException() << ".\n";
    } else if (removal.mayHold(name)) {
      // Every call answered, and list still shows it: the radio would not let it go.
      results << CLogMsg::WRN << "\"" << name
              << "\", left over from an earlier run, could not be removed: the radio refused its "
                 "removal. The step that makes it judges nothing.\n";
      kept.push_back(name);
    }
    if (removal.silent()) break;
  }
  return kept;
}

bool FileUtility::removeTree(FileSystemInterface& fileSystem, const std::string& name) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  return !CORBA::is_nil(held.in()) && Removal(held.in()).tree(name, 0);
}

bool FileUtility::removeWhatIsLeft(FileSystemInterface& fileSystem, const std::string& directory,
                                   const CommunicationWatch& cleanUp, CResultsString& results) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  if (CORBA::is_nil(held.in())) return false;
  if (!cleanUp.unanswered()) {
    Removal removal(held.in());
    if (removal.tree(directory, 0)) {
      removal.writeRefusal(directory, "it went all the same", results);
      return true;
    }
    // Nothing there is nothing left; a removal refused leaves what list still shows.
    if (!removal.silent() && !removal.mayHold(directory)) {
      removal.writeRefusal(directory, "list shows nothing left of it", results);
      return false;
    }
    if (!removal.silent()) {
      results << CLogMsg::WRN << "\"" << directory
              << "\" and what it holds may be left on the radio: "
              << (removal.systemException().empty() ? std::string("its removal was refused")
                                                     : removal.systemException())
              << ".\n";
      return false;
    }
  }
  results << CLogMsg::WRN << "The radio no longer answers: \"" << directory
          << "\" and what it holds may be left on it.\n";
  return false;
}

void FileUtility::removeIfMade(FileSystemInterface& fileSystem, const std::string& name,
                               CResultsString& results) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  if (CORBA::is_nil(held.in())) return;
  // A call left unanswered may be carried out all the same, by a radio slower than the station's
  // patience: the name it made would then be in the way of the working directory's removal, which
  // a radio refuses rightly. It is looked for as after a refusal; only a look that goes unanswered
  // too leaves it.
  Removal removal(held.in());
  if (!removal.mayHold(name) && !removal.silent()) return;
  if (removal.silent()) {
    results << CLogMsg::WRN << "The radio no longer answers: \"" << name
            << "\" may be left on it.\n";
    return;
  }
  if (removal.tree(name, 0)) {
    results << CLogMsg::INF << "Removed \"" << name << "\", which the test may have made.\n";
    return;
  }
  results << CLogMsg::WRN << "\"" << name << "\" may be left on the radio: "
          << (removal.systemException().empty() ? std::string("its removal was refused")
                                                 : removal.systemException())
          << ".\n";
}

bool FileUtility::mayHold(FileSystemInterface& fileSystem, const std::string& name) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  return !CORBA::is_nil(held.in()) && Removal(held.in()).mayHold(name);
}

bool FileUtility::removeEmptyDirectory(FileSystemInterface& fileSystem, const std::string& name,
                                       CResultsString& results) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  if (CORBA::is_nil(held.in())) return false;
  Removal removal(held.in());
  const bool gone = removal.emptyDirectory(name) && removal.shownGone(name);
  // A directory that holds something is rightly refused with a FileException, which says nothing.
  removal.writeRefusal(name, gone ? "it went all the same" : "it did not go", results);
  return gone;
}
