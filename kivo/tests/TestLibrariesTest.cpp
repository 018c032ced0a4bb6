// Unloading the test libraries while Core's ORB still serves an object of theirs: the process
// ends normally, and the document starts the ORB again before its next run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CTestCtrlDoc.h"
#include "CTestLibraries.h"
#include "CTestSession.h"
#include "Core.h"
#include "OmniNamesServer.h"
#include "RecordingHost.h"
#include "StationDtds.h"
#include "TempDirectory.h"

namespace {

// Checks the order in which the test libraries, the ORB and the process come to an end. The first
// test does its work in a forked child, so that the parent can judge from the wait status how that
// process ended. The second loads one test set twice into a document, with the ORB started in
// between, and then looks at the ORB's state. Both start the ORB against a name server of their
// own, which has to be running first because the options carry its address.
bool startOrb(const OmniNamesServer& naming) {
  std::string options =
      "-ORBInitRef NameService=" + naming.corbaloc() + " -ORBendPoint giop:tcp:127.0.0.1:";
  // The options are handed over as a plain char pointer, so the copy needs a terminating null of
  // its own; the string's iterators leave it out.
  std::vector<char> text(options.begin(), options.end());
  text.push_back('\0');
  CResultsString results;
  uint32_t status = 0;
  const bool started = OrbInitialize("Libraries", text.data(), results, status);
  if (!started) std::cerr << "the ORB did not start: " << results.Message() << "\n";
  return started;
}

TEST(TestLibraries, AnObjectOfAnUnloadedLibraryLetsTheProcessEndNormally) {
  OmniNamesServer naming;
  ASSERT_TRUE(naming.running());
  // The child reports through its exit code: 3 when the ORB did not start, 4 when runTest returned
  // false. _exit skips the exit handlers, while std::exit at the end runs them.
  const pid_t child = fork();
  if (child == 0) {
    {
      if (!startOrb(naming)) _exit(3);
      // The libraries live in the inner block, so they are destroyed before std::exit is reached.
      CTestLibraries libraries;
      setLibraryName("kivofixture");
      libraries.Load("kivofixture");
      CResultsString results;
      uint32_t status = 0;
      if (!runTest("Servant Test", "kivofixture", "", results, status)) _exit(4);
    }
    // Core stops its ORB at exit, as the test manager's own ending does.
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TestLibraries, ATestSetLoadedAgainHasTheNextRunStartTheOrb) {
  OmniNamesServer naming;
  ASSERT_TRUE(naming.running());
  TempDirectory dir;
  addStationDtds(dir);
  setenv("KIVO_FS_DIRECTORY", dir.path().c_str(), 1);
  RecordingHost host;
  {
    CTestCtrlDoc document(host, std::make_unique<QSettings>(
                                    QString::fromStdString(dir.file("kivo.ini")),
                                    QSettings::IniFormat));
    const std::string set = dir.write(
        "set.tfx",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\">\n"
        "<root rootname=\"R\"><Pilo libname=\"kivofixture\"/><test testname=\"Pass Test\"/>"
        "</root>");
    document.LoadTestSet(set);
    ASSERT_TRUE(startOrb(naming));
    // startOrb goes past the document, so the document's own ORB state is told of the start by
    // hand.
    document.OrbState().OnOrbInitDone(0);
    document.LoadTestSet(set);
    EXPECT_FALSE(COrbSession::instance()->initialized());
    EXPECT_FALSE(document.OrbState().OrbInitialised());
  }
  CTestSession::GetInstance()->DeleteRoot();
  unsetenv("KIVO_FS_DIRECTORY");
}

}  // namespace
