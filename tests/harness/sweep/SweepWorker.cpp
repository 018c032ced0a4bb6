#include "SweepWorker.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <omniORB4/CORBA.h>
#include <omniORB4/proxyFactory.h>

#include "AnswerPlan.h"
#include "SweepJudge.h"
#include "common/RepositoryIds.h"
#include "common/Variations.h"

namespace {

// How a station test reports a call that went unanswered, in its words and their likes.
const char* const kUnansweredWords[] = {"did not come back with an answer", "unanswered",
                                        "did not answer", "no answer", "no longer answers"};

bool saysUnanswered(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* words : kUnansweredWords)
    if (lower.find(words) != std::string::npos) return true;
  return false;
}

// Variations::atStart without the radio's library: the table is all it reads.
bool actsAtStart(const std::string& name) {
  for (const auto& info : simradio::kVariationTable)
    if (name == info.name) return info.atStart;
  return false;
}

// Whether a servant whose most derived interface is `derived` implements `base`, by the stubs'
// own knowledge of the IDL; an interface they do not know implements only itself.
bool implements(const std::string& derived, const std::string& base) {
  if (derived == base) return true;
  for (const auto& id : simradio::repositoryIds(derived)) {
    const omni::proxyObjectFactory* factory = omni::proxyObjectFactory::lookup(id.c_str());
    if (factory == nullptr) continue;
    for (const auto& baseId : simradio::repositoryIds(base))
      if (factory->is_a(baseId.c_str())) return true;
    return false;
  }
  return false;
}

// The run as it was asked for, before anything it gave.
SweepRun unmade(SweepRun run) {
  run.matched = 0;
  run.status = 0;
  run.verdicts.clear();
  run.secondaryFailed.clear();
  run.calls.clear();
  run.warned = run.saidUnanswered = false;
  run.notActed = 0;
  run.error.clear();
  run.given.clear();
  run.ruled.clear();
  run.ruledObjects.clear();
  run.order.clear();
  run.warnings.clear();
  run.intermittent = false;
  run.notApplicable.clear();
  return run;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : "+") + name;
  return text;
}

}  // namespace

SweepWorker::SweepWorker(std::vector<EngineRun::SelectedTest> tests)
    : tests_(std::move(tests)), preparation_(acceptance::pseudoWaveformPreparation()) {
  preparation_.push_back(acceptance::resourceWaveformCreation());
}

SweepWorker::~SweepWorker() = default;

void SweepWorker::nameAsRecorded(
    VerdictBasis& basis, const std::vector<simradio::RadioLauncher::ReceivedCall>& received) {
  for (RadioCall& call : basis.calls) {
    std::set<std::string> implementing;
    bool recorded = false;
    for (const auto& got : received) {
      if (got.operation != call.operation) continue;
      if (got.interface == call.interface) {
        recorded = true;
        break;
      }
      if (implements(got.interface, call.interface)) implementing.insert(got.interface);
    }
    if (!recorded && implementing.size() == 1) call.interface = *implementing.begin();
  }
}

bool SweepWorker::passes(const SweepRun& plain) {
  if (!plain.error.empty() || plain.status != 0) return false;
  for (const auto& [requirement, status] : plain.verdicts)
    if (status == CLogMsg::FAILED) return false;
  return true;
}

void SweepWorker::useRadio(const std::vector<std::string>& variations) {
  // A radio whose event service ended would fail every test after it that uses events.
  if (!fresh_ && harness_ && harness_->radio().eventServiceEnded()) fresh_ = true;
  if (!fresh_ && variations == variations_) return;
  simradio::RadioLauncher::Options options;
  options.variations = variations;
  if (const char* scale = std::getenv(kVariationScale)) {
    const double fraction = std::atof(scale);
    if (fraction > 0 && fraction < 1) options.variationScale = fraction;
  }
  if (harness_) {
    harness_->useRadio(options);
  } else {
    harness_ = std::make_unique<StationHarness>(options);
  }
  const StationHarness::TestRun orb = harness_->initializeOrb("", SweepPlan::kCallTimeoutMs);
  if (orb.status != 0) throw std::runtime_error("Core's ORB does not start against the radio");
  static bool loaded = false;
  if (!loaded) harness_->loadPlugin("Zel2_2_2");
  loaded = true;
  variations_ = variations;
  fresh_ = false;
  prepared_ = false;
}

void SweepWorker::startAfresh() {
  if (!harness_ || fresh_) return;
  try {
    harness_->radio().reset();
  } catch (const std::exception&) {
    fresh_ = true;
  }
  prepared_ = false;
}

