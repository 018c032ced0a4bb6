/*
 * Checks the rules behind the section, test and prompt dialogs without opening a window. A form's
 * validate returns the field that needs correcting, or None, and explains the problem through the
 * prompter, so the tests compare both the field and the message. Further tests cover the parsing
 * of loop counts, the way a prompt's default is stored in its node, and the refusal of control
 * characters.
 */
#include <gtest/gtest.h>

#include "NodeForms.h"
#include "ScriptedPrompter.h"

namespace {

TEST(SectionDataForm, NameAndLoopCountAreChecked) {
  ScriptedPrompter p;
  SectionDataForm f;
  EXPECT_EQ(f.validate(p), SectionDataForm::Field::Name);
  ASSERT_EQ(p.asked.size(), 1u);
  EXPECT_EQ(p.asked[0].caption, "Section Name Missing");
  EXPECT_EQ(p.asked[0].text, "Please enter a Section Name.");
  EXPECT_EQ(p.asked[0].icon, Prompter::Icon::Warning);
  f.name = "S";
  f.loopCount = "-2";
  EXPECT_EQ(f.validate(p), SectionDataForm::Field::LoopCount);
  f.loopCount = "7";
  EXPECT_EQ(f.validate(p), SectionDataForm::Field::None);
}

// With both names missing, only the test name is reported; the library name gets its turn once the
// test name is filled in.
TEST(TestDataForm, TestNameIsAskedBeforeLibraryName) {
  struct Case {
    const char* test;
    const char* library;
    TestDataForm::Field field;
    const char* caption;
  };
  const Case cases[] = {
      {"", "", TestDataForm::Field::TestName, "Test Name Missing"},
      {"", "lib", TestDataForm::Field::TestName, "Test Name Missing"},
      {"T", "", TestDataForm::Field::LibraryName, "Library Name Missing"},
      {"T", "lib", TestDataForm::Field::None, nullptr},
  };
  for (const Case& c : cases) {
    ScriptedPrompter p;
    TestDataForm f;
    f.testName = c.test;
    f.libraryName = c.library;
    EXPECT_EQ(f.validate(p), c.field) << c.test << "/" << c.library;
    // A null caption marks a row that expects no message, and it must not reach the string
    // comparison.
    if (c.caption) {
      ASSERT_EQ(p.asked.size(), 1u);
      EXPECT_EQ(p.asked[0].caption, c.caption);
    } else {
      EXPECT_TRUE(p.asked.empty());
    }
  }
}

// Zero and surrounding spaces are accepted, while a sign, trailing text or an empty field is
// refused. 99999999999 is above 4294967295 and is refused even where unsigned long has 64 bits and
// could hold it.
TEST(LoopCount, AcceptsOnlyUnsignedNumbers) {
  struct Case {
    const char* text;
    bool ok;
    unsigned long value;
  };
  const Case cases[] = {{"1", true, 1},           {" 12 ", true, 12}, {"0", true, 0},
                        {"", false, 0},           {"-1", false, 0},   {"1x", false, 0},
                        {"99999999999", false, 0}};
  for (const Case& c : cases) {
    unsigned long v = 0;
    EXPECT_EQ(parseLoopCount(c.text, v), c.ok) << c.text;
    // The value is compared only after a success; nothing is laid down here about what a refused
    // text leaves in it.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(PromptDataForm, VariableRules) {
  struct Case {
    const char* typed;
    const char* statement;
    PromptDataForm::Field field;
    const char* caption;
    const char* stored;
  };
  // The bare prefix "VAR_" counts as a missing variable, because that is what opening the form
  // presets, whereas "SPEED" is a name without the prefix and gets a different caption.
  const Case cases[] = {
      {"var_speed", "How fast?", PromptDataForm::Field::None, nullptr, "VAR_SPEED"},
      {"VAR_", "s", PromptDataForm::Field::Variable, "Prompt Variable Missing", "VAR_"},
      {"", "s", PromptDataForm::Field::Variable, "Prompt Variable Missing", ""},
      {"SPEED", "s", PromptDataForm::Field::Variable, "Incorrect Prompt Variable", "SPEED"},
      {"VAR_X", "", PromptDataForm::Field::Statement, "Prompt Statement Missing", "VAR_X"},
  };
  for (const Case& c : cases) {
    ScriptedPrompter p;
    PromptDataForm f;
    f.variable = c.typed;
    f.statement = c.statement;
    EXPECT_EQ(f.validate(p), c.field) << c.typed;
    // validate changes the form itself: "var_speed" is stored in upper case as "VAR_SPEED".
    EXPECT_EQ(f.variable, c.stored);
    if (c.caption) {
      ASSERT_EQ(p.asked.size(), 1u) << c.typed;
      EXPECT_EQ(p.asked[0].caption, c.caption);
    }
  }
}

// Only an empty variable gets the preset; a name that is already there survives another opening.
TEST(PromptDataForm, OpeningPresetsTheVariable) {
  PromptDataForm f;
  f.open();
  EXPECT_EQ(f.variable, "VAR_");
  f.variable = "VAR_A";
  f.open();
  EXPECT_EQ(f.variable, "VAR_A");
}

// A node keeps its default as a single string. Empty means that there is no default, so a default
// that is itself empty is written as "Empty Param". Text left in the field is dropped when
// noDefault is set.
TEST(PromptDataForm, DefaultMapsBothWays) {
  struct Case {
    bool noDefault;
    const char* field;
    const char* node;
  };
  const Case cases[] = {
      {true, "", ""}, {true, "ignored", ""}, {false, "", "Empty Param"}, {false, "5", "5"}};
  for (const Case& c : cases) {
    PromptDataForm f;
    f.noDefault = c.noDefault;
    f.defaultValue = c.field;
    EXPECT_EQ(f.nodeDefault(), c.node);
    PromptDataForm back;
    back.setFromNodeDefault(c.node);
    EXPECT_EQ(back.nodeDefault(), c.node);
  }
  // The round trip above would also succeed if the marker were kept as ordinary text, so this
  // checks that it turns back into an empty field with noDefault off.
  PromptDataForm fromEmptyParam;
  fromEmptyParam.setFromNodeDefault("Empty Param");
  EXPECT_FALSE(fromEmptyParam.noDefault);
  EXPECT_EQ(fromEmptyParam.defaultValue, "");
}

}  // namespace

// What a test-set or general-information file cannot carry is refused where it is typed, naming
// the field, and the field with it gets the focus.
TEST(DialogTexts, ControlCharactersAreRefusedWhereTheyAreEntered) {
  // The hex escape ends at the bracket, which is no hex digit, so the string holds the single byte
  // 0x1B followed by "[31m".
  const std::string esc = "red\x1b[31m";
  // The count is tested first, so an empty list gives false and is never indexed. The whole text
  // is compared, which also ties the message to the field's label.
  auto refused = [](ScriptedPrompter& p, const std::string& field) {
    return p.asked.size() == 1 && p.asked[0].caption == kCharacterRefusedCaption &&
           p.asked[0].text == "The " + field +
                                  " holds the control character 0x1B, which an XML file cannot "
                                  "carry. Remove it and try again.";
  };
  {
    ScriptedPrompter p;
    SectionDataForm f;
    f.name = "S";
    f.description = esc;
    EXPECT_EQ(f.validate(p), SectionDataForm::Field::Description);
    EXPECT_TRUE(refused(p, "Section Description"));
  }
  {
    ScriptedPrompter p;
    TestDataForm f;
    f.testName = "T";
    f.libraryName = "lib";
    // The required names are filled in, so the control character is the only thing left to object
    // to.
    f.parameters = esc;
    EXPECT_EQ(f.validate(p), TestDataForm::Field::Parameters);
    EXPECT_TRUE(refused(p, "Parameter"));
  }
  {
    ScriptedPrompter p;
    PromptDataForm f;
    f.variable = "VAR_X";
    f.statement = "Speed?";
    f.defaultValue = "a\fb";
    EXPECT_EQ(f.validate(p), PromptDataForm::Field::Default);
    ASSERT_EQ(p.asked.size(), 1u);
    EXPECT_NE(p.asked[0].text.find("Default Value holds the control character 0x0C"),
              std::string::npos);
    // Ticked "No Default" drops the field's text, so it is not checked.
    f.noDefault = true;
    EXPECT_EQ(f.validate(p), PromptDataForm::Field::None);
  }
  {
    ScriptedPrompter p;
    TestDataForm f;
    f.testName = "T";
    f.libraryName = "lib";
    // Carriage return, line feed and tab are the control characters below 0x20 that XML 1.0
    // allows, so text with several lines passes.
    f.description = "line one\r\n\tline two";
    EXPECT_EQ(f.validate(p), TestDataForm::Field::None);
    EXPECT_TRUE(p.asked.empty());
  }
}
