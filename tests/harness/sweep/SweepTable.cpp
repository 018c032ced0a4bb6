/*
 * Turns the raw runs into judged rows, then writes them as a table and sums them up. The
 * constructor does the judging: it picks one plain run per test as the base, drops the runs that
 * have no passing base, has SweepJudge compare the others with it, and then applies the decisions
 * and known breaks. write(), unexpected() and printTotals() only read the rows. Some texts in a
 * row are also keys that later code compares or cuts up, so a change of wording can change the
 * counts.
 */
#include "SweepTable.h"

#include "SweepPlan.h"
#include "SweepWorker.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// The text is more than a label: known breaks are looked up with it, and printTotals tests for the
// "answer " at its start and takes the " #N" at its end. An answer run gives, for instance,
// "answer another-object #2".
std::string kindText(const SweepRun& run) {
  switch (run.kind) {
    case SweepRun::Kind::Plain:
      return "plain";
    case SweepRun::Kind::Variation:
      return "variation " + run.which;
    case SweepRun::Kind::Answer:
      return "answer " + run.action + " #" + std::to_string(run.aimed.nth);
    default:
      break;
  }
  // "raise TRANSIENT COMPLETED_NO" -> "TRANSIENT"; "hold 2500" -> "held 2500 ms".
  std::string form = run.action;
  // In "raise TRANSIENT COMPLETED_NO" the name starts at 6 and the next space is at 15, so 9
  // characters are kept. With COMPLETED_YES the text becomes "TRANSIENT after running".
  if (form.compare(0, 6, "raise ") == 0) {
    const bool ran = form.find("COMPLETED_YES") != std::string::npos;
    form = form.substr(6, form.find(' ', 6) - 6) + (ran ? " after running" : "");
  } else if (form.compare(0, 5, "hold ") == 0) {
    form = "held " + form.substr(5) + " ms";
  } else if (form == "disallowed-value") {
    form = "disallowed value";
  }
  // "first", "every", or "call N" for the N-th.
  const bool numbered = !run.which.empty() && std::isdigit(static_cast<unsigned char>(run.which[0]));
  return std::string(SweepRun::kindName(run.kind)) + " " + (numbered ? "call " : "") + run.which +
         " " + form;
}

