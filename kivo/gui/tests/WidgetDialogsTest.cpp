/*
 * Drives the real Qt dialogs and the main frame without an operator. The first tests build dialogs
 * directly, fill their fields, call accept() or reject() or send key presses, and read result().
 * The frame tests go through the whole path: a command opens a dialog, ScriptedPrompter hands it
 * to the next queued script in place of showing it, and the document or the tree is then checked.
 * A script must therefore be queued before the command that needs it, and widgets need the
 * application object first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "CAboutDlg.h"
#include "CConfigureSheet.h"
#include "CDoubleTreeView.h"
#include "CFind.h"
#include "CGeneralInfoDlg.h"
#include "CMainFrame.h"
#include "COrbOptions.h"
#include "CPrompt.h"
#include "CPromptDataDialog.h"
#include "CSectionDataDialog.h"
#include "CSectionNode.h"
#include "CTestCtrlDoc.h"
#include "CTestDataDialog.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "CTestTreeCtrl.h"
#include "DocumentCommands.h"
#include "GuiTestSupport.h"
#include "ScriptedPrompter.h"

namespace {

TEST(WidgetDialogs, OkKeepsAnInvalidDialogOpenWithItsMessage) {
  guiApp();
  ScriptedPrompter prompter;
  CTestDataDialog test(prompter);
  test.libraryNameEdit->setText("lib");
  test.accept();
  // A new QDialog already reports Rejected, so this shows that accept() did not go through. The
  // message behind it is checked at the end, through the captions.
  EXPECT_EQ(test.result(), QDialog::Rejected);
  test.testNameEdit->setText("T");
  test.accept();
  EXPECT_EQ(test.result(), QDialog::Accepted);

  CPromptDataDialog prompt(prompter);
  EXPECT_EQ(prompt.variableEdit->text(), "VAR_");
  // Typed in lower case on purpose: accept() puts the name in capitals.
  prompt.variableEdit->setText("var_speed");
  prompt.statementEdit->setPlainText("Speed?");
  prompt.noDefaultBox->setChecked(true);
  EXPECT_FALSE(prompt.defaultEdit->isEnabled());
  prompt.accept();
  EXPECT_EQ(prompt.variableEdit->text(), "VAR_SPEED");
  EXPECT_EQ(prompt.result(), QDialog::Accepted);
  // Both dialogs share the prompter, so a single caption also proves that the prompt dialog raised
  // no message.
  EXPECT_EQ(prompter.captions(), (std::vector<std::string>{"Test Name Missing"}));
}

// Enter confirms every dialog, from a one-line field and from a several-line one, where Ctrl+Enter
// puts the line break in.
TEST(WidgetDialogs, EnterConfirmsEveryDialog) {
  guiApp();
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  // Uses show() and not exec(), so the call does not block. The result starts as Rejected and
  // turns Accepted only if the key confirmed the dialog.
  auto pressEnter = [](QDialog& dialog, QWidget* field) {
    dialog.show();
    QTest::keyClick(field, Qt::Key_Return);
    return dialog.result() == QDialog::Accepted;
  };
  // Each case builds its own dialog, and where needed its own prompter, inside run, so nothing
  // carries over from one dialog to the next.
  const Case cases[] = {
      {"Section Data",
       [&] {
         ScriptedPrompter p;
         CSectionDataDialog d(p);
         d.nameEdit->setText("S");
         d.descriptionEdit->setPlainText("one");
         // setPlainText leaves the cursor at the start; without this move the break would land
         // before "one".
         d.descriptionEdit->moveCursor(QTextCursor::End);
         d.show();
         QTest::keyClick(d.descriptionEdit, Qt::Key_Return, Qt::ControlModifier);
         EXPECT_EQ(d.descriptionEdit->toPlainText(), "one\n");
         EXPECT_TRUE(pressEnter(d, d.descriptionEdit));
         // Still a single line break: plain Enter confirmed the dialog and added nothing to the
         // text.
         EXPECT_EQ(d.descriptionEdit->toPlainText(), "one\n");
       }},
      {"Test Data",
       [&] {
         ScriptedPrompter p;
         CTestDataDialog d(p);
         d.testNameEdit->setText("T");
         d.libraryNameEdit->setText("lib");
         EXPECT_TRUE(pressEnter(d, d.testNameEdit));
       }},
      {"Prompt Data",
       [&] {
         ScriptedPrompter p;
         CPromptDataDialog d(p);
         d.variableEdit->setText("VAR_X");
         d.statementEdit->setPlainText("Speed?");
         EXPECT_TRUE(pressEnter(d, d.statementEdit));
         EXPECT_EQ(d.statementEdit->toPlainText(), "Speed?");
       }},
      {"Test Parameters",
       [&] {
         ScriptedPrompter p;
         RunTimePromptForm::Request r;
         r.variable = "VAR_X";
         r.statement = "x?";
         r.value = "7";
         r.answeredBefore = true;
         CPrompt d(p, RunTimePromptForm::fromRequest(r));
         d.useLastValue->click();
         EXPECT_TRUE(pressEnter(d, d.answerEdit));
         // "7" without a line break shows that Enter did not reach the answer as text.
         EXPECT_EQ(d.form().answer, "7");
         EXPECT_EQ(d.form().valueSource, 0);
       }},
      {"General Information",
       [&] {
         ScriptedPrompter p;
         CGeneralInfoDlg d(p, "/st", CGeneralInfoDlg::Hooks{});
         CDocGeneralInfo info;
         info.testSetFilename = "/st/XML/set.tfx";
         info.context = "Domain";
         info.useEndPoint = true;
         info.endpoint = "corbaloc:iiop:127.0.0.1:2809/NameService";
         d.setValues(info);
         EXPECT_TRUE(pressEnter(d, d.context));
         // Push buttons in a QDialog are auto-default unless told otherwise, and Enter can press
         // such a button in place of OK. A recorded file request would reveal that.
         EXPECT_TRUE(p.fileRequests.empty());  // Browse... was not pressed
       }},
      {"Find",
       [&] {
         CFind d(LogFind::Request{"Pass", false, false});
         EXPECT_TRUE(pressEnter(d, d.textEdit));
       }},
      {"Configure",
       [&] {
         ScriptedPrompter p;
         CConfigureSheet d(p);
         // No field matters here, so the key goes to the dialog itself.
         EXPECT_TRUE(pressEnter(d, &d));
       }},
      {"About",
       [&] {
         CAboutDlg d("versions");
         EXPECT_TRUE(pressEnter(d, &d));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

TEST(WidgetDialogs, RunTimePromptRadiosAndCancel) {
  guiApp();
  ScriptedPrompter prompter;
  RunTimePromptForm::Request r;
  r.runningNodeName = "Echo";
  r.variable = "VAR_X";
  r.statement = "x?";
  r.defaultValue = "";  // no default: the default radio cannot be chosen
  r.value = "7";
  r.answeredBefore = true;
  CPrompt dialog(prompter, RunTimePromptForm::fromRequest(r));
  EXPECT_FALSE(dialog.useDefaultValue->isEnabled());
  // Setting the text counts as typing, so the last-value radio must lose its mark; clicking it
  // again brings back "7".
  dialog.answerEdit->setPlainText("9");
  EXPECT_FALSE(dialog.useLastValue->isChecked());
  dialog.useLastValue->click();
  EXPECT_EQ(dialog.answerEdit->toPlainText(), "7");
  prompter.answers = {Prompter::Answer::No};
  // -1 is neither Accepted nor Rejected, so finding it unchanged proves that reject() did not
  // close the prompt. Rejected would prove nothing, being the value a new dialog starts with.
  dialog.setResult(-1);
  dialog.reject();
  EXPECT_EQ(dialog.result(), -1);  // No keeps the prompt open
  prompter.answers = {Prompter::Answer::Yes};
  dialog.reject();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Gives each test a fresh main frame on its own station, with the scripted prompter in place of
// real dialogs.
class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override { frame = std::make_unique<CMainFrame>(&prompter, station.store()); }
  // The frame goes before the session, because its tree items stand for the session's nodes.
  void TearDown() override {
    frame.reset();
    CTestSession::DestroyInstance();
  }
  // Members are destroyed in reverse order, so the station and the prompter, both handed to the
  // frame, outlive it. Keep frame last.
  TestStation station;
  ScriptedPrompter prompter;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(FrameFixture, GeneralInformationGivesTheOptionStringAndTheRestartDecision) {
  std::string shownOptions;
  std::string firstEndpoint;
  // Runs inside execute() below, when the frame hands its dialog to the prompter. The cast to a
  // reference throws if another dialog comes up.
  prompter.dialogs.push_back([&](QDialog& d) {
    auto& dialog = dynamic_cast<CGeneralInfoDlg&>(d);
    // Read from the dialog and used in the expected string, so the test does not depend on a fixed
    // local endpoint.
    firstEndpoint = dialog.values().localEndpoint;
    dialog.context->setText("Domain");
    dialog.testSetFilename->setText(QString::fromStdString(station.path("XML/Fixture.tfx")));
    dialog.useEndPoint->setChecked(true);
    dialog.endpoint->setText("corbaloc:iiop:127.0.0.1:2809/NameService");
    dialog.useAdditionalParam->setChecked(true);
    shownOptions = dialog.optionString().toStdString();
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
  });
  frame->execute(Command::GeneralInformation);
  // The trailing space is part of the expected string.
  EXPECT_EQ(shownOptions, "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://" + firstEndpoint +
                              " -ORBInitRef NameService=corbaloc:iiop:127.0.0.1:2809/NameService ");
  CTestCtrlDoc& doc = frame->document();
  EXPECT_EQ(doc.GetRunState(), RunState::LOADED);
  // The ORB has not been started yet, so the full options are handed out for the run.
  EXPECT_EQ(doc.OrbState().OptionsForRun(doc.GeneralInfo()), shownOptions);

  // Started once: an organization change keeps the ORB, an endpoint change restarts it.
  doc.OrbState().OnOrbInitDone(0);
  struct Step {
    const char* organization;
    const char* endpoint;
    bool restart;
  };
  // Each step builds on the one before. The first changes only the organization; the second keeps
  // it and moves the port from 2809 to 2810.
  const Step steps[] = {{"Ostrana", "corbaloc:iiop:127.0.0.1:2809/NameService", false},
                        {"Ostrana", "corbaloc:iiop:127.0.0.1:2810/NameService", true}};
  for (const Step& step : steps) {
    prompter.dialogs.push_back([&](QDialog& d) {
      auto& dialog = dynamic_cast<CGeneralInfoDlg&>(d);
      dialog.organization->setEditText(step.organization);
      dialog.endpoint->setText(step.endpoint);
      dialog.accept();
      return dialog.result() == QDialog::Accepted;
    });
    frame->execute(Command::GeneralInformation);
    // An empty option string means the running ORB is kept, hence the negation: restart false
    // expects empty, restart true expects options.
    EXPECT_EQ(doc.OrbState().OptionsForRun(doc.GeneralInfo()).empty(), !step.restart)
        << step.endpoint;
    // Holds for both steps: a change that needs no restart still counts as a change.
    EXPECT_TRUE(frame->commands().GeneralInfoChanged());
  }
}

TEST_F(FrameFixture, TreeClicksAndDropsFollowTheRules) {
  CDocGeneralInfo info = frame->document().GeneralInfo();
  info.testSetFilename = station.path("XML/Fixture.tfx");
  info.context = "Domain";
  // Confirms the values directly, without the dialog, which loads the fixture's test set and fills
  // the tree.
  frame->commands().GeneralInfoConfirmed(info);
  CTestTreeCtrl* tree = frame->treeView->testTree;
  CSectionNode* root = CTestSession::GetInstance()->GetRoot();
  auto* basics = static_cast<CSectionNode*>(root->FindNode("Basics"));
  // A null from FindNode stays null through the static_cast, so this check still catches a missing
  // section.
  ASSERT_NE(basics, nullptr);
  QTreeWidgetItem* basicsItem = tree->itemFor(basics);
  CConfigNode* pass = basics->GetFirstChild();

  tree->HandleCheck(basicsItem);  // all selected -> none
  EXPECT_EQ(pass->GetCheckState(), CConfigNode::UNSELECTED);
  EXPECT_EQ(basics->GetCheckState(), CConfigNode::UNSELECTED);
  tree->HandleCheck(tree->itemFor(pass->GetNext()));  // Fail Test depends on Pass Test
  EXPECT_EQ(pass->GetCheckState(), CConfigNode::SELECTED);
  EXPECT_FALSE(frame->document().TestSetChanged());  // selection changes mark it only on request

  // A section onto its own child stays; a test onto a section goes first in it.
  EXPECT_FALSE(tree->dropOn(tree->itemFor(root), basicsItem));
  auto* prompts = static_cast<CSectionNode*>(root->FindNode("Prompts"));
  EXPECT_TRUE(tree->dropOn(tree->itemFor(pass->GetNext()), tree->itemFor(prompts)));
  // The move is checked twice, in the session's nodes and in the widget's items, since the two
  // must keep the same order.
  EXPECT_EQ(prompts->GetFirstChild()->GetName(), "Fail Test");
  EXPECT_EQ(tree->itemFor(prompts)->child(0)->text(0), "Fail Test");
  // Unlike the clicks above, a move marks the test set as changed.
  EXPECT_TRUE(frame->document().TestSetChanged());
}

}  // namespace
