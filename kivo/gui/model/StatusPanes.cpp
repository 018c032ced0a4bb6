#include "StatusPanes.h"

std::string StatusPanes::runStateText(::RunState::Value runState) {
  switch (runState) {
    case ::RunState::RUNNING:
      return " RUNNING";
    case ::RunState::PAUSED:
      return " PAUSED";
    case ::RunState::BUSY:
      return " BUSY...";
    case ::RunState::NO_TEST_SET:
    case ::RunState::LOADED:
      break;
  }
  return " READY";
}

std::string StatusPanes::paneText(Pane pane) {
  switch (pane) {
    case RunState:
      return " RUNNING ";
    case PauseNodes:
      return "PAUSE NODES DISABLED";
    case Prompting:
      return "PROMPTING DISABLED";
    case PauseOnFailure:
      return "PAUSE ON FAILURE";
    case Dependencies:
      return "DEPENDENCIES DISABLED";
    default:
      return "";
  }
}