std::vector<SweepRun> SweepWorker::confirmed(const SweepRun& plain, const SweepRun& run,
                                             const std::string& rule,
                                             const std::string& variation) {
  // A rule that acted on no call met a test that ended before it: most often at what an earlier
  // run left that the holdings do not show (a port still connected), so it is made again too.
  const SweepJudge::Outcome outcome = SweepJudge::judge(plain, run).outcome;
  if (outcome != SweepJudge::Outcome::Broken && outcome != SweepJudge::Outcome::NotMet)
    return {run};
  // An answer change that met its call and found nothing to act on would find nothing again.
  if (outcome == SweepJudge::Outcome::NotMet && run.notActed != 0) return {run};
  startAfresh();
  const SweepRun again = runOnce(unmade(run), rule, variation);
  if (outcome == SweepJudge::Outcome::NotMet) return {again};
  const SweepJudge::Outcome second = SweepJudge::judge(plain, again).outcome;
  if (second == SweepJudge::Outcome::Broken || second == SweepJudge::Outcome::NotRun)
    return {again};
  // On a radio reset, an answer change may find nothing to act on that it found before (no other
  // file open to answer in its place): the first run's changed answer was judged, and stands.
  if (second == SweepJudge::Outcome::NotMet && run.kind == SweepRun::Kind::Answer) return {run};
  // Broken once and held once: both stand, the first marked so.
  SweepRun first = run;
  first.intermittent = true;
  return {first, again};
}

void SweepWorker::again(const SweepRun& asked,
                        const std::function<void(const SweepRun&)>& emit) {
  SweepRun run = unmade(asked);
  std::vector<std::string> start;
  std::string rule, variation;
  if (run.kind == SweepRun::Kind::Variation) {
    std::istringstream names(run.which);
    for (std::string name; std::getline(names, name, '+');) start.push_back(name);
    if (start.size() == 1 && !actsAtStart(start.front())) {
      variation = start.front();
      start.clear();
    }
  } else if (run.kind != SweepRun::Kind::Plain) {
    rule = run.interface + " " + run.operation + " " + run.which + " " + run.action;
  }
  try {
    useRadio(start);
  } catch (const std::exception& e) {
    fresh_ = true;
    run.error = e.what();
    emit(run);
    return;
  }
  startAfresh();
  lastLines_.clear();
  const SweepRun made = runOnce(run, rule, variation);
  if (!linesFile_.empty()) {
    std::ofstream out(linesFile_, std::ios::app);
    out << "=== " << tests_[made.test].name << " | " << made.interface << " " << made.operation
        << " | " << SweepRun::kindName(made.kind) << " " << made.which << " " << made.action
        << " | status 0x" << std::hex << made.status << std::dec << "\n";
    for (const auto& line : lastLines_) out << line << (line.empty() || line.back() != '\n' ? "\n" : "");
  }
  emit(made);
}

void SweepWorker::takeRuled(const std::vector<simradio::RadioLauncher::ReceivedCall>& received,
                            SweepRun& run) {
  std::map<std::pair<std::string, std::string>, unsigned long> counts;
  for (const auto& call : received) {
    const unsigned long nth = ++counts[{call.interface, call.operation}];
    if (call.rule == 0) continue;
    if (call.notActed) {
      ++run.notActed;
      continue;
    }
    run.ruled.push_back({call.interface, call.operation, nth});
    run.ruledObjects.push_back(call.object);
  }
  run.matched = run.ruled.size();
}

void SweepWorker::prepare() {
  if (prepared_) return;
  runPreparation(*harness_, preparation_);
  baseline_ = harness_->radio().holdings();
  prepared_ = true;
}

