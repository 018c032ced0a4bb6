/*
 * Builds the tables of acceptance test rows and the verdicts expected of them, and runs the checks
 * that concern a whole group. Verdicts are derived from a group's pairs of test and requirements;
 * small modifiers take a row by value and return it changed, so they can be nested around one
 * another. Table builders then repeat rows on other kinds of radio, adding a suffix so that the
 * names stay apart. The group checks reach the station through one helper, which passes the
 * group's plugin and preparation.
 */
#include "AcceptanceTable.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace acceptance {

const char* const kWithLog = "(true, Log, Empty Param, Empty Param, Empty Param, 1)";
const char* const kLogFromDmd = "(true, Empty Param, Empty Param, Empty Param, Empty Param, 1)";
const char* const kWithoutLog = "(false, Empty Param, Empty Param, Empty Param, Empty Param, 0)";
const char* const kNaming = "DomainManager Naming Service Register";

std::vector<TestCall> pseudoWaveformPreparation() {
  return {{kNaming, "(DomainManager)"},
          {"ApplicationFactory create PseudoWaveform", kWithoutLog, "application="}};
}

TestCall resourceWaveformCreation() { return {"", "", "", "waveform"}; }

std::vector<TestCall> resourceWaveformPreparation() {
  return {{kNaming, "(DomainManager)"}, resourceWaveformCreation()};
}

// Takes the first pair with that test name. A missing test is recorded as a failure without
// stopping the caller, which gets an empty list; that list is static so that the returned
// reference stays valid. A found list belongs to pairs and must not outlive it.
const std::vector<std::string>& pairedWith(const RequirementPairs& pairs, const std::string& test) {
  for (const auto& [name, requirements] : pairs)
    if (name == test) return requirements;
  ADD_FAILURE() << test << " is not in the group's pairs";
  static const std::vector<std::string> none;
  return none;
}

// Appends to the verdicts passed in, so those come first and the new ones follow in the order of
// the requirements.
std::vector<ExpectedVerdict> with(std::vector<ExpectedVerdict> verdicts,
                                  const std::vector<std::string>& requirements,
                                  CLogMsg::EReqStatus status) {
  for (const auto& requirement : requirements) verdicts.push_back({requirement, status});
  return verdicts;
}

std::vector<ExpectedVerdict> allPaired(const RequirementPairs& pairs, const std::string& test,
                                       CLogMsg::EReqStatus status) {
  return with({}, pairedWith(pairs, test), status);
}

// Places count from 0, and a place in both lists ends as FAILED because that check comes last.
// With requirements A, B, C, failed {1} and passed {0, 1}, the result is A PASSED, B FAILED, C
// UNTESTED. A place past the end has no effect.
std::vector<ExpectedVerdict> byPlace(const std::vector<std::string>& requirements,
                                     const std::vector<std::size_t>& failed,
                                     const std::vector<std::size_t>& passed) {
  std::vector<ExpectedVerdict> verdicts;
  for (std::size_t place = 0; place < requirements.size(); ++place) {
    CLogMsg::EReqStatus status = UNTESTED;
    if (std::find(passed.begin(), passed.end(), place) != passed.end()) status = PASSED;
    if (std::find(failed.begin(), failed.end(), place) != failed.end()) status = FAILED;
    verdicts.push_back({requirements[place], status});
  }
  return verdicts;
}

// The exceptions lead the result, in their own order, and the requirements they do not name follow
// as PASSED: A, B, C with B FAILED gives B FAILED, A PASSED, C PASSED. An exception is kept even
// when its requirement is not in the list.
std::vector<ExpectedVerdict> allBut(const std::vector<std::string>& requirements,
                                    const std::vector<ExpectedVerdict>& exceptions) {
  std::vector<ExpectedVerdict> verdicts = exceptions;
  for (const auto& requirement : requirements) {
    bool named = false;
    for (const auto& exception : exceptions) named = named || exception.requirement == requirement;
    if (!named) verdicts.push_back({requirement, PASSED});
  }
  return verdicts;
}

Group splitOffGroup(RequirementPairs pairs, std::vector<AcceptanceRow> rows,
                    std::string dyingCheckedIn) {
  Group group{std::move(pairs), std::move(rows), {}};
  // This text is what lets checkDyingRadio skip a group that has no dying tests of its own, and it
  // appears in the skip message.
  group.dyingCheckedIn = std::move(dyingCheckedIn);
  return group;
}

Group splitOffGroup(RequirementPairs pairs, std::vector<AcceptanceRow> rows,
                    std::string dyingCheckedIn, std::vector<TestCall> preparation) {
  Group group = splitOffGroup(std::move(pairs), std::move(rows), std::move(dyingCheckedIn));
  group.preparation = std::move(preparation);
  return group;
}

// Sets the kept list and the reset together, so a row with something left on the radio is also
// marked for a reset after it.
AcceptanceRow keeping(AcceptanceRow row, std::vector<std::string> kept) {
  row.keptByRadio = std::move(kept);
  row.resetAfter = true;
  return row;
}

