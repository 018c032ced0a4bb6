// The worker and its run engine, driven through thread messages as the document drives them, with
// the window messages they post recorded in order. Tests come from the fixture library.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTaskMgr.h"
#include "CTestLibraries.h"
#include "CTestMgr.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "Core.h"
#include "WaitScale.h"
#include "RecordingView.h"
#include "RunnerDocument.h"
#include "FreePort.h"
#include "OmniNamesServer.h"
#include "PromptsBeforeRun.h"

namespace {

using Events = std::vector<std::string>;

// Turns the two document calls it overrides into plain fields: a test sets defaultMode before a
// run and reads changed after it.
class FixedDocument : public RunnerDocument {
 public:
  int DefaultPromptMode() const override { return defaultMode; }
  void SetTestSetChanged() override { changed = true; }
  int defaultMode = 0;
  bool changed = false;
};

// Each test builds a tree under root, posts messages to the worker and compares the events that
// the view recorded. The library is loaded once for the suite, while document, worker and view are
// new for each test. The session is a singleton, so its tree is deleted both before and after a
// test. An event is the message number followed by its text or value: "1364 0x10009" is the end of
// a test with kCoreMissingParameter.
class TestRunner : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clearReqTestNames();
    reqTestClear();
    clearAllTests();
    setLibraryName("kivofixture");
    libraries = new CTestLibraries();
    libraries->Load("kivofixture");
  }
  static void TearDownTestSuite() {
    delete libraries;
    libraries = nullptr;
  }

  void SetUp() override {
    session = CTestSession::GetInstance();
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    worker = new CTaskMgr(&document);
    // With no delay between tests, a run takes only as long as its tests; the stamp test sets a
    // delay of its own.
    worker->RunEngine().SetTestDelay(std::chrono::milliseconds(0));
    // Both callbacks are posted ahead of the first run, so the view is in place before there is an
    // event to record.
    worker->Post(TaskMessage::LogCallback(&view));
    worker->Post(TaskMessage::DialogCallback(&view));
  }
  void TearDown() override {
    // An open dialog holds the worker inside its test, so it is closed before the worker is
    // deleted. The tree goes after the worker, which runs its nodes.
    view.CloseDialog();
    delete worker;
    worker = nullptr;
    session->DeleteRoot();
  }

  // Starts from reset nodes; every id other than a single step posts a run. Without orbOptions no
  // ORB start is asked for, and the events then have no orbInit entry. To continue a paused run,
  // tests post the message themselves with both values empty, which leaves the nodes as they
  // stand.
  void Run(TaskMessageId id = TaskMessageId::WM_TASK_RUN,
           std::optional<std::string> orbOptions = std::nullopt) {
    session->ResetNodes();
    worker->Post(id == TaskMessageId::WM_TASK_SINGLE_STEP
                     ? TaskMessage::SingleStep(std::string("DomainName1"), std::move(orbOptions))
                     : TaskMessage::Run(std::string("DomainName1"), std::move(orbOptions)));
  }
  CTestNode* Test(CConfigNode* parent, const std::string& name, const std::string& params = "()",
                  unsigned loop = 1) {
    return session->AddChildTest(parent, nullptr, name, "kivofixture", "", params, "", loop);
  }
  // Waits for the pass to end and returns what it posted.
  Events Finish(const std::vector<std::string>& ends = {"1374", "1375"}) {
    // By default either message ends the wait: 1374 when the run is over, 1375 when it has stopped
    // and can go on. A test that expects 1375 on the way to 1374 must pass 1374 alone. Taking the
    // events leaves the next call with those of its own pass.
    EXPECT_TRUE(view.WaitFor(ends));
    return view.TakeEvents();
  }

  // Compares whole lines with everything logged so far, so a line from an earlier run in the same
  // test counts too.
  bool Logged(const std::string& line) {
    for (const std::string& logged : view.Log())
      if (logged == line) return true;
    return false;
  }

  static CTestLibraries* libraries;
  FixedDocument document;
  CTaskMgr* worker = nullptr;
  // The view is built from worker, which is therefore declared above it: members are initialised
  // in the order of their declaration.
  RecordingView view{worker};
  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
};

