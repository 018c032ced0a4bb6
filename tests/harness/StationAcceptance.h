#pragma once
// The acceptance test of a test group, the shape every group follows: a table of rows, each one
// station test run through the harness against the simulated radio as the test manager runs it,
// with the faults the row names switched on for that row alone.
//
// Every row is checked for what its table gives (status and final primary verdicts) and for what
// holds of every run:
//  - a row on the compliant radio with status 0 that names no verdicts of its own gives every
//    requirement paired with the test PASSED;
//  - a run that gives a primary FAILED does not return 0;
//  - no requirement is both PASSED and FAILED in one run;
//  - afterwards the radio holds exactly what it held before the row: no registration, mount,
//    event-channel registration or connection, channel, installed or running application, file
//    or directory on the radio's file systems that the test made or removed, and the log's and
//    the devices' settings as they were.
//
// One radio serves the rows in turn. A row that needs another kind of radio (faults that act as
// it starts, no log service, no event channels) gets a fresh one, and the next row a fresh
// compliant one again; rows of one kind are best kept together. Before each row the group's
// preparation runs (the test that sets the DomainManager's naming path), its outcome ignored:
// a row that breaks the path leaves no trace for the next.
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CLogMsg.h"
#include "PreparedStation.h"
#include "StationHarness.h"

struct ExpectedVerdict {
  std::string requirement;
  CLogMsg::EReqStatus status;
};

// The same final verdict for each requirement named.
inline std::vector<ExpectedVerdict> all(const std::vector<std::string>& requirements,
                                        CLogMsg::EReqStatus status) {
  std::vector<ExpectedVerdict> verdicts;
  for (const auto& requirement : requirements) verdicts.push_back({requirement, status});
  return verdicts;
}

// A radio other than the shared compliant one.
struct RadioKind {
  std::vector<std::string> startFaults;  // on from the radio's start
  bool withLog = true;
  bool withEvents = true;
  std::string context;  // the station's ORB context; empty: the radio's domain
  // The station's call time-out on this radio in milliseconds; 0: the operator's default.
  unsigned callTimeoutMs = 0;
  // A working radio, compliant all the same (simradio --busy).
  bool working = false;
  // Compliant variations on from the radio's start (simradio --vary, simradio/common/Variations.h).
  std::vector<std::string> variations;
  // The variation lateAnswers' delay in milliseconds; 0: the radio's own.
  unsigned lateAnswerMs = 0;

  bool operator==(const RadioKind& other) const {
    return startFaults == other.startFaults && withLog == other.withLog &&
           withEvents == other.withEvents && context == other.context &&
           callTimeoutMs == other.callTimeoutMs && working == other.working &&
           variations == other.variations && lateAnswerMs == other.lateAnswerMs;
  }
  bool operator!=(const RadioKind& other) const { return !(*this == other); }

  // The kinds every group's table asks for.
  static RadioKind startedWith(const std::string& fault) {
    RadioKind kind;
    kind.startFaults = {fault};
    return kind;
  }
  static RadioKind withoutLogService() {
    RadioKind kind;
    kind.withLog = false;
    return kind;
  }
  static RadioKind withoutEventChannels() {
    RadioKind kind;
    kind.withEvents = false;
    return kind;
  }
  // A station that gives up on a call well before the radio's late answers come (the faults that
  // answer late hold their answer for simradio::kLateAnswer): a radio slower than the call
  // time-out, whose answer the station never sees.
  static constexpr unsigned kShortCallTimeoutMs = 2000;
  static RadioKind withShortCallTimeout() {
    RadioKind kind;
    kind.callTimeoutMs = kShortCallTimeoutMs;
    return kind;
  }
  // A compliant radio that behaves as a working one does: another of its producers writes a log
  // record about every half second, its ResourceWaveform's SAD sets a component's property to a
  // value other than its PRF's, its FPGA starts LOCKED, and its log writes a record of its own each
  // time one of its settings is set. Every compliant row passes on it too.
  static RadioKind busy() {
    RadioKind kind;
    kind.working = true;
    return kind;
  }
  // A compliant radio with these variations on from its start.
  static RadioKind varied(std::vector<std::string> names) {
    RadioKind kind;
    kind.variations = std::move(names);
    return kind;
  }
  // The shared compliant radio, the busy one, or one of them with compliant variations: rows on
  // any judge a compliant radio.
  bool compliant() const {
    RadioKind plain = *this;
    plain.working = false;
    plain.variations.clear();
    plain.lateAnswerMs = 0;
    return plain == RadioKind();
  }
};

struct AcceptanceRow {
  AcceptanceRow(std::string name, std::string test, std::string params,
                std::vector<std::string> faults = {}, uint32_t status = 0,
                std::vector<ExpectedVerdict> verdicts = {}, RadioKind radio = {},
                bool resetAfter = false)
      : name(std::move(name)),
        test(std::move(test)),
        params(std::move(params)),
        faults(std::move(faults)),
        status(status),
        verdicts(std::move(verdicts)),
        radio(std::move(radio)),
        resetAfter(resetAfter) {}

