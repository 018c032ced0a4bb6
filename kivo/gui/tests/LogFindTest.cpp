/*
 * Checks where a search in the log text begins, which way it runs and when it wraps round, using
 * offsets into one fixed text. It also checks when finding again has to ask for the text first.
 */
#include <gtest/gtest.h>

#include "LogFind.h"

namespace {

const QString kText = "alpha beta\nGamma beta\nbeta end\n";
//                     0     6     11    17    22

TEST(LogFind, RangesFromSelectionAndCaret) {
  struct Case {
    const char* name;
    int selStart, selEnd;
    bool backward, matchCase;
    const char* pattern;
    int expected;
    bool wrapped;
  };
  // Equal selection ends mean a bare caret, and the search then takes in the caret's whole line:
  // forward from 8 finds the match at 6, and backward from 13 finds the one at 17. With 6 to 10
  // selected, that match is skipped and 17 is next. A search that fails after wrapping still
  // reports wrapped, with -1 as its start.
  const Case cases[] = {
      {"caret mid-line searches from the line's start", 8, 8, false, false, "beta", 6, false},
      {"a selected match is passed over", 6, 10, false, false, "beta", 17, false},
      {"backward passes over the selected match", 17, 21, true, false, "beta", 6, false},
      {"backward from a caret includes its own line", 13, 13, true, false, "beta", 17, false},
      {"case is ignored unless asked", 0, 0, false, false, "GAMMA", 11, false},
      {"a case-sensitive miss wraps and fails", 0, 0, false, true, "GAMMA", -1, true},
      {"forward past the last match wraps to the first", 24, 24, false, false, "alpha", 0, true},
      {"backward before the first match wraps to the last", 0, 0, true, false, "end", 27, true},
  };
  for (const Case& c : cases) {
    LogFind::Request r{c.pattern, c.backward, c.matchCase};
    LogFind::Result got = LogFind::find(kText, c.selStart, c.selEnd, r);
    EXPECT_EQ(got.start, c.expected) << c.name;
    EXPECT_EQ(got.wrapped, c.wrapped) << c.name;
  }
}

TEST(LogFind, FindAgainAsksOnlyWithoutRememberedText) {
  LogFind find;
  EXPECT_TRUE(find.needsDialogForFindAgain());
  find.remembered.pattern = "x";
  EXPECT_FALSE(find.needsDialogForFindAgain());
  EXPECT_EQ(LogFind::notFoundText("zz"), "Cannot find string zz");
}

}  // namespace