std::string hex(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

// Two passes, so that a plain run made without error is preferred wherever it stands, and one with
// an error serves only when the test has no other. Within a pass the first wins. The map points
// into `runs`, which must outlive it and not be changed meanwhile.
std::map<std::size_t, const SweepRun*> SweepTable::plainRuns(const std::vector<SweepRun>& runs) {
  std::map<std::size_t, const SweepRun*> plain;
  for (const auto& run : runs)
    if (run.kind == SweepRun::Kind::Plain && run.error.empty() && !plain.count(run.test))
      plain[run.test] = &run;
  for (const auto& run : runs)
    if (run.kind == SweepRun::Kind::Plain && !plain.count(run.test)) plain[run.test] = &run;
  return plain;
}

// The last part of the section's path: "a/b/DomainManager" gives "DomainManager", and a section
// without a slash is its own group. SweepSelection picks its slices with this too, so both see the
// same groups.
std::string SweepTable::groupOf(const EngineRun::SelectedTest& test) {
  const auto slash = test.section.rfind('/');
  return slash == std::string::npos ? test.section : test.section.substr(slash + 1);
}

SweepTable::SweepTable(const std::vector<EngineRun::SelectedTest>& tests,
                       const std::vector<SweepRun>& runs, const KnownBreaks& known,
                       std::vector<Unswept> unswept, const AnswerDecisions& decisions) {
  const std::map<std::size_t, const SweepRun*> plain = plainRuns(runs);
  // The places in `unswept` and `runs` index `tests` unchecked, so all must come from the same
  // sweep. They count from 0; the table and messages show them from 1.
  for (const auto& test : unswept)
    unswept_.push_back(tests[test.test].name + " (place " + std::to_string(test.test + 1) +
                       ": " + test.why + ")");

  for (const auto& run : runs) {
    const auto found = plain.find(run.test);
    // With no plain run of its test, a run has nothing to be compared with and gets no row.
    if (run.kind != SweepRun::Kind::Plain && found == plain.end()) continue;
    Row row;
    row.group = groupOf(tests[run.test]);
    row.test = tests[run.test].name;
    row.place = run.test + 1;
    row.call = run.interface.empty() ? std::string() : run.interface + " " + run.operation;
    row.kind = kindText(run);
    row.kindName = run.kind == SweepRun::Kind::Answer ? run.action : SweepRun::kindName(run.kind);
    if (run.kind == SweepRun::Kind::Answer) answers_ = true;
    row.verdicts = SweepRun::verdictText(run.verdicts);
    row.status = run.status;
    row.matched = run.matched;
    row.seconds = run.seconds;
    if (run.kind == SweepRun::Kind::Plain) {
      row.plainVerdicts = row.verdicts;
      const bool passes = run.error.empty() && found->second == &run;
      // Compared by address: only the very run plainRuns chose becomes the test's plain row. The
      // others are repeats from other parts and get no row, save for the failing case below, so
      // they add nothing to the totals or to the time.
      if (&run != found->second) {
        // Each part of a test's runs makes its own plain run; one that did not pass where the
        // first did made none of its part's runs, which must not go unseen.
        if (!SweepWorker::passes(run) && SweepWorker::passes(*found->second)) {
          row.outcome = SweepJudge::Outcome::NotRun;
          row.rule = "plain run does not pass in one part of the test's runs: that part not swept";
          rows_.push_back(std::move(row));
        }
        continue;
      }
      // Judged against itself, which gives the row an outcome and a text. That text is replaced
      // when the station's status is not 0 or a verdict FAILED; a run with an error keeps the
      // judge's own.
      SweepJudge::Judgement judgement = SweepJudge::judge(run, run);
      row.outcome = judgement.outcome;
      row.rule = judgement.text;
      if (passes && run.status != 0) row.rule = "plain run does not pass: not swept";
      for (const auto& [requirement, status] : run.verdicts)
        if (passes && status == CLogMsg::FAILED) row.rule = "plain run does not pass: not swept";
      // Only plain runs still marked "plain" add to what the totals are measured against, so a
      // test that was not swept does not lower the coverage. This relies on the exact text
      // SweepJudge gives.
      if (passes && row.rule == "plain") {
        for (const auto& call : run.calls)
          (SweepPlan::oneway(call.operation) ? onewayPairs_ : recordedPairs_) += 1;
        VerdictBasis based;
        for (const auto& given : run.given) based.add(given.basis);
        basedCalls_ += based.calls.size();
      }
      rows_.push_back(std::move(row));
      continue;
    }
    const SweepRun& base = *found->second;
    // The base must have no error, status 0 and no FAILED verdict; UNTESTED ones do not count
    // against it. Otherwise the run is dropped without a row, since the test's plain row already
    // says it was not swept.
    bool basePasses = base.error.empty() && base.status == 0;
    for (const auto& [requirement, status] : base.verdicts)
      basePasses = basePasses && status != CLogMsg::FAILED;
    if (!basePasses) continue;
    row.plainVerdicts = SweepRun::verdictText(base.verdicts);
    const SweepJudge::Judgement judgement = SweepJudge::judge(base, run);
    row.outcome = judgement.outcome;
    row.rule = judgement.text;
    VerdictBasis ruled;
    ruled.calls = run.ruled;
    row.ruled = ruled.text();
    row.resting = SweepJudge::resting(base, run);
    const std::string decided =
        run.kind == SweepRun::Kind::Answer
            ? decisions.reason(row.test, run.interface, run.operation, run.action,
                               run.aimed.nth)
            : std::string();
    // A decision replaces only an outcome that judged the answer. A run that was not made or met
    // no call keeps its outcome, so a decision cannot hide that nothing was tried. The judged text
    // stays in the row's rule.
    if (!decided.empty() && (row.outcome == SweepJudge::Outcome::Held ||
                             row.outcome == SweepJudge::Outcome::Broken ||
                             row.outcome == SweepJudge::Outcome::Intermittent)) {
      row.outcome = SweepJudge::Outcome::Decided;
      row.rule = "decided compliant: " + decided + " (judged: " + row.rule + ")";
    }
    // Worked out after the decisions, so a decided row is never also a known break. The lookup
    // takes the row's own texts, the rule's included.
    row.known = (row.outcome == SweepJudge::Outcome::Broken ||
                 row.outcome == SweepJudge::Outcome::Intermittent) &&
                known.contains(row.test, row.call, row.kind, row.rule);
    rows_.push_back(std::move(row));
  }
}

// Any table already at the path is overwritten. The columns must stay in the header's order,
// twelve in each.
void SweepTable::write(const std::string& path) const {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write the table " + path);
  out << "group\ttest\tplace\tinterface and operation\tkind\tcalls ruled\tresting on them\t"
         "plain verdicts\tverdicts\trule\tstatus\tseconds\n";
  for (const auto& row : rows_) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", row.seconds);
    out << row.group << '\t' << row.test << '\t' << row.place << '\t' << row.call << '\t'
        << row.kind << '\t' << row.ruled << '\t' << row.resting << '\t' << row.plainVerdicts
        << '\t' << row.verdicts << '\t' << (row.known ? "known break: " : "") << row.rule << '\t'
        << hex(row.status) << '\t' << seconds << '\n';
  }
}

// Counts what nobody has accounted for: with one test unswept, three rules broken of which two are
// known, and one run not made, the answer is 3. Decided rows add nothing.
std::size_t SweepTable::unexpected() const {
  std::size_t count = unswept_.size();
  for (const auto& row : rows_)
    if (((row.outcome == SweepJudge::Outcome::Broken ||
          row.outcome == SweepJudge::Outcome::Intermittent) &&
         !row.known) ||
        row.outcome == SweepJudge::Outcome::NotRun)
      ++count;
  return count;
}

