/*
 * Runs a test set without a window: Execute loads it into a document that works on copied
 * settings, narrows it to the named tests, answers its prompts, starts the run and then turns the
 * worker's posts into console lines, a record and reports. The worker's messages cross threads
 * through one mutex-guarded queue; the loop in Execute takes them out and gives each to the run
 * record, then to the view handler, and then lets the full log catch up. Nearly every refusal
 * comes before the run starts; a failed ORB start is known only from the messages. The reports
 * need the drained queue.
 */
#include "HeadlessRun.h"

#include <QSettings>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "CLogMsgs.h"
#include "CLogReqMsg.h"
#include "CLogResultMsg.h"
#include "COrbOptions.h"
#include "CSectionNode.h"
#include "CSettings.h"
#include "CTaskMgr.h"
#include "CTestCtrlDoc.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "DocumentHost.h"
#include "JUnitReport.h"
#include "KivoError.h"
#include "PromptAnswers.h"
#include "Prompter.h"
#include "RunRecord.h"
#include "StationVersions.h"
#include "TestSelection.h"
#include "ViewMessageHandler.h"
#include "ViewSink.h"

// Written from a signal handler through RequestStop and polled by the loop in Execute; 0 means no
// stop was asked. Nothing here sets it back, so a signal that arrives while the test set is still
// loading is acted on at the loop's first pass.
std::atomic<int> HeadlessRun::s_stopSignal{0};

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// How often at least a line says how far the run is while a test runs.
constexpr std::chrono::seconds kProgressEvery{10};

// Gathers the document's error texts in the order they come, so that Execute can tell a failed
// load by a list that is not empty and quote its first entry.
class Host : public DocumentHost {
 public:
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void RefreshTree() override {}
  void ClearTestTree() override {}
  void UpdateAllViews() override {}
  void HelpEntriesChanged() override {}
  std::vector<std::string> errors;
};

// The boxes the view's handler shows (the run's end, a failure pause) have no reader here.
class Unattended : public Prompter {
 public:
  // A box with nothing but Ok is acknowledged; one that offers a choice gets No.
  Answer ask(Icon, const std::string&, const std::string&, Buttons buttons) override {
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
  }
  bool openFile(const FileRequest&, std::string&) override { return false; }
  bool saveFile(const FileRequest&, std::string&) override { return false; }
  bool chooseColour(std::uint32_t, std::uint32_t&) override { return false; }
  bool runDialog(QDialog&) override { return false; }
};

// The sections above a node, outermost first, without the root; the root's name for a test
// directly under it.
std::string SectionOf(const CConfigNode& node) {
  // For root "Set" with sections A, then B, then the test, the loop puts B and then A in front and
  // gives "A/B". It stops at the root because that has no parent. For a test directly under the
  // root the path stays empty while section is the root, so the result is "Set"; a node without a
  // parent gives an empty string.
  std::string path;
  const CSectionNode* section = node.GetParent();
  for (; section && section->GetParent(); section = section->GetParent())
    path = section->GetName() + (path.empty() ? "" : "/" + path);
  return path.empty() && section ? section->GetName() : path;
}

// A message from the worker (or an ORB thread), stamped when it was posted: the view reads it
// later, and a test's time is the worker's, not the reader's.
struct Posted {
  ViewMessage message;
  Clock::time_point at;
  // Filled for the start of a test other than orbInit, and empty for all other messages.
  std::string section;
};

// Carries messages and box texts from the posting threads to the loop in Execute. One mutex guards
// both containers, and only the queue wakes the reader.
class QueueView : public ViewSink {
 public:
  void Post(ViewMessage message) override {
    // The section is looked up here, in the posting thread, since by the time the reader takes the
    // message the cursor may stand on another test. It happens before mutex_ is taken, so the
    // session is not called with the queue locked. If no current node is found the section stays
    // empty.
    std::string section;
    if (message.id() == ViewMessageId::WM_VIEW_TEST_START &&
        message.payload<ViewPayload::TestStart>().name != "orbInit") {
      // The worker posts the start of a test with its run cursor on it.
      CConfigNode* node = nullptr;
      if (!CTestSession::GetInstance()->GetCurrentNode(node) && node) section = SectionOf(*node);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back({std::move(message), Clock::now(), std::move(section)});
    }
    // Notified after the lock's scope has closed, so the woken reader does not run straight into a
    // held mutex.
    posted_.notify_one();
  }
  void ShowErrorBox(const std::string& text) override {
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.push_back(text);
  }
  // A test's message box: nobody closes it, so it is shown as a line and the test goes on.
  void ShowDialog(const std::string& caption, const std::string& text) override {
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.push_back(caption + ": " + text);
  }

