// The name rules and the mount routing, without an ORB.
#include <gtest/gtest.h>

#include "files/FileNameRules.h"
#include "files/MountTable.h"

namespace simradio {
namespace {

// The characters a tester tries one by one; each must break a name.
const std::string kInvalidCharacters = "`~!@#$%^&*()=+[{]}\\|;:',<>? \"\t";

// Puts the character once at the end of a name and once inside a directory component. The pattern
// flag is false, so * and ? count as invalid here too.
TEST(FilesNameRules, EveryInvalidCharacterBreaksANameAnywhereInIt) {
  // Each escape sequence in the literal is one character. The fixed count catches a mistyped
  // escape that would otherwise drop a character from the loop unnoticed.
  ASSERT_EQ(kInvalidCharacters.size(), 30u);
  for (char c : kInvalidCharacters) {
    for (const std::string& name :
         {"/kivo_fileName_" + std::string(1, c), "/dir" + std::string(1, c) + "/file"}) {
      EXPECT_FALSE(FileNameRules::problem(name, false).empty()) << "accepted " << name;
    }
  }
}

// problem() returns an empty text for a valid name, and its second argument allows wildcards. The
// cases show that a name must start with a slash, that wildcards pass in the last component but
// not in a directory, and that the two UTF-8 bytes of an accented letter are refused.
TEST(FilesNameRules, NamesAndPatterns) {
  struct Case {
    const char* name;
    bool pattern;
    bool valid;
  } cases[] = {
      {"/kivo_testDirectory/kivo_fileName.1.2.3", false, true},
      {"/0123456789abcdefghijklmnopqrstuvwxyz._-a", false, true},
      {"/9876543210ABCDEFGHIJKLMNOPQRSTUVWXYZ._-A", false, true},
      {"/", false, true},
      {"//non_existent_file", true, true},  // the root mount's prefix doubles the slash
      {"kivo_fileName", false, false},
      {"./dot/kivo_testDirectory", false, false},
      {"", false, false},
      {"*", true, false},
      {"/kivo_testDirectory/*", true, true},
      {"/kivo_testDirectory/kivo_file?ame*", true, true},
      {"/kivo_testDirectory/*", false,
       false},  // a wildcard outside list is just an invalid character
      {"/kivo_Directory*/kivo_fileName", true, false},
      {"/kivo_Directory?/kivo_fileName", true, false},
      {"//kivo_testDirectory*/kivo_file", true, false},
      {"/caf\xc3\xa9", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileNameRules::problem(c.name, c.pattern).empty(), c.valid)
        << c.name << " pattern=" << c.pattern;
}

// The first string of the third argument adds permitted characters and the second takes some away.
// A space passes once it is added, and the hyphen, valid by default, fails once it is removed.
TEST(FilesNameRules, ExceptionsWidenOrNarrowTheSet) {
  EXPECT_TRUE(FileNameRules::problem("/a b", false, {" ", ""}).empty());
  EXPECT_FALSE(FileNameRules::problem("/a-b", false, {"", "-"}).empty());
}

// Doubled and trailing slashes yield no empty entries, so the root splits into an empty list.
TEST(FilesNameRules, SplitDropsEmptyComponents) {
  EXPECT_EQ(FileNameRules::split("//a/b/"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(FileNameRules::split("/").empty());
}

// The mounts carry nil file systems because these tests look at paths alone. One mount point is a
// textual prefix of another, and the root matches any absolute path, so a route has to choose
// between candidates.
class FilesMountTable : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* m : {"/kivo_mountPoint", "/kivo_mountPoint2", "/kivo_mountPoint3/mount", "/"})
      table.add(m, CF::FileSystem::_nil());
  }
  MountTable table;
};

// On a boundary, a mount matches when the path ends there or goes on with a slash, so
// /kivo_mountPointX falls to the root and keeps its whole path as remainder. Without a boundary,
// plain prefix comparison applies: /kivo_mountPointX/kivo_file goes to /kivo_mountPoint with the
// remainder X/kivo_file. A path equal to its mount point leaves "/", not an empty remainder. The
// shortest match picks the root even where a deeper mount fits.
TEST_F(FilesMountTable, RoutesToTheLongestMountOnASlashBoundary) {
  struct Case {
    const char* path;
    MountTable::Match match;
    const char* mountPoint;
    const char* remainder;
  } cases[] = {
      {"/kivo_mountPoint/kivo_file", MountTable::Match::LongestOnBoundary, "/kivo_mountPoint",
       "/kivo_file"},
      {"/kivo_mountPoint2/kivo_file", MountTable::Match::LongestOnBoundary, "/kivo_mountPoint2",
       "/kivo_file"},
      {"/kivo_mountPoint3/mount/a/b", MountTable::Match::LongestOnBoundary,
       "/kivo_mountPoint3/mount", "/a/b"},
      {"/kivo_mountPoint3/other", MountTable::Match::LongestOnBoundary, "/",
       "/kivo_mountPoint3/other"},
      {"/kivo_mountPoint", MountTable::Match::LongestOnBoundary, "/kivo_mountPoint", "/"},
      {"/kivo_mountPointX", MountTable::Match::LongestOnBoundary, "/", "/kivo_mountPointX"},
      {"/kivo_mountPoint3/mount/a", MountTable::Match::ShortestOnBoundary, "/",
       "/kivo_mountPoint3/mount/a"},
      {"/kivo_mountPointX/kivo_file", MountTable::Match::LongestWithoutBoundary, "/kivo_mountPoint",
       "X/kivo_file"},
      {"/kivo_mountPoint2/kivo_file", MountTable::Match::LongestWithoutBoundary,
       "/kivo_mountPoint2", "/kivo_file"},
      {"/kivo_mountPoint3/mount/a", MountTable::Match::LongestWithoutBoundary,
       "/kivo_mountPoint3/mount", "/a"},
  };
  for (const Case& c : cases) {
    const auto route = table.route(c.path, c.match);
    // The route is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(route) << c.path;
    EXPECT_EQ(route->mountPoint, c.mountPoint) << c.path;
    EXPECT_EQ(route->remainder, c.remainder) << c.path;
  }
}

TEST_F(FilesMountTable, WithoutARootMountAForeignPathHasNoRoute) {
  // remove() tells whether the mount was there, which is why the second removal below returns
  // false.
  ASSERT_TRUE(table.remove("/"));
  EXPECT_FALSE(table.route("/elsewhere/file"));
  EXPECT_FALSE(table.remove("/"));
}

TEST_F(FilesMountTable, KeepsInsertionOrder) {
  // Taking a mount out and adding it again puts it last, after the root, so the list is neither
  // sorted nor kept in its former position.
  table.remove("/kivo_mountPoint2");
  table.add("/kivo_mountPoint2", CF::FileSystem::_nil());
  std::vector<std::string> order;
  for (const auto& m : table.mounts()) order.push_back(m.mountPoint);
  EXPECT_EQ(order, (std::vector<std::string>{"/kivo_mountPoint", "/kivo_mountPoint3/mount", "/",
                                             "/kivo_mountPoint2"}));
}

}  // namespace
}  // namespace simradio
