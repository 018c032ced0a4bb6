/*
 * Checks how a log line gets its colour number and how it is split into coloured spans. A table
 * fixes the precedence among level markers, requirement lines and verdict words, and the second
 * test fixes how much of a line the colour covers.
 */
#include <gtest/gtest.h>

#include "LogColouring.h"

namespace {

TEST(LogColouring, FirstRuleThatMatchesAnywhereWins) {
  struct Case {
    const char* line;
    int colour;
  };
  // Colour 1 is what a line without a match gets, the empty line included. A SECONDARY_REQUIREMENT
  // line shares colour 4 with INF, even when it ends in FAILED.
  const Case cases[] = {
      {"(10:00:00:001) FSD: open", 2},
      {"(10:00:00:001) DBG: x", 3},
      {"(10:00:00:001) INF: PASSED", 4},  // the level marker wins over a verdict word
      {"WRN: w", 5},
      {"EXP: e", 6},
      {"ERR: FAILED", 7},
      {"REQ: PRIMARY_REQUIREMENT OE0431 PASSED", 8},
      {"REQ: SECONDARY_REQUIREMENT OE0431 FAILED", 4},
      {"PASSED      OE0431", 9},
      {"FAILED  Test A", 10},
      {"UNTESTED    AP0072", 11},
      {"INCOMPLETE  AP0072", 12},
      {"plain", 1},
      {"", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(LogColouring::colourOf(c.line), c.colour) << c.line;
}

TEST(LogColouring, VerdictsColourOnlyTheHead) {
  auto s = LogColouring::spans("PASSED      OE0431");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].text, "PASSED");
  EXPECT_EQ(s[0].colour, 9);
  EXPECT_EQ(s[1].text, "      OE0431");
  EXPECT_EQ(s[1].colour, 1);

  auto incomplete = LogColouring::spans("INCOMPLETE  X");
  // This head is twelve characters long, the verdict with its two spaces, against six for PASSED.
  EXPECT_EQ(incomplete[0].text, "INCOMPLETE  ");
  // A short line is coloured whole; the head counts characters, not bytes.
  auto shortLine = LogColouring::spans("FAILED");
  ASSERT_EQ(shortLine.size(), 1u);
  auto wide = LogColouring::spans("\xC3\xA9\xC3\xA9 FAILED");
  // Two accented letters, a space and "FAI" are six characters but eight bytes; a cut after six
  // bytes would end at the F.
  EXPECT_EQ(wide[0].text, "\xC3\xA9\xC3\xA9 FAI");

  auto whole = LogColouring::spans("(1) ERR: bad");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].colour, 7);
}

}  // namespace
