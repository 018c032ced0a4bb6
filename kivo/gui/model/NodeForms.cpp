#include "NodeForms.h"

#include <algorithm>
#include <cctype>
#include <climits>

const char* const kLoopCountMessage = "Please enter a positive integer.";

bool parseLoopCount(const std::string& text, unsigned long& value) {
  std::size_t b = text.find_first_not_of(' ');
  std::size_t e = text.find_last_not_of(' ');
  if (b == std::string::npos) return false;
  std::string digits = text.substr(b, e - b + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  unsigned long long v = 0;
  for (char c : digits) {
    v = v * 10 + static_cast<unsigned>(c - '0');
    if (v > UINT_MAX) return false;
  }
  value = static_cast<unsigned long>(v);
  return true;
}

namespace {
bool loopCountOk(const std::string& text, Prompter& prompter) {
  unsigned long v = 0;
  if (parseLoopCount(text, v)) return true;
  prompter.tell(Prompter::Icon::Warning, "Kivo", kLoopCountMessage);
  return false;
}
}  // namespace

SectionDataForm::Field SectionDataForm::validate(Prompter& prompter) const {
  if (!loopCountOk(loopCount, prompter)) return Field::LoopCount;
  if (name.empty()) {
    prompter.tell(Prompter::Icon::Warning, "Section Name Missing", "Please enter a Section Name.");
    return Field::Name;
  }
  return Field::None;
}

TestDataForm::Field TestDataForm::validate(Prompter& prompter) const {
  if (!loopCountOk(loopCount, prompter)) return Field::LoopCount;
  if (testName.empty()) {
    prompter.tell(Prompter::Icon::Warning, "Test Name Missing", "Please enter a Test Name.");
    return Field::TestName;
  }
  if (libraryName.empty()) {
    prompter.tell(Prompter::Icon::Warning, "Library Name Missing", "Please enter a Library Name.");
    return Field::LibraryName;
  }
  return Field::None;
}

void PromptDataForm::open() {
  if (variable.empty()) variable = "VAR_";
}

PromptDataForm::Field PromptDataForm::validate(Prompter& prompter) {
  std::transform(variable.begin(), variable.end(), variable.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (variable.empty() || variable == "VAR_") {
    prompter.tell(Prompter::Icon::Warning, "Prompt Variable Missing",
                  "Please enter a Prompt Variable name.");
    return Field::Variable;
  }
  if (variable.compare(0, 4, "VAR_") != 0) {
    prompter.tell(Prompter::Icon::Warning, "Incorrect Prompt Variable",
                  "Prompt Variable names must begin with VAR_.");
    return Field::Variable;
  }
  if (statement.empty()) {
    prompter.tell(Prompter::Icon::Warning, "Prompt Statement Missing",
                  "Please enter a Prompt Statement.");
    return Field::Statement;
  }
  return Field::None;
}

std::string PromptDataForm::nodeDefault() const {
  if (noDefault) return "";
  if (defaultValue.empty()) return "Empty Param";
  return defaultValue;
}

void PromptDataForm::setFromNodeDefault(const std::string& value) {
  noDefault = value.empty();
  defaultValue = (value.empty() || value == "Empty Param") ? "" : value;
}
