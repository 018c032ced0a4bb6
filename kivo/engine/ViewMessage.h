#pragma once
// A window message from the worker to the log view: its id (the numbers the worker and the view
// share) and the payload that id carries. Everything it carries is a copy or an owned object, so
// that reloading the tree before the view handles it leaves nothing dangling.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class CLogMsg;

enum class ViewMessageId : int {
  WM_VIEW_ORB_INIT_DONE = 1359,
  WM_VIEW_TEST_START = 1363,
  WM_VIEW_TEST_RESULT = 1364,
  WM_VIEW_UNDEFINED_VARIABLE = 1367,
  WM_VIEW_PROMPT_REQUEST = 1368,
  WM_VIEW_FAILURE_PAUSE = 1372,
  WM_VIEW_PAUSE_NODE = 1373,
  WM_VIEW_RUN_COMPLETE = 1374,
  WM_VIEW_PAUSED = 1375,
  WM_VIEW_TEST_LOOPING = 1376,
  WM_VIEW_SECTION_LOOPING = 1377,
  WM_VIEW_LOG_MESSAGE = 1378,
  WM_VIEW_NODE_STATUS_CHANGED = 1379,
};

// The prompt that the operator must answer (1368), with the name of the node under the run cursor.
struct PromptRequest {
  std::string runningNodeName;
  std::string variable;
  std::string statement;
  std::string defaultValue;
  std::string value;
  int showPromptMode = 3;
  bool answeredBefore = false;
};

// Wall-clock instants the worker takes, for the lines the view stamps with them.
using WallTime = std::chrono::system_clock::time_point;

namespace ViewPayload {
// 1372, 1373, 1375 and 1379 carry nothing.
struct None {};
// 1359 and 1364: the status code and the results' message text. `at`: when the ORB start-up or the
// test ended on the worker, the time its STATUS line shows however late the view gets round to it.
struct Status {
  uint32_t status = 0;
  std::string text;
  WallTime at;
};
// 1363: a test ("orbInit" for the ORB start-up) begins with these parameters. `at`: when the
// worker started it, the time its START line shows.
struct TestStart {
  std::string name;
  std::string parameters;
  WallTime at;
};
// 1367: a "VAR_" variable of the test has no prompt.
struct UndefinedVariable {
  std::string testName;
  std::string parameters;
};
// 1368.
struct Prompt {
  PromptRequest request;
};
// 1374: true when a test or the ORB start-up failed during the run; the line naming the devices
// the run leaves in another state than it found them, or empty (DeviceCensus).
struct RunComplete {
  bool failed = false;
  std::string devicesLeft;
};
// 1376: the pass under way and the number of passes.
struct TestLooping {
  std::string name;
  uint32_t loopIndex = 0;
  uint32_t loopCount = 0;
};
// 1377.
struct SectionLooping {
  std::string text;
};
// 1378: posted by Core's log callback, on whatever thread Core calls it.
struct LogMessage {
  std::shared_ptr<CLogMsg> message;
};
}  // namespace ViewPayload

class ViewMessage {
 public:
  using Payload =
      std::variant<ViewPayload::None, ViewPayload::Status, ViewPayload::TestStart,
                   ViewPayload::UndefinedVariable, ViewPayload::Prompt, ViewPayload::RunComplete,
                   ViewPayload::TestLooping, ViewPayload::SectionLooping, ViewPayload::LogMessage>;

  // The time defaults to the clock of the thread that makes the message: the worker's.
  static ViewMessage OrbInitDone(uint32_t status, std::string text,
                                 WallTime at = std::chrono::system_clock::now()) {
    return {ViewMessageId::WM_VIEW_ORB_INIT_DONE, ViewPayload::Status{status, std::move(text), at}};
  }
  static ViewMessage TestStart(std::string name, std::string parameters,
                               WallTime at = std::chrono::system_clock::now()) {
    return {ViewMessageId::WM_VIEW_TEST_START,
            ViewPayload::TestStart{std::move(name), std::move(parameters), at}};
  }
  static ViewMessage TestResult(uint32_t status, std::string text,
                                WallTime at = std::chrono::system_clock::now()) {
    return {ViewMessageId::WM_VIEW_TEST_RESULT, ViewPayload::Status{status, std::move(text), at}};
  }
  static ViewMessage UndefinedVariable(std::string testName, std::string parameters) {
    return {ViewMessageId::WM_VIEW_UNDEFINED_VARIABLE,
            ViewPayload::UndefinedVariable{std::move(testName), std::move(parameters)}};
  }
  static ViewMessage PromptRequested(PromptRequest request) {
    return {ViewMessageId::WM_VIEW_PROMPT_REQUEST, ViewPayload::Prompt{std::move(request)}};
  }
  static ViewMessage FailurePause() { return {ViewMessageId::WM_VIEW_FAILURE_PAUSE, {}}; }
  static ViewMessage PauseNode() { return {ViewMessageId::WM_VIEW_PAUSE_NODE, {}}; }
  static ViewMessage RunComplete(bool failed, std::string devicesLeft = std::string()) {
    return {ViewMessageId::WM_VIEW_RUN_COMPLETE,
            ViewPayload::RunComplete{failed, std::move(devicesLeft)}};
  }
  static ViewMessage Paused() { return {ViewMessageId::WM_VIEW_PAUSED, {}}; }
  static ViewMessage TestLooping(std::string name, uint32_t loopIndex, uint32_t loopCount) {
    return {ViewMessageId::WM_VIEW_TEST_LOOPING,
            ViewPayload::TestLooping{std::move(name), loopIndex, loopCount}};
  }
  static ViewMessage SectionLooping(std::string text) {
    return {ViewMessageId::WM_VIEW_SECTION_LOOPING, ViewPayload::SectionLooping{std::move(text)}};
  }
  static ViewMessage LogMessage(std::shared_ptr<CLogMsg> message) {
    return {ViewMessageId::WM_VIEW_LOG_MESSAGE, ViewPayload::LogMessage{std::move(message)}};
  }
  static ViewMessage NodeStatusChanged() {
    return {ViewMessageId::WM_VIEW_NODE_STATUS_CHANGED, {}};
  }

  ViewMessageId id() const { return m_id; }
  // The payload of this id; asking for another type is a programming error
  // (std::bad_variant_access).
  template <class T>
  const T& payload() const {
    return std::get<T>(m_payload);
  }

 private:
  ViewMessage(ViewMessageId id, Payload payload) : m_id(id), m_payload(std::move(payload)) {}

  ViewMessageId m_id;
  Payload m_payload;
};
