// The station run.sh prepares asks each prompt variable once per test set run, unless the
// operator chose otherwise: the preparation sets the choice only where the settings hold none, and
// keeps every other setting. The radio's answers to prompts it keeps reach Kivo as they were
// written, whatever characters they hold.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "CSettings.h"

namespace {

const std::string kPrepare = std::string(KIVO_SOURCE_DIR) + "/../tools/set-default-prompt.sh";
const std::string kSetAnswers = std::string(KIVO_SOURCE_DIR) + "/../tools/set-prompt-answers.sh";

int prepare(const std::string& ini) {
  return std::system(("bash '" + kPrepare + "' '" + ini + "'").c_str());
}

CSettings read(const std::string& ini) {
  QSettings store(QString::fromStdString(ini), QSettings::IniFormat);
  CSettings settings("/station");
  settings.ReadSettings(store);
  return settings;
}

TEST(StationPromptSettingTest, AFreshStationAsksOncePerRunAndAnOperatorsChoiceStays) {
  const struct {
    const char* what;
    std::optional<int> saved;  // the choice Kivo saved before, none: no file at all
    bool otherSettings;        // the file holds other settings too
    int expected;
  } rows[] = {
      {"no settings file", std::nullopt, false, 1},
      {"settings without a choice of prompting", std::nullopt, true, 1},
      {"every test that uses the variable", 0, true, 0},
      {"only once for all runs", 2, false, 2},
      {"disabled", 4, true, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const std::string ini = dir.filePath("config/Ostrana/Kivo.ini").toStdString();
    if (row.otherSettings || row.saved) {
      QSettings store(QString::fromStdString(ini), QSettings::IniFormat);
      CSettings settings("/station");
      settings.generalInfo.context = "SimRadio";
      settings.WriteGeneralInfoSettings(store, "/station/XML");
      if (row.saved) {
        settings.defaultPrompt = *row.saved;
        settings.filterLevel = "Debug";
        settings.WriteSettings(store);
      }
    }
    ASSERT_EQ(0, prepare(ini));
    ASSERT_EQ(0, prepare(ini));  // a second start changes nothing
    const CSettings settings = read(ini);
    EXPECT_EQ(row.expected, settings.defaultPrompt);
    if (row.otherSettings || row.saved) {
      EXPECT_EQ("SimRadio", settings.generalInfo.context);
    }
    if (row.saved) {
      EXPECT_EQ("Debug", settings.filterLevel);
    }
  }
}

TEST(StationPromptSettingTest, KeptAnswersReachKivoAsWritten) {
  QTemporaryDir dir;
  const std::string ini = dir.filePath("config/Ostrana/Kivo.ini").toStdString();
  {
    // An answer the operator kept for another variable, among Kivo's own settings.
    QSettings store(QString::fromStdString(ini), QSettings::IniFormat);
    store.setValue("Prompt Answers/VAR_OPERATOR", "mine");
    store.setValue("Prompt Answers/VAR_PATH", "/old");
    CSettings settings("/station");
    settings.generalInfo.context = "SimRadio";
    settings.WriteGeneralInfoSettings(store, "/station/XML");
  }
  const std::map<std::string, std::string> written = {
      {"VAR_PATH", "/data"},
      {"VAR_LIST", "a, b; c"},
      {"VAR_QUOTED", "say \"x\" \\ y"},
      {"VAR_PERCENT", "50% =%20"},
      {"VAR_TEXT", "Sch\u00f6n  \ttab"},
      {"VAR_EMPTY", ""},
  };
  const std::string answers = dir.filePath("answers.txt").toStdString();
  {
    std::ofstream file(answers);
    file << "# the radio's answers\n\n";
    for (const auto& [variable, value] : written) file << variable << "=" << value << "\n";
  }
  const std::string command = "bash '" + kSetAnswers + "' '" + ini + "' '" + answers + "'";
  ASSERT_EQ(0, std::system(command.c_str()));
  ASSERT_EQ(0, std::system(command.c_str()));  // a second start changes nothing

  std::map<std::string, std::string> expected = written;
  expected["VAR_OPERATOR"] = "mine";
  const CSettings settings = read(ini);
  EXPECT_EQ(settings.promptAnswers, expected);
  EXPECT_EQ(settings.generalInfo.context, "SimRadio");

  // A line that is no answer refuses the whole file and leaves the settings as they were.
  std::ofstream(answers, std::ios::app) << "VAR_ok=1\nnot an answer\n";
  EXPECT_NE(0, std::system((command + " 2>/dev/null").c_str()));
  EXPECT_EQ(read(ini).promptAnswers, expected);
}

}  // namespace