CTestLibraries* TestRunner::libraries = nullptr;

// A failed test does not stop the run, but its failure goes up to the section above it. The
// closing 1374 carries 1 here because of that failure; after a run of passing tests it carries 0.
TEST_F(TestRunner, RunToCompletion) {
  CTestNode* pass = Test(root, "Pass Test");
  CTestNode* fail = Test(root, "Fail Test");
  Run();
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Pass Test ()", "1364 0x0", "1379", "1363 Fail Test ()",
                              "1364 0x10009", "1374 1"}));
  EXPECT_EQ(pass->GetStatus(), CConfigNode::PASSED);
  EXPECT_EQ(fail->GetStatus(), CConfigNode::FAILED);
  EXPECT_EQ(fail->GetErrorCode(), kCoreMissingParameter);
  EXPECT_EQ(root->GetStatus(), CConfigNode::FAILED);
}

// The START and STATUS lines carry the instants the worker took as the test began and ended, so
// that the view stamps them among the test's own lines however late it handles them; the pause
// after each test does not put the STATUS line a pause after the test's last line.
TEST_F(TestRunner, StartAndStatusAreStampedWhereTheTestsLinesAre) {
  // The scale is a divisor below, so it is checked first. At a scale of 2 the engine would be
  // given 1500 / 2 = 750 ms. The pause has to stay above the 1000 ms limit used in the checks, or
  // a STATUS stamped only after the pause could still pass them.
  const double scale = waitScale();
  ASSERT_GT(scale, 0.0);
  const std::chrono::milliseconds pause(1500);
  worker->RunEngine().SetTestDelay(
      std::chrono::milliseconds(static_cast<long>(pause.count() / scale)));
  Test(root, "Pass Test");
  Test(root, "Fail Test");
  Run();
  Finish();
  // Each test's lines between its START and its STATUS, modulo a day so that a run over midnight
  // compares as well.
  const long day = 24L * 3600 * 1000;
  // From 86399900 to 100, across midnight, this gives 200 ms. A stamp that lies slightly before
  // the one it is measured from comes out at almost a whole day, so the limits below also catch a
  // wrong order: from 500 to 400 gives 86399900.
  const auto after = [day](long earlier, long later) { return (later - earlier + day) % day; };
  int tests = 0;
  // A lastLine of -1 means that the test has written no line since its START. Only the first line
  // is measured against START; the later ones just move lastLine on.
  long start = 0, lastLine = -1;
  for (const RecordingView::Stamp& stamp : view.Stamps()) {
    if (stamp.what == "START") {
      start = stamp.millisecond;
      lastLine = -1;
    } else if (stamp.what == "line") {
      if (lastLine < 0) {
        EXPECT_LT(after(start, stamp.millisecond), 1000) << "test " << tests;
      }
      lastLine = stamp.millisecond;
    } else {
      ++tests;
      // Without a line, the difference below would be taken from -1 and mean nothing.
      ASSERT_GE(lastLine, 0) << "test " << tests << " wrote no line";
      EXPECT_LT(after(lastLine, stamp.millisecond), 1000) << "test " << tests;
    }
  }
  // With no stamps at all the loop would check nothing and pass, so the number of finished tests
  // is checked as well.
  EXPECT_EQ(tests, 2);
}

TEST_F(TestRunner, PauseBetweenTestsThenContinue) {
  Test(root, "Dialog Test");
  CTestNode* next = Test(root, "Pass Test");
  Run();
  ASSERT_TRUE(view.WaitForDialog());
  // The pause is queued while the dialog still holds the first test, so it is already waiting when
  // that test ends. Posted after the dialog closed, it would race with the start of the second
  // test.
  worker->Post(TaskMessage::Pause());
  view.CloseDialog();
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Dialog Test ()", "dialog Fixture Dialog", "1364 0x0",
                              "1379", "1375"}));
  EXPECT_EQ(next->GetStatus(), CConfigNode::NEXT_TO_RUN);
  // A run message without values goes on from the node marked NEXT_TO_RUN; the first test does not
  // appear again in the events.
  worker->Post(TaskMessage::Run(std::nullopt, std::nullopt));
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Pass Test ()", "1364 0x0", "1374 0"}));
}

