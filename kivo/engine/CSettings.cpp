/*
 * Moves the station's settings between the members of CSettings and an INI store, one named group
 * at a time. The constructor sets the defaults, ReadSettings replaces them with stored values, and
 * separate writers save the general information, each report path, and the test features with the
 * colours. The key strings of readers and writers have to match, or a value is lost on the next
 * start. Prompt answers are read here but not written.
 */
#include "CSettings.h"

#include <QSettings>
#include <QString>

namespace {
const char* const kGeneralInfo = "General Info";
const char* const kTestFeatures = "Test Features";
const char* const kMessageColor = "Message Color";
const char* const kPromptAnswers = "Prompt Answers";

// def stands in for an absent key; a key stored with empty text gives the empty text.
std::string readText(QSettings& s, const char* name, const std::string& def = std::string()) {
  return s.value(QString::fromLatin1(name), QString::fromStdString(def)).toString().toStdString();
}

// A value that is not a number counts as absent: "DisablePrompt=yes" gives def, which is 0, and so
// reads as false.
int readNumber(QSettings& s, const char* name, int def) {
  bool ok = false;
  const int v = s.value(QString::fromLatin1(name), def).toInt(&ok);
  return ok ? v : def;
}

// Read as unsigned, because a value above 2147483647, such as 4294967295, would fail in toInt and
// fall back to def.
uint32_t readColor(QSettings& s, const char* name, uint32_t def) {
  bool ok = false;
  const uint v = s.value(QString::fromLatin1(name), def).toUInt(&ok);
  return ok ? static_cast<uint32_t>(v) : def;
}

void writeText(QSettings& s, const char* name, const std::string& v) {
  s.setValue(QString::fromLatin1(name), QString::fromStdString(v));
}

void writeNumber(QSettings& s, const char* name, int v) {
  s.setValue(QString::fromLatin1(name), v);
}

void writeColor(QSettings& s, const char* name, uint32_t v) {
  s.setValue(QString::fromLatin1(name), static_cast<uint>(v));
}

// One path of the general-information group, put on disk at once rather than with the other
// settings.
void writeGeneralInfoPath(QSettings& s, const char* name, const std::string& path) {
  s.beginGroup(QString::fromLatin1(kGeneralInfo));
  writeText(s, name, path);
  s.endGroup();
  s.sync();
}

// The colour value names, in the order they are written at exit.
const struct {
  const char* name;
  uint32_t CMessageColors::*field;
} kColorNames[] = {
    {"Default Color", &CMessageColors::defaultColor},
    {"FileSystem Debug Color", &CMessageColors::fileSystemDebugColor},
    {"Debug Color", &CMessageColors::debugColor},
    {"Info Color", &CMessageColors::infoColor},
    {"Expected Color", &CMessageColors::expectedColor},
    {"Warning Color", &CMessageColors::warningColor},
    {"Error Color", &CMessageColors::errorColor},
    {"Req Color", &CMessageColors::reqColor},
};
}  // namespace

CSettings::CSettings(const std::string& fsDirectory) : fsDirectory_(fsDirectory) {
  generalInfo.testSetFilename = fsDirectory_ + "/XML/*.tfx";
  logResultsFilePath = fsDirectory_ + "/test_log.rtf";
  reqResultsFilePath = fsDirectory_ + "/test_req.rtf";
}

// The caller owns the store and passes it to the reading and writing methods; no member keeps it.
std::unique_ptr<QSettings> CSettings::OpenStore() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Ostrana"), QStringLiteral("Kivo"));
}