// The call's own paired requirements are expected to pass except for those in exceptions, whose
// verdicts stand as given. A test absent from pairs is reported by pairedWith and leaves the
// exceptions alone.
AcceptanceRow passingBut(std::string name, const RequirementPairs& pairs, const TestCall& call,
                         std::vector<std::string> faults, uint32_t status,
                         const std::vector<ExpectedVerdict>& exceptions, RadioKind radio) {
  return AcceptanceRow(std::move(name), call.test, call.params, std::move(faults), status,
                       allBut(pairedWith(pairs, call.test), exceptions), std::move(radio));
}

AcceptanceRow ending(AcceptanceRow row, std::vector<std::string> ended) {
  row.endedByTest = std::move(ended);
  row.resetAfter = true;
  return row;
}

// Drops every character that is not a letter or digit and capitalizes the next one kept, because
// GoogleTest does not accept spaces or punctuation in parameterized test names.
// "ApplicationFactory create PseudoWaveform" becomes "ApplicationFactoryCreatePseudoWaveform".
// Different words can give the same name: "a b" and "a-b" both become "AB".
std::string rowName(const std::string& words) {
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

// Replaces the list instead of adding to it, as the other list modifiers here do, so applying the
// same one twice keeps only the outer call's list.
AcceptanceRow advisory(AcceptanceRow row, std::vector<std::string> requirements) {
  row.advisory = std::move(requirements);
  return row;
}

// Adds the channel entry after the caller's own and goes through keeping, so the row is marked for
// a reset too.
AcceptanceRow keepingDcdChannel(AcceptanceRow row, std::vector<std::string> kept) {
  kept.push_back("channel=");
  return keeping(std::move(row), std::move(kept));
}

AcceptanceRow withoutRestart(AcceptanceRow row) {
  row.restartWithheld = true;
  return row;
}

AcceptanceRow underRules(AcceptanceRow row, std::vector<std::string> rules) {
  row.rules = std::move(rules);
  return row;
}

AcceptanceRow showingOnce(AcceptanceRow row, std::vector<std::string> lines) {
  row.linesOnce = std::move(lines);
  return row;
}

AcceptanceRow warningOnce(AcceptanceRow row, std::vector<std::string> lines) {
  row.warningsOnce = std::move(lines);
  return row;
}

AcceptanceRow showingNone(AcceptanceRow row, std::vector<std::string> texts) {
  row.linesNever = std::move(texts);
  return row;
}

AcceptanceRow givingSecondary(AcceptanceRow row, std::vector<ExpectedVerdict> verdicts) {
  row.secondaryAmong = std::move(verdicts);
  return row;
}

AcceptanceRow judgedOnce(AcceptanceRow row, std::vector<std::string> requirements) {
  row.judgedOnce = std::move(requirements);
  return row;
}

AcceptanceRow secondaryOnce(AcceptanceRow row, std::vector<std::string> requirements) {
  row.secondaryOnce = std::move(requirements);
  return row;
}

AcceptanceRow withSecondary(AcceptanceRow row, std::vector<ExpectedVerdict> verdicts) {
  row.secondary = std::move(verdicts);
  return row;
}

std::vector<TestCall> eachCalledWith(const RequirementPairs& pairs, const std::string& params) {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : pairs) calls.push_back({test, params});
  return calls;
}

AcceptanceRow resettingAfter(AcceptanceRow row) {
  row.resetAfter = true;
  return row;
}

AcceptanceRow endingRadio(AcceptanceRow row) {
  row.radioEnds = true;
  return row;
}

namespace {

// The rows of the calls on a radio of this kind, each ending with the status and every requirement
// it pairs at the one verdict; each row is named after its test and the suffix.
std::vector<AcceptanceRow> endingOn(const std::vector<TestCall>& calls,
                                    const RequirementPairs& pairs, const RadioKind& kind,
                                    const std::string& suffix, uint32_t status,
                                    CLogMsg::EReqStatus verdict) {
  std::vector<AcceptanceRow> rows;
  for (const auto& call : calls) {
    // The empty fault list needs its type spelled out, since emplace_back cannot deduce one from
    // bare braces.
    rows.emplace_back(rowName(call.test) + suffix, call.test, call.params,
                      std::vector<std::string>{}, status, allPaired(pairs, call.test, verdict),
                      kind);
  }
  return rows;
}

}  // namespace

const std::vector<RadioUnlikeOurs>& radiosUnlikeOurs() {
  // The order here is the order in which the table builders append their rows. Each suffix has to
  // be distinct, as it is all that separates the names of the same test on two radios.
  static const std::vector<RadioUnlikeOurs> radios = {
      {RadioKind::withoutLogService(), "NoLogService"},
      {RadioKind::withoutEventChannels(), "NoEventChannels"}};
  return radios;
}

std::vector<AcceptanceRow> passingOn(const std::vector<TestCall>& calls,
                                     const RequirementPairs& pairs, const RadioKind& kind,
                                     const std::string& suffix) {
  return endingOn(calls, pairs, kind, suffix, 0, PASSED);
}

