/*
 * Checks what happens when the general information dialog is confirmed or cancelled. A control
 * character or an unusable test set path keeps it open with a message, while a missing context or
 * missing ORB parameters lead to a question whose answer decides. The tests start from a filled-in
 * form and spoil the fields they are about, so that a message can be traced to its cause.
 */
#include <gtest/gtest.h>

#include "GeneralInfoChecks.h"
#include "ScriptedPrompter.h"

namespace {

using A = Prompter::Answer;

CDocGeneralInfo complete() {
  CDocGeneralInfo info;
  info.testSetFilename = "/st/XML/set.tfx";
  info.context = "Domain";
  info.useEndPoint = true;
  info.endpoint = "corbaloc:iiop:127.0.0.1:2809/NameService";
  return info;
}

TEST(GeneralInfoChecks, AControlCharacterKeepsTheDialogOpen) {
  ScriptedPrompter p;
  CDocGeneralInfo info = complete();
  // The escape is \f alone, the byte 0x0C; "feed" is ordinary text after it.
  info.comments = "form\ffeed";
  EXPECT_FALSE(GeneralInfoChecks::okAllowed(info, "/st", p));
  ASSERT_EQ(p.asked.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check.
  EXPECT_EQ(p.asked[0].text.rfind("The Comments holds the control character 0x0C", 0), 0u);
}

// OK and Cancel behave alike here: the path in the form itself is overwritten with a default name
// below the station's XML directory, so "/st" gives "/st/XML/SCA_2_2_2.tfx", and one message is
// shown.
TEST(GeneralInfoChecks, PathMissingOrWildcardIsReplacedAndKeepsTheDialogOpen) {
  for (const char* path : {"", "/st/XML/*.tfx"}) {
    for (bool ok : {true, false}) {
      ScriptedPrompter p;
      CDocGeneralInfo info = complete();
      info.testSetFilename = path;
      bool closes = ok ? GeneralInfoChecks::okAllowed(info, "/st", p)
                       : GeneralInfoChecks::cancelAllowed(info, "/st", p);
      EXPECT_FALSE(closes) << path;
      EXPECT_EQ(info.testSetFilename, "/st/XML/SCA_2_2_2.tfx");
      ASSERT_EQ(p.asked.size(), 1u);
      EXPECT_NE(p.asked[0].text.find("'/st/XML/SCA_2_2_2.tfx'         \n\n"), std::string::npos);
      EXPECT_EQ(p.asked[0].text.rfind("You have not specified an XML Test Set File.   \n", 0), 0u);
    }
  }
}

TEST(GeneralInfoChecks, QuestionsOnOk) {
  struct Case {
    const char* name;
    const char* context;
    bool useEndPoint;
    const char* endpoint;
    bool useAdditional;
    const char* additional;
    std::vector<A> answers;
    std::vector<std::string> captions;
    bool closes;
  };
  const std::string ctx = "UUT Context Not Specified", orb = "ORB Parameters Not Specified";
  // The ORB parameters count as given when an option is both switched on and filled in. An
  // endpoint that is on but empty raises the question, whereas "-ORBx 1" with the endpoint off
  // does not. Yes accepts the gap and closes the dialog; No keeps it open.
  const Case cases[] = {
      {"complete", "D", true, "ns", false, "", {}, {}, true},
      {"no context, declined", "", true, "ns", false, "", {A::No}, {ctx}, false},
      {"no context, accepted", "", true, "ns", false, "", {A::Yes}, {ctx}, true},
      {"endpoint used but empty", "D", true, "", false, "", {A::Yes}, {orb}, true},
      {"neither used", "D", false, "", false, "", {A::No}, {orb}, false},
      {"additional used but empty", "D", false, "", true, "", {A::No}, {orb}, false},
      {"additional alone is enough", "D", false, "", true, "-ORBx 1", {}, {}, true},
      // A No to the first question is not asked again by the second.
      {"context No skips orb question", "", false, "", false, "", {A::No}, {ctx}, false},
  };
  for (const Case& c : cases) {
    ScriptedPrompter p;
    p.answers.assign(c.answers.begin(), c.answers.end());
    CDocGeneralInfo info = complete();
    info.context = c.context;
    info.useEndPoint = c.useEndPoint;
    info.endpoint = c.endpoint;
    info.useAdditionalParam = c.useAdditional;
    info.additionalParam = c.additional;
    EXPECT_EQ(GeneralInfoChecks::okAllowed(info, "/st", p), c.closes) << c.name;
    EXPECT_EQ(p.captions(), c.captions) << c.name;
  }
}

}  // namespace
