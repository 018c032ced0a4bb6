// The station run.sh prepares asks each prompt variable once per test set run, unless the
// operator chose otherwise: the preparation sets the choice only where the settings hold none, and
// keeps every other setting.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "CSettings.h"

namespace {

const std::string kPrepare = std::string(KIVO_SOURCE_DIR) + "/../tools/set-default-prompt.sh";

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

}  // namespace