std::vector<AcceptanceRow> untestedOn(const std::vector<TestCall>& calls,
                                      const RequirementPairs& pairs, const RadioKind& kind,
                                      const std::string& suffix, uint32_t status) {
  return endingOn(calls, pairs, kind, suffix, status, UNTESTED);
}

std::vector<AcceptanceRow> joined(std::initializer_list<std::vector<AcceptanceRow>> lists) {
  std::vector<AcceptanceRow> rows;
  for (const auto& list : lists) rows.insert(rows.end(), list.begin(), list.end());
  return rows;
}

// Adds one row for each call on each of the listed radios: with the two kinds above, 5 calls add
// 10 rows.
void addPassingOnRadiosUnlikeOurs(std::vector<AcceptanceRow>& rows,
                                  const std::vector<TestCall>& calls,
                                  const RequirementPairs& pairs) {
  for (const auto& radio : radiosUnlikeOurs())
    for (AcceptanceRow& row : passingOn(calls, pairs, radio.kind, radio.suffix))
      rows.push_back(std::move(row));
}

std::vector<AcceptanceRow> onRadio(const std::vector<AcceptanceRow>& rows,
                                   const RequirementPairs& pairs, const RadioKind& kind,
                                   const std::string& suffix) {
  std::vector<AcceptanceRow> copies;
  for (AcceptanceRow row : rows) {
    row.name += suffix;
    row.radio = kind;
    // A row without verdicts gets every paired requirement as PASSED; a row that spells out its
    // verdicts keeps them on the other radio as well, as it does its faults and status.
    if (row.verdicts.empty()) row.verdicts = with({}, pairedWith(pairs, row.test), PASSED);
    copies.push_back(std::move(row));
  }
  return copies;
}

// Puts the compliant rows first, then the fault rows, then the compliant rows again for each radio
// unlike ours. With 4 compliant and 6 fault rows that makes 4 + 6 + 2 * 4 = 18. Fault rows are not
// repeated on those radios.
std::vector<AcceptanceRow> tableOf(const std::vector<AcceptanceRow>& compliant,
                                   const std::vector<AcceptanceRow>& faultRows,
                                   const RequirementPairs& pairs) {
  std::vector<AcceptanceRow> rows = compliant;
  rows.insert(rows.end(), faultRows.begin(), faultRows.end());
  for (const auto& radio : radiosUnlikeOurs())
    for (auto& row : onRadio(compliant, pairs, radio.kind, radio.suffix))
      rows.push_back(std::move(row));
  return rows;
}

// Keeps every row as it is and appends a copy on a busy radio for those that qualify: no faults,
// no rules, the default kind of radio, and a radio that does not end.
std::vector<AcceptanceRow> withBusyTwins(const std::vector<AcceptanceRow>& rows) {
  static const char* const kSuffix = "Busy";
  std::set<std::string> names;
  for (const auto& row : rows) names.insert(row.name);
  std::vector<AcceptanceRow> table = rows;
  for (const auto& row : rows) {
    if (!row.faults.empty() || !row.rules.empty() || row.radio != RadioKind() || row.radioEnds)
      continue;
    AcceptanceRow twin = row;
    twin.name += kSuffix;
    twin.radio = RadioKind::busy();
    // The set starts with the names of all rows, so a twin whose name is already taken is left out
    // instead of giving the table two rows of one name.
    if (names.insert(twin.name).second) table.push_back(std::move(twin));
  }
  return table;
}

// Reduces rows to their test and parameters, in order and with repeats, so that the same calls can
// be handed to passingOn or untestedOn for another radio.
std::vector<TestCall> calls(const std::vector<AcceptanceRow>& rows) {
  std::vector<TestCall> list;
  for (const auto& row : rows) list.push_back({row.test, row.params});
  return list;
}

StationAcceptance& station(const Group& group) {
  return StationAcceptance::shared(group.plugin, group.preparation);
}

void checkPairs(const Group& group) {
  // Called for its effect alone: pairedRequirements is static and is told only the test, not the
  // group it belongs to.
  station(group);
  // The lists are compared in order, so the same requirements in another sequence count as a
  // mismatch. EXPECT_EQ goes on after a failure, so one run shows every test that differs.
  for (const auto& [test, requirements] : group.pairs)
    EXPECT_EQ(requirements, StationAcceptance::pairedRequirements(test)) << test;
}

void checkDyingRadio(const Group& group) {
  // An empty dying list is accepted only when the group names where its tests are covered instead;
  // with no such name the assertion below fails. A group that has dying tests runs them even if it
  // also names another place.
  if (group.dying.empty() && !group.dyingCheckedIn.empty())
    GTEST_SKIP() << "these tests meet a dying radio in " << group.dyingCheckedIn;
  ASSERT_FALSE(group.dying.empty()) << "every group shows its tests on a radio that dies mid-run";
  station(group).checkDyingRadio(group.dying, group.dyingAt);
}

}  // namespace acceptance
