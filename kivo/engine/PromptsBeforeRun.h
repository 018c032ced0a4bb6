#pragma once
// Prompts answered before a run, so that the run asks nothing: the prompts the selected tests need,
// and the answers a station keeps for its radio.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CPromptNode;
class CSectionNode;
class CTestNode;

class PromptsBeforeRun {
 public:
  struct Use {
    CPromptNode* prompt;
    CTestNode* firstTest;  // the first selected test that needs it
  };

  // Each prompt that a selected test's parameters name, found as the runner finds it (the nearest
  // one before the test), once, in the order a run first needs it. A variable no prompt defines is
  // left to the run, which reports it.
  static std::vector<Use> UsedBySelectedTests(CSectionNode* root);

  // The operator's answer, with the run-time prompt's flags (show-prompt mode, keep as default),
  // as the runner stores an answer: the prompt counts as answered. True when the answer became the
  // prompt's default, which changes the test set.
  static bool StoreAnswer(CPromptNode& prompt, const std::string& answer, uint32_t flags);

  // Every prompt whose variable the station keeps an answer for takes it as an answer given
  // "only once for all runs": no run asks it again until the operator changes its mode.
  // Returns how many prompts took one.
  static int ApplyStationAnswers(CSectionNode* root,
                                 const std::map<std::string, std::string>& answers);
};
