// The browser's dialogs, offscreen: what each refuses and what it hands back.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QtTest/QTest>

#include "BrowserRadio.h"
#include "CAddNameServerDlg.h"
#include "CBindDialog.h"
#include "CBindNewContext.h"
#include "CSelectNSDialog.h"
#include "CCreateDlg.h"
#include "CFileViewer.h"
#include "CGeneralDialog.h"
#include "CRunTest.h"
#include "CSelectObject.h"
#include "ChoiceDialog.h"
#include "DialogOperator.h"
#include "TextFieldDialog.h"
#include "GuiTest.h"
#include "LoopbackOrb.h"
#include "ScriptedOperator.h"
#include "TempDirectory.h"
#include "ViewIORDialog.h"

namespace {

// Gives each test a fresh ScriptedOperator, which records the boxes and views the dialogs ask for,
// while the QApplication and the ORB are shared by the suite.
class DialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A QApplication has to exist before the first widget is constructed.
    guiApp();
    orb_ = LoopbackOrb::instance().orb();
  }
  static inline CORBA::ORB_ptr orb_;
  ScriptedOperator op_;
};

// One dialog goes through four refusals and then an acceptance, which also shows that a refusal
// leaves it usable.
TEST_F(DialogsTest, AddNameServerRefusesAnEntryWithoutNameOrReference) {
  CAddNameServerDlg dialog(op_);
  dialog.show();
  EXPECT_EQ(dialog.nameField()->text(), "");
  EXPECT_EQ(dialog.referenceField()->text(), "corbaloc:iiop:1.1@hostname:port/NameService");
  struct Row {
    const char* name;
    const char* reference;
    const char* caption;
  };
  // Each row breaks one rule: no name, no reference, a reference of blanks, and a name containing
  // "=". The caption tells which rule was applied.
  for (const Row& row :
       {Row{"", "corbaloc::h:1/NameService", "Name Missing"}, Row{"Lab", "", "Connection Missing"},
        Row{"Lab", "   ", "Connection Missing"},
        Row{"a=b", "corbaloc::h:1/NameService", "Name Invalid"}}) {
    dialog.nameField()->setText(row.name);
    dialog.referenceField()->setText(row.reference);
    dialog.accept();
    EXPECT_EQ(op_.lastCaption(), row.caption) << row.name << "|" << row.reference;
    // accept() has to return without closing, so that the operator can correct the entry.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
  }
  dialog.nameField()->setText("Lab");
  // The blanks around the reference are expected to be gone from the stored value checked below.
  dialog.referenceField()->setText(" corbaloc::lab:2809/NameService ");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.name, "Lab");
  EXPECT_EQ(dialog.reference, "corbaloc::lab:2809/NameService");
}

// Follows one dialog from a bad reference to a good one. The first flag of the constructor selects
// the mode, seen here in the two window titles.
TEST_F(DialogsTest, BindDialogStaysOpenOnAReferenceTheOrbRefuses) {
  CBindDialog objectMode(false, orb_, op_);
  EXPECT_EQ(objectMode.windowTitle(), "Bind Object");
  CBindDialog dialog(true, orb_, op_);
  EXPECT_EQ(dialog.windowTitle(), "Bind Context");
  dialog.show();
  dialog.referenceField()->setText("not a reference");
  dialog.accept();
  EXPECT_EQ(op_.lastCaption(), "Invalid IOR");
  // The box text is the repository id of the exception that the ORB raised.
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/BAD_PARAM:1.0");
  EXPECT_TRUE(dialog.isVisible());

  // The same bad text must not reach the viewer: this path reports under another caption, and
  // viewed stays empty.
  dialog.OnViewIOR();
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  EXPECT_TRUE(op_.viewed.empty());

  dialog.referenceField()->setText("corbaloc::127.0.0.1:2809/NameService");
  dialog.idField()->setText("radio");
  dialog.kindField()->setText("ctx");
  dialog.OnViewIOR();
  // Exactly one view, from the good reference; the earlier attempt added none.
  EXPECT_EQ(op_.viewed.size(), 1u);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(CORBA::is_nil(dialog.object()));
  const CosNaming::Name name = dialog.entry().Name();
  // Id and kind together form a single name component, not two.
  ASSERT_EQ(name.length(), 1u);
  EXPECT_STREQ(name[0].id.in(), "radio");
  EXPECT_STREQ(name[0].kind.in(), "ctx");

  CBindNewContext newContext;
  newContext.idField()->setText("fresh");
  EXPECT_STREQ(newContext.name()[0].id.in(), "fresh");
  // A kind left blank becomes an empty string in the name.
  EXPECT_STREQ(newContext.name()[0].kind.in(), "");
}

