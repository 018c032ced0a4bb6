#pragma once

#include <map>
#include <memory>
#include <string>

#include "CDocGeneralInfo.h"
#include "CMessageColors.h"

class QSettings;

// Every value of the sections "General Info", "Test Features" and "Message Color", and the
// station's "Prompt Answers". Values live here in memory; the document decides when each group
// reaches the store (a QSettings in INI form).
class CSettings {
 public:
  // Sort choices of "SortByStatus".
  enum { kSortByStatus = 0, kSortByName = 1 };

  // The defaults for an installation directory (the value of KIVO_FS_DIRECTORY).
  explicit CSettings(const std::string& fsDirectory);

  // The station's own store: per user, organisation "Ostrana", application "Kivo", INI form.
  static std::unique_ptr<QSettings> OpenStore();

  // Reads all three sections; absent values take the defaults made from the installation directory.
  void ReadSettings(QSettings& store);
  // "General Info" without the two report paths; xmlDirectory is the current working folder.
  void WriteGeneralInfoSettings(QSettings& store, const std::string& workingFolder);
  void WriteLogResultsFilePath(QSettings& store, const std::string& path);
  void WriteReqResultsFilePath(QSettings& store, const std::string& path);
  // "Test Features" and "Message Color", written at exit.
  void WriteSettings(QSettings& store) const;

  // General Info. localEndpoint is not a setting: it comes from the endpoint list each time.
  CDocGeneralInfo generalInfo;
  std::string xmlDirectory;
  std::string logResultsFilePath;
  std::string reqResultsFilePath;

  // Test Features.
  std::string filterLevel;
  bool pauseOnFailure = false;
  bool disablePrompt = false;
  int defaultPrompt = 0;
  bool disablePause = false;
  bool disableDependencies = false;
  bool saveGixPrompt = false;
  bool saveTfxPrompt = false;
  int sortByStatus = kSortByName;
  bool writeRequirements = false;

  // Message Color.
  CMessageColors colors;

  // Prompt Answers: variable = answer, what the station knows of its radio (tools/
  // set-prompt-answers.sh writes them). A loaded test set's prompts take them as answered; Kivo
  // never writes them.
  std::map<std::string, std::string> promptAnswers;

 private:
  std::string fsDirectory_;
};
