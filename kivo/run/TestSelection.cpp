/*
 * Narrows the tree's check states in two walks. The first unselects tests whose names do not fit
 * and collects the named ones; their dependencies are then ticked, and the second walk drops
 * excluded tests and lists what is left in tree order.
 */
#include "TestSelection.h"

#include <functional>
#include <regex>
#include <set>

#include "CSectionNode.h"
#include "CTestNode.h"

namespace {

// Each test of the tree with whether its sections are selected, innermost sections' states
// brought up to date after their children.
void EachTest(CSectionNode& section, bool selected,
              const std::function<void(CTestNode&, bool)>& visit) {
  // One unselected section switches off everything below it, whatever the states further down.
  selected = selected && section.GetCheckState() != CConfigNode::UNSELECTED;
  for (CConfigNode* child = section.GetFirstChild(); child; child = child->GetNext()) {
    if (child->GetNodeType() == CConfigNode::SECTION)
      EachTest(*static_cast<CSectionNode*>(child), selected, visit);
    else if (child->GetNodeType() == CConfigNode::TEST)
      visit(*static_cast<CTestNode*>(child), selected);
  }
  section.UpdateCheckState();
}

bool Selected(const CTestNode& test) { return test.GetCheckState() != CConfigNode::UNSELECTED; }

}  // namespace

std::vector<TestSelection::Kept> TestSelection::Apply(CSectionNode& root, const std::string& tests,
                                                      const std::string& exclude,
                                                      bool withDependencies) {
  // Construction throws std::regex_error on a malformed expression, so both must have been checked
  // before.
  const std::regex testsExpression(tests);
  const std::regex excludeExpression(exclude);
  const auto excluded = [&](const CTestNode& test) {
    return !exclude.empty() && std::regex_search(test.GetName(), excludeExpression);
  };
  std::set<const CTestNode*> named;
  std::vector<CTestNode*> toFollow;
  EachTest(root, true, [&](CTestNode& test, bool sectionSelected) {
    if (!Selected(test)) return;
    const bool matches =
        (tests.empty() || std::regex_search(test.GetName(), testsExpression)) && !excluded(test);
    if (!matches) {
      test.SetCheckState(CConfigNode::UNSELECTED);
    } else if (sectionSelected) {
      named.insert(&test);
      // Dependencies are ticked only after the walk; ticked during it, one that comes later in the
      // tree and does not match would be unselected again.
      toFollow.push_back(&test);
    }
  });
  if (named.empty()) return {};
  if (withDependencies)
    for (CTestNode* test : toFollow) test->SelectDependencies();
  std::vector<Kept> kept;
  EachTest(root, true, [&](CTestNode& test, bool sectionSelected) {
    if (!Selected(test)) return;
    // Following dependencies may have ticked a test that exclude names, so the condition is
    // applied again.
    if (excluded(test)) {
      test.SetCheckState(CConfigNode::UNSELECTED);
      return;
    }
    if (sectionSelected) kept.push_back({&test, named.count(&test) != 0});
  });
  return kept;
}
