#pragma once
// The values of the Section Data, Test Data and Prompt Data dialogs and the checks their
// OK buttons make. The dialogs copy their controls into these and back.

#include <initializer_list>
#include <string>
#include <utility>

#include "Prompter.h"

// The dialogs refuse what a test-set file cannot carry: true when every text can be saved,
// otherwise tells the operator which field holds what.
bool xmlTextsOk(std::initializer_list<std::pair<const char*, const std::string*>> fields,
                Prompter& prompter);
extern const char* const kCharacterRefusedCaption;

// Reads an unsigned loop count the way the dialogs' number fields accept it.
bool parseLoopCount(const std::string& text, unsigned long& value);
extern const char* const kLoopCountMessage;

struct SectionDataForm {
  enum class Field { None, Name, LoopCount, Description };
  std::string name;
  std::string loopCount = "1";
  std::string description;
  // Field::None when the dialog may close; otherwise the field that gets the focus.
  Field validate(Prompter& prompter) const;
};

struct TestDataForm {
  enum class Field {
    None,
    TestName,
    LibraryName,
    LoopCount,
    Parameters,
    Dependencies,
    Description
  };
  std::string testName;
  std::string description;
  std::string loopCount = "1";
  std::string parameters;
  std::string libraryName;
  std::string dependencies;
  Field validate(Prompter& prompter) const;
};

struct PromptDataForm {
  enum class Field { None, Variable, Statement, Default };
  std::string defaultValue;
  std::string statement;
  std::string variable;
  bool noDefault = false;
  int showPromptMode = -1;

  // On opening an empty variable reads "VAR_".
  void open();
  // Upper-cases the variable first, as the dialog shows it.
  Field validate(Prompter& prompter);

  // The node's default from the fields: ticked "No Default" is the empty default, an empty
  // field is "Empty Param", anything else is taken as typed.
  std::string nodeDefault() const;
  // The fields from a node's default (the reverse of nodeDefault).
  void setFromNodeDefault(const std::string& value);
};
