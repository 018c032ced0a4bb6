#pragma once
// The prompts a headless run answers before its first test, since nobody is there to answer them
// later. Each prompt a selected test needs takes the value --set gives its variable, else the
// answer the test set keeps for it, else its default. What would stop the run is found now, all
// of it at once: a needed prompt with none of these, a needed prompt that names something
// (empty="refused") whose value is empty, a test's variable that no prompt before it defines, and
// a --set variable that no prompt of the test set holds (a misspelt name).
#include <string>
#include <utility>
#include <vector>

class CSectionNode;

class PromptAnswers {
 public:
  struct Outcome {
    // "VAR_X (its statement)", in tree order.
    std::vector<std::string> unanswered;
    // "VAR_Z (its statement)": a prompt of empty="refused" with an empty value.
    std::vector<std::string> empty;
    // "VAR_Y in <test name>".
    std::vector<std::string> undefined;
    std::vector<std::string> unknown;
    bool ready() const {
      return unanswered.empty() && empty.empty() && undefined.empty() && unknown.empty();
    }
  };

  // Sets each needed prompt's value and marks it answered; refusals are only listed.
  static Outcome Apply(CSectionNode& root,
                       const std::vector<std::pair<std::string, std::string>>& answers);
};
