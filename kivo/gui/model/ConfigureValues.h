#pragma once
// What the Configure sheet's two pages edit.

#include "CMessageColors.h"

struct ConfigureValues {
  bool skipPauseNodes = false;
  bool pauseOnFailure = false;
  bool saveGixPrompt = false;
  bool saveTfxPrompt = false;
  int promptingChoice = 0;  // 0..2 the show-prompt modes, 4 prompting disabled (3 is not offered)
  bool setAllPromptsToDefault = false;
  bool disableDependencies = false;
  int sortChoice = 1;  // 0 by test status, 1 by requirement name
  bool requirementsSummary = false;
  CMessageColors colors;
};
