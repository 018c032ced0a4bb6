#include "RunTimePromptForm.h"

#include "NodeForms.h"

namespace {
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

RunTimePromptForm RunTimePromptForm::fromRequest(const Request& r) {
  RunTimePromptForm f;
  if (!r.statement.empty())
    f.statementText = (r.beforeRun ? "Used by Test: " : "Running Test: ") + r.runningNodeName +
                      "\r\n\r\n" + replaceAll(r.statement, "\\n", "\r\n");
  if (!r.variable.empty()) f.promptName = r.variable;
  std::string defaultValue = r.defaultValue;
  if (defaultValue.empty()) {
    f.defaultShown = "(No Default)";
  } else if (defaultValue == "Empty Param") {
    f.defaultShown = "(Empty String)";
    defaultValue.clear();
  } else {
    f.defaultShown = defaultValue;
  }
  if (r.answeredBefore) {
    f.answer = r.value;
    f.valueSource = 0;
  } else {
    f.answer = defaultValue;
    f.valueSource = f.defaultShown == "(No Default)" ? -1 : 1;
  }
  f.lastValue = r.value;
  f.showPromptMode = r.showPromptMode;
  f.promptingDisabled = r.promptingDisabled;
  f.beforeRun = r.beforeRun;
  return f;
}

std::string RunTimePromptForm::showPromptGroupText() const {
  return promptingDisabled ? "Prompting disabled, only prompting for items with no default"
                           : "Show Prompt:";
}

void RunTimePromptForm::useLastValue() {
  answer = lastValue;
  valueSource = 0;
}

void RunTimePromptForm::useDefaultValue() {
  if (defaultShown == "(Empty String)" || defaultShown == "Empty Param" ||
      defaultShown == "(No Default)")
    answer.clear();
  else
    answer = defaultShown;
  valueSource = 1;
}

void RunTimePromptForm::typed(const std::string& text) {
  answer = text;
  valueSource = -1;
}

std::uint32_t RunTimePromptForm::answerFlags() const {
  // No mode chosen falls back to the system default (3) rather than setting every bit.
  std::uint32_t mode = showPromptMode >= 0 ? static_cast<std::uint32_t>(showPromptMode) : 3u;
  return mode | (saveAsDefault ? kKeepAsDefault : 0u);
}

bool RunTimePromptForm::answerAllowed(Prompter& prompter) const {
  return xmlTextsOk({{"answer", &answer}}, prompter);
}

bool RunTimePromptForm::cancelConfirmed(Prompter& prompter) const {
  return beforeRun || confirmCancel(prompter);
}

bool RunTimePromptForm::confirmCancel(Prompter& prompter) {
  return prompter.ask(Prompter::Icon::Question, "Exit running test",
                      "Selecting cancel will abort the current test run.  Do you want to proceed "
                      "with the abort?",
                      Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
}