  // Returns at once when something is queued, otherwise waits up to the given time and returns
  // nullopt. The predicate keeps a spurious wake-up from being taken for a message; a wait of zero
  // makes this a plain poll.
  std::optional<Posted> Next(Clock::duration wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!posted_.wait_for(lock, wait, [this] { return !queue_.empty(); })) return std::nullopt;
    Posted next = std::move(queue_.front());
    queue_.pop_front();
    return next;
  }
  std::vector<std::string> TakeBoxes() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> taken;
    // The swap empties boxes_ under the lock, so each text is handed out once and the printing is
    // done with the mutex free.
    taken.swap(boxes_);
    return taken;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Posted> queue_;
  std::vector<std::string> boxes_;
};

// A parser's message spans lines; the reason the run gives is one.
std::string OneLine(const std::vector<std::string>& errors) {
  // Only the first error is used, and an empty list gives an empty line. Each run of blanks
  // becomes one space and leading ones are dropped: "a \n\tb " first becomes "a b " and the last
  // line then cuts the trailing space.
  std::string line;
  bool blank = false;
  for (const char c : errors.empty() ? std::string() : errors.front()) {
    const bool isBlank = c == '\n' || c == '\r' || c == ' ' || c == '\t';
    if (isBlank && !blank && !line.empty()) line += ' ';
    if (!isBlank) line += c;
    blank = isBlank;
  }
  return line.empty() || line.back() != ' ' ? line : line.substr(0, line.size() - 1);
}

// Every entry of the document's log, at every level, written as it comes: the log the filter of
// log.txt leaves out is kept whole beside it.
class FullLog {
 public:
  explicit FullLog(const std::string& path) : path_(path), file_(path, std::ios::trunc) {}
  const std::string& Path() const { return path_; }
  // A failed open or write stays in the stream's state, so one check at the end of the run covers
  // everything written before it.
  bool Good() const { return static_cast<bool>(file_); }
  void CatchUp(const CLogMsgs& store) {
    // written_ is the index of the next entry to write: with 3 written and 5 in the store, entries
    // 3 and 4 go out now. This relies on the store only growing between calls. The flush keeps the
    // file up to date should the process die during a test.
    for (; written_ < store.Size(); ++written_) file_ << store.At(written_);
    file_.flush();
  }

 private:
  std::string path_;
  std::ofstream file_;
  std::size_t written_ = 0;
};

// Why the ORB's start failed, in the operator's words: a naming address where nothing answered
// is the usual cause (no radio, or another host or port).
std::string OrbStartFailure(const std::string& address, const std::vector<std::string>& errors) {
  // All the errors are joined with "; ". One line containing any of the four names is enough to
  // choose the first explanation, and both texts still quote the joined errors.
  std::string why;
  bool unanswered = false;
  for (const auto& line : errors) {
    why += (why.empty() ? "" : "; ") + line;
    for (const char* name : {"TRANSIENT", "COMM_FAILURE", "TIMEOUT", "NO_RESPONSE"})
      unanswered = unanswered || line.find(name) != std::string::npos;
  }
  if (unanswered)
    return "nothing answered at the naming address " + address +
           ": check that the radio runs, that its naming service listens on that host and port, "
           "and that --naming (or the .gix's end point) gives them (" +
           why + ")";
  return "the ORB did not start against " + address + (why.empty() ? "" : ": " + why);
}

const char* SignalName(int signal) { return signal == SIGTERM ? "SIGTERM" : "SIGINT"; }

// The document works on a copy of Kivo's settings: the run reads them (filter level, colours,
// the requirements summary, the tests' past times) but changes none of them; only the tests'
// times go back.
class SettingsCopy {
 public:
  SettingsCopy() {
    // mkdtemp replaces the X's in place, so it needs this writable string; directory_ is set only
    // when the directory was made.
    std::string pattern = (fs::temp_directory_path() / "kivo-run-settings-XXXXXX").string();
    if (::mkdtemp(pattern.data())) directory_ = pattern;
    path_ = directory_ + "/Kivo.ini";
    const std::unique_ptr<QSettings> kivo = CSettings::OpenStore();
    std::error_code ignored;
    // A failed copy is ignored: when Kivo has no settings file yet, QSettings simply finds no
    // values in the copy.
    fs::copy_file(kivo->fileName().toStdString(), path_, ignored);
  }
  ~SettingsCopy() {
    std::error_code ignored;
    if (!directory_.empty()) fs::remove_all(directory_, ignored);
  }
  // A second owner would remove the directory while the first still uses it.
  SettingsCopy(const SettingsCopy&) = delete;
  SettingsCopy& operator=(const SettingsCopy&) = delete;
  std::unique_ptr<QSettings> Open() const {
    return std::make_unique<QSettings>(QString::fromStdString(path_), QSettings::IniFormat);
  }

