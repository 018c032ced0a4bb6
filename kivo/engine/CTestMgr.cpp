/*
 * Drives a test run in passes: a pass starts in Run or SingleStep, steps through nodes with
 * RunNode and closes in FinishPass, EndRun or Abort. The position lives in the session's cursor,
 * and m_endOfTree records that the walk has ended, so a pass after a pause continues where the
 * last one stopped. A test's parameter text goes through GetNewParams, which replaces VAR_ names
 * with prompt values, before RunOneTest hands it to Core. Results and state changes leave as view
 * messages posted through the worker. m_running, m_failureInRun and m_census span the passes of a
 * run, while the pause, failure and stop flags are cleared after each pass.
 */
#include "CTestMgr.h"

#include <algorithm>
#include <cctype>
#include <thread>
#include <vector>

#include "CPromptNode.h"
#include "CSectionLoopingData.h"
#include "CSectionNode.h"
#include "CTaskMgr.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "Core.h"
#include "KivoError.h"
#include "RunProgress.h"
#include "RunnerDocument.h"
#include "TestWithoutVerdict.h"
#include "ViewMessage.h"

// A bare "VAR_" still counts as a variable of length 4, so length 0 can only mean that none was
// found. In "a=VAR_X1,b" the scan starts at 2, stops at the comma and gives position 2, length 6.
VariableSpan FindVariable(const std::string& text, size_t from) {
  const size_t start = text.find("VAR_", from);
  if (start == std::string::npos) return {};
  size_t end = start + 4;
  while (end < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
    ++end;
  return {start, end - start};
}

// The worker is used without a null check and must outlive this object. The document may be null:
// progress is then not recorded and the default prompt mode is 0.
CTestMgr::CTestMgr(CTaskMgr* worker, RunnerDocument* document)
    : m_worker(worker), m_document(document), m_session(CTestSession::GetInstance()) {}

void CTestMgr::Post(ViewMessage message) { m_worker->PostToView(std::move(message)); }

void CTestMgr::ErrorBox(const std::string& text) { m_worker->ShowErrorBox(text); }

void CTestMgr::Run(const std::optional<std::string>& context,
                   const std::optional<std::string>& orbOptions) {
  m_running = true;
  if (!PrepareRun(context, orbOptions)) return;
  bool waiting = false;
  // One node step per turn, so the flags and the queue are looked at before the next test starts.
  // A queued message ends the pass, which returns control to the worker to handle it.
  while (!m_endOfTree) {
    if (m_pauseOnFailure && m_lastTestFailed) break;
    if (m_stopRequested || m_pausedAtPauseNode || m_promptPending || waiting) break;
    RunNode();
    waiting = m_worker->Queue().PeekAny();
  }
  // MarkNextTest has to come before FinishPass: its search may find that no test is left, and then
  // a failure in the last test completes the run instead of pausing it.
  if (m_lastTestFailed && m_pauseOnFailure) {
    Post(ViewMessage::FailurePause());
    MarkNextTest(CConfigNode::NEXT_TO_RUN);
  }
  FinishPass(waiting);
  if (m_stopRequested) Abort();
  // These flags belong to one pass. Left set, m_pausedAtPauseNode would end the next pass before
  // its first node, and so would m_lastTestFailed with pause on failure switched on.
  m_pausedAtPauseNode = m_lastTestFailed = m_stopRequested = false;
}

void CTestMgr::SingleStep(const std::optional<std::string>& context,
                          const std::optional<std::string>& orbOptions) {
  if (!PrepareRun(context, orbOptions)) return;
  bool waiting = false;
  // Moving the cursor to a test first means that RunNode starts on a test, so a step passes over
  // prompts and pauses. m_running is not set here, unlike in Run.
  if (!m_endOfTree && m_orbReady && !m_promptPending) {
    NextTestNode();
    RunNode();
    waiting = m_worker->Queue().PeekAny();
  }
  // After the last test this search sets m_endOfTree, so FinishPass ends the run rather than
  // reporting a pause.
  MarkNextTest(CConfigNode::NEXT_TO_RUN);
  FinishPass(waiting);
  if (m_stopRequested) Abort();
  m_pausedAtPauseNode = m_lastTestFailed = m_stopRequested = false;
}

// Without ORB options the ORB is left as it is and m_orbReady keeps its value from an earlier
// pass. When initialization fails, the run is already ended here, so the callers only return.
bool CTestMgr::PrepareRun(const std::optional<std::string>& context,
                          const std::optional<std::string>& orbOptions) {
  if (orbOptions && !InitOrb(context, *orbOptions)) {
    EndRun();
    return false;
  }
  // A run's first pass reads the devices' states; a pass after a pause goes on with that reading.
  if (m_orbReady && !m_census) m_census = DeviceCensus::Take();
  return true;
}

bool CTestMgr::InitOrb(const std::optional<std::string>& context, const std::string& orbOptions) {
  CResultsString results;
  Post(ViewMessage::TestStart("orbInit", orbOptions));
  // Core cuts the option text in place, so it gets a writable copy.
  std::vector<char> options(orbOptions.begin(), orbOptions.end());
  // The range copied from the string has no terminator, and Core receives a plain character
  // pointer.
  options.push_back('\0');
  uint32_t status = 0;
  const std::string contextText = context.value_or(std::string());
  if (OrbInitialize(contextText.c_str(), options.data(), results, status)) {
    m_orbReady = true;
  } else {
    // Set before PrepareRun calls EndRun, so RunComplete reports the run as failed although no
    // test ran.
    m_failureInRun = true;
    m_orbReady = false;
  }
  Post(ViewMessage::OrbInitDone(status, results.Message()));
  return m_orbReady;
}

// Posts nothing when a message is waiting or a prompt is open, which leaves the run unfinished for
// a later command. On a stop request the caller goes on to Abort, which posts RunComplete itself;
// ending the run here too would report it twice.
void CTestMgr::FinishPass(bool waiting) {
  if (waiting || m_promptPending || m_stopRequested) return;
  if (m_endOfTree)
    EndRun();
  else
    Post(ViewMessage::Paused());
}

RunProgress* CTestMgr::Progress() const { return m_document ? m_document->Progress() : nullptr; }

std::string CTestMgr::DevicesLeft() {
  if (!m_census) return {};
  // Moving the reading out leaves the optional engaged, so the reset is needed: it makes a second
  // call return an empty string and lets PrepareRun take a new reading for the next run.
  const DeviceCensus::Reading start = std::move(*m_census);
  m_census.reset();
  return DeviceCensus::Differences(start, DeviceCensus::Take());
}

// The end time is taken before DevicesLeft reads the devices again, so that reading is not counted
// in the run's time. The flags are cleared only after RunComplete has carried m_failureInRun.
void CTestMgr::EndRun() {
  if (RunProgress* progress = Progress()) progress->RunEnded(RunProgress::Clock::now());
  Post(ViewMessage::RunComplete(m_failureInRun, DevicesLeft()));
  m_failureInRun = m_running = m_endOfTree = false;
}

// With no test left to mark, the search sets m_endOfTree and the pause becomes the normal end of
// the run.
void CTestMgr::Pause() {
  MarkNextTest(CConfigNode::NEXT_TO_RUN);
  if (m_endOfTree)
    EndRun();
  else
    Post(ViewMessage::Paused());
}

// Takes back the mark on the next test, which a pause or step may have set. m_endOfTree is cleared
// last because MarkNextTest relies on it to leave a finished walk alone.
void CTestMgr::Abort() {
  MarkNextTest(CConfigNode::NOT_RUN);
  if (RunProgress* progress = Progress()) progress->RunEnded(RunProgress::Clock::now());
  Post(ViewMessage::RunComplete(m_failureInRun, DevicesLeft()));
  m_lastTestFailed = m_pausedAtPauseNode = m_failureInRun = m_promptPending = m_stopRequested =
      false;
  m_endOfTree = m_running = false;
}

// The search moves the session's cursor, so prompts and pauses before the marked test are passed
// over and the run goes on at that test. With no test left nothing is posted.
void CTestMgr::MarkNextTest(int status) {
  if (CTestNode* next = NextTestNode()) {
    next->SetStatus(status);
    Post(ViewMessage::NodeStatusChanged());
  }
}

// Returns the test under the cursor without moving past it, so repeated calls give the same test
// until RunNode advances. GetCurrentNode returns true when there is no node, and AdvanceNode
// returns true at the end of the tree.
CTestNode* CTestMgr::NextTestNode() {
  // Once the walk has ended, asking the session again would start it afresh.
  while (!m_endOfTree) {
    CConfigNode* node = nullptr;
    if (m_session->GetCurrentNode(node)) {
      m_endOfTree = true;
      break;
    }
    if (node->GetNodeType() == CConfigNode::TEST) return static_cast<CTestNode*>(node);
    m_endOfTree = m_session->AdvanceNode();
  }
  return nullptr;
}

// Goes through nodes until one test has run or a pause takes effect. From prompt, skipped pause,
// test it handles all three in one call and leaves the cursor behind the test. An open prompt
// holds the cursor on its test.
void CTestMgr::RunNode() {
  CConfigNode* node = nullptr;
  if (m_endOfTree || m_session->GetCurrentNode(node)) {
    m_endOfTree = true;
    return;
  }
  bool stop = false;
  while (node) {
    if (stop || m_endOfTree) return;
    switch (node->GetNodeType()) {
      case CConfigNode::TEST:
        RunTestNode(node);
        stop = true;
        break;
      case CConfigNode::PROMPT:
        break;  // prompts are asked when a test needs their variable
      case CConfigNode::PAUSE:
        stop = RunPauseNode();
        break;
      default:
        ErrorBox("CTestMgr::RunNode():  Invalid Node Type.");
        stop = true;
    }
    // RunPauseNode has already moved the cursor past the pause.
    if (!m_promptPending && node->GetNodeType() != CConfigNode::PAUSE)
      m_endOfTree = m_session->AdvanceNode();
    if (!stop && !m_endOfTree && m_session->GetCurrentNode(node)) node = nullptr;
  }
  m_endOfTree = true;
}

// The next test is marked even when the pause has no effect: with pauses switched off, during a
// single step, or with no test behind it. Returning false lets RunNode carry on from the cursor
// that NextTestNode has moved.
bool CTestMgr::RunPauseNode() {
  NotifySectionLooping();
  CTestNode* next = NextTestNode();
  if (next) {
    next->SetStatus(CConfigNode::NEXT_TO_RUN);
    Post(ViewMessage::NodeStatusChanged());
  }
  if (m_pauseNodesSkipped || !m_running || !next) return false;
  Post(ViewMessage::PauseNode());
  m_pausedAtPauseNode = true;
  return true;
}

void CTestMgr::RunTestNode(CConfigNode* node) {
  if (!node) return ErrorBox("CTestMgr::RunTestNode():  Invalid Node Pointer.");
  if (node->GetNodeType() != CConfigNode::TEST)
    return ErrorBox("CTestMgr::RunTestNode():  Casting Pointer Failed.");
  auto* test = static_cast<CTestNode*>(node);
  test->SetStatus(CConfigNode::RUNNING);
  Post(ViewMessage::NodeStatusChanged());
  const std::string& parameters = test->GetParameters();
  if (parameters.find("VAR_") == std::string::npos) return RunOneTest(test, parameters);

  // Substitution has three outcomes: an abort puts the test back to not run and leaves the rest to
  // the queued command, a full text runs the test, and an undefined variable requests a stop,
  // which Run and SingleStep turn into Abort.
  bool aborted = false;
  std::vector<const CPromptNode*> emptyNames;
  const std::optional<std::string> substituted =
      GetNewParams(test, parameters, aborted, emptyNames);
  if (aborted) {
    test->SetStatus(CConfigNode::NOT_RUN);
    Post(ViewMessage::NodeStatusChanged());
  } else if (substituted) {
    RunOneTest(test, *substituted, emptyNames);
  } else {
    Post(ViewMessage::UndefinedVariable(test->GetName(), parameters));
    m_stopRequested = true;
    test->SetStatus(CConfigNode::NOT_RUN);
    Post(ViewMessage::NodeStatusChanged());
  }
}

// Returns nothing both on an abort and on an unknown variable; only `aborted` tells them apart.
// With VAR_A = "7", "VAR_A,VAR_B" becomes "7,VAR_B" and the search resumes at 1.
std::optional<std::string> CTestMgr::GetNewParams(CTestNode* test, const std::string& text,
                                                  bool& aborted,
                                                  std::vector<const CPromptNode*>& emptyNames) {
  std::string result = text;
  size_t from = 0;
  for (;;) {
    const VariableSpan span = FindVariable(result, from);
    if (span.length == 0) return result;
    std::string value;
    const bool found = FindPromptValue(test, result.substr(span.position, span.length), value,
                                       aborted, emptyNames);
    if (aborted || !found) return std::nullopt;
    result.replace(span.position, span.length, value);
    // Searching on after the value keeps a value that names its own variable from looping.
    from = span.position + value.size();
  }
}

bool CTestMgr::FindPromptValue(CTestNode* test, const std::string& name, std::string& value,
                               bool& aborted, std::vector<const CPromptNode*>& emptyNames) {
  aborted = false;
  CSectionNode* section = test->GetParent();
  CConfigNode* found = section ? section->FindNodeReverse(name, test) : nullptr;
  if (!found) return false;
  RunPromptNode(found);
  TaskQueue& queue = m_worker->Queue();
  // The worker thread waits here in the middle of a test, so it has to take the answer out of the
  // queue itself. PromptResults clears m_promptPending and thereby ends the loop.
  while (!aborted && m_promptPending) {
    if (std::optional<TaskMessage> answer = queue.Take(TaskMessageId::WM_TASK_PROMPT_ANSWER)) {
      const auto& reply = answer->payload<TaskPayload::PromptAnswer>();
      PromptResults(reply.answer, reply.flags);
    } else if (queue.PeekId(TaskMessageId::WM_TASK_ABORT) ||
               queue.PeekId(TaskMessageId::WM_TASK_QUIT)) {
      aborted = true;  // left in the queue for the worker's own handler
    } else {
      queue.WaitForPost(std::chrono::milliseconds(100));
    }
  }
  if (found->GetNodeType() != CConfigNode::PROMPT) return false;
  // A refused empty value still counts as found, so the remaining variables are resolved too and
  // the test's line can name all such prompts together. A prompt used twice is listed once.
  const auto* prompt = static_cast<CPromptNode*>(found);
  value = prompt->GetValue();
  if (prompt->GetEmptyRefused() && CPromptNode::IsEmptyValue(value) &&
      std::find(emptyNames.begin(), emptyNames.end(), prompt) == emptyNames.end())
    emptyNames.push_back(prompt);
  if (value.empty()) value = "Empty Param";
  return true;
}

void CTestMgr::RunPromptNode(CConfigNode* node) {
  if (!node) return ErrorBox("CTestMgr::RunPromptNode():  Invalid Node Pointer.");
  if (node->GetNodeType() != CConfigNode::PROMPT)
    return ErrorBox("CTestMgr::RunPromptNode():  Casting Pointer Failed.");
  auto* prompt = static_cast<CPromptNode*>(node);
  m_promptAsked = prompt;
  int mode = prompt->GetShowMode();
  if (mode == CPromptNode::SYSTEM_DEFAULT) mode = m_document ? m_document->DefaultPromptMode() : 0;

  std::string defaultValue = prompt->GetDefault();
  if (defaultValue == "(No Default)") defaultValue.clear();
  if (defaultValue == "(Empty String)") defaultValue = "Empty Param";
  // The mode decides first, then an earlier answer, then the default. Even with prompting off the
  // operator is asked when there is neither an answer nor a default. A default taken here does not
  // mark the prompt as answered, so it is applied again at the next use.
  bool ask;
  if (!m_promptingOff && (mode == CPromptNode::EVERY_TEST ||
                          (mode == CPromptNode::ONCE_PER_RUN && prompt->GetMustAsk()) ||
                          (mode == CPromptNode::ONCE_FOR_ALL_RUNS && !prompt->GetAnswered()))) {
    ask = true;
  } else if (prompt->GetAnswered()) {
    ask = false;
  } else if (!defaultValue.empty()) {
    prompt->SetValue(defaultValue);
    ask = false;
  } else {
    ask = true;
  }
  if (!ask) return;

  NotifySectionLooping();
  PromptRequest request;
  CConfigNode* current = nullptr;
  if (!m_session->GetCurrentNode(current) && current) request.runningNodeName = current->GetName();
  request.variable = prompt->GetName();
  request.statement = prompt->GetStatement();
  request.defaultValue = prompt->GetDefault();
  request.value = prompt->GetValue();
  request.showPromptMode = prompt->GetShowMode();
  request.answeredBefore = prompt->GetAnswered();
  Post(ViewMessage::PromptRequested(std::move(request)));
  m_promptPending = true;
}

// The flags hold the keep bit and a show mode: 0x10000002 keeps the answer as default and sets
// mode 2, while a mode of 4 or more falls back to SYSTEM_DEFAULT. Without an answer the old value
// stays, yet the prompt counts as answered.
void CTestMgr::PromptResults(const std::optional<std::string>& answer, uint32_t flags) {
  if (!m_promptAsked) {
    ErrorBox("CTestMgr::PromptResults():  Invalid Node Pointer.");
  } else {
    CPromptNode* prompt = m_promptAsked;
    if (answer) prompt->SetValue(*answer);
    if (flags & kKeepAsDefault) {
      if (answer) prompt->SetDefault(*answer);
      if (m_document) m_document->SetTestSetChanged();
    }
    const uint32_t mode = flags & ~kKeepAsDefault;
    prompt->SetShowMode(mode < 4 ? static_cast<int>(mode) : CPromptNode::SYSTEM_DEFAULT);
    prompt->SetMustAsk(false);
    prompt->SetAnswered(true);
    prompt->SetStatus(CConfigNode::PASSED);
  }
  // Cleared even when no prompt was recorded, since FindPromptValue would otherwise go on waiting.
  m_promptPending = false;
}

void CTestMgr::RunOneTest(CTestNode* test, const std::string& parameters,
                          const std::vector<const CPromptNode*>& emptyNames) {
  CResultsString results;
  NotifySectionLooping();
  // A loop count of 0 is announced too, but reaches the view as 1.
  if (test->GetLoopCount() != 1) {
    Post(ViewMessage::TestLooping(test->GetName(), test->GetLoopIndex(),
                                  test->GetLoopCount() == 0 ? 1 : test->GetLoopCount()));
  }
  Post(ViewMessage::TestStart(test->GetName(), parameters));

  // RanItsCourse reads the requirement usage after the test, so it is reset before the test
  // begins.
  resetReqUsage(test->GetName());
  RunProgress* progress = Progress();
  if (progress) progress->TestStarted(*test, RunProgress::Clock::now());
  uint32_t status = 0;
  bool passed = false;
  // A test with refused empty names never reaches runTest; `passed` stays false, so it is marked
  // failed with the status set by endTestWithoutVerdict.
  if (emptyNames.empty())
    passed = runTest(test->GetName().c_str(), test->GetLibraryName().c_str(), parameters.c_str(),
                     results, status);
  else
    endTestWithoutVerdict(test->GetName().c_str(), parameters.c_str(), EmptyNamesLine(emptyNames),
                          results, status);
  // The STATUS line stands right after the test's own lines, not a delay later.
  const WallTime ended = std::chrono::system_clock::now();
  std::this_thread::sleep_for(scaledWait(m_testDelay));
  // The pause after the test is part of what it costs a run.
  if (progress) progress->TestEnded(*test, RunProgress::Clock::now(), RanItsCourse(*test, status));
  if (passed) {
    test->SetStatus(CConfigNode::PASSED);
  } else {
    m_failureInRun = m_lastTestFailed = true;
    test->SetErrorCode(status);
    test->SetStatus(CConfigNode::FAILED);
  }
  Post(ViewMessage::TestResult(status, results.Message(), ended));
}

// Expects at least one prompt. Two prompts read as "the prompts VAR_A (Cable); VAR_B (Port) were
// answered with an empty value".
std::string CTestMgr::EmptyNamesLine(const std::vector<const CPromptNode*>& prompts) {
  std::string named;
  for (const CPromptNode* prompt : prompts)
    named += (named.empty() ? "" : "; ") + prompt->GetName() + " (" + prompt->GetStatement() + ")";
  return "The test needs a name where it was given none: " +
         std::string(prompts.size() == 1 ? "the prompt " : "the prompts ") + named +
         (prompts.size() == 1 ? " was" : " were") +
         " answered with an empty value. Answer it with the name and run the test again.";
}

// With a status other than 0, one requirement with a usage above 0 is enough: usages 0 and 2 give
// true, 0 and 0 give false. A failed test without requirements gives false.
bool CTestMgr::RanItsCourse(const CTestNode& test, uint32_t status) {
  if (status == 0) return true;
  const int requirements = testReqGetNumReqNames(test.GetName());
  for (int i = 0; i < requirements; ++i) {
    std::string requirement;
    int usage = 0;
    if (testReqGetUsageByIndex(test.GetName(), i, requirement, usage) && usage > 0) return true;
  }
  return false;
}

// Called before a test start, pause or prompt is posted, so the view gets the loop text ahead of
// what it applies to. Resetting the changed mark keeps the same text from being sent twice.
void CTestMgr::NotifySectionLooping() {
  CSectionLoopingData* looping = CSectionLoopingData::GetInstance();
  if (!looping->IsChanged()) return;
  Post(ViewMessage::SectionLooping(looping->GetText()));
  looping->SetChanged(false);
  looping->Clear();
}
