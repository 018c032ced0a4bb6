// Naming paths written as text, turned into names.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Utils/NamingPathHelper.h"

namespace {

using Components = std::vector<std::pair<std::string, std::string>>;

Components componentsOf(const CosNaming::Name& name) {
  Components components;
  for (CORBA::ULong i = 0; i < name.length(); ++i)
    components.emplace_back(name[i].id.in(), name[i].kind.in());
  return components;
}

// The rows fix the rules of the text. The first unescaped dot divides id from kind and later dots
// are dropped, so "a.b.c" gives id "a" and kind "bc". Components with neither id nor kind vanish,
// as in "a//b" and ".", while ".kind" stays. A backslash takes the next character literally, and
// one at the very end is dropped.
TEST(NamingPathHelperTest, PathsBecomeComponents) {
  const struct {
    const char* path;
    Components expected;
  } cases[] = {
      {"Domain/DomainManager", {{"Domain", ""}, {"DomainManager", ""}}},
      {"/a/b/", {{"a", ""}, {"b", ""}}},
      {"a//b", {{"a", ""}, {"b", ""}}},
      {"ctx.kind/obj", {{"ctx", "kind"}, {"obj", ""}}},
      {"a.b.c", {{"a", "bc"}}},
      {".kind", {{"", "kind"}}},
      {"a\\/b", {{"a/b", ""}}},
      {"a\\.b", {{"a.b", ""}}},
      {"a\\\\b", {{"a\\b", ""}}},
      {"a\\", {{"a", ""}}},
      {".", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CosNaming::Name name;
    NamingPathHelper(c.path).getName(name);
    EXPECT_EQ(componentsOf(name), c.expected);
  }
}

TEST(NamingPathHelperTest, GetNameReplacesAndAnEmptyPathKeepsTheLastName) {
  NamingPathHelper helper("x/y/z");
  CosNaming::Name name;
  // The name starts with a component of its own, so the result below would have four if getName
  // appended.
  NamingPathHelper("old").getName(name);
  helper.getName(name);
  EXPECT_EQ(componentsOf(name), (Components{{"x", ""}, {"y", ""}, {"z", ""}}));

  helper.setPath("");
  helper.getName(name);
  EXPECT_EQ(componentsOf(name), (Components{{"x", ""}, {"y", ""}, {"z", ""}}));
  // A later path that is not empty still replaces the three components.
  helper.setPath("q");
  helper.getName(name);
  EXPECT_EQ(componentsOf(name), (Components{{"q", ""}}));
}

}  // namespace
