#pragma once
// A window message from the worker to the log view. Everything it carries is a copy or an owned
// object, so that reloading the tree before the view handles it leaves nothing dangling.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CLogMsg;

enum ViewMessageId {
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

struct ViewMessage {
  int id = 0;
  // 1359 and 1364: the status code; 1374: 1 when a test or the ORB start-up failed.
  uint32_t status = 0;
  // 1363, 1367 and 1376: the test name ("orbInit" for the ORB start-up).
  std::string name;
  // 1359 and 1364: the results' message text; 1363 and 1367: the parameters; 1377: the looping
  // text.
  std::optional<std::string> text;
  // 1376: the pass under way and the number of passes.
  uint32_t loopIndex = 0;
  uint32_t loopCount = 0;
  std::shared_ptr<const PromptRequest> prompt;  // 1368
  std::shared_ptr<CLogMsg> logMessage;          // 1378
};
