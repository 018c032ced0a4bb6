#include "StatusPanes.h"

std::string StatusPanes::runStateText(int runState) {
  switch (runState) {
    case 2:
      return " RUNNING";
    case 3:
      return " PAUSED";
    case 4:
      return " BUSY...";
    default:
      return " READY";
  }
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
