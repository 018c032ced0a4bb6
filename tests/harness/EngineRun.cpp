/*
 * Loads a test set into a document without a window, and either lists the selected tests or runs
 * them against the harness's radio and gathers what happened. For a run, the worker posts its
 * messages to a view that records them and answers prompts with their defaults, while the calling
 * thread waits on a condition variable until the run ends, pauses or reaches the limit. The node
 * tree belongs to the session singleton, so both entry points read it while the document lives and
 * delete the root once the document is gone.
 */
#include "EngineRun.h"

#include <QSettings>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "CLogReqMsg.h"
#include "CLogResultMsg.h"
#include "COrbOptions.h"
#include "CTaskMgr.h"
#include "CTestCtrlDoc.h"
#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "DocumentHost.h"
#include "TempDirectory.h"
#include "TestTimes.h"
#include "ViewSink.h"

namespace {

// Keeps the errors the document reports, so that a failed load shows as a non-empty list; the
// other notifications have nothing to refresh here.
class Host : public DocumentHost {
 public:
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void RefreshTree() override {}
  void ClearTestTree() override {}
  void UpdateAllViews() override {}
  void HelpEntriesChanged() override {}
  std::vector<std::string> errors;
};

// Plays the operator's view: keeps what the worker posts and answers what it asks.
class View : public ViewSink {
 public:
  explicit View(CTaskMgr& worker) : worker_(worker) {}

  // Every case works under the mutex, because the waiting thread reads the same result. Cases that
  // break out of the switch wake the waiter, which goes back to sleep unless the run has ended.
  void Post(ViewMessage message) override {
    std::unique_lock<std::mutex> lock(mutex_);
    switch (message.id()) {
      case ViewMessageId::WM_VIEW_LOG_MESSAGE: {
        const auto& logged = message.payload<ViewPayload::LogMessage>();
        if (auto* line = dynamic_cast<CLogResultMsg*>(logged.message.get())) {
          result_.lines.push_back({line->m_level, line->m_text});
          if (traceLines_)
            std::fprintf(stderr, "%8.1f  %s\n", std::chrono::duration<double>(
                                                  std::chrono::steady_clock::now() - started_)
                                                  .count(),
                         line->m_text.c_str());
        }
        else if (auto* verdict = dynamic_cast<CLogReqMsg*>(logged.message.get()))
          result_.verdicts.push_back(
              {verdict->m_reqType, verdict->m_reqText, verdict->m_reqStatus});
        // Acknowledged for each log message, whether it was a result line, a verdict or neither.
        worker_.LogMessageHandled();
        break;
      }
      case ViewMessageId::WM_VIEW_TEST_START: {
        const auto& start = message.payload<ViewPayload::TestStart>();
        // The ORB's start-up comes before the run has a node (asking for one would move it on).
        const bool orb = result_.tests.empty() && start.name == "orbInit";
        result_.tests.push_back({start.name, start.parameters, 0,
                                 orb ? std::string() : runningSection(), {},
                                 orb ? std::string() : runningKey()});
        // Restarts the clock that both the elapsed time and the traced seconds are measured from;
        // lines logged before the first test count from the view's construction.
        started_ = std::chrono::steady_clock::now();
        break;
      }
      case ViewMessageId::WM_VIEW_ORB_INIT_DONE:
      case ViewMessageId::WM_VIEW_TEST_RESULT:
        // A status belongs to the test started last; one that comes before any start has no entry
        // to go to and is dropped.
        if (!result_.tests.empty()) {
          result_.tests.back().status = message.payload<ViewPayload::Status>().status;
          result_.tests.back().elapsed = std::chrono::steady_clock::now() - started_;
        }
        break;
      case ViewMessageId::WM_VIEW_PROMPT_REQUEST: {
        const PromptRequest& prompt = message.payload<ViewPayload::Prompt>().request;
        // The number kept with the variable is how many tests had started when it was asked: 0
        // means before the first one, 3 means during or after the third.
        result_.prompts.push_back({prompt.variable, result_.tests.size()});
        // The lock is given up before the answer is posted, so this case must return: breaking out
        // would reach the second unlock below, which throws on a lock no longer held.
        lock.unlock();
        worker_.Post(TaskMessage::PromptAnswer(prompt.defaultValue,
                                               static_cast<uint32_t>(prompt.showPromptMode)));
        return;
      }
      case ViewMessageId::WM_VIEW_RUN_COMPLETE:
        result_.failed = message.payload<ViewPayload::RunComplete>().failed;
        result_.devicesLeft = message.payload<ViewPayload::RunComplete>().devicesLeft;
        ended_ = true;
        break;
      // A pause ends the wait as well, since nobody is there to resume the run; the failed and
      // devicesLeft values are then not filled in from a completion message.
      case ViewMessageId::WM_VIEW_PAUSED:
      case ViewMessageId::WM_VIEW_FAILURE_PAUSE:
        ended_ = true;
        break;
      default:
        break;
    }
    lock.unlock();
    changed_.notify_all();
  }