SweepRun SweepWorker::runOnce(SweepRun run, const std::string& rule,
                              const std::string& variation) {
  const EngineRun::SelectedTest& test = tests_[run.test];
  try {
    useRadio(variations_);
    prepare();
    simradio::RadioLauncher& radio = harness_->radio();
    if (!rule.empty()) {
      // The radio refuses a rule its operation cannot meet (a disallowed value for an operation
      // that answers none, or one the radio's table of types knows nothing of), and an answer
      // change the operation's types leave nothing to act on: there is no run to make.
      const bool answer = run.kind == SweepRun::Kind::Answer;
      const std::string reply = radio.command((answer ? "answer " : "rule ") + rule);
      if (reply.compare(0, 6, "error ") == 0 &&
          (answer || (run.action == "disallowed-value" &&
                      (reply.find("answers no value") != std::string::npos ||
                       reply.find("no operation ") != std::string::npos)))) {
        run.notApplicable = reply.substr(6);
        return run;
      }
      if (reply != "ok") throw std::runtime_error("simradio rule " + rule + ": " + reply);
    }
    if (!variation.empty()) radio.vary(variation, true);
    radio.clearRecord();
    const auto start = std::chrono::steady_clock::now();
    const StationHarness::TestRun result = harness_->runTest(test.name, test.parameters);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A held call goes on in the radio past the station's time-out, and the record marks it only
    // once it ends: it must be marked before the record is read, and what it does (a port
    // disconnected, a file removed) must not fall into the next run.
    if (!rule.empty() && run.action.compare(0, 5, "hold ") == 0)
      std::this_thread::sleep_for(
          std::chrono::milliseconds(SweepPlan::kHoldMs - SweepPlan::kCallTimeoutMs + 200));
    const auto received = radio.received();
    if (!rule.empty()) {
      radio.clearRules();
      takeRuled(received, run);
    }
    if (!variation.empty()) radio.vary(variation, false);
    if (run.kind == SweepRun::Kind::Plain) {
      std::map<std::pair<std::string, std::string>, std::size_t> places;
      for (const auto& call : received) {
        const auto [found, first] =
            places.insert({{call.interface, call.operation}, run.calls.size()});
        if (first) run.calls.push_back({call.interface, call.operation, 0});
        run.order.push_back(found->second);
      }
      // Counted as a rule on the pair counts them: on the servants of derived interfaces too.
      std::map<std::pair<std::string, std::string>, bool> derived;
      for (auto& pair : run.calls)
        for (const auto& call : received) {
          if (call.operation != pair.operation) continue;
          const auto [known, first] = derived.insert({{call.interface, pair.interface}, false});
          if (first) known->second = implements(call.interface, pair.interface);
          if (known->second) ++pair.count;
        }
    }
    run.status = result.status;
    for (const auto& verdict : result.verdicts) {
      const bool primary = verdict.type == CLogMsg::PRIMARY_REQUIREMENT;
      if (primary) run.verdicts[verdict.requirement] = verdict.status;
      else if (verdict.status == CLogMsg::FAILED) run.secondaryFailed.insert(verdict.requirement);
      // Core's closing UNTESTED verdicts are no verdicts the test gave.
      if (verdict.status != CLogMsg::UNTESTED) {
        run.given.push_back({verdict.requirement, primary, verdict.status, verdict.basis});
        nameAsRecorded(run.given.back().basis, received);
      }
    }
    lastLines_.clear();
    for (const auto& line : result.lines) {
      lastLines_.push_back(std::string(CLogMsg::levelName(line.level)) + " " + line.text);
      if (line.level == CLogMsg::WRN || line.level == CLogMsg::ERR) {
        run.warned = true;
        std::string text = line.text;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        run.warnings.push_back(text);
      }
      run.saidUnanswered = run.saidUnanswered || saysUnanswered(line.text);
    }
    if (radio.holdings() != baseline_) {
      radio.reset();
      prepared_ = false;
    }
  } catch (const std::exception& e) {
    run.error = e.what();
    fresh_ = true;
  }
  return run;
}

