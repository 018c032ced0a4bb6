// Vistrel's main window over the simulated radio, offscreen: the ORB's own naming service as
// "Default", choosing a service from the list, refusals that leave the tree as it was, a radio
// that does not answer, copying an item's text and the window's minimum size.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QtTest/QTest>

#include "BrowserRadio.h"
#include "CQuorlaneDlg.h"
#include "GuiTest.h"
#include "ServerList.h"
#include "SilentServer.h"
#include "TempDirectory.h"

namespace {

// Adds a settings directory of its own to the simulated radio, so that each test starts from the
// server list it writes itself.
class MainDialogTest : public BrowserRadioTest {
 protected:
  void SetUp() override {
    // Comes before the base set-up, so the QApplication is there before anything that might need
    // it.
    guiApp();
    BrowserRadioTest::SetUp();
  }
  // Stores the given servers first and then opens the window on that path, so the window meets
  // them as it would a list saved earlier. The caller owns the window.
  std::unique_ptr<CQuorlaneDlg> open(const std::vector<ServerList::Entry>& servers) {
    {
      // Scoped so that this list is gone before the window reads the same path.
      ServerList list(directory_.file("Vistrel.ini"));
      list.Open();
      for (const auto& [name, reference] : servers) list.Set(name, reference);
    }
    auto dialog = std::make_unique<CQuorlaneDlg>(
        orb(), CQuorlaneDlg::Settings{directory_.file("Vistrel.ini"), 5000}, &op_);
    dialog->OnInitDialog();
    return dialog;
  }
  // The texts of the direct children, in display order; a null item gives an empty list.
  static QStringList children(QTreeWidgetItem* item) {
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i) texts << item->child(i)->text(0);
    return texts;
  }
  // Matches the whole text, so "Default" doesn't find "Default lab"; -1 when there is no such
  // entry.
  static int indexOf(CQuorlaneDlg& dialog, const QString& name) {
    return dialog.servers()->findText(name);
  }

  TempDirectory directory_{"vistrel-main"};
};

// The list holds an entry whose name merely begins like the default, with a host that can't
// resolve; the window must start on the ORB's own service all the same.
TEST_F(MainDialogTest, StartsWithTheOrbsOwnNamingServiceAsDefault) {
  auto dialog = open({{"Default lab", "corbaloc::nowhere.invalid:1/NameService"},
                      {"Bench", "corbaloc::bench:2809/NameService"}});
  EXPECT_EQ(dialog->windowTitle(), "Vistrel");
  EXPECT_EQ(dialog->serverName(), "Default");
  EXPECT_EQ(dialog->servers()->currentText(), "Default");
  // The entry named like the default is preselected; the tree still shows the ORB's service.
  EXPECT_EQ(dialog->servers()->currentIndex(), indexOf(*dialog, "Default lab"));
  ASSERT_EQ(dialog->tree()->topLevelItemCount(), 1);
  QTreeWidgetItem* root = dialog->tree()->topLevelItem(0);
  EXPECT_EQ(root->text(0), "Root");
  EXPECT_EQ(children(root), (QStringList{"PseudoDeviceManager (DeviceManager)", "SimRadio"}));
  // Bench was given second but is listed first, so the order isn't the one in which the entries
  // were set.
  EXPECT_EQ(dialog->servers()->itemText(0), "Bench");
  // No box appeared, so preselecting the unreachable entry reported no failure.
  EXPECT_TRUE(op_.boxes.empty());
}

// Picks the same entry twice with a change to the naming service in between; the second pick must
// read the service again.
TEST_F(MainDialogTest, ChoosingAServiceShowsItsTreeEveryTime) {
  auto dialog = open({{"Radio", radio().namingAddress()}});
  const int radioEntry = indexOf(*dialog, "Radio");
  ASSERT_GE(radioEntry, 0);
  dialog->OnServerSelected(radioEntry);
  EXPECT_EQ(dialog->serverName(), "Radio");
  EXPECT_EQ(dialog->servers()->currentText(), "Radio");
  const TreeItem* first = dialog->tree()->model().rootItem();
  ASSERT_NE(first, nullptr);

  CosNaming::NamingContext_var root = rootContext();
  // Made directly on the service, so the window can learn of it just by listing again.
  root->bind_new_context(CTreeNode::OneComponent("Added"));
  dialog->OnServerSelected(radioEntry);
  QTreeWidgetItem* shown = dialog->tree()->topLevelItem(0);
  EXPECT_EQ(children(shown),
            (QStringList{"Added", "PseudoDeviceManager (DeviceManager)", "SimRadio"}));

  // Expanding an item in the widget lists it through the model.
  QTreeWidgetItem* domain = shown->child(2);
  domain->setExpanded(true);
  EXPECT_EQ(children(domain).size(), 5);
  EXPECT_EQ(children(domain).front(), "DomainManager (DomainManager)");
}

// Tries two kinds of failure: a text that is no reference, and a well-formed reference to a server
// that doesn't answer.
TEST_F(MainDialogTest, AServiceThatCannotBeReachedLeavesTheTreeAsItWas) {
  SilentServer silent;
  auto dialog = open({{"Broken", "not a reference"}, {"Hung", silent.corbaloc("NameService")}});
  // Kept for comparing addresses: a rebuilt tree with the same texts would have another root item.
  const TreeItem* before = dialog->tree()->model().rootItem();
  // Lets the hung call give up soon. It follows open(), so that start-up isn't held to these
  // limits.
  CallTimeouts{300, 300, 300}.Apply();

  dialog->OnServerSelected(indexOf(*dialog, "Broken"));
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/BAD_PARAM:1.0");

  dialog->OnServerSelected(indexOf(*dialog, "Hung"));
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  // This reference parses, so the failure comes from the call itself and not from BAD_PARAM as
  // above.
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/TIMEOUT:1.0");

  EXPECT_EQ(dialog->tree()->model().rootItem(), before);
  EXPECT_EQ(dialog->serverName(), "Default");
  // One box for each failed choice, and none besides.
  EXPECT_EQ(op_.boxes.size(), 2u);
}

// Uses a different item for each shortcut, so the second check can't pass on the text left by the
// first.
TEST_F(MainDialogTest, ControlCAndControlInsertCopyTheSelectedItemsText) {
  auto dialog = open({});
  dialog->show();
  ASSERT_EQ(dialog->tree()->topLevelItemCount(), 1);
  dialog->tree()->topLevelItem(0)->setExpanded(true);  // lists the root afresh
  // Fetched after the expansion, because listing the root again may replace its children.
  QTreeWidgetItem* manager = dialog->tree()->topLevelItem(0)->child(0);
  ASSERT_NE(manager, nullptr);
  dialog->tree()->setCurrentItem(manager);
  // Cleared so that older clipboard text can't satisfy the check.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(dialog->tree(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "PseudoDeviceManager (DeviceManager)");
  dialog->tree()->setCurrentItem(dialog->tree()->topLevelItem(0));
  QTest::keyClick(dialog->tree(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Root");
}

TEST_F(MainDialogTest, TheWindowShrinksNoFurtherThanItsServerRow) {
  auto dialog = open({});
  dialog->show();
  EXPECT_EQ(dialog->minimumHeight(), 200);
  // The minimum width must leave room for the server list at its present width.
  EXPECT_GE(dialog->minimumWidth(), dialog->servers()->width());
}

}  // namespace