  void ShowErrorBox(const std::string& text) override {
    std::lock_guard<std::mutex> lock(mutex_);
    result_.errors.push_back(text);
  }
  void ShowDialog(const std::string& caption, const std::string&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    result_.dialogs.push_back(caption);
  }

  // True if the run ended or paused within the limit. The predicate also covers a run that ends
  // before the wait begins, whose notification would otherwise be missed.
  bool WaitForEnd(std::chrono::seconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return ended_; });
  }
  // Gives a copy taken under the lock, because after a timeout the worker may still be posting.
  EngineRun::Result Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
  }

 private:
  // Called on the worker's thread while a test node runs.
  static std::string runningSection() {
    // Climbs from the node to the root and puts each section's name in front, leaving out the
    // root, which has no parent: a test in section B inside section A gives "A/B". Without a
    // current node the path is empty.
    CConfigNode* node = nullptr;
    if (CTestSession::GetInstance()->GetCurrentNode(node) || !node) return {};
    std::string path;
    for (const CSectionNode* section = node->GetParent(); section && section->GetParent();
         section = section->GetParent())
      path = section->GetName() + (path.empty() ? "" : "/" + path);
    return path;
  }

  static std::string runningKey() {
    CConfigNode* node = nullptr;
    // The type is checked first because the downcast below holds for test nodes only.
    if (CTestSession::GetInstance()->GetCurrentNode(node) || !node ||
        node->GetNodeType() != CConfigNode::TEST)
      return {};
    return TestTimes::KeyOf(*static_cast<const CTestNode*>(node));
  }

  CTaskMgr& worker_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  // KIVO_TRACE_LINES: each result line to stderr as it comes, with the seconds since its test began.
  const bool traceLines_ = std::getenv("KIVO_TRACE_LINES") != nullptr;
  // Guards result_ and ended_, which the worker's thread writes and the calling thread reads.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ended_ = false;
  EngineRun::Result result_;
};

}  // namespace