// Opens on a reference with two addresses, then applies first a bad text and after it a good one.
TEST_F(DialogsTest, ViewIorShowsProfilesAndAppliesATypedReference) {
  CORBA::Object_var object =
      orb_->string_to_object("corbaloc:iiop:1.2@127.0.0.1:2809,iiop:1.2@127.0.0.2:2810/Key");
  ViewIORDialog dialog(orb_, object.in(), op_);
  EXPECT_EQ(dialog.windowTitle(), "View IOR");
  // The address goes in as a corbaloc, but the field shows it in stringified IOR form.
  EXPECT_TRUE(dialog.referenceField()->text().startsWith("IOR:"));
  // A corbaloc carries no type, so the repository id is empty.
  EXPECT_EQ(dialog.repositoryIdField()->text(), "");
  EXPECT_TRUE(dialog.repositoryIdField()->isReadOnly());
  QStringList shown;
  for (int i = 0; i < dialog.profileTree()->topLevelItemCount(); ++i) {
    QTreeWidgetItem* profile = dialog.profileTree()->topLevelItem(i);
    // Repeats the profile text before each of its endpoints, so the joined string shows which
    // profile an endpoint belongs to.
    for (int j = 0; j < profile->childCount(); ++j)
      shown << profile->text(0) + " " + profile->child(j)->text(0);
  }
  EXPECT_EQ(shown.join(", ").toStdString(), "IIOP 1.2 127.0.0.1:2809, IIOP 1.2 127.0.0.2:2810");

  dialog.referenceField()->setText("IOR:nonsense");
  dialog.OnApply();
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  // The old listing survives the refusal: one profile with two endpoints, as the two addresses
  // share a single IIOP 1.2 profile.
  EXPECT_EQ(dialog.profileTree()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.profileTree()->topLevelItem(0)->childCount(), 2);

  dialog.referenceField()->setText("corbaloc::host.example:4000/Other");
  dialog.OnApply();
  // Still one profile, because the new listing replaces the old one instead of being added to it.
  ASSERT_EQ(dialog.profileTree()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.profileTree()->topLevelItem(0)->child(0)->text(0), "host.example:4000");
}

// Takes the list through its changes: Bench alone, then Alpha and Bench, then Alpha and Zulu, and
// at last Zulu by itself.
TEST_F(DialogsTest, ServerListEditorNeedsASelectionToEditOrRemove) {
  TempDirectory directory("vistrel-gui");
  const std::string path = directory.file("Vistrel.ini");
  {
    // The inner scope ends this ServerList before the editor opens the same path.
    ServerList list(path);
    list.Open();
    list.Set("Bench", "corbaloc::bench:2809/NameService");
  }
  CSelectNSDialog editor(path, op_);
  editor.show();
  ASSERT_EQ(editor.list()->count(), 1);
  // Nothing is selected yet, so this must report the problem without opening a dialog that no one
  // would answer.
  editor.OnEdit();
  EXPECT_EQ(op_.lastText(), "Invalid Selection");
  editor.OnRemove();
  EXPECT_EQ(editor.list()->count(), 1);

  // Has to be set up before OnAdd(), which blocks in the dialog's exec() until this answer closes
  // it.
  whenShown<CAddNameServerDlg>([](CAddNameServerDlg& add) {
    add.nameField()->setText("Alpha");
    add.referenceField()->setText("corbaloc::alpha:2809/NameService");
    add.accept();
  });
  editor.OnAdd();
  ASSERT_EQ(editor.list()->count(), 2);
  // Alpha was added last but stands first, ahead of Bench.
  EXPECT_EQ(editor.list()->item(0)->text(), "Alpha");

  // Row 1 is Bench now that Alpha has taken row 0.
  editor.list()->setCurrentRow(1);
  whenShown<CAddNameServerDlg>([](CAddNameServerDlg& edit) {
    EXPECT_EQ(edit.nameField()->text(), "Bench");
    EXPECT_EQ(edit.referenceField()->text(), "corbaloc::bench:2809/NameService");
    // Changes the name alone; the reference must carry over to the new entry.
    edit.nameField()->setText("Zulu");
    edit.accept();
  });
  editor.OnEdit();
  // Row 0 is Alpha, so removing it leaves the renamed entry.
  editor.list()->setCurrentRow(0);
  editor.OnRemove();
  ASSERT_EQ(editor.list()->count(), 1);
  EXPECT_EQ(editor.list()->item(0)->text(), "Zulu");

  // Reads the path again with a new ServerList, which proves that the edits were stored and not
  // just shown. A lingering "Bench" would mean the rename had added an entry instead of replacing
  // one.
  ServerList stored(path);
  stored.Open();
  EXPECT_EQ(stored.Entries(),
            (std::vector<ServerList::Entry>{{"Zulu", "corbaloc::bench:2809/NameService"}}));
}

