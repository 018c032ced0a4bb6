// The test tree's decision to scroll to the test under way, over sequences of what happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningTestFollow.h"

namespace {

// Steps: 'r' a run begins; 't' another test is under way (the result says whether the tree
// scrolls: 'S' or '-'); 'a' the tree's own scroll; 'o' the operator scrolls the marked test out
// of sight; 'i' the operator scrolls with the marked test still, or again, in sight.
struct FollowCase {
  const char* name;
  std::string steps;
  std::string scrolls;
};

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.steps; }

class Follow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(Follow, ScrollsToTheTestUnderWayUnlessTheOperatorLooksElsewhere) {
  RunningTestFollow follow;
  std::string scrolls;
  for (const char step : GetParam().steps) {
    switch (step) {
      case 'r':
        follow.RunStarted();
        break;
      case 't':
        scrolls += follow.TestChanged() ? 'S' : '-';
        break;
      case 'a':
        follow.ViewMoved(true, false);
        break;
      case 'o':
        follow.ViewMoved(false, false);
        break;
      case 'i':
        follow.ViewMoved(false, true);
        break;
    }
  }
  EXPECT_EQ(scrolls, GetParam().scrolls);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Follow,
    ::testing::Values(FollowCase{"Follows", "rtata", "SS"},
                      FollowCase{"StopsWhenScrolledAway", "rtotot", "S--"},
                      // A scroll of the tree's own that leaves the old mark behind changes nothing.
                      FollowCase{"OwnScrollKeepsFollowing", "rtaaot", "S-"},
                      FollowCase{"ResumesWhenBroughtBack", "rtotit", "S-S"},
                      FollowCase{"ReadingNearTheTestKeepsFollowing", "rtitit", "SSS"},
                      FollowCase{"ANewRunFollowsAgain", "rtotrt", "S-S"}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

}  // namespace
