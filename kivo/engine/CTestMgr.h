#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DeviceCensus.h"

class CConfigNode;
class CPromptNode;
class CTaskMgr;
class CTestNode;
class CTestSession;
class RunProgress;
class RunnerDocument;
class ViewMessage;

// The run engine: walks the test tree from the session's run cursor on the worker thread, runs
// each test through Core, asks for prompt values, stops at pauses, and reports every step to the
// view. Operator commands are seen between nodes, by looking into the worker's queue.
class CTestMgr {
 public:
  CTestMgr(CTaskMgr* worker, RunnerDocument* document);
  virtual ~CTestMgr() = default;

  void Run(const std::optional<std::string>& context, const std::optional<std::string>& orbOptions);
  void SingleStep(const std::optional<std::string>& context,
                  const std::optional<std::string>& orbOptions);
  void PromptResults(const std::optional<std::string>& answer, uint32_t flags);
  void Pause();
  void Abort();

  void SetPauseOnFailure(bool on) { m_pauseOnFailure = on; }
  void SetDisablePrompt(bool on) { m_promptingOff = on; }
  void SetDisablePause(bool on) { m_pauseNodesSkipped = on; }

  // The pause after every test (the operator default is 1000 ms, scaled by KIVO_WAIT_SCALE).
  void SetTestDelay(std::chrono::milliseconds delay) { m_testDelay = delay; }

  static constexpr uint32_t kKeepAsDefault = 0x10000000;

 private:
  bool PrepareRun(const std::optional<std::string>& context,
                  const std::optional<std::string>& orbOptions);
  bool InitOrb(const std::optional<std::string>& context, const std::string& orbOptions);
  void RunNode();
  void RunTestNode(CConfigNode* node);
  // emptyNames: the prompts of empty="refused" the test takes an empty value from; then the test
  // is not run, and ends without a verdict with a line naming them.
  void RunOneTest(CTestNode* test, const std::string& parameters,
                  const std::vector<const CPromptNode*>& emptyNames = {});
  bool RunPauseNode();
  void RunPromptNode(CConfigNode* node);
  // emptyNames: each prompt of empty="refused" whose value is empty.
  std::optional<std::string> GetNewParams(CTestNode* test, const std::string& text, bool& aborted,
                                          std::vector<const CPromptNode*>& emptyNames);
  bool FindPromptValue(CTestNode* test, const std::string& name, std::string& value, bool& aborted,
                       std::vector<const CPromptNode*>& emptyNames);
  CTestNode* NextTestNode();
  void MarkNextTest(int status);
  void NotifySectionLooping();
  // The test ended with status 0 or gave a requirement a verdict: its time is a time of its own,
  // not one of a test cut short by a failed precondition.
  static bool RanItsCourse(const CTestNode& test, uint32_t status);
  // The census line for the run's end (DeviceCensus::Differences), once per run.
  std::string DevicesLeft();
  static std::string EmptyNamesLine(const std::vector<const CPromptNode*>& prompts);
  void FinishPass(bool waiting);
  void EndRun();
  RunProgress* Progress() const;
  void Post(ViewMessage message);
  void ErrorBox(const std::string& text);

  bool m_orbReady = false;
  // The devices' states read when the run began, compared at its end.
  std::optional<DeviceCensus::Reading> m_census;
  bool m_pausedAtPauseNode = false;
  bool m_promptingOff = false;
  bool m_pauseNodesSkipped = false;
  bool m_pauseOnFailure = false;
  bool m_lastTestFailed = false;
  bool m_failureInRun = false;
  bool m_promptPending = false;
  bool m_stopRequested = false;
  bool m_running = false;
  bool m_endOfTree = false;
  CTaskMgr* m_worker;
  CPromptNode* m_promptAsked = nullptr;
  RunnerDocument* m_document;
  CTestSession* m_session;
  std::chrono::milliseconds m_testDelay{1000};
};

// The position and length of the first "VAR_" variable at or after `from` (length 0: none).
// A name ends at the first character that cannot belong to it, so "(VAR_X)" gives VAR_X.
struct VariableSpan {
  size_t position = 0;
  size_t length = 0;
};
VariableSpan FindVariable(const std::string& text, size_t from = 0);