void CSettings::ReadSettings(QSettings& s) {
  // The path defaults come from a fresh object and not from the present members, so a second read
  // does not take earlier values for defaults.
  const CSettings defaults(fsDirectory_);

  s.beginGroup(QString::fromLatin1(kGeneralInfo));
  generalInfo.organization = readText(s, "organization");
  generalInfo.operatorName = readText(s, "operator");
  generalInfo.scaVersion = readText(s, "scaVersion");
  generalInfo.context = readText(s, "context");
  generalInfo.endpoint = readText(s, "endpoint");
  generalInfo.serialNo = readText(s, "serialNo");
  generalInfo.operSystem = readText(s, "operSystem");
  generalInfo.processor = readText(s, "processor");
  generalInfo.orb = readText(s, "orb");
  generalInfo.additionalParam = readText(s, "additionalParam");
  generalInfo.comments = readText(s, "comments");
  generalInfo.testSetFilename =
      readText(s, "testSetFilename", defaults.generalInfo.testSetFilename);
  logResultsFilePath = readText(s, "logResultsFilePath", defaults.logResultsFilePath);
  reqResultsFilePath = readText(s, "reqResultsFilePath", defaults.reqResultsFilePath);
  // Flags are stored as numbers, and a value other than 0 reads as true.
  generalInfo.useEndPoint = readNumber(s, "fUseEndPoint", 0) != 0;
  generalInfo.useAdditionalParam = readNumber(s, "fUseAdditionalParam", 0) != 0;
  xmlDirectory = readText(s, "xmlDirectory");
  s.endGroup();

  s.beginGroup(QString::fromLatin1(kTestFeatures));
  filterLevel = readText(s, "FilterLevel");
  pauseOnFailure = readNumber(s, "PauseOnFailure", 0) != 0;
  disablePrompt = readNumber(s, "DisablePrompt", 0) != 0;
  defaultPrompt = readNumber(s, "DefaultPrompt", 0);
  disablePause = readNumber(s, "DisablePause", 0) != 0;
  disableDependencies = readNumber(s, "DisableDependencies", 0) != 0;
  saveGixPrompt = readNumber(s, "SaveGixPrompt", 0) != 0;
  saveTfxPrompt = readNumber(s, "SaveTfxPrompt", 0) != 0;
  // An absent value means sorting by name, which is 1; the 0 used as default for the flags would
  // choose kSortByStatus.
  sortByStatus = readNumber(s, "SortByStatus", kSortByName);
  writeRequirements = readNumber(s, "WriteRequirements", 0) != 0;
  s.endGroup();

  s.beginGroup(QString::fromLatin1(kMessageColor));
  const CMessageColors defaultColors;
  for (const auto& c : kColorNames) colors.*c.field = readColor(s, c.name, defaultColors.*c.field);
  s.endGroup();

  // Without this, an answer removed from the store would survive a second read.
  promptAnswers.clear();
  s.beginGroup(QString::fromLatin1(kPromptAnswers));
  // The variable names are not fixed, so the group is asked for the keys it holds.
  for (const QString& variable : s.childKeys()) {
    // An unquoted answer holding a comma reads as a list: it is given back whole.
    const QVariant value = s.value(variable);
    // The unquoted value 1, 2 arrives as a list of two entries and is joined to "1, 2"; toString
    // on such a list would give empty text.
    const QString answer = value.typeId() == QMetaType::QStringList
                               ? value.toStringList().join(QStringLiteral(", "))
                               : value.toString();
    promptAnswers[variable.toStdString()] = answer.toStdString();
  }
  s.endGroup();
}

// Takes the working folder into the member first, so memory and store agree. The sync puts the
// group on disk now instead of when QSettings next flushes.
void CSettings::WriteGeneralInfoSettings(QSettings& s, const std::string& workingFolder) {
  xmlDirectory = workingFolder;
  s.beginGroup(QString::fromLatin1(kGeneralInfo));
  writeText(s, "organization", generalInfo.organization);
  writeText(s, "operator", generalInfo.operatorName);
  writeText(s, "scaVersion", generalInfo.scaVersion);
  writeText(s, "context", generalInfo.context);
  writeText(s, "endpoint", generalInfo.endpoint);
  writeText(s, "serialNo", generalInfo.serialNo);
  writeText(s, "operSystem", generalInfo.operSystem);
  writeText(s, "processor", generalInfo.processor);
  writeText(s, "orb", generalInfo.orb);
  writeText(s, "testSetFilename", generalInfo.testSetFilename);
  writeText(s, "additionalParam", generalInfo.additionalParam);
  writeText(s, "comments", generalInfo.comments);
  writeNumber(s, "fUseEndPoint", generalInfo.useEndPoint ? 1 : 0);
  writeNumber(s, "fUseAdditionalParam", generalInfo.useAdditionalParam ? 1 : 0);
  writeText(s, "xmlDirectory", xmlDirectory);
  s.endGroup();
  s.sync();
}

// Sets the member as well as the stored value, so later readers in this process get the same path
// as the next start.
void CSettings::WriteLogResultsFilePath(QSettings& s, const std::string& path) {
  logResultsFilePath = path;
  writeGeneralInfoPath(s, "logResultsFilePath", path);
}

void CSettings::WriteReqResultsFilePath(QSettings& s, const std::string& path) {
  reqResultsFilePath = path;
  writeGeneralInfoPath(s, "reqResultsFilePath", path);
}

// Flags go out as 1 or 0, the form readNumber expects. The general information is left out, since
// its own writers save it.
void CSettings::WriteSettings(QSettings& s) const {
  s.beginGroup(QString::fromLatin1(kTestFeatures));
  writeText(s, "FilterLevel", filterLevel);
  writeNumber(s, "PauseOnFailure", pauseOnFailure ? 1 : 0);
  writeNumber(s, "DisablePrompt", disablePrompt ? 1 : 0);
  writeNumber(s, "DisablePause", disablePause ? 1 : 0);
  writeNumber(s, "DisableDependencies", disableDependencies ? 1 : 0);
  writeNumber(s, "SaveGixPrompt", saveGixPrompt ? 1 : 0);
  writeNumber(s, "SaveTfxPrompt", saveTfxPrompt ? 1 : 0);
  writeNumber(s, "DefaultPrompt", defaultPrompt);
  writeNumber(s, "SortByStatus", sortByStatus);
  writeNumber(s, "WriteRequirements", writeRequirements ? 1 : 0);
  s.endGroup();

  s.beginGroup(QString::fromLatin1(kMessageColor));
  for (const auto& c : kColorNames) writeColor(s, c.name, colors.*c.field);
  s.endGroup();
  // QSettings holds changes back for a while; this puts both groups on disk before the method
  // returns.
  s.sync();
}