// The failed test reports its status first, then 1372 follows, and the run stops with the next
// test marked, just as after a pause the operator asked for. Continuing is possible from there, so
// the end is 1375 and not 1374.
TEST_F(TestRunner, PauseOnFailureStopsAfterTheFailedTest) {
  worker->Post(TaskMessage::PauseOnFailure(true));
  CTestNode* fail = Test(root, "Fail Test");
  CTestNode* next = Test(root, "Pass Test");
  Run();
  EXPECT_EQ(Finish(),
            (Events{"1379", "1363 Fail Test ()", "1364 0x10009", "1372", "1379", "1375"}));
  EXPECT_EQ(fail->GetStatus(), CConfigNode::FAILED);
  EXPECT_EQ(next->GetStatus(), CConfigNode::NEXT_TO_RUN);
}

// A pause node is used up by the stop it causes: the continued run begins with Echo Test and does
// not stop at the same node again. With pauses disabled the node still takes its turn, which shows
// as two 1379 events in a row without the 1373 and 1375.
TEST_F(TestRunner, PauseNodeStopsARunUnlessPausesAreSkipped) {
  Test(root, "Pass Test");
  session->AddChildPause(root, nullptr);
  Test(root, "Echo Test");
  Run();
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Pass Test ()", "1364 0x0", "1379", "1373", "1375"}));
  worker->Post(TaskMessage::Run(std::nullopt, std::nullopt));
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Echo Test ()", "1364 0x0", "1374 0"}));

  worker->Post(TaskMessage::DisablePause(true));
  Run();
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Pass Test ()", "1364 0x0", "1379", "1379",
                              "1363 Echo Test ()", "1364 0x0", "1374 0"}));
}

TEST_F(TestRunner, AbortAfterTheCurrentTest) {
  Test(root, "Dialog Test");
  CTestNode* next = Test(root, "Pass Test");
  Run();
  ASSERT_TRUE(view.WaitForDialog());
  // Both messages are queued while the dialog is open. The pause is handled first and gives 1375,
  // then the abort ends the paused run with 1374 0, so the wait below has to be for 1374 alone.
  worker->Post(TaskMessage::Pause());
  worker->Post(TaskMessage::Abort());
  view.CloseDialog();
  EXPECT_EQ(Finish({"1374"}), (Events{"1379", "1363 Dialog Test ()", "dialog Fixture Dialog",
                                      "1364 0x0", "1379", "1375", "1379", "1374 0"}));
  // The pause had marked this test as the next to run; the abort takes the mark away again.
  EXPECT_EQ(next->GetStatus(), CConfigNode::NOT_RUN);
}

TEST_F(TestRunner, ARunIsDroppedWhileAPauseWaitsBehindIt) {
  Test(root, "Dialog Test");
  Test(root, "Pass Test");
  Run();
  ASSERT_TRUE(view.WaitForDialog());
  // If this run were handled after the first one stopped, Pass Test would appear among the events
  // below.
  worker->Post(TaskMessage::Run(std::nullopt, std::nullopt));
  worker->Post(TaskMessage::Pause());
  view.CloseDialog();
  // The first run ends its pass on the queued messages; the queued run is dropped; the pause is
  // handled.
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Dialog Test ()", "dialog Fixture Dialog", "1364 0x0",
                              "1379", "1375"}));
}

