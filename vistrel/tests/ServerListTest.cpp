// The list of naming services: kept in its INI file through the ACE configuration heap under the
// section path operators know, written at every change, edited as the editor dialog does, and the
// refusals of the Add Name Server dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ServerEntryCheck.h"
#include "ServerList.h"
#include "ServerListEditor.h"
#include "ServerListOrder.h"
#include "TempDirectory.h"

namespace {

// Exercises the stored list, the editor over it, the entry check and the ordering helpers through
// their public calls. What a change left on disk is judged by opening another ServerList on the
// same path, not by asking the object that made the change. The editor works through a ServerList
// that must already be open, while the check and the ordering helpers need no list at all. This
// helper reads the raw file for the one look at its text; a file that cannot be opened gives an
// empty string.
std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Entries = std::vector<ServerList::Entry>;

TEST(ServerListTest, EntriesSurviveTheRoundTripThroughTheFile) {
  TempDirectory directory("vistrel-servers");
  const std::string path = directory.file("config/Ostrana/Vistrel.ini");
  {
    ServerList list(path);
    ASSERT_TRUE(list.Open());
    EXPECT_TRUE(list.Entries().empty());
    EXPECT_NE(contents(path).find("[Software\\TAO\\Quorlane\\Servers]"), std::string::npos)
        << "a missing list is created";
    EXPECT_TRUE(list.Set("Lab radio", "corbaloc:iiop:1.2@10.0.0.5:2809/NameService"));
    EXPECT_TRUE(list.Set("Bench", "IOR:010000001800"));
    EXPECT_TRUE(list.Set("Unicode ÿ", "corbaloc::host:1/NameService"));
  }
  // The first list went out of scope above, so these entries can only come from the file.
  ServerList reopened(path);
  ASSERT_TRUE(reopened.Open());
  Entries entries = reopened.Entries();
  // Sorting by name keeps the comparison independent of the order in which Entries() returns them.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (Entries{{"Bench", "IOR:010000001800"},
                              {"Lab radio", "corbaloc:iiop:1.2@10.0.0.5:2809/NameService"},
                              {"Unicode ÿ", "corbaloc::host:1/NameService"}}));

  EXPECT_TRUE(reopened.Set("Bench", "corbaloc::bench:2809/NameService"));
  EXPECT_TRUE(reopened.Remove("Lab radio"));
  // The first removal left nothing under this name, so the second one reports false.
  EXPECT_FALSE(reopened.Remove("Lab radio"));
  // Opened while `reopened` is still alive: the replacement and the removal must reach the file
  // when they are made, not when the list is destroyed.
  ServerList third(path);
  ASSERT_TRUE(third.Open());
  entries = third.Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (Entries{{"Bench", "corbaloc::bench:2809/NameService"},
                              {"Unicode ÿ", "corbaloc::host:1/NameService"}}));
}

TEST(ServerListTest, AFailedWriteStillChangesTheListInUse) {
  TempDirectory directory("vistrel-servers");
  // A regular file stands where the path needs a directory, so the INI file cannot be created.
  // Open() still succeeds, Set() returns false, and the entry is nevertheless in the list held in
  // memory.
  const std::string blocker = directory.write("blocker", "a file where a directory should be");
  ServerList list(blocker + "/Vistrel.ini");
  ASSERT_TRUE(list.Open());
  EXPECT_FALSE(list.Set("Lab", "corbaloc::lab:2809/NameService"));
  EXPECT_EQ(list.Entries(), (Entries{{"Lab", "corbaloc::lab:2809/NameService"}}));
}

TEST(ServerListTest, DefaultPathIsInTheUsersConfiguration) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied before the environment changes, because setenv and unsetenv may invalidate the pointer
  // getenv returned.
  const std::string restore = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(ServerList::DefaultPath(), "/somewhere/config/Ostrana/Vistrel.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ServerList::DefaultPath(),
            std::string(std::getenv("HOME")) + "/.config/Ostrana/Vistrel.ini");
  // A variable that was unset at the start stays unset; putting back an empty value would not be
  // the same state.
  if (saved) setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
}

