// The FileManager creates and removes a file below each of its mount points: the File it hands
// back is the file asked for, and the file is gone once removed.
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

class FileManagerCreateRemove : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return createRemoveAllMountedFS(identifier, lines);
        },
        results, "FileManagerCreateRemove::RunTest", __FILE__);
  }

  uint32_t createRemoveAllMountedFS(const std::string& identifier, CResultsString& results) {
    const EveryMountTest test = {
        "FileManagerCreateRemove::createRemoveAllMountedFS",
        "Testing createRemove on the FileSystem with ",
        {"OE0582", "OE0532"},
        {"OE0547", "OE0548"},
        true,
        true,
        [this](const std::string& prefix, const std::string&, CLogMsg::EReqStatus& verdict,
               CResultsString& lines) { return performTest(prefix, verdict, lines); }};
    return runOnEveryMount(identifier, test, results);
  }

 private:
  uint32_t performTest(const std::string& prefix, CLogMsg::EReqStatus& verdict,
                       CResultsString& results) {
    ZelUtils::traceEntering("FileManagerCreateRemove::performTest", __FILE__, __LINE__, results);
    const std::string directory = prefix + FileUtility::kTestDirectory;
    bool made = false;
    Preparation stoppedAt = Preparation::done;
    // A directory that cannot be prepared leaves create and remove unreached: no verdict.
    uint32_t code = prepareDirectory(directory, made, stoppedAt, results);
    if (code == 0) code = createAndRemove(directory + FileUtility::kTestFileName, verdict, results);
    removeTestTree(directory, results);
    ZelUtils::traceExiting("FileManagerCreateRemove::performTest", __FILE__, __LINE__, results);
    return code;
  }

  uint32_t createAndRemove(const std::string& fileName, CLogMsg::EReqStatus& verdict,
                           CResultsString& results) {
    results << CLogMsg::INF << "Call create() with a fileName of \"" << fileName
            << "\" in the working directory.\n";
    FileInterface file;
    bool created = false;
    bool open = false;
    const CommunicationWatch createWatch;
    uint32_t code =
        fileUtility.createFile(fileManager, file, fileName, created, open, results, true);
    created_ = createWatch.calls();
    if (code != 0 && !created && CallJudgement::answered(code, createWatch))
      return createRefused(fileName, code, results);
    if (code == 0) code = fileUtility.verifyFileExists(fileManager, fileName, results, true);
    if (code != 0) {
      // The create, and the look that did not find its file.
      created_ = createWatch.calls();
      fileUtility.closeFile(fileManager, file, open, results, true);
      return createFailed(fileName, code, verdict, results);
    }

    // The mount's verdict judges the create, the remove and the looks that show them, not the
    // File's name (checked under requirements of its own) nor its close.
    judgedInStep(createWatch);
    checkFileName(file, results);
    const uint32_t closed = fileUtility.closeFile(fileManager, file, open, results, true);
    // A File that would not close (its own failure) leaves the remove untried: nothing is known of
    // the FileManager's forwarding of it.
    if (closed != 0) {
      verdict = CLogMsg::UNTESTED;
      return closed;
    }
    const CommunicationWatch removal;
    code = fileUtility.removeFile(fileManager, fileName, created, results, true);
    judgedInStep(removal);
    if (code != 0) {
      results << CLogMsg::ERR << "Failed to remove:  '" << fileName << "' from the FileSystem.\n";
      verdict = CLogMsg::FAILED;
      return code;
    }
    code = fileUtility.verifyFileRemoved(fileManager, fileName, results, true);
    judgedInStep(removal);
    if (code == 0) {
      results << CLogMsg::INF << "Successfully removed:  '" << fileName
              << "' from the FileSystem.\n";
      verdict = CLogMsg::PASSED;
      return 0;
    }
    verdict = CLogMsg::FAILED;
    if (code != FileSystemStatusTable::kFileStillExists) return FileSystemStatusTable::kExistsFailed;
    results << CLogMsg::ERR << "Failed to remove:  '" << fileName << "' from the FileSystem.\n";
    return Codes::kRemoveNotForwarded;
  }

  // The File the FileManager handed back names the file asked for (OE0547, OE0548). Advisory: the
  // verdicts leave the step's status as it is.
  void checkFileName(FileInterface& file, CResultsString& results) {
    const std::string expected = std::string(FileUtility::kTestFileName).substr(1);
    results << CLogMsg::INF
            << "Verify that the File object is the correct one by verifying filename attribute "
            << "matches the filename used for the create() call.\n"
            << CLogMsg::DBG << "The specified name of the created file "
            << "without the absolute path: " << expected << ".\n";
    std::string name;
    const CommunicationWatch called;
    const uint32_t code = file.fileName(name, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0509", code, called, results);
    if (code != 0) {
      results << CLogMsg::DBG << "fnamestatus is NOT SUCCESS... "
              << ".\n";
      // Unanswered, this mount's check was not made: what the other mounts showed does not
      // stand for this one.
      if (called.unanswered())
        for (const char* requirement : {"OE0547", "OE0548"})
          reportPrimary(requirement, CallJudgement::Verdict::None, results);
      return;
    }
    results << CLogMsg::DBG << "The file's attribute name with absolute path: " << name << ".\n";
    const bool named = name.size() >= expected.size() &&
                       name.compare(name.size() - expected.size(), expected.size(), expected) == 0;
    if (named) {
      results << CLogMsg::DBG << "The filename attribute is correct.\n";
    } else {
      results << CLogMsg::ERR << "The filename attribute is not correct.\n"
              << "This implies that the File object returned is not the correct one.\n";
    }
    // The File the create handed back, and what it answers of its name.
    for (const char* requirement : {"OE0547", "OE0548"})
      reportPrimary(requirement, CallJudgement::verdictOf(named).restsOn(created_).restsOn(called),
                    results);
  }

  // A create the FileManager refused with an exception fails create, and so the forwarding of
  // the call (OE0582); no File came back to check and no remove was made, so neither is judged.
  // What the create may have made goes with the working directory.
  uint32_t createRefused(const std::string& fileName, uint32_t code, CResultsString& results) {
    const CallJudgement::Verdict refused = CallJudgement::Verdict::Failed.restsOn(created_);
    reportPrimary("OE0547", refused, results);
    reportPrimary("OE0582", refused, results);
    results << CLogMsg::INF << "Failed to create() with a fileName of \"" << fileName
            << "\" in the working directory.\n";
    return code;
  }

  uint32_t createFailed(const std::string& fileName, uint32_t code, CLogMsg::EReqStatus& verdict,
                        CResultsString& results) {
    if (code != 0 && watch().unanswered()) {
      // This mount's check of the create was not made: it stands for none of the others'.
      for (const char* requirement : {"OE0547", "OE0548"})
        reportPrimary(requirement, CallJudgement::Verdict::None, results);
      return code;
    }
    const CallJudgement::Verdict failed = CallJudgement::Verdict::Failed.restsOn(created_);
    reportPrimary("OE0547", failed, results);
    results << CLogMsg::INF << "Failed to create() with a fileName of \"" << fileName
            << "\" in the working directory.\n"
            << CLogMsg::ERR << "The File object is a nil object.\n";
    reportPrimary("OE0548", failed, results);
    results << CLogMsg::ERR << "Failed to remove:  '" << fileName << "' from the FileSystem.\n";
    verdict = CLogMsg::FAILED;
    return Codes::kCreateNilFile;
  }

  // The calls of the create judged.
  VerdictBasis created_;
};

const TestRegistrar<FileManagerCreateRemove> reg("FileManager create remove",
                                                 {"OE0532", "OE0547", "OE0548", "OE0582",
                                                  "OE0583"});

}  // namespace