TEST_F(TestRunner, PromptModesDecideHowOftenTheOperatorIsAsked) {
  // One way of prompting and the number of times it should ask. Two runs of two tests give 4
  // askings for every test, 2 for once per run and 1 for once for all runs. params is the text
  // Echo Test should log: 5 is what the scripted operator answers, 7 is the default and 9 is the
  // answer stored beforehand.
  struct Case {
    int mode;
    int documentDefault;
    bool promptingOff;
    std::string defaultValue;
    int asked;  // over two runs of two tests each
    std::string params;
    // An answer given before the runs, with its show-prompt mode, or kept by the station.
    std::string before = "";
    int beforeMode = CPromptNode::ONCE_FOR_ALL_RUNS;
    bool station = false;
  };
  // In the row without a default one asking is enough for all four tests, although the mode is
  // EVERY_TEST. In the station row beforeMode is given only to reach the field after it, since
  // ApplyStationAnswers is not passed a mode.
  const Case cases[] = {
      {CPromptNode::EVERY_TEST, 0, false, "7", 4, "(5, x)"},
      {CPromptNode::ONCE_PER_RUN, 0, false, "7", 2, "(5, x)"},
      {CPromptNode::ONCE_FOR_ALL_RUNS, 0, false, "7", 1, "(5, x)"},
      {CPromptNode::SYSTEM_DEFAULT, CPromptNode::ONCE_PER_RUN, false, "7", 2, "(5, x)"},
      {CPromptNode::EVERY_TEST, 0, true, "7", 0, "(7, x)"},
      {CPromptNode::EVERY_TEST, 0, true, "Empty Param", 0, "(Empty Param, x)"},
      // With no default there is nothing to fall back on: asked all the same.
      {CPromptNode::EVERY_TEST, 0, true, "", 1, "(5, x)"},
      // Answered before the runs for all of them, by the operator or by the station's settings:
      // no run asks, whatever the system default.
      {CPromptNode::SYSTEM_DEFAULT, CPromptNode::ONCE_PER_RUN, false, "7", 0, "(9, x)", "9"},
      {CPromptNode::SYSTEM_DEFAULT, CPromptNode::EVERY_TEST, false, "", 0, "(9, x)", "9",
       CPromptNode::ONCE_FOR_ALL_RUNS, true},
      // The operator chose to be asked once in every run all the same.
      {CPromptNode::SYSTEM_DEFAULT, 0, false, "7", 2, "(5, x)", "9", CPromptNode::ONCE_PER_RUN},
  };
  for (const Case& c : cases) {
    // Every case gets a new tree, so that an answer kept on the prompt node cannot reach the next
    // case.
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    CPromptNode* prompt =
        session->AddChildPrompt(root, nullptr, "VAR_X", "Channels?", c.defaultValue);
    prompt->SetShowMode(c.mode);
    if (c.station)
      PromptsBeforeRun::ApplyStationAnswers(root, {{"VAR_X", c.before}});
    else if (!c.before.empty())
      PromptsBeforeRun::StoreAnswer(*prompt, c.before, static_cast<uint32_t>(c.beforeMode));
    Test(root, "Echo Test", "(VAR_X, x)");
    Test(root, "Echo Test", "(VAR_X, x)");
    document.defaultMode = c.documentDefault;
    worker->Post(TaskMessage::DisablePrompt(c.promptingOff));
    // Eight answers are more than the four that any case expects, so asking too often shows up as
    // a wrong count and not as a script that has run out.
    view.Script(std::vector<RecordingView::Answer>(8, {std::string("5")}));
    // The log keeps growing over the cases, so the search for the params line begins at this
    // case's first entry.
    const size_t logBefore = view.Log().size();
    int asked = 0;
    for (int run = 0; run < 2; ++run) {
      Run();
      // Searching backwards from position 0 can match only at the start of the event, which makes
      // the test below a prefix check.
      for (const std::string& event : Finish({"1374"}))
        if (event.rfind("1368 VAR_X for Echo Test", 0) == 0) ++asked;
    }
    EXPECT_EQ(asked, c.asked) << "mode " << c.mode << " answered before: " << c.before;
    const std::vector<std::string> log = view.Log();
    // One matching line is enough; the lines of the other tests in the two runs are not compared.
    bool echoed = false;
    for (size_t i = logBefore; i < log.size(); ++i)
      echoed = echoed || log[i] == "params=" + c.params;
    EXPECT_TRUE(echoed) << "mode " << c.mode << ": no line params=" << c.params;
  }
}