void SweepWorker::run(const SweepJob& job, const std::function<void(const SweepRun&)>& emit) {
  if (job.again) return again(*job.again, emit);
  SweepRun base;
  base.test = job.test;
  try {
    useRadio(job.startVariations);
  } catch (const std::exception& e) {
    fresh_ = true;
    base.kind = job.startVariations.empty() ? SweepRun::Kind::Plain : SweepRun::Kind::Variation;
    base.which = joined(job.startVariations);
    base.error = e.what();
    emit(base);
    return;
  }
  if (!job.startVariations.empty()) {
    SweepRun varied = base;
    varied.kind = SweepRun::Kind::Variation;
    varied.which = joined(job.startVariations);
    startAfresh();
    emit(runOnce(varied, "", ""));
    return;
  }
  startAfresh();
  SweepRun plain = runOnce(base, "", "");
  // A plain run that does not pass is made once more on a radio started anew before its test
  // goes unswept: a loaded machine, an earlier run's leftovers or a radio that no longer answers
  // can fail it, and a reset mends only the first two.
  if (!passes(plain)) {
    fresh_ = true;
    try {
      useRadio(job.startVariations);
    } catch (const std::exception& e) {
      fresh_ = true;
      base.error = e.what();
      emit(base);
      return;
    }
    plain = runOnce(base, "", "");
  }
  emit(plain);
  if (!passes(plain)) return;
  if (job.rules) {
    const std::vector<SweepPlan::RuleRun> plan = SweepPlan::of(plain.calls, job.endsOnly);
    for (std::size_t index = 0; index < plan.size(); ++index) {
      if (!job.takes(index)) continue;
      const SweepPlan::RuleRun& planned = plan[index];
      SweepRun ruled = base;
      ruled.kind = planned.kind;
      ruled.interface = planned.interface;
      ruled.operation = planned.operation;
      ruled.which = planned.which;
      ruled.action = planned.action;
      for (const SweepRun& made : confirmed(plain, runOnce(ruled, planned.rule(), ""),
                                            planned.rule(), ""))
        emit(made);
    }
  }
  if (job.answers) answerRuns(job, plain, emit);
  for (std::size_t index = 0; index < job.runtimeVariations.size(); ++index) {
    if (!job.takes(index)) continue;
    const std::string& variation = job.runtimeVariations[index];
    SweepRun varied = base;
    varied.kind = SweepRun::Kind::Variation;
    varied.which = variation;
    for (const SweepRun& made : confirmed(plain, runOnce(varied, "", variation), "", variation))
      emit(made);
  }
}

bool SweepWorker::takesChange(const RadioCall& call, const std::string& change) {
  simradio::RadioLauncher& radio = harness_->radio();
  if (!changesChecked_) {
    // A value change the radio knows and the plan does not would go unswept without a word.
    const std::string reply = radio.command("answer CF::DomainManager _get_identifier first value ?");
    std::string known;
    for (const auto& word : AnswerPlan::valueChanges()) known += (known.empty() ? "" : ", ") + word;
    if (reply.find("one of " + known + ", not ?") == std::string::npos)
      throw std::runtime_error("the radio's value changes are not the sweep's " + known + ": " +
                               reply);
    changesChecked_ = true;
  }
  const std::string key = call.interface + " " + call.operation + " " + change;
  const auto found = takenChanges_.find(key);
  if (found != takenChanges_.end()) return found->second;
  const bool taken = radio.command("answer " + call.interface + " " + call.operation + " first " +
                                   change) == "ok";
  if (taken) radio.clearRules();
  takenChanges_[key] = taken;
  return taken;
}

void SweepWorker::answerRuns(const SweepJob& job, const SweepRun& plain,
                             const std::function<void(const SweepRun&)>& emit) {
  const auto aimed = AnswerPlan::aimedCalls(plain, implements);
  std::vector<AnswerPlan::AnswerRun> planned;
  try {
    planned = AnswerPlan::of(
        aimed, [&](const RadioCall& call, const std::string& change) {
          return takesChange(call, change);
        },
        job.endsOnly, job.answerChanges);
  } catch (const std::exception& e) {
    // The radio went away while asked: the worker's next job starts it anew.
    fresh_ = true;
    SweepRun run;
    run.test = job.test;
    run.kind = SweepRun::Kind::Answer;
    run.error = e.what();
    emit(run);
    return;
  }
  SweepRun base;
  base.test = job.test;
  base.kind = SweepRun::Kind::Answer;
  // A call the plain run's record does not hold cannot be aimed at: said, so that a basis naming
  // a call the radio never received is seen.
  for (const auto& call : aimed) {
    if (call.which != 0 || job.endsOnly || job.part != 0) continue;
    SweepRun unaimed = base;
    unaimed.interface = call.call.interface;
    unaimed.operation = call.call.operation;
    unaimed.aimed = call.call;
    unaimed.notApplicable = "the plain run's record holds no call " + call.call.text();
    emit(unaimed);
  }
  std::set<std::string> acted;  // the slice's changes a run acted with
  for (std::size_t index = 0; index < planned.size(); ++index) {
    if (!job.takes(index)) continue;
    const AnswerPlan::AnswerRun& answer = planned[index];
    if (job.endsOnly && acted.count(answer.change)) continue;
    SweepRun run = base;
    run.interface = answer.aimed.call.interface;
    run.operation = answer.aimed.call.operation;
    run.which = std::to_string(answer.aimed.which);
    run.action = answer.change;
    run.aimed = answer.aimed.call;
    const std::string line = answer.line();
    for (const SweepRun& made : confirmed(plain, runOnce(run, line, ""), line, "")) {
      if (!made.ruled.empty()) acted.insert(made.action);
      emit(made);
    }
  }
}
