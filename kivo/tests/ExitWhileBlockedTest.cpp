// Closing Kivo while a test waits forever on a radio that stopped answering: once the operator has
// confirmed, the program ends within a few seconds instead of waiting for the worker, and keeps
// its settings. A worker that is idle or between nodes stops, and the program ends normally.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "CTestCtrlDoc.h"
#include "CTestSession.h"
#include "RecordingHost.h"
#include "StationDtds.h"
#include "ReadWholeFile.h"
#include "TempDirectory.h"

namespace {

class ExitWhileRunning : public ::testing::Test {
 protected:
  void SetUp() override {
    addStationDtds(dir);
    setenv("KIVO_FS_DIRECTORY", dir.path().c_str(), 1);
    setenv("KIVO_WAIT_SCALE", "0.05", 1);
  }
  void TearDown() override {
    CTestSession::GetInstance()->DeleteRoot();
    unsetenv("KIVO_FS_DIRECTORY");
  }

  // A document whose ORB counts as started, so that a run goes straight to the tests.
  std::unique_ptr<CTestCtrlDoc> Document(const std::string& test) {
    auto document = std::make_unique<CTestCtrlDoc>(
        host, std::make_unique<QSettings>(QString::fromStdString(dir.file("kivo.ini")),
                                          QSettings::IniFormat));
    document->LoadTestSet(
        dir.write("set.tfx",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\">\n"
                  "<root rootname=\"R\"><Pilo libname=\"kivofixture\"/><test testname=\"" +
                      test + "\"/><test testname=\"Pass Test\"/></root>"));
    document->OrbState().OnOrbInitDone(0);
    return document;
  }

  TempDirectory dir;
  RecordingHost host;
};

TEST_F(ExitWhileRunning, ABlockedTestDoesNotKeepTheProgramAlive) {
  const pid_t child = fork();
  if (child == 0) {
    std::unique_ptr<CTestCtrlDoc> document = Document("Block Test");
    document->Settings().pauseOnFailure = true;  // changed during the session: kept at exit
    document->Run();
    for (int i = 0; i < 2000 && !std::filesystem::exists(dir.file("blocked")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!std::filesystem::exists(dir.file("blocked"))) _exit(3);
    document->StopWorkerOrEndProcess();
    _exit(2);  // the blocked worker was waited for
  }
  int status = 0;
  pid_t ended = 0;
  // A guard against a hang, far above the few seconds allowed; not a measurement.
  for (int i = 0; i < 3000 && ended == 0; ++i) {
    ended = waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the program did not end while a test was blocked";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string reason =
      "Kivo ended while a test was still waiting for an answer from the radio.";
  EXPECT_NE(ReadWholeFile(dir.file("Err.txt")).find(reason), std::string::npos);
  EXPECT_NE(ReadWholeFile(dir.file("log.txt")).find(reason), std::string::npos);
  QSettings kept(QString::fromStdString(dir.file("kivo.ini")), QSettings::IniFormat);
  EXPECT_EQ(kept.value("Test Features/PauseOnFailure").toUInt(), 1u);
}

TEST_F(ExitWhileRunning, AWorkerBetweenNodesStopsAndTheProgramEndsNormally) {
  std::unique_ptr<CTestCtrlDoc> document = Document("Pass Test");
  document->StopWorkerOrEndProcess();  // idle
  document.reset();

  document = Document("Pass Test");
  document->Run();
  document->StopWorkerOrEndProcess();  // returns once the test under way has ended
  document.reset();
  EXPECT_EQ(ReadWholeFile(dir.file("Err.txt")).find("Kivo ended"), std::string::npos);
}

}  // namespace
