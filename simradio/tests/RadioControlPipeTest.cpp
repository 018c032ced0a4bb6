// The way in for the radio's control lines under run.sh: the launcher reads them from a named pipe
// that it holds open itself, so writers may come and go, and tools/radio-line.sh ("./run.sh radio
// LINE") hands it one line, as data that no shell reads, and prints the radio's reply.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "TempDirectory.h"

namespace {

#if defined(SIMRADIO_LAUNCH) && defined(KIVO_RADIO_LINE)

struct Reply {
  int status;
  std::string output;
};

Reply RadioLine(const std::string& run, const std::string& line) {
  ChildProcess tool({"/bin/bash", KIVO_RADIO_LINE, run, line}, true);
  Reply reply{-1, {}};
  reply.status = tool.finish(reply.output);
  return reply;
}

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

TEST(RadioControlPipe, EachLineReachesTheRadioAsItIsAndItsReplyIsShown) {
  TempDirectory run("radio-run");
  ASSERT_EQ(0, ::mkfifo(run.file("radio-control").c_str(), 0600));
  // As run.sh starts it.
  ChildProcess radio({"/bin/bash", "-c",
                      "exec \"$0\" --no-events --no-waveform <>\"$1/radio-control\" "
                      ">\"$1/radio.log\" 2>\"$1/radio-errors.log\"",
                      SIMRADIO_LAUNCH, run.path()},
                     false);
  ASSERT_TRUE(radio.started());
  run.write("radio.pid", std::to_string(radio.pid()) + "\n");
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (FirstLine(run.file("radio.log")).rfind("simradio ready ", 0) != 0) {
    ASSERT_FALSE(radio.exited()) << FirstLine(run.file("radio-errors.log"));
    ASSERT_LT(std::chrono::steady_clock::now(), limit);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  const std::string shellText = "echo $(touch made) `touch made`; touch made && * 'q' \"d\" \\";
  // A line the radio refuses is shown with its reply and ends with status 1.
  const struct {
    std::string line;
    std::string reply;
    int status;
  } rows[] = {
      {"faults", "ok\n", 0},
      {"fault on identifierNotDmdId", "ok\n", 0},
      {"faults", "ok identifierNotDmdId\n", 0},
      {shellText, "error unknown command: " + shellText + "\n", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Reply reply = RadioLine(run.path(), row.line);
    EXPECT_EQ(row.status, reply.status);
    EXPECT_EQ(row.reply, reply.output);
  }
  EXPECT_FALSE(std::filesystem::exists(run.file("made")));
  EXPECT_FALSE(std::filesystem::exists("made"));

  // Two lines in one would answer twice: refused before the radio sees it.
  EXPECT_EQ(2, RadioLine(run.path(), "faults\nquit").status);
  EXPECT_EQ("ok\n", RadioLine(run.path(), "quit").output);
  const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!radio.exited() && std::chrono::steady_clock::now() < ended)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(radio.exited());
  // Nobody to answer: said at once, not waited for.
  EXPECT_EQ(1, RadioLine(run.path(), "faults").status);
}

#else

TEST(RadioControlPipe, EachLineReachesTheRadioAsItIsAndItsReplyIsShown) {
  GTEST_SKIP() << "built without the radio's launcher";
}

#endif

}  // namespace
