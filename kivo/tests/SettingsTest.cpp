/*
 * Checks how CSettings reads from and writes to an INI store that the caller passes in. An empty
 * store must yield the defaults, a full set of values must come back unchanged, and each write
 * call must leave the others' keys alone. Saving is split over several methods, so the round trip
 * calls four of them before a second CSettings reads the file.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "CSettings.h"

namespace {
// GoogleTest builds a new fixture for each test, so each starts in its own temporary directory
// with no Kivo.ini, and the directory goes when the fixture is destroyed.
class SettingsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString iniPath() const { return dir.filePath("Kivo.ini"); }
};
}  // namespace

TEST_F(SettingsTest, EmptyStoreGivesTheDefaults) {
  QSettings s(iniPath(), QSettings::IniFormat);
  CSettings settings("/opt/kivo");
  settings.filterLevel = "Debug";  // a value the read must overwrite
  settings.ReadSettings(s);

  // The three default paths are built on the directory given to the constructor.
  EXPECT_EQ(settings.generalInfo.testSetFilename, "/opt/kivo/XML/*.tfx");
  EXPECT_EQ(settings.logResultsFilePath, "/opt/kivo/test_log.rtf");
  EXPECT_EQ(settings.reqResultsFilePath, "/opt/kivo/test_req.rtf");
  EXPECT_EQ(settings.generalInfo.organization, "");
  EXPECT_FALSE(settings.generalInfo.useEndPoint);
  EXPECT_EQ(settings.filterLevel, "");
  EXPECT_EQ(settings.sortByStatus, CSettings::kSortByName);
  EXPECT_EQ(settings.defaultPrompt, 0);
  EXPECT_FALSE(settings.pauseOnFailure);
  const CMessageColors& c = settings.colors;
  EXPECT_EQ(c.defaultColor, 0u);
  EXPECT_EQ(c.fileSystemDebugColor, 34816u);
  EXPECT_EQ(c.debugColor, 34816u);
  EXPECT_EQ(c.infoColor, 16711680u);
  EXPECT_EQ(c.expectedColor, 13369497u);
  EXPECT_EQ(c.warningColor, 13382655u);
  EXPECT_EQ(c.errorColor, 255u);
  EXPECT_EQ(c.reqColor, 32896u);
}

TEST_F(SettingsTest, EveryValueSurvivesWriteAndRead) {
  CSettings written("/opt/kivo");
  CDocGeneralInfo& g = written.generalInfo;
  // Quotes, commas, equals signs, brackets, semicolons, trailing spaces and line breaks have a
  // meaning in INI text or are easily lost there, so these strings test the escaping.
  g.organization = "Org, \"quoted\" = [x]";
  g.operatorName = "Ana";
  g.scaVersion = "2.2.2 ";
  g.context = "Radio/Domain";
  g.endpoint = "iiop://10.0.0.5:2809";
  g.serialNo = "SN-1";
  g.operSystem = "Linux";
  g.processor = "x86";
  g.orb = "omniORB";
  g.testSetFilename = "/data/sets/SCA_2_2_2.tfx";
  g.additionalParam = "-ORBtraceLevel 10";
  g.comments = "line one\nline two; ümlaut";
  g.useEndPoint = true;
  g.useAdditionalParam = true;
  written.filterLevel = "FS Debug";
  written.pauseOnFailure = written.disablePrompt = written.disablePause = true;
  written.disableDependencies = written.saveGixPrompt = written.saveTfxPrompt =
      written.writeRequirements = true;
  // Values differ from the defaults of an empty store (here 2 against 0), so one that was not
  // saved shows up.
  written.defaultPrompt = 2;
  written.sortByStatus = CSettings::kSortByStatus;
  written.colors.defaultColor = 0x00FFFFFF;
  written.colors.reqColor = 0x00123456;
  {
    // The inner scope ends this QSettings, whose destructor writes pending changes out before the
    // file is opened again.
    QSettings s(iniPath(), QSettings::IniFormat);
    written.WriteGeneralInfoSettings(s, "/data/sets");
    written.WriteLogResultsFilePath(s, "/tmp/a log.rtf");
    written.WriteReqResultsFilePath(s, "/tmp/req.rtf");
    written.WriteSettings(s);
  }

  QSettings s(iniPath(), QSettings::IniFormat);
  // Another directory than the writer's, so a path that fell back to its default would begin with
  // /elsewhere.
  CSettings read("/elsewhere");
  read.ReadSettings(s);
  // g refers to written.generalInfo, which is already saved; clearing the field now affects only
  // the whole-record comparison below.
  g.localEndpoint.clear();  // not a setting
  EXPECT_EQ(read.generalInfo, g);
  EXPECT_EQ(read.xmlDirectory, "/data/sets");
  EXPECT_EQ(read.logResultsFilePath, "/tmp/a log.rtf");
  EXPECT_EQ(read.reqResultsFilePath, "/tmp/req.rtf");
  EXPECT_EQ(read.filterLevel, "FS Debug");
  EXPECT_TRUE(read.pauseOnFailure && read.disablePrompt && read.disablePause &&
              read.disableDependencies && read.saveGixPrompt && read.saveTfxPrompt &&
              read.writeRequirements);
  EXPECT_EQ(read.defaultPrompt, 2);
  EXPECT_EQ(read.sortByStatus, CSettings::kSortByStatus);
  EXPECT_EQ(read.colors, written.colors);
}

TEST_F(SettingsTest, EachWriteTouchesOnlyItsOwnValuesUnderTheSectionNames) {
  CSettings settings("/opt/kivo");
  {
    QSettings s(iniPath(), QSettings::IniFormat);
    settings.WriteGeneralInfoSettings(s, "/work");
  }
  QSettings s(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(s.childGroups(), QStringList{"General Info"});
  s.beginGroup("General Info");
  EXPECT_FALSE(s.contains("logResultsFilePath"));
  EXPECT_FALSE(s.contains("reqResultsFilePath"));
  EXPECT_EQ(s.value("fUseEndPoint").toInt(), 0);
  // Without this the group would still prefix the keys, and the sections written next would land
  // inside General Info.
  s.endGroup();

  settings.WriteSettings(s);
  QStringList groups = s.childGroups();
  groups.sort();
  EXPECT_EQ(groups, (QStringList{"General Info", "Message Color", "Test Features"}));
  // 0x8800 is 34816, the default the first test expects for this colour.
  EXPECT_EQ(s.value("Message Color/FileSystem Debug Color").toUInt(), 0x8800u);
  EXPECT_EQ(s.value("Test Features/SortByStatus").toInt(), 1);
}