namespace {

// The prompt variables' defaults seen so far in document order, earlier sections' included, stand
// for what the run asks: a test takes the nearest prompt before it, as the engine finds it.
void collectSelected(const CSectionNode& section, const std::string& path,
                     std::map<std::string, std::string>& defaults,
                     std::vector<EngineRun::SelectedTest>& tests) {
  for (const CConfigNode* node = section.GetFirstChild(); node; node = node->GetNext()) {
    switch (node->GetNodeType()) {
      case CConfigNode::PROMPT: {
        const auto* prompt = static_cast<const CPromptNode*>(node);
        // A later prompt for the same variable replaces the earlier default, for the tests that
        // follow it.
        defaults[prompt->GetName()] = prompt->GetDefault();
        break;
      }
      case CConfigNode::SECTION: {
        const std::string inner = path.empty() ? node->GetName() : path + "/" + node->GetName();
        collectSelected(*static_cast<const CSectionNode*>(node), inner, defaults, tests);
        break;
      }
      case CConfigNode::TEST: {
        if (node->GetCheckState() != CConfigNode::SELECTED) break;
        std::string parameters = static_cast<const CTestNode*>(node)->GetParameters();
        // The longest names first: one variable's name may begin another's.
        std::vector<std::pair<std::string, std::string>> byLength(defaults.begin(),
                                                                  defaults.end());
        // With variables "Port" = "1" and "PortName" = "x", replacing "Port" first would turn
        // "(PortName)" into "(1Name)"; the longest first gives "(x)".
        std::sort(byLength.begin(), byLength.end(), [](const auto& a, const auto& b) {
          return a.first.size() > b.first.size();
        });
        for (const auto& [variable, value] : byLength)
          for (std::size_t at = parameters.find(variable); at != std::string::npos;
               at = parameters.find(variable, at + value.size()))
            parameters.replace(at, variable.size(), value);
        tests.push_back({node->GetName(), parameters, path});
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace

// Lists the selected tests in document order without running them, their parameters filled in from
// the prompt defaults. Throws if loading reported an error or left no root.
std::vector<EngineRun::SelectedTest> EngineRun::selectedTests(const std::string& testSet) {
  TempDirectory settingsDirectory("kivo-engine-run");
  const std::string settingsFile = settingsDirectory.file("Kivo.ini");
  Host host;
  std::vector<SelectedTest> tests;
  {
    CTestCtrlDoc document(host, std::make_unique<QSettings>(QString::fromStdString(settingsFile),
                                                            QSettings::IniFormat));
    document.LoadTestSet(testSet);
    const CSectionNode* root = CTestSession::GetInstance()->GetRoot();
    if (!host.errors.empty() || !root)
      throw std::runtime_error("the test set " + testSet + " does not load" +
                               (host.errors.empty() ? std::string() : ": " + host.errors.front()));
    std::map<std::string, std::string> defaults;
    collectSelected(*root, std::string(), defaults, tests);
  }
  CTestSession::GetInstance()->DeleteRoot();
  return tests;
}

EngineRun::Result EngineRun::run(StationHarness& harness, const std::string& testSet,
                                 std::chrono::seconds limit) {
  TempDirectory settingsDirectory("kivo-engine-run");
  const std::string settingsFile = settingsDirectory.file("Kivo.ini");
  // Both scripts write to the settings file before the document opens it; a non-zero exit from
  // either one stops the run with an exception.
  if (std::system(("bash '" KIVO_SET_DEFAULT_PROMPT "' '" + settingsFile + "'").c_str()) != 0 ||
      std::system(("bash '" KIVO_SET_PROMPT_ANSWERS "' '" + settingsFile +
                   "' '" KIVO_RADIO_PROMPT_ANSWERS "'")
                      .c_str()) != 0)
    throw std::runtime_error("cannot prepare the settings " + settingsFile);
  Host host;
  Result result;
  std::vector<std::string> phantoms;
  {
    // The view outlives the document, whose worker may still be inside a test that logs when the
    // run is left at the limit: the document joins the worker first.
    std::unique_ptr<View> view;
    CTestCtrlDoc document(host, std::make_unique<QSettings>(QString::fromStdString(settingsFile),
                                                            QSettings::IniFormat));
    CDocGeneralInfo& info = document.GeneralInfo();
    info.context = harness.radio().domain();
    info.localEndpoint = COrbOptions::FormatEndpoint(0x7F000001);
    info.useEndPoint = true;
    info.endpoint = harness.radio().namingAddress();
    // A pause on failure would count as the end of the run in the view, and the tests after the
    // first failure would be lost.
    document.Settings().pauseOnFailure = false;
    document.Settings().disablePause = true;
    document.PostRunOptions();

    // Built only now because it needs the document's worker, and registered before the load and
    // the run so that their messages reach it.
    view = std::make_unique<View>(document.Worker());
    document.PostLogCallbackWindow(view.get());
    document.PostDialogCallbackWindow(view.get());
    document.LoadTestSet(testSet);
    if (const CSectionNode* root = CTestSession::GetInstance()->GetRoot()) {
      // Only a section named "Phantoms" that is the root's last child is read; with no child, or a
      // last child of another kind, the cast gives null and the list stays empty.
      const auto* last = dynamic_cast<const CSectionNode*>(root->GetLastChild());
      if (last && last->GetName() == "Phantoms")
        for (const CConfigNode* node = last->GetFirstChild(); node; node = node->GetNext())
          phantoms.push_back(node->GetName());
    }
    // A set that loaded with errors is not run; the result then holds only what the view has
    // received so far.
    if (host.errors.empty()) {
      document.Run();
      const bool completed = view->WaitForEnd(limit);
      result = view->Take();
      result.completed = completed;
    } else {
      result = view->Take();
    }
    // The worker goes with the document; a run still going is left where it is.
    document.Worker().Post(TaskMessage::Abort());
  }
  // The load errors go in front of those the view collected from error boxes.
  result.errors.insert(result.errors.begin(), host.errors.begin(), host.errors.end());
  result.phantoms = std::move(phantoms);
  // The session outlives this call, so its tree is removed for the next load, after the document
  // and its worker have finished with it.
  CTestSession::GetInstance()->DeleteRoot();
  return result;
}
