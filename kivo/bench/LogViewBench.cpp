// The log view's cost per line with 10k and with 200k lines already shown, and their ratio: about 1
// when an append costs the same however long the log is, 20 when it grows with it. The lines take
// the way a test's lines take in Kivo: a test thread writes them through Core, the worker posts
// each to the view, and the main window's event loop handles them, the log window included.
// Two main windows hold the two logs, and the timed rounds go to one and the other in turn, so
// that other programs busy on the machine weigh on both figures alike. Only the user-interface
// thread's work is timed, in its own processor time, and each figure is the best of its rounds.
// Usage: kivo_LogViewBench [LINES]   (LINES timed in each window, in twenty rounds; 5000 by
// default)
#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "CMainFrame.h"
#include "CResultsString.h"
#include "CTaskMgr.h"
#include "CTestCtrlDoc.h"
#include "CTestFeaturesView.h"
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

// A main window with a station directory of its own; it shows every line (filter level Info).
struct Window {
  Window(const std::filesystem::path& station, Prompter& prompter) {
    std::filesystem::create_directories(station / "XML");
    ::setenv("KIVO_FS_DIRECTORY", station.c_str(), 1);
    frame = std::make_unique<CMainFrame>(
        &prompter,
        std::make_unique<QSettings>(QString::fromStdString((station / "Kivo.ini").string()),
                                    QSettings::IniFormat));
    frame->setFilterLevel(2);
    frame->resize(1200, 800);
    frame->show();
  }
  CTestCtrlDoc& document() { return frame->document(); }
  std::unique_ptr<CMainFrame> frame;
  long shown = 0;
};

double ThreadSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Core hands every line to one view: the window's, once its worker has registered it.
void LinesTo(Window& window) {
  window.document().PostLogCallbackWindow(window.frame->logView->sink);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  QCoreApplication::processEvents();
}

// Writes the lines on a thread of its own, as a test does, and waits until all are queued.
void WriteLines(Window& window, long count) {
  const long from = window.shown;
  std::thread test([from, count] {
    CResultsString results;
    for (long i = from; i < from + count; ++i)
      results << CLogMsg::INF << "Log line " << std::to_string(i)
              << " of the bench, about as long as a test's own lines usually are" << endl;
  });
  test.join();
  window.shown += count;
}

// The processor seconds the user-interface thread takes to show every queued line.
double SecondsToShow(Window& window) {
  const double start = ThreadSeconds();
  while (window.document().Worker().PendingLogMessages() > 0)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return ThreadSeconds() - start;
}

void Fill(Window& window, long target) {
  LinesTo(window);
  while (window.shown < target) {
    WriteLines(window, std::min(10000L, target - window.shown));
    SecondsToShow(window);
  }
}

// Seconds per line of one round.
double Round(Window& window, long lines) {
  LinesTo(window);
  WriteLines(window, lines);
  return SecondsToShow(window) / static_cast<double>(lines);
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const long timed = argc > 1 ? std::atol(argv[1]) : 5000;
  if (timed <= 0) {
    std::fprintf(stderr, "usage: %s [LINES]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path top = std::filesystem::temp_directory_path() /
                                    ("kivo-log-view-bench-" + std::to_string(::getpid()));
  QApplication app(argc, argv);
  double at10k = 1e9, at200k = 1e9;
  {
    SilentPrompter prompter;
    Window small(top / "10k", prompter);
    Window large(top / "200k", prompter);
    Fill(small, 10000);
    Fill(large, 200000);
    const int rounds = 20;
    const long each = std::max(1L, timed / rounds);
    for (int round = 0; round < rounds; ++round) {
      at10k = std::min(at10k, Round(small, each));
      at200k = std::min(at200k, Round(large, each));
    }
  }
  std::filesystem::remove_all(top);
  std::printf("log view, per line: %.1f us at 10k lines, %.1f us at 200k lines, ratio %.2f\n",
              at10k * 1e6, at200k * 1e6, at200k / at10k);
  return 0;
}