void SweepTable::printTotals(std::ostream& out) const {
  std::size_t runs = 0, plainRuns = 0, notSwept = 0, notRun = 0, notMet = 0, broken = 0,
              known = 0, intermittent = 0, notApplicable = 0, decided = 0;
  std::set<std::pair<std::size_t, std::string>> coveredCalls;
  double seconds = 0;
  std::set<std::pair<std::size_t, std::string>> covered;
  std::map<std::string, std::map<std::string, std::size_t>> brokenByGroup;
  std::map<std::string, std::set<std::string>> cleanUps;
  std::vector<std::string> notSweptTests;
  for (const auto& row : rows_) {
    // Left out before anything is counted, so these rows add neither a run nor any time.
    if (row.outcome == SweepJudge::Outcome::NotApplicable) {
      ++notApplicable;
      continue;
    }
    ++runs;
    seconds += row.seconds;
    if (row.kindName == "plain") {
      ++plainRuns;
      // The 15 characters match both texts the constructor gives a plain run that does not pass.
      // Plain rows end here, so the counts of runs not made and of broken rules below are of the
      // other kinds alone.
      if (row.rule.compare(0, 15, "plain run does ") == 0 || row.outcome == SweepJudge::Outcome::NotRun) {
        ++notSwept;
        notSweptTests.push_back(row.test + " (" + row.rule + ", status " + hex(row.status) + ")");
      }
      continue;
    }
    if (row.outcome == SweepJudge::Outcome::NotRun) ++notRun;
    if (row.outcome == SweepJudge::Outcome::NotMet) ++notMet;
    if (row.outcome == SweepJudge::Outcome::Decided) ++decided;
    const bool met = row.outcome != SweepJudge::Outcome::NotMet &&
                     row.outcome != SweepJudge::Outcome::NotRun;
    // A set, so several rules on one operation of a test count as one pair. A run whose rule met
    // no call covers nothing.
    if (!row.call.empty() && met && row.kind.compare(0, 7, "answer ") != 0)
      covered.insert({row.place, row.call});
    // The key ends in the call's number, as in "CF::File read #2", so different changes to the
    // same answer count once while two calls of one operation count apart.
    if (met && row.kind.compare(0, 7, "answer ") == 0)
      coveredCalls.insert({row.place, row.call + row.kind.substr(row.kind.rfind(' '))});
    if (row.outcome == SweepJudge::Outcome::CleanUp) cleanUps[row.test].insert(row.call);
    if (row.outcome == SweepJudge::Outcome::Intermittent) ++intermittent;
    if (row.outcome == SweepJudge::Outcome::Broken ||
        row.outcome == SweepJudge::Outcome::Intermittent) {
      // Known and intermittent breaks are counted within the broken ones, not beside them, and one
      // break can be both.
      ++broken;
      if (row.known) ++known;
      ++brokenByGroup[row.group][row.kindName];
    }
  }
  out << "runs made: " << runs << " (" << plainRuns << " plain, " << notSwept
      << " of them not swept), " << notRun << " not made, " << notMet
      << " whose rule acted on no call; " << notApplicable
      << (answers_ ? " calls a verdict names that the plain run's record does not hold\n"
                   : " rules the radio refused for their operation (a disallowed value where "
                     "none is answered)\n");
  // Left out for a sweep of answers alone, where no pair was covered by a rule and the line would
  // only say 0.
  if (!answers_ || !covered.empty())
    out << "(test, operation) pairs covered: " << covered.size() << " of the " << recordedPairs_
        << " the passing plain runs recorded (and " << onewayPairs_
        << " oneway ones, which get no rule runs)\n";
  if (answers_)
    out << "calls covered by a changed answer: " << coveredCalls.size() << " of the "
        << basedCalls_ << " the passing plain runs' verdicts rest on; " << decided
        << " runs passed over as the decisions name them\n";
  out << "rules broken: " << broken << " (" << known << " known, " << intermittent
      << " of them intermittent: broken once, held when made again)\n";
  for (const auto& [group, kinds] : brokenByGroup) {
    out << "  " << group << ":";
    const char* separator = " ";
    for (const auto& [kind, count] : kinds) {
      out << separator << kind << " " << count;
      separator = ", ";
    }
    out << "\n";
  }
  if (!cleanUps.empty()) {
    out << "clean-up calls (a rule on them left every check as in the plain run):\n";
    for (const auto& [test, calls] : cleanUps) {
      out << "  " << test << ":";
      for (const auto& call : calls) out << " [" << call << "]";
      out << "\n";
    }
  }
  for (const auto& test : notSweptTests) out << "not swept: " << test << "\n";
  for (const auto& test : unswept_) out << "not swept: " << test << "\n";
  char mean[32];
  // With no runs the mean is given as 0.00 rather than divided by zero.
  std::snprintf(mean, sizeof mean, "%.2f", runs == 0 ? 0.0 : seconds / static_cast<double>(runs));
  out << "test time in runs: " << static_cast<long>(seconds) << " s, " << mean << " s a run\n";
}
