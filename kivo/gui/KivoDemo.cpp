/*
 * Drives the main frame through one scripted session and saves pictures of it, with a prompter
 * that needs no operator. The run confirms the general information, which loads the test set, then
 * starts the tests and lets a timer poll the run state every 100 ms. When the run is over, the
 * timer stops, both trees are expanded, and delayed calls grab the window and end the event loop.
 * The poll's lambda works on locals of run(), which stay alive because run() sits in app.exec()
 * meanwhile.
 */
#include "KivoDemo.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "CDoubleTreeView.h"
#include "CReqTreeCtrl.h"
#include "CTestTreeCtrl.h"
#include "CMainFrame.h"
#include "CPrompt.h"
#include "CTestCtrlDoc.h"
#include "DocumentCommands.h"
#include "Prompter.h"
#include "RunProgress.h"

namespace {

// Answers every box with OK or Yes and every run-time prompt with its default; refuses files.
class DemoPrompter : public Prompter {
 public:
  Answer ask(Icon, const std::string& caption, const std::string& text, Buttons buttons) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
  }
  bool openFile(const FileRequest&, std::string&) override { return false; }
  bool saveFile(const FileRequest&, std::string&) override { return false; }
  bool chooseColour(std::uint32_t, std::uint32_t&) override { return false; }
  bool runDialog(QDialog& dialog) override {
    // Only the run-time prompt is accepted, without being shown; another dialog gets false, as if
    // the operator had cancelled it.
    if (auto* prompt = qobject_cast<CPrompt*>(&dialog)) {
      prompt->accept();
      return true;
    }
    return false;
  }
};

// A variable set to an empty text counts as unset and gives the fallback.
std::string env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

}  // namespace

bool KivoDemo::requested() { return std::getenv("KIVO_DEMO_TESTSET") != nullptr; }

int KivoDemo::run(QApplication& app) {
  // Static, because the frame keeps working with the prompter by address until it is deleted.
  static DemoPrompter prompter;
  auto* frame = new CMainFrame(&prompter);
  frame->resize(1500, 920);
  frame->show();
  CTestCtrlDoc& doc = frame->document();

  CDocGeneralInfo info = doc.GeneralInfo();
  info.organization = "Ostrana";
  info.operatorName = "Demo";
  info.scaVersion = "2.2.2 ";
  info.context = "DemoDomain";
  info.testSetFilename = env("KIVO_DEMO_TESTSET", "");
  frame->commands().GeneralInfoConfirmed(info);
  // The scripted run stands for a run whose ORB is already up: it goes straight to the tests.
  doc.OrbState().OnOrbInitDone(0);
  if (doc.GetRunState() != RunState::LOADED) {
    std::fprintf(stderr, "The demo test set did not load.\n");
    return 1;
  }
  frame->setFilterLevel(1);  // Debug: the picture shows the lines of every colour
  frame->execute(Command::Run);

  const std::string png = env("KIVO_DEMO_SCREENSHOT", "kivo.png");
  std::string running = env("KIVO_DEMO_RUNNING_SCREENSHOT", "");
  auto* poll = new QTimer(frame);
  int ticks = 0;
  // ticks and running are captured by reference so that changes last from one tick to the next.
  QObject::connect(poll, &QTimer::timeout, frame, [frame, &doc, png, poll, &ticks, &running] {
    ++ticks;
    const RunProgress::Snapshot progress = doc.Progress()->Take(RunProgress::Clock::now());
    // After the status bar's next update, which then shows the test the tree marks.
    if (!running.empty() && progress.test && progress.number >= 4) {
      QTimer::singleShot(600, frame, [frame, shot = running] {
        frame->grab().save(QString::fromStdString(shot));
        std::fprintf(stderr, "Saved %s\n", shot.c_str());
      });
      // Emptying the name makes this picture a single one; the delayed call holds its own copy in
      // shot.
      running.clear();
    }
    const RunState::Value state = doc.GetRunState();
    // Nobody is there to press Run, so a paused run is continued here.
    if (state == RunState::PAUSED) {
      frame->setFilterLevel(1);  // Debug: the picture shows the lines of every colour
      frame->execute(Command::Run);
      return;
    }
    // Gives up waiting after 600 ticks of 100 ms, about a minute, and takes the pictures anyway.
    if (state != RunState::LOADED && ticks < 600) return;
    poll->stop();
    frame->execute(Command::RequirementsTree);
    frame->treeView->requirementsTree->expandAll();
    frame->treeView->testTree->expandAll();
    QTimer::singleShot(300, frame, [frame, png] {
      frame->grab().save(QString::fromStdString(png));
      if (!frame->treeView->testTreeShown()) frame->treeView->ToggleTree();
      // Lets the switched tree be laid out and painted before the second grab.
      QApplication::processEvents();
      // Cuts a four-character ending such as ".png": "kivo.png" gives "kivo-tests.png".
      std::string tests =
          png.size() > 4 ? png.substr(0, png.size() - 4) + "-tests.png" : png + "-tests.png";
      frame->grab().save(QString::fromStdString(tests));
      std::fprintf(stderr, "Saved %s and %s\n", png.c_str(), tests.c_str());
      QApplication::exit(0);
    });
  });
  poll->start(100);
  int rc = app.exec();
  delete frame;
  return rc;
}
