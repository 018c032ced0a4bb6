#pragma once
// The run-time prompt "Test Parameters": how it is filled from a prompt that the runner
// asks for, what its radio buttons do, and the answer it gives back.

#include <cstdint>
#include <string>

#include "Prompter.h"

struct RunTimePromptForm {
  // What the prompt node and the run cursor give.
  struct Request {
    std::string runningNodeName;  // the node under the run cursor
    std::string variable;
    std::string statement;
    std::string defaultValue;
    std::string value;  // the last answer
    bool answeredBefore = false;
    int showPromptMode = 3;
    bool promptingDisabled = false;
    // Asked before a run, for the test that first needs it: Cancel then aborts nothing.
    bool beforeRun = false;
  };

  static constexpr std::uint32_t kKeepAsDefault = 0x10000000;

  bool promptingDisabled = false;
  bool beforeRun = false;
  std::string statementText;
  std::string answer;
  std::string promptName = "Prompt Name";
  std::string defaultShown;
  std::string lastValue;
  int showPromptMode = -1;
  int valueSource = -1;  // 0 last value, 1 default, -1 neither
  bool saveAsDefault = false;

  static RunTimePromptForm fromRequest(const Request& request);

  bool defaultChoosable() const { return defaultShown != "(No Default)"; }
  std::string showPromptGroupText() const;

  void useLastValue();
  void useDefaultValue();
  void typed(const std::string& text);
  // The flags posted with the answer.
  std::uint32_t answerFlags() const;
  // OK refuses an answer that a test-set file could not keep as a default.
  bool answerAllowed(Prompter& prompter) const;
  // Cancel asks first during a run; true when the operator confirmed the abort. Before a run
  // Cancel only stops the asking.
  bool cancelConfirmed(Prompter& prompter) const;
  static bool confirmCancel(Prompter& prompter);
};