  std::string name;  // the row's own name, unique in its table (letters, digits, '_')
  std::string test;  // as registered
  std::string params;
  std::vector<std::string> faults;  // switched on for this row alone
  // Call rules (simradio/README.md "Call rules", the words after `rule`) in force for this row
  // alone, set after its preparation: a refusal or a late answer any operation can give; or,
  // beginning "answer ", an answer change (simradio/README.md "Answer changes"), the words after.
  std::vector<std::string> rules;
  uint32_t status = 0;
  // The final primary verdict of each requirement named (Core's UNTESTED sweep included).
  std::vector<ExpectedVerdict> verdicts;
  RadioKind radio;
  // The radio is reset after the row: the test changes what later rows rely on.
  bool resetAfter = false;
  // Kinds of holdings ("mount=", "channel=" ...) the radio keeps of its own after the test undid
  // its part: what the row's fault keeps, or a channel a DCD made, which the domain may keep. New
  // ones of these kinds are allowed after the row; the radio should be reset after it.
  std::vector<std::string> keptByRadio;
  // The test's request to restart the Core Framework is answered OK without a restart.
  bool restartWithheld = false;
  // Kinds of holdings the test ends for good, as its Part says it does (a released device): those
  // held before may be gone after the row. The radio should be reset after it.
  std::vector<std::string> endedByTest;
  // Requirements whose checks the test's Part keeps advisory: their FAILED leaves the status as it
  // is, so it may come with status 0.
  std::vector<std::string> advisory;
  // Texts the run writes on exactly one line each: the test's own wording, said once.
  std::vector<std::string> linesOnce;
  // Texts the run writes on exactly one WRN or ERR line each: what the operator must be told.
  std::vector<std::string> warningsOnce;
  // Texts no line of the run holds: a line the test must not write for what the radio did.
  std::vector<std::string> linesNever;
  // Requirements given exactly one primary verdict in the run.
  std::vector<std::string> judgedOnce;
  // Requirements given exactly one secondary verdict in the run: one fault, told once.
  std::vector<std::string> secondaryOnce;
  // Secondary verdicts: each requirement named is given at least once, and only with that status;
  // one named UNTESTED is given none.
  std::vector<ExpectedVerdict> secondary;
  // Secondary verdicts each requirement named is given at least once, beside any other.
  std::vector<ExpectedVerdict> secondaryAmong;
  // The radio's process ends during the row (a fault that ends it): what it holds afterwards
  // cannot be asked, and the next row gets a fresh radio.
  bool radioEnds = false;
};

// gtest names a row by its name.
void PrintTo(const AcceptanceRow& row, std::ostream* out);

// A test of the group and its parameters, as a test set lists it.
struct TestCall {
  std::string test;
  std::string params;
  // As a preparation: left out while the radio holds something of this kind ("application=" ...),
  // which the call would only make again. Empty: always run.
  std::string unlessHolding = {};
  // As a preparation: a control line the radio must answer "ok" (test and params unused), what an
  // operator does with the radio's own means.
  std::string radioCommand = {};
};

// Runs a preparation on the harness's radio, each call's outcome ignored: a call's test, or its
// radio command (which must answer "ok"; throws std::runtime_error otherwise); a call with
// unlessHolding is left out while the radio holds something of that kind.
void runPreparation(StationHarness& harness, const std::vector<TestCall>& preparation);

class StationAcceptance {
 public:
  // plugin: the test library to load; preparation: run before every row.
  StationAcceptance(std::string plugin, std::vector<TestCall> preparation);
  ~StationAcceptance();
  StationAcceptance(const StationAcceptance&) = delete;
  StationAcceptance& operator=(const StationAcceptance&) = delete;

  // The one of the test program: made when first asked for, ended after the program's last test
  // (the plug-in is loaded once a process).
  static StationAcceptance& shared(const std::string& plugin, std::vector<TestCall> preparation);

  // Runs the row and reports every mismatch as a gtest failure.
  void check(const AcceptanceRow& row);
  // The run of the row, for checks a table cannot express. Also checked as check() does.
  StationHarness::TestRun run(const AcceptanceRow& row);

  // The test's paired requirements, in the order it registered them.
  static std::vector<std::string> pairedRequirements(const std::string& test);

  // A Core Framework that dies in the middle of a run. Each test is run on fresh radios whose
  // DomainManager process ends at the test's first, middle and last call to it (as counted on a
  // compliant run of the tests in order), and the next test after it. The test that meets the
  // death ends with a non-zero status (status 0 only when it died at its last call, its clean-up,
  // with every PASSED of the compliant run given) and no PASSED the compliant run did not give; the
  // next one with a non-zero status and no PASSED at all. Neither gives a FAILED: a call the radio
  // left unanswered is never a verdict. Linear in the number of tests: at most three radios each.
  // A test whose every run lasts long may spread the points over programs: this one checks those
  // it is given.
  enum class DeathPoint { First, Middle, Last };
  inline static const std::set<DeathPoint> kEveryDeathPoint = {
      DeathPoint::First, DeathPoint::Middle, DeathPoint::Last};
  void checkDyingRadio(const std::vector<TestCall>& calls,
                       const std::set<DeathPoint>& at = kEveryDeathPoint);

  StationHarness& harness() { return *harness_; }
  // The harness on a live compliant radio, for checks beyond the table.
  StationHarness& compliantHarness();

 private:
  void useRadio(const RadioKind& kind);
  void prepare();
  // The row's status and verdicts, and what holds of every run.
  void checkOutcome(const AcceptanceRow& row, const StationHarness::TestRun& run);

  std::string plugin_;
  std::vector<TestCall> preparation_;
  PreparedStation station_;
  std::unique_ptr<StationHarness> harness_;
  RadioKind current_;
  bool dead_ = false;  // the radio was told to die: the next row needs a fresh one
};