// An empty answer is put in as the words Empty Param, in both places where the variable stands,
// and the test still runs with it.
TEST_F(TestRunner, AnEmptyAnswerIsEmptyParamAndKeepingItMarksTheSetChanged) {
  CPromptNode* prompt = session->AddChildPrompt(root, nullptr, "VAR_X", "Channels?", "");
  prompt->SetShowMode(CPromptNode::EVERY_TEST);
  Test(root, "Echo Test", "(VAR_X,VAR_X)");
  view.Script({{std::string()}, {std::string()}});
  Run();
  Finish({"1374"});
  EXPECT_TRUE(Logged("params=(Empty Param,Empty Param)"));
  // Answering a prompt during a run does not by itself mark the test set as changed.
  EXPECT_FALSE(document.changed);

  // A value that names its own variable is put in once, not looped on.
  view.Script({{std::string("VAR_X")}, {std::string("VAR_X")}});
  Run();
  Finish({"1374"});
  EXPECT_TRUE(Logged("params=(VAR_X,VAR_X)"));
}

// A prompt that names something the test looks up (empty="refused"), answered empty: the test is
// not run, it ends without a verdict with a line naming the prompt, and the run goes on.
TEST_F(TestRunner, ANameAnsweredEmptyEndsItsTestWithoutAVerdict) {
  CPromptNode* name = session->AddChildPrompt(root, nullptr, "VAR_NAME", "Name?", "");
  name->SetShowMode(CPromptNode::EVERY_TEST);
  // This setting makes the difference: without it an empty answer is passed on as Empty Param and
  // the test runs.
  name->SetEmptyRefused(true);
  CTestNode* echo = Test(root, "Echo Test", "(VAR_NAME)");
  Test(root, "Pass Test");
  view.Script({{std::string()}});
  Run();
  const Events events = Finish({"1374"});
  // These events are looked for one by one, wherever they stand in the list. The refused test
  // still announces itself and ends with 0x10009, the next one runs, and the run as a whole
  // reports 1.
  for (const char* event : {"1363 Echo Test (Empty Param)", "1364 0x10009", "1363 Pass Test ()",
                            "1364 0x0", "1374 1"})
    EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
  // Echo Test logs its parameters when it runs, so the absence of this line shows that its body
  // was not entered.
  EXPECT_FALSE(Logged("params=(Empty Param)"));
  EXPECT_TRUE(Logged("The test needs a name where it was given none: the prompt VAR_NAME (Name?) "
                     "was answered with an empty value. Answer it with the name and run the test "
                     "again."));
  EXPECT_EQ(echo->GetErrorCode(), kCoreMissingParameter);

  // A name given runs it.
  view.Script({{std::string("radio")}});
  Run();
  Finish({"1374"});
  EXPECT_TRUE(Logged("params=(radio)"));
}

TEST_F(TestRunner, CancellingAPromptAbortsTheRun) {
  session->AddChildPrompt(root, nullptr, "VAR_X", "Channels?", "")
      ->SetShowMode(CPromptNode::EVERY_TEST);
  CTestNode* echo = Test(root, "Echo Test", "(VAR_X)");
  // An empty optional is the operator cancelling; an empty string would be an answer.
  view.Script({{std::nullopt}});
  Run();
  // There is no 1363, because the test had not started when the prompt was cancelled. With no test
  // failed, the run ends with 0.
  EXPECT_EQ(Finish({"1374"}),
            (Events{"1379", "1368 VAR_X for Echo Test", "1379", "1379", "1374 0"}));
  EXPECT_EQ(echo->GetStatus(), CConfigNode::NOT_RUN);
}

TEST_F(TestRunner, AnUndefinedVariableEndsTheRun) {
  CTestNode* test = Test(root, "Echo Test", "(VAR_NOPE)");
  CTestNode* next = Test(root, "Pass Test");
  Run();
  // No prompt in the tree defines VAR_NOPE. The 1367 event shows the parameters as they were
  // written, and the run ends there with 0 and without trying the test behind it.
  EXPECT_EQ(Finish({"1374"}),
            (Events{"1379", "1367 Echo Test (VAR_NOPE)", "1379", "1379", "1374 0"}));
  EXPECT_EQ(test->GetStatus(), CConfigNode::NOT_RUN);
  EXPECT_EQ(next->GetStatus(), CConfigNode::NOT_RUN);
}