 private:
  std::string directory_;
  std::string path_;
};

}  // namespace

HeadlessRun::HeadlessRun(RunArguments arguments, std::ostream& out, std::ostream& err)
    : arguments_(std::move(arguments)), out_(out), err_(err) {}

// Returns the status so that callers can print the reason and leave Execute in one statement.
int HeadlessRun::NotStarted(const std::string& why) {
  err_ << "exit 3: the run could not start: " << why << std::endl;
  return RunRecord::kNotStarted;
}

int HeadlessRun::Execute() {
  // Declared first and so destroyed last: the document closes its store on the copy before the
  // directory is removed. The host and the view are declared before the document for the same
  // reason, since it keeps using them.
  const SettingsCopy settings;
  Host host;
  Unattended prompter;
  QueueView view;
  CTestCtrlDoc document(host, settings.Open());
  CSettings& options = document.Settings();
  // A pause or a prompt would wait for somebody who is not there. The options are set before
  // PostRunOptions so that it sees the new values.
  options.pauseOnFailure = false;
  options.disablePause = true;
  options.disablePrompt = true;
  document.PostRunOptions();

  // The general information comes from the command line alone, never from Kivo's last session.
  CDocGeneralInfo& info = document.GeneralInfo();
  info = CDocGeneralInfo();
  if (!arguments_.gix.empty()) {
    if (document.LoadGeneralInfo(arguments_.gix) != 0)
      return NotStarted("the general information " + arguments_.gix +
                        " cannot be read: " + OneLine(host.errors));
  } else {
    info.context = arguments_.domain;
    info.endpoint = arguments_.naming;
    info.useEndPoint = true;
  }
  // A test set on the command line wins over the one the .gix names, and is relative to the
  // working directory. Otherwise /data/a.gix naming sets/b.tfx gives /data/sets/b.tfx.
  std::string testSet = arguments_.testSet;
  if (testSet.empty()) {
    testSet = info.testSetFilename;
    // A .gix names its test set relative to itself.
    if (!testSet.empty() && fs::path(testSet).is_relative())
      testSet = (fs::path(arguments_.gix).parent_path() / testSet).string();
  }
  if (testSet.empty()) return NotStarted("no test set: name one, or a .gix that names one");
  std::string endpointError;
  const std::vector<std::string> endpoints = COrbOptions::LocalEndpointList(&endpointError);
  if (endpoints.empty())
    return NotStarted("this host has no IPv4 address to serve the radio on " + endpointError);
  info.localEndpoint = endpoints.front();

  document.PostLogCallbackWindow(&view);
  document.PostDialogCallbackWindow(&view);
  document.LoadTestSet(testSet);
  // LoadTestSet's outcome is read in two places: an error shown through the host, or a run state
  // other than LOADED. Either one refuses the run.
  if (!host.errors.empty() || document.GetRunState() != RunState::LOADED)
    return NotStarted("the test set " + testSet + " does not load: " +
                      (host.errors.empty() ? std::string("no tree") : OneLine(host.errors)));
  CSectionNode* root = CTestSession::GetInstance()->GetRoot();
  // The selection by name comes before the prompts and the plan, which both walk this same tree.
  // The " and " in the condition appears only when both options were given.
  const bool byName = !arguments_.tests.empty() || !arguments_.exclude.empty();
  if (byName) {
    const std::vector<TestSelection::Kept> named = TestSelection::Apply(
        *root, arguments_.tests, arguments_.exclude, !options.disableDependencies);
    const std::string condition =
        (arguments_.tests.empty() ? std::string() : "--tests \"" + arguments_.tests + "\"") +
        (arguments_.tests.empty() || arguments_.exclude.empty() ? "" : " and ") +
        (arguments_.exclude.empty() ? std::string()
                                    : "--exclude \"" + arguments_.exclude + "\"");
    if (named.empty())
      return NotStarted("no test that " + testSet + " selects is named by " + condition +
                        " (the names are matched as regular expressions, case counts)");
    out_ << "kivo-run: " << named.size() << " of the tests " << testSet << " selects, named by "
         << condition << " or needed by them:" << std::endl;
    for (const TestSelection::Kept& kept : named)
      out_ << "  " << SectionOf(*kept.test) << ": " << kept.test->GetName()
           << (kept.named ? "" : " (a test named depends on it)") << std::endl;
  }
  const PromptAnswers::Outcome prompts = PromptAnswers::Apply(*root, arguments_.answers);
  if (!prompts.ready()) {
    // All four kinds of problem go into one message, so that the command line can be corrected in
    // one go.
    std::string why;
    for (const auto& prompt : prompts.unanswered)
      why += "\n  prompt without an answer or a default (give --set): " + prompt;
    for (const auto& prompt : prompts.empty)
      why += "\n  prompt that needs a name, answered with an empty value (give --set): " + prompt;
    for (const auto& variable : prompts.undefined)
      why += "\n  variable that no prompt defines: " + variable;
    for (const auto& variable : prompts.unknown)
      why += "\n  --set of a variable that no prompt of the test set holds: " + variable;
    return NotStarted("prompts left unanswered:" + why);
  }
  const std::string directory =
      arguments_.reportDirectory.empty() ? document.FsDirectory() : arguments_.reportDirectory;
  std::error_code failed;
  fs::create_directories(directory, failed);
  FullLog fullLog(directory + "/log-full.txt");
  document.Logger().WriteGeneralInfoHeader(info, StationVersions::collect(document.LibraryNames()));
  // Catching up starts at entry 0, so anything the store took in while the test set was loading
  // goes into the full log too, ahead of the run's own entries.
  fullLog.CatchUp(document.LogStore());

  ViewMessageHandler::Ui ui;
  // The prompts were settled before the run, so one that is still asked is reported and declined
  // with false instead of blocking.
  ui.runPrompt = [this](RunTimePromptForm& form) {
    out_ << "prompt " << form.promptName << " asked during the run with nobody to answer it"
         << std::endl;
    return false;
  };
  ui.wait = [](std::chrono::milliseconds delay) { std::this_thread::sleep_for(delay); };
  ViewMessageHandler handler(document, prompter, ui);

  RunProgress& progress = *document.Progress();
  // The plan is made before the worker starts: its total is the denominator of every test's line,
  // and a total of 0 refuses the run while nothing has been started.
  progress.Plan(root, Clock::now());
  const std::size_t total = progress.Take(Clock::now()).total;
  if (total == 0) return NotStarted("the test set " + testSet + " selects no test");
  document.Run();
  out_ << "kivo-run: " << total << " tests of " << testSet << ", domain " << info.context
       << (info.useEndPoint ? " at " + info.endpoint : std::string()) << std::endl;

  RunRecord record;
  bool orbFailed = false;
  std::vector<std::string> orbErrors;
  // True from the start of orbInit until the ORB's status arrives. ERR lines logged in between are
  // kept in orbErrors to explain a failed start.
  bool inOrbStart = false;
  bool stopping = false;
  std::string devicesLeft;
  Clock::time_point lastLine = Clock::now();
  // Only WM_VIEW_RUN_COMPLETE ends the loop, even after a stop signal or a failed ORB start, so
  // the messages the worker posts while winding down are still handled.
  for (bool ended = false; !ended;) {
    // Checked once per pass. As Next waits at most 500 ms, a signal is noticed within about half a
    // second while a test is silent. The stopping flag makes sure Abort is called once, however
    // many signals follow.
    if (const int signal = s_stopSignal.load(); signal != 0 && !stopping) {
      stopping = true;
      out_ << SignalName(signal)
           << ": stopping; the test under way ends first and puts back what it changed"
           << std::endl;
      document.Abort([] { return true; });
    }
    for (const std::string& box : view.TakeBoxes()) out_ << "box: " << box << std::endl;
    const std::optional<Posted> posted = view.Next(std::chrono::milliseconds(500));
    if (!posted) {
      const RunProgress::Snapshot snapshot = progress.Take(Clock::now());
      // A progress line needs a test under way and 10 s since the last line; a test's result line
      // restarts that time. With waits of 500 ms, a silent test gets its line after about 10 to
      // 10.5 s.
      if (snapshot.test && Clock::now() - lastLine >= kProgressEvery) {
        out_ << RunProgress::Text(snapshot) << std::endl;
        lastLine = Clock::now();
      }
      continue;
    }
    const ViewMessage& message = posted->message;
    switch (message.id()) {
      case ViewMessageId::WM_VIEW_TEST_START: {
        const auto& start = message.payload<ViewPayload::TestStart>();
        inOrbStart = start.name == "orbInit";
        if (!inOrbStart) record.Started(posted->section, start.name, start.parameters, posted->at);
        break;
      }
      case ViewMessageId::WM_VIEW_LOG_MESSAGE: {
        // The text of each message is recorded first, then result lines and requirement verdicts
        // are told apart by type. A null message passes through harmlessly, as dynamic_cast of
        // null gives null.
        const CLogMsg* logged = message.payload<ViewPayload::LogMessage>().message.get();
        if (logged) record.Logged(logged->getMsgText());
        if (const auto* line = dynamic_cast<const CLogResultMsg*>(logged)) {
          record.Line(line->m_level, line->m_text);
          if (inOrbStart && line->m_level == CLogMsg::ERR) orbErrors.push_back(line->m_text);
        } else if (const auto* verdict = dynamic_cast<const CLogReqMsg*>(logged)) {
          record.Verdict(verdict->m_reqType, verdict->m_reqText, verdict->m_reqStatus);
        }
        break;
      }
      case ViewMessageId::WM_VIEW_ORB_INIT_DONE:
        orbFailed = message.payload<ViewPayload::Status>().status != 0;
        inOrbStart = false;
        break;
      case ViewMessageId::WM_VIEW_TEST_RESULT:
        // The time posted is used, so a test's duration does not include its wait in the queue.
        // Ended must come before the line is printed, which reads the finished test from the back
        // of the record.
        record.Ended(message.payload<ViewPayload::Status>().status, posted->at);
        out_ << RunRecord::TestLine(record.Tests().back(), record.Tests().size(), total)
             << std::endl;
        lastLine = Clock::now();
        break;
      case ViewMessageId::WM_VIEW_RUN_COMPLETE:
        ended = true;
        devicesLeft = message.payload<ViewPayload::RunComplete>().devicesLeft;
        break;
      default:
        break;
    }
    handler.Handle(message);
    // After the handler, so that entries it adds to the store are written in the same pass.
    fullLog.CatchUp(document.LogStore());
  }
  // Lines an ORB thread posted after the run's end still belong in log.txt.
  while (const std::optional<Posted> late = view.Next(std::chrono::milliseconds(0)))
    handler.Handle(late->message);
  fullLog.CatchUp(document.LogStore());

  {
    // Kivo's real store, not the copy. It is saved before the ORB check below, and leaving the
    // scope destroys the QSettings, which writes pending changes out.
    const std::unique_ptr<QSettings> kivo = CSettings::OpenStore();
    progress.Times().Save(*kivo);
  }
  // The worker did start, but no test could run without the ORB, so this ends as a run not started
  // and no reports are written.
  if (orbFailed)
    return NotStarted(OrbStartFailure(
        info.useEndPoint ? info.endpoint : std::string("of the ORB's options"), orbErrors));
  // Planned tests that did not run join the record before the JUnit report and the exit status are
  // made from it.
  for (const CTestNode* test : progress.Remaining())
    record.NotRun(SectionOf(*test), test->GetName(), test->GetParameters());

  bool written = document.SaveLogResults(directory + "/test_log.rtf") &&
                 document.SaveRequirementsResults(directory + "/test_req.rtf");
  const fs::path log = document.Logger().LogFilePath();
  const fs::path copy = fs::path(directory) / "log.txt";
  std::error_code notThere;
  // With the station directory as report directory both paths are the same file, and copying it
  // onto itself would fail. If the copy does not exist yet, equivalent returns false and the copy
  // is made.
  if (!fs::equivalent(log, copy, notThere))
    fs::copy_file(log, copy, fs::copy_options::overwrite_existing, failed);
  written = written && !failed && fullLog.Good();
  if (!fullLog.Good()) host.errors.push_back("cannot write " + fullLog.Path());
  try {
    JUnitReport::Write(directory + "/junit.xml", record, fs::path(testSet).filename().string());
  } catch (const KivoError& error) {
    host.errors.push_back(error.what());
    written = false;
  }
  for (const auto& error : host.errors) err_ << "report not written: " << error << std::endl;
  out_ << "reports in " << directory << (written ? "" : " (not all of them, see above)")
       << std::endl;
  if (stopping) out_ << "the run was stopped by " << SignalName(s_stopSignal) << std::endl;
  if (!devicesLeft.empty()) out_ << devicesLeft << std::endl;
  out_ << record.ExitLine() << std::endl;
  // The status comes from the record alone; a report that could not be written shows in the output
  // but does not change it.
  return record.Exit();
}
