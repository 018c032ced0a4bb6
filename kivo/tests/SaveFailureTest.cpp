// Every save the operator makes (test set, general information, both reports) replaces the old file
// only once the new one is whole on disk: a write that fails part-way leaves the old file as it
// was, and the operator is told.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "AtomicFile.h"
#include "CLogger.h"
#include "CReqTreeModel.h"
#include "CSectionNode.h"
#include "CTestDataXml.h"
#include "CTestSession.h"
#include "KivoError.h"
#include "ReadWholeFile.h"
#include "TempDirectory.h"

namespace {

// Larger than the file-size limit of the child, so the write fails part-way.
const std::string kLongText(64 * 1024, 'x');
const rlim_t kFileSizeLimit = 16 * 1024;

struct SaveCase {
  const char* name;
  std::function<void(const std::string& path)> save;
};

// Runs the save in a child whose files may not grow past kFileSizeLimit (SIGXFSZ ignored, so the
// write fails with EFBIG as on a full disk). The child's exit status says what the save reported:
// 0 an error naming the file and that it was left as it was, 1 success, 2 another error.
int SaveUnderSizeLimit(const SaveCase& c, const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    int status = 1;
    try {
      c.save(path);
    } catch (const KivoError& error) {
      const std::string text = error.what();
      status =
          text.find(path) != std::string::npos && text.find("left as it was") != std::string::npos
              ? 0
              : 2;
    } catch (...) {
      status = 2;
    }
    _exit(status);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveFailure : public ::testing::Test {
 protected:
  void TearDown() override { CTestSession::GetInstance()->DeleteRoot(); }
  TempDirectory dir;
};

TEST_F(SaveFailure, AFailedWriteLeavesTheOldFileAndSaysSo) {
  CTestSession* session = CTestSession::GetInstance();
  session->DeleteRoot();
  session->AddRootSection("Root", kLongText, 1);
  session->SetDocTypeName("root");
  session->SetDocTypeKeyword("SYSTEM");
  session->SetSystemId("testtree.dtd");
  session->SetXmlVersion(1.0);
  CTestDataXml::GetInstance();  // the XML platform is started before the child is made

  CLogger logger(dir.path(), [](const std::string&) {});
  logger.AppendText(kLongText + "\n");
  CReqTreeModel requirements;

  const SaveCase cases[] = {
      {"test set",
       [&](const std::string& path) { session->SaveTestSet(path, *CTestDataXml::GetInstance()); }},
      {"general information",
       [&](const std::string& path) {
         GeneralInfoRecord record;
         record.comment = kLongText;
         CTestDataXml::WriteGeneralInfo(path, record);
       }},
      {"log report", [&](const std::string& path) { logger.SaveLog(path); }},
      {"requirements report",
       [&](const std::string& path) { requirements.SaveReport(path, kLongText); }},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.write("saved.file", "the operator's old file\n");
    EXPECT_EQ(SaveUnderSizeLimit(c, path), 0);
    EXPECT_EQ(ReadWholeFile(path), "the operator's old file\n");
    // Nothing of the failed attempt stays beside it.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      entries += entry.path().filename() != "log.txt";
    EXPECT_EQ(entries, 1);

    // Without the limit the same save replaces the file whole, keeping its permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    c.save(path);
    EXPECT_NE(ReadWholeFile(path).find(kLongText.substr(0, 100)), std::string::npos);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
  }
}

TEST_F(SaveFailure, SavingIntoAMissingFolderIsRefused) {
  EXPECT_THROW(AtomicFile::Replace(dir.file("missing/out.tfx"), "x"), KivoError);
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

}  // namespace
