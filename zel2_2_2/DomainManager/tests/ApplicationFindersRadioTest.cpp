// DomainManagerInterface's finders of applications and application factories, with the pseudo
// waveform installed on the simulated radio: by name, by identifier and by software profile, in
// the profile element form the radio answers and as the SAD's bare file name; applications also by
// the SAD their profile names.
#include <gtest/gtest.h>

#include "wrappers/DomainManagerStatusTable.h"
#include "MessageCapture.h"
#include "wf/Utils/tests/InstalledWaveform.h"

namespace {

using namespace waveformtest;
using Codes = DomainManagerStatusTable;
using Verdict = MessageCapture::Verdict;

// Extends the installed waveform with one created application, so that the application finders
// have something to match; the factory finders need only the installation. A fatal failure in
// SetUp keeps the test body from running, so no finder is judged on a radio without the
// application.
class ApplicationFindersRadioTest : public InstalledWaveform {
 protected:
  void SetUp() override {
    InstalledWaveform::SetUp();
    ASSERT_EQ(create(application), 0u);
  }
  ApplicationInterface application;
};

// Counts only an exact match of severity, requirement and PASSED. A FAILED or UNTESTED verdict for
// the same requirement gives false, just as no verdict does, so EXPECT_FALSE on it rules out a
// pass and nothing more.
bool reported(const std::vector<Verdict>& verdicts, const char* requirement) {
  return std::find(verdicts.begin(), verdicts.end(),
                   Verdict{CLogMsg::SECONDARY_REQUIREMENT, requirement, CLogMsg::PASSED}) !=
         verdicts.end();
}

TEST_F(ApplicationFindersRadioTest, FactoriesByNameIdAndProfile) {
  // Both strings are read from the installed factory and feed the rows below, hence ASSERT: with
  // either unread, the lookups would search for the wrong thing.
  std::string factoryName, profile;
  ASSERT_EQ(factory.name(factoryName, results), 0u);
  ASSERT_EQ(factory.softwareProfile(profile, results), 0u);
  const std::string element = std::string("<profile filename=\"") + kSad + "\" type=\"SAD\"/>";

  // Each row pairs one finder call with its expected status and the requirement on which that
  // finder judges the match: OE0153 for names, OE0155 for identifiers, OE0154 for profiles. The
  // lambdas capture by reference, so the strings above must outlive the loop.
  const struct {
    const char* name;
    std::function<uint32_t(ApplicationFactoryInterface&)> find;
    uint32_t status;
    const char* identityRequirement;
  } rows[] = {
      {"by name",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactory(factoryName, f, results);
       },
       0, "OE0153"},
      {"by identifier",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactoryById(kAssemblyId, f, results);
       },
       0, "OE0155"},
      {"by the profile the radio answers",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactoryByProfile(profile, f, results);
       },
       0, "OE0154"},
      {"by a profile element naming the SAD",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactoryByProfile(element, f, results);
       },
       0, "OE0154"},
      {"by the SAD's bare file name",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactoryByProfile(kSad, f, results);
       },
       0, "OE0154"},
      {"by a name nobody has",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactory("KivoNoFactory", f, results);
       },
       Codes::kApplicationFactoryNotFound, "OE0153"},
      {"by a profile nobody has",
       [&](ApplicationFactoryInterface& f) {
         return domainManager.findApplicationFactoryByProfile("/kivo/none.sad.xml", f, results);
       },
       Codes::kApplicationFactoryNotFound, "OE0154"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    // A new interface for each row, so that a factory found by an earlier row cannot answer for a
    // lookup that fails.
    ApplicationFactoryInterface found;
    EXPECT_EQ(row.find(found), row.status);
    std::string id;
    // Holds both ways: a found factory must answer its identifier, and one not found must refuse.
    // For "KivoNoFactory" the status is not 0, so the identifier call must not return 0 either.
    EXPECT_EQ(found.identifier(id, results) == 0, row.status == 0);
    if (row.status == 0) {
      EXPECT_EQ(id, kAssemblyId);
    }
    const auto verdicts = capture.verdicts();
    // A lookup passes no list it reads: it knows only the entry it looks for.
    EXPECT_FALSE(reported(verdicts, "OE0208"));
    // Another element's identity says nothing of the one looked for: no verdict when none matched.
    EXPECT_EQ(reported(verdicts, row.identityRequirement), row.status == 0);
  }

  // This call goes straight from a profile element to the factory's identifier, with no factory
  // interface handed back to the caller.
  std::string identifier;
  EXPECT_EQ(domainManager.getApplicationFactoryIdentifier(element, identifier, results), 0u);
  EXPECT_EQ(identifier, kAssemblyId);
}

TEST_F(ApplicationFindersRadioTest, ApplicationsByName) {
  MessageCapture capture;
  ApplicationInterface found;
  EXPECT_EQ(domainManager.findApplication(kApplicationName, found, results), 0u);
  std::string name;
  EXPECT_EQ(found.name(name, results), 0u);
  EXPECT_EQ(name, kApplicationName);
  // A lookup passes no list it reads: it knows only the entry it looks for.
  EXPECT_FALSE(reported(capture.verdicts(), "OE0206"));
  EXPECT_TRUE(reported(capture.verdicts(), "OE0122"));

  // Kept apart from found, which already refers to the application and would answer its name even
  // after a failed lookup.
  ApplicationInterface missing;
  EXPECT_EQ(domainManager.findApplication("KivoNoApplication", missing, results),
            Codes::kApplicationNotFound);
  EXPECT_NE(missing.name(name, results), 0u);

  // Never initialized, so its finders must answer kNotInitialized even for a name and an
  // identifier that the radio does have; a not-found status here would wrongly blame the radio.
  DomainManagerInterface notInitialized;
  EXPECT_EQ(notInitialized.findApplication(kApplicationName, found, results),
            Codes::kNotInitialized);
  ApplicationFactoryInterface someFactory;
  EXPECT_EQ(notInitialized.findApplicationFactoryById(kAssemblyId, someFactory, results),
            Codes::kNotInitialized);
}

TEST_F(ApplicationFindersRadioTest, ApplicationsByTheSadTheirProfileNames) {
  std::string profile;
  ASSERT_EQ(application.profile(profile, results), 0u);
  const std::string element = std::string("<profile filename=\"") + kSad + "\" type=\"SAD\"/>";
  // The profile is a std::string because the last row builds its path from a temporary, which a
  // plain pointer would outlive. That row shares the directory of the installed SAD and differs in
  // file name, so a match on the directory alone would fail it.
  const struct {
    const char* name;
    std::string profile;
    uint32_t status;
  } rows[] = {
      {"the profile the radio answers", profile, 0},
      {"a profile element naming the SAD", element, 0},
      {"the SAD's path", kSad, 0},
      {"another SAD in the same directory", std::string(kWaveformDirectory) + "Other.sad.xml",
       Codes::kApplicationNotFound},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    ApplicationInterface found;
    EXPECT_EQ(domainManager.findApplicationByProfile(row.profile, found, results), row.status);
    std::string name;
    EXPECT_EQ(found.name(name, results) == 0, row.status == 0);
    // The name and the OE0121 verdict are checked only on a match; the row without one is judged
    // by its status and by the name call failing.
    if (row.status == 0) {
      EXPECT_EQ(name, kApplicationName);
      EXPECT_TRUE(reported(capture.verdicts(), "OE0121"));
    }
    EXPECT_FALSE(reported(capture.verdicts(), "OE0206"));
  }
}

}  // namespace
