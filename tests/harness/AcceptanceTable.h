#pragma once
// What every test group's acceptance file shares, so that the file holds its table and what is
// particular to its group and nothing else: the verdict names, the log-service parameters of the
// tests that check log records, the row helpers, and the registration of the group's gtest cases:
//
//   KIVO_ACCEPTANCE_GROUP(DomainManagerAcceptance, kGroup);
//
// registers
//   Each/DomainManagerAcceptance.Row/<row name>          a case per row of the table, and per
//                                                        compliant row again on the busy radio
//   DomainManagerAcceptance_Pairs.EveryTestPairsItsRequirementsInOrder
//   DomainManagerAcceptance_DyingRadio.EveryTestEndsWithAClearResult
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StationAcceptance.h"

namespace acceptance {

constexpr CLogMsg::EReqStatus PASSED = CLogMsg::PASSED;
constexpr CLogMsg::EReqStatus FAILED = CLogMsg::FAILED;
constexpr CLogMsg::EReqStatus UNTESTED = CLogMsg::UNTESTED;

// The leading log-service parameters of the tests that check log records: present, the Log, the
// LogAdministrator, LogProducer and LogConsumer names, and the delay. The radio's Log serves all
// three roles; the delay of 1 s is scaled down further by the harness.
extern const char* const kWithLog;
// The log service found through the domain manager's DMD, as the default test set finds it.
extern const char* const kLogFromDmd;
// The operator says the radio has no log service.
extern const char* const kWithoutLog;

// The naming test every group's rows run after, so that the DomainManager's path is set.
extern const char* const kNaming;
// For the groups whose tests drive the running PseudoWaveform: the naming test, then the waveform
// created unless one runs already (a row that released it, or a reset, leaves none).
std::vector<TestCall> pseudoWaveformPreparation();
// The radio told to create its ResourceWaveform unless it runs.
TestCall resourceWaveformCreation();
// For the groups whose tests drive the radio's own ResourceWaveform: the naming test, then its
// creation.
std::vector<TestCall> resourceWaveformPreparation();

// Each test of the group with the requirements it pairs, in the order it registers them.
using RequirementPairs = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The requirements a test pairs, as the group's table lists them.
const std::vector<std::string>& pairedWith(const RequirementPairs& pairs, const std::string& test);

// The verdicts given, then the requirements named with one status.
std::vector<ExpectedVerdict> with(std::vector<ExpectedVerdict> verdicts,
                                  const std::vector<std::string>& requirements,
                                  CLogMsg::EReqStatus status);
// Every requirement the test pairs, as the group's table lists them, with one status.
std::vector<ExpectedVerdict> allPaired(const RequirementPairs& pairs, const std::string& test,
                                       CLogMsg::EReqStatus status);
// The requirements of the list by their place in it: those at the places failed FAILED, at the
// places passed PASSED, the others UNTESTED.
std::vector<ExpectedVerdict> byPlace(const std::vector<std::string>& requirements,
                                     const std::vector<std::size_t>& failed,
                                     const std::vector<std::size_t>& passed = {});
// Every requirement of the list PASSED but those given otherwise.
std::vector<ExpectedVerdict> allBut(const std::vector<std::string>& requirements,
                                    const std::vector<ExpectedVerdict>& exceptions);

// A row after which the radio keeps holdings of these kinds ("mount=", "channel=" ...) that the
// test could not take back: what its fault keeps, or a channel a DCD made, which the domain may
// keep. The radio is reset after the row.
AcceptanceRow keeping(AcceptanceRow row, std::vector<std::string> kept);
// A row whose test ends holdings of these kinds for good ("device=" for a released device); the
// radio is reset after the row.
AcceptanceRow ending(AcceptanceRow row, std::vector<std::string> ended);
// A row whose test registers a device manager whose DCD has the domain create an event channel,
// which the domain may keep once the manager unregistered, with what else its fault keeps.
AcceptanceRow keepingDcdChannel(AcceptanceRow row, std::vector<std::string> kept = {});

// A row run under these call rules of the radio (the words after "rule"), or answer changes
// ("answer " and the words after it).
AcceptanceRow underRules(AcceptanceRow row, std::vector<std::string> rules);

// A row whose run writes each of these texts on exactly one line.
AcceptanceRow showingOnce(AcceptanceRow row, std::vector<std::string> lines);
// A row whose run writes each of these texts on exactly one WRN or ERR line.
AcceptanceRow warningOnce(AcceptanceRow row, std::vector<std::string> lines);
// A row whose run writes none of these texts on any line.
AcceptanceRow showingNone(AcceptanceRow row, std::vector<std::string> texts);
// A row whose run gives each of these requirements one primary verdict, however many checks its
// test made of it.
AcceptanceRow judgedOnce(AcceptanceRow row, std::vector<std::string> requirements);
// A row whose run gives each of these requirements one secondary verdict, however many checks
// rested on the same fault.
AcceptanceRow secondaryOnce(AcceptanceRow row, std::vector<std::string> requirements);
// A row whose run gives these secondary verdicts, and no other on the requirements named; a
// requirement named UNTESTED gets no secondary verdict at all.
AcceptanceRow withSecondary(AcceptanceRow row, std::vector<ExpectedVerdict> verdicts);
// A row whose run gives each of these secondary verdicts at least once, whatever else it gives.
AcceptanceRow givingSecondary(AcceptanceRow row, std::vector<ExpectedVerdict> verdicts);

// Every test of the table called with the same parameters, in the table's order.
std::vector<TestCall> eachCalledWith(const RequirementPairs& pairs, const std::string& params);

// A row in which every requirement the test pairs passes but those given otherwise.
AcceptanceRow passingBut(std::string name, const RequirementPairs& pairs, const TestCall& call,
                         std::vector<std::string> faults, uint32_t status,
                         const std::vector<ExpectedVerdict>& exceptions, RadioKind radio = {});

// A row whose test's request to restart the Core Framework is answered without a restart.
AcceptanceRow withoutRestart(AcceptanceRow row);

// A row whose run may give these requirements FAILED with status 0: checks the test's Part keeps
// advisory, whose failure leaves the status as it is.
AcceptanceRow advisory(AcceptanceRow row, std::vector<std::string> requirements);

// A row's name made of the words given, each begun with a capital, letters and digits only:
// "FileManager copy FileException" gives "FileManagerCopyFileException".
std::string rowName(const std::string& words);

// A row after which the radio is reset: the test, or its fault, leaves the radio unlike the start
// in what later rows rely on (a destroyed log or naming root, record times set ahead).
AcceptanceRow resettingAfter(AcceptanceRow row);

// A row during which the radio's process ends (its fault ends it); the next row gets a fresh radio.
AcceptanceRow endingRadio(AcceptanceRow row);

// The radios unlike ours that every group's table runs its tests on, with the suffix of their rows'
// names: one without a log service ("NoLogService"), one without event channels
// ("NoEventChannels").
struct RadioUnlikeOurs {
  RadioKind kind;
  const char* suffix;
};
const std::vector<RadioUnlikeOurs>& radiosUnlikeOurs();

// A row per call, each on a radio of this kind, the test passing with every requirement it pairs;
// the row is named after the test and the suffix.
std::vector<AcceptanceRow> passingOn(const std::vector<TestCall>& calls,
                                     const RequirementPairs& pairs, const RadioKind& kind,
                                     const std::string& suffix);

// The rows again on a radio of this kind, each named with the suffix; a row that names no
// verdicts expects every requirement its test pairs PASSED.
std::vector<AcceptanceRow> onRadio(const std::vector<AcceptanceRow>& rows,
                                   const RequirementPairs& pairs, const RadioKind& kind,
                                   const std::string& suffix);
// A group's table: its compliant rows first, then its fault rows, then the compliant rows again on
// each radio unlike ours.
std::vector<AcceptanceRow> tableOf(const std::vector<AcceptanceRow>& compliant,
                                   const std::vector<AcceptanceRow>& faultRows,
                                   const RequirementPairs& pairs);
// The tests of the rows with their parameters, in the rows' order.
std::vector<TestCall> calls(const std::vector<AcceptanceRow>& rows);
// Appends to rows a row per call on each radio unlike ours, each test passing with every
// requirement it pairs.
void addPassingOnRadiosUnlikeOurs(std::vector<AcceptanceRow>& rows,
                                  const std::vector<TestCall>& calls,
                                  const RequirementPairs& pairs);

// A row per call, each on a radio of this kind, the test ending with the status and every
// requirement it pairs UNTESTED: a radio whose lack leaves the test nothing to judge.
std::vector<AcceptanceRow> untestedOn(const std::vector<TestCall>& calls,
                                      const RequirementPairs& pairs, const RadioKind& kind,
                                      const std::string& suffix, uint32_t status);

// The rows of the lists, in their order.
std::vector<AcceptanceRow> joined(std::initializer_list<std::vector<AcceptanceRow>> lists);

// The rows, then each row on the shared compliant radio again on the busy one (RadioKind::busy()),
// named with the suffix "Busy", unless the table has that row already: what a compliant radio
// passes, a working one passes too. Every group's table gets them when it is registered.
std::vector<AcceptanceRow> withBusyTwins(const std::vector<AcceptanceRow>& rows);

struct Group {
  RequirementPairs pairs;  // every test the table covers
  std::vector<AcceptanceRow> rows;
  // The tests as a run of the group calls them, for the dying-radio check (every group has one).
  std::vector<TestCall> dying;
  std::vector<TestCall> preparation = {{kNaming, "(DomainManager)"}};
  std::string plugin = "Zel2_2_2";
  // A table split off from another program of its group, whose tests that program shows on a
  // dying radio (named here) when the check would cost more than the table's own rows: `dying`
  // is then empty.
  std::string dyingCheckedIn = std::string();
  // Where the radio dies in this program's check: a group whose test runs long each time spreads
  // the points over two programs.
  std::set<StationAcceptance::DeathPoint> dyingAt = StationAcceptance::kEveryDeathPoint;
};

// A table split off from another program of its group, which shows its tests on a dying radio
// (dyingCheckedIn names it); its rows run after the group's usual preparation, or the one given.
Group splitOffGroup(RequirementPairs pairs, std::vector<AcceptanceRow> rows,
                    std::string dyingCheckedIn);
Group splitOffGroup(RequirementPairs pairs, std::vector<AcceptanceRow> rows,
                    std::string dyingCheckedIn, std::vector<TestCall> preparation);

// The group's one station of the test program.
StationAcceptance& station(const Group& group);
void checkPairs(const Group& group);
void checkDyingRadio(const Group& group);

struct RowName {
  std::string operator()(const ::testing::TestParamInfo<AcceptanceRow>& info) const {
    return info.param.name;
  }
};

}  // namespace acceptance

#define KIVO_ACCEPTANCE_GROUP(Suite, group)                                                      \
  class Suite : public ::testing::TestWithParam<AcceptanceRow> {};                               \
  TEST_P(Suite, Row) { ::acceptance::station(group).check(GetParam()); }                         \
  INSTANTIATE_TEST_SUITE_P(Each, Suite,                                                          \
                           ::testing::ValuesIn(::acceptance::withBusyTwins((group).rows)),       \
                           ::acceptance::RowName());                                             \
  TEST(Suite##_Pairs, EveryTestPairsItsRequirementsInOrder) { ::acceptance::checkPairs(group); } \
  TEST(Suite##_DyingRadio, EveryTestEndsWithAClearResult) {                                      \
    ::acceptance::checkDyingRadio(group);                                                        \
  }                                                                                              \
  static_assert(true, "")