// A null root is allowed and gives a tree without items.
TEST_F(DialogsTest, SelectObjectOnNoNodeShowsAnEmptyTreeThatOnlyCancelCloses) {
  CSelectObject dialog(nullptr, orb_);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Select Object");
  EXPECT_EQ(dialog.tree()->topLevelItemCount(), 0);
  // With nothing chosen the caller gets null, the case in which DialogOperator::SelectObject()
  // returns false.
  EXPECT_EQ(dialog.TakeChosenNode(), nullptr);
}

// Runs the dialogs through DialogOperator, so both the starting state of the widgets and the
// copying into the out parameters are covered.
TEST_F(DialogsTest, InputDialogsStartEmptyAndHandBackWhatWasChosen) {
  DialogOperator dialogs(nullptr);
  dialogs.SetOrb(orb_);

  // No radio button chosen: -1.
  whenShown<CAdminState>([](CAdminState& d) {
    EXPECT_EQ(d.windowTitle(), "Admin State");
    EXPECT_EQ(d.choice(), -1);
    d.accept();
  });
  // Starts at a value the dialog can't return, so the -1 below must have been written by the call.
  int choice = 5;
  EXPECT_TRUE(dialogs.AdminState(choice));
  EXPECT_EQ(choice, -1);
  whenShown<CAdminState>([](CAdminState& d) {
    // Button 0 is "Locked", the first in the list.
    d.group()->button(0)->click();
    d.accept();
  });
  EXPECT_TRUE(dialogs.AdminState(choice));
  EXPECT_EQ(choice, 0);

  whenShown<CConfigDlg>([](CConfigDlg& d) {
    EXPECT_EQ(d.windowTitle(), "property");
    EXPECT_EQ(d.group()->buttons().size(), 14);
    // Counting from 0 in the constructor's list, "Boolean" is the eighth entry; the same 7 comes
    // back as input.type.
    EXPECT_EQ(d.group()->button(7)->text(), "Boolean");
    // The blanks must survive: this dialog hands the id back untrimmed.
    d.id()->setText(" id ");
    d.value()->setText("false");
    d.group()->button(7)->click();
    d.accept();
  });
  PropertyInput input;
  EXPECT_TRUE(dialogs.ConfigProperty(input));
  EXPECT_EQ(input.id, " id ");
  EXPECT_EQ(input.value, "false");
  EXPECT_EQ(input.type, 7);
  // A cancelled dialog has to give false even though input still holds the earlier answer.
  whenShown<CConfigDlg>([](CConfigDlg& d) { d.reject(); });
  EXPECT_FALSE(dialogs.ConfigProperty(input));

  whenShown<CCreateDlg>([](CCreateDlg& d) {
    EXPECT_FALSE(d.propertyCount()->isEnabled());
    EXPECT_FALSE(d.assignmentCount()->isEnabled());
    EXPECT_EQ(d.propertyCount()->value(), 0);
    d.field()->setText("Waveform");
    d.accept();
  });
  std::string name;
  EXPECT_TRUE(dialogs.CreateApplication(name));
  EXPECT_EQ(name, "Waveform");

  whenShown<CGeneralDialog>([](CGeneralDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Load Type");
    EXPECT_EQ(d.question()->text(), "What type?");
    EXPECT_EQ(d.answer()->text(), "previous");
    d.answer()->setText("Shared");
    d.accept();
  });
  // Used as the field's starting text, which the answer above checks before replacing it.
  std::string answer = "previous";
  EXPECT_TRUE(dialogs.GeneralDialog("Load Type", "What type?", answer));
  EXPECT_EQ(answer, "Shared");

  whenShown<CRunTest>([](CRunTest& d) {
    d.testId()->setValue(12);
    // The count field has to accept negative numbers; a spin box with its default minimum of 0
    // would turn this into 0.
    d.parameterCount()->setValue(-1);
    d.accept();
  });
  long testId = 0, count = 0;
  EXPECT_TRUE(dialogs.RunTest(testId, count));
  EXPECT_EQ(testId, 12);
  EXPECT_EQ(count, -1);

  CFileViewer viewer("<Binary file>\r\n41 00 42 ");
  EXPECT_TRUE(viewer.text()->isReadOnly());
  // The CR LF pair turns into one line break, while the trailing blank is kept.
  EXPECT_EQ(viewer.text()->toPlainText(), "<Binary file>\n41 00 42 ");
}

}  // namespace
