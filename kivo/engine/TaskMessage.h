#pragma once
// A thread message to the worker. Texts travel as copies that the worker owns.
#include <cstdint>
#include <optional>
#include <string>

class ViewSink;

enum TaskMessageId {
  WM_TASK_QUIT = 0,  // ends the worker's loop
  WM_TASK_SET_LOG_CALLBACK = 1357,
  WM_TASK_RUN = 1360,
  WM_TASK_SINGLE_STEP = 1361,
  WM_TASK_PROMPT_ANSWER = 1362,
  WM_TASK_PAUSE = 1365,
  WM_TASK_ABORT = 1366,
  WM_TASK_SET_PAUSE_ON_FAILURE = 1369,
  WM_TASK_SET_DISABLE_PROMPT = 1370,
  WM_TASK_SET_DISABLE_PAUSE = 1371,
  WM_TASK_SET_DIALOG_CALLBACK = 1382,
};

struct TaskMessage {
  int id = WM_TASK_QUIT;
  std::optional<std::string>
      text;  // run and single step: the UUT context; prompt answer: the answer
  std::optional<std::string>
      orbOptions;            // run and single step: present while the ORB must be started
  uint32_t value = 0;        // prompt answer: flags; the three switches: 0 or 1
  ViewSink* view = nullptr;  // the two callback registrations
};
