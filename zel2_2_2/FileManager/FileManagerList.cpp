// The FileManager lists below each of its mount points: the test's file by its name as a plain
// file, its own root with every entry of a known kind, the mount point's own level as a file system
// and the test's directory at the root as a directory, nothing for a name that matches nothing,
// and refuses a wildcard outside the last part of a pattern.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

const char* const kListRequirements[] = {"OE0528", "OE0542", "OE0543"};

const char* kindName(CF::FileSystem::FileType kind) {
  switch (kind) {
    case CF::FileSystem::PLAIN:
      return "PLAIN";
    case CF::FileSystem::DIRECTORY:
      return "DIRECTORY";
    case CF::FileSystem::FILE_SYSTEM:
      return "FILE_SYSTEM";
    default:
      return "of no known kind";
  }
}

// The last component of a path.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Whether an entry of a listing names what path names: by its last component, or by path itself.
bool names(const CF::FileSystem::FileInformationType& entry, const std::string& path) {
  std::string name = entry.name.in();
  if (name.size() > 1 && name.back() == '/') name.pop_back();
  return name == baseName(path) || name == path;
}

class FileManagerList : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving mountPoint name parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return listAllMountedFS(identifier, lines);
        },
        results);
  }

  uint32_t listAllMountedFS(const std::string& identifier, CResultsString& results) {
    const EveryMountTest test = {"FileManagerList::listAllMountedFS",
                                 "Testing listAllMountedFS on the FileSystem with ",
                                 {"OE0582"},
                                 {"OE0528", "OE0542", "OE0543", "OE0755", "OE0736"},
                                 true,
                                 false,
                                 [this](const std::string& prefix, const std::string& mountPoint,
                                        CLogMsg::EReqStatus& verdict, CResultsString& lines) {
                                   return performTest(prefix, mountPoint, verdict, lines);
                                 }};
    return runOnEveryMount(identifier, test, results);
  }

 private:
  uint32_t performTest(const std::string& prefix, const std::string& mountPoint,
                       CLogMsg::EReqStatus& verdict, CResultsString& results) {
    ZelUtils::traceEntering("FileManagerList::performTest", __FILE__, __LINE__, results);
    const std::string directory = prefix + FileUtility::kTestDirectory;
    const std::string fileName = directory + FileUtility::kTestFileName;
    bool made = false;
    Preparation stoppedAt = Preparation::done;
    verdict = CLogMsg::FAILED;
    uint32_t code = prepareDirectory(directory, made, stoppedAt, results);
    if (stoppedAt == Preparation::existsFailed) code = FileSystemStatusTable::kExistsFailed;
    if (stoppedAt == Preparation::removalFailed) verdict = CLogMsg::UNTESTED;
    const CommunicationWatch steps;
    if (code == 0) code = listFile(fileName, verdict, results);
    if (code == 0) code = listRoot(mountPoint, directory, results);
    bool wildcardAnswered = false;
    if (code == 0) {
      const CommunicationWatch wildcard;
      code = verifyWildcard(mountPoint, results);
      wildcardAnswered = !wildcard.unanswered();
    }
    bool zeroAnswered = false;
    if (code == 0) {
      const CommunicationWatch zero;
      code = verifyZeroLength(mountPoint, results);
      zeroAnswered = !zero.unanswered();
    }
    // A check of this mount that a silence left unmade, or left unanswered itself, leaves its
    // requirement unjudged for every mount: what the other mounts showed does not stand for this one.
    if (steps.unanswered()) {
      if (!wildcardAnswered) reportPrimary("OE0736", CallJudgement::Verdict::None, results);
      if (!zeroAnswered) reportPrimary("OE0755", CallJudgement::Verdict::None, results);
    }
    removeTestTree(directory, results);
    ZelUtils::traceExiting("FileManagerList::performTest", __FILE__, __LINE__, results);
    return code;
  }

  // A file made below the mount point is listed by its name, alone.
  uint32_t listFile(const std::string& fileName, CLogMsg::EReqStatus& verdict,
                    CResultsString& results) {
    results << CLogMsg::INF << "Call create() with a fileName of \"" << fileName
            << "\" in the working directory.\n";
    FileInterface file;
    bool created = false;
    bool open = false;
    uint32_t code =
        fileUtility.createFile(fileManager, file, fileName, created, open, results, true);
    CF::OctetSequence data;
    const bool wrote = code == 0 && fileUtility.writeFile(file, data, results, true) == 0;
    // What the file holds, as the station's own look at it tells: data, cut to it.
    const bool held = fileUtility.closeFile(fileManager, file, open, results, true) == 0 && wrote;
    const CommunicationWatch look;
    if (held)
      fileUtility.judgeWrite(fileManager, fileName, data, CLogMsg::SECONDARY_REQUIREMENT, results);
    const VerdictBasis looked = look.calls();
    // Without the file there is nothing its listing could show.
    if (code != 0) {
      verdict = CLogMsg::UNTESTED;
      return code;
    }

    results << CLogMsg::INF << "Call list() using the file name: " << fileName << ".\n";
    CF::FileSystem::FileInformationSequence_var listed;
    const CommunicationWatch listCall;
    code = fileManager.list(listed.out(), fileName, results);
    // The mount's verdict judges the FileManager's lists, not the file's making and look.
    judgedInStep(listCall);
    if (code != 0) {
      LogErrorMessage(code, results);
      reportPrimaryCall("OE0528", code, listCall, results);
      return code;
    }
    const CallJudgement::Verdict wrong = CallJudgement::Verdict::Failed.restsOn(listCall);
    results << CLogMsg::INF
            << "Verify the returned FileInformationSequence contains correct data for the "
               "file.\n";
    if (listed->length() != 1) {
      results << CLogMsg::ERR << "The returned sequence should have contained 1 file, but it has "
              << listed->length() << " items in the list.\n";
      reportPrimary("OE0528", wrong, results);
      return Codes::kListIncorrect;
    }
    // The entry is the test's own file: its name, and a plain file's kind.
    if (!names(listed[0], fileName) || listed[0].kind != CF::FileSystem::PLAIN) {
      results << CLogMsg::ERR << "list() of " << fileName << " answered \"" << listed[0].name.in()
              << "\", " << kindName(listed[0].kind) << ", for the plain file \""
              << baseName(fileName) << "\" the test made.\n";
      reportPrimary("OE0528", wrong, results);
      return Codes::kListIncorrect;
    }
    if (held && listed[0].size != data.length()) {
      results << CLogMsg::ERR << "list() of " << fileName << " answered the size "
              << listed[0].size << " for the file, which holds " << data.length() << " octets.\n";
      // Against what the look at the file read back.
      reportPrimary("OE0528", wrong.restsOn(looked), results);
      return Codes::kListIncorrect;
    }
    results << CLogMsg::INF
            << "The list call was successful this means that call was correctly passed to the "
               "FileSystem.\n";
    verdict = CLogMsg::PASSED;
    return 0;
  }

  // The FileManager's own root lists the mount points, every entry of a known kind; among them
  // what the station knows is there: a mount point one level below the root as a file system, and
  // the test's directory, when the mount is the root itself, as a directory.
  uint32_t listRoot(const std::string& mountPoint, const std::string& directory,
                    CResultsString& results) {
    results << CLogMsg::INF << "Call list() using the file name: "
            << "/*"
            << ".\n";
    const CommunicationWatch rootLook;
    const std::optional<Listing> root = rootFileSystemListing();
    const VerdictBasis rootCalls = rootLook.calls();
    // What the root file system answers is the measure of the FileManager's answer: a silence
    // leaves nothing to judge it by. A refusal is the root file system's own failure of list, and
    // the FileManager's answer is judged by what the station knows is mounted.
    if (!root && rootLook.unanswered()) {
      results << CLogMsg::WRN << "The list(\"/*\") of the FileSystem mounted at the root went "
                                 "unanswered: no verdict on the FileManager's list.\n";
      for (const char* requirement : kListRequirements)
        reportPrimary(requirement, CallJudgement::Verdict::None, results);
      return Codes::kRootListUnanswered;
    }
    if (!root && (rootLook.raised() || rootLook.refusedOnReceipt())) {
      results << CLogMsg::ERR << "The FileSystem mounted at the root refused its list(\"/*\").\n";
      CallJudgement::report(results, "OE0528", CallJudgement::Verdict::Failed.restsOn(rootCalls),
                            CLogMsg::SECONDARY_REQUIREMENT);
    }
    CF::FileSystem::FileInformationSequence_var listed;
    const CommunicationWatch listCall;
    const uint32_t code = fileManager.list(listed.out(), "/*", results);
    judgedInStep(listCall);
    // The mount's verdict compares with the root file system's listing too.
    if (root) judgedInStep(rootCalls);
    if (code != 0) {
      LogErrorMessage(code, results);
      for (const char* requirement : kListRequirements)
        reportPrimaryCall(requirement, code, listCall, results);
      return code;
    }
    bool known = listed->length() != 0;
    if (!known)
      results << CLogMsg::ERR
              << "The returned sequence is empty, it should have at least had the mount point "
              << mountPoint << ".\n";
    for (CORBA::ULong i = 0; known && i < listed->length(); ++i) {
      const CF::FileSystem::FileType kind = listed[i].kind;
      known = kind == CF::FileSystem::PLAIN || kind == CF::FileSystem::DIRECTORY ||
              kind == CF::FileSystem::FILE_SYSTEM;
      if (!known)
        results << CLogMsg::ERR << "The item " << listed[i].name.in()
                << " is not one of the following file types: PLAIN, DIRECTORY, OR "
                   "FILE_SYSTEM.\n";
    }
    if (known) known = listsEachOnce(listed.in(), results);
    if (known) known = listsOwn(listed.in(), mountPoint, directory, results);
    if (known) known = listsAsHeld(listed.in(), root, results);
    if (known) results << CLogMsg::INF << "List calls were successful.\n";
    // Judged against the root file system's own listing too, when it was read.
    const CallJudgement::Verdict verdict =
        root ? CallJudgement::verdictOf(known).restsOn(listCall).restsOn(rootCalls)
             : CallJudgement::verdictOf(known).restsOn(listCall);
    for (const char* requirement : kListRequirements) reportPrimary(requirement, verdict, results);
    return known ? 0 : Codes::kListIncorrect;
  }

  // Whether the root's listing names each entry once: one level holds one entry of a name.
  static bool listsEachOnce(const CF::FileSystem::FileInformationSequence& listed,
                            CResultsString& results) {
    std::set<std::string> seen;
    for (CORBA::ULong i = 0; i < listed.length(); ++i) {
      std::string name = listed[i].name.in();
      if (name.size() > 1 && name.back() == '/') name.pop_back();
      if (seen.insert(baseName(name)).second) continue;
      results << CLogMsg::ERR << "The list of \"/*\" names " << baseName(name)
              << " more than once.\n";
      return false;
    }
    return true;
  }

  // Whether the root's listing holds the step's own entry: the mount point's level as a file
  // system when it lies right below the root, the test's directory when the mount is the root.
  bool listsOwn(const CF::FileSystem::FileInformationSequence& listed,
                const std::string& mountPoint, const std::string& directory,
                CResultsString& results) {
    std::string own;
    CF::FileSystem::FileType kind = CF::FileSystem::DIRECTORY;
    if (mountPoint == "/") {
      own = directory;
    } else if (mountPoint.rfind('/') == 0) {
      own = mountPoint;
      kind = CF::FileSystem::FILE_SYSTEM;
    } else {
      return true;  // a deeper mount point's levels need not show at the root
    }
    for (CORBA::ULong i = 0; i < listed.length(); ++i) {
      if (!names(listed[i], own)) continue;
      if (listed[i].kind == kind) return true;
      results << CLogMsg::ERR << "The item " << listed[i].name.in() << " is listed as "
              << kindName(listed[i].kind) << ", not as " << kindName(kind) << ".\n";
      return false;
    }
    results << CLogMsg::ERR << "The list of \"/*\" does not show " << baseName(own) << " ("
            << kindName(kind) << ").\n";
    return false;
  }

  // The entries of a listing by their last components, and what it says of them; names, when
  // the listing names one twice (no file system holds two entries of a name).
  struct Listing {
    std::map<std::string, CF::FileSystem::FileInformationType> entries;
    std::string twice;
  };

  static std::string entryName(const CF::FileSystem::FileInformationType& entry) {
    std::string name = entry.name.in();
    if (name.size() > 1 && name.back() == '/') name.pop_back();
    return baseName(name);
  }

  // What the file system mounted at the root lists of its own root, asked directly, unjudged;
  // none when the mount table is not known, nothing is mounted at the root, or its list raised.
  std::optional<Listing> rootFileSystemListing() {
    if (!mountTableKnown()) return std::nullopt;
    const CF::FileManager::MountSequence& mounts = stepMounts();
    for (CORBA::ULong i = 0; i < mounts.length(); ++i) {
      if (FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in()) != "/") continue;
      if (CORBA::is_nil(mounts[i].fs.in())) return std::nullopt;
      try {
        CF::FileSystem::FileInformationSequence_var held = mounts[i].fs->list("/*");
        Listing listing;
        for (CORBA::ULong j = 0; j < held->length(); ++j)
          if (!listing.entries.emplace(entryName(held[j]), held[j]).second)
            listing.twice = entryName(held[j]);
        return listing;
      } catch (const CORBA::Exception& raised) {
        CommunicationWatch::note(raised);
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Whether the FileManager's root listing holds what the station knows is there, as it is there:
  // the first level of every mount point below it (a file system where the mount point is one
  // level deep, a directory that leads to deeper mount points, unless the root file system holds
  // an entry of that name); and, when the root file system's own listing was read, every entry of
  // it, of the kind and size it lists, and nothing else but file systems of mounts another client
  // may have made since. A mount point one level deep may have gone since: it need not show.
  bool listsAsHeld(const CF::FileSystem::FileInformationSequence& listed,
                   const std::optional<Listing>& root, CResultsString& results) {
    std::map<std::string, CF::FileSystem::FileType> levels;
    const CF::FileManager::MountSequence& mounts = stepMounts();
    for (CORBA::ULong i = 0; i < mounts.length(); ++i) {
      const std::string mountPoint =
          FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in());
      if (mountPoint.size() < 2) continue;
      const std::size_t end = mountPoint.find('/', 1);
      const std::string level = mountPoint.substr(1, end == std::string::npos ? end : end - 1);
      if (end == std::string::npos)
        levels[level] = CF::FileSystem::FILE_SYSTEM;
      else
        levels.emplace(level, CF::FileSystem::DIRECTORY);
    }
    std::map<std::string, CF::FileSystem::FileInformationType> shown;
    for (CORBA::ULong i = 0; i < listed.length(); ++i) shown[entryName(listed[i])] = listed[i];
    const auto wrong = [&](const std::string& line) {
      results << CLogMsg::ERR << "The list of \"/*\" " << line << ".\n";
      return false;
    };
    for (const auto& [level, kind] : levels) {
      const auto found = shown.find(level);
      const bool mountPoint = kind == CF::FileSystem::FILE_SYSTEM;
      CF::FileSystem::FileType expected = kind;
      if (!mountPoint && root && root->entries.count(level))
        expected = root->entries.at(level).kind;
      if (found == shown.end() && mountPoint) continue;
      if (found == shown.end())
        return wrong("does not show " + level + ", which leads to the mount points below it");
      // Without the root file system's listing, a level it may hold as a file is not judged.
      if (found->second.kind != expected && (root || mountPoint))
        return wrong("shows " + level + " as " + kindName(found->second.kind) + ", not as " +
                     kindName(expected));
    }
    if (!root) return true;
    if (!root->twice.empty())
      return wrong("is compared with the root file system's own listing, which names " +
                   root->twice + " twice");
    for (const auto& [name, entry] : root->entries) {
      if (levels.count(name)) continue;
      const auto found = shown.find(name);
      if (found == shown.end())
        return wrong("does not show " + name + ", which the root file system lists");
      if (found->second.kind != entry.kind || found->second.size != entry.size)
        return wrong("shows " + name + " as " + kindName(found->second.kind) + " of size " +
                     std::to_string(found->second.size) + ", where the root file system lists it " +
                     kindName(entry.kind) + " of size " + std::to_string(entry.size));
    }
    for (const auto& [name, entry] : shown)
      if (!levels.count(name) && !root->entries.count(name) &&
          entry.kind != CF::FileSystem::FILE_SYSTEM)
        return wrong("shows " + name + ", which neither the root file system nor a mount holds");
    return true;
  }

  // A wildcard before the last '/' of a pattern is refused with InvalidFileName (OE0736).
  uint32_t verifyWildcard(const std::string& mountPoint, CResultsString& results) {
    CF::FileSystem::FileInformationSequence_var listed;
    const CommunicationWatch called;
    const uint32_t received =
        fileManager.list(listed.out(), mountPoint + "/kivo_testDirectory*/kivo_file", results);
    judgedInStep(called);
    results << CLogMsg::INF
            << "FileManagerList::verifyWildcard:  Verify that the list() call fails with "
               "wildcards not applied to the right most forward slash character.\n";
    bool judged = true;
    const uint32_t code = FileUtility::checkExpectedException(
        FileSystemStatusTable::kInvalidFileName, received, called, judged, results);
    if (!judged) return code;
    reportPrimary("OE0736", CallJudgement::verdictOf(code == 0).restsOn(called), results);
    return received == 0 ? Codes::kListIncorrect : code;
  }

  // A name that matches nothing lists as an empty sequence (OE0755).
  uint32_t verifyZeroLength(const std::string& mountPoint, CResultsString& results) {
    results << CLogMsg::INF << "FileManagerList::verifyZeroLength:  Call list() with "
            << "the search pattern \"\non_existent_file\" .\n";
    CF::FileSystem::FileInformationSequence_var listed;
    const CommunicationWatch listCall;
    const uint32_t code =
        fileManager.list(listed.out(), mountPoint + "/non_existent_file", results);
    judgedInStep(listCall);
    const CallJudgement::Verdict wrong = CallJudgement::Verdict::Failed.restsOn(listCall);
    if (code != 0) {
      if (code != 0 && watch().unanswered()) return code;
      results << CLogMsg::WRN << "Failed to return a zero length sequence when "
              << "no files matched the input parameter.\n";
      reportPrimary("OE0755", wrong, results);
      return Codes::kListExpectedFilesNotFound;
    }
    results << CLogMsg::INF
            << "Verify that the returned FileInformationSequence contains a zero length "
               "sequence.\n";
    if (listed->length() != 0) {
      results << CLogMsg::WRN
              << "Failed to return a zero length sequence when no files matched the input "
                 "parameter.\n";
      reportPrimary("OE0755", wrong, results);
      return Codes::kListIncorrect;
    }
    reportPrimary("OE0755", CallJudgement::Verdict::Passed.restsOn(listCall), results);
    return 0;
  }
};

const TestRegistrar<FileManagerList> reg("FileManager list",
                                         {"OE0528", "OE0542", "OE0543", "OE0582", "OE0583",
                                          "OE0755", "OE0736"});

}  // namespace
