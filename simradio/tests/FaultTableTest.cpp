// The fault table operators read (README.md) and the one the radio knows agree: every fault with
// its part, and no row for a fault the radio does not have.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "common/FaultTable.h"

namespace simradio {
namespace {

TEST(FaultTableTest, TheReadmeListsEveryFaultWithItsPart) {
  const auto readme = (std::filesystem::path(KIVO_SOURCE_ROOT) / "simradio") / "README.md";
  std::ifstream in(readme);
  ASSERT_TRUE(in) << readme;
  std::map<std::string, std::string> listed;  // fault -> part
  // Only the faults' table: the README has other tables of the same shape (the variations).
  const std::regex row(R"(^\| (\w+) \| (\w+) \| .+ \|$)");
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| fault | part |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (inTable && line.rfind("|", 0) != 0) inTable = false;
    std::smatch match;
    if (inTable && std::regex_match(line, match, row)) listed[match[1]] = match[2];
  }
  for (const FaultInfo& fault : kFaultTable) {
    SCOPED_TRACE(fault.name);
    std::string part = groupName(fault.group);
    for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = listed.find(fault.name);
    ASSERT_NE(it, listed.end()) << "README.md has no row for the fault";
    EXPECT_EQ(it->second, part);
    listed.erase(it);
  }
  for (const auto& [name, part] : listed)
    ADD_FAILURE() << "README.md lists an unknown fault " << name;
}

}  // namespace
}  // namespace simradio
