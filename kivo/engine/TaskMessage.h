#pragma once
// A thread message to the worker: its id (the numbers the user-interface side and the worker share)
// and the payload that id carries. Texts travel as copies that the worker owns.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

class ViewSink;

enum class TaskMessageId : int {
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

namespace TaskPayload {
struct None {};
// 1360 and 1361. A bare run (no context, no options) continues where the worker stopped.
struct RunRequest {
  std::optional<std::string> context;     // the unit-under-test context
  std::optional<std::string> orbOptions;  // present while the ORB must be started
};
// 1362: the answer (none when the prompt gave no text) and its flags.
struct PromptAnswer {
  std::optional<std::string> answer;
  uint32_t flags = 0;
};
// 1369 to 1371.
struct Switch {
  bool on = false;
};
// 1357 and 1382: the window that receives the worker's messages and boxes.
struct Window {
  ViewSink* view = nullptr;
};
}  // namespace TaskPayload

class TaskMessage {
 public:
  using Payload = std::variant<TaskPayload::None, TaskPayload::RunRequest,
                               TaskPayload::PromptAnswer, TaskPayload::Switch, TaskPayload::Window>;

  static TaskMessage Quit() { return {TaskMessageId::WM_TASK_QUIT, TaskPayload::None{}}; }
  static TaskMessage Run(std::optional<std::string> context,
                         std::optional<std::string> orbOptions) {
    return {TaskMessageId::WM_TASK_RUN,
            TaskPayload::RunRequest{std::move(context), std::move(orbOptions)}};
  }
  static TaskMessage SingleStep(std::optional<std::string> context,
                                std::optional<std::string> orbOptions) {
    return {TaskMessageId::WM_TASK_SINGLE_STEP,
            TaskPayload::RunRequest{std::move(context), std::move(orbOptions)}};
  }
  static TaskMessage PromptAnswer(std::optional<std::string> answer, uint32_t flags) {
    return {TaskMessageId::WM_TASK_PROMPT_ANSWER,
            TaskPayload::PromptAnswer{std::move(answer), flags}};
  }
  static TaskMessage Pause() { return {TaskMessageId::WM_TASK_PAUSE, TaskPayload::None{}}; }
  static TaskMessage Abort() { return {TaskMessageId::WM_TASK_ABORT, TaskPayload::None{}}; }
  static TaskMessage PauseOnFailure(bool on) {
    return {TaskMessageId::WM_TASK_SET_PAUSE_ON_FAILURE, TaskPayload::Switch{on}};
  }
  static TaskMessage DisablePrompt(bool on) {
    return {TaskMessageId::WM_TASK_SET_DISABLE_PROMPT, TaskPayload::Switch{on}};
  }
  static TaskMessage DisablePause(bool on) {
    return {TaskMessageId::WM_TASK_SET_DISABLE_PAUSE, TaskPayload::Switch{on}};
  }
  static TaskMessage LogCallback(ViewSink* view) {
    return {TaskMessageId::WM_TASK_SET_LOG_CALLBACK, TaskPayload::Window{view}};
  }
  static TaskMessage DialogCallback(ViewSink* view) {
    return {TaskMessageId::WM_TASK_SET_DIALOG_CALLBACK, TaskPayload::Window{view}};
  }

  TaskMessageId id() const { return m_id; }
  // The payload of this id; asking for another type is a programming error
  // (std::bad_variant_access).
  template <class T>
  const T& payload() const {
    return std::get<T>(m_payload);
  }

 private:
  TaskMessage(TaskMessageId id, Payload payload) : m_id(id), m_payload(std::move(payload)) {}

  TaskMessageId m_id;
  Payload m_payload;
};