TEST_F(TestRunner, LoopedTestsAndSectionsAnnounceEveryPass) {
  CSectionNode* section = session->AddChildSection(root, nullptr, "S", "", 2);
  Test(section, "Pass Test", "()", 2);
  Run();
  // The events of one pass through the section, in which its test runs twice; with the section's
  // own two passes the test runs four times. The section's line falls between the first 1379 and
  // the test's loop line, so the list is put together from pass[0], the 1377 line and the rest of
  // pass.
  const Events pass = {"1379", "1376 Pass Test 1 of 2", "1363 Pass Test ()", "1364 0x0",
                       "1379", "1376 Pass Test 2 of 2", "1363 Pass Test ()", "1364 0x0"};
  Events expected;
  expected.push_back(pass[0]);
  expected.push_back("1377 Section looping: S 1 of 2\n");
  expected.insert(expected.end(), pass.begin() + 1, pass.end());
  expected.push_back(pass[0]);
  expected.push_back("1377 Section looping: S 2 of 2\n");
  expected.insert(expected.end(), pass.begin() + 1, pass.end());
  expected.push_back("1374 0");
  EXPECT_EQ(Finish(), expected);
}

TEST_F(TestRunner, AnOrbStartUpFailureEndsTheRunBeforeAnyTest) {
  Test(root, "Pass Test");
  // The name service is looked for on a loopback port taken from freeLoopbackPort, with no server
  // started there, so the start-up has nothing to connect to.
  const std::string options =
      "-ORBInitRef NameService=corbaloc:iiop:127.0.0.1:" + std::to_string(freeLoopbackPort()) +
      "/NameService -ORBendPoint giop:tcp:127.0.0.1:";
  Run(TaskMessageId::WM_TASK_RUN, options);
  const Events events = Finish({"1374"});
  // The size is asserted first because the events are then read by index. Three entries also mean
  // that Pass Test left no trace.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], "1363 orbInit " + options);
  // Either error code is accepted for a name service that cannot be reached.
  EXPECT_TRUE(events[1] == "1359 0x10003" || events[1] == "1359 0x10004") << events[1];
  EXPECT_EQ(events[2], "1374 1");
}

TEST_F(TestRunner, SingleStepRunsOneTestAndStepsOverAPause) {
  OmniNamesServer naming;
  ASSERT_TRUE(naming.running());
  CTestNode* first = Test(root, "Pass Test");
  session->AddChildPause(root, nullptr);
  CTestNode* second = Test(root, "Echo Test");
  const std::string options =
      "-ORBInitRef NameService=corbaloc:iiop:127.0.0.1:" + std::to_string(naming.port()) +
      "/NameService -ORBendPoint giop:tcp:127.0.0.1:";
  // Without a started ORB a step only marks the next test.
  Run(TaskMessageId::WM_TASK_SINGLE_STEP);
  EXPECT_EQ(Finish(), (Events{"1379", "1375"}));
  EXPECT_EQ(first->GetStatus(), CConfigNode::NEXT_TO_RUN);

  // Run resets the nodes, so the first test is stepped again, this time with the ORB started ahead
  // of it. The mark then moves to Echo Test, past the pause node between them.
  Run(TaskMessageId::WM_TASK_SINGLE_STEP, options);
  EXPECT_EQ(Finish(), (Events{"1363 orbInit " + options, "1359 0x0", "1379", "1363 Pass Test ()",
                              "1364 0x0", "1379", "1375"}));
  EXPECT_EQ(second->GetStatus(), CConfigNode::NEXT_TO_RUN);
  // No options are needed now that the ORB is up, and no orbInit event appears. As this step runs
  // the last test, it closes with 1374 and not 1375.
  worker->Post(TaskMessage::SingleStep(std::nullopt, std::nullopt));
  EXPECT_EQ(Finish(), (Events{"1379", "1363 Echo Test ()", "1364 0x0", "1374 0"}));
  EXPECT_EQ(second->GetStatus(), CConfigNode::PASSED);

  // A failed start-up shuts the running ORB down, so that none outlives the test.
  Run(TaskMessageId::WM_TASK_RUN, "-ORBInitRef NameService=corbaloc:iiop:127.0.0.1:" +
                                      std::to_string(freeLoopbackPort()) + "/NameService");
  Finish({"1374"});
}

}  // namespace
