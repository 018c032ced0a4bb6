// Every save the operator makes (test set, general information, both reports) replaces the old file
// only once the new one is whole on disk: a write that fails part-way leaves the old file as it
// was, and the operator is told. A save writes through links to the file they name and refuses
// what is not a regular file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

  // The saves of the operator's own files, a test set and general information, each holding text.
  static std::vector<SaveCase> FileSaves(const std::string& text) {
    CTestSession* session = CTestSession::GetInstance();
    session->DeleteRoot();
    session->AddRootSection("Root", text, 1);
    session->SetDocTypeName("root");
    session->SetDocTypeKeyword("SYSTEM");
    session->SetSystemId("testtree.dtd");
    session->SetXmlVersion(1.0);
    return {
        {"test set",
         [session](const std::string& path) {
           session->SaveTestSet(path, *CTestDataXml::GetInstance());
         }},
        {"general information",
         [text](const std::string& path) {
           GeneralInfoRecord record;
           record.comment = text;
           CTestDataXml::WriteGeneralInfo(path, record);
         }},
    };
  }

  TempDirectory dir;
};

TEST_F(SaveFailure, AFailedWriteLeavesTheOldFileAndSaysSo) {
  std::vector<SaveCase> cases = FileSaves(kLongText);
  CTestDataXml::GetInstance();  // the XML platform is started before the child is made

  CLogger logger(dir.path(), [](const std::string&) {});
  logger.AppendText(kLongText + "\n");
  CReqTreeModel requirements;

  cases.push_back({"log report", [&](const std::string& path) { logger.SaveLog(path); }});
  cases.push_back({"requirements report",
                   [&](const std::string& path) { requirements.SaveReport(path, kLongText); }});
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

// Every entry under a directory: its kind, and where a link leads.
std::map<std::string, std::string> Entries(const std::string& directory) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    const fs::file_status status = entry.symlink_status();
    std::string kind = std::to_string(static_cast<int>(status.type()));
    if (fs::is_symlink(status)) kind += " -> " + fs::read_symlink(entry.path()).string();
    if (fs::is_regular_file(status))
      kind += " " + std::to_string(static_cast<unsigned>(status.permissions()));
    entries[entry.path().lexically_relative(directory).string()] = kind;
  }
  return entries;
}

struct TargetCase {
  const char* name;
  // Makes the target in the directory; false when this machine cannot make it.
  std::function<bool(const TempDirectory& dir)> make;
  // For a save that goes through, the file it writes; otherwise what the refusal names.
  const char* written;
  const char* refused;
};

bool Link(const TempDirectory& dir, const std::string& to, const std::string& name) {
  std::filesystem::create_symlink(to, dir.file(name));
  return true;
}

bool NamedFile(const TempDirectory& dir) {
  std::filesystem::create_directory(dir.file("folder"));
  const std::string named = dir.write("folder/set.file", "the operator's old file\n");
  std::filesystem::permissions(named, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_write |
                                          std::filesystem::perms::group_read);
  return true;
}

TEST_F(SaveFailure, ASaveWritesThroughLinksAndRefusesWhatIsNotAFile) {
  const TargetCase cases[] = {
      {"a link to a file in another folder",
       [](const TempDirectory& d) { return NamedFile(d) && Link(d, "folder/set.file", "saved"); },
       "folder/set.file", nullptr},
      {"a chain of links, one of them absolute",
       [](const TempDirectory& d) {
         return NamedFile(d) && Link(d, d.file("folder/set.file"), "middle") &&
                Link(d, "middle", "saved");
       },
       "folder/set.file", nullptr},
      {"a link to a file not made yet",
       [](const TempDirectory& d) {
         std::filesystem::create_directory(d.file("folder"));
         return Link(d, "folder/set.file", "saved");
       },
       "folder/set.file", nullptr},
      {"a FIFO",
       [](const TempDirectory& d) { return ::mkfifo(d.file("saved").c_str(), 0644) == 0; }, nullptr,
       "it is a FIFO, not a regular file"},
      {"a link to a FIFO",
       [](const TempDirectory& d) {
         return ::mkfifo(d.file("fifo").c_str(), 0644) == 0 && Link(d, "fifo", "saved");
       },
       nullptr, "fifo, which is a FIFO, not a regular file"},
      {"a folder",
       [](const TempDirectory& d) { return std::filesystem::create_directory(d.file("saved")); },
       nullptr, "it is a folder, not a regular file"},
      // The null device's own numbers, in the test's folder: /dev itself is never the target.
      {"a character device",
       [](const TempDirectory& d) {
         return ::mknod(d.file("saved").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
       },
       nullptr, "it is a character device, not a regular file"},
      {"a loop of links",
       [](const TempDirectory& d) {
         return Link(d, "saved", "other") && Link(d, "other", "saved");
       },
       nullptr, "Too many levels of symbolic links"},
  };
  for (const SaveCase& saver : FileSaves("saved through a link")) {
    for (const TargetCase& c : cases) {
      SCOPED_TRACE(std::string(saver.name) + " saved over " + c.name);
      TempDirectory target;
      if (!c.make(target)) {
        std::cout << "[ SKIPPED  ] " << saver.name << " over " << c.name
                  << ": this machine cannot make one\n";
        continue;
      }
      const std::string path = target.file("saved");
      std::map<std::string, std::string> expected = Entries(target.path());
      try {
        saver.save(path);
        EXPECT_NE(c.written, nullptr) << "saved";
      } catch (const KivoError& error) {
        const std::string text = error.what();
        ASSERT_NE(c.refused, nullptr) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find(c.refused), std::string::npos) << text;
        EXPECT_NE(text.find("left as it was"), std::string::npos) << text;
      }
      const std::map<std::string, std::string> after = Entries(target.path());
      if (c.written) {
        EXPECT_NE(ReadWholeFile(target.file(c.written)).find("saved through a link"),
                  std::string::npos);
        // A file the save made has the usual permissions, an old one keeps its own.
        const auto made = after.find(c.written);
        expected.insert({c.written, made == after.end() ? "missing" : made->second});
      }
      // Links stay links to where they led, and nothing else is left or changed.
      EXPECT_EQ(after, expected);
    }
  }
}

TEST_F(SaveFailure, SavingIntoAMissingFolderIsRefused) {
  EXPECT_THROW(AtomicFile::Replace(dir.file("missing/out.tfx"), "x"), KivoError);
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

}  // namespace
