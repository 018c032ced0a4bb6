#include "TestSelection.h"

#include <regex>

#include "CSectionNode.h"
#include "CTestNode.h"

namespace {

struct Walk {
  const std::regex* tests;
  const std::regex* exclude;
  std::vector<const CTestNode*> kept;

  void Section(CSectionNode& section, bool selected) {
    selected = selected && section.GetCheckState() != CConfigNode::UNSELECTED;
    for (CConfigNode* child = section.GetFirstChild(); child; child = child->GetNext()) {
      if (child->GetNodeType() == CConfigNode::SECTION) {
        Section(*static_cast<CSectionNode*>(child), selected);
        continue;
      }
      if (child->GetNodeType() != CConfigNode::TEST ||
          child->GetCheckState() == CConfigNode::UNSELECTED)
        continue;
      const std::string& name = child->GetName();
      const bool named = (!tests || std::regex_search(name, *tests)) &&
                         !(exclude && std::regex_search(name, *exclude));
      if (named && selected) {
        kept.push_back(static_cast<const CTestNode*>(child));
      } else if (!named) {
        child->SetCheckState(CConfigNode::UNSELECTED);
      }
    }
    // From the innermost section out, each section's state follows its children's.
    section.UpdateCheckState();
  }
};

}  // namespace

std::vector<const CTestNode*> TestSelection::Apply(CSectionNode& root, const std::string& tests,
                                                   const std::string& exclude) {
  const std::regex testsExpression(tests);
  const std::regex excludeExpression(exclude);
  Walk walk{tests.empty() ? nullptr : &testsExpression,
            exclude.empty() ? nullptr : &excludeExpression,
            {}};
  walk.Section(root, true);
  return walk.kept;
}
