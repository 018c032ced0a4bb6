// The log view's cost per line with 10k and with 200k lines already shown, and their ratio: about 1
// when an append costs the same however long the log is, 20 when it grows with it. The lines take
// the way a test's lines take in Kivo: a test thread writes them through Core, the worker posts
// each to the view, and the main window's event loop handles them, the log window included.
// Only the user-interface thread's work is timed: the lines are queued first, then handled.
// Usage: kivo_LogViewBench [LINES]   (LINES timed at each point, in five rounds; 5000 by default)
#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "CMainFrame.h"
#include "CResultsString.h"
#include "CTaskMgr.h"
#include "CTestCtrlDoc.h"
#include "Prompter.h"

namespace {

// Nobody answers: every box is closed and every dialog refused.
class SilentPrompter : public Prompter {
 public:
  Answer ask(Icon, const std::string&, const std::string&, Buttons) override { return Answer::No; }
  bool openFile(const FileRequest&, std::string&) override { return false; }
  bool saveFile(const FileRequest&, std::string&) override { return false; }
  bool chooseColour(std::uint32_t, std::uint32_t&) override { return false; }
  bool runDialog(QDialog&) override { return false; }
};

// Writes the lines on a thread of its own, as a test does, and waits until all are queued.
void WriteLines(long from, long count) {
  std::thread test([from, count] {
    CResultsString results;
    for (long i = from; i < from + count; ++i)
      results << CLogMsg::INF << "Log line " << std::to_string(i)
              << " of the bench, about as long as a test's own lines usually are" << endl;
  });
  test.join();
}

// The seconds the user-interface thread takes to show every queued line.
double SecondsToShow(CTestCtrlDoc& document) {
  const auto start = std::chrono::steady_clock::now();
  while (document.Worker().PendingLogMessages() > 0)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per line with `shown` lines in the log, grown to `target` first: the best of five
// rounds of timed/5 lines each, so that another program's burst on the machine is not counted.
double PerLineAt(CTestCtrlDoc& document, long& shown, long target, long timed) {
  const long chunk = 10000;
  while (shown < target) {
    const long n = std::min(chunk, target - shown);
    WriteLines(shown, n);
    SecondsToShow(document);
    shown += n;
  }
  const int rounds = 5;
  const long each = std::max(1L, timed / rounds);
  double best = 1e9;
  for (int round = 0; round < rounds; ++round) {
    WriteLines(shown, each);
    best = std::min(best, SecondsToShow(document) / static_cast<double>(each));
    shown += each;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const long timed = argc > 1 ? std::atol(argv[1]) : 5000;
  if (timed <= 0) {
    std::fprintf(stderr, "usage: %s [LINES]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path station = std::filesystem::temp_directory_path() /
                                        ("kivo-log-view-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(station / "XML");
  ::setenv("KIVO_FS_DIRECTORY", station.c_str(), 1);
  QApplication app(argc, argv);
  double at10k = 0, at200k = 0;
  {
    SilentPrompter prompter;
    auto store = std::make_unique<QSettings>(
        QString::fromStdString((station / "Kivo.ini").string()), QSettings::IniFormat);
    CMainFrame frame(&prompter, std::move(store));
    frame.setFilterLevel(2);  // Info: every line is shown
    frame.show();
    QCoreApplication::processEvents();
    long shown = 0;
    at10k = PerLineAt(frame.document(), shown, 10000, timed);
    at200k = PerLineAt(frame.document(), shown, 200000, timed);
  }
  std::filesystem::remove_all(station);
  std::printf("log view, per line: %.1f us at 10k lines, %.1f us at 200k lines, ratio %.2f\n",
              at10k * 1e6, at200k * 1e6, at200k / at10k);
  return 0;
}
