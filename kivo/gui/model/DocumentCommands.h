#pragma once
// The document's commands that sit between the dialogs and the engine's document: the level
// filter, Clear Log, the Configure sheet's Apply, confirming the general information, the log
// header that falls due, and the prompts answered before a run.

#include <functional>
#include <memory>
#include <string>

#include "CDocGeneralInfo.h"
#include "ConfigureValues.h"

class CTestCtrlDoc;
class Prompter;
class QSettings;
struct RunTimePromptForm;

class DocumentCommands {
 public:
  using OpenStore = std::function<std::unique_ptr<QSettings>()>;

  DocumentCommands(CTestCtrlDoc& document, Prompter& prompter, OpenStore openStore);

  // The level filter: the window is emptied, the level line written and every stored entry
  // shown again through the new filter.
  void ChangeFilterLevel(const std::string& level);
  // Asks first; only Yes empties the store and the window, then writes the header again.
  void ClearLog();
  // Writes the general-information header when it is due.
  void WriteHeaderIfDue();
  void WriteGeneralInfoHeader();

  ConfigureValues ConfigureFromSettings() const;
  // The General page, then the Message Color page.
  void ApplyConfigure(const ConfigureValues& values);

  // The general-information dialog: what it opens with (an empty test-set path becomes the
  // default one), and what OK, Cancel and either close do to the document.
  CDocGeneralInfo GeneralInfoForDialog();
  void GeneralInfoConfirmed(const CDocGeneralInfo& values);
  void GeneralInfoCancelled();
  void GeneralInfoClosed();
  // The document's flag, or a change confirmed in the dialog since the last .gix was written.
  bool GeneralInfoChanged() const;
  void GeneralInfoSaved() { changedInDialog_ = false; }

  // Asks, with the run-time prompt, each prompt the selected tests need, in the order the run
  // needs them, set to hold the answer for every run: the run after asks none of them. Each
  // answer is logged as a run-time answer is; Cancel leaves the rest as they were. runPrompt
  // shows the form and gives false on Cancel. Returns how many prompts were answered.
  int AskPromptsNow(const std::function<bool(RunTimePromptForm&)>& runPrompt);

  // Shown whenever the general information changed or the dialog is shown the first time.
  bool shownOnce = false;

  std::function<void()> updateAllViews;
  std::function<void()> optionPanesChanged;

 private:
  CTestCtrlDoc& doc_;
  Prompter& prompter_;
  OpenStore openStore_;
  bool changedInDialog_ = false;
};
