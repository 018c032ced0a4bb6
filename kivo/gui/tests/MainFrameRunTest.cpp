/*
 * Drives a whole main window through test runs without an operator: a scripted prompter answers
 * the boxes, and processUntil lets the worker's messages reach the window. Each test has its own
 * station directory and frame, and those that need a test set load the fixture through the command
 * layer. They then execute commands and check the log, the trees, the status bar and the saved
 * reports. Waiting goes by run state, not by time: a run comes to rest in PAUSED at the pause
 * node, or in LOADED when it has finished or was aborted.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "CDoubleTreeView.h"
#include "CLogWindow.h"
#include "CMainFrame.h"
#include "CPrompt.h"
#include "CReqTreeCtrl.h"
#include "CReqTreeItem.h"
#include "CSectionNode.h"
#include "CStatusBarGray.h"
#include "CTestTreeCtrl.h"
#include "StatusPanes.h"
#include "CTestCtrlDoc.h"
#include "CTestFeaturesView.h"
#include "CTestSession.h"
#include "DocumentCommands.h"
#include "GuiTestSupport.h"
#include "ReadWholeFile.h"
#include "ScriptedPrompter.h"
#include "TestTreeEditor.h"
#include "ViewMessageHandler.h"

namespace {

// Looks only at the direct children of the first top-level item and compares the whole text; an
// empty tree or an unknown name gives null.
const CReqTreeItem* requirement(CReqTreeCtrl* tree, const QString& name) {
  QTreeWidgetItem* root = tree->topLevelItem(0);
  for (int i = 0; root && i < root->childCount(); ++i)
    if (root->child(i)->text(0) == name) return CReqTreeCtrl::itemOf(root->child(i));
  return nullptr;
}

// The colour of the first character of the first line holding the text.
QColor colourOfLine(CLogWindow* window, const QString& text) {
  for (QTextBlock b = window->document()->begin(); b.isValid(); b = b.next())
    if (b.text().contains(text)) {
      QTextCursor c(b);
      // A Qt cursor reports the format of the character before it, so it has to step over the
      // first character to read that character's colour.
      c.movePosition(QTextCursor::NextCharacter);
      return c.charFormat().foreground().color();
    }
  // A default QColor is invalid and equals no real colour, so a line that is not there fails the
  // caller's comparison.
  return QColor();
}

// Brings the run state to the value through the transition that leads there.
void enter(RunState& state, RunState::Value value) {
  switch (value) {
    case RunState::NO_TEST_SET:
      state.TestSetCleared();
      break;
    case RunState::LOADED:
      state.TestSetLoaded();
      break;
    case RunState::RUNNING:
      state.RunPosted();
      break;
    case RunState::PAUSED:
      state.WorkerPaused();
      break;
    case RunState::BUSY:
      state.StopPosted();
      break;
  }
}

class MainFrameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A prompt is accepted as it stands, which gives it its default value; false reports that the
    // dialog was not handled here.
    prompter.otherDialogs = [](QDialog& dialog) {
      if (auto* prompt = qobject_cast<CPrompt*>(&dialog)) {
        prompt->accept();
        return true;
      }
      return false;
    };
    frame = std::make_unique<CMainFrame>(&prompter, station.store());
  }
  // The session is a single instance for the whole process, so it is destroyed to keep one test's
  // tree out of the next. The frame, which works on that session, goes first.
  void TearDown() override {
    frame.reset();
    CTestSession::DestroyInstance();
  }

  // Starts from the document's present general information and fills in what a load needs, the
  // context and the path. The assertion leaves only this helper when it fails, so the calling test
  // still runs on.
  void load() {
    CDocGeneralInfo info = frame->document().GeneralInfo();
    info.context = "Domain";
    info.testSetFilename = station.path("XML/Fixture.tfx");
    frame->commands().GeneralInfoConfirmed(info);
    ASSERT_EQ(frame->document().GetRunState(), RunState::LOADED);
    // The ORB counts as started, so a run goes straight to the tests.
    frame->document().OrbState().OnOrbInitDone(0);
  }

  // The order of these members matters. The station sets the environment and creates the
  // QApplication before the frame is built, and the prompter outlives the frame that was given its
  // address.
  TestStation station;
  ScriptedPrompter prompter;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameRun, FixtureRunFillsLogAndRequirementsAndSavesBothReports) {
  load();
  CTestCtrlDoc& doc = frame->document();
  // A test that asks the operator through a box while the worker waits.
  CSectionNode* root = CTestSession::GetInstance()->GetRoot();
  TestDataForm dialogTest;
  dialogTest.testName = "Dialog Test";
  dialogTest.libraryName = "kivofixture";
  TestTreeEditor::addTest(root->GetLastChild(), dialogTest);
  // The node was added straight to the session's tree, so the control has to be rebuilt to show
  // it.
  frame->treeView->testTree->Rebuild();

  frame->setFilterLevel(1);  // Debug
  frame->execute(Command::Run);
  int pauses = 0;
  // The pause node stops the run once per pass of its section; each stop is continued.
  for (; pauses < 5; ++pauses) {
    // Both states end the wait, so Run must have left LOADED or PAUSED by the first check, or the
    // loop would act on the old state. The limit of five stops a run that keeps pausing.
    ASSERT_TRUE(processUntil([&] {
      int s = doc.GetRunState();
      return s == RunState::PAUSED || s == RunState::LOADED;
    }));
    if (doc.GetRunState() == RunState::LOADED) break;
    frame->execute(Command::Run);
  }
  // The loop breaks before counting the final LOADED, which leaves one count for each of the
  // section's two passes.
  EXPECT_EQ(pauses, 2);

  QString log = frame->logView->logWindow->toPlainText();
  for (const char* expected :
       {"Run Button has been selected", "START: Pass Test", "STATUS:  Failed",
        "Continue Button has been selected", "Prompt value set:  VAR_CHANNELS = 5",
        "Test looping:      Echo Test 3 of 3", "TEST RESULTS SUMMARY", "FAILED  Fail Test",
        "REQUIREMENTS SUMMARY"})
    EXPECT_TRUE(log.contains(expected)) << expected;
  // Verdict, two spaces and name pick out the summary line; the name alone would match the earlier
  // START line.
  EXPECT_EQ(colourOfLine(frame->logView->logWindow, "FAILED  Fail Test"), QColor(255, 0, 0));
  EXPECT_EQ(colourOfLine(frame->logView->logWindow, "PASSED  Pass Test"), QColor(0, 136, 0));

  auto captions = prompter.captions();
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Fixture Dialog"), captions.end());
  EXPECT_EQ(captions.back(), "Tests Completed");

  CReqTreeCtrl* reqTree = frame->treeView->requirementsTree;
  ASSERT_NE(requirement(reqTree, "FX0001"), nullptr);
  EXPECT_EQ(requirement(reqTree, "FX0001")->image, 3);  // passed
  EXPECT_EQ(requirement(reqTree, "FX0002")->image, 4);  // failed
  EXPECT_EQ(requirement(reqTree, "FX0003")->image, 1);  // its test was not selected

  // The log takes the first name and the requirements the second, so the two save commands must
  // run in this order.
  prompter.files = {station.path("log.rtf"), station.path("req.rtf")};
  frame->execute(Command::SaveLogResults);
  frame->execute(Command::SaveRequirementsResults);
  std::string logRtf = ReadWholeFile(station.path("log.rtf"));
  std::string reqRtf = ReadWholeFile(station.path("req.rtf"));
  EXPECT_EQ(logRtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(logRtf.find("START: Pass Test"), std::string::npos);
  EXPECT_EQ(reqRtf.rfind("{\\rtf1", 0), 0u);
  // In RTF, \cf2 switches to entry 2 of the file's colour table, so this checks the verdict's
  // colour along with its text.
  EXPECT_NE(reqRtf.find("FX0002: \\cf2Failures\\par"), std::string::npos);
  EXPECT_EQ(prompter.fileRequests[0].defaultExtension, "rtf");
}

// However late the window gets round to a test's start and end, their lines show the instants the
// worker took, not the time the window handled them.
TEST_F(MainFrameRun, StartAndStatusLinesShowTheWorkersInstants) {
  load();
  const WallTime started = std::chrono::system_clock::from_time_t(1000000000);  // in 2001
  const WallTime ended = started + std::chrono::seconds(75);
  // The messages go straight to the handler, with no run behind them, so the test alone decides
  // which instants they carry.
  frame->viewHandler().Handle(ViewMessage::TestStart("Pass Test", "()", started));
  frame->viewHandler().Handle(ViewMessage::TestResult(0, "", ended));
  const CLogger& logger = frame->document().Logger();
  // If the old instant and the present one gave the same stamp, the checks below could not tell
  // them apart.
  ASSERT_NE(logger.TimeStamp(started), logger.TimeStamp());
  EXPECT_NE(logger.WindowText().find(logger.TimeStamp(started) + "START: Pass Test ()\n"),
            std::string::npos);
  EXPECT_NE(logger.WindowText().find(logger.TimeStamp(ended) + "STATUS:  Passed\n"),
            std::string::npos);
  EXPECT_TRUE(frame->logView->logWindow->toPlainText().contains(
      QString::fromStdString(logger.TimeStamp(ended) + "STATUS:  Passed")));
}

// Prompts answered from the Run menu before a run are not asked in it, though the settings ask
// every prompt for every test; the answers are logged as run-time answers are.
TEST_F(MainFrameRun, PromptsAskedBeforeARunAreNotAskedInIt) {
  load();
  CTestCtrlDoc& doc = frame->document();
  std::vector<std::string> asked;
  // Replaces the handler from SetUp. It types 7 where the default is 5, so the log shows which
  // value the tests received, and it records whether each prompt came before the run or in it.
  prompter.otherDialogs = [&](QDialog& dialog) {
    auto* prompt = qobject_cast<CPrompt*>(&dialog);
    if (!prompt) return false;
    asked.push_back((prompt->form().beforeRun ? "before " : "in the run ") +
                    prompt->form().promptName);
    prompt->answerEdit->setPlainText("7");
    prompt->accept();
    return true;
  };
  frame->setFilterLevel(1);  // Debug
  ASSERT_TRUE(frame->action(Command::AskPrompts)->isEnabled());
  frame->execute(Command::AskPrompts);
  EXPECT_EQ(asked, (std::vector<std::string>{"before VAR_CHANNELS"}));

  frame->execute(Command::Run);
  for (int pauses = 0; pauses < 5; ++pauses) {
    ASSERT_TRUE(processUntil([&] {
      int s = doc.GetRunState();
      return s == RunState::PAUSED || s == RunState::LOADED;
    }));
    if (doc.GetRunState() == RunState::LOADED) break;
    // Prompts can be answered ahead only in LOADED, so the command stays off while the run is
    // paused.
    EXPECT_FALSE(frame->action(Command::AskPrompts)->isEnabled());
    frame->execute(Command::Run);
  }
  // The list has not grown, so neither pass of the looping section asked again.
  EXPECT_EQ(asked, (std::vector<std::string>{"before VAR_CHANNELS"}));
  const QString log = frame->logView->logWindow->toPlainText();
  EXPECT_TRUE(log.contains("Prompt value set:  VAR_CHANNELS = 7"));
  EXPECT_TRUE(log.contains("params=(7, "));
  EXPECT_FALSE(log.contains("params=(5, "));
}

TEST_F(MainFrameRun, FilterLevelShowsTheStoredLogAgain) {
  load();
  // The Error level hides the INF lines but does not discard them, which is why the change to Info
  // further down can bring them back.
  frame->setFilterLevel(3);  // Error
  frame->execute(Command::Run);
  ASSERT_TRUE(processUntil([&] { return frame->document().GetRunState() == RunState::PAUSED; }));
  EXPECT_FALSE(frame->logView->logWindow->toPlainText().contains("INF:"));
  frame->setFilterLevel(2);  // Info
  QString shown = frame->logView->logWindow->toPlainText();
  EXPECT_TRUE(shown.startsWith("Filter Level set to Info"));
  EXPECT_TRUE(shown.contains("INF:"));
  EXPECT_FALSE(shown.contains("DBG:"));
  // log.txt is what the window shows: the log once, however often the filter changed.
  frame->setFilterLevel(3);
  frame->setFilterLevel(1);
  const CLogger& logger = frame->document().Logger();
  const std::string written = ReadWholeFile(logger.LogFilePath());
  EXPECT_EQ(written, logger.WindowText());
  // The same position from the front and from the back means that the text does not occur twice.
  EXPECT_EQ(written.find("Filter Level set to"), written.rfind("Filter Level set to"));
  frame->execute(Command::Abort);  // the question is answered Yes
  ASSERT_TRUE(processUntil([&] { return frame->document().GetRunState() == RunState::LOADED; }));
  EXPECT_TRUE(frame->logView->logWindow->toPlainText().contains("Current Test Set run aborted"));
}

TEST_F(MainFrameRun, ActionsAndPanesFollowTheRunState) {
  load();
  CTestCtrlDoc& doc = frame->document();
  // Indexed by run state, so the texts follow the numbering 0 to 4 of RunState.
  const char* runText[] = {"Run\tF5", "Run\tF5", "Continue\tF5", "Continue\tF5", "Continue\tF5"};
  for (RunState::Value state : {RunState::NO_TEST_SET, RunState::LOADED, RunState::RUNNING,
                                RunState::PAUSED, RunState::BUSY}) {
    enter(doc.State(), state);
    frame->updateCommandUi();
    for (Command c : {Command::Run, Command::Pause, Command::Abort, Command::LoadTestSet,
                      Command::SaveLogResults})
      EXPECT_EQ(frame->action(c)->isEnabled(), MenuEnabling::commandEnabled(c, state, true))
          << state;
    EXPECT_EQ(frame->statusPanes->paneText(StatusPanes::RunState).toStdString(),
              StatusPanes::runStateText(state));
    // updateCommandUi applied the table for keys and tool bar; this applies the one for the menu.
    // They differ for Exit, which the menu greys in state 3, PAUSED.
    frame->applyMenuTable(true);
    EXPECT_EQ(frame->action(Command::Run)->text().toStdString(), runText[state]);
    EXPECT_EQ(frame->action(Command::Exit)->isEnabled(), state != 3);
  }
  enter(doc.State(), RunState::LOADED);
  EXPECT_TRUE(frame->statusPanes->paneGrey(StatusPanes::PauseOnFailure));
  // Starting from the stored settings leaves pauseOnFailure as the only value that changes, so the
  // pane's switch from grey can come only from it.
  ConfigureValues values = frame->commands().ConfigureFromSettings();
  values.pauseOnFailure = true;
  frame->commands().ApplyConfigure(values);
  EXPECT_FALSE(frame->statusPanes->paneGrey(StatusPanes::PauseOnFailure));
}

// Every command of the tool bar and the log-filter box the help describes are on screen at the
// least window size, none of them hidden behind the tool bar's extension button.
TEST_F(MainFrameRun, ToolBarAndFilterBoxFitAtTheLeastWindowSize) {
  frame->resize(frame->minimumSize());
  frame->show();
  QToolBar* bar = frame->findChild<QToolBar*>("CKivoToolBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(processUntil([&] { return frame->filterCombo->isVisible(); }, 200));
  // This is the name Qt itself gives the extension button. A bar without such a button passes too,
  // as nothing can be hidden behind it.
  auto* extension = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
  EXPECT_TRUE(extension == nullptr || !extension->isVisible());
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    QWidget* button = bar->widgetForAction(a);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << a->iconText().toStdString();
    // Only tool buttons need an icon. The cast gives null for other widgets, such as a combo box,
    // and lets them through.
    EXPECT_FALSE(a->icon().isNull() && qobject_cast<QToolButton*>(button))
        << a->iconText().toStdString();
  }
  EXPECT_EQ(frame->action(Command::Run)->toolTip(), "Run (F5)");
}

// Compares only the beginning, because a section's text can carry its loop count, as in "Prompts
// (2)".
QTreeWidgetItem* sectionItem(CTestTreeCtrl* tree, const QString& name) {
  QTreeWidgetItem* root = tree->topLevelItem(0);
  for (int i = 0; root && i < root->childCount(); ++i)
    if (root->child(i)->text(0).startsWith(name)) return root->child(i);
  return nullptr;
}

// Switching trees and changing the log filter redraw the test tree as the operator left it.
TEST_F(MainFrameRun, TheTestTreeKeepsItsExpandedItems) {
  load();
  CTestTreeCtrl* tree = frame->treeView->testTree;
  ASSERT_NE(sectionItem(tree, "Basics"), nullptr);
  sectionItem(tree, "Basics")->setExpanded(true);
  tree->setCurrentItem(sectionItem(tree, "Basics")->child(1));
  frame->execute(Command::RequirementsTree);
  frame->execute(Command::TestTree);
  frame->setFilterLevel(2);
  // The items are looked up again after the redraws instead of being kept in pointers, since a
  // redraw may replace them.
  EXPECT_TRUE(sectionItem(tree, "Basics")->isExpanded());
  EXPECT_FALSE(sectionItem(tree, "Prompts")->isExpanded());
  EXPECT_EQ(tree->currentItem(), sectionItem(tree, "Basics")->child(1));
  // Another tree starts collapsed below its root.
  frame->document().NewTestSet();
  // The same file is loaded again, so the section names match, and the expanded state must still
  // not be carried over.
  load();
  EXPECT_FALSE(sectionItem(tree, "Basics")->isExpanded());
}

// An aborted run leaves no pass counter on a looping section.
TEST_F(MainFrameRun, AbortedRunLeavesNoSectionCounter) {
  load();
  CTestCtrlDoc& doc = frame->document();
  frame->execute(Command::Run);
  ASSERT_TRUE(processUntil([&] { return doc.GetRunState() == RunState::PAUSED; }));
  CTestTreeCtrl* tree = frame->treeView->testTree;
  // The ending "/2)" leaves the current pass open and checks only that a counter with the total of
  // two is shown.
  EXPECT_TRUE(sectionItem(tree, "Prompts")->text(0).endsWith("/2)"));
  frame->execute(Command::Abort);  // the question is answered Yes
  ASSERT_TRUE(processUntil([&] { return doc.GetRunState() == RunState::LOADED; }));
  EXPECT_EQ(sectionItem(tree, "Prompts")->text(0), "Prompts (2)");
}

TEST_F(MainFrameRun, CloseAsksWhileRunningThenForTheTestSet) {
  load();
  CTestCtrlDoc& doc = frame->document();
  doc.SetTestSetChanged();
  enter(doc.State(), RunState::RUNNING);
  // Yes gets past the warning about the run, and Cancel on the save question then refuses the
  // close.
  prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Cancel};
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(prompter.captions(),
            (std::vector<std::string>{"Still Processing Tests", "Save Test Set XML file"}));
  enter(doc.State(), RunState::PAUSED);  // no warning while paused
  // Without this the captions of the first attempt would still be in the list compared below.
  prompter.asked.clear();
  prompter.answers = {Prompter::Answer::Cancel};
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(prompter.captions(), (std::vector<std::string>{"Save Test Set XML file"}));
  // Leaves the paused state again, so that TearDown does not destroy the frame with a run marked
  // as under way.
  enter(doc.State(), RunState::LOADED);
}

}  // namespace
