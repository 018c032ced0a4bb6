/*
 * Checks the texts of the section, test and prompt dialogs before they close, and converts a
 * prompt's default between its fields and its node. Each validate stops at the first problem,
 * tells the operator and returns the field to focus, so the order of its checks decides which of
 * several mistakes is reported. All three use xmlTextsOk for characters the file cannot carry; the
 * first two also share the loop-count check.
 */
#include "NodeForms.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "XmlEscape.h"

const char* const kLoopCountMessage = "Please enter a positive integer.";
const char* const kCharacterRefusedCaption = "Character Not Allowed";

bool xmlTextsOk(std::initializer_list<std::pair<const char*, const std::string*>> fields,
                Prompter& prompter) {
  // Stops at the first text refused, so the operator gets one message at a time.
  for (const auto& [label, value] : fields) {
    if (XmlCanCarry(*value)) continue;
    prompter.tell(Prompter::Icon::Warning, kCharacterRefusedCaption,
                  XmlCannotCarryText(std::string("The ") + label, *value));
    return false;
  }
  return true;
}

// Trims spaces only: " 12 " gives 12, while "1 2", "+1" and a tab before the number are refused.
// On failure value is left as it was.
bool parseLoopCount(const std::string& text, unsigned long& value) {
  std::size_t b = text.find_first_not_of(' ');
  std::size_t e = text.find_last_not_of(' ');
  // Covers both an empty text and one of spaces only.
  if (b == std::string::npos) return false;
  std::string digits = text.substr(b, e - b + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  unsigned long long v = 0;
  for (char c : digits) {
    v = v * 10 + static_cast<unsigned>(c - '0');
    // Tested after each digit, so v never exceeds UINT_MAX before the next multiplication and
    // cannot overflow. 4294967295 passes where unsigned int has 32 bits; 4294967296 does not.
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

// The loop count needs no XML check, since only digits and spaces get past its own.
SectionDataForm::Field SectionDataForm::validate(Prompter& prompter) const {
  if (!loopCountOk(loopCount, prompter)) return Field::LoopCount;
  if (name.empty()) {
    prompter.tell(Prompter::Icon::Warning, "Section Name Missing", "Please enter a Section Name.");
    return Field::Name;
  }
  if (!xmlTextsOk({{"Section Name", &name}}, prompter)) return Field::Name;
  if (!xmlTextsOk({{"Section Description", &description}}, prompter)) return Field::Description;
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
  // One call for each field, because xmlTextsOk does not return which text failed and the focus
  // depends on it. Parameters, dependencies and description may be empty.
  if (!xmlTextsOk({{"Test Name", &testName}}, prompter)) return Field::TestName;
  if (!xmlTextsOk({{"Library Name", &libraryName}}, prompter)) return Field::LibraryName;
  if (!xmlTextsOk({{"Parameter", &parameters}}, prompter)) return Field::Parameters;
  if (!xmlTextsOk({{"Dependencies", &dependencies}}, prompter)) return Field::Dependencies;
  if (!xmlTextsOk({{"Test Description", &description}}, prompter)) return Field::Description;
  return Field::None;
}

void PromptDataForm::open() {
  if (variable.empty()) variable = "VAR_";
}

// Changes variable even when it then refuses: "var_port" becomes "VAR_PORT" and stays so.
PromptDataForm::Field PromptDataForm::validate(Prompter& prompter) {
  std::transform(variable.begin(), variable.end(), variable.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // "VAR_" alone is what open puts in, so it counts as nothing entered.
  if (variable.empty() || variable == "VAR_") {
    prompter.tell(Prompter::Icon::Warning, "Prompt Variable Missing",
                  "Please enter a Prompt Variable name.");
    return Field::Variable;
  }
  // A shorter text such as "VA" is compared as it is and simply differs; compare throws only when
  // the start lies beyond the end.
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
  if (!xmlTextsOk({{"Prompt Variable", &variable}}, prompter)) return Field::Variable;
  if (!xmlTextsOk({{"Prompt Statement", &statement}}, prompter)) return Field::Statement;
  // With noDefault set, nodeDefault drops the text, so its characters do not matter.
  if (!noDefault && !xmlTextsOk({{"Default Value", &defaultValue}}, prompter))
    return Field::Default;
  return Field::None;
}

std::string PromptDataForm::nodeDefault() const {
  if (noDefault) return "";
  if (defaultValue.empty()) return "Empty Param";
  return defaultValue;
}

// "Empty Param" comes back as an empty field with noDefault off, even if the operator had typed
// those words.
void PromptDataForm::setFromNodeDefault(const std::string& value) {
  noDefault = value.empty();
  defaultValue = (value.empty() || value == "Empty Param") ? "" : value;
}
