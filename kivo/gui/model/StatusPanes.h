#pragma once
// The texts of the status bar's panes and which option panes are drawn grey.

#include <array>
#include <string>

#include "RunState.h"

class StatusPanes {
 public:
  enum Pane { Message = 0, RunState, PauseNodes, Prompting, PauseOnFailure, Dependencies, Count };

  static std::string runStateText(::RunState::Value runState);
  // The fixed text of panes 2 to 5 (the run-state pane is sized by " RUNNING ").
  static std::string paneText(Pane pane);
  // An option pane is drawn normally when its option is on and in grey text when it is off.
  static bool drawnGrey(bool optionOn) { return !optionOn; }
};