TEST(ServerListTest, EditorKeepsItsListSortedAndWritesEveryChange) {
  TempDirectory directory("vistrel-servers");
  const std::string path = directory.file("Vistrel.ini");
  ServerList list(path);
  ASSERT_TRUE(list.Open());
  list.Set("beta", "b");
  ServerListEditor editor(list);
  EXPECT_EQ(editor.Add("Alpha", "a"), 0u);
  // Add returns the row the entry landed on: after Alpha at 0 and beta at 1, gamma gets 2.
  EXPECT_EQ(editor.Add("gamma", "g"), 2u);
  // The same name again replaces the stored value and shows twice until the editor reopens.
  editor.Add("beta", "b2");
  EXPECT_EQ(editor.entries(),
            (Entries{{"Alpha", "a"}, {"beta", "b"}, {"beta", "b2"}, {"gamma", "g"}}));
  // Editing moves the reference to the new name.
  EXPECT_EQ(editor.Edit(3, "delta", "d"), 3u);
  editor.Remove(0);
  // A row past the end is ignored; the stored entries checked below show that nothing else was
  // lost.
  editor.Remove(99);

  ServerList stored(path);
  ASSERT_TRUE(stored.Open());
  Entries entries = stored.Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (Entries{{"beta", "b2"}, {"delta", "d"}}));
  ServerListEditor reopened(stored);
  EXPECT_EQ(reopened.entries(), (Entries{{"beta", "b2"}, {"delta", "d"}}));
}

TEST(ServerListTest, AnEntryNeedsANameAndAReferenceTheFileCanKeep) {
  struct Row {
    std::string name;
    std::string reference;
    const char* caption;  // nullptr: accepted
  };
  // The name is judged before the reference, so two empty fields give "Name Missing". Blanks
  // inside a name are accepted, but not at either end.
  const Row rows[] = {
      {"", "corbaloc::h:1/NameService", "Name Missing"},
      {"", "", "Name Missing"},
      {"Lab", "", "Connection Missing"},
      {"Lab", "corbaloc::h:1/NameService", nullptr},
      {"Lab radio 2 (bench)", "IOR:00", nullptr},
      {"a=b", "x", "Name Invalid"},
      {"[Section]", "x", "Name Invalid"},
      {"back\\slash", "x", "Name Invalid"},
      {";comment", "x", "Name Invalid"},
      {"#comment", "x", "Name Invalid"},
      {" padded", "x", "Name Invalid"},
      {"padded ", "x", "Name Invalid"},
  };
  for (const Row& row : rows) {
    const auto refusal = ServerEntryCheck::Check(row.name, row.reference);
    if (!row.caption) {
      EXPECT_FALSE(refusal) << row.name;
      continue;
    }
    // ASSERT rather than EXPECT, since the next line dereferences the refusal.
    ASSERT_TRUE(refusal) << row.name;
    EXPECT_EQ(refusal->caption, row.caption) << row.name;
  }
  EXPECT_EQ(ServerEntryCheck::Check("", "x")->text, "Please enter a name for this connection");
  EXPECT_EQ(ServerEntryCheck::Check("n", "")->text,
            "Please enter connection information for this Name Service");
}

TEST(ServerListTest, PreselectionFindsAPrefixFromTheSecondEntryOnAndWraps) {
  const std::vector<std::string> names = {"Default lab", "default", "Other"};
  // Entry 0 matches too, but the search starts at entry 1, where "default" matches when case is
  // ignored.
  EXPECT_EQ(ServerListOrder::FindPrefix(names, "Default"), 1);
  // "Other" at 1 does not match, so the search wraps round to 0.
  EXPECT_EQ(ServerListOrder::FindPrefix({"Default lab", "Other"}, "Default"), 0);
  // "Lab" occurs only inside "Default lab", not at its start.
  EXPECT_EQ(ServerListOrder::FindPrefix(names, "Lab"), -1);
  EXPECT_EQ(ServerListOrder::FindPrefix({}, "Default"), -1);
  // Plain byte order would put "Beta" first, as capitals sort before small letters; this holds
  // only when case is ignored.
  EXPECT_TRUE(ServerListOrder::Before("alpha", "Beta"));
  EXPECT_TRUE(ServerListOrder::Before("Beta", "gamma"));
}

}  // namespace
