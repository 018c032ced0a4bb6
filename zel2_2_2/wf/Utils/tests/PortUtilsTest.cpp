// What the port utilities settle on their own, no radio: the pause a wait text asks for and the
// check of an operator's port name against an SCD's names.
#include <gtest/gtest.h>

#include <algorithm>

#include "CResultsString.h"
#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/PortUtils.h"

namespace {

TEST(PortUtilsTest, WaitTextGivesItsLeadingSecondsKeptWithinAMinute) {
  const struct {
    const char* text;
    uint32_t milliseconds;
  } rows[] = {
      {"3", 3000},
      {"  2", 2000},
      {"2abc", 2000},
      {"abc", 0},
      {"", 0},
      // A sign is no digit: a negative wait is no wait, never a huge one.
      {"-3", 0},
      {"60", 60000},
      {"61", 60000},
      {"99999999999999999999", 60000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(PortUtils::waitMilliseconds(row.text), row.milliseconds);
  }
}

TEST(PortUtilsTest, PortNameMustBeOneOfTheScdNamesInItsExactCase) {
  const std::vector<std::string> names = {"PW_ASSEMBLYCONTROLLER_PORT", "PW_RESOURCE_STRING_PORT"};
  const struct {
    const char* name;
    std::vector<std::string> names;
    uint32_t status;
  } rows[] = {
      {"PW_RESOURCE_STRING_PORT", names, 0},
      {"pw_resource_string_port", names, kXmlPortNameNotInScd},
      {"PW_RESOURCE_STRING", names, kXmlPortNameNotInScd},
      {"PW_RESOURCE_STRING_PORT", {}, kXmlPortNameNotInScd},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(PortUtils::checkPortName("/w/r.scd.xml", row.name, row.names, results), row.status);
    results << endl;
    // A refused name shows the SCD's names under the one heading used for both kinds.
    const auto lines = capture.lines();
    const bool listed = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
      return line.text.find("All port usesnames found in:  '/w/r.scd.xml':") != std::string::npos;
    });
    EXPECT_EQ(listed, row.status != 0);
  }
}

}  // namespace
